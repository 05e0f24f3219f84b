/*
 * Parses a command's words with glibc's getopt_long, driven by the same OptionSpec list that
 * CommandHelp prints, so the parser and the help show the same options. AllOptions appends --json,
 * where the command takes it, and --help to the command's own options. ParseCommandLine builds the
 * short-option string and the long-option table from that list. It then maps each code getopt
 * returns back to its spec and collects values, flags and operands in a CommandLine.
 */
#include "cli/command_line.h"

#include <getopt.h>

#include <algorithm>

#include "cli/arguments.h"

namespace selenar::cli {

namespace {

constexpr OptionSpec kHelpOption{"help", 'h', {}, "show this help and exit"};
constexpr OptionSpec kJsonOption{
    "json", 0, {}, "print JSON (see /usr/share/doc/selenar/cli-json.md)"};

std::vector<OptionSpec> AllOptions(const CommandSpec& command) {
  std::vector<OptionSpec> all = command.options;
  if (command.json) all.push_back(kJsonOption);
  // --help always comes last, after --json, in both the parser table and the help list.
  all.push_back(kHelpOption);
  return all;
}

std::string Dashed(const OptionSpec& option) { return "--" + std::string(option.name); }

}  // namespace

std::string CommandLine::Option(std::string_view name, std::string_view fallback) const {
  const auto found = options.find(name);
  return found == options.end() ? std::string(fallback) : found->second;
}

CommandLine ParseCommandLine(const CommandSpec& command, const std::vector<std::string>& words) {
  const std::vector<OptionSpec> specs = AllOptions(command);
  // Long-only options are told apart by codes above any character.
  constexpr int kLongOnly = 256;
  std::vector<option> table;
  std::string letters = ":";  // a leading colon reports a missing value as ':'
  for (std::size_t i = 0; i < specs.size(); ++i) {
    const OptionSpec& entry = specs[i];
    // A long-only option at index 3 gets code 259, and specOfCode maps it back through the same
    // index.
    const int code = entry.letter != 0 ? entry.letter : kLongOnly + int(i);
    table.push_back(
        {entry.name.data(), entry.value.empty() ? no_argument : required_argument, nullptr, code});
    // In the short-option string a letter followed by ':' takes a value; a flag is the letter
    // alone.
    if (entry.letter != 0)
      letters += std::string(1, entry.letter) + (entry.value.empty() ? "" : ":");
  }
  // getopt_long finds the end of the table by this all-zero entry.
  table.push_back({nullptr, 0, nullptr, 0});
  const auto specOfCode = [&](int code) -> const OptionSpec* {
    for (std::size_t i = 0; i < specs.size(); ++i) {
      if (specs[i].letter != 0 ? specs[i].letter == code : kLongOnly + int(i) == code) {
        return &specs[i];
      }
    }
    return nullptr;
  };

  // getopt_long permutes and reads a writable argv; option names in the
  // table are views of static strings, so they stay valid.
  std::vector<std::string> storage;
  storage.reserve(words.size() + 1);
  storage.push_back("selenar-cli " + std::string(command.name));
  storage.insert(storage.end(), words.begin(), words.end());
  std::vector<char*> argv;
  for (std::string& word : storage) argv.push_back(word.data());
  argv.push_back(nullptr);

  CommandLine line;
  // opterr = 0 keeps getopt from printing its own messages, so errors reach the user only through
  // the UsageErrors below.
  opterr = 0;
  optind = 0;  // glibc: start afresh, as for a new program
  const int argc = int(storage.size());
  for (int code;
       (code = getopt_long(argc, argv.data(), letters.c_str(), table.data(), nullptr)) != -1;) {
    const std::string word = optind > 0 && optind <= argc ? argv[std::size_t(optind) - 1] : "";
    if (code == '?' || code == ':') {
      // optopt names the offending option: a short letter, the code of a known long option, or 0
      // for an unknown long option. In that last case the word getopt stepped past is shown
      // instead.
      const OptionSpec* entry = specOfCode(optopt);
      if (entry == nullptr) {
        const std::string shown = optopt != 0 ? "-" + std::string(1, char(optopt)) : word;
        throw UsageError("unknown option " + Quoted(shown) + " (see " + std::string(command.name) +
                         " --help)");
      }
      if (code == ':') throw UsageError("option " + Quoted(Dashed(*entry)) + " needs a value");
      throw UsageError("option " + Quoted(Dashed(*entry)) + " takes no value");
    }
    const OptionSpec& entry = *specOfCode(code);
    if (entry.name == kHelpOption.name) {
      line.help = true;
    } else if (entry.name == kJsonOption.name) {
      line.json = true;
    } else if (!line.options.emplace(std::string(entry.name), optarg ? optarg : "").second) {
      throw UsageError("option " + Quoted(Dashed(entry)) + " given twice");
    }
  }
  // getopt_long has moved the operands behind the options, so the words from optind on are the
  // operands in their order, without "--".
  for (int i = optind; i < argc; ++i) line.operands.push_back(argv[std::size_t(i)]);
  return line;
}

std::string CommandHelp(const CommandSpec& command) {
  // Appended, not added: "x" + string trips GCC 12's -Wrestrict at -O3.
  std::string text = "usage: selenar-cli ";
  text.append(command.name).append(" [OPTIONS]");
  if (!command.operands.empty()) text.append(" ").append(command.operands);
  text.append("\n").append(command.description).append("\nOptions:\n");
  std::vector<std::pair<std::string, std::string_view>> rows;
  std::size_t width = 0;
  for (const OptionSpec& option : AllOptions(command)) {
    // Options without a letter get four spaces in place of "-x, ", so every long name starts in
    // the same column.
    std::string term = option.letter != 0 ? std::string("-") + option.letter + ", " : "    ";
    term += Dashed(option);
    if (!option.value.empty()) term.append(" ").append(option.value);
    width = std::max(width, term.size());
    rows.emplace_back(term, option.help);
  }
  for (const auto& [term, help] : rows) {
    // Help texts align two spaces after the widest term: with terms of 10 and 14 characters, the
    // shorter gets 6 spaces.
    text += "  " + term + std::string(width - term.size() + 2, ' ') + std::string(help) + "\n";
  }
  return text;
}

}  // namespace selenar::cli
