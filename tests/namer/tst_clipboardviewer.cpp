/*
 * Drives the clipboard viewer inside a real main window and against the desktop clipboard,
 * checking what passes between the two in both directions. Each test seeds the clipboard and hands
 * a lambda to openViewer, which runs it while the dialog is modal and closes the dialog
 * afterwards. Inside the lambda, waitForTick lets the viewer's timer fire, and signal spies count
 * clipboard writes and box edits, so a refresh that changed nothing can be told from one that
 * rewrote the text. The clipboard is shared by the tests, so init clears it and builds a fresh
 * window before each of them.
 */
#include "app/mainwindow.h"
#include "namer/clipboardviewer.h"
#include "platform/bytetextedit.h"
#include "platform/clipboard.h"
#include "testutil.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

QClipboard* desktopClipboard()
{
    return QGuiApplication::clipboard();
}

// Waits for the viewer's next refresh.
bool waitForTick(ClipboardViewer* viewer)
{
    // The spy counts from here on, so an earlier timeout does not satisfy the wait. Slots
    // connected directly to the same timeout have run by the time wait() returns; after a second
    // without a timeout it returns false.
    QSignalSpy tick(viewer->Timer1(), &QTimer::timeout);
    return tick.wait(1000);
}

// What a message box showed, pressed away as soon as it opens.
struct MessageSeen
{
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Presses OK on the next message box (object name "MessageBox") that opens
// above the modal dialog that is open now.
void answerNextMessageBox(MessageSeen* seen)
{
    // Polling from a timer owned by the application lets this function return before the box
    // exists. The caller's MessageSeen must stay alive until the box has been answered.
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // While the viewer is still the active modal widget the cast gives null, and the poll
        // simply tries again at the next timeout.
        if (!box || !box->isVisible() || box->objectName() != QLatin1String("MessageBox"))
            return;
        // Stopped before the click, so that events handled while the box closes cannot run this
        // lambda again. The timer is inside its own signal here, hence deleteLater instead of a
        // direct delete.
        poll->stop();
        poll->deleteLater();
        // The box is read before OK is pressed, because it may no longer exist after the click.
        seen->shown = true;
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    poll->start(10);
}

} // namespace

class TestClipboardViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opening_fillsFromClipboard_andWritesNothing();
    void closing_destroysTheViewer_andReopeningReadsAgain();
    void typing_writesWholeText_andNextTickKeepsCaret_data();
    void typing_writesWholeText_andNextTickKeepsCaret();
    void deletingAllText_writesEmptyText();
    void anotherProgramsText_appearsWithinATick_data();
    void anotherProgramsText_appearsWithinATick();
    void clipboardWithoutText_showsEmptyBox_andStaysUntouched_data();
    void clipboardWithoutText_showsEmptyBox_andStaysUntouched();
    void failedWrite_showsMessage_andClipboardTextReturns();
    void escape_leavesTheViewerOpen();
    void playback_stepsUnderTheViewer();

private:
    // Opens the viewer by Edit > "Clipboard Contents" (or shows `viewer`)
    // and runs `inViewer` in it; the viewer is closed afterwards by its
    // close box if `inViewer` left it open.
    void openViewer(const std::function<void(ClipboardViewer*)>& inViewer,
                    ClipboardViewer* viewer = nullptr);

    // Holds a new window for each test and each data row; init creates it and cleanup destroys it.
    std::unique_ptr<MainWindow> m_main;
};

void TestClipboardViewer::initTestCase()
{
    TestUtil::applyLook();
}

void TestClipboardViewer::init()
{
    // The "empty clipboard" row sets no text of its own and relies on this.
    desktopClipboard()->clear();
    m_main = std::make_unique<MainWindow>();
    m_main->show();
    // The tests send keys and compare the focus widget, which both need an active window.
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
}

void TestClipboardViewer::cleanup()
{
    m_main.reset();
    // Objects released with deleteLater wait for an event loop; flushing them here keeps them from
    // living on into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestClipboardViewer::openViewer(const std::function<void(ClipboardViewer*)>& inViewer,
                                     ClipboardViewer* viewer)
{
    bool opened = false;
    // The callback is registered before the dialog opens, because the opening call below returns
    // only once the dialog has closed.
    TestUtil::whenModal([&](QWidget* modal) {
        opened = true;
        // Closing destroys the viewer, so a lambda that closed it leaves this pointer null and the
        // close below is skipped.
        QPointer<ClipboardViewer> shown = qobject_cast<ClipboardViewer*>(modal);
        QVERIFY(shown);
        inViewer(shown);
        if (shown)
            shown->close();
    });
    if (viewer)
        viewer->showModally();
    else
        m_main->menuAction("m_clipboard")->trigger();
    // Without a dialog none of the checks in the lambda would have run, and the test would pass
    // without testing anything.
    QVERIFY(opened);
}

void TestClipboardViewer::opening_fillsFromClipboard_andWritesNothing()
{
    desktopClipboard()->setText(QStringLiteral("bind a \"exec n1\"\nbind b \"exec n2\"\n"));
    // Created after setText, so the test's own write is not counted and the expected total is 0.
    QSignalSpy writes(desktopClipboard(), &QClipboard::dataChanged);

    openViewer([&](ClipboardViewer* viewer) {
        QCOMPARE(viewer->objectName(), QStringLiteral("Form11"));
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Vusk - Clipboard Contents"));
        QVERIFY(!viewer->windowIcon().isNull());
        ByteTextEdit* box = viewer->findChild<ByteTextEdit*>(QStringLiteral("Text1"));
        QCOMPARE(box, viewer->Text1());
        const QByteArray lines("bind a \"exec n1\"\r\nbind b \"exec n2\"\r\n");
        QCOMPARE(box->bytes(), lines);
        // The caret opens at the end of the text. Positions count bytes with each line break as
        // two: two lines of 16 characters plus CR LF put it at 36.
        QCOMPARE(box->selStart(), int(lines.size()));
        QCOMPARE(QApplication::focusWidget(), box);
        QVERIFY(waitForTick(viewer));
        // The second tick compares against a box that has already been refreshed once, a state the
        // first tick does not cover.
        QVERIFY(waitForTick(viewer));
        QCOMPARE(box->selStart(), int(lines.size()));
    });
    QCOMPARE(writes.count(), 0);
}

void TestClipboardViewer::closing_destroysTheViewer_andReopeningReadsAgain()
{
    desktopClipboard()->setText(QStringLiteral("first"));
    QPointer<ClipboardViewer> first;
    openViewer([&](ClipboardViewer* viewer) {
        first = viewer;
        QCOMPARE(viewer->Text1()->bytes(), QByteArray("first"));
    });
    // The pointer turns null only when the viewer is destroyed, so a dialog that was merely hidden
    // would fail here.
    QVERIFY(first.isNull());

    desktopClipboard()->setText(QStringLiteral("second"));
    openViewer(
        [&](ClipboardViewer* viewer) { QCOMPARE(viewer->Text1()->bytes(), QByteArray("second")); });
}

void TestClipboardViewer::typing_writesWholeText_andNextTickKeepsCaret_data()
{
    // A null "clipboard" leaves the cleared clipboard alone, and "caret" is a byte position in the
    // box, not in the clipboard text.
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QByteArray>("typed");
    QTest::newRow("one line") << QStringLiteral("bind k") << 4 << QByteArray("bindX k");
    // In the box the text is "one", CR, LF, "two" and so on, so position 5 is just before "two"
    // although the clipboard text has only four characters before it.
    QTest::newRow("after a line break")
        << QStringLiteral("one\ntwo\nthree") << 5 << QByteArray("one\r\nXtwo\r\nthree");
    // Position 10 lies past the 8 bytes of this text; the caret stops at the end and the X lands
    // after "two".
    QTest::newRow("Windows line breaks")
        << QStringLiteral("one\r\ntwo") << 10 << QByteArray("one\r\ntwoX");
    QTest::newRow("empty clipboard") << QString() << 0 << QByteArray("X");
}

void TestClipboardViewer::typing_writesWholeText_andNextTickKeepsCaret()
{
    QFETCH(QString, clipboard);
    QFETCH(int, caret);
    QFETCH(QByteArray, typed);
    if (!clipboard.isNull())
        desktopClipboard()->setText(clipboard);

    openViewer([&](ClipboardViewer* viewer) {
        ByteTextEdit* box = viewer->Text1();
        box->setSelStart(caret);
        // The spy starts after the viewer has opened and the caret is placed, so the single write
        // expected below is the key press.
        QSignalSpy writes(desktopClipboard(), &QClipboard::dataChanged);
        QTest::keyClick(box, 'X');
        QCOMPARE(writes.count(), 1);
        // The same write is read in two forms: Clipboard::text() gives bytes with CR LF, while the
        // desktop clipboard holds plain line feeds, even where it held Windows line breaks before.
        QCOMPARE(Clipboard::text(), typed);
        QCOMPARE(desktopClipboard()->text(), QString::fromLatin1(typed).replace("\r\n", "\n"));

        const int caretAfter = box->selStart();
        QSignalSpy boxChanges(box, &ByteTextEdit::bytesChanged);
        QVERIFY(waitForTick(viewer));
        QVERIFY(waitForTick(viewer));
        // The viewer's own write comes back as clipboard text at the next tick and must be
        // recognised as what the box already shows, or the caret could jump while the user types.
        QCOMPARE(boxChanges.count(), 0);
        QCOMPARE(box->bytes(), typed);
        QCOMPARE(box->selStart(), caretAfter);

        // A selection the user made stays over a refresh too.
        box->setSelection(0, 1);
        QVERIFY(waitForTick(viewer));
        QCOMPARE(box->selStart(), 0);
        QCOMPARE(box->selLength(), 1);
        // Still the one write from the key press: neither the selection nor the ticks wrote
        // anything.
        QCOMPARE(writes.count(), 1);
    });
}

void TestClipboardViewer::deletingAllText_writesEmptyText()
{
    desktopClipboard()->setText(QStringLiteral("bind a\nbind b"));
    openViewer([&](ClipboardViewer* viewer) {
        ByteTextEdit* box = viewer->Text1();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QCOMPARE(box->bytes(), QByteArray());
        // The deletion has to reach the clipboard as empty text; otherwise the following tick
        // would find the old text there and could bring it back.
        QCOMPARE(desktopClipboard()->text(), QString());
        QVERIFY(waitForTick(viewer));
        QCOMPARE(box->bytes(), QByteArray());
    });
}

void TestClipboardViewer::anotherProgramsText_appearsWithinATick_data()
{
    QTest::addColumn<QString>("copied");
    QTest::addColumn<QByteArray>("shown");
    // The no-break space and the euro sign each become one byte, 0xA0 and 0x80, and the line feed
    // becomes CR LF.
    QTest::newRow("desktop line breaks")
        << QStringLiteral("new\ntext \u00a0\u20ac") << QByteArray("new\r\ntext \xa0\x80");
    QTest::newRow("Windows line breaks")
        << QStringLiteral("one\r\ntwo\r\n") << QByteArray("one\r\ntwo\r\n");
    QTest::newRow("lone CR") << QStringLiteral("one\rtwo") << QByteArray("one\r\ntwo");
}

void TestClipboardViewer::anotherProgramsText_appearsWithinATick()
{
    QFETCH(QString, copied);
    QFETCH(QByteArray, shown);
    desktopClipboard()->setText(QStringLiteral("old"));
    openViewer([&](ClipboardViewer* viewer) {
        ByteTextEdit* box = viewer->Text1();
        QSignalSpy writes(desktopClipboard(), &QClipboard::dataChanged);
        // This stands in for the other program, and it is the one write counted at the end of the
        // test.
        desktopClipboard()->setText(copied);
        QVERIFY(waitForTick(viewer));
        QCOMPARE(box->bytes(), shown);

        // Once shown, the same text never counts as a change again.
        box->setSelStart(6);
        // Position 6 is short of the end in all three texts, of 12, 10 and 8 bytes, so a caret
        // sent to either end by a refresh would be noticed.
        QSignalSpy boxChanges(box, &ByteTextEdit::bytesChanged);
        QVERIFY(waitForTick(viewer));
        QVERIFY(waitForTick(viewer));
        QCOMPARE(boxChanges.count(), 0);
        QCOMPARE(box->selStart(), 6);
        QCOMPARE(writes.count(), 1);
        // The box shows CR LF for a lone CR or LF, but the clipboard keeps the line breaks it was
        // given.
        QCOMPARE(desktopClipboard()->text(), copied);
    });
}

void TestClipboardViewer::clipboardWithoutText_showsEmptyBox_andStaysUntouched_data()
{
    QTest::addColumn<bool>("beforeOpening");
    QTest::newRow("picture copied before opening") << true;
    QTest::newRow("picture copied while open") << false;
}

void TestClipboardViewer::clipboardWithoutText_showsEmptyBox_andStaysUntouched()
{
    QFETCH(bool, beforeOpening);
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    desktopClipboard()->setText(QStringLiteral("text before"));
    if (beforeOpening)
        desktopClipboard()->setImage(picture);

    openViewer([&](ClipboardViewer* viewer) {
        QSignalSpy writes(desktopClipboard(), &QClipboard::dataChanged);
        if (!beforeOpening)
            desktopClipboard()->setImage(picture);
        QVERIFY(waitForTick(viewer));
        QVERIFY(waitForTick(viewer));
        QCOMPARE(viewer->Text1()->bytes(), QByteArray());
        // With the picture copied beforehand the spy sees nothing; otherwise it sees just the
        // setImage call above.
        QCOMPARE(writes.count(), beforeOpening ? 0 : 1);
        const QMimeData* data = desktopClipboard()->mimeData();
        QVERIFY(data && data->hasImage());
        // Writing the emptied box back would replace the picture with empty text, which these
        // checks would catch.
        QVERIFY(!data->hasText());
        QCOMPARE(desktopClipboard()->image().pixelColor(0, 0), QColor(Qt::red));
    });
}

void TestClipboardViewer::failedWrite_showsMessage_andClipboardTextReturns()
{
    desktopClipboard()->setText(QStringLiteral("kept"));
    QList<QByteArray> attempts;
    // The second argument replaces the function that writes the clipboard. This one records each
    // attempt and reports failure without touching the clipboard.
    auto* viewer = new ClipboardViewer(m_main.get(), [&attempts](const QByteArray& text) {
        attempts << text;
        return false;
    });
    QPointer<ClipboardViewer> guard(viewer);

    MessageSeen seen;
    openViewer(
        [&](ClipboardViewer* shown) {
            QCOMPARE(shown, viewer);
            // Armed before the key press, because the message may open while the key is being
            // handled.
            answerNextMessageBox(&seen);
            QTest::keyClick(shown->Text1(), 'S');
            // The caret starts at the end of "kept", so the typed S gives "keptS", and the writer
            // receives the whole text.
            QCOMPARE(attempts, QList<QByteArray>{"keptS"});
            QTRY_VERIFY(seen.shown);
            // The edit never reached the clipboard; the next refresh shows
            // the clipboard's text again.
            QCOMPARE(desktopClipboard()->text(), QStringLiteral("kept"));
            QTRY_COMPARE(shown->Text1()->bytes(), QByteArray("kept"));
            // Putting the clipboard's text back into the box must not count as an edit, or it
            // would cause another failing write and another message.
            QCOMPARE(attempts.size(), 1);
        },
        viewer);

    QVERIFY(guard.isNull());
    QCOMPARE(seen.title, QStringLiteral("Vusk"));
    QCOMPARE(seen.text, QStringLiteral("You cannot paste in clipboard!"));
    QCOMPARE(seen.icon, QMessageBox::Warning);
}

void TestClipboardViewer::escape_leavesTheViewerOpen()
{
    desktopClipboard()->setText(QStringLiteral("text"));
    openViewer([&](ClipboardViewer* viewer) {
        // A dialog normally closes on Escape, so the key is sent both to the box that has the
        // focus and to the dialog itself.
        QTest::keyClick(viewer->Text1(), Qt::Key_Escape);
        QTest::keyClick(viewer, Qt::Key_Escape);
        QVERIFY(viewer->isVisible());
        QCOMPARE(desktopClipboard()->text(), QStringLiteral("text"));
    });
}

void TestClipboardViewer::playback_stepsUnderTheViewer()
{
    for (int k = 1; k <= 8; ++k)
        m_main->setFrameText(k, "f" + QByteArray::number(k));
    // Playback starts from frame 8, so the step awaited below is the one that wraps round to frame
    // 1 and its text "f1".
    m_main->selectFrameOption(8);
    desktopClipboard()->setText(QStringLiteral("text"));

    openViewer([&](ClipboardViewer* viewer) {
        // The viewer is modal and blocks the mouse for the main window, but click() calls the
        // button directly and still works.
        m_main->button("Command8")->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_main->Label1()->text(), QStringLiteral("1"), 3000);
        QCOMPARE(m_main->Text3()->bytes(), QByteArray("f1"));
        // A playback step must not take the focus or the modal state away from the viewer, nor
        // change its text.
        QCOMPARE(QApplication::activeModalWidget(), viewer);
        QCOMPARE(QApplication::focusWidget(), viewer->Text1());
        QCOMPARE(viewer->Text1()->bytes(), QByteArray("text"));
    });
}

QTEST_MAIN(TestClipboardViewer)
#include "tst_clipboardviewer.moc"
