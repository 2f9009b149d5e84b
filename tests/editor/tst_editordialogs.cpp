/*
 * Opens the script editor's dialogs through the editor's buttons, works their controls by name,
 * and checks where a dialog stands, what it inserts and how long its state lives. The callback
 * given to open() works on the dialog while it is showing, so the tests mostly record values there
 * and compare them once open() has returned. Two tests use the editor that init() prepares; the
 * one that closes its editor builds its own MainWindow, since there the main window has to supply
 * the second editor.
 */
#include "dialogtest.h"

#include "app/mainwindow.h"
#include "platform/bytetextedit.h"
#include "platform/twips.h"

#include <QLabel>
#include <QPointer>

using namespace DialogTest;

class TestEditorDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestUtil::applyLook(); }

    void init()
    {
        m_editor = startRun(m_dialogs, Extras::Shown);
        // A known normal position: placedBesideTheEditor() expects exactly this point back after a
        // dialog has taken the editor out of its maximised state.
        m_editor->move(100, 80);
        m_editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_editor));
    }

    void cleanup() { endRun(m_dialogs, m_editor); }

    // At every showing: the editor back to its normal state, then the
    // dialog against its right edge, tops aligned, as a modal window over
    // the editor. Leaving by its own controls keeps the dialog.
    void placedBesideTheEditor_data()
    {
        QTest::addColumn<QByteArray>("opener");
        QTest::addColumn<QByteArray>("leave");
        QTest::newRow("direction") << QByteArray("Command5") << QByteArray("Picture13");
        QTest::newRow("colour") << QByteArray("Command15") << QByteArray("Command2");
        QTest::newRow("weapon") << QByteArray("Command20") << QByteArray("Command2");
    }
    void placedBesideTheEditor()
    {
        QFETCH(QByteArray, opener);
        QFETCH(QByteArray, leave);
        // QPointer turns null when its dialog is deleted, so a dialog that did not survive shows
        // up below instead of leaving a dangling pointer.
        QList<QPointer<QWidget>> dialogs;
        auto openAndLeave = [&] {
            // The starting values are the failing ones, so a callback that never runs cannot pass
            // the checks.
            bool maximised = true;
            QRect editor, dialog;
            bool modalOverEditor = false;
            open(m_editor, opener, [&](QWidget* shown) {
                dialogs << shown;
                maximised = m_editor->isMaximized();
                editor = Twips::outerRect(m_editor);
                dialog = Twips::outerRect(shown);
                modalOverEditor =
                    shown->windowModality() == Qt::ApplicationModal &&
                    shown->windowHandle()->transientParent() == m_editor->windowHandle();
                click(shown, leave);
            });
            QVERIFY(!maximised);
            // Left plus width, not QRect::right(), which is one less: an editor at 100 with width
            // 300 puts the dialog at 400, where right() gives 399.
            QCOMPARE(dialog.topLeft(), QPoint(editor.left() + editor.width(), editor.top()));
            QVERIFY(modalOverEditor);
        };

        m_editor->showMaximized();
        QTRY_VERIFY(m_editor->isMaximized());
        openAndLeave();
        // A failed check inside the lambda returns from the lambda only, so the test has to stop
        // itself here.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(m_editor->pos(), QPoint(100, 80));

        // The second round starts from another normal position, so a dialog that merely kept its
        // first place would fail.
        m_editor->move(30, 200);
        QTRY_COMPARE(m_editor->pos(), QPoint(30, 200));
        m_editor->showMaximized();
        QTRY_VERIFY(m_editor->isMaximized());
        openAndLeave();

        // Carries out pending deleteLater() calls now; a dialog marked for deletion would
        // otherwise still look alive to the checks that follow.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(dialogs.size(), 2);
        QVERIFY(dialogs[0]);
        QCOMPARE(dialogs[1], dialogs[0]);
        QVERIFY(!dialogs[0]->isVisible());
    }

    // The flags and the dialogs belong to the run, not to one editor window:
    // the main window keeps them while its editor is closed and made anew.
    void closingTheEditorKeepsTheirState()
    {
        MainWindow main;
        ScriptEditor* editor = main.scriptEditor();
        editor->toggleExtras();
        editor->show();
        open(editor, "Command3", [](QWidget* dialog) { click(dialog, "Picture1"); });
        open(editor, "Command15", [](QWidget* dialog) {
            QWindow* window = dialog->windowHandle();
            // Drags Label2(4) onto Label3(0), which yields "color 4 0". The second opening only
            // confirms with Command1, so the same numbers there must come from the kept state.
            QTest::mousePress(window, Qt::LeftButton, {}, centreOf(dialog, "Label2(4)"));
            QTest::mouseMove(window, centreOf(dialog, "Label3(0)"));
            QTest::mouseRelease(window, Qt::LeftButton, {}, centreOf(dialog, "Label3(0)"));
            click(dialog, "Command1");
        });
        QCOMPARE(editor->text()->bytes(), QByteArray("+forward;color 4 0"));

        // Closing deletes the window later, from the event loop. From then on the plain pointer is
        // dangling and has to be fetched again from the main window.
        QPointer<ScriptEditor> closed = editor;
        editor->close();
        QTRY_VERIFY(closed.isNull());
        editor = main.scriptEditor();
        editor->toggleExtras();
        editor->show();

        // The same pick gave "+forward" before; "-forward" now shows that the sign flipped by the
        // first editor's pick outlived that editor.
        open(editor, "Command3", [](QWidget* dialog) { click(dialog, "Picture1"); });
        open(editor, "Command15", [](QWidget* dialog) { click(dialog, "Command1"); });
        QCOMPARE(editor->text()->bytes(), QByteArray("-forward;color 4 0"));
    }

    // Only a pick leads to the direction dialog's insertion: not its
    // deactivation by another window, not its close box.
    void directionInsertsOnlyAfterAPick()
    {
        // Leaves "lookup" in the state, so the second showing has a direction that it could
        // wrongly insert again.
        open(m_editor, "Command6", [](QWidget* dialog) { click(dialog, "Picture1"); });
        QByteArray whileShown;
        open(m_editor, "Command6", [&](QWidget* dialog) {
            // Sent straight to the dialog, so the outcome does not hang on how the window system
            // hands out focus.
            QEvent deactivate(QEvent::WindowDeactivate);
            QCoreApplication::sendEvent(dialog, &deactivate);
            QEvent activate(QEvent::WindowActivate);
            QCoreApplication::sendEvent(dialog, &activate);
            // Lets queued work run, so that an insertion put off until after the activation would
            // show in whileShown.
            QCoreApplication::processEvents();
            whileShown = m_editor->text()->bytes();
            closeBox(dialog);
        });
        QCOMPARE(whileShown, QByteArray("+lookup"));
        QCOMPARE(m_editor->text()->bytes(), QByteArray("+lookup"));
        QCOMPARE(m_dialogs->directionState().MoveDirection, QByteArray("lookup"));
    }

private:
    std::unique_ptr<EditorDialogs> m_dialogs;
    ScriptEditor* m_editor = nullptr;
};

QTEST_MAIN(TestEditorDialogs)
#include "tst_editordialogs.moc"
