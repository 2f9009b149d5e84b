/*
 * Tests the character picker on a real main window: pointing at a cell of the two pictures
 * highlights a code, a mouse button then edits Text3 with it, and three push buttons convert the
 * text. Edits must reach the current frame's stored text as well, so both are compared. The
 * table-driven tests call the picker directly or click a converter, while the long test sends
 * mouse events through the QWindow. The window is built anew for each data row, which makes
 * "nothing highlighted yet" a state to start from.
 */
#include "app/mainwindow.h"
#include "namer/characterpicker.h"
#include "namer/characterpicture.h"
#include "platform/bytelineedit.h"
#include "platform/bytetextedit.h"
#include "testutil.h"

#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// Points at the cell of a code through the picker, as a move of the
// pointer over the picture that shows it.
void highlight(CharacterPicker* picker, int code)
{
    // Five codes fill a row, columns are 56 pixels apart and rows 8; the added 1 skips the top
    // row, which holds no code. Code 65 has index 64, so column 4 and row 12, and the point is x =
    // 244, y = 108. Code 255 is index 69 of Picture2: column 4, row 13, y = 116.
    const PictureId picture = code <= 185 ? PictureId::Picture1 : PictureId::Picture2;
    const int index = code - codeOffset(picture) - 1;
    const int x = 56 * (index % 5) + 20;
    const int y = 8 * (index / 5 + 1) + 4;
    // HighlightCell takes twips, at 15 to the pixel.
    picker->HighlightCell(picture, QPointF(15 * x, 15 * y));
}

// A point of a picture's client area in the main window's coordinates.
QPoint at(const MainWindow& window, CharacterPicture* picture, int x, int y)
{
    // contentsRect leaves out the border, so (0, 0) is the first pixel inside it.
    return picture->mapTo(&window, picture->contentsRect().topLeft() + QPoint(x, y));
}

// Grabbing renders the widget as it is painted now, boxes included. The lookup takes one image
// pixel per widget pixel, so it needs an unscaled display.
QColor shownPixel(CharacterPicture* picture, int x, int y)
{
    const QImage shown = picture->grab().toImage();
    return shown.pixelColor(picture->contentsRect().topLeft() + QPoint(x, y));
}

} // namespace

class TestCharacterPicker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestUtil::applyLook(); }

    // Qt Test calls this before each data row as well as each plain test. The window must be
    // active, because hasFocus() is false for widgets of an inactive one.
    void init()
    {
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    void cleanup() { m_window.reset(); }

    void startsWithNothingHighlighted()
    {
        QVERIFY(m_window->Text1()->bytes().isEmpty());
        QVERIFY(m_window->Text2()->bytes().isEmpty());
        QCOMPARE(m_window->characterPicker()->state().HighlightCode, 0);
        QVERIFY(m_window->Picture1()->drawings().isEmpty());
        QCOMPARE(m_window->Picture1()->image().size(), QSize(267, 323));
        QCOMPARE(m_window->Picture2()->image().size(), QSize(267, 119));
    }

    void pickCharacter_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<int>("code"); // 0: nothing highlighted yet
        QTest::addColumn<int>("button");
        QTest::addColumn<QByteArray>("newText");
        QTest::addColumn<int>("newSelStart");
        QTest::addColumn<int>("newSelLength");
        const int left = Qt::LeftButton;
        const int right = Qt::RightButton;
        // Without a selection the caret ends up behind the inserted byte. With a selection the new
        // byte replaces it and stays selected, so a further click swaps that byte again, as the
        // two "replaces" rows show: "abcdef" becomes "aBef" and then "aCef".
        QTest::newRow("left inserts at the caret")
            << QByteArray("abc") << 1 << 0 << 65 << left << QByteArray("aAbc") << 2 << 0;
        QTest::newRow("right deletes before the caret")
            << QByteArray("aAbc") << 2 << 0 << 65 << right << QByteArray("abc") << 1 << 0;
        QTest::newRow("left replaces a selection")
            << QByteArray("abcdef") << 1 << 3 << 66 << left << QByteArray("aBef") << 1 << 1;
        QTest::newRow("left replaces the selected one")
            << QByteArray("aBef") << 1 << 1 << 67 << left << QByteArray("aCef") << 1 << 1;
        QTest::newRow("right deletes a selection")
            << QByteArray("abcdef") << 1 << 3 << 65 << right << QByteArray("aef") << 1 << 0;
        QTest::newRow("right at 0 changes nothing")
            << QByteArray("abc") << 0 << 0 << 65 << right << QByteArray("abc") << 0 << 0;
        // A line break counts as two bytes. Caret 4 lies behind the LF, so one right click leaves
        // the CR and puts the caret at 3.
        QTest::newRow("right after CR LF deletes the LF")
            << QByteArray("ab\r\ncd") << 4 << 0 << 65 << right << QByteArray("ab\rcd") << 3 << 0;
        QTest::newRow("left over a line break")
            << QByteArray("ab\r\ncd") << 1 << 4 << 65 << left << QByteArray("aAd") << 1 << 1;
        QTest::newRow("LF after a lone CR makes a line break")
            << QByteArray("a\rb") << 2 << 0 << 10 << left << QByteArray("a\r\nb") << 3 << 0;
        QTest::newRow("code 255") << QByteArray("ab") << 2 << 0 << 255 << left
                                  << QByteArray("ab\xFF") << 3 << 0;
        // With no code there is nothing to insert, yet the selection is still worked out as if one
        // byte had been: the caret goes from 1 to 2 but not past the end, and after deleting "bcd"
        // the byte at 1, 'e', is selected.
        QTest::newRow("left before a highlight moves the caret")
            << QByteArray("abc") << 1 << 0 << 0 << left << QByteArray("abc") << 2 << 0;
        QTest::newRow("left before a highlight at the end")
            << QByteArray("abc") << 3 << 0 << 0 << left << QByteArray("abc") << 3 << 0;
        QTest::newRow("left before a highlight deletes the selection")
            << QByteArray("abcdef") << 1 << 3 << 0 << left << QByteArray("aef") << 1 << 1;
        QTest::newRow("... and selects nothing at the end")
            << QByteArray("abcdef") << 4 << 2 << 0 << left << QByteArray("abcd") << 4 << 0;
        QTest::newRow("middle button changes nothing")
            << QByteArray("abc") << 1 << 1 << 65 << int(Qt::MiddleButton) << QByteArray("abc") << 1
            << 1;
        // 32767 is the largest signed 16-bit number, so these rows fail if a position is kept in
        // that type.
        const QByteArray large(40000, 'a');
        QTest::newRow("beyond 32767")
            << large << 40000 << 0 << 66 << left << large + 'B' << 40001 << 0;
        QTest::newRow("right beyond 32767")
            << large << 39000 << 0 << 66 << right << QByteArray(39999, 'a') << 38999 << 0;
    }
    void pickCharacter()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(int, code);
        QFETCH(int, button);
        QFETCH(QByteArray, newText);
        QFETCH(int, newSelStart);
        QFETCH(int, newSelLength);

        CharacterPicker* picker = m_window->characterPicker();
        ByteTextEdit* text3 = m_window->Text3();
        // For code 0 the fresh window is left as it is, with HighlightCode still 0.
        if (code != 0)
            highlight(picker, code);
        QCOMPARE(picker->state().HighlightCode, code);
        text3->setBytes(text);
        text3->setSelection(selStart, selLength);
        // Focus is moved away first, so the last check proves that the pick brings it back to the
        // text box, with the middle button too.
        m_window->button("Command4")->setFocus();

        picker->PickCharacter(Qt::MouseButton(button));
        // The saved values are the selection before the edit and not the one that results from it.
        QCOMPARE(picker->SelStartSaved, selStart);
        QCOMPARE(picker->SelLengthSaved, selLength);
        QCOMPARE(text3->bytes(), newText);
        QCOMPARE(text3->selStart(), newSelStart);
        QCOMPARE(text3->selLength(), newSelLength);
        QCOMPARE(m_window->FrameText(1), newText);
        QVERIFY(text3->hasFocus());
    }

    void picksGoToTheCurrentFrame()
    {
        // Frame 3 becomes the current one, so the byte for 139, 0x8B, must land there and frame 1
        // must stay empty.
        m_window->option(3)->click();
        highlight(m_window->characterPicker(), 139);
        m_window->characterPicker()->PickCharacter(Qt::LeftButton);
        QCOMPARE(m_window->FrameText(3), QByteArray("\x8B"));
        QVERIFY(m_window->FrameText(1).isEmpty());
    }

    void converters_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QByteArray>("newText");
        // With no selection the whole text is converted, otherwise just the selected part.
        // Command4 adds 0x80 to letters, so 'A' 0x41 becomes 0xC1, and takes 0x1E from digits, so
        // '0' 0x30 becomes 0x12.
        QTest::newRow("whole text, funky") << QByteArray("Command4") << QByteArray("Az09 *@") << 2
                                           << 0 << QByteArray("\xC1\xFA\x12\x1B *@");
        QTest::newRow("selection, funky") << QByteArray("Command4") << QByteArray("xAz09y") << 1
                                          << 4 << QByteArray("x\xC1\xFA\x12\x1By");
        // Command5 swaps the case of letters and adds 0x80 to digits: '9' 0x39 becomes 0xB9.
        QTest::newRow("whole text, largecase")
            << QByteArray("Command5") << QByteArray("Az09") << 4 << 0 << QByteArray("aZ\xB0\xB9");
        QTest::newRow("selection over a line break, largecase")
            << QByteArray("Command5") << QByteArray("aA\r\nBb") << 1 << 4 << QByteArray("aa\r\nbb");
        // Command6 turns '*' into 0x01 and '@' into 0x8B; other bytes pass through, as in "abc"
        // below.
        QTest::newRow("whole text, pixel") << QByteArray("Command6") << QByteArray("*@*\r\n@") << 0
                                           << 0 << QByteArray("\x01\x8B\x01\r\n\x8B");
        QTest::newRow("160 and line breaks pass")
            << QByteArray("Command4") << QByteArray("A\r\nb\xA0\r\n") << 3 << 0
            << QByteArray("\xC1\r\n\xE2\xA0\r\n");
        QTest::newRow("nothing to convert")
            << QByteArray("Command6") << QByteArray("abc") << 1 << 1 << QByteArray("abc");
        QTest::newRow("empty box")
            << QByteArray("Command5") << QByteArray() << 0 << 0 << QByteArray();
        // The dots are not converted, so the two letters at offset 40000 show whether the
        // selection was found that far in.
        const QByteArray large = QByteArray(40000, '.') + "Az";
        QTest::newRow("selection beyond 32767")
            << QByteArray("Command4") << large << 40000 << 2 << QByteArray(40000, '.') + "\xC1\xFA";
    }
    void converters()
    {
        QFETCH(QByteArray, button);
        QFETCH(QByteArray, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QByteArray, newText);

        ByteTextEdit* text3 = m_window->Text3();
        text3->setBytes(text);
        text3->setSelection(selStart, selLength);
        QPushButton* converter = m_window->button(button.constData());
        converter->setFocus();

        converter->click();
        QCOMPARE(text3->bytes(), newText);
        // One byte replaces one byte, so the length is unchanged and the old selection still fits.
        QCOMPARE(text3->selStart(), selStart);
        QCOMPARE(text3->selLength(), selLength);
        QCOMPARE(m_window->FrameText(1), newText);
        QVERIFY(text3->hasFocus());

        // The same button undoes its own work: 0xC1 goes back to 'A' and 0x8B to '@'. A new row
        // therefore needs a text that two passes bring back.
        converter->click();
        QCOMPARE(text3->bytes(), text);
        QCOMPARE(text3->selStart(), selStart);
        QCOMPARE(text3->selLength(), selLength);
        QCOMPARE(m_window->FrameText(1), text);
    }

    // The pointer and the buttons as the user moves and presses them, sent
    // to the main window's QWindow.
    void pointingAndClickingThroughTheWindow()
    {
        MainWindow& window = *m_window;
        QWindow* handle = window.windowHandle();
        CharacterPicture* picture1 = window.Picture1();
        CharacterPicture* picture2 = window.Picture2();
        const QColor red(255, 0, 0);
        const QColor green(0, 255, 0);

        // Pixel 0 of the client area is a gap; pixel 1 is in the zone.
        QTest::mouseMove(handle, at(window, picture1, 0, 12));
        QVERIFY(window.Text1()->bytes().isEmpty());
        // 56 is pixel 0 of the second column, so it is a gap again, and 57 with y = 8 is the first
        // point of code 2.
        QTest::mouseMove(handle, at(window, picture1, 56, 12));
        QVERIFY(window.Text1()->bytes().isEmpty());
        QTest::mouseMove(handle, at(window, picture1, 57, 8));
        QCOMPARE(window.Text1()->bytes(), QByteArray("2"));
        // y = 7 is still in the top row, which has no code, so the highlight stays at 2.
        QTest::mouseMove(handle, at(window, picture1, 35, 7));
        QCOMPARE(window.Text1()->bytes(), QByteArray("2"));
        QTest::mouseMove(handle, at(window, picture1, 35, 12));
        QCOMPARE(window.Text1()->bytes(), QByteArray("1"));
        // Text1 shows the code as a decimal number and Text2 the byte itself.
        QCOMPARE(window.Text2()->bytes(), QByteArray("\x01"));
        QCOMPARE(picture1->drawings().size(), 2);
        // The boxes lie one row above the pointer's: rows start at multiples of 8, y = 12 is in
        // row 1, and the box starts at 0. QRect includes both corner points, so this one is 11 by
        // 9 pixels.
        QCOMPARE(picture1->drawings()[0].pixels, QRect(QPoint(30, 0), QPoint(40, 8)));
        QCOMPARE(picture1->drawings()[0].colour, red);
        QCOMPARE(picture1->drawings()[1].pixels, QRect(QPoint(0, 0), QPoint(23, 8)));
        QCOMPARE(picture1->drawings()[1].colour, green);
        QCOMPARE(shownPixel(picture1, 30, 4), red);
        QCOMPARE(shownPixel(picture1, 40, 8), red);
        QCOMPARE(shownPixel(picture1, 35, 8), red);
        QCOMPARE(shownPixel(picture1, 0, 4), green);
        QCOMPARE(shownPixel(picture1, 23, 0), green);
        // One pixel inside the left edge is not red: the box is an outline and not a filled area.
        QVERIFY(shownPixel(picture1, 31, 4) != red);

        // The top row and a gap of the other picture: the boxes go, the
        // highlight stays, and a click inserts it.
        QTest::mouseMove(handle, at(window, picture2, 100, 3));
        QVERIFY(picture1->drawings().isEmpty());
        QVERIFY(picture2->drawings().isEmpty());
        QCOMPARE(shownPixel(picture1, 30, 4) == red, false);
        // x = 45 lies beyond the zone of the first column, so code 1 remains the one that the
        // click inserts.
        QTest::mouseMove(handle, at(window, picture2, 45, 50));
        QCOMPARE(window.Text1()->bytes(), QByteArray("1"));
        QTest::mouseClick(handle, Qt::LeftButton, {}, at(window, picture2, 45, 50));
        QCOMPARE(window.Text3()->bytes(), QByteArray("\x01"));
        QCOMPARE(window.FrameText(1), QByteArray("\x01"));
        QVERIFY(window.Text3()->hasFocus());

        // y = 115 is in row 14, so the index is 13 * 5 = 65 and the code 185 + 65 + 1 = 251. Its
        // box starts one row higher, at 104.
        QTest::mouseMove(handle, at(window, picture2, 10, 115));
        QCOMPARE(window.Text1()->bytes(), QByteArray("251"));
        QCOMPARE(picture2->drawings()[0].pixels, QRect(QPoint(30, 104), QPoint(40, 112)));

        // A held button keeps the moves on Picture2, far below it and over
        // Picture1 too.
        QTest::mousePress(handle, Qt::LeftButton, {}, at(window, picture2, 10, 115));
        QCOMPARE(window.Text3()->bytes(), QByteArray("\x01\xFB"));
        // Row 37 would give a code above 255; such a point leaves both the highlight and its boxes
        // in place, whereas a gap takes the boxes away.
        QTest::mouseMove(handle, at(window, picture2, 10, 300));
        QCOMPARE(window.Text1()->bytes(), QByteArray("251"));
        QCOMPARE(picture2->drawings()[0].pixels, QRect(QPoint(30, 104), QPoint(40, 112)));
        // Column 2 and row 7 give index 32 and so code 218.
        QTest::mouseMove(handle, at(window, picture2, 130, 60));
        QCOMPARE(window.Text1()->bytes(), QByteArray("218"));
        QTest::mouseMove(handle, at(window, picture1, 35, 12));
        QCOMPARE(window.Text1()->bytes(), QByteArray("218"));
        QVERIFY(picture1->drawings().isEmpty());
        // The release ends the hold on the mouse, so Picture1 can receive the next press.
        QTest::mouseRelease(handle, Qt::LeftButton, {}, at(window, picture1, 35, 12));

        // Below Picture1 a drag reaches the codes of Picture2.
        QTest::mousePress(handle, Qt::RightButton, {}, at(window, picture1, 35, 12));
        QCOMPARE(window.Text3()->bytes(), QByteArray("\x01"));
        // The rows simply go on counting: row 38 gives index 185 and so code 186, drawn on
        // Picture1 at 296.
        QTest::mouseMove(handle, at(window, picture1, 10, 305));
        QCOMPARE(window.Text1()->bytes(), QByteArray("186"));
        QCOMPARE(window.Text2()->bytes(), QByteArray("\xBA"));
        QCOMPARE(picture1->drawings()[0].pixels, QRect(QPoint(30, 296), QPoint(40, 304)));
        // Rows 39 and on lie outside the window.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("outside target window"));
        QTest::mouseMove(handle, at(window, picture1, 250, 410));
        QCOMPARE(window.Text1()->bytes(), QByteArray("255"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("outside target window"));
        // Row 52 would give code 256, which is out of range, so 255 and its boxes stay. The move
        // before it, in row 51 and column 4, is the last valid cell.
        QTest::mouseMove(handle, at(window, picture1, 10, 418));
        QCOMPARE(window.Text1()->bytes(), QByteArray("255"));
        QCOMPARE(picture1->drawings()[0].pixels, QRect(QPoint(254, 400), QPoint(264, 408)));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("outside target window"));
        QTest::mouseRelease(handle, Qt::RightButton, {}, at(window, picture1, 10, 418));
        QCOMPARE(window.FrameText(1), QByteArray("\x01"));

        // A double click empties the frame.
        QTest::mouseDClick(handle, Qt::LeftButton, {}, at(window, picture1, 35, 12));
        QVERIFY(window.Text3()->bytes().isEmpty());
        QVERIFY(window.FrameText(1).isEmpty());
        QVERIFY(window.Text3()->hasFocus());
    }

private:
    // Set by init() and released by cleanup(), which runs after a failed test too.
    std::unique_ptr<MainWindow> m_window;
};

QTEST_MAIN(TestCharacterPicker)
#include "tst_characterpicker.moc"
