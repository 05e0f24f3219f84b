// selenar-cli: the Moon's values of Selenar for scripts.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "engine/time_zone.h"

namespace {

constexpr const char* kUsage =
    "usage: selenar-cli COMMAND [ARGS] [--json]\n"
    "  day MOMENT        the Moon's state at a local moment\n"
    "  month YYYY-MM     the month grid with lunar days and signs\n"
    "  search --from MOMENT --mode 0..3 ...   days with a lunar day and/or sign\n"
    "  ics --from YYYY-MM-DD --to YYYY-MM-DD  phases, lunar days and sign entries\n"
    "                    as an iCalendar file\n"
    "Run selenar-cli COMMAND --help for details. Times are local (TZ honoured).\n";

}  // namespace

int main(int argc, char** argv) {
  using namespace selenar::cli;
  const std::vector<std::string> words(argv + std::min(argc, 2), argv + argc);
  const std::string command = argc > 1 ? argv[1] : "";
  try {
    std::string output;
    if (command == "day") {
      output = DayCommand(words);
    } else if (command == "month") {
      output = MonthCommand(words);
    } else if (command == "search") {
      output = SearchCommand(words);
    } else if (command == "ics") {
      output = IcsCommand(words);
    } else if (command == "--help" || command == "-h" || command == "help") {
      output = kUsage;
    } else {
      throw UsageError(command.empty() ? "no command given (try --help)"
                                       : "unknown command " + Quoted(command) + " (try --help)");
    }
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
