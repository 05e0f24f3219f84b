#pragma once

#include <span>
#include <string>

#include "cli/command_line.h"

namespace selenar::cli {

// A command returns what it prints on standard output; bad input throws
// UsageError before anything is printed, an output that cannot be written
// OutputError.
struct Command {
  const CommandSpec& syntax;
  std::string (*run)(const CommandLine& line);
};

extern const CommandSpec kDaySpec, kMonthSpec, kSearchSpec, kIcsSpec;
std::string DayCommand(const CommandLine& line);
std::string MonthCommand(const CommandLine& line);
std::string SearchCommand(const CommandLine& line);
std::string IcsCommand(const CommandLine& line);

// Every command, in the order the help lists them.
std::span<const Command> Commands();
const Command* FindCommand(std::string_view name);

// selenar-cli --help: the commands, options, exit status, environment and
// files; the manual page is made from it and the commands' own help.
std::string GeneralHelp();

// "selenar-cli 1.3.46" and the licence.
std::string VersionText();

}  // namespace selenar::cli
