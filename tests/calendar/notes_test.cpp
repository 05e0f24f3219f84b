// The notes store over the settings file, and the notes editor.
#include <sys/stat.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "calendar/calendar_page.h"
#include "calendar/notes_editor.h"
#include "calendar/notes_store.h"
#include "ui/twips.h"

using namespace selenar;

Q_DECLARE_METATYPE(selenar::SerialDate)

namespace {

SerialDate At(int y, int m, int d, int h = 0, int mi = 0, int s = 0) {
  return SerialDate::FromFields(y, m, d, h, mi, s);
}

// Answers the next modal box with the button and notes its text.
void AnswerNextBox(QMessageBox::StandardButton button, QString* text = nullptr) {
  QTimer::singleShot(0, [=] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || box->button(button) == nullptr) return;
    if (text) *text = box->text();
    box->button(button)->click();
  });
}

// Runs the action on the notes editor once it is the open modal window.
void WhenEditorOpens(std::function<void(FormDesc*)> action) {
  QTimer::singleShot(10, [action] {
    auto* editor = qobject_cast<FormDesc*>(QApplication::activeModalWidget());
    if (editor == nullptr || !editor->isVisible()) return WhenEditorOpens(action);
    action(editor);
  });
}

void Enter(QWidget* widget) {
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)));
  QCoreApplication::sendEvent(widget, &enter);
}

void MoveOver(QWidget* widget) {
  const QPointF point(5, 5);
  QMouseEvent move(QEvent::MouseMove, point, widget->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                   {});
  QCoreApplication::sendEvent(widget, &move);
}

}  // namespace

class NotesTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir folder;
  std::unique_ptr<QSettings> settings;
  std::unique_ptr<NotesStore> notes;
  std::unique_ptr<QWidget> window;
  const NotesEditorColours colours{Qt::white, Qt::gray, Qt::yellow, Qt::blue};

  QString File() const { return folder.filePath("notes.ini"); }
  // What a fresh reader finds on disk.
  QString OnDisk(SerialDate date) const {
    QSettings fresh(File(), QSettings::IniFormat);
    return fresh.value(QString("Descriptions/") + NotesStore::NoteKey(date), "<none>").toString();
  }

  // The settings file gives way to a folder of the same name: as a full disk
  // does, every write fails, for root too.
  void BreakTheFile() {
    QVERIFY(QFile::rename(File(), File() + ".away"));
    QVERIFY(QDir().mkdir(File()));
  }
  void MendTheFile() {
    QVERIFY(QDir().rmdir(File()));
    QVERIFY(QFile::rename(File() + ".away", File()));
  }

 private slots:
  void init() {
    settings.reset();
    QDir(File()).removeRecursively();  // left by a failed case
    QFile::remove(File());
    QFile::remove(File() + ".away");
    settings = std::make_unique<QSettings>(File(), QSettings::IniFormat);
    notes = std::make_unique<NotesStore>(*settings);
    window = std::make_unique<QWidget>();
    window->setGeometry(100, 100, 700, 500);
    window->show();
  }

  void keys() {
    QCOMPARE(NotesStore::NoteKey(At(2006, 3, 5, 14, 35)), QString("05.03.2006"));
    QCOMPARE(NotesStore::NoteKey(At(2007, 3, 5)), QString("05.03.2007"));
    QCOMPARE(NotesStore::NoteKey(At(1900, 1, 1)), QString("01.01.1900"));
  }

  void notesReachTheDiskAtOnce_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "Купить семена";
    QTest::newRow("lines") << "Купить семена\r\nПозвонить маме\n";
    QTest::newRow("quotes and separators") << "a, b; c = \"d\" \\ e";
  }
  void notesReachTheDiskAtOnce() {
    QFETCH(QString, text);
    QVERIFY(notes->SaveNote(At(2006, 3, 5, 14, 35), text));
    QCOMPARE(OnDisk(At(2006, 3, 5)), text);
    QCOMPARE(notes->ReadNote(At(2006, 3, 5, 23, 59)), text);
    QCOMPARE(notes->ReadNote(At(2007, 3, 5)), QString());
    QVERIFY(notes->DeleteNote(At(2006, 3, 5)));
    QCOMPARE(OnDisk(At(2006, 3, 5)), QString("<none>"));
    QVERIFY(notes->DeleteNote(At(2006, 3, 5)));  // nothing to delete is no error
  }

  // A text of white space of any kind is no note: nothing is stored, an
  // earlier note goes, and one stored so by hand reads as none.
  void blankTextsAreNoNotes_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("blanks") << "   ";
    QTest::newRow("line breaks and tabs") << "\r\n\t\n";
    QTest::newRow("ideographic space") << QString(QChar(0x3000));
    QTest::newRow("no-break and em spaces") << QString(QChar(0x00A0)) + QChar(0x2003) + " ";
    QTest::newRow("line and paragraph separators") << QString(QChar(0x2028)) + QChar(0x2029);
  }
  void blankTextsAreNoNotes() {
    QFETCH(QString, text);
    QVERIFY(notes->SaveNote(At(2006, 3, 5), text));
    QCOMPARE(OnDisk(At(2006, 3, 5)), QString("<none>"));
    QVERIFY(notes->SaveNote(At(2006, 3, 5), "note"));
    QVERIFY(notes->SaveNote(At(2006, 3, 5), text));
    QCOMPARE(OnDisk(At(2006, 3, 5)), QString("<none>"));
    settings->setValue("Descriptions/06.03.2006", text);
    QCOMPARE(notes->ReadNote(At(2006, 3, 6)), QString());
  }

  // A settings file that has become a link to something other than a
  // regular file is never opened (a pipe would block) nor replaced: the save
  // fails and says so.
  void aLinkToAPipeIsNotReplaced() {
    QVERIFY(notes->SaveNote(At(2006, 3, 4), "before"));
    const QString fifo = folder.filePath("fifo");
    QFile::remove(fifo);
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QVERIFY(QFile::remove(File()));
    QVERIFY(QFile::link(fifo, File()));
    QVERIFY(!notes->SaveNote(At(2006, 3, 5), "note"));
    QVERIFY(!notes->DeleteNote(At(2006, 3, 4)));
    QVERIFY(QFileInfo(File()).isSymLink());
    QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
    QCOMPARE(notes->ReadNote(At(2006, 3, 4)), QString("before"));
    settings.reset();
    QFile::remove(File());
    QFile::remove(fifo);
  }

  void otherKeysAreLeftAlone() {
    settings->setValue("Descriptions/2006-03-05", "odd");
    settings->setValue("Top", "1200");
    notes->SaveNote(At(2006, 3, 5), "note");
    notes->DeleteNote(At(2006, 3, 5));
    QSettings fresh(File(), QSettings::IniFormat);
    QCOMPARE(fresh.value("Descriptions/2006-03-05").toString(), QString("odd"));
    QCOMPARE(fresh.value("Top").toString(), QString("1200"));
  }

  void editorCaptionAndText() {
    notes->SaveNote(At(2006, 3, 5), "старая заметка");
    FormDesc editor(window.get(), *notes, At(2006, 3, 5, 14, 35), colours);
    QCOMPARE(editor.windowTitle(), QString("5 марта 2006 - заметки дня"));
    QCOMPARE(editor.Text()->toPlainText(), QString("старая заметка"));
    QCOMPARE(FormDesc::Caption(At(2006, 12, 31)), QString("31 декабря 2006 - заметки дня"));
    // Its bottom-right corner meets the main window's.
    editor.open();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QCOMPARE(editor.frameGeometry().bottomRight(), window->frameGeometry().bottomRight());
  }

  // The window manager shows the whole title beside its icon and buttons; a
  // widened editor keeps its links inside and its text as wide as its panel.
  void editorIsWideEnoughForItsTitle() {
    const QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    for (const SerialDate date : {At(2006, 3, 5), At(2026, 9, 28), At(2026, 12, 15)}) {
      FormDesc editor(window.get(), *notes, date, colours);
      const int title = QFontMetrics(titleFont).horizontalAdvance(editor.windowTitle());
      QVERIFY2(editor.width() >= title + 120, qPrintable(editor.windowTitle()));
      for (QWidget* link :
           {static_cast<QWidget*>(editor.ClearLink()), static_cast<QWidget*>(editor.OkLink()),
            static_cast<QWidget*>(editor.CancelLink())}) {
        QVERIFY(editor.rect().contains(link->geometry()));
      }
      auto* panel = editor.findChild<QWidget*>("Shape1");
      QCOMPARE(editor.width() - (panel->x() + panel->width()), Px(90));
    }
  }

  void okStoresAndAnEmptyTextDeletes() {
    {
      FormDesc editor(window.get(), *notes, At(2006, 3, 5), colours);
      editor.open();
      editor.Text()->setFocus();
      QTest::keyClicks(editor.Text(), "first");
      QTest::keyClick(editor.Text(), Qt::Key_Return);  // a new line, not Ok
      QVERIFY(editor.isVisible());
      editor.Text()->insertPlainText("вторая");
      QTest::mouseClick(editor.OkLink(), Qt::LeftButton);
      QCOMPARE(editor.result(), int(QDialog::Accepted));
    }
    QCOMPARE(OnDisk(At(2006, 3, 5)), QString("first\nвторая"));
    {
      FormDesc editor(window.get(), *notes, At(2006, 3, 5), colours);
      editor.open();
      QTest::mouseClick(editor.ClearLink(), Qt::LeftButton);
      QCOMPARE(editor.Text()->toPlainText(), QString());
      QCOMPARE(OnDisk(At(2006, 3, 5)), QString("first\nвторая"));  // nothing stored yet
      QTest::mouseClick(editor.OkLink(), Qt::LeftButton);
    }
    QCOMPARE(OnDisk(At(2006, 3, 5)), QString("<none>"));
  }

  void cancelAndEscapeStoreNothing() {
    notes->SaveNote(At(2006, 3, 5), "keep");
    for (const bool escape : {false, true}) {
      FormDesc editor(window.get(), *notes, At(2006, 3, 5), colours);
      editor.open();
      QTest::mouseClick(editor.ClearLink(), Qt::LeftButton);
      QTest::keyClicks(editor.Text(), "changed");
      if (escape) {
        QTest::keyClick(editor.Text(), Qt::Key_Escape);
      } else {
        QTest::mouseClick(editor.CancelLink(), Qt::LeftButton);
      }
      QCOMPARE(editor.result(), int(QDialog::Rejected));
      QVERIFY(!editor.isVisible());
    }
    QCOMPARE(OnDisk(At(2006, 3, 5)), QString("keep"));
  }

  void highlightFollowsThePointer() {
    FormDesc editor(window.get(), *notes, At(2006, 3, 5), colours);
    editor.open();
    Enter(editor.OkLink());
    QCOMPARE(editor.Highlight()->geometry(), editor.OkLink()->geometry().adjusted(-3, -3, 3, 3));
    MoveOver(editor.Text()->viewport());
    QCOMPARE(editor.Highlight()->pos(), QPoint(-289, -45));
  }

  // A store that cannot be written: the text stays in the open editor.
  void aFailedSaveKeepsTheEditorOpen() {
    QFile blocker(folder.filePath("not-a-folder"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QSettings broken(folder.filePath("not-a-folder/notes.ini"), QSettings::IniFormat);
    NotesStore store(broken);
    QVERIFY(!store.SaveNote(At(2006, 3, 4), "x"));

    FormDesc editor(window.get(), store, At(2006, 3, 5), colours);
    editor.open();
    editor.Text()->insertPlainText("важное");
    QString message;
    AnswerNextBox(QMessageBox::Ok, &message);
    QTest::mouseClick(editor.OkLink(), Qt::LeftButton);
    QVERIFY(message.contains("Не удалось"));
    QVERIFY(editor.isVisible());
    QCOMPARE(editor.Text()->toPlainText(), QString("важное"));

    // Once the folder can be written, Ok stores the text and closes.
    QVERIFY(QFile::remove(blocker.fileName()));
    QVERIFY(QDir(folder.path()).mkdir("not-a-folder"));
    message.clear();
    AnswerNextBox(QMessageBox::Ok, &message);  // should it still fail
    QTest::mouseClick(editor.OkLink(), Qt::LeftButton);
    QCoreApplication::processEvents();  // the answer that found no box
    QCOMPARE(message, QString());
    QVERIFY(!editor.isVisible());
    QSettings fresh(folder.filePath("not-a-folder/notes.ini"), QSettings::IniFormat);
    QCOMPARE(fresh.value("Descriptions/05.03.2006").toString(), QString("важное"));
  }

  // A failed save leaves nothing pending: after Отмена the store shows the
  // stored text, and a later write of another note cannot bring the draft
  // back. A retry that succeeds reports success.
  void aFailedSaveLeavesNothingBehind_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("retry");
    QTest::newRow("changed, then cancelled") << "ORIGINAL"
                                             << "draft" << false;
    QTest::newRow("new, then cancelled") << ""
                                         << "draft" << false;
    QTest::newRow("cleared, then cancelled") << "ORIGINAL"
                                             << "" << false;
    QTest::newRow("changed, then retried") << "ORIGINAL"
                                           << "draft" << true;
    QTest::newRow("new, then retried") << ""
                                       << "draft" << true;
  }
  void aFailedSaveLeavesNothingBehind() {
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, retry);
    const SerialDate day = At(2006, 3, 5);
    QVERIFY(notes->SaveNote(At(2006, 3, 1), "neighbour"));
    if (!stored.isEmpty()) QVERIFY(notes->SaveNote(day, stored));
    BreakTheFile();
    {
      FormDesc editor(window.get(), *notes, day, colours);
      editor.open();
      editor.Text()->setPlainText(typed);
      QString message;
      AnswerNextBox(QMessageBox::Ok, &message);
      QTest::mouseClick(editor.OkLink(), Qt::LeftButton);
      QVERIFY(message.contains("Не удалось"));
      QVERIFY(editor.isVisible());
      QCOMPARE(notes->ReadNote(day), stored);
      if (retry) {
        MendTheFile();
        message.clear();
        AnswerNextBox(QMessageBox::Ok, &message);  // should it fail again
        QTest::mouseClick(editor.OkLink(), Qt::LeftButton);
        QCoreApplication::processEvents();  // the answer that found no box
        QCOMPARE(message, QString());
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        QCOMPARE(OnDisk(day), typed.isEmpty() ? QString("<none>") : typed);
        return;
      }
      QTest::mouseClick(editor.CancelLink(), Qt::LeftButton);
    }
    QCOMPARE(notes->ReadNote(day), stored);
    FormDesc reopened(window.get(), *notes, day, colours);
    QCOMPARE(reopened.Text()->toPlainText(), stored);
    MendTheFile();
    QVERIFY(notes->SaveNote(At(2006, 3, 1), "another write"));
    settings.reset();  // and the last flush at exit
    QCOMPARE(OnDisk(day), stored.isEmpty() ? QString("<none>") : stored);
  }

  // Text in the editor when the program is told to end becomes the day's
  // draft; the next opening for that day offers it, and either answer
  // removes it.
  void anEndedRunLeavesADraft_data() {
    QTest::addColumn<bool>("restore");
    QTest::newRow("restored") << true;
    QTest::newRow("declined") << false;
  }
  void anEndedRunLeavesADraft() {
    QFETCH(bool, restore);
    HighlightFrames highlights(window.get(), Qt::yellow, Qt::blue);
    CalendarPage page(window.get(), *notes, &highlights,
                      {Qt::gray, Qt::lightGray, Qt::darkGray, Qt::white, Qt::yellow, Qt::black});
    const SerialDate day = At(2006, 3, 5);
    QVERIFY(notes->SaveNote(day, "stored"));
    WhenEditorOpens([&](FormDesc* editor) {
      editor->Text()->setPlainText("stored, and typed on");
      page.KeepOpenEditorDraft();  // what a termination request does first
      editor->reject();
    });
    QVERIFY(!page.EditNote(window.get(), day, colours));
    QCOMPARE(OnDisk(day), QString("stored"));
    page.KeepOpenEditorDraft();  // no editor open: nothing happens
    QSettings fresh(File(), QSettings::IniFormat);
    QCOMPARE(fresh.value("Drafts/05.03.2006").toString(), QString("stored, and typed on"));

    QString question, shown;
    AnswerNextBox(restore ? QMessageBox::Yes : QMessageBox::No, &question);
    WhenEditorOpens([&](FormDesc* editor) {
      shown = editor->Text()->toPlainText();
      editor->reject();
    });
    page.EditNote(window.get(), day, colours);
    QCOMPARE(question, QString("Восстановить несохранённый текст?"));
    QCOMPARE(shown, restore ? QString("stored, and typed on") : QString("stored"));
    QCOMPARE(notes->ReadDraft(day), QString());
    QCOMPARE(OnDisk(day), QString("stored"));

    // Without a draft nothing is asked.
    question.clear();
    AnswerNextBox(QMessageBox::Yes, &question);
    WhenEditorOpens([](FormDesc* editor) { editor->reject(); });
    page.EditNote(window.get(), day, colours);
    QCOMPARE(question, QString());
  }

  void deleteQuestion_data() {
    QTest::addColumn<SerialDate>("selected");
    QTest::addColumn<QString>("text");
    QTest::newRow("midnight") << At(2006, 3, 5)
                              << "Вы действительно хотите удалить заметку для 05.03.2006 ?";
    QTest::newRow("14:35") << At(2006, 3, 5, 14, 35)
                           << "Вы действительно хотите удалить заметку для 05.03.2006 14:35:00 ?";
  }
  void deleteQuestion() {
    QFETCH(SerialDate, selected);
    QFETCH(QString, text);
    QCOMPARE(DeleteQuestion(selected), text);
  }

  void deleteAsksFirst() {
    HighlightFrames highlights(window.get(), Qt::yellow, Qt::blue);
    CalendarPage page(window.get(), *notes, &highlights,
                      {Qt::gray, Qt::lightGray, Qt::darkGray, Qt::white, Qt::yellow, Qt::black});
    notes->SaveNote(At(2006, 3, 5), "note");
    QString question;
    AnswerNextBox(QMessageBox::No, &question);
    QVERIFY(!page.DeleteNote(window.get(), At(2006, 3, 5, 14, 35)));
    QCOMPARE(question, DeleteQuestion(At(2006, 3, 5, 14, 35)));
    QCOMPARE(OnDisk(At(2006, 3, 5)), QString("note"));
    AnswerNextBox(QMessageBox::Yes);
    QVERIFY(page.DeleteNote(window.get(), At(2006, 3, 5, 14, 35)));
    QCOMPARE(OnDisk(At(2006, 3, 5)), QString("<none>"));
    AnswerNextBox(QMessageBox::Yes);  // removed meanwhile: asks, deletes nothing, no error
    QVERIFY(page.DeleteNote(window.get(), At(2006, 3, 5)));
  }
};

QTEST_MAIN(NotesTest)
#include "notes_test.moc"
