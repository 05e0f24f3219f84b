#pragma once

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

#include "calendar/busy_bar.h"
#include "engine/date_search.h"
#include "engine/day_values.h"
#include "engine/serial_date.h"
#include "ui/highlight_frames.h"
#include "ui/link_label.h"

namespace selenar {

// Where the last word of the range caption starts, in the font, pixels.
qreal RangeTailX(const QString& caption, const QFont& font);

// The date search under "Поиск даты" on the calendar page: the mode and
// criteria lists, the start/stop link, the busy bar and the result list.
// The search walks forward a day at a time from the selected moment, in
// slices on the event loop, so that stop, navigation, mode changes and the
// go-to keep working while it runs.
class DateSearchBlock : public QObject {
  Q_OBJECT

 public:
  // `selected` reads the day picker's moment; it is asked again for every
  // day, so a moment moved during a search moves the following candidates.
  DateSearchBlock(QWidget* page, HighlightFrames* highlights, std::function<SerialDate()> selected);

  // The Moon model the following days are sampled in.
  void SetMoonOptions(const MoonOptions& options) { options_ = options; }

  // Fills the mode, lunar-day and sign lists and shows the first mode.
  void FillLists();
  // Shows the captions and lists of the selected mode.
  void ApplyMode();

  // The start/stop link: starts when idle, stops when running.
  void Label70_Click();
  void Start();
  // Stops a running search, or finishes one; the results stay listed.
  void StopSearch();
  // Searches for days matching the criteria, up to the last selectable date.
  void FindDate(int md1, int z1, int md2);
  bool Running() const;

  // The moment a result line names, read back from its text.
  static std::optional<SerialDate> MomentOfLine(const QString& line);
  // The text of a result line for a found moment.
  static QString ResultLine(SerialDate moment);
  // The moment stored beside a result.
  static SerialDate StoredMoment(const QListWidgetItem* item);

  // Goes to the selected result.
  void Image19_Click();
  void GoTo(const QListWidgetItem* item);

  // Days tried per slice of the event loop.
  static constexpr int kDaysPerSlice = 400;

  // The texts over the search pane (and over the highlight frame behind the
  // link) in colours that read there.
  void SetColours(const QColor& pane, const QColor& hover, const QColor& text);

  QComboBox* ModeList() const { return combo2_; }
  QComboBox* DayList() const { return combo3_; }
  QComboBox* LastDayList() const { return combo4_; }
  QComboBox* SignList() const { return combo1_; }
  QLabel* CriterionCaption() const { return label74_; }
  QLabel* SignCaption() const { return label77_; }
  LinkLabel* StartStopLink() const { return label70_; }
  QLabel* StateMark() const { return stateMark_; }
  QLabel* LinkCaption() const { return label71_; }
  BusyBar* Bar() const { return process1_; }
  QListWidget* Results() const { return list1_; }
  // "Ничего не найдено" over the empty list of a search that found nothing.
  QLabel* NothingFound() const { return nothingFound_; }
  LinkLabel* GoToIcon() const { return image19_; }

 signals:
  // The user asked to go to a found moment.
  void goToRequested(selenar::SerialDate moment);
  // A search has ended, stopped or run to its last day.
  void finished();

 private:
  void RunSlice();
  void FitRangeCaption();

  std::function<SerialDate()> selected_;
  QTimer slice_;
  SearchCriteria criteria_;
  MoonOptions options_;
  int day_ = 0;       // the last day tried
  int dayCount_ = 0;  // the days to try

  QComboBox* combo2_ = nullptr;
  QLabel* label74_ = nullptr;
  QComboBox* combo3_ = nullptr;
  QComboBox* combo4_ = nullptr;
  QLabel* label77_ = nullptr;
  QComboBox* combo1_ = nullptr;
  LinkLabel* label70_ = nullptr;
  QLabel* stateMark_ = nullptr;  // "X" over the icon while a search runs
  QLabel* label71_ = nullptr;
  BusyBar* process1_ = nullptr;
  QListWidget* list1_ = nullptr;
  QLabel* nothingFound_ = nullptr;
  LinkLabel* image19_ = nullptr;
};

}  // namespace selenar
