// selenar-cli: the Moon's values of Selenar for scripts.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "engine/time_zone.h"

namespace {

using namespace selenar::cli;

// An empty name (no words at all) and an unknown name both raise UsageError, which main turns into
// exit status 2.
const Command& CommandNamed(const std::string& name) {
  const Command* command = FindCommand(name);
  if (command == nullptr) {
    throw UsageError(name.empty() ? "no command given (try --help)"
                                  : "unknown command " + Quoted(name) + " (try --help)");
  }
  return *command;
}

std::string Run(const std::vector<std::string>& words) {
  // With no arguments, first is empty and falls through to CommandNamed's no-command error.
  const std::string first = words.empty() ? "" : words[0];
  if (first == "--help" || first == "-h") return GeneralHelp();
  if (first == "--version" || first == "-V") return VersionText();
  if (first == "help") {
    if (words.size() == 1) return GeneralHelp();
    if (words.size() > 2) throw UsageError("help takes one COMMAND");
    // help COMMAND prints that command's help without parsing any options.
    return CommandHelp(CommandNamed(words[1]).syntax);
  }
  const Command& command = CommandNamed(first);
  const CommandLine line =
      ParseCommandLine(command.syntax, std::vector<std::string>(words.begin() + 1, words.end()));
  if (line.help) return CommandHelp(command.syntax);
  return command.run(line);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // argv + (argc > 0) skips the program name when there is one; with argc 0 both ends are argv,
    // so the vector is empty.
    const std::string output = Run(std::vector<std::string>(argv + (argc > 0), argv + argc));
    // The time-zone warning goes to standard error only after the command has run without
    // throwing.
    if (!selenar::SystemZoneRecognised()) {
      std::cerr << "selenar-cli: unknown time zone "
                << Quoted(std::getenv("TZ") ? std::getenv("TZ") : "") << ", using UTC\n";
    }
    // A full disk or a closed pipe must not pass for success.
    std::cout << output << std::flush;
    if (!std::cout) {
      std::cerr << "selenar-cli: cannot write the output\n";
      return 1;
    }
    return 0;
  } catch (const UsageError& error) {
    std::cerr << "selenar-cli: " << error.what() << "\n";
    return 2;
  } catch (const OutputError& error) {
    std::cerr << "selenar-cli: " << error.what() << "\n";
    return 1;
  }
}
