/*
 * Tests the direction dialog, which four openers of the editor share, one for each verb. A click
 * on an arrow inverts the flag of that verb and arrow and inserts the word with "+" or "-" into
 * the script; the centre picture, Picture13, leaves without inserting. The flags last from one
 * opening to the next and decide which image each arrow shows. As open() returns only when the
 * dialog has gone, every lambda must end by leaving it, and what it captures is compared
 * afterwards.
 */
#include "dialogtest.h"

#include "editor/editorimages.h"
#include "platform/bytetextedit.h"

#include <QLabel>
#include <QPointer>

using namespace DialogTest;

namespace {

// Which image an arrow picture shows: "on", "off" or "" for neither.
QString imageOf(QWidget* dialog, const char* name, Arrow arrow)
{
    const QImage shown = static_cast<QLabel*>(control(dialog, name))->pixmap().toImage();
    // The expected image is converted first, because images of different pixel formats compare as
    // unequal even when they look the same.
    if (shown == EditorImages::arrowOn(arrow).convertToFormat(shown.format()))
        return QStringLiteral("on");
    if (shown == EditorImages::arrowOff(arrow).convertToFormat(shown.format()))
        return QStringLiteral("off");
    // An empty result makes a wrong or missing image fail the comparison and not pass for "off".
    return QString();
}

struct ArrowPicture
{
    const char* name;
    Arrow arrow;
};
// The order here is the order of the states in shown(): after the prompt at index 0, index 1 is
// up, 2 down, 3 left and 4 right.
constexpr ArrowPicture ArrowPictures[] = {{"Picture1", Arrow::Up},
                                          {"Picture2", Arrow::Down},
                                          {"Picture3", Arrow::Left},
                                          {"Picture4", Arrow::Right}};

// What a dialog shows at its opening: the prompt, then for each arrow
// "hidden", "on" or "off".
QStringList shown(QWidget* dialog)
{
    QStringList state{static_cast<QLabel*>(control(dialog, "Label1"))->text()};
    for (const ArrowPicture& picture : ArrowPictures) {
        // isVisible() is false for every child of a hidden dialog, so shown() has to run before
        // the click that leaves the dialog; afterwards each arrow would read "hidden".
        state << (control(dialog, picture.name)->isVisible()
                      ? imageOf(dialog, picture.name, picture.arrow)
                      : QStringLiteral("hidden"));
    }
    return state;
}

} // namespace

// The flags live as long as m_dialogs. init() creates it anew for each test and each data row, so
// every row starts with all flags off.
class TestDirectionDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestUtil::applyLook(); }

    void init()
    {
        m_editor = startRun(m_dialogs, Extras::Hidden);
        m_editor->show();
    }

    // The editor is deleted before the dialogs it is connected to.
    void cleanup() { endRun(m_dialogs, m_editor); }

    // Each pick is "opener:picture"; the caret stays where the last
    // insertion left it.
    void flagsPerVerbAndArrow_data()
    {
        QTest::addColumn<QStringList>("picks");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("caret");
        QTest::newRow("move up") << QStringList{"Command3:Picture1"} << QByteArray("+forward") << 8;
        // The second pick finds the flag on and turns it off, hence the minus: 8 + 1 + 8 = 17.
        QTest::newRow("move up twice") << QStringList{"Command3:Picture1", "Command3:Picture1"}
                                       << QByteArray("+forward;-forward") << 17;
        QTest::newRow("move up, move down") << QStringList{"Command3:Picture1", "Command3:Picture2"}
                                            << QByteArray("+forward;+back") << 14;
        // The same picture under two verbs stands for two flags, so the second pick gives
        // "+moveup" and not "-forward": 8 + 1 + 7 = 16.
        QTest::newRow("move up, swim up") << QStringList{"Command3:Picture1", "Command4:Picture1"}
                                          << QByteArray("+forward;+moveup") << 16;
        // The pick of the right arrow in between does not touch the left flag, so the third pick
        // still turns it off: 5 + 1 + 6 + 1 + 5 = 18.
        QTest::newRow("turn left, right, left")
            << QStringList{"Command5:Picture3", "Command5:Picture4", "Command5:Picture3"}
            << QByteArray("+left;+right;-left") << 18;
        // The third pick turns the flag on again: 9 + 1 + 9 + 1 + 9 = 29.
        QTest::newRow("look down three times")
            << QStringList{"Command6:Picture2", "Command6:Picture2", "Command6:Picture2"}
            << QByteArray("+lookdown;-lookdown;+lookdown") << 29;
        // Picks under other verbs come between the two for "moveright", whose flag still holds: 10
        // + 1 + 9 + 1 + 7 + 1 + 10 = 39.
        QTest::newRow("move right, swim down, look up, move right")
            << QStringList{"Command3:Picture4", "Command4:Picture2", "Command6:Picture1",
                           "Command3:Picture4"}
            << QByteArray("+moveright;+movedown;+lookup;-moveright") << 39;
    }
    void flagsPerVerbAndArrow()
    {
        QFETCH(QStringList, picks);
        QFETCH(QByteArray, expected);
        QFETCH(int, caret);
        for (const QString& pick : picks) {
            // "Command3:Picture1" splits at the colon into the opener, Command3, and the picture
            // to click, Picture1.
            const QByteArray opener = pick.section(u':', 0, 0).toLatin1();
            const QByteArray picture = pick.section(u':', 1, 1).toLatin1();
            // Each opening is complete before the next begins, so every pick starts from the flags
            // and the caret that the one before it left.
            open(m_editor, opener, [&](QWidget* dialog) { click(dialog, picture); });
        }
        QCOMPARE(m_editor->text()->bytes(), expected);
        QCOMPARE(m_editor->text()->selStart(), caret);
        QCOMPARE(m_editor->text()->selLength(), 0);
    }

    void arrowsOfEachVerb_data()
    {
        QTest::addColumn<QByteArray>("opener");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Move") << QByteArray("Command3")
                              << QStringList{"Select a direction to move:", "off", "off", "off",
                                             "off"};
        QTest::newRow("Swim") << QByteArray("Command4")
                              << QStringList{"Select a direction to swim:", "off", "off", "hidden",
                                             "hidden"};
        QTest::newRow("Turn") << QByteArray("Command5")
                              << QStringList{"Select a direction to turn:", "hidden", "hidden",
                                             "off", "off"};
        QTest::newRow("Look") << QByteArray("Command6")
                              << QStringList{"Select a direction to look:", "off", "off", "hidden",
                                             "hidden"};
    }
    void arrowsOfEachVerb()
    {
        QFETCH(QByteArray, opener);
        QFETCH(QStringList, expected);
        // Another verb first: its arrows must not stay shown.
        const QByteArray other = opener == "Command5" ? "Command3" : "Command5";
        // The other verb is "turn", or "move" when "turn" itself is tested. "turn" shows left and
        // right, which "swim" and "look" must hide again. The centre picture leaves the flags as
        // they are, so the expected images stay "off".
        open(m_editor, other, [](QWidget* dialog) { click(dialog, "Picture13"); });
        QStringList state;
        bool centreShown = false;
        open(m_editor, opener, [&](QWidget* dialog) {
            state = shown(dialog);
            // The centre picture has to be there for every verb, being the way out that inserts
            // nothing.
            centreShown = control(dialog, "Picture13")->isVisible();
            click(dialog, "Picture13");
        });
        QCOMPARE(state, expected);
        QVERIFY(centreShown);
    }

    void imagesFollowTheFlags()
    {
        QStringList afterMoveUp, swim, afterSecondMoveUp;
        QString clickedImage;
        open(m_editor, "Command3", [](QWidget* dialog) { click(dialog, "Picture1"); });
        open(m_editor, "Command3", [&](QWidget* dialog) {
            afterMoveUp = shown(dialog);
            click(dialog, "Picture13");
        });
        open(m_editor, "Command4", [&](QWidget* dialog) {
            // "forward" is on by now, but under "swim" the up arrow stands for "moveup", which is
            // still off.
            swim = shown(dialog);
            click(dialog, "Picture1");
        });
        open(m_editor, "Command3", [&](QWidget* dialog) {
            click(dialog, "Picture1");
            // The clicked arrow takes its other image as the dialog hides.
            clickedImage = imageOf(dialog, "Picture1", Arrow::Up);
        });
        open(m_editor, "Command3", [&](QWidget* dialog) {
            // A further opening shows that the images are also set from the flags each time and do
            // not merely keep the last click.
            afterSecondMoveUp = shown(dialog);
            click(dialog, "Picture13");
        });
        QCOMPARE(afterMoveUp,
                 (QStringList{"Select a direction to move:", "on", "off", "off", "off"}));
        QCOMPARE(swim,
                 (QStringList{"Select a direction to swim:", "off", "off", "hidden", "hidden"}));
        QCOMPARE(clickedImage, QStringLiteral("off"));
        QCOMPARE(afterSecondMoveUp,
                 (QStringList{"Select a direction to move:", "off", "off", "off", "off"}));
        QCOMPARE(m_editor->text()->bytes(), QByteArray("+forward;+moveup;-forward"));
    }

    void separatorAndSelection_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QByteArray>("opener");
        QTest::addColumn<QByteArray>("picture");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("caret");
        // "cd" is replaced, and the "b" before it calls for a semicolon: 2 + 1 + 9 = 12.
        QTest::newRow("selection after a letter")
            << QByteArray("abcdef") << 2 << 2 << QByteArray("Command3") << QByteArray("Picture3")
            << QByteArray("ab;+moveleftef") << 12;
        // The semicolon already before the selection serves as the separator, so none is added: 2
        // + 9 = 11.
        QTest::newRow("selection after a semicolon")
            << QByteArray("a;cd") << 2 << 2 << QByteArray("Command3") << QByteArray("Picture3")
            << QByteArray("a;+moveleft") << 11;
        // At position 1 no separator is added, even after a letter: 1 + 9 = 10.
        QTest::newRow("caret at 1") << QByteArray("x") << 1 << 0 << QByteArray("Command6")
                                    << QByteArray("Picture2") << QByteArray("x+lookdown") << 10;
        // The command follows an opening quote directly: 5 + 7 = 12.
        QTest::newRow("after a quote")
            << QByteArray("say \"") << 5 << 0 << QByteArray("Command4") << QByteArray("Picture1")
            << QByteArray("say \"+moveup") << 12;
        // The line break gets no special treatment: the character before the caret is a line feed,
        // so a semicolon is added at the start of the line. CR and LF count as two positions: 4 +
        // 1 + 6 = 11.
        QTest::newRow("start of a second line")
            << QByteArray("ab\r\ncd") << 4 << 0 << QByteArray("Command5") << QByteArray("Picture4")
            << QByteArray("ab\r\n;+rightcd") << 11;
        // Long enough that the caret, 40000 before and 40000 + 1 + 8 = 40009 after, does not fit a
        // signed 16-bit number.
        const QByteArray longText(40000, 'a');
        QTest::newRow("caret beyond 32767")
            << longText << 40000 << 0 << QByteArray("Command3") << QByteArray("Picture1")
            << longText + ";+forward" << 40009;
    }
    void separatorAndSelection()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QByteArray, opener);
        QFETCH(QByteArray, picture);
        QFETCH(QByteArray, expected);
        QFETCH(int, caret);
        // Each row is the first pick in its run, so the inserted word has a "+" in all of them.
        verifyInsertion(
            m_editor, text, selStart, selLength, opener,
            [&](QWidget* dialog) { click(dialog, picture); }, expected, caret);
    }

    void centrePictureInsertsNothing()
    {
        open(m_editor, "Command3", [](QWidget* dialog) { click(dialog, "Picture1"); });
        // A selection that the two visits below must leave as it is.
        m_editor->text()->setSelection(2, 3);
        QStringList before, after;
        open(m_editor, "Command3", [&](QWidget* dialog) {
            before = shown(dialog);
            click(dialog, "Picture13");
        });
        // Leaving by the centre picture empties the chosen direction, although "forward" was
        // picked in the opening before.
        QCOMPARE(m_dialogs->directionState().MoveDirection, QByteArray());
        open(m_editor, "Command3", [&](QWidget* dialog) {
            after = shown(dialog);
            click(dialog, "Picture13");
        });
        QCOMPARE(m_editor->text()->bytes(), QByteArray("+forward"));
        QCOMPARE(m_editor->text()->selStart(), 2);
        QCOMPARE(m_editor->text()->selLength(), 3);
        QCOMPARE(after, before);
        // Equality alone would also hold if both openings showed nothing but "off"; this makes
        // sure that the flag set at the start is still seen.
        QCOMPARE(after[1], QStringLiteral("on"));
    }

    void closeBoxInsertsNothing()
    {
        open(m_editor, "Command3", [](QWidget* dialog) { click(dialog, "Picture1"); });
        QPointer<QWidget> closed;
        open(m_editor, "Command3", [&](QWidget* dialog) {
            closed = dialog;
            closeBox(dialog);
        });
        // The close box destroys the dialog, perhaps only after another turn of the event loop, so
        // the check is retried.
        QTRY_VERIFY(closed.isNull());
        QCOMPARE(m_editor->text()->bytes(), QByteArray("+forward"));
        // Unlike the centre picture, the close box leaves the direction of the last pick in place.
        QCOMPARE(m_dialogs->directionState().MoveDirection, QByteArray("forward"));

        // Created afresh, and set up from the flags as before.
        QWidget* reopened = nullptr;
        QStringList state;
        open(m_editor, "Command3", [&](QWidget* dialog) {
            reopened = dialog;
            state = shown(dialog);
            click(dialog, "Picture1");
        });
        QVERIFY(reopened);
        QCOMPARE(state, (QStringList{"Select a direction to move:", "on", "off", "off", "off"}));
        // The flag outlived the destroyed dialog: the click on the same arrow now turns it off.
        QCOMPARE(m_editor->text()->bytes(), QByteArray("+forward;-forward"));
    }

    void pressOffset()
    {
        // The picture's place after each mouse event, captured in the lambda and compared once the
        // dialog has gone.
        QRect atRest, leftPressed, bothPressed, rightReleased, released;
        bool stillShown = false;
        open(m_editor, "Command3", [&](QWidget* dialog) {
            QWidget* picture = control(dialog, "Picture4");
            QWindow* window = dialog->windowHandle();
            const QPoint centre = centreOf(dialog, "Picture4");
            atRest = picture->geometry();
            QTest::mousePress(window, Qt::LeftButton, {}, centre);
            leftPressed = picture->geometry();
            // A second button goes down while the first is held; the shifts add up, 2 pixels for
            // each button in both directions.
            QTest::mousePress(window, Qt::RightButton, Qt::NoModifier, centre);
            bothPressed = picture->geometry();
            QTest::mouseRelease(window, Qt::RightButton, {}, centre);
            // One release takes back one shift, so with the left button still down the picture
            // stays 2 pixels off.
            rightReleased = picture->geometry();
            // Released away from the picture: no click.
            QTest::mouseMove(window, QPoint(2, 2));
            QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(2, 2));
            // The release at (2, 2) lies off the picture but must still reach it and bring it back
            // to rest: Qt sends mouse events to the widget that was pressed until the buttons are
            // up.
            released = picture->geometry();
            stillShown = dialog->isVisible();
            // A full click with the right button moves the picture but picks nothing, so the
            // dialog must stay open.
            click(dialog, "Picture4", Qt::RightButton);
            // Both attempts have to leave the dialog open: the left release elsewhere and the
            // right click.
            stillShown = stillShown && dialog->isVisible();
            click(dialog, "Picture13");
        });
        QCOMPARE(leftPressed, atRest.translated(2, 2));
        QCOMPARE(bothPressed, atRest.translated(4, 4));
        QCOMPARE(rightReleased, atRest.translated(2, 2));
        QCOMPARE(released, atRest);
        QVERIFY(stillShown);
        // The dialog was left by the centre picture, so any text here would come from one of the
        // presses.
        QCOMPARE(m_editor->text()->bytes(), QByteArray());
        QCOMPARE(m_dialogs->directionState().MoveDirection, QByteArray());
    }

    void escapeLeavesNothing()
    {
        bool stillShown = false;
        open(m_editor, "Command3", [&](QWidget* dialog) {
            // A plain QDialog closes on Escape, and Return would press a default button; this
            // dialog must react to neither.
            QTest::keyClick(dialog, Qt::Key_Escape);
            QTest::keyClick(dialog, Qt::Key_Return);
            stillShown = dialog->isVisible();
            // Ends the modal loop and also shows that the arrows still work after the two keys.
            click(dialog, "Picture2");
        });
        QVERIFY(stillShown);
        QCOMPARE(m_editor->text()->bytes(), QByteArray("+back"));
    }

private:
    std::unique_ptr<EditorDialogs> m_dialogs;
    ScriptEditor* m_editor = nullptr;
};

QTEST_MAIN(TestDirectionDialog)
#include "tst_directiondialog.moc"
