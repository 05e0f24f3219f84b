#include "calendar/date_search_block.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QShortcut>
#include <QTextLayout>
#include <algorithm>

#include "engine/date_text.h"
#include "engine/lunar_day.h"
#include "engine/model_sample.h"
#include "engine/word_tables.h"
#include "ui/art/artwork.h"
#include "ui/contrast.h"
#include "ui/icon_link.h"
#include "ui/shadowed_text.h"
#include "ui/twips.h"

namespace selenar {

namespace {

// The blanks that push the second copy of a result's moment out of sight.
constexpr int kResultGap = 50;

// The block starts this far below its first places, under the calendar
// tasks' print command.
constexpr int kShift = 165;

// Combo4's place; the other lists are placed from it.
constexpr int kSecondColumn = 7620, kFirstRow = 2325, kSecondRow = 2730;

QComboBox* List(QWidget* page, const QString& name, QRect twips, const QFont& font) {
  auto* combo = new QComboBox(page);
  combo->setObjectName(name);
  combo->setGeometry(TwipsRect(twips.x(), twips.y() + kShift, twips.width(), twips.height()));
  combo->setFont(font);
  return combo;
}

QLabel* Caption(QWidget* page, const QString& name, QRect twips) {
  auto* label = new QLabel(page);
  label->setObjectName(name);
  label->setGeometry(TwipsRect(twips.x(), twips.y() + kShift, twips.width(), twips.height()));
  label->setFont(PanelFont(8.25));
  return label;
}

void MoveTo(QWidget* widget, int x, int y) { widget->move(Px(x), Px(y + kShift)); }

// DejaVu Sans runs wider than the original face: a list whose longest item
// would be cut when closed takes a smaller size there; the open list keeps
// the size it had.
void FitItems(QComboBox* combo) {
  combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);  // the hint follows the items
  const QFont listFont = combo->font();
  QFont font = listFont;
  while (combo->sizeHint().width() > combo->width() && font.pointSizeF() > 5.0) {
    font.setPointSizeF(font.pointSizeF() - 0.25);
    combo->setFont(font);
  }
  combo->view()->setFont(listFont);
}

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text); }

}  // namespace

DateSearchBlock::DateSearchBlock(QWidget* page, HighlightFrames* highlights,
                                 std::function<SerialDate()> selected)
    : QObject(page), selected_(std::move(selected)) {
  slice_.setInterval(0);
  connect(&slice_, &QTimer::timeout, this, &DateSearchBlock::RunSlice);

  // The mode list takes the column's width, and its longest mode fits it.
  combo2_ = List(page, "Combo2", {5985, 1920, 2370, 315}, PanelFont(8.25));
  // The criterion caption lies under the lists; its blanks leave room for them.
  label74_ = Caption(page, "Label74", {6060, 2370, 2280, 255});
  combo3_ = List(page, "Combo3", {6570, kFirstRow, 735, 315}, PanelFont(8.25));
  combo4_ = List(page, "Combo4", {kSecondColumn, kFirstRow, 705, 315}, PanelFont(8.25));
  // DejaVu Sans runs wider than the original face: the sign caption takes
  // the room up to the sign list.
  label77_ = Caption(page, "Label77", {6060, 2805, kSecondColumn - 6060 - 30, 210});
  label77_->hide();
  combo1_ = List(page, "Combo1", {kSecondColumn, kSecondRow, 705, 345}, PanelFont(9.75));
  connect(combo2_, &QComboBox::currentIndexChanged, this, &DateSearchBlock::ApplyMode);
  combo2_->setAccessibleName("Что искать");
  combo4_->setAccessibleName("По лунный день");
  combo1_->setAccessibleName("Знак зодиака");
  // Qt names a list by its current item on Linux; the description says what
  // the list is.
  for (QComboBox* list : {combo2_, combo4_, combo1_}) {
    list->setAccessibleDescription(list->accessibleName());
  }

  label70_ =
      IconLink(page, "Label70",
               {QRect(6060, 3270 + kShift, 1470, 270),
                QRect(6075, 3270 + kShift, 240, 240),
                {6435, 3300 + kShift}},
               art::SearchIcon(Px(240)), "Начать поиск", CaptionFont(PanelFont(8.25), "Label71"));
  label71_ = label70_->findChild<QLabel*>("Label71");
  stateMark_ = new QLabel(label70_);
  stateMark_->setObjectName("Label70_state");
  stateMark_->setGeometry(QRect(Px(15), 0, Px(240), Px(240)));
  stateMark_->setAlignment(Qt::AlignCenter);
  stateMark_->setFont(PanelFont(9.75, true));
  stateMark_->setStyleSheet("color: #ff0000;");
  stateMark_->setAttribute(Qt::WA_TransparentForMouseEvents);
  highlights->Serve(label70_, 3);
  connect(label70_, &LinkLabel::clicked, this, &DateSearchBlock::Label70_Click);

  process1_ = new BusyBar(page);
  process1_->setObjectName("Process1");
  process1_->setGeometry(TwipsRect(6015, 3615 + kShift, 2265, 210));
  process1_->hide();
  process1_->setAccessibleName("Идёт поиск");

  list1_ = new QListWidget(page);
  list1_->setObjectName("List1");
  // Shorter by the shift, so it keeps its margin above the pane's border.
  list1_->setGeometry(TwipsRect(6030, 3900 + kShift, 1920, 840 - kShift));
  list1_->setFont(PanelFont(8.25));
  // The moment's second copy stays beyond the right edge, out of reach.
  list1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list1_->setTextElideMode(Qt::ElideNone);
  list1_->setUniformItemSizes(true);
  list1_->setAccessibleName("Найденные даты");
  list1_->hide();
  nothingFound_ = new QLabel("Ничего не найдено", list1_->viewport());
  nothingFound_->setObjectName("List1_empty");
  nothingFound_->setFont(PanelFont(8.25));
  nothingFound_->setAlignment(Qt::AlignCenter);
  nothingFound_->setGeometry(list1_->viewport()->rect());
  nothingFound_->hide();

  image19_ = PictureLink(page, "Image19", TwipsRect(8040, 3930 + kShift, 240, 240),
                         art::GoToDateIcon(Px(240)), "Перейти к дате");
  image19_->hide();
  highlights->Serve(image19_, 3);
  connect(image19_, &LinkLabel::clicked, this, &DateSearchBlock::Image19_Click);
  // Enter and a double click on a result go to it as the icon does; not the
  // list's "activated", which some styles send on a single click.
  connect(list1_, &QListWidget::itemDoubleClicked, this, &DateSearchBlock::GoTo);
  for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
    new QShortcut(enter, list1_, this, &DateSearchBlock::Image19_Click, Qt::WidgetShortcut);
  }
}

void DateSearchBlock::SetColours(const QColor& pane, const QColor& hover, const QColor& text) {
  SetReadableText(label74_, text, {pane});
  SetReadableText(label77_, text, {pane});
  label70_->SetInks(ReadableText(text, {pane}), ReadableText(text, {hover}));
  // The red "X" of a running search.
  stateMark_->setStyleSheet(
      QString("color: %1;").arg(ReadableText(QColor(255, 0, 0), {pane, hover}).name()));
}

void DateSearchBlock::FillLists() {
  const QSignalBlocker blocker(combo2_);
  combo2_->clear();
  combo2_->addItems(
      {"Только лунный день", "Только знак", "Лунный день и знак", "Период лунных дней и знак"});
  FitItems(combo2_);
  for (QComboBox* days : {combo3_, combo4_}) {
    days->clear();
    for (int day = 0; day <= 31; ++day) days->addItem(QString::number(day));
    days->setCurrentIndex(1);
  }
  combo1_->clear();
  // The zodiac symbols, Aries to Pisces: the item index + 1 is the sign.
  for (int sign = 1; sign <= 12; ++sign) {
    combo1_->addItem(QString(QChar(0x2647 + sign)));
    // A screen reader says the name, not the symbol.
    const std::string_view name = SignName(sign);
    combo1_->setItemData(sign - 1, QString::fromUtf8(name.data(), qsizetype(name.size())),
                         Qt::AccessibleTextRole);
  }
  combo1_->setCurrentIndex(0);
  combo2_->setCurrentIndex(0);
  ApplyMode();
}

void DateSearchBlock::ApplyMode() {
  for (QWidget* widget :
       std::initializer_list<QWidget*>{label74_, combo3_, combo4_, label77_, combo1_}) {
    widget->hide();
  }
  const int mode = combo2_->currentIndex();
  combo3_->setAccessibleName(mode == 3 ? "С лунного дня" : "Лунный день");
  combo3_->setAccessibleDescription(combo3_->accessibleName());
  // The captions label their lists for screen readers.
  label74_->setBuddy(mode == 1 ? combo1_ : combo3_);
  label77_->setBuddy(combo1_);
  const bool lunarDay = mode == 0 || mode == 2;
  const bool withSign = mode == 2 || mode == 3;
  label74_->setText(mode == 1   ? "Луна в зодиаке:"
                    : mode == 3 ? "Л/д: с                   по"
                                : "Лунный день:");
  FitRangeCaption();
  label74_->show();
  if (lunarDay) {
    MoveTo(combo3_, kSecondColumn - 30, kFirstRow);
    combo3_->show();
  }
  if (mode == 1) {
    MoveTo(combo1_, kSecondColumn, kFirstRow);
    combo1_->show();
  }
  if (mode == 3) {
    MoveTo(combo3_, 6570, kFirstRow);
    combo3_->show();
    combo4_->show();
  }
  if (withSign) {
    label77_->setText("Луна в зодиаке:");
    label77_->show();
    MoveTo(combo1_, kSecondColumn, kSecondRow);
    combo1_->show();
  }
}

void DateSearchBlock::FitRangeCaption() {
  QFont font = PanelFont(8.25);
  label74_->setFont(font);
  if (combo2_->currentIndex() != 3) return;
  // The range caption's blanks put "по" between the two lists in the
  // original face; in ours the blanks are stretched or shrunk to do the
  // same, and the font made smaller if "Л/д: с" does not fit before the first.
  const QString text = label74_->text();
  const QString head = text.section(' ', 0, 1);
  const QString tail = text.section(' ', -1);
  const int headRoom = Px(6570 - 6060) - 2;
  while (QFontMetrics(font).horizontalAdvance(head) > headRoom && font.pointSizeF() > 6.5) {
    font.setPointSizeF(font.pointSizeF() - 0.25);
  }
  const int gapLeft = Px(6570 + 735 - 6060), gapRight = Px(kSecondColumn - 6060);
  const qreal target = (gapLeft + gapRight - QFontMetricsF(font).horizontalAdvance(tail)) / 2;
  // Every blank takes its share of the spacing; where "по" lands is read
  // from the laid-out line, which kerning and rounding may move.
  const qsizetype blanks = text.count(' ');
  for (int pass = 0; pass < 3; ++pass) {
    font.setWordSpacing(font.wordSpacing() + (target - RangeTailX(text, font)) / qreal(blanks));
  }
  label74_->setFont(font);
}

qreal RangeTailX(const QString& caption, const QFont& font) {
  QTextLayout layout(caption, font);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  return line.cursorToX(int(caption.lastIndexOf(' ') + 1));
}

bool DateSearchBlock::Running() const { return stateMark_->text() == "X"; }

void DateSearchBlock::Label70_Click() {
  if (Running()) {
    StopSearch();
  } else {
    Start();
  }
}

void DateSearchBlock::Start() {
  process1_->ProgressReset();
  process1_->ProgressPlay();
  stateMark_->setText("X");
  process1_->show();
  label71_->setText("Остановить");
  label71_->adjustSize();
  list1_->hide();
  nothingFound_->hide();
  // A go-to icon left from the last search would point at nothing; it comes
  // back with the first match.
  image19_->hide();
  const auto number = [](const QComboBox* combo) {
    return std::clamp(qRound(combo->currentText().toDouble()), -32768, 32767);
  };
  FindDate(number(combo3_), combo1_->currentIndex() + 1, number(combo4_));
}

void DateSearchBlock::StopSearch() {
  slice_.stop();
  process1_->ProgressStop();
  list1_->show();
  stateMark_->clear();
  label71_->setText("Начать поиск");
  label71_->adjustSize();
  process1_->hide();
  if (list1_->count() == 0) {
    image19_->hide();
    nothingFound_->setGeometry(list1_->viewport()->rect());
    nothingFound_->show();
  } else {
    image19_->show();
    list1_->setCurrentRow(0);
  }
  emit finished();
}

void DateSearchBlock::FindDate(int md1, int z1, int md2) {
  list1_->clear();
  criteria_ = {SearchMode::LunarDay, md1, z1, md2};
  day_ = 0;
  dayCount_ = SearchDayCount(selected_());
  if (dayCount_ < 1) {
    StopSearch();
    return;
  }
  slice_.start();
}

void DateSearchBlock::RunSlice() {
  const int last = std::min(dayCount_, day_ + kDaysPerSlice);
  // The moment and the mode are read for every slice: the user may change
  // either while the search runs.
  std::vector<SerialDate> candidates;
  for (int day = day_ + 1; day <= last; ++day) candidates.push_back(selected_().AddDays(day));
  day_ = last;
  criteria_.mode = static_cast<SearchMode>(std::max(combo2_->currentIndex(), 0));
  // One pass over the slice: in the traditional count neighbouring days
  // share their lunation's moonrises.
  const std::vector<MomentSample> samples = SampleMomentsIn(candidates, options_);
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (!MatchesSearch(criteria_, samples[i].lunarDay, samples[i].sign)) continue;
    auto* item = new QListWidgetItem(ResultLine(candidates[i]), list1_);
    item->setData(Qt::UserRole, candidates[i].value);
    // The line's hidden second copy of the moment is not read out.
    item->setData(Qt::AccessibleTextRole, FromUtf8(LongDateText(candidates[i], true)));
    list1_->show();
    image19_->show();
  }
  if (day_ >= dayCount_) StopSearch();
}

QString DateSearchBlock::ResultLine(SerialDate moment) {
  return FromUtf8(LongDateText(moment, true)) + QString(kResultGap, ' ') +
         FromUtf8(GeneralDateText(moment));
}

std::optional<SerialDate> DateSearchBlock::MomentOfLine(const QString& line) {
  const QString text = line.right(kResultGap).trimmed();
  return ParseGeneralDateText(DtCor(text.toStdString()));
}

SerialDate DateSearchBlock::StoredMoment(const QListWidgetItem* item) {
  return {item->data(Qt::UserRole).toDouble()};
}

void DateSearchBlock::Image19_Click() { GoTo(list1_->currentItem()); }

void DateSearchBlock::GoTo(const QListWidgetItem* item) {
  if (item == nullptr) return;
  emit goToRequested(MomentOfLine(item->text()).value_or(StoredMoment(item)));
}

}  // namespace selenar
