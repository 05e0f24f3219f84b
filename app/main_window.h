#pragma once

#include <QAction>
#include <QActionGroup>
#include <QFrame>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QTextBrowser>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "app/page_tabs.h"
#include "app/place_setting.h"
#include "app/settings_store.h"
#include "app/window_settings.h"
#include "calendar/balloon.h"
#include "calendar/calendar_page.h"
#include "calendar/date_search_block.h"
#include "calendar/notes_store.h"
#include "desktop/desktop_notifier.h"
#include "desktop/notice_schedule.h"
#include "desktop/tray_area.h"
#include "engine/day_values.h"
#include "pages/description_page.h"
#include "panel/daily_panel.h"
#include "panel/moment_pickers.h"
#include "ui/colour_scheme.h"
#include "ui/gradient_bar.h"
#include "ui/highlight_frames.h"
#include "ui/icon_link.h"
#include "ui/link_label.h"

namespace selenar {

// The main window's fixed size in twips.
inline constexpr int kWindowWidth = 11580, kWindowHeight = 7920;

// The top bar's links keep 60 twips from the window's right edge.
inline IconLinkStyle TopBarStyle(const QString& iconName = {}, const QString& captionName = {}) {
  IconLinkStyle style;
  style.iconName = iconName;
  style.captionName = captionName;
  style.edgeMargin = 60;
  return style;
}

// The program's version, "1.3.46", from the project's version in the build.
QString ProgramVersion();

// The main window (Form1): the top bar that selects the moment, the daily
// panel, and the three pages with their tabs on the right. It owns the
// selected moment and the guards that keep computations out while the
// pickers disagree.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // The settings come from the store; aboutpage.html from the data folder;
  // the page file is written to pagePath.
  MainWindow(SettingsStore& store, const QString& dataFolder, const QString& pagePath);

  // The load handler: reads the settings, places the window, applies the
  // options and makes the first computation for the present moment.
  void Load();
  // Stores the settings and deletes the page file; the window then closes.
  void ExitMe();
  // Shows the about page with the version put in.
  void ShowAbout();
  // Shows the day page of the keys in the selected topic, or the about page
  // when there is no usable package.
  void ShowHtml(const DayKeys& keys);
  // Pops up the options menu under the "Настройки" link.
  void ShowOptionsMenu();
  // The splash closes half a second after the window first becomes active.
  void SetSplash(QWidget* splash) { splash_ = splash; }

  // Recomputes and repaints the panel for the day picker's moment; does
  // nothing while Busy is set, while the ready marker is not "ok", or when
  // the moment equals LastDate.
  void calculate();

  // Toggles "Показывать Луну на эклиптике".
  void mnuEcliptic_Click();
  // "Место…": a place chosen in the dialog is stored at once and shown.
  void mnuPlace_Click();
  void SetPlace(const Place& place);
  const Place& CurrentPlace() const { return place_; }
  // "Лунные сутки от восхода Луны" and "Точный расчёт": the Moon model that
  // every value of the window follows, recomputed at once on a change.
  MoonOptions ChosenMoonOptions() const;
  void MoonModelChanged();
  QAction* FromMoonriseAction() const { return mnuFromMoonrise_; }
  QAction* PreciseAction() const { return mnuPrecise_; }

  // The colour scheme. SetCol puts scheme `index`'s base colour into the
  // colour holder (any other index changes nothing); ShowScheme colours the
  // window from the holder.
  void SetCol(int index);
  void ShowScheme();
  void mnuc_Click(int index);
  void mnucEx_Click();
  // The holder's colour: 0x00BBGGRR or a system colour code.
  qint32 HolderColour() const { return holderColour_; }
  // The checked scheme item, if any.
  std::optional<int> CheckedScheme() const;
  // Opens the colour dialog at the initial colour with the 16 custom colours
  // (0x00RRGGBB, edited in place); nothing when cancelled. Replaceable in tests.
  std::function<std::optional<QColor>(const QColor&, std::array<QRgb, 16>&)> chooseColour;

  // The notification-area icon: hide the window to it and bring it back.
  void ToTray();
  void FromTray();
  // At start, after showing the window: back to the icon if it went there.
  void ReturnToTrayAfterStart();
  void Tray1_MouseMove();
  void Tray1_MouseDown(int button);
  // The tip for the present moment, renewed once a minute while in the tray.
  void Tray1_TipRefresh();
  // Copies or deletes the start-up shortcut by the item's new check mark.
  void mnuAutoStartUp_Click();

  // Desktop notifications of notes and phases: checked at start and once a
  // minute; a click on one opens the window at its day.
  void CheckNotices();
  void OpenNoticeDay(SerialDate moment);
  QAction* NoticeNotesAction() const { return mnuNotifyNotes_; }
  QAction* NoticePhasesAction() const { return mnuNotifyPhases_; }
  // Made at the first notice, so that a run without one never opens the bus.
  DesktopNotifier* Notifier();

  // Writes one moment into the four pickers with computations held off.
  void SetTime(SerialDate moment);
  // Moves the whole window to the moment written in the text.
  void GotoDate(const QString& text);

  // The handlers of the top bar.
  void DayChanged();
  void MonthChanged();
  void YearChanged();
  void TimeChanged();
  void PreviousDay();
  void NextDay();
  void Now();

  // The calendar page: refills the month of the selected moment; marks the
  // selected day and computes it.
  void ShowCalen();
  void MarkSelectedDay();
  // The cell events and the page's commands.
  void DayClick(int cell);
  void DayMouseMove(int cell);
  void StepMonth(int step);
  void EditNote();
  // The program is told to end: an open notes editor's text becomes a draft.
  void KeepNoteDraft();
  void DeleteNote();
  // Closes the reminder balloon.
  void NoBalon();
  // The reminder: the note of the moment's date in the balloon near the
  // window's top-left corner, unless "Показывать заметки" is off or a topic
  // change holds it back.
  void ShowZam(SerialDate T);

  SerialDate SelectedMoment() const { return dayPicker_->Moment(); }
  QAction* EclipticAction() const { return mnuEcliptic_; }
  QAction* NotesAction() const { return mnuZam_; }
  QMenu* OptionsMenu() const { return mnuOptions_; }
  PageTabs* Tabs() const { return tabs_; }
  HighlightFrames* Highlights() const { return highlights_; }
  QTextBrowser* AboutView() const { return aboutView_; }
  DescriptionPage* Description() const { return description_; }
  const QString& PagePath() const { return pagePath_; }
  DailyPanel* Panel() const { return panel_; }
  MonthPicker* MonthPickerWidget() const { return monthPicker_; }
  MomentPicker* YearPicker() const { return yearPicker_; }
  MomentPicker* TimePicker() const { return timePicker_; }
  LinkLabel* NowLink() const { return nowLink_; }
  QAction* SchemeAction(int index) const { return mnuc_[std::size_t(index)]; }
  QAction* CustomSchemeAction() const { return mnucEx_; }
  QAction* AutoStartAction() const { return mnuAutoStartUp_; }
  QAction* ToTrayAction() const { return mnuToTray_; }
  QMenu* TrayMenu() const { return mnuTrayMenu_; }
  TrayArea* Tray1() const { return Tray1_; }
  GradientBar* TopBand() const { return topBand_; }
  CalendarPage* Calendar() const { return calendar_; }
  // The open balloon, null while none is.
  Balon* Balloon() const { return balon_; }
  NotesStore& Notes() { return notes_; }

  // The date search: goes to a found moment, moving the year, month and day
  // pickers in turn.
  DateSearchBlock* Search() const { return search_; }
  void GoToFoundDate(SerialDate moment);

  // State shared with the handlers of later parts of the window.
  QString readyMarker;  // "ok" while the pickers hold one consistent moment
  bool Busy = false;
  SerialDate LastDate;
  SerialDate CurDate;
  SerialDate CurDateUT;
  // 200 normal, 300 reminder shown, 400 the next computation opens no
  // reminder, 0..41 the cell last hovered.
  int BalloonState = 0;
  bool PreviewShown = false;  // the preview is up, or stays away after a close

 signals:
  // The values of a newly computed moment, for the day page, the tray
  // tooltip and the reminder balloon (connected in that order).
  void dayCalculated(const selenar::DayValues& values);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildTopBar();
  void BuildShellLinks();
  void BuildPanel(const SchemeColours& scheme);
  void BuildPages(const SchemeColours& scheme);
  void BuildOptionsMenu();
  void BuildTopBand();
  QMenu* BuildSchemeMenu();
  // Checks the scheme item, or none.
  void CheckSchemeItem(QAction* item);
  void LoadScheme();
  void BuildDesktopOptions();
  void BuildTray();
  void ShowToTrayAvailability();
  void LoadDesktopOptions();
  void BuildCalendar(const SchemeColours& scheme);
  void BuildSearch(const SchemeColours& scheme);
  void BuildShortcuts();
  void BuildTabOrder();
  // Stores everything and ends the program, as "Выход" of the tray menu does.
  void ExitAndQuit();
  // True for the key events a picker must leave to the window's shortcuts.
  static bool KeyLeftToShortcuts(QEvent* event);
  void First();
  void MoveDays(int days);
  void RefreshNowTooltip();
  void TopicChosen();
  void BuildBalloon();
  void BuildNotices();
  void LoadNotices();
  Balon* PlaceBalloon(int leftTwips, int topTwips);
  void ShowBalloon(Balon* balloon);

  MomentPicker* dayPicker_;
  MonthPicker* monthPicker_;
  MomentPicker* yearPicker_;
  MomentPicker* timePicker_;
  LinkLabel* nowLink_;
  DailyPanel* panel_;
  QFrame* pageFrame_;
  PageTabs* tabs_;
  HighlightFrames* highlights_;
  QTextBrowser* aboutView_;
  DescriptionPage* description_;
  CalendarPage* calendar_;
  DateSearchBlock* search_ = nullptr;
  NotesEditorColours editorColours_;
  QMenu* mnuOptions_;
  QAction* mnuZam_;
  QAction* mnuEcliptic_;
  QAction* mnuPlace_;
  QAction* mnuFromMoonrise_;
  QAction* mnuPrecise_;
  QAction* mnuAutoStartUp_;
  QAction* mnuToTray_;
  std::array<QAction*, 9> mnuc_{};
  QAction* mnucEx_;
  QActionGroup* schemeItems_;
  QAction* checkedSchemeItem_ = nullptr;     // the scheme item whose check stands
  qint32 holderColour_ = kSystemButtonFace;  // the colour holder
  std::array<QRgb, 16> customColours_{};     // the colour dialog's, for this run only
  GradientBar* topBand_;
  TrayArea* Tray1_;
  QMenu* mnuTrayMenu_;
  QTimer timer1_;
  QTimer timer2_;  // closes the splash
  bool splashTimerFired_ = false;
  QPointer<QWidget> splash_;
  QPointer<Balon> balon_;
  SerialDate previewDate_;  // the day whose note the preview shows
  QAction* mnuNotifyNotes_ = nullptr;
  QAction* mnuNotifyPhases_ = nullptr;
  QTimer noticeTimer_;
  std::unique_ptr<NoticeSchedule> noticeSchedule_;
  DesktopNotifier* notifier_ = nullptr;

  SettingsStore& store_;
  NotesStore notes_;
  WindowSettings settings_;
  QString dataFolder_;
  std::vector<NamedPlace> places_;  // the shipped list
  Place place_;                     // of the moonrise
  QString pagePath_;
  bool exited_ = false;
};

}  // namespace selenar

Q_DECLARE_METATYPE(selenar::DayValues)
