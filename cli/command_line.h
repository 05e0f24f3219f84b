#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace selenar::cli {

// One option of a command. The same table drives the parser, the --help text
// and, through --help, the manual page.
struct OptionSpec {
  std::string_view name;   // long name without the dashes
  char letter = 0;         // short form, or 0 for none
  std::string_view value;  // name of the value ("FILE"), empty for a flag
  std::string_view help;   // one line
};

struct CommandSpec {
  std::string_view name;         // "day"
  std::string_view operands;     // what follows the options: "[MOMENT]"
  std::string_view summary;      // one line for the list of commands
  std::string_view description;  // lines after the usage line
  std::vector<OptionSpec> options;
  bool json = true;  // takes --json
};

// The words after the command, read as every GNU tool reads them: options
// anywhere, "--opt=value", "--opt value", "-o value", "-ovalue", bundled
// short flags, and "--" before words that only look like options.
struct CommandLine {
  std::vector<std::string> operands;
  std::map<std::string, std::string, std::less<>> options;  // long name -> value
  bool json = false;
  bool help = false;

  bool Has(std::string_view name) const { return options.contains(name); }
  // The value of an option, or `fallback` when it was not given.
  std::string Option(std::string_view name, std::string_view fallback = {}) const;
};

// Throws UsageError for an unknown option, a missing or unexpected value and
// an option given twice. --help (-h) and, where the command takes it,
// --json are added to the command's own options.
CommandLine ParseCommandLine(const CommandSpec& command, const std::vector<std::string>& words);

// "usage: selenar-cli day [OPTIONS] [MOMENT]", the description, and the
// options in two columns.
std::string CommandHelp(const CommandSpec& command);

}  // namespace selenar::cli
