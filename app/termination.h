#pragma once

#include <functional>

class QCoreApplication;

namespace selenar {

// Makes a request to terminate (SIGTERM, SIGINT, SIGHUP where they exist)
// end the event loop normally, so that the settings are stored on the way out.
// beforeQuit runs first, while every window is still open.
void QuitOnTerminationRequest(QCoreApplication& application,
                              const std::function<void()>& beforeQuit);

}  // namespace selenar
