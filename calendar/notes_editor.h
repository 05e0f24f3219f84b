#pragma once

#include <QColor>
#include <QDialog>
#include <QPlainTextEdit>

#include "calendar/notes_store.h"
#include "engine/serial_date.h"
#include "ui/highlight_frames.h"
#include "ui/link_label.h"

namespace selenar {

// The colours the editor copies from the main window when it opens.
struct NotesEditorColours {
  QColor panelFill, panelBorder;  // the left panel's frame
  QColor hoverFill, hoverBorder;  // the hover highlight frames
};

// The notes editor (FormDesc): edits the note of one date, modally. " Ok"
// stores the text (an empty text deletes the note); a store that cannot be
// written keeps the dialog open with the text and says so.
class FormDesc : public QDialog {
  Q_OBJECT

 public:
  FormDesc(QWidget* mainWindow, NotesStore& store, SerialDate date,
           const NotesEditorColours& colours);

  // "5 марта 2006 - заметки дня"
  static QString Caption(SerialDate date);

  QPlainTextEdit* Text() const { return text2_; }
  LinkLabel* ClearLink() const { return clearLink_; }
  LinkLabel* OkLink() const { return okLink_; }
  LinkLabel* CancelLink() const { return cancelLink_; }
  QFrame* Highlight() const { return highlights_->Frame(0); }

  // The Ok action; false (dialog left open) when the note could not be stored.
  bool Save();

  // The program is told to end while the editor is open: the text, when it
  // differs from the stored note, is kept as the date's draft.
  void KeepDraft();
  // A draft kept for the date is offered ("Восстановить несохранённый
  // текст?"); either answer removes it from the store.
  void OfferDraft();

 private:
  NotesStore& store_;
  SerialDate date_;
  QPlainTextEdit* text2_;
  LinkLabel* clearLink_;
  LinkLabel* okLink_;
  LinkLabel* cancelLink_;
  HighlightFrames* highlights_;
};

// "Вы действительно хотите удалить заметку для 05.03.2006 14:35:00 ?"
QString DeleteQuestion(SerialDate selected);

}  // namespace selenar
