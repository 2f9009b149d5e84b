/*
 * Takes the File menu's New, Open, Save and Save As through real files and checks the bytes on
 * disk, the editor's text and caption, and the current file. A modal dialog holds up the call that
 * opens it, so a test first arms an answer with one of the answer helpers and only then triggers
 * the entry; the answer runs while the dialog is up. Much of the rest is about failure: an
 * unsuccessful read or write must leave the text, the caption, the current file and the old file
 * on disk as they were. Saving ends the last line with CR LF if it has no line end yet.
 */
#include "app/mainwindow.h"
#include "editor/scripteditor.h"
#include "editor/scriptfiles.h"
#include "editor/scripttext.h"
#include "platform/bytetextedit.h"
#include "testutil.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

QByteArray readFile(const QString& path)
{
    // A file that cannot be opened yields a marker text, so that a comparison can tell it from an
    // empty file.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

// The file is closed on return, so its bytes are on disk before a test opens it. A failed check
// here is recorded but ends only this helper, not the calling test.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Modal boxes stand above the always-on-top editor.
bool isTopmost(const QWidget* window)
{
    // The flags are read from the native window, which a widget has only once it has been created;
    // without one the answer is false.
    return window->windowHandle() &&
           window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
}

// Types a full path into a file dialog's name field and confirms it.
void confirmPath(QFileDialog* dialog, const QString& path)
{
    // The name field is a child of Qt's own file dialog. A platform's native dialog has no such
    // widget, and the check would fail.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(path);
    // accept() is protected in QFileDialog but public in QDialog, hence the cast. It is virtual,
    // so the file dialog's own version still runs, with its handling of the typed name.
    static_cast<QDialog*>(dialog)->accept();
}

// Confirms `path` in the next file dialog, or cancels it when `path` is empty.
void answerFileDialog(const QString& path)
{
    // The path is captured by value because the callback runs after this function has returned.
    TestUtil::whenModal([path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        // Some other modal window came up instead: it is closed so the test fails in its checks
        // and does not hang.
        if (!dialog) {
            modal->close();
            return;
        }
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        confirmPath(dialog, path);
    });
}

// What a message box showed, kept for checking after it is gone. `seen` stays false if none
// appeared, so an absent box differs from one with empty texts.
struct SeenMessage
{
    bool seen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool topmost = false;
};

// Records the next message box into `seen` and presses its OK.
void answerMessage(const std::shared_ptr<SeenMessage>& seen)
{
    // The callback shares ownership of the record, so it can still write safely if it runs after
    // the test function has ended.
    TestUtil::whenModal([seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            modal->close();
            return;
        }
        seen->seen = true;
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        seen->topmost = isTopmost(box);
        // Comes last, since the click ends the box whose properties are read above.
        box->button(QMessageBox::Ok)->click();
    });
}

// Confirms `path` in the next file dialog, then records the message box
// that follows.
std::shared_ptr<SeenMessage> answerFileDialogThenMessage(const QString& path)
{
    // Returned still empty; the fields are filled later, when the caller triggers the entry and
    // the message box appears.
    auto seen = std::make_shared<SeenMessage>();
    TestUtil::whenModal([path, seen](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        // Armed before the path is confirmed: confirming lets the save go on to its message box,
        // which would otherwise wait with nobody to press OK.
        answerMessage(seen);
        confirmPath(dialog, path);
    });
    return seen;
}

} // namespace

class TestScriptFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestUtil::applyLook(); }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_main = std::make_unique<MainWindow>();
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
        // Found as a child of the main window and owned by it, so the pointer holds only until
        // cleanup() destroys that window.
        m_files = m_main->findChild<ScriptFiles*>();
        QVERIFY(m_files);
    }
    void cleanup()
    {
        // The main window goes first, while the directory its files live in still exists.
        m_main.reset();
        m_dir.reset();
    }

    void openReadsTheFileByTheLineRule_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("text");
        // The LF remains a character inside the line, and the CR LF after "b" is the only line
        // end.
        QTest::newRow("lone LF stays in its line")
            << QByteArray("a\nb\r\n") << QByteArray("a\nb\r\n");
        // Two repairs in one row: the CR becomes CR LF, and the unfinished last line "b" gets a
        // line end of its own.
        QTest::newRow("lone CR ends a line") << QByteArray("a\rb") << QByteArray("a\r\nb\r\n");
        // No lines at all, so no line end is added on reading; saving is what turns an empty text
        // into one CR LF.
        QTest::newRow("empty file") << QByteArray() << QByteArray();
        QTest::newRow("one line") << QByteArray("bind x y\r\n") << QByteArray("bind x y\r\n");
    }
    void openReadsTheFileByTheLineRule()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, text);
        const QString path = m_dir->filePath("AUTOEXEC.CFG");
        writeFile(path, file);

        answerFileDialog(path);
        trigger("m_open");

        ScriptEditor* editor = m_main->scriptEditor();
        QVERIFY(editor->isVisible());
        // The caption drops the extension and keeps the letters' case.
        QCOMPARE(editor->windowTitle(), QStringLiteral("Vusk - AUTOEXEC"));
        QCOMPARE(editor->text()->bytes(), text);
        QCOMPARE(m_files->CurrentFile(), path);
        // The dialog keeps its own file name beside the current file. They agree after an Open but
        // can part later, as the last test shows.
        QCOMPARE(m_main->commonDialog().fileName(), path);
    }

    void everyByteComesBackUnchanged()
    {
        // Every code once, CR only as part of a CR LF pair, LF also alone.
        QByteArray bytes;
        // Code 0 is among them, so the text must not be cut at a zero byte. Code 10 comes before
        // 13 and therefore stands alone, while 13 is followed at once by its LF.
        for (int code = 0; code < 256; ++code) {
            bytes += char(code);
            if (code == 13)
                bytes += '\n';
        }
        // Closes the last line, so that neither reading nor saving has a line end to add and the
        // bytes can match exactly.
        bytes += "\r\n";
        const QString path = m_dir->filePath("codes.rc");
        writeFile(path, bytes);

        QVERIFY(m_files->OpenFile(path));
        QCOMPARE(m_main->scriptEditor()->text()->bytes(), bytes);
        // With the file gone, what is read back can only have been written by the save.
        QVERIFY(QFile::remove(path));
        trigger("m_save");
        QCOMPARE(readFile(path), bytes);
    }

    void openThenSaveGivesTheFileBack_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("ends in CR LF") << QByteArray("bind x y\r\n") << QByteArray("bind x y\r\n");
        // The empty last line already has its CR LF, so no third one is added.
        QTest::newRow("empty last line") << QByteArray("a\r\n\r\n") << QByteArray("a\r\n\r\n");
        QTest::newRow("lone LF") << QByteArray("a\nb\r\n") << QByteArray("a\nb\r\n");
        QTest::newRow("special characters")
            << QByteArray("name \x90\xe1\xf2\x91\r\n") << QByteArray("name \x90\xe1\xf2\x91\r\n");
        // The line end is added on reading already, so text box and file agree after the save.
        QTest::newRow("no closing line end") << QByteArray("a") << QByteArray("a\r\n");
        QTest::newRow("lone CR") << QByteArray("a\rb\r\n") << QByteArray("a\r\nb\r\n");
        QTest::newRow("empty file gets one line end") << QByteArray() << QByteArray("\r\n");
    }
    void openThenSaveGivesTheFileBack()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, saved);
        const QString path = m_dir->filePath("config.cfg");
        writeFile(path, file);
        QVERIFY(m_files->OpenFile(path));
        trigger("m_save");
        QCOMPARE(readFile(path), saved);
        // Saving again changes nothing more.
        trigger("m_save");
        // A line end added by the first save must not be added again: the empty file stays at one
        // CR LF and does not grow to two.
        QCOMPARE(readFile(path), saved);
    }

    void newThenSaveAsksForAPath()
    {
        // Opens a file first, so that New has a text, a current file and a dialog file name to
        // clear.
        const QString old = writeTemp("old.rc", "old\r\n");
        answerFileDialog(old);
        trigger("m_open");
        QCOMPARE(m_main->commonDialog().fileName(), old);

        trigger("m_new");
        ScriptEditor* editor = m_main->scriptEditor();
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->windowTitle(), QStringLiteral("Vusk - Untitled"));
        QCOMPARE(editor->text()->bytes(), QByteArray());
        QCOMPARE(m_files->CurrentFile(), QString());
        QCOMPARE(m_main->commonDialog().fileName(), QString());

        // Cancel in the Save As dialog: nothing written, nothing changed.
        answerFileDialog(QString());
        // Without a current file Save asks for a path as Save As does; cancelling there must not
        // set one.
        trigger("m_save");
        QCOMPARE(editor->windowTitle(), QStringLiteral("Vusk - Untitled"));
        QCOMPARE(m_files->CurrentFile(), QString());

        const QString path = m_dir->filePath("fresh.scr");
        answerFileDialog(path);
        trigger("m_save");
        // An empty text is written as a single line end, not as a file of no bytes.
        QCOMPARE(readFile(path), QByteArray("\r\n"));
        QCOMPARE(editor->windowTitle(), QStringLiteral("Vusk - fresh"));
        QCOMPARE(m_files->CurrentFile(), path);
    }

    void failedSaveAsKeepsCaptionAndCurrentFile_data()
    {
        QTest::addColumn<QString>("target");
        // The target's folder does not exist, so no file can be created there.
        QTest::newRow("missing folder") << "missing/new.rc";
        // A regular file cannot contain others, so this path fails even for a user who may write
        // anywhere.
        QTest::newRow("below a regular file") << "/etc/hostname/x";
    }
    void failedSaveAsKeepsCaptionAndCurrentFile()
    {
        QFETCH(QString, target);
        // An absolute target is taken as it stands; a relative one goes below the temporary
        // directory.
        const QString path = target.startsWith('/') ? target : m_dir->filePath(target);
        const QString current = writeTemp("autoexec.cfg", "bind x y\r\n");
        QVERIFY(m_files->OpenFile(current));
        ScriptEditor* editor = m_main->scriptEditor();

        // Arms both answers at once: the path for the dialog, then OK for the warning that the
        // failed write brings up.
        std::shared_ptr<SeenMessage> message = answerFileDialogThenMessage(path);
        trigger("m_saveas");

        QVERIFY(message->seen);
        QCOMPARE(message->title, QStringLiteral("Vusk"));
        QCOMPARE(message->icon, QMessageBox::Warning);
        QVERIFY2(message->text.contains(path), qPrintable(message->text));
        // The text must be more than 25 characters longer than the path, so that the box says
        // something about the failure and not just the name.
        QVERIFY2(message->text.size() > path.size() + 25, qPrintable(message->text));
        QCOMPARE(editor->windowTitle(), QStringLiteral("Vusk - autoexec"));
        QCOMPARE(m_files->CurrentFile(), current);
        QVERIFY(!QFile::exists(path));
    }

    void modalBoxesStandAboveTheEditor()
    {
        QVERIFY(m_files->OpenFile(writeTemp("a.rc", "a\r\n")));
        m_main->activateWindow();
        auto dialogTopmost = std::make_shared<bool>(false);
        TestUtil::whenModal([dialogTopmost](QWidget* modal) {
            *dialogTopmost = isTopmost(modal);
            // Closing the dialog leaves Save As without a path, so nothing is written.
            modal->close();
        });
        trigger("m_saveas");
        QVERIFY(*dialogTopmost);

        auto message = std::make_shared<SeenMessage>();
        answerMessage(message);
        // Calls the writer directly with a path that cannot work, which brings up the message box
        // without a file dialog before it.
        m_files->WriteScript("/etc/hostname/x");
        QVERIFY(message->seen);
        QVERIFY(message->topmost);
    }

    void failedSaveKeepsTheOldFileWhole()
    {
        const QString path = writeTemp("autoexec.cfg", "bind x y\r\n");
        QVERIFY(m_files->OpenFile(path));
        ScriptEditor* editor = m_main->scriptEditor();
        // 11 bytes 2000 times are 22000, far above the limit of 1024 set below, so the write is
        // bound to fail partway.
        const QByteArray text = QByteArray("say hello\r\n").repeated(2000);
        editor->text()->setBytes(text);

        // A file-size limit makes the write fail as a full disk would.
        rlimit old{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        // By default this signal ends the process when the limit is passed. Ignored, it lets the
        // write return an error that the program can report.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        // Only the soft limit is lowered. The hard limit stays, which is why the old value can be
        // put back without special rights.
        small.rlim_cur = 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        auto message = std::make_shared<SeenMessage>();
        answerMessage(message);
        trigger("m_save");
        // Limit and handler are restored before the checks: a failed check leaves the function at
        // once, and the small limit would then spoil the tests that follow.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(message->seen);
        QCOMPARE(message->icon, QMessageBox::Warning);
        QVERIFY2(message->text.contains(path), qPrintable(message->text));
        QCOMPARE(readFile(path), QByteArray("bind x y\r\n"));
        QCOMPARE(editor->text()->bytes(), text);
        QCOMPARE(editor->windowTitle(), QStringLiteral("Vusk - autoexec"));
        QCOMPARE(m_files->CurrentFile(), path);
        // No half-written or temporary file may be left beside the old one.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"autoexec.cfg"});

        // The text is still there to save again.
        trigger("m_save");
        QCOMPARE(readFile(path), text);
    }

    void unreadableFileChangesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("typed name of no file") << "missing";
        // Opening a fifo for reading normally waits for a writer, and none will come, so it has to
        // be turned away before that.
        QTest::newRow("fifo") << "fifo";
        // Reading to the end would never finish here.
        QTest::newRow("endless device") << "device";
        QTest::newRow("too large for the text box") << "huge";
        // The dialog opens a typed folder instead of returning it.
        QTest::newRow("folder") << "folder";
    }
    void unreadableFileChangesNothing()
    {
        QFETCH(QString, kind);
        QString path = m_dir->filePath("nothing.rc");
        if (kind == "folder") {
            path = m_dir->path();
        } else if (kind == "fifo") {
            path = m_dir->filePath("pipe.rc");
            // Creates the pipe itself; with no process at its other end, a plain blocking open
            // would hang the test.
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == "device") {
            path = "/dev/zero";
        } else if (kind == "huge") {
            // A sparse file: large, but it takes no room.
            path = m_dir->filePath("huge.rc");
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // One byte over the limit, the smallest size that must be refused.
            QVERIFY(file.resize(MaxScriptFileSize + 1));
        }
        // Makes one attempt of the row's kind. For a folder it calls OpenFile() directly and
        // expects false, since the dialog would never hand that path over.
        const auto open = [&] {
            if (kind == "folder") {
                QVERIFY(!m_files->OpenFile(path));
            } else {
                answerFileDialog(path);
                trigger("m_open");
            }
        };

        // A hidden editor stays hidden.
        open();
        QVERIFY(!m_main->scriptEditor()->isVisible());
        QCOMPARE(m_files->CurrentFile(), QString());

        // A shown one keeps its text, caption and current file.
        const QString current = writeTemp("main.rc", "bind x y\r\n");
        QVERIFY(m_files->OpenFile(current));
        open();
        ScriptEditor* editor = m_main->scriptEditor();
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->text()->bytes(), QByteArray("bind x y\r\n"));
        QCOMPARE(editor->windowTitle(), QStringLiteral("Vusk - main"));
        QCOMPARE(m_files->CurrentFile(), current);
        // No dialog or message box may be left standing, where it would block the windows behind
        // it.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void saveWritesToTheCurrentFileWhateverTheDialogLastChose()
    {
        const QString current = writeTemp("a.rc", "a\r\n");
        QVERIFY(m_files->OpenFile(current));
        const QString other = m_dir->filePath("b.rc");
        answerFileDialog(other);
        // Asks for a name without saving, so the dialog's file name moves to b.rc while the
        // current file stays a.rc.
        m_main->commonDialog().AskFileName(nullptr, CommonDialog::Kind::SaveAs);
        QCOMPARE(m_main->commonDialog().fileName(), other);

        m_main->scriptEditor()->text()->setBytes("changed\r\n");
        trigger("m_save");
        QCOMPARE(readFile(current), QByteArray("changed\r\n"));
        // The name chosen last in the dialog must have no effect: Save wrote to a.rc and did not
        // create b.rc.
        QVERIFY(!QFile::exists(other));
    }

private:
    // A click on a File menu entry, with its enabling as the timer's last
    // tick left it.
    void trigger(const char* name)
    {
        m_main->UpdateFileMenu();
        QAction* action = m_main->menuAction(name);
        // A disabled QAction ignores trigger() silently, and an armed answer would then wait for
        // nothing; the check names the entry instead.
        QVERIFY2(action->isEnabled(), name);
        action->trigger();
    }

    // Creates the file in this test's own directory and returns its full path, which cleanup()
    // removes along with the directory.
    QString writeTemp(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir->filePath(name);
        writeFile(path, bytes);
        return path;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_main;
    ScriptFiles* m_files = nullptr;
};

QTEST_MAIN(TestScriptFiles)
#include "tst_scriptfiles.moc"
