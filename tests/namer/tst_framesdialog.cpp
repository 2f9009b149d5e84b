/*
 * Drives the animation frames dialog through a real main window and checks what each way of
 * leaving it does to the eight stored frames. A test gets a fresh window from init, fills the
 * frames with setFrames, picks the current one and passes a lambda to openDialog, which runs it
 * while the dialog is modal. Once the dialog has closed, control returns to the test, which
 * compares the stored frames and the main window's text box. Tests that ask whether a dialog was
 * destroyed call deleteClosedWindows first, because deferred deletions may still be pending.
 */
#include "app/mainwindow.h"
#include "namer/framesdialog.h"
#include "platform/bytelineedit.h"
#include "platform/bytetextedit.h"
#include "testutil.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>

class TestFramesDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opening_fillsBoxesAndFocusesCurrentFrame_data();
    void opening_fillsBoxesAndFocusesCurrentFrame();
    void ok_withoutEdits_keepsEveryFrameExactly_data();
    void ok_withoutEdits_keepsEveryFrameExactly();
    void ok_storesEditedBoxAndShowsCurrentFrame();
    void ok_withCurrentBoxEdited_showsNewTextAtOnce();
    void ok_afterPlaybackChangedCurrentFrame();
    void cancel_storesNothing_andKeepsTheDialog();
    void closeBox_storesNothing_andDestroysTheDialog();
    void enterAndEscape_pressNoButton();
    void playback_stepsUnderTheDialog();

private:
    // Opens the dialog by "Edit" (or its menu item) and runs `inDialog` in
    // it; the dialog is closed afterwards if `inDialog` left it open.
    void openDialog(const std::function<void(FramesDialog*)>& inDialog, bool byMenu = false);
    void setFrames(const QList<QByteArray>& texts);
    QList<QByteArray> frames() const;
    static void deleteClosedWindows();

    // Rebuilt in init and dropped in cleanup, so frames and playing state do not pass from one
    // test to the next.
    std::unique_ptr<MainWindow> m_main;
};

void TestFramesDialog::initTestCase()
{
    TestUtil::applyLook();
}

void TestFramesDialog::init()
{
    m_main = std::make_unique<MainWindow>();
    m_main->show();
    // Qt reports a focus widget only while one of the application's windows is active, so the
    // focus checks in the tests depend on this wait.
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
}

void TestFramesDialog::cleanup()
{
    // The window goes first, so that anything handed to deleteLater during its destruction is
    // deleted by the next call and not in a later test.
    m_main.reset();
    deleteClosedWindows();
}

void TestFramesDialog::deleteClosedWindows()
{
    // Deferred deletions are not delivered by ordinary event processing at this level. Sending
    // them by type, with a null receiver standing for every object, carries them out at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestFramesDialog::openDialog(const std::function<void(FramesDialog*)>& inDialog, bool byMenu)
{
    bool opened = false;
    // The handler is set up before the click, because the click returns only after the modal
    // dialog has closed. It can therefore use this function's locals by reference.
    TestUtil::whenModal([&](QWidget* modal) {
        opened = true;
        // inDialog may destroy the dialog. The guarded pointer then turns null and the closing
        // step below is skipped.
        QPointer<FramesDialog> dialog = qobject_cast<FramesDialog*>(modal);
        QVERIFY(dialog);
        inDialog(dialog);
        // A failed check inside inDialog returns from that lambda alone, so the dialog can still
        // be open here. Left open, it would keep the click below from returning.
        if (dialog && dialog->isVisible())
            dialog->close();
    });
    if (byMenu)
        m_main->menuAction("m_animation")->trigger();
    else
        m_main->button("Command15")->click();
    // Without this, a test whose dialog never appeared would pass with none of the checks in
    // inDialog run.
    QVERIFY(opened);
}

void TestFramesDialog::setFrames(const QList<QByteArray>& texts)
{
    // Frames count from 1 and the list from 0. value() gives an empty text past the end of the
    // list, so a short list clears the remaining frames.
    for (int k = 1; k <= 8; ++k)
        m_main->setFrameText(k, texts.value(k - 1));
}

QList<QByteArray> TestFramesDialog::frames() const
{
    QList<QByteArray> texts;
    for (int k = 1; k <= 8; ++k)
        texts << m_main->FrameText(k);
    return texts;
}

void TestFramesDialog::opening_fillsBoxesAndFocusesCurrentFrame_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("Edit button") << false;
    QTest::newRow("Edit > Animation Frames") << true;
}

void TestFramesDialog::opening_fillsBoxesAndFocusesCurrentFrame()
{
    QFETCH(bool, byMenu);
    // Frame 3 has 11 characters, so its caret is expected at 11 with nothing selected. The empty
    // texts between the filled ones would reveal a box filled from a neighbouring frame.
    const QList<QByteArray> texts{"one", "", "third frame", "4", "", "six\r\nlines", "", "8"};
    setFrames(texts);
    m_main->selectFrameOption(3);

    // Set as the last step of the lambda, so it proves that the checks there were reached and none
    // of them returned early.
    bool checked = false;
    openDialog(
        [&](FramesDialog* dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("Form10"));
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Vusk - Animation Frames"));
            QVERIFY(!dialog->windowIcon().isNull());
            for (int k = 1; k <= 8; ++k) {
                auto* box = dialog->findChild<ByteLineEdit*>(QStringLiteral("Text%1").arg(k));
                QVERIFY(box);
                QCOMPARE(box->bytes(), texts[k - 1]);
            }
            ByteLineEdit* third = dialog->box(3);
            // Focus can settle after the dialog is shown, so the comparison is repeated while
            // events are processed.
            QTRY_COMPARE(QApplication::focusWidget(), third);
            QCOMPARE(third->selStart(), int(texts[2].size()));
            QCOMPARE(third->selLength(), 0);
            checked = true;
        },
        byMenu);
    QVERIFY(checked);
}

void TestFramesDialog::ok_withoutEdits_keepsEveryFrameExactly_data()
{
    QTest::addColumn<QByteArray>("text");
    // Built byte by byte, because a QByteArray made from a plain literal would end at code 0, the
    // very first one.
    QByteArray everyCode;
    for (int code = 0; code < 256; ++code)
        everyCode.append(char(code));
    QByteArray long100k;
    // Runs through codes 32 to 249 in steps of 7 and starts again: i = 31 gives 32 + 217 = 249, i
    // = 32 gives 32 + 224 % 224 = 32. No line breaks occur, so the row tests length alone.
    for (int i = 0; i < 100000; ++i)
        long100k.append(char(32 + (i * 7) % 224));

    QTest::newRow("CR LF") << QByteArray("name\r\nsecond");
    QTest::newRow("lone CR and lone LF") << QByteArray("a\rb\nc\n\rd\r");
    QTest::newRow("only line breaks") << QByteArray("\r\n\r\n");
    // The literal is split because a hex escape swallows every hex digit after it, and both a and
    // b are hex digits. The bytes are A0 61 A0 A0 62.
    QTest::newRow("code 160") << QByteArray("\xa0"
                                            "a\xa0\xa0"
                                            "b");
    QTest::newRow("every code") << everyCode;
    QTest::newRow("100,000 characters") << long100k;
}

void TestFramesDialog::ok_withoutEdits_keepsEveryFrameExactly()
{
    QFETCH(QByteArray, text);
    // The text stands in frame 2, which is not current, and in frame 5, which is, so both the
    // storing of a hidden frame and the refreshing of Text3 are covered.
    const QList<QByteArray> before{"", text, "plain", "", text, "", "\xa0", ""};
    setFrames(before);
    m_main->selectFrameOption(5);

    openDialog([&](FramesDialog* dialog) {
        QCOMPARE(dialog->box(2)->bytes(), text);
        QCOMPARE(dialog->box(5)->bytes(), text);
        dialog->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        QVERIFY(!dialog->isVisible());
    });

    QCOMPARE(frames(), before);
    QCOMPARE(m_main->Text3()->bytes(), text);
    QCOMPARE(m_main->Text3()->selStart(), int(text.size()));
}

void TestFramesDialog::ok_storesEditedBoxAndShowsCurrentFrame()
{
    setFrames({"", "old", "", "", "fifth", "", "", ""});
    m_main->selectFrameOption(5);

    openDialog([&](FramesDialog* dialog) {
        ByteLineEdit* second = dialog->box(2);
        second->setFocus();
        // Puts the caret behind "old", so that the typed letters make "older".
        second->setSelStart(3);
        QTest::keyClicks(second, "er");
        dialog->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });

    QCOMPARE(m_main->FrameText(2), QByteArray("older"));
    QCOMPARE(m_main->FrameText(5), QByteArray("fifth"));
    QCOMPARE(m_main->Text3()->bytes(), QByteArray("fifth"));
    QCOMPARE(m_main->Text3()->selStart(), 5);
    QTRY_COMPARE(QApplication::focusWidget(), m_main->Text3());

    // Frame 2 was edited while frame 5 was shown. Selecting it now checks that the stored text
    // also reaches Text3.
    m_main->option(2)->click();
    QCOMPARE(m_main->Text3()->bytes(), QByteArray("older"));
}

void TestFramesDialog::ok_withCurrentBoxEdited_showsNewTextAtOnce()
{
    // No caret is set before typing: box 5 belongs to the current frame and opens with the caret
    // at its end, so the typed characters follow "name".
    setFrames({"", "", "", "", "name", "", "", ""});
    m_main->selectFrameOption(5);

    openDialog([&](FramesDialog* dialog) {
        // A no-break space (code 160), then a digit, typed.
        QTest::sendKeyEvent(QTest::Click, dialog->box(5), Qt::Key_nobreakspace,
                            QString(QChar(0xa0)), Qt::NoModifier);
        QTest::keyClick(dialog->box(5), Qt::Key_2);
        dialog->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });

    // Split so that the 2 is not read as part of the hex escape. The length is 4 + 1 + 1 = 6,
    // which is also where the caret must stand.
    const QByteArray expected("name\xa0"
                              "2");
    QCOMPARE(m_main->FrameText(5), expected);
    QCOMPARE(m_main->Text3()->bytes(), expected);
    QCOMPARE(m_main->Text3()->selStart(), int(expected.size()));
}

void TestFramesDialog::ok_afterPlaybackChangedCurrentFrame()
{
    setFrames({"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8"});
    m_main->selectFrameOption(1);

    openDialog([&](FramesDialog* dialog) {
        // One edited box belongs to a frame that playback will reach, the other to one it will
        // not. Both edits must be stored.
        for (int k : {4, 7}) {
            QTest::keyClick(dialog->box(k), Qt::Key_End);
            QTest::keyClicks(dialog->box(k), k == 4 ? "X" : "Y");
        }
        dialog->box(1)->setFocus();
        // The ticks are called directly, so playback moves exactly three frames, from 1 to 4,
        // without waiting for a timer.
        m_main->playback().PlayOn = true;
        for (int tick = 0; tick < 3; ++tick)
            m_main->timerTick();
        QCOMPARE(m_main->Label1()->text(), QStringLiteral("4"));
        QCOMPARE(m_main->Text3()->bytes(), QByteArray("f4"));
        // The steps ran without a message, and the focus stayed in the dialog.
        QCOMPARE(QApplication::activeModalWidget(), dialog);
        QCOMPARE(QApplication::focusWidget(), dialog->box(1));
        m_main->playback().PlayOn = false;
        dialog->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });

    QCOMPARE(frames(), QList<QByteArray>({"f1", "f2", "f3", "f4X", "f5", "f6", "f7Y", "f8"}));
    // OK must show the frame that is current now, 4, and not frame 1, which was current when the
    // dialog opened.
    QCOMPARE(m_main->Text3()->bytes(), QByteArray("f4X"));
    QCOMPARE(m_main->Text3()->selStart(), 3);
}

void TestFramesDialog::cancel_storesNothing_andKeepsTheDialog()
{
    const QList<QByteArray> before{"a", "b\r\nc", "", "", "", "", "", "h"};
    setFrames(before);
    m_main->selectFrameOption(2);
    // Moved away from the end so that the check after Cancel means something: the caret must then
    // be at 4, behind b, CR, LF and c.
    m_main->Text3()->setSelStart(1);

    QPointer<FramesDialog> first;
    openDialog([&](FramesDialog* dialog) {
        first = dialog;
        QTest::keyClicks(dialog->box(1), "edit");
        QTest::keyClicks(dialog->box(2), "edit");
        dialog->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    });

    QCOMPARE(frames(), before);
    QCOMPARE(m_main->Text3()->bytes(), QByteArray("b\r\nc"));
    QCOMPARE(m_main->Text3()->selStart(), 4);
    // If Cancel had scheduled the dialog for deletion, this would carry it out and clear the
    // pointer.
    deleteClosedWindows();
    QVERIFY(first);
    QVERIFY(!first->isVisible());

    // The next showing is the same dialog, refilled from the frames.
    openDialog([&](FramesDialog* dialog) {
        QCOMPARE(dialog, first.data());
        QCOMPARE(dialog->box(1)->bytes(), QByteArray("a"));
        QCOMPARE(dialog->box(2)->bytes(), QByteArray("b\r\nc"));
        dialog->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    });
}

void TestFramesDialog::closeBox_storesNothing_andDestroysTheDialog()
{
    const QList<QByteArray> before{"a", "", "c", "", "", "", "", ""};
    setFrames(before);
    m_main->selectFrameOption(3);
    // Closing the window, unlike Cancel, must leave the caret where it was, so 0 has to survive.
    m_main->Text3()->setSelStart(0);

    QPointer<FramesDialog> first;
    openDialog([&](FramesDialog* dialog) {
        first = dialog;
        QTest::keyClicks(dialog->box(3), "edit");
        dialog->close();
    });

    QCOMPARE(frames(), before);
    QCOMPARE(m_main->Text3()->bytes(), QByteArray("c"));
    QCOMPARE(m_main->Text3()->selStart(), 0);
    // Carries out a deletion that closing may only have scheduled; before it the pointer could
    // still be set.
    deleteClosedWindows();
    QVERIFY(first.isNull());

    // With the old dialog gone, opening has to build a new one, filled from the frames and without
    // the discarded edit.
    openDialog([&](FramesDialog* dialog) {
        QCOMPARE(dialog->box(3)->bytes(), QByteArray("c"));
        dialog->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    QCOMPARE(frames(), before);
}

void TestFramesDialog::enterAndEscape_pressNoButton()
{
    setFrames({"a", "", "", "", "", "", "", ""});

    openDialog([&](FramesDialog* dialog) {
        // Makes box 1 differ from frame 1, so that a key press which stored the boxes would show
        // in the frame.
        QTest::keyClicks(dialog->box(1), "b");
        // The keys are tried both from a text box and from a focused button, since a QDialog can
        // turn Enter into a click on a button and Escape into a rejection.
        for (QWidget* target :
             {static_cast<QWidget*>(dialog->box(1)),
              static_cast<QWidget*>(dialog->findChild<QPushButton*>(QStringLiteral("Command1")))}) {
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Return);
            QTest::keyClick(target, Qt::Key_Enter);
            QTest::keyClick(target, Qt::Key_Escape);
            QVERIFY(dialog->isVisible());
        }
        // Qt makes push buttons in a QDialog auto-default unless told otherwise, and Enter would
        // then press one of them.
        for (auto* button : dialog->findChildren<QPushButton*>()) {
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
        }
        QCOMPARE(m_main->FrameText(1), QByteArray("a"));
        dialog->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    });
    QCOMPARE(m_main->FrameText(1), QByteArray("a"));
}

void TestFramesDialog::playback_stepsUnderTheDialog()
{
    setFrames({"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8"});
    m_main->selectFrameOption(1);

    openDialog([&](FramesDialog* dialog) {
        QWidget* focused = QApplication::focusWidget();
        QCOMPARE(focused, dialog->box(1));
        // click() acts on the button itself, so it works although the modal dialog keeps the
        // user's input from the main window.
        m_main->button("Command11")->click();
        // Driven by the main window's own timer.
        QTRY_COMPARE_WITH_TIMEOUT(m_main->Label1()->text(), QStringLiteral("8"), 3000);
        QCOMPARE(m_main->Text3()->bytes(), QByteArray("f8"));
        QCOMPARE(QApplication::activeModalWidget(), dialog);
        QCOMPARE(QApplication::focusWidget(), focused);
        dialog->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    });
}

QTEST_MAIN(TestFramesDialog)
#include "tst_framesdialog.moc"
