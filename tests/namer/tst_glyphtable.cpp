/*
 * Checks the table of 256 glyphs that is read from a text, and the two pictures drawn from it. The
 * shipped table is read once before the tests, which then share it without changing it; its
 * colours, shapes and blank codes are held against fixed rules. The parser tests build a whole
 * valid text instead and alter one place in it, so that a refusal can be put down to that place.
 * The picture tests draw from the shipped table and compare pixels with the glyphs themselves.
 */
#include "namer/characterpictures.h"
#include "namer/glyphtable.h"

#include <QFile>
#include <QSet>
#include <QTest>

namespace {

// qFatal ends the program, so no test ever runs on a table that was not read completely.
GlyphTable shippedTable()
{
    QFile file(QStringLiteral(":/glyphs.txt"));
    GlyphTable table{};
    QString error;
    if (!file.open(QIODevice::ReadOnly) || !parseGlyphTable(file.readAll(), &table, &error))
        qFatal("The glyph table does not read: %s", qPrintable(error));
    return table;
}

bool isBlank(const Glyph& glyph)
{
    for (std::uint8_t row : glyph.rows) {
        if (row != 0)
            return false;
    }
    return true;
}

// Leaves the colour out, because codes of the upper half repeat a shape in a different colour.
bool sameShape(const Glyph& a, const Glyph& b)
{
    return a.rows == b.rows;
}

// Gives nine lines, the heading and eight rows of eight unlit pixels.
QByteArray validBlock(int code, const char* colour = "white")
{
    return QByteArray("code ") + QByteArray::number(code) + ' ' + colour + "\n" +
           QByteArray("........\n").repeated(8);
}

QByteArray validTableText()
{
    QByteArray text = "-- a table\n\n";
    for (int code = 0; code < 256; ++code)
        text += validBlock(code) + '\n';
    return text;
}

// A pixel that a glyph or a number would give: brighter than any background.
bool isDrawn(QRgb pixel)
{
    return qGray(pixel) > 80;
}

} // namespace

class TestGlyphTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_glyphs = shippedTable(); }

    void coloursFollowTheCharacterSet()
    {
        for (int code = 0; code < 256; ++code) {
            // Later rules override earlier ones: 150 starts as brown, being 128 or more, and then
            // turns gold, being one of 144 to 155.
            GlyphColour expected = code < 128 ? GlyphColour::White : GlyphColour::Brown;
            if ((code >= 16 && code <= 27) || (code >= 144 && code <= 155))
                expected = GlyphColour::Gold;
            if (code == 139)
                expected = GlyphColour::Red;
            QVERIFY2(m_glyphs[code].colour == expected, qPrintable(QString::number(code)));
        }
    }

    void upperHalfRepeatsTheShapes()
    {
        // Pairs 160 with 32 and so on up to 255 with 127. The rule cannot start at 128: code 9 has
        // to be blank, for instance, but 137 must not be. The repeated shapes below 160 are
        // therefore checked one by one.
        for (int code = 160; code <= 255; ++code)
            QVERIFY2(sameShape(m_glyphs[code], m_glyphs[code - 128]),
                     qPrintable(QString::number(code)));
        // Both runs hold the digits in order, so codes 25 and 153 must look like the digit 7.
        for (int digit = 0; digit < 10; ++digit) {
            QVERIFY(sameShape(m_glyphs[18 + digit], m_glyphs['0' + digit]));
            QVERIFY(sameShape(m_glyphs[146 + digit], m_glyphs['0' + digit]));
        }
        QVERIFY(sameShape(m_glyphs[16], m_glyphs['[']));
        QVERIFY(sameShape(m_glyphs[144], m_glyphs['[']));
        QVERIFY(sameShape(m_glyphs[17], m_glyphs[']']));
        QVERIFY(sameShape(m_glyphs[145], m_glyphs[']']));
        QVERIFY(sameShape(m_glyphs[157], m_glyphs[29]));
        QVERIFY(sameShape(m_glyphs[159], m_glyphs[31]));
    }

    void onlyTheEmptyCodesAreBlank()
    {
        const QSet<int> empty{0, 9, 10, 12, 13, 32, 138, 140, 160};
        // Works in both directions: a listed code with a lit pixel fails, and so does an unlisted
        // code with none.
        for (int code = 0; code < 256; ++code)
            QVERIFY2(isBlank(m_glyphs[code]) == empty.contains(code),
                     qPrintable(QString::number(code)));
    }

    void pixelSquaresAreFull()
    {
        for (int code : {1, 139}) {
            for (std::uint8_t row : m_glyphs[code].rows)
                QCOMPARE(int(row), 0xFF);
        }
    }

    void asciiGlyphsAreDistinct()
    {
        QSet<quint64> shapes;
        // Starts after code 32, which is blank. The eight rows of eight bits fill the 64-bit key
        // exactly, so two keys are equal only if the shapes are.
        for (int code = 33; code <= 127; ++code) {
            quint64 key = 0;
            for (std::uint8_t row : m_glyphs[code].rows)
                key = (key << 8) | row;
            QVERIFY2(!shapes.contains(key), qPrintable(QString::number(code)));
            shapes.insert(key);
        }
    }

    void readsAWholeTable()
    {
        QByteArray text = validTableText();
        // Has to come before the line ends are changed, because the pattern contains bare line
        // feeds.
        text.replace("code 65 white\n........\n", "code 65 gold -- A\n#......#\n");
        text.replace("\n", "\r\n");
        GlyphTable table{};
        QString error;
        QVERIFY2(parseGlyphTable(text, &table, &error), qPrintable(error));
        // Only the two outer pixels are lit, which gives 128 + 1 = 0x81.
        QCOMPARE(int(table[65].rows[0]), 0x81);
        QVERIFY(table[65].colour == GlyphColour::Gold);
        QVERIFY(table[65].lit(0, 0) && table[65].lit(7, 0) && !table[65].lit(1, 0));
    }

    void refusesABrokenTable_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");
        const QByteArray whole = validTableText();
        QByteArray missing = whole;
        // The empty line behind the block stays in the text. Empty lines are allowed, so the
        // absent code is the only thing wrong.
        missing.replace(validBlock(200), "");
        QTest::newRow("missing code") << missing << "code 200 is missing";
        QTest::newRow("code twice") << whole + validBlock(7) << "code 7 given twice";
        QByteArray shortRow = whole;
        shortRow.replace("code 3 white\n........\n", "code 3 white\n.......\n");
        QTest::newRow("short row") << shortRow << "line 34: expected a row";
        QByteArray badPixel = whole;
        badPixel.replace("code 3 white\n........\n", "code 3 white\n...x....\n");
        QTest::newRow("bad pixel") << badPixel << "expected a row";
        QByteArray colour = whole;
        colour.replace("code 4 white", "code 4 blue");
        QTest::newRow("unknown colour") << colour << "unknown colour";
        QTest::newRow("out of range") << whole + validBlock(256) << "code out of range";
        QByteArray cut = whole;
        // Code 255 is the last one, so after its single row there is only an empty line where the
        // second row should be.
        cut.replace(validBlock(255), "code 255 white\n........\n");
        QTest::newRow("cut short") << cut << "expected a row";
        QTest::newRow("stray row") << QByteArray("........\n") + whole << "line 1: expected";
    }
    void refusesABrokenTable()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        GlyphTable table{};
        // A marker that must outlive the refusal. The texts contain a valid code 0 whose first row
        // is 0, so a parser that filled the caller's table while reading would overwrite it.
        table[0].rows[0] = 0x5A;
        QString error;
        QVERIFY(!parseGlyphTable(text, &table, &error));
        QVERIFY2(error.contains(message), qPrintable(error));
        QCOMPARE(int(table[0].rows[0]), 0x5A);
    }

    void picturesHaveTheirSizes()
    {
        const QImage first = CharacterPictures::draw(m_glyphs, CharacterPictures::First);
        const QImage second = CharacterPictures::draw(m_glyphs, CharacterPictures::Second);
        // A row holds five codes and is 8 pixels high. Codes 1 to 185 take 37 rows or 296 pixels,
        // with a band of 27 below; codes 186 to 255 take 14 rows or 112 pixels, with a band of 7.
        // Five columns of 56 pixels would need 280, so the last cell is cut short at 267, to the
        // right of its glyph.
        QCOMPARE(first.size(), QSize(267, 323));
        QCOMPARE(second.size(), QSize(267, 119));
    }

    // The cell of a code: its number in light grey in the digit places that
    // its digits need, right-aligned, and its glyph at pixels 32 to 39.
    void cellsShowNumberAndGlyph_data()
    {
        QTest::addColumn<bool>("second");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        // The corner is 56 times the column and 8 times the row, both counted from 0. Code 139
        // lies 138 places after code 1, and 138 = 27 * 5 + 3, so left is 3 * 56 = 168 and top is
        // 27 * 8 = 216.
        QTest::newRow("1") << false << 1 << 0 << 0;
        QTest::newRow("65") << false << 65 << 224 << 96;
        QTest::newRow("139") << false << 139 << 168 << 216;
        QTest::newRow("183") << false << 183 << 112 << 288;
        QTest::newRow("185") << false << 185 << 224 << 288;
        QTest::newRow("186") << true << 186 << 0 << 0;
        QTest::newRow("255") << true << 255 << 224 << 104;
    }
    void cellsShowNumberAndGlyph()
    {
        QFETCH(bool, second);
        QFETCH(int, code);
        QFETCH(int, left);
        QFETCH(int, top);
        const QImage image = CharacterPictures::draw(m_glyphs, second ? CharacterPictures::Second
                                                                      : CharacterPictures::First);
        const QByteArray digits = QByteArray::number(code);
        for (int place = 0; place < 3; ++place) {
            // Negative for a leading place that the number does not need. Code 65 has two digits,
            // so places 0, 1 and 2 give -1, 0 and 1: blank, then 6, then 5.
            const int digitIndex = place - (3 - int(digits.size()));
            for (int y = 0; y < 8; ++y) {
                for (int x = 0; x < 8; ++x) {
                    const QRgb pixel = image.pixel(left + 8 * place + x, top + y);
                    if (digitIndex < 0) {
                        QVERIFY(!isDrawn(pixel));
                        continue;
                    }
                    const Glyph& digit = m_glyphs[static_cast<unsigned char>(digits[digitIndex])];
                    if (digit.lit(x, y))
                        QCOMPARE(QColor(pixel), CharacterPictures::numberColour());
                    else
                        QVERIFY(!isDrawn(pixel));
                }
            }
        }
        const Glyph& glyph = m_glyphs[code];
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                const QRgb pixel = image.pixel(left + 32 + x, top + y);
                if (glyph.lit(x, y))
                    QCOMPARE(QColor(pixel), CharacterPictures::glyphColour(glyph.colour, y));
                else
                    QVERIFY(!isDrawn(pixel));
            }
        }
        // The rest of the cell is background.
        for (int y = 0; y < 8; ++y) {
            // These are the first and last pixels of the two gaps, 24 to 31 between number and
            // glyph and 40 to 55 behind the glyph.
            for (int x : {24, 31, 40, 55}) {
                // In the fifth column left is 224, so x = 55 would mean pixel 279, beyond the
                // picture's width of 267.
                if (left + x < image.width())
                    QVERIFY(!isDrawn(image.pixel(left + x, top + y)));
            }
        }
    }

    void bandsBelowTheRowsAreDarkAndTextured()
    {
        const QImage first = CharacterPictures::draw(m_glyphs, CharacterPictures::First);
        const QImage second = CharacterPictures::draw(m_glyphs, CharacterPictures::Second);
        QSet<QRgb> shades;
        for (int y = 296; y < 323; ++y) {
            for (int x = 0; x < 267; ++x) {
                QVERIFY(!isDrawn(first.pixel(x, y)));
                shades.insert(first.pixel(x, y));
            }
        }
        for (int y = 112; y < 119; ++y) {
            for (int x = 0; x < 267; ++x)
                QVERIFY(!isDrawn(second.pixel(x, y)));
        }
        // A flat fill would give a single shade, so the count shows that the band has a texture.
        QVERIFY(shades.size() > 10);
        for (int y = 0; y < 323; ++y) {
            // The glyphs of the fifth column end at 224 + 39 = 263, so the last three pixel
            // columns are background at every height.
            for (int x = 264; x < 267; ++x)
                QVERIFY(!isDrawn(first.pixel(x, y)));
        }
    }

private:
    GlyphTable m_glyphs{};
};

// No application object is created. QImage works without one, whereas a QPixmap would need a
// QGuiApplication.
QTEST_APPLESS_MAIN(TestGlyphTable)
#include "tst_glyphtable.moc"
