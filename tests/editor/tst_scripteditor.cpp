/*
 * Checks the script editor window as the main window runs it: its initial state, extras, closing,
 * docking and layout, and the File menu entries that depend on it. The tests fetch the editor
 * through scriptEditor() from a main window made anew by init(). Two ways of closing have to be
 * told apart: the m_close entry hides the window and keeps its extras, while closing the window
 * itself destroys it, after which a new hidden one in its initial state takes over.
 */
#include "app/mainwindow.h"
#include "editor/scripteditor.h"
#include "editor/scriptfiles.h"
#include "namer/characterpicture.h"
#include "platform/bytelineedit.h"
#include "platform/bytetextedit.h"
#include "platform/twips.h"
#include "testutil.h"

#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestScriptEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestUtil::applyLook(); }

    void init()
    {
        m_main = std::make_unique<MainWindow>();
        m_main->show();
        // Docking is measured against the main window's frame and Picture1's place on the screen,
        // which are settled only once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    }
    void cleanup() { m_main.reset(); }

    void newWindowIsInItsInitialState()
    {
        ScriptEditor* editor = m_main->scriptEditor();
        QCOMPARE(editor->objectName(), QStringLiteral("Form4"));
        QVERIFY(!editor->isVisible());
        // The bare name stands for an editor that has had neither New nor Open; New makes it "Vusk
        // - Untitled".
        QCOMPARE(editor->windowTitle(), QStringLiteral("Vusk"));
        QVERIFY(!editor->windowIcon().isNull());
        // This attribute is what makes the QPointers in the closing tests turn null after close().
        QVERIFY(editor->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(editor->text()->bytes(), QByteArray());
        QCOMPARE(editor->text()->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(editor->text()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(editor->text()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(QFontInfo(editor->text()->font()).fixedPitch());
        expectExtrasHidden(editor);
        for (const char* name : {"Text2", "Text3", "Text4"}) {
            QVERIFY(qobject_cast<ByteLineEdit*>(editor->signBox(name)));
            QCOMPARE(editor->signBox(name)->text(), QStringLiteral("+"));
            QVERIFY(editor->signBox(name)->isReadOnly());
        }
    }

    void extrasToggle()
    {
        ScriptEditor* editor = m_main->scriptEditor();
        QPushButton* toggle = editor->button("Command21");
        // click() works on a button in a hidden window too, so the extras can be switched before
        // the editor is first shown.
        toggle->click();
        QCOMPARE(toggle->text(), QStringLiteral("Hide Extras"));
        // A child counts as visible only when its window is, so the editor must be shown before
        // the frames are asked.
        editor->show();
        for (const char* name : {"Frame2", "Frame3", "Frame4"})
            QVERIFY(editor->findChild<QGroupBox*>(name)->isVisible());
        toggle->click();
        expectExtrasHidden(editor);
    }

    void closeThenNewKeepsTheExtras()
    {
        m_main->menuAction("m_new")->trigger();
        ScriptEditor* editor = m_main->scriptEditor();
        editor->button("Command21")->click();
        editor->text()->setBytes("wait");
        trigger("m_close");
        QVERIFY(!editor->isVisible());
        trigger("m_new");
        // The same pointer shows that m_close only hid the window. The extras stay with it, while
        // New clears the "wait" typed before.
        QCOMPARE(m_main->scriptEditor(), editor);
        QCOMPARE(editor->button("Command21")->text(), QStringLiteral("Hide Extras"));
        QVERIFY(editor->findChild<QGroupBox*>("Frame4")->isVisible());
        QCOMPARE(editor->text()->bytes(), QByteArray());
        QCOMPARE(editor->windowTitle(), QStringLiteral("Vusk - Untitled"));
    }

    void closeBoxDestroysAndTheTimerRecreatesHidden()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("autoexec.cfg");
        {
            // The block ends the QFile's life, which writes its buffer out before OpenFile() reads
            // the path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("bind x y\r\n");
        }
        auto* files = m_main->findChild<ScriptFiles*>();
        QVERIFY(files->OpenFile(path));
        QPointer<ScriptEditor> editor = m_main->scriptEditor();
        // The clicks and the move take the window away from its initial state, so that a
        // replacement can be told from a copy of the old one.
        editor->button("Command21")->click();
        editor->button("Command7")->click();
        editor->move(editor->pos() + QPoint(200, 100));

        QVERIFY(editor->close());
        // close() only schedules the deletion; the event loop has to run before the pointer turns
        // null.
        QTRY_VERIFY(editor.isNull());
        // Runs the tick by hand, so the test need not wait for the timer.
        m_main->timerTick();

        ScriptEditor* fresh = m_main->scriptEditor();
        QVERIFY(!fresh->isVisible());
        QCOMPARE(fresh->windowTitle(), QStringLiteral("Vusk"));
        QCOMPARE(fresh->text()->bytes(), QByteArray());
        expectExtrasHidden(fresh);
        QCOMPARE(fresh->signBox("Text2")->text(), QStringLiteral("+"));
        for (const char* name : {"m_save", "m_saveas", "m_close"})
            QVERIFY(!m_main->menuAction(name)->isEnabled());
        // The current file belongs to ScriptFiles, not to the window, and so outlives the editor
        // that showed it.
        QCOMPARE(files->CurrentFile(), path);
        // Shown, it stands over Picture1 again.
        m_main->menuAction("m_new")->trigger();
        expectDocked(fresh);
    }

    void fileMenuFollowsTheEditorsVisibility()
    {
        const auto expectEnabled = [this](bool enabled) {
            for (const char* name : {"m_save", "m_saveas", "m_close"})
                QCOMPARE(m_main->menuAction(name)->isEnabled(), enabled);
        };
        // The tick brings the entries into line with the editor: still hidden here, so they are
        // off.
        m_main->timerTick();
        expectEnabled(false);
        m_main->menuAction("m_new")->trigger();
        m_main->timerTick();
        expectEnabled(true);
        m_main->menuAction("m_close")->trigger();
        expectEnabled(false); // at once, before the next tick
        // Showing the editor again is followed by a tick before the entries are expected on,
        // unlike m_close, which must turn them off by itself.
        m_main->menuAction("m_new")->trigger();
        m_main->timerTick();
        expectEnabled(true);
        QPointer<ScriptEditor> editor = m_main->scriptEditor();
        editor->close();
        QTRY_VERIFY(editor.isNull());
        m_main->timerTick();
        expectEnabled(false);
    }

    void dockingLaysTheEditorOverPicture1()
    {
        ScriptEditor* editor = m_main->scriptEditor();
        // The place and size already hold while the editor is still hidden, before New first shows
        // it.
        expectDocked(editor);

        // The user moves and sizes it; minimising and restoring the main
        // window docks it again.
        m_main->menuAction("m_new")->trigger();
        // 300 right, 200 down, 100 wider and 50 taller: neither place nor size fits the dock any
        // more, so the later check proves that both were set again.
        editor->setGeometry(editor->geometry().translated(300, 200).adjusted(0, 0, 100, 50));
        m_main->showMinimized();
        QVERIFY(editor->isMinimized());
        m_main->showNormal();
        QVERIFY(!editor->isMinimized());
        expectDocked(editor);
    }

    void textAreaFitsRightOfTheToolColumn()
    {
        ScriptEditor* editor = m_main->scriptEditor();
        m_main->menuAction("m_new")->trigger();
        ByteTextEdit* text = editor->text();
        const auto expectFitted = [&] {
            // A twip is 1/1440 inch, so at 96 dots per inch 1080 twips are 72 pixels. The text box
            // starts there and takes the rest: a 600 pixel wide editor leaves it 528, and one of
            // 40 leaves it 0.
            QCOMPARE(text->geometry().topLeft(), QPoint(Twips::toPixels(1080), 0));
            QCOMPARE(text->width(), qMax(0, editor->width() - Twips::toPixels(1080)));
            QCOMPARE(text->height(), editor->height());
        };
        expectFitted();
        editor->resize(600, 500);
        expectFitted();
        // Narrower than the tool column: no negative width.
        editor->resize(40, 300);
        QCOMPARE(text->width(), 0);
        editor->showMaximized();
        expectFitted();
        // The tool column keeps its places at every size.
        QCOMPARE(editor->button("Command21")->geometry(), Twips::toPixels(0, 3240, 1095, 255));
    }

    void dialogsStandAgainstTheEditorsRightEdge()
    {
        ScriptEditor* editor = m_main->scriptEditor();
        m_main->menuAction("m_new")->trigger();
        // Starts maximised because placing the dialog must first bring the editor back to its
        // normal state; there would be no room beside it otherwise.
        editor->showMaximized();
        QDialog dialog;
        dialog.resize(200, 150);
        // Called before the dialog is shown, so the position has to survive the showing, and the
        // dialog's size must stay as set.
        editor->PlaceBesideEditor(&dialog);
        QVERIFY(!editor->isMaximized());
        dialog.show();
        // Taken only after the placing, since the edge that counts is that of the restored window.
        const QRect outer = Twips::outerRect(editor);
        QCOMPARE(Twips::outerRect(&dialog).topLeft(),
                 QPoint(outer.left() + outer.width(), outer.top()));
        QCOMPARE(dialog.size(), QSize(200, 150));
    }

private:
    // Refreshes the entries first because a disabled QAction ignores trigger(); without it,
    // m_close straight after m_new could do nothing, depending on when the last tick ran.
    void trigger(const char* name)
    {
        m_main->UpdateFileMenu();
        m_main->menuAction(name)->trigger();
    }

    static void expectExtrasHidden(ScriptEditor* editor)
    {
        QCOMPARE(editor->button("Command21")->text(), QStringLiteral("Show Extras"));
        // isHidden() asks for the frame's own state. A test for not visible would also pass while
        // merely the editor is hidden, whatever the extras are.
        for (const char* name : {"Frame2", "Frame3", "Frame4"})
            QVERIFY(editor->findChild<QGroupBox*>(name)->isHidden());
    }

    // Left at the main window's left, top below its caption and menu bar,
    // 4335 x 4815 twips: over Picture1.
    void expectDocked(ScriptEditor* editor)
    {
        const QRect main = Twips::outerRect(m_main.get());
        const QSize client = Twips::clientSize(m_main.get());
        const QRect outer = Twips::outerRect(editor);
        // The frame's height less the client height is what lies above the client area: a frame of
        // 6000 twips with a client area of 5200 puts the editor 800 below the main window's top.
        QCOMPARE(outer.topLeft(),
                 QPoint(main.left(), main.top() + main.height() - client.height()));
        // At 15 twips to the pixel this is 289 x 321 pixels, frame included.
        QCOMPARE(outer.size(), QSize(4335, 4815));
        const QWidget* picture = m_main->Picture1();
        // A child's own position is relative to its parent, so it is mapped to the screen to be
        // comparable with the editor's frame. Both are in pixels here, unlike the twips above.
        const QRect pictureRect(picture->mapToGlobal(QPoint(0, 0)), picture->size());
        QVERIFY(editor->frameGeometry().contains(pictureRect));
        QCOMPARE(editor->text()->geometry(),
                 QRect(Twips::toPixels(1080), 0, editor->width() - Twips::toPixels(1080),
                       editor->height()));
    }

    std::unique_ptr<MainWindow> m_main;
};

QTEST_MAIN(TestScriptEditor)
#include "tst_scripteditor.moc"
