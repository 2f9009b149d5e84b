/*
 * Drives the main window through button clicks, menu actions, typed keys and timer ticks, then
 * checks the frame texts, the current frame and the state of the editor and help windows. Each
 * test builds its own main window. Playback, start-up and menu updates are stepped by calling
 * timerTick() directly, so that the checks can count ticks instead of waiting for a clock. Waiting
 * is left to the places where the window system or a deferred deletion has to catch up.
 */
#include "app/mainwindow.h"
#include "app/splashwindow.h"
#include "editor/scripteditor.h"
#include "help/helpwindow.h"
#include "namer/characterpicture.h"
#include "platform/bytelineedit.h"
#include "platform/bytetextedit.h"
#include "platform/twips.h"
#include "testutil.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, so the windows below are built under that
    // look.
    void initTestCase() { TestUtil::applyLook(); }

    // Supplies one row per button: object name, caption and rectangle in twips. The name also
    // serves as the row's tag, so a failure tells which button is wrong.
    void controlsCarryTheirNamesAndCaptions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("place");
        const struct
        {
            const char* name;
            const char* caption;
            QRect place;
        } rows[] = {
            {"Command4", "Normal/Funky", {120, 240, 2175, 255}},
            {"Command5", "Largecase/Smallcase", {120, 480, 2175, 255}},
            {"Command6", "Letter/Pixel (@, *)", {120, 720, 2175, 255}},
            {"Command15", "Edit", {3480, 240, 495, 735}},
            {"Command7", "F1", {8520, 3000, 495, 255}},
            {"Command8", "Rew", {8520, 3240, 495, 255}},
            {"Command9", "/\\", {8520, 3480, 495, 255}},
            {"Command10", "\\/", {8520, 3960, 495, 255}},
            {"Command11", "Fow", {8520, 4200, 495, 255}},
            {"Command12", "F8", {8520, 4440, 495, 255}},
            {"Command1", "Clear Cur.", {4320, 4440, 855, 255}},
            {"Command13", "Clear All", {5160, 4440, 855, 255}},
            {"Command2", "Copy Cur.", {6120, 4440, 855, 255}},
            {"Command14", "Copy All", {6960, 4440, 855, 255}},
            {"Command3", "Exit", {7920, 4440, 495, 255}},
        };
        for (const auto& row : rows)
            QTest::newRow(row.name) << row.name << row.caption << row.place;
    }
    // Runs once for each row of the data function, with a fresh window each time.
    void controlsCarryTheirNamesAndCaptions()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        MainWindow window;
        auto* button = window.findChild<QPushButton*>(name);
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        // The widget reports pixels and the row holds twips. Command4, for instance, must sit at
        // 8, 16 with a size of 145 by 17.
        QCOMPARE(button->geometry(),
                 Twips::toPixels(place.x(), place.y(), place.width(), place.height()));
    }

    void windowAndOtherControls()
    {
        MainWindow window;
        QCOMPARE(window.windowTitle(), QString("Vusk"));
        // In pixels this is 609 by 321. clientSize() multiplies whole pixels back to twips, so the
        // comparison is exact because both numbers are multiples of 15.
        QCOMPARE(Twips::clientSize(&window), QSize(9135, 4815));
        QCOMPARE(window.findChild<QGroupBox*>("Frame1")->title(), QString("Highlighted"));
        QCOMPARE(window.findChild<QGroupBox*>("Frame2")->title(), QString("Character Convertor"));
        QCOMPARE(window.findChild<QGroupBox*>("Frame3")->title(), QString("Current Selection"));
        QCOMPARE(window.Picture1()->geometry(), Twips::toPixels(120, 120, 4095, 4575));
        QCOMPARE(window.Picture2()->geometry(), Twips::toPixels(4320, 120, 4095, 1815));
        for (int k = 1; k <= 8; ++k) {
            QCOMPARE(window.option(k)->text(), QString("F%1").arg(k));
            // A new window starts on the first frame, with no other option checked.
            QCOMPARE(window.option(k)->isChecked(), k == 1);
        }
        QCOMPARE(window.Label1()->text(), QString("1"));
        QVERIFY(window.Text1()->isReadOnly());
        QVERIFY(window.Text2()->isReadOnly());
    }

    void menusInOrder()
    {
        MainWindow window;
        const QList<QAction*> menus = window.menuBar()->actions();
        QCOMPARE(menus.size(), 3);
        // A separator is an action with empty text, so an empty string in these lists stands for
        // one. The comparison thus covers the grouping as well as the order.
        const QStringList expected[] = {
            {"New", "Open", "", "Save", "Save As...", "", "Close", "Exit"},
            {"Clear Current Frame", "Clear All Frames", "", "Copy Current Frame To Clipboard",
             "Copy All Frames To Clipboard", "", "Animation Frames", "Clipboard Contents"},
            {"How To Use Vusk...", "About Vusk..."},
        };
        const QString titles[] = {"File", "Edit", "Help"};
        for (int m = 0; m < 3; ++m) {
            QCOMPARE(menus[m]->text(), titles[m]);
            QStringList captions;
            for (QAction* action : menus[m]->menu()->actions())
                captions << action->text();
            QCOMPARE(captions, expected[m]);
        }
        // These three entries depend on the script editor; fileMenuFollowsTheEditor() checks when
        // they become available.
        for (const char* name : {"m_save", "m_saveas", "m_close"})
            QVERIFY(!window.menuAction(name)->isEnabled());
        for (const char* name : {"m_new", "m_open", "m_exit", "m_sep1", "m_sep4", "m_about"})
            QVERIFY(window.menuAction(name));
    }

    // The stored text is compared after each key, so it has to follow the typing at once and not
    // only when the frame changes.
    void typingStoresEveryKeystroke()
    {
        MainWindow window;
        window.show();
        window.Text3()->setFocus();
        QTest::keyClick(window.Text3(), Qt::Key_A);
        QCOMPARE(window.FrameText(1), QByteArray("a"));
        QTest::keyClick(window.Text3(), Qt::Key_B);
        QCOMPARE(window.FrameText(1), QByteArray("ab"));
        QTest::keyClick(window.Text3(), Qt::Key_C);
        QCOMPARE(window.FrameText(1), QByteArray("abc"));

        // Nothing was written to frame 2, so the field must become empty. Going back to frame 1
        // must bring its text again, with the caret behind the third character.
        window.option(2)->click();
        QCOMPARE(window.Text3()->bytes(), QByteArray());
        QCOMPARE(window.Label1()->text(), QString("2"));
        window.option(1)->click();
        QCOMPARE(window.Text3()->bytes(), QByteArray("abc"));
        QCOMPARE(window.Text3()->selStart(), 3);
    }

    // Walks through the frames 5, 4, 5, 8, 8, 1, 1. The repeated 8 and 1 show that stepping past
    // either end stays there and does not wrap round.
    void frameButtons()
    {
        MainWindow window;
        window.selectFrameOption(5);
        window.button("Command9")->click();
        QCOMPARE(window.currentFrame(), 4);
        QCOMPARE(window.Label1()->text(), QString("4"));
        window.button("Command10")->click();
        QCOMPARE(window.currentFrame(), 5);
        window.button("Command12")->click();
        QCOMPARE(window.currentFrame(), 8);
        window.button("Command10")->click();
        QCOMPARE(window.currentFrame(), 8);
        window.button("Command7")->click();
        QCOMPARE(window.currentFrame(), 1);
        QCOMPARE(window.Label1()->text(), QString("1"));
        window.button("Command9")->click();
        QCOMPARE(window.currentFrame(), 1);
    }

    void playbackThroughTheTimer()
    {
        MainWindow window;
        // Each frame gets a different text, so that showing the wrong frame cannot go unnoticed.
        for (int k = 1; k <= 8; ++k)
            window.setFrameText(k, QByteArray("frame") + QByteArray::number(k));
        window.selectFrameOption(5);
        window.button("Command8")->click(); // Rew
        // Four ticks lead from frame 5 down to frame 1, and the rewind has switched itself off by
        // the time the last one is done.
        for (int expected : {4, 3, 2, 1}) {
            window.timerTick();
            QCOMPARE(window.currentFrame(), expected);
            QCOMPARE(window.Text3()->bytes(), QByteArray("frame") + QByteArray::number(expected));
        }
        QVERIFY(!window.playback().RewindOn);

        window.selectFrameOption(5);
        window.button("Command8")->click();
        window.button("Command11")->click(); // Fow
        // With rewind and forward both on, the two steps cancel out and frame 5 stays current
        // through three ticks.
        for (int i = 0; i < 3; ++i) {
            window.timerTick();
            QCOMPARE(window.currentFrame(), 5);
        }
        // On the last frame forward play cannot go further, so this tick ends it and leaves frame
        // 8 current. Rewind is still on, and the seven ticks that follow bring the window from 8
        // to 1.
        window.option(8)->click();
        window.timerTick();
        QCOMPARE(window.currentFrame(), 8);
        QVERIFY(!window.playback().PlayOn);
        QVERIFY(window.playback().RewindOn);
        for (int i = 0; i < 7; ++i)
            window.timerTick();
        QCOMPARE(window.currentFrame(), 1);
        QVERIFY(!window.playback().RewindOn);
        // The frames are what they were: playback only shows them.
        for (int k = 1; k <= 8; ++k)
            QCOMPARE(window.FrameText(k), QByteArray("frame") + QByteArray::number(k));
    }

    // The field holds "abcdef". Clearing the two characters from position 2 removes "cd" and
    // leaves "abef" with the caret at 2. Without a selection the whole text goes and the caret
    // returns to 0.
    void clearCurrent_data()
    {
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("caret");
        QTest::newRow("selection") << 2 << 2 << QByteArray("abef") << 2;
        QTest::newRow("no selection") << 3 << 0 << QByteArray() << 0;
    }
    void clearCurrent()
    {
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        MainWindow window;
        window.Text3()->setBytes("abcdef");
        window.Text3()->setSelection(selStart, selLength);
        window.button("Command1")->click();
        // QTEST compares with the column of that name in the current row, which is why text and
        // caret are not fetched above.
        QTEST(window.Text3()->bytes(), "text");
        QTEST(window.FrameText(1), "text");
        QTEST(window.Text3()->selStart(), "caret");
        QCOMPARE(window.Text3()->selLength(), 0);
    }

    // Goes through the menu action. The current frame loses its text like the others, but it must
    // remain the selected one.
    void clearAllKeepsTheCurrentFrame()
    {
        MainWindow window;
        for (int k = 1; k <= 8; ++k)
            window.setFrameText(k, "x");
        window.selectFrameOption(3);
        window.menuAction("m_clsall")->trigger();
        for (int k = 1; k <= 8; ++k)
            QCOMPARE(window.FrameText(k), QByteArray());
        QCOMPARE(window.Text3()->bytes(), QByteArray());
        QCOMPARE(window.currentFrame(), 3);
        QCOMPARE(window.Label1()->text(), QString("3"));
    }

    void startUpShowsTheMainWindowOnce()
    {
        // Declared before the splash window, whose callback refers to both variables, so that they
        // outlive it.
        std::unique_ptr<MainWindow> window;
        int shown = 0;
        SplashWindow splash([&] {
            ++shown;
            if (!window)
                window = std::make_unique<MainWindow>();
            window->show();
        });
        splash.show();
        for (int tick = 1; tick <= 30; ++tick) {
            splash.timerTick();
            // The bar gains 5 with each tick and is full at tick 20; the ticks after that must
            // leave it at 100.
            QCOMPARE(splash.ProgressBar1()->value(), qMin(100, tick * 5));
            if (tick == 9)
                QCOMPARE(shown, 0);
            // The main window appears at exactly the tenth tick, while the splash window is still
            // up.
            if (tick == 10) {
                QCOMPARE(shown, 1);
                QCOMPARE(splash.statusLine()->text(), QString("Initiating Vusk..."));
                QVERIFY(splash.isVisible());
            }
        }
        // Twenty more ticks have passed since the first call, and the callback must not have run
        // again.
        QCOMPARE(shown, 1);
        QVERIFY(!splash.isVisible());
        QCOMPARE(splash.statusLine()->text(), QString("Done. Please standby"));
        QTest::qWait(50); // the window manager frames the main window

        // Both other windows exist, hidden and placed.
        bool editorFound = false;
        bool helpFound = false;
        // The two windows are found by object name among the application's top-level widgets.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == "Form4") {
                editorFound = true;
                QVERIFY(!top->isVisible());
                const QRect main = Twips::outerRect(window.get());
                const QRect outer = Twips::outerRect(top);
                // The editor shares the main window's left edge and its bottom edge. If the main
                // window starts at 1500 and is 5415 high, the editor, 4815 high, starts at 2100.
                QCOMPARE(outer.topLeft(), QPoint(main.left(), main.top() + main.height() - 4815));
                QCOMPARE(outer.size(), QSize(4335, 4815));
            }
            if (top->objectName() == "Form8") {
                helpFound = true;
                QVERIFY(!top->isVisible());
                const QRect main = Twips::outerRect(window.get());
                const QRect outer = Twips::outerRect(top);
                QCOMPARE(outer.center(), main.center());
            }
        }
        // Without the two flags, a window that was never created would skip its checks and the
        // test would still pass.
        QVERIFY(editorFound);
        QVERIFY(helpFound);
    }

    // The menu entries are brought up to date by the tick, so each change of the editor is
    // followed by a timerTick() before the check.
    void fileMenuFollowsTheEditor()
    {
        MainWindow window;
        window.show();
        window.timerTick();
        QVERIFY(!window.menuAction("m_save")->isEnabled());
        window.scriptEditor()->show();
        window.timerTick();
        for (const char* name : {"m_save", "m_saveas", "m_close"})
            QVERIFY(window.menuAction(name)->isEnabled());

        // The close box destroys the editor; the next tick creates it again, hidden.
        QPointer<ScriptEditor> first = window.scriptEditor();
        first->close();
        // Closing only schedules the deletion, so the event loop has to turn until the guarded
        // pointer becomes null.
        QTRY_VERIFY(first.isNull());
        window.timerTick();
        QVERIFY(window.scriptEditor() != nullptr);
        QVERIFY(!window.scriptEditor()->isVisible());
        for (const char* name : {"m_save", "m_saveas", "m_close"})
            QVERIFY(!window.menuAction(name)->isEnabled());
    }

    void minimiseAndRestoreCarryTheOtherWindows()
    {
        MainWindow window;
        window.show();
        ScriptEditor* editor = window.scriptEditor();
        HelpWindow* help = window.helpWindow();
        editor->show();
        help->show();
        // Moves the editor away from its usual place, so that the position check at the end proves
        // that restoring put it back.
        editor->move(0, 0);
        window.showMinimized();
        // Minimising goes through the window system and may take a few turns of the event loop.
        QTRY_VERIFY(editor->isMinimized());
        QVERIFY(help->isMinimized());
        window.showNormal();
        QTRY_VERIFY(!editor->isMinimized());
        QVERIFY(!help->isMinimized());
        const QRect main = Twips::outerRect(&window);
        QCOMPARE(Twips::outerRect(editor).topLeft(),
                 QPoint(main.left(), main.top() + main.height() - 4815));
    }

    void playbackUnderAModalDialogKeepsTheFocusThere()
    {
        MainWindow window;
        window.show();
        // Focus belongs to the active window, so the test waits for activation before it opens the
        // dialog.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.setFrameText(2, "two");
        window.playback().PlayOn = true;
        bool stepped = false;
        QWidget* focusInDialog = nullptr;
        // Set up before exec(), which does not return until the dialog closes. The callback
        // therefore has to make the tick, note the results and close the dialog itself.
        TestUtil::whenModal([&](QWidget* modal) {
            window.timerTick();
            // The results are kept for later because a failing QVERIFY in here would only leave
            // the lambda, not the test.
            stepped = window.currentFrame() == 2 && window.Text3()->bytes() == "two";
            focusInDialog = QApplication::focusWidget();
            modal->close();
        });
        QDialog dialog(&window);
        auto* edit = new QLineEdit(&dialog);
        edit->setFocus();
        dialog.exec();
        QVERIFY(stepped);
        // The tick has moved playback to frame 2 and changed the main window's text, yet the focus
        // must still be in the dialog's field.
        QCOMPARE(focusInDialog, edit);
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
