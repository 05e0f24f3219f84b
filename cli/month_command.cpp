/*
 * Implements the month command. It lays a month out as 42 Monday-first cells and samples the lunar
 * days and signs of every real date in one engine call. The result is rendered as an aligned
 * terminal grid or as JSON. MonthCommand fills the cells with day numbers and dates, passes the
 * dates in order to DateSamplesIn, then hands the samples back to the cells in the same order.
 * MonthText and MonthJson only read those cells. Padding uses DisplayWidth so that Cyrillic and
 * wide sign symbols line up by column, not by byte.
 */
#include <nlohmann/json.hpp>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/display_width.h"
#include "cli/moon_options.h"
#include "engine/lunar_day.h"
#include "engine/model_sample.h"
#include "engine/month_layout.h"
#include "engine/word_tables.h"

namespace selenar::cli {

const CommandSpec kMonthSpec{
    .name = "month",
    .operands = "[YYYY-MM]",
    .summary = "the month grid with lunar days and signs (default: this month)",
    .description =
        "The 42 cells of the month grid, Monday first: each day's lunar days and signs\n"
        "at 00:30 and 23:30 local time. YYYY-MM from 1900-01 to 2100-12, or now, today,\n"
        "tomorrow, yesterday for the month of that day; without it, this month.\n"
        "The lunar days follow --from-moonrise, the signs and new moons --precise.\n",
    .options = WithMoonOptions({}),
};

namespace {

// Version of the JSON layout, written as its format field.
constexpr int kJsonFormat = 1;

// A day of 0 marks a grid cell outside the month; such a cell keeps a default date and sample.
struct Cell {
  int day = 0;
  SerialDate date;
  DateSample sample;
};

std::vector<int> Signs(const DateSample& sample) {
  // One sign when the first and second samples agree, otherwise both in sample order.
  if (sample.firstSign == sample.secondSign) return {sample.firstSign};
  return {sample.firstSign, sample.secondSign};
}

std::string SignSymbols(const DateSample& sample) {
  std::string text;
  for (const int sign : Signs(sample)) text += ZodiacSymbolText(ZodiacSymbolCode(sign));
  return text;
}

std::string Title(const MonthLayout& layout) {
  return std::string(MonthName(layout.month)) + " " + std::to_string(layout.year);
}

// Pads to a width in terminal columns: Cyrillic takes one, the sign symbols
// two (they are wide in Unicode), whatever the bytes.
std::string Padded(const std::string& text, std::size_t width) {
  // Text already as wide as width, or wider, is returned unpadded, never cut.
  const std::size_t columns = DisplayWidth(text);
  return text + std::string(width > columns ? width - columns : 0, ' ');
}

std::string MonthText(const MonthLayout& layout, const std::vector<Cell>& cells) {
  static constexpr const char* kWeekdays[] = {"ПН", "ВТ", "СР", "ЧТ", "ПТ", "СБ", "ВС"};
  // "28 28/29 ♈♉": day, lunar days and two wide symbols, and a space.
  constexpr std::size_t kCellWidth = 14;
  std::string text = Title(layout) + "\n";
  std::string header;
  for (const char* weekday : kWeekdays) header += Padded(weekday, kCellWidth);
  // Trailing padding is trimmed so that no line ends in spaces.
  text += header.erase(header.find_last_not_of(' ') + 1) + "\n";
  for (int row = 0; row < 6; ++row) {
    std::string line;
    for (int column = 0; column < 7; ++column) {
      // Six rows of seven cells read indices 0 to 41 of cells.
      const Cell& cell = cells[std::size_t(row * 7 + column)];
      std::string content;
      if (cell.day > 0) {
        // Day number padded to 3 columns and lunar-day text to 6, then the sign symbols; the whole
        // cell is padded to kCellWidth afterwards.
        content =
            Padded(std::to_string(cell.day), 3) +
            Padded(LunarDayPairText(cell.sample.firstLunarDay, cell.sample.secondLunarDay), 6) +
            SignSymbols(cell.sample);
      }
      line += Padded(content, kCellWidth);
    }
    // For an all-blank row, find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
    // line is erased and only the newline remains.
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + "\n";
  }
  return text;
}

nlohmann::json MonthJson(const MonthLayout& layout, const std::vector<Cell>& cells) {
  nlohmann::json cellList = nlohmann::json::array();
  for (const Cell& cell : cells) {
    // Cells outside the month stay in the list as day 0, so its indices match first_day_cell and
    // the grid positions.
    if (cell.day == 0) {
      cellList.push_back({{"day", 0}});
      continue;
    }
    cellList.push_back({
        {"day", cell.day},
        {"date", DateIsoText(cell.date)},
        {"lunar_days", {cell.sample.firstLunarDay, cell.sample.secondLunarDay}},
        {"lunar_day_text", LunarDayPairText(cell.sample.firstLunarDay, cell.sample.secondLunarDay)},
        {"signs", Signs(cell.sample)},
    });
  }
  return {{"format", kJsonFormat},
          {"year", layout.year},
          {"month", layout.month},
          {"title", Title(layout)},
          {"first_day_cell", layout.FirstDayCell()},
          {"cells", cellList}};
}

}  // namespace

std::string MonthCommand(const CommandLine& line) {
  if (line.operands.size() > 1) {
    throw UsageError("month takes one YYYY-MM, not " + Quoted(line.operands[1]) +
                     " (see month --help)");
  }
  // With no operand, the word now selects the current month through the same parser.
  const YearMonth month = ParseYearMonth(line.operands.empty() ? "now" : line.operands[0]);
  const MonthLayout layout = LayoutOfMonth(month.year, month.month);
  const MoonOptions options =
      HasMoonOptions(line) ? MoonOptionsOf(line, PlaceOfOptions(line)) : MoonOptions{};
  std::vector<Cell> cells(kMonthCells);
  std::vector<SerialDate> dates;
  for (int i = 0; i < kMonthCells; ++i) {
    Cell& cell = cells[std::size_t(i)];
    cell.day = layout.DayOfCell(i);
    if (cell.day == 0) continue;
    cell.date = SerialDate::FromFields(month.year, month.month, cell.day);
    dates.push_back(cell.date);
  }
  // The dates in order, so the traditional count finds each lunation once.
  const std::vector<DateSample> samples = DateSamplesIn(dates, options);
  // There is one sample per date pushed above, in cell order, so a running index pairs them back
  // with the non-empty cells.
  std::size_t next = 0;
  for (Cell& cell : cells) {
    if (cell.day > 0) cell.sample = samples[next++];
  }
  return line.json ? MonthJson(layout, cells).dump() + "\n" : MonthText(layout, cells);
}

}  // namespace selenar::cli
