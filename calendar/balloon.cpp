#include "calendar/balloon.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

#include "calendar/shape_form.h"
#include "engine/date_text.h"
#include "ui/art/artwork.h"
#include "ui/shadowed_text.h"
#include "ui/twips.h"

namespace selenar {

namespace {

// The title's place on the picture.
QRect TitlePlace() { return TwipsRect(585, 420, 2355, 195); }
// The note text's left edge and width, twips.
constexpr int kTextLeft = -15, kTextWidth = 2925;
constexpr double kPointSize = 8.25;
constexpr double kSmallestTitleSize = 6.5;
const QChar kEllipsis(0x2026);
// Pixels kept free at either side of the note's lines.
constexpr int kTextMargin = 5;

// The note broken into the lines the text box shows: at its own line breaks,
// at word boundaries, and inside a word too long for a line. More than
// maxLines lines end with "…" on the last one kept.
QStringList NoteLines(const QString& note, const QFont& font, int width, int maxLines) {
  QStringList all;
  bool more = false;
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  for (const QString& paragraph : QString(note).remove('\r').split('\n')) {
    if (paragraph.isEmpty()) {
      all << QString();
      continue;
    }
    QTextLayout layout(paragraph, font);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      QString text = paragraph.mid(line.textStart(), line.textLength());
      while (text.endsWith(' ')) text.chop(1);
      all << text;
    }
    layout.endLayout();
    if (all.size() > maxLines) {
      more = true;  // the rest would be cut anyway
      break;
    }
  }
  while (!more && all.size() > 1 && all.back().isEmpty()) all.removeLast();
  if (all.size() <= maxLines) return all;

  QStringList lines = all.mid(0, maxLines);
  const QFontMetrics metrics(font);
  QString last = lines.back();
  while (!last.isEmpty() && metrics.horizontalAdvance(last + kEllipsis) > width) last.chop(1);
  lines.back() = last + kEllipsis;
  return lines;
}

QLabel* TransparentText(QWidget* parent, const char* name, const QFont& font, const QColor& ink) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFont(font);
  label->setTextFormat(Qt::PlainText);  // a note is never markup
  label->setAttribute(Qt::WA_TranslucentBackground);
  // A click on the text is a click on the balloon.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, ink);
  label->setPalette(palette);
  return label;
}

}  // namespace

QString Balon::ReminderTitle(SerialDate date) {
  return "Заметки на " + QString::fromStdString(LongDateText(date));
}

QString Balon::PreviewTitle(SerialDate date) {
  return QString::fromStdString(LongDateText(date)) + " - заметки";
}

Balon::Balon(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint) {
  setObjectName("Balon");
  setAttribute(Qt::WA_ShowWithoutActivating);
  resize(TwipsRect(0, 0, 3765, 8070).size());

  picShape_ = new QLabel(this);
  picShape_->setObjectName("picShape");
  picShape_->setAttribute(Qt::WA_TransparentForMouseEvents);
  picShape_->setGeometry(TwipsRect(-30, -15, 3615, 8040));
  label1_ = TransparentText(picShape_, "Label1", PanelFont(kPointSize, true), QColor(70, 40, 0));
  label1_->setGeometry(TitlePlace());
  label1_->setText("Заметки");
  label2_ = TransparentText(picShape_, "Label2", PanelFont(kPointSize), QColor(20, 20, 20));
  label2_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label2_->setContentsMargins(kTextMargin, 0, kTextMargin, 0);
  label2_->move(TwipsRect(kTextLeft, art::kBalloonTopHeight * kTwipsPerPixel, 0, 0).topLeft());
  label2_->setText("Текст заметки");
}

void Balon::Compose(const QString& title, const QString& note, int maxHeight) {
  // DejaVu Sans runs wider than the face the title place was measured for:
  // the title keeps clear of the band's end, a long date takes the band up
  // to the sheet on its left, then a smaller size, rather than losing its year.
  const QRect place = TitlePlace();
  QFont titleFont = PanelFont(kPointSize, true);
  const int needed = QFontMetrics(titleFont).horizontalAdvance(title) + 1;
  const int left =
      std::clamp(art::kBalloonTitleRight - needed, art::kBalloonTitleLeft, place.left());
  label1_->setGeometry(QRect(left, place.top(), art::kBalloonTitleRight - left, place.height()));
  const auto fits = [&] {
    return QFontMetrics(titleFont).elidedText(title, Qt::ElideRight, label1_->width()) == title;
  };
  while (!fits() && titleFont.pointSizeF() > kSmallestTitleSize) {
    titleFont.setPointSizeF(titleFont.pointSizeF() - 0.25);
  }
  label1_->setFont(titleFont);
  label1_->setText(QFontMetrics(titleFont).elidedText(title, Qt::ElideRight, label1_->width()));

  // The text's height grows with the note, as far as the balloon may. The
  // lines keep clear of the balloon's edges.
  const int width = Px(kTextWidth);
  const int lineWidth = width - 2 * kTextMargin;
  const int room = maxHeight - 1 - art::kBalloonTopHeight - art::kBalloonBottomHeight;
  int h = 0;
  for (int maxLines = std::max(1, room / label2_->fontMetrics().lineSpacing());; --maxLines) {
    label2_->setText(NoteLines(note, label2_->font(), lineWidth, maxLines).join('\n'));
    h = label2_->sizeHint().height();
    if (h <= room || maxLines == 1) break;
  }
  label2_->resize(width, h);

  const int top = art::kBalloonTopHeight;
  QImage picture(art::kBalloonWidth, top + h + art::kBalloonBottomHeight, QImage::Format_RGB32);
  picture.fill(Qt::white);
  {
    QPainter painter(&picture);
    painter.drawImage(0, 0, art::BalloonTop());
    painter.drawImage(QRect(0, top, art::kBalloonWidth, h), art::BalloonMiddle());
    painter.drawImage(0, top + h, art::BalloonBottom());
  }
  picShape_->setPixmap(QPixmap::fromImage(picture));
  picShape_->setGeometry(QRect(QPoint(0, 0), picture.size()));
  ShapeForm(this, picShape_, qRgb(255, 255, 255));
  // The outline lies one pixel right of and below the picture's place.
  picShape_->move(1, 1);
  resize(picture.size() + QSize(1, 1));
}

void Balon::mousePressEvent(QMouseEvent* event) {
  event->accept();
  emit clicked();
  close();
}

void Balon::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape) return QWidget::keyPressEvent(event);
  close();
}

void Balon::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  emit closed();
}

}  // namespace selenar
