#include "calendar/notes_editor.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>
#include <algorithm>

#include "engine/date_text.h"
#include "ui/art/artwork.h"
#include "ui/contrast.h"
#include "ui/icon_link.h"
#include "ui/shadowed_text.h"
#include "ui/twips.h"

namespace selenar {

namespace {

constexpr int kWidth = 4635, kHeight = 2370;
// What a window manager's title bar takes beside the title: the icon, the
// buttons and the margins, twips.
constexpr int kTitleBarRoom = 1800;

// How much wider than its design the dialog must be for the window manager
// to show its whole title.
int ExtraWidthForTitle(const QString& title) {
  const int titleWidth =
      QFontMetrics(QFontDatabase::systemFont(QFontDatabase::TitleFont)).horizontalAdvance(title);
  return std::max(0, titleWidth + Px(kTitleBarRoom) - Px(kWidth));
}

}  // namespace

QString FormDesc::Caption(SerialDate date) {
  return QString::fromStdString(LongDateText(date)) + " - заметки дня";
}

QString DeleteQuestion(SerialDate selected) {
  return "Вы действительно хотите удалить заметку для " +
         QString::fromStdString(GeneralDateText(selected)) + " ?";
}

FormDesc::FormDesc(QWidget* mainWindow, NotesStore& store, SerialDate date,
                   const NotesEditorColours& colours)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      store_(store),
      date_(date) {
  setObjectName("FormDesc");
  setWindowTitle("Заметки дня");
  setFont(PanelFont(8.25));
  // Every element must fit, so the size is that of the inside.
  setFixedSize(TwipsRect(0, 0, kWidth, kHeight).size());

  auto* shape1 = new QFrame(this);
  shape1->setObjectName("Shape1");
  shape1->setGeometry(TwipsRect(90, 75, 4455, 1800));
  shape1->setStyleSheet(QString("#Shape1 { background: %1; border: 1px solid %2; }")
                            .arg(colours.panelFill.name(), colours.panelBorder.name()));

  auto* label2 = new QLabel("Заметки:", this);
  label2->setObjectName("Label2");
  label2->setFont(PanelFont(8.25, true));
  label2->setGeometry(TwipsRect(225, 135, 1080, 285));

  text2_ = new QPlainTextEdit(this);
  text2_->setObjectName("Text2");
  text2_->setGeometry(TwipsRect(210, 405, 4215, 1005));
  text2_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text2_->setTabChangesFocus(true);
  text2_->setAccessibleName("Текст заметки");

  const QFont linkFont = PanelFont(9);
  clearLink_ = IconLink(this, "Label4",
                        {QRect(3360, 1500, 1050, 270), QRect(3375, 1515, 240, 240), {3660, 1530}},
                        art::ClearIcon(Px(240)), "Очистить", CaptionFont(linkFont, "Label5"));
  okLink_ = IconLink(this, "Label18",
                     {QRect(2730, 1995, 570, 270), QRect(2745, 2010, 240, 240), {3015, 2025}},
                     art::OkIcon(Px(240)), " Ok", CaptionFont(linkFont, "Label19"));
  cancelLink_ = IconLink(this, "Label1",
                         {QRect(3555, 1995, 930, 270), QRect(3570, 2010, 240, 240), {3840, 2025}},
                         art::CancelIcon(Px(240)), " Отмена", CaptionFont(linkFont, "Label3"));
  // A long date widens the dialog, its panel and its text; the links keep
  // their places from the right edge.
  const int extra = ExtraWidthForTitle(Caption(date));
  setFixedSize(size() + QSize(extra, 0));
  shape1->resize(shape1->size() + QSize(extra, 0));
  text2_->resize(text2_->size() + QSize(extra, 0));
  for (LinkLabel* link : {clearLink_, okLink_, cancelLink_}) {
    link->move(link->pos() + QPoint(extra, 0));
  }

  // Texts on the panel and on the dialog, and the links over their frames.
  const QColor text = palette().color(QPalette::WindowText);
  const QColor dialog = palette().color(QPalette::Window);
  SetReadableText(label2, text, {colours.panelFill});
  const QColor framed = ReadableText(text, {colours.hoverFill});
  clearLink_->SetInks(ReadableText(text, {colours.panelFill}), framed);
  okLink_->SetInks(ReadableText(text, {dialog}), framed);
  cancelLink_->SetInks(ReadableText(text, {dialog}), framed);

  highlights_ = new HighlightFrames(this, colours.hoverFill, colours.hoverBorder);
  for (LinkLabel* link : {clearLink_, okLink_, cancelLink_}) highlights_->Serve(link, 0);
  highlights_->HideOver(this);
  highlights_->HideOver(shape1);
  highlights_->HideOver(text2_->viewport());

  connect(clearLink_, &LinkLabel::clicked, text2_, &QPlainTextEdit::clear);
  connect(okLink_, &LinkLabel::clicked, this, [this] {
    if (Save()) accept();
  });
  connect(cancelLink_, &LinkLabel::clicked, this, &QDialog::reject);

  // Its bottom-right corner meets the main window's; the window manager
  // gives both windows the same decorations.
  const QRect outer = mainWindow->frameGeometry();
  const QSize decorations = outer.size() - mainWindow->size();
  const QSize own = size() + decorations;
  move(outer.right() + 1 - own.width(), outer.bottom() + 1 - own.height());

  setWindowTitle(Caption(date));
  text2_->setPlainText(store_.ReadNote(date));
  text2_->setFocus();
}

void FormDesc::KeepDraft() {
  const QString text = text2_->toPlainText();
  if (text != store_.ReadNote(date_) && !NotesStore::IsBlank(text)) store_.SaveDraft(date_, text);
}

void FormDesc::OfferDraft() {
  const QString draft = store_.ReadDraft(date_);
  if (draft.isEmpty()) return;
  if (draft != text2_->toPlainText()) {
    QMessageBox question(QMessageBox::Question, "Selenar", "Восстановить несохранённый текст?",
                         QMessageBox::Yes | QMessageBox::No, this);
    // Shown as written, whatever markup the text holds.
    question.setInformativeText(Qt::convertFromPlainText(draft.left(300)));
    question.button(QMessageBox::Yes)->setText("Да");
    question.button(QMessageBox::No)->setText("Нет");
    if (question.exec() == QMessageBox::Yes) text2_->setPlainText(draft);
  }
  store_.DeleteDraft(date_);
}

bool FormDesc::Save() {
  const QString text = text2_->toPlainText();
  const bool stored = store_.SaveNote(date_, text);  // a blank text removes the note
  if (!stored) {
    QMessageBox message(QMessageBox::Warning, "Selenar",
                        "Не удалось записать заметку на диск. Текст остался в окне: "
                        "попробуйте сохранить ещё раз или скопируйте его.",
                        QMessageBox::Ok, this);
    message.button(QMessageBox::Ok)->setText("ОК");
    message.exec();
  }
  return stored;
}

}  // namespace selenar
