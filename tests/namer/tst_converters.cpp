/*
 * Checks the character conversions as pure functions on byte codes, without an application object.
 * One test runs all 256 codes twice through each table, another compares chosen texts with
 * expected codes, and the last shows that two of the tables cannot stand in for each other.
 */
#include "namer/converters.h"

#include <QTest>

// Qt Test keeps data columns in variants, so the type has to be known to the meta-type system.
Q_DECLARE_METATYPE(ConversionTable)

namespace {

// Takes int so that codes above 127 can be listed in plain decimal; each one is cut to a single
// byte.
QByteArray codes(std::initializer_list<int> list)
{
    QByteArray text;
    for (int code : list)
        text += char(code);
    return text;
}

void addTables()
{
    QTest::addColumn<ConversionTable>("table");
    QTest::newRow("Normal/Funky") << ConversionTable(NormalFunkyRules);
    QTest::newRow("Largecase/Smallcase") << ConversionTable(LargecaseSmallcaseRules);
    QTest::newRow("Letter/Pixel") << ConversionTable(LetterPixelRules);
}

} // namespace

class TestConverters : public QObject
{
    Q_OBJECT

private slots:
    void everyTableIsItsOwnInverse_data() { addTables(); }
    void everyTableIsItsOwnInverse()
    {
        QFETCH(ConversionTable, table);
        for (int code = 0; code < 256; ++code) {
            // Applying a table twice must give the start back, for example 65 to 193 to 65. This
            // also means that no two codes share a result.
            const unsigned char once = convertCode(table, static_cast<unsigned char>(code));
            QCOMPARE(int(convertCode(table, once)), code);
        }
    }

    void values_data()
    {
        QTest::addColumn<ConversionTable>("table");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QByteArray>("result");
        const ConversionTable funky(NormalFunkyRules);
        const ConversionTable largecase(LargecaseSmallcaseRules);
        const ConversionTable pixel(LetterPixelRules);
        // Letters move up by 128, so A goes from 65 to 193, while digits move down by 30, so 0
        // goes from 48 to 18.
        QTest::newRow("funky A z 0 9") << funky << QByteArray("Az09") << codes({193, 250, 18, 27});
        QTest::newRow("funky back") << funky << codes({193, 250, 18, 27}) << QByteArray("Az09");
        QTest::newRow("funky lower bounds") << funky << codes({65, 97, 193, 225, 48, 176, 18, 146})
                                            << codes({193, 225, 65, 97, 18, 146, 48, 176});
        QTest::newRow("funky upper bounds") << funky << codes({90, 122, 218, 250, 57, 185, 27, 155})
                                            << codes({218, 250, 90, 122, 27, 155, 57, 185});
        // Here letters change case, A to 97 and z to 90, and digits move up by 128, 0 to 176.
        QTest::newRow("largecase A z 0 9")
            << largecase << QByteArray("Az09") << codes({97, 90, 176, 185});
        QTest::newRow("largecase bounds")
            << largecase << codes({193, 218, 225, 250, 18, 27, 146, 155})
            << codes({225, 250, 193, 218, 146, 155, 18, 27});
        // This table swaps single codes instead of ranges: 42 with 1, and 64 with 139.
        QTest::newRow("pixel * @ *") << pixel << QByteArray("*@*") << codes({1, 139, 1});
        QTest::newRow("pixel back") << pixel << codes({1, 139, 1}) << QByteArray("*@*");
        // Each code lies just outside a converted range, such as 64 and 91 around A to Z, and
        // catches a bound that is off by one.
        QTest::newRow("neighbours of the ranges pass")
            << funky << codes({64, 91, 96, 123, 192, 219, 224, 251, 47, 58, 175, 186, 17, 28})
            << codes({64, 91, 96, 123, 192, 219, 224, 251, 47, 58, 175, 186, 17, 28});
        QTest::newRow("unnamed codes pass")
            << largecase << codes({0, 13, 10, 32, 33, 160, 255, 127, 128})
            << codes({0, 13, 10, 32, 33, 160, 255, 127, 128});
        QTest::newRow("pixel leaves letters")
            << pixel << codes({65, 2, 138, 140, 43, 63}) << codes({65, 2, 138, 140, 43, 63});
        QTest::newRow("empty") << funky << QByteArray() << QByteArray();
    }
    void values()
    {
        QFETCH(ConversionTable, table);
        QFETCH(QByteArray, source);
        QFETCH(QByteArray, result);
        QCOMPARE(convertText(table, source), result);
    }

    // The two letter-and-digit tables are different conversions.
    void theLetterTablesDoNotUndoEachOther()
    {
        const QByteArray text("Az09");
        // "Az09" becomes 193, 250, 18, 27 in the first table, and the second turns that into 225,
        // 218, 146, 155 instead of the original text.
        QVERIFY(convertText(LargecaseSmallcaseRules, convertText(NormalFunkyRules, text)) != text);
    }
};

QTEST_APPLESS_MAIN(TestConverters)
#include "tst_converters.moc"
