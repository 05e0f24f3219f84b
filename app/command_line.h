#pragma once

#include <optional>

namespace selenar {

// Answers --help (-h) and --version (-V) on standard output. Returns the exit
// status when the program is to end there, nothing when the window is to
// open; other words are left to Qt (-platform, -display ...).
std::optional<int> AnswerCommandLine(int argc, char** argv);

}  // namespace selenar
