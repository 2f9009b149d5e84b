/*
 * Checks HighlightCell, which turns a pointer position in twips into a highlighted code and the
 * corners of two boxes, all kept in a PickerState. The state carries over between calls, so a test
 * starts from a fresh one or from one primed with code 42 and can see what a miss leaves
 * untouched. Cells are 56 by 8 pixels, five to a row, and the pointer picks the cell one row above
 * itself. The last tests go through every cell and convert the boxes back to pixels.
 */
#include "namer/highlight.h"

#include <QTest>

// Lets addColumn and QFETCH carry a PictureId as test data.
Q_DECLARE_METATYPE(PictureId)

namespace {

// The state after pointing at code 42 on the first picture.
PickerState afterCode42()
{
    PickerState state;
    // Pixel 91, 74 lies in column 2, and 74 / 8 gives row 9. The cell above it is in the ninth row
    // of codes, so the code is 8 * 5 + 2 = 42.
    HighlightCell(state, PictureId::Picture1, 15 * (56 + 35), 15 * (9 * 8 + 2));
    return state;
}

} // namespace

class TestHighlight : public QObject
{
    Q_OBJECT

private slots:
    void primedStateIsCode42()
    {
        const PickerState state = afterCode42();
        QCOMPARE(state.HighlightCode, 42);
        // The cell number is taken from the pointer's own row, 9 * 5 + 2, and so is 5 higher than
        // the code on the first picture.
        QCOMPARE(state.CellNumber, 47);
    }

    // Pointer positions in pixels of the picture's client area, 15 twips
    // a pixel. `code` is the highlight afterwards (0: none); a hit draws
    // the boxes in the row above the pointer at the given corners.
    void pointer_data()
    {
        QTest::addColumn<PictureId>("picture");
        QTest::addColumn<bool>("primed");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("hit");
        QTest::addColumn<QPoint>("symbolCorner"); // SymbolBoxX1, SymbolBoxY1 of a hit

        const auto P1 = PictureId::Picture1;
        const auto P2 = PictureId::Picture2;
        QTest::newRow("code 1") << P1 << false << 35 << 12 << 1 << true << QPoint(455, 0);
        // Pixels 1 to 39 of a column's 56 are a hit. Both ends are tried here, and the misses
        // further down try pixels 0, 40 and 55.
        QTest::newRow("pixel 1 inside") << P1 << false << 1 << 8 << 1 << true << QPoint(455, 0);
        QTest::newRow("pixel 39 inside") << P1 << false << 39 << 15 << 1 << true << QPoint(455, 0);
        QTest::newRow("column 2 pixel 1")
            << P1 << false << 57 << 8 << 2 << true << QPoint(840 + 455, 0);
        // 300 / 8 gives row 37, so the boxes go to row 36 counted from 0: 36 * 120 = 4320 twips
        // down. The fifth column starts at 4 * 840 = 3360.
        QTest::newRow("code 185 in the band")
            << P1 << false << 240 << 300 << 185 << true << QPoint(3360 + 455, 4320);
        QTest::newRow("code 251 in the band")
            << P2 << false << 10 << 115 << 251 << true << QPoint(455, 1560);
        QTest::newRow("code 255") << P2 << false << 250 << 112 << 255 << true
                                  << QPoint(3360 + 455, 1560);
        QTest::newRow("code 186") << P2 << false << 20 << 8 << 186 << true << QPoint(455, 0);

        QTest::newRow("top row before a hit") << P1 << false << 35 << 3 << 0 << false << QPoint();
        QTest::newRow("top row after a hit") << P2 << true << 35 << 7 << 42 << false << QPoint();
        QTest::newRow("first pixel of a cell") << P1 << true << 56 << 20 << 42 << false << QPoint();
        QTest::newRow("pixel 0 of the picture") << P1 << false << 0 << 20 << 0 << false << QPoint();
        QTest::newRow("pixel 40") << P1 << true << 40 << 20 << 42 << false << QPoint();
        QTest::newRow("pixel 55") << P2 << true << 111 << 20 << 42 << false << QPoint();
        QTest::newRow("left of the picture") << P1 << true << -20 << 20 << 42 << false << QPoint();

        // A held drag reports positions below the picture.
        QTest::newRow("below Picture1, row 38")
            << P1 << false << 10 << 304 << 186 << true << QPoint(455, 4440);
        // Row 51 gives 50 * 5 + 5 = 255, the last code there is. Row 52 would begin with 256, so
        // the next case is a miss.
        QTest::newRow("below Picture1, row 51 column 5")
            << P1 << false << 250 << 410 << 255 << true << QPoint(3360 + 455, 6000);
        QTest::newRow("below Picture1, row 52")
            << P1 << true << 10 << 418 << 42 << false << QPoint();
        QTest::newRow("below Picture2, row 15")
            << P2 << true << 10 << 120 << 42 << false << QPoint();
        QTest::newRow("far below Picture2") << P2 << true << 250 << 3000 << 42 << false << QPoint();
        // Above a picture the row count goes negative; on the first picture
        // the cell number then stays at 4 or less and shows nothing new.
        QTest::newRow("above Picture1")
            << P1 << true << 10 << -9 << 42 << true << QPoint(455, -240);
        // -9 pixels are -135 twips, and -135 / 120 cut toward zero is row -1. The cell above is
        // row -2 counted from 0, so the code is 185 - 10 + 1 = 176 and the boxes start at -2 * 120
        // = -240.
        QTest::newRow("above Picture2")
            << P2 << true << 10 << -9 << 176 << true << QPoint(455, -240);
        // -45 / 120 is cut to 0. Rounding down would give row -1 and a hit instead.
        QTest::newRow("just above a picture is the top row")
            << P2 << true << 10 << -3 << 42 << false << QPoint();
    }
    void pointer()
    {
        QFETCH(PictureId, picture);
        QFETCH(bool, primed);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, code);
        QFETCH(bool, hit);
        QFETCH(QPoint, symbolCorner);

        PickerState state = primed ? afterCode42() : PickerState();
        const int cellBefore = state.CellNumber;
        const HighlightResult result = HighlightCell(state, picture, 15 * x, 15 * y);
        QCOMPARE(result.boxesDrawn, hit);
        QCOMPARE(state.HighlightCode, code);
        // A miss must keep the cell number as well as the code, or the two would no longer belong
        // together.
        if (!hit) {
            QCOMPARE(state.CellNumber, cellBefore);
            return;
        }
        QCOMPARE(QPoint(state.SymbolBoxX1, state.SymbolBoxY1), symbolCorner);
        QCOMPARE(state.SymbolBoxX2, state.SymbolBoxX1 + 150);
        QCOMPARE(state.SymbolBoxY2, state.SymbolBoxY1 + 120);
        // In the first column the code box runs from 455 - 460 = -5 to 350 twips.
        QCOMPARE(state.CodeBoxX1, state.SymbolBoxX1 - 460);
        QCOMPARE(state.CodeBoxY1, state.SymbolBoxY1);
        QCOMPARE(state.CodeBoxX2, state.CodeBoxX1 + 355);
        QCOMPARE(state.CodeBoxY2, state.CodeBoxY1 + 120);
    }

    void eachPictureHasItsPointerVariable()
    {
        PickerState state;
        HighlightCell(state, PictureId::Picture2, 15 * 70, 15 * 20);
        QCOMPARE(state.PointerX2, 1050);
        QCOMPARE(state.PointerX1, 0);
        // 3000 pixels are 45000 twips, more than a signed 16-bit integer can hold. Pixel row 20 is
        // in row 2, which makes RowBase 2 * 5 = 10.
        HighlightCell(state, PictureId::Picture1, 15 * 3000, 15 * 20);
        QCOMPARE(state.PointerX1, 45000);
        QCOMPARE(state.PointerX2, 1050);
        QCOMPARE(state.RowBase, 10);
    }

    void everyCellOfBothPicturesGivesItsCode()
    {
        for (PictureId picture : {PictureId::Picture1, PictureId::Picture2}) {
            // 37 rows of five make the 185 codes of the first picture, and 14 rows make the 70 of
            // the second.
            const int rows = picture == PictureId::Picture1 ? 37 : 14;
            for (int row = 0; row < rows; ++row) {
                for (int column = 1; column <= 5; ++column) {
                    PickerState state;
                    // The pointer is placed inside the column's hit range and halfway down the row
                    // beneath the expected cell.
                    const int x = 56 * (column - 1) + 20;
                    const int y = 8 * (row + 1) + 4;
                    QVERIFY(HighlightCell(state, picture, 15 * x, 15 * y).boxesDrawn);
                    QCOMPARE(state.HighlightCode, codeOffset(picture) + 5 * row + column);
                    // The boxes frame the cell that shows this code.
                    QCOMPARE(outlinePixels(state.SymbolBoxX1, state.SymbolBoxY1, state.SymbolBoxX2,
                                           state.SymbolBoxY2),
                             QRect(QPoint(56 * (column - 1) + 30, 8 * row),
                                   QPoint(56 * (column - 1) + 40, 8 * row + 8)));
                    // The left edge lies at -5 twips in the first column and must still come out
                    // as pixel 0, and 350 / 15 as pixel 23.
                    QCOMPARE(outlinePixels(state.CodeBoxX1, state.CodeBoxY1, state.CodeBoxX2,
                                           state.CodeBoxY2),
                             QRect(QPoint(56 * (column - 1), 8 * row),
                                   QPoint(56 * (column - 1) + 23, 8 * row + 8)));
                }
            }
        }
    }

    // If 119.6 were cut to 119, the pointer would still be in the top row, where nothing is
    // highlighted.
    void fractionsOfATwipRoundForTheRemainders()
    {
        PickerState state;
        // 119.6 twips is the whole twip 120: row 1.
        HighlightCell(state, PictureId::Picture1, 300.4, 119.6);
        QCOMPARE(state.HighlightCode, 1);
        QCOMPARE(state.PointerX1, 300);
    }
};

QTEST_APPLESS_MAIN(TestHighlight)
#include "tst_highlight.moc"
