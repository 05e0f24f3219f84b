/*
 * Paints one month as a calendar page on a paged device. Paint reads each date's sample and note,
 * places the new and full moon events on local dates, and then draws the title with the zone text,
 * the weekday headers, the grid of cells through PaintCell, and the sign legend through
 * PaintFooter. Page holds the painter and a scale from millimetres to device pixels, and every
 * helper gives its positions in millimetres through it. The 277 × 190 mm area is A4 landscape less
 * the 10 mm margins that PageLayout sets.
 */
#include "calendar/month_print.h"

#include <QPageSize>
#include <QPainter>
#include <QTextLayout>
#include <QTimeZone>
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/date_text.h"
#include "engine/lunar_day.h"
#include "engine/lunar_events.h"
#include "engine/lunar_phases.h"
#include "engine/model_sample.h"
#include "engine/month_layout.h"
#include "engine/word_tables.h"
#include "engine/zodiac.h"

namespace selenar {

namespace {

// The page is laid out in millimetres on this paint area (A4 landscape less
// the margins) and scaled to the device's.
constexpr double kPageWidth = 277.0, kPageHeight = 190.0, kMargin = 10.0;
// Heights in millimetres; the grid shares whatever page height is left below the title and header
// and above the footer.
constexpr double kTitleHeight = 13.0, kHeaderHeight = 7.0, kFooterHeight = 21.0;
// One point is 1/72 inch, about 0.353 mm; Font turns point sizes into pixels through it.
constexpr double kPointInMillimetres = 25.4 / 72.0;

// Monday first, and the index is the grid column; column 6, Sunday, gets a bold header.
constexpr const char* kWeekdays[7] = {"Понедельник", "Вторник", "Среда",      "Четверг",
                                      "Пятница",     "Суббота", "Воскресенье"};
// Black and white: the new moon dark, the full moon open, as printed
// calendars draw them.
constexpr const char* kNewMoonSymbol = "●";
constexpr const char* kFullMoonSymbol = "○";

// The explicit length means the engine's UTF-8 views need not end in a null.
QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The lines of the text wrapped to the width, at most maxLines; a cut last
// line ends with "…".
QStringList FirstLines(const QString& text, const QFont& font, QPaintDevice* device, qreal width,
                       int maxLines) {
  QStringList lines;
  // A cell with no room left gets no note lines at all.
  if (maxLines < 1) return lines;
  QString plain = text;
  // CRLF and lone CR become '\n', so the split below yields one entry per paragraph.
  plain.replace("\r\n", "\n").replace('\r', '\n');
  for (const QString& paragraph : plain.split('\n')) {
    if (paragraph.trimmed().isEmpty()) continue;
    QTextLayout layout(paragraph, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);  // a long word stays inside
    layout.setTextOption(option);
    layout.beginLayout();
    // The condition lets the list grow to maxLines + 1 lines; that one extra line shows the text
    // was cut.
    for (QTextLine line = layout.createLine(); line.isValid() && lines.size() <= maxLines;
         line = layout.createLine()) {
      line.setLineWidth(width);
      lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    if (lines.size() > maxLines) break;
  }
  // The extra line is dropped and " …" is added to the last kept line; elidedText shortens it from
  // the right so it still fits the width.
  if (lines.size() > maxLines) {
    lines.resize(maxLines);
    const QFontMetricsF metrics(font, device);
    lines.back() = metrics.elidedText(lines.back() + " …", Qt::ElideRight, width);
  }
  return lines;
}

QString OffsetText(int offsetMinutes) {
  // The argument counts minutes west of UTC, so it is negated: -180 gives "UTC+3", and 330 gives
  // east = -330, hence "UTC-5:30".
  const int east = -offsetMinutes;
  QString text = QString("UTC%1%2").arg(east < 0 ? "-" : "+").arg(std::abs(east) / 60);
  if (east % 60 != 0) text += QString(":%1").arg(std::abs(east) % 60, 2, 10, QChar('0'));
  return text;
}

// "восходящая, дни тепла" for a sign, from the engine's course and element.
QString LegendCaption(int sign) {
  QString element = FromUtf8(ElementDayText(sign));
  element.replace("День ", "дни ");
  return FromUtf8(SignName(sign)) + " — " + FromUtf8(MoonCourse(sign).word).toLower() + ", " +
         element;
}

// What one date shows on the page.
struct PrintedDay {
  DateSample sample;
  QString note;
  QStringList phases;  // "○ Полнолуние 4:29"
};

// unit_ is device pixels per millimetre. It takes the smaller of the two ratios so the whole area
// fits without distortion: a 2770 × 2000 device gives min(10, 10.53) = 10.
class Page {
 public:
  Page(QPainter& painter, QPaintDevice* device)
      : painter_(painter),
        device_(device),
        unit_(std::min(device->width() / kPageWidth, device->height() / kPageHeight)) {}

  double Unit() const { return unit_; }
  QRectF Rect(double x, double y, double w, double h) const {
    return {x * unit_, y * unit_, w * unit_, h * unit_};
  }
  QFont Font(double points, bool bold = false) const {
    QFont font("DejaVu Sans");
    // Rounded and kept at least 1 px: 15 pt at unit 10 gives 15 × 0.353 × 10 ≈ 52.9, so 53 px.
    font.setPixelSize(std::max(1, int(std::lround(points * kPointInMillimetres * unit_))));
    font.setBold(bold);
    return font;
  }
  // Draws a text into the rectangle (millimetres) in the font.
  void Text(const QRectF& millimetres, const QString& text, const QFont& font,
            int flags = Qt::AlignLeft | Qt::AlignVCenter) {
    painter_.setFont(font);
    // Each call draws a single line, so callers must split longer text first, as PaintCell does
    // with FirstLines.
    painter_.drawText(
        Rect(millimetres.x(), millimetres.y(), millimetres.width(), millimetres.height()),
        flags | Qt::TextSingleLine, text);
  }
  double LineHeight(const QFont& font) const {
    // Dividing by unit gives millimetres, which can be added straight to the y positions.
    return QFontMetricsF(font, device_).lineSpacing() / unit_;
  }
  QPainter& Painter() { return painter_; }
  QPaintDevice* Device() { return device_; }

 private:
  QPainter& painter_;
  QPaintDevice* device_;
  double unit_;
};

// Fills the cell from the top, moving y down in millimetres: the day number with the signs
// right-aligned on the same line, then the lunar days, then one line per phase, then the note
// under a short rule in whatever room is left.
void PaintCell(Page& page, const QRectF& cell, int day, const PrintedDay& printed) {
  constexpr double pad = 1.2;
  const double width = cell.width() - 2 * pad;
  double y = cell.top() + pad;

  const QFont dayFont = page.Font(15, true);
  const double dayHeight = page.LineHeight(dayFont);
  page.Text({cell.left() + pad, y, width, dayHeight}, QString::number(day), dayFont);
  const DateSample& s = printed.sample;
  QString signs = FromUtf8(ZodiacSymbolText(ZodiacSymbolCode(s.firstSign)));
  // A sign entered during the day shows as "first→second".
  if (s.secondSign != s.firstSign) {
    signs += "→" + FromUtf8(ZodiacSymbolText(ZodiacSymbolCode(s.secondSign)));
  }
  page.Text({cell.left() + pad, y, width, dayHeight}, signs, page.Font(13),
            Qt::AlignRight | Qt::AlignVCenter);
  y += dayHeight;

  const QFont smallFont = page.Font(7.5);
  const double smallHeight = page.LineHeight(smallFont);
  const bool changes = s.firstLunarDay != s.secondLunarDay;
  page.Text({cell.left() + pad, y, width, smallHeight},
            QString(changes ? "лунные дни " : "лунный день ") +
                FromUtf8(LunarDayPairText(s.firstLunarDay, s.secondLunarDay)),
            smallFont);
  y += smallHeight;

  const QFont phaseFont = page.Font(7.5, true);
  for (const QString& phase : printed.phases) {
    page.Text({cell.left() + pad, y, width, smallHeight}, phase, phaseFont);
    y += smallHeight;
  }

  if (printed.note.isEmpty()) return;
  const QFont noteFont = page.Font(7);
  const double noteHeight = page.LineHeight(noteFont);
  y += 0.9;  // the rule stands clear of the lunar days above it
  page.Painter().setPen(QPen(Qt::black, 0.15 * page.Unit()));
  page.Painter().drawLine(page.Rect(cell.left() + pad, y, width * 0.35, 0).topLeft(),
                          page.Rect(cell.left() + pad, y, width * 0.35, 0).topRight());
  y += 0.5;
  // Counts the whole note lines that fit above the bottom padding: 10 mm left at 2.9 mm a line
  // gives 3. A negative room yields no lines.
  const int room = int((cell.bottom() - pad - y) / noteHeight);
  const QStringList lines =
      FirstLines(printed.note, noteFont, page.Device(), width * page.Unit(), room);
  for (const QString& line : lines) {
    page.Text({cell.left() + pad, y, width, noteHeight}, line, noteFont);
    y += noteHeight;
  }
}

// Draws a rule across the page, then the twelve signs in four columns of three rows. Sign s sits
// in column (s-1)/3 and row (s-1)%3, so sign 5 lands in column 1, row 1.
void PaintFooter(Page& page, double top) {
  page.Painter().setPen(QPen(Qt::black, 0.3 * page.Unit()));
  page.Painter().drawLine(page.Rect(0, top, kPageWidth, 0).topLeft(),
                          page.Rect(0, top, kPageWidth, 0).topRight());
  const QFont symbolFont = page.Font(9), captionFont = page.Font(7);
  constexpr double rowHeight = 4.2, columnWidth = kPageWidth / 4;
  for (int sign = 1; sign <= 12; ++sign) {
    const int column = (sign - 1) / 3, row = (sign - 1) % 3;
    const double x = column * columnWidth, y = top + 1.5 + row * rowHeight;
    page.Text({x, y, 5, rowHeight}, FromUtf8(ZodiacSymbolText(ZodiacSymbolCode(sign))), symbolFont,
              Qt::AlignCenter);
    page.Text({x + 5.5, y, columnWidth - 6, rowHeight}, LegendCaption(sign), captionFont);
  }
  // Sits below the three legend rows: top + 1.5 + 12.6 + 1.5 = top + 15.6 mm, inside the 21 mm
  // footer.
  const double y = top + 1.5 + 3 * rowHeight + 1.5;
  page.Text({0, y, kPageWidth * 0.75, rowHeight},
            QString("%1 новолуние   %2 полнолуние   5/6 — лунный день сменяется в течение "
                    "дня   время местное")
                .arg(kNewMoonSymbol, kFullMoonSymbol),
            captionFont);
  // Shares the key's row, right-aligned over the full width, while the key takes the left three
  // quarters.
  page.Text({0, y, kPageWidth, rowHeight}, "Selenar — лунный календарь", page.Font(8, true),
            Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace

QPageLayout MonthPrint::PageLayout() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                     QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Millimeter);
}

QString MonthPrint::ZoneText(int year, int month) const {
  // The last day is the day before the first of the next month; December wraps to January of the
  // next year.
  const int nextYear = month == 12 ? year + 1 : year, nextMonth = month == 12 ? 1 : month + 1;
  // Offsets in force on the first and last local days; a change between them is shown as two
  // offsets.
  const int first = zone_.OffsetAtLocal(SerialDate::FromFields(year, month, 1));
  const int last = zone_.OffsetAtLocal(SerialDate::FromFields(nextYear, nextMonth, 1).AddDays(-1));
  QString offsets = OffsetText(first);
  if (last != first) offsets += " / " + OffsetText(last);
  QString name;
  // The system zone id is shown only when zone_ is the SystemZone() object itself; any other zone
  // shows offsets alone.
  if (&zone_ == &SystemZone()) name = QString::fromUtf8(QTimeZone::systemTimeZoneId());
  return "Часовой пояс: " + (name.isEmpty() ? offsets : name + ", " + offsets);
}

bool MonthPrint::Paint(QPagedPaintDevice* device, int year, int month) const {
  if (!IsValidDate(year, month, 1)) return false;
  QPainter painter;
  if (!painter.begin(device)) return false;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::black);
  Page page(painter, device);

  const MonthLayout layout = LayoutOfMonth(year, month);
  // Indexed by day of month from 1 to 31; slot 0 is never used.
  std::array<PrintedDay, 32> days{};
  std::vector<SerialDate> dates;
  for (int day = 1; day <= layout.daysInMonth; ++day) {
    dates.push_back(SerialDate::FromFields(year, month, day));
  }
  // A single batch call; samples[i] belongs to day i + 1.
  const std::vector<DateSample> samples = DateSamplesIn(dates, options_, zone_);
  for (int day = 1; day <= layout.daysInMonth; ++day) {
    days[std::size_t(day)].sample = samples[std::size_t(day - 1)];
    days[std::size_t(day)].note = notes_.ReadNote(dates[std::size_t(day - 1)]);
  }
  // Phases are searched from local midnight of day 1 to local midnight after the last day, each
  // converted to universal time.
  const SerialDate from = LocalToUniversal(SerialDate::FromFields(year, month, 1), zone_);
  const SerialDate to =
      LocalToUniversal(SerialDate::FromFields(year, month, 1).AddDays(layout.daysInMonth), zone_);
  for (const PhaseEvent& event : PhasesBetween(from, to, options_.precise)) {
    const SerialDate local = UniversalToLocal(event.instant, zone_);
    const CalendarFields f = local.Fields();
    // Events that fall outside the month after conversion back to local time are skipped.
    if (f.year != year || f.month != month) continue;
    // Any phase other than the full moon gets the new moon symbol and word.
    const bool full = event.phase == kFullMoon;
    days[std::size_t(f.day)].phases
        << QString("%1 %2 %3")
               .arg(full ? kFullMoonSymbol : kNewMoonSymbol, full ? "Полнолуние" : "Новолуние",
                    FromUtf8(ShortTimeText(local)));
  }

  // The title on the left and the zone text on the right share the title strip.
  page.Text({0, 0, kPageWidth, kTitleHeight},
            FromUtf8(MonthName(month)) + " " + QString::number(year), page.Font(22, true));
  page.Text({0, 0, kPageWidth, kTitleHeight}, ZoneText(year, month), page.Font(9),
            Qt::AlignRight | Qt::AlignVCenter);

  // Rounds the leading cells plus the days up to whole weeks: first cell 5 and 31 days give 42 / 7
  // = 6 rows.
  const int rows = (layout.FirstDayCell() + layout.daysInMonth + 6) / 7;
  const double columnWidth = kPageWidth / 7, gridTop = kTitleHeight + kHeaderHeight;
  // The 2 mm keeps the grid clear of the footer rule. Six rows give (190 − 21 − 2 − 20) / 6 = 24.5
  // mm each, and five rows give 29.4 mm.
  const double rowHeight = (kPageHeight - kFooterHeight - 2 - gridTop) / rows;
  for (int column = 0; column < 7; ++column) {
    page.Text({column * columnWidth, kTitleHeight, columnWidth, kHeaderHeight}, kWeekdays[column],
              page.Font(9, column == 6), Qt::AlignCenter);
  }
  painter.setPen(QPen(Qt::black, 0.25 * page.Unit()));
  painter.setBrush(Qt::NoBrush);
  for (int cell = 0; cell < rows * 7; ++cell) {
    const QRectF box(cell % 7 * columnWidth, gridTop + cell / 7 * rowHeight, columnWidth,
                     rowHeight);
    const int day = layout.DayOfCell(cell);
    // A cell outside the month gets a thin grey box and no content.
    if (day < 1) {
      painter.setPen(QPen(Qt::gray, 0.15 * page.Unit()));
      painter.drawRect(page.Rect(box.x(), box.y(), box.width(), box.height()));
      continue;
    }
    // The pen is reset here because a grey pen from an empty cell would otherwise carry over to
    // this one.
    painter.setPen(QPen(Qt::black, 0.25 * page.Unit()));
    painter.drawRect(page.Rect(box.x(), box.y(), box.width(), box.height()));
    PaintCell(page, box, day, days[std::size_t(day)]);
  }
  PaintFooter(page, kPageHeight - kFooterHeight);
  // Returns end's result, so a device that fails to finish the page reports false.
  return painter.end();
}

}  // namespace selenar
