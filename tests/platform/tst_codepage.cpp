/*
 * Checks the mapping between single bytes and the characters that display them. Each of the 256
 * codes has a character of its own, so text can go to a box or the clipboard and come back without
 * loss. The forms differ in line breaks: the multi-line and clipboard forms show a CR LF pair as
 * one newline and a lone CR or LF as a picture character. Characters from elsewhere need not have
 * a code, and those take a fallback.
 */
#include "platform/codepage.h"

#include <QSet>
#include <QTest>

class TestCodePage : public QObject
{
    Q_OBJECT

private slots:
    void everyCodeRoundTripsAndIsDistinct()
    {
        QSet<char16_t> seen;
        for (int code = 0; code < 256; ++code) {
            // The cast keeps codes from 128 up positive.
            const QChar ch = CodePage::toChar(static_cast<unsigned char>(code));
            // Two codes that shared a character could not be told apart on the way back; the
            // message names the second one.
            QVERIFY2(!seen.contains(ch.unicode()), qPrintable(QString::number(code)));
            seen.insert(ch.unicode());
            QCOMPARE(int(CodePage::fromChar(ch)), code);
        }
    }

    void chosenCharacters_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("unicode");
        QTest::newRow("nul") << 0 << 0x2400;
        QTest::newRow("smiley") << 1 << 0x263A;
        QTest::newRow("tab") << 9 << 0x0009;
        // Lone LF and CR get pictures, which leaves the real newline free to stand for the pair.
        QTest::newRow("lone lf") << 10 << 0x25D9;
        QTest::newRow("lone cr") << 13 << 0x266A;
        QTest::newRow("house") << 127 << 0x2302;
        QTest::newRow("euro") << 128 << 0x20AC;
        // Windows-1252 assigns no character to this code and the four below it, so they borrow
        // symbols to stay distinct.
        QTest::newRow("unassigned 129") << 129 << 0x2550;
        QTest::newRow("unassigned 141") << 141 << 0x25B6;
        QTest::newRow("unassigned 143") << 143 << 0x25CF;
        QTest::newRow("unassigned 144") << 144 << 0x27E6;
        QTest::newRow("unassigned 157") << 157 << 0x2552;
        QTest::newRow("bullet") << 149 << 0x2022;
        QTest::newRow("nbsp") << 160 << 0x00A0;
        QTest::newRow("soft hyphen") << 173 << 0x2010;
        QTest::newRow("pilcrow") << 182 << 0x00B6;
        QTest::newRow("y diaeresis") << 255 << 0x00FF;
        QTest::newRow("letter") << 65 << 0x41;
    }
    void chosenCharacters()
    {
        QFETCH(int, code);
        QFETCH(int, unicode);
        QCOMPARE(int(CodePage::toChar(static_cast<unsigned char>(code)).unicode()), unicode);
    }

    void foreignCharacters_data()
    {
        QTest::addColumn<int>("unicode");
        QTest::addColumn<int>("code");
        QTest::newRow("latin-1 control maps to itself") << 0x85 << 0x85;
        // Several characters may lead to one code: U+2010, which displays 173, and the soft hyphen
        // itself both give 173.
        QTest::newRow("soft hyphen itself") << 0xAD << 173;
        QTest::newRow("raw line feed") << 0x0A << 10;
        // A character without a code becomes a question mark, so this direction can lose
        // information.
        QTest::newRow("outside latin-1") << 0x4E2D << int('?');
    }
    void foreignCharacters()
    {
        QFETCH(int, unicode);
        QFETCH(int, code);
        QCOMPARE(int(CodePage::fromChar(QChar(char16_t(unicode)))), code);
    }

    void allBytesRoundTripInEveryForm()
    {
        QByteArray all;
        for (int code = 0; code < 256; ++code)
            all += char(code);
        // Counting upwards puts no LF directly behind a CR, so the pairs and runs are added by
        // hand.
        all += "\r\n\r\r\n\n";
        QCOMPARE(CodePage::fromDisplay(CodePage::toDisplay(all)), all);
        QCOMPARE(CodePage::fromMultiLine(CodePage::toMultiLine(all)), all);
        QCOMPARE(CodePage::fromClipboard(CodePage::toClipboard(all)), all);
    }

    void multiLineForm()
    {
        QCOMPARE(CodePage::toMultiLine("a\r\nb\rc\nd"), QString::fromUtf16(u"a\nb\u266Ac\u25D9d"));
        // U+2029 is the paragraph separator that QTextDocument uses internally; it gives CR LF
        // just as a newline does.
        QCOMPARE(CodePage::fromMultiLine(QString::fromUtf16(u"a\u2029b\nc")),
                 QByteArray("a\r\nb\r\nc"));
    }

    void clipboardLineBreaks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("crlf") << QString("a\r\nb") << QByteArray("a\r\nb");
        QTest::newRow("lf") << QString("a\nb") << QByteArray("a\r\nb");
        QTest::newRow("lone cr") << QString("a\rb") << QByteArray("a\r\nb");
        // A CR that is not followed by an LF is a break of its own, so this text has two breaks.
        QTest::newRow("cr cr lf") << QString("a\r\r\nb") << QByteArray("a\r\n\r\nb");
        // The pictures return as lone codes, while a raw CR or LF from another program becomes a
        // full CR LF.
        QTest::newRow("pictures") << QString::fromUtf16(u"a\u266Ab\u25D9") << QByteArray("a\rb\n");
    }
    void clipboardLineBreaks()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(CodePage::fromClipboard(text), bytes);
    }

    void clipboardFormUsesNewlines()
    {
        QCOMPARE(CodePage::toClipboard("bind j \"exec a\"\r\n"), QString("bind j \"exec a\"\n"));
    }
};

// The conversions need no application object, so none is created.
QTEST_APPLESS_MAIN(TestCodePage)
#include "tst_codepage.moc"
