/*
 * Holds the four commands in a fixed table, looks one up by name, and writes the general help and
 * version texts. Each entry pairs a command's spec with its run function. GeneralHelp's command
 * list and FindCommand therefore use the same names, in table order.
 */
#include "cli/commands.h"

#include <algorithm>
#include <array>

namespace selenar::cli {

namespace {

const std::array<Command, 4> kCommands{{
    {kDaySpec, DayCommand},
    {kMonthSpec, MonthCommand},
    {kSearchSpec, SearchCommand},
    {kIcsSpec, IcsCommand},
}};

}  // namespace

std::span<const Command> Commands() { return kCommands; }

// A linear search by exact name; an unknown name gives nullptr, which the caller must check.
const Command* FindCommand(std::string_view name) {
  const auto found = std::find_if(kCommands.begin(), kCommands.end(), [&](const Command& command) {
    return command.syntax.name == name;
  });
  return found == kCommands.end() ? nullptr : &*found;
}

std::string GeneralHelp() {
  std::string text =
      "usage: selenar-cli COMMAND [OPTIONS] [ARGUMENTS]\n"
      "The Moon's values of the Selenar lunar calendar for scripts and terminals:\n"
      "the lunar day, phase, sign and its neighbours for a moment, a month grid, a\n"
      "search for days, and an iCalendar export. Times are local.\n"
      "\n"
      "Commands:\n";
  std::size_t width = 0;
  // The column width fits the widest "name operands" term, and each summary starts two spaces
  // after it.
  for (const Command& command : kCommands) {
    width = std::max(width, command.syntax.name.size() + 1 + command.syntax.operands.size());
  }
  for (const Command& command : kCommands) {
    std::string term(command.syntax.name);
    if (!command.syntax.operands.empty()) term.append(" ").append(command.syntax.operands);
    text += "  " + term + std::string(width - term.size() + 2, ' ') +
            std::string(command.syntax.summary) + "\n";
  }
  // "help COMMAND" is 12 characters, so it gets width - 12 + 2 spaces like the other rows, or 2
  // when no term is longer than it.
  text += "  help COMMAND" + std::string(width > 12 ? width - 12 + 2 : 2, ' ') +
          "the options of a command, as COMMAND --help\n"
          "\n"
          "Options:\n"
          "  -h, --help     show this help and exit\n"
          "  -V, --version  show the version and exit\n"
          "Each command takes --help, and day, month and search take --json. Options may\n"
          "come before or after the arguments; -- ends the options.\n"
          "\n"
          "Exit status:\n"
          "  0  success\n"
          "  1  the output could not be written (full disk, closed pipe, no such folder)\n"
          "  2  bad input on the command line (nothing is printed on standard output)\n"
          "\n"
          "Environment:\n"
          "  TZ  the time zone of local times, as a zone name (Europe/Moscow) or a POSIX\n"
          "      rule; an unknown zone is reported and read as UTC. Its main city is\n"
          "      the default place of moonrise\n"
          "\n"
          "Files:\n"
          "  /usr/share/doc/selenar/cli-json.md\n"
          "      the fields of the JSON output\n"
          "  /usr/share/selenar/places.txt\n"
          "      the places --place knows\n"
          "  /usr/share/zoneinfo\n"
          "      the time-zone database\n";
  return text;
}

std::string VersionText() {
  // SELENAR_VERSION must expand to a string literal, since it is joined to the neighbouring
  // literals by literal concatenation.
  return "selenar-cli " SELENAR_VERSION
         "\n"
         "License GPL-3.0-or-later: GNU GPL version 3 or later "
         "<https://gnu.org/licenses/gpl.html>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace selenar::cli
