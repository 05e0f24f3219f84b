/*
 * Scans the arguments before Qt sees them. On the first help or version word, it writes the
 * matching fixed text to standard output and returns the exit status. Otherwise it returns
 * nothing, so that the caller goes on to open the window. The version text carries the build's
 * version and the licence notice.
 */
#include "app/command_line.h"

#include <cstdio>
#include <string_view>

namespace selenar {

namespace {

// The manual page is made from this text: keep its headings and two-column lists.
constexpr const char* kHelp =
    "usage: selenar [OPTIONS]\n"
    "Selenar, the lunar calendar with a Russian interface: the Moon's phase, lunar\n"
    "day, zodiac sign, course and element for any moment from 1900 to 2100, a month\n"
    "calendar with day notes and reminders, and day descriptions by topic. A second\n"
    "start brings the running window forward. For scripts, see selenar-cli(1).\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and exit\n"
    "Qt's own options (-platform, -display, -style) are honoured.\n"
    "\n"
    "Exit status:\n"
    "  0  the window was closed, or a running one was brought forward\n"
    "  1  the program could not start (no lock for the single instance)\n"
    "\n"
    "Environment:\n"
    "  TZ               the time zone of local times (a zone name or a POSIX rule)\n"
    "  XDG_CONFIG_HOME  the settings folder (default ~/.config) and its autostart/\n"
    "  XDG_DATA_HOME    the folder of the generated page (default ~/.local/share)\n"
    "  XDG_RUNTIME_DIR  the folder of the lock and the socket of the running program\n"
    "\n"
    "Files:\n"
    "  ~/.config/Vardo_Programming/Selenar.conf\n"
    "      the settings and the day notes\n"
    "  ~/.local/share/Vardo_Programming/Selenar/Current_page.html\n"
    "      the generated day page, deleted at exit\n"
    "  ~/.config/autostart/Selenar.desktop\n"
    "      present while \"Автозагрузка\" is on\n"
    "  /usr/share/selenar\n"
    "      the description packages (*.spk) and the about page\n"
    "  $XDG_RUNTIME_DIR/selenar.lock, $XDG_RUNTIME_DIR/selenar.socket\n"
    "      the single running program per user\n";

// SELENAR_VERSION is a string macro joined to the literals around it, so this text is fixed when
// the program is built.
constexpr const char* kVersion =
    "selenar " SELENAR_VERSION
    "\n"
    "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv) {
  // The loop starts at 1 to skip the program name, and the first matching word wins: "-V --help"
  // prints only the version.
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    // Words after "--" are never taken as options, so "selenar -- --help" returns nothing and the
    // window opens.
    if (word == "--") break;
    // Any other word maps to nullptr and is passed over, left for QApplication to read.
    const char* answer = word == "--help" || word == "-h"      ? kHelp
                         : word == "--version" || word == "-V" ? kVersion
                                                               : nullptr;
    if (answer != nullptr) {
      // Both the write and the flush must succeed, so output to a full or closed stream, such as
      // "selenar --help > /dev/full", ends with status 1 instead of 0.
      const bool written = std::fputs(answer, stdout) >= 0 && std::fflush(stdout) == 0;
      return written ? 0 : 1;
    }
  }
  return std::nullopt;
}

}  // namespace selenar
