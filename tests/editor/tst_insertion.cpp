/*
 * Checks how a command goes into the script text, with a semicolon put before it where the
 * preceding text calls for one. The table runs each row twice, through InsertByRule() on plain
 * bytes and through Insertion::Run() on a text box, so both must give the same text and caret.
 * Positions count bytes, and a CR LF pair counts as two.
 */
#include "editor/insertion.h"
#include "editor/separatorrule.h"
#include "platform/bytetextedit.h"

#include <QTest>

class TestInsertion : public QObject
{
    Q_OBJECT

private slots:
    void rule_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("caret");
        QTest::newRow("empty") << QByteArray() << 0 << 0 << QByteArray("wait") << 4;
        // A single character before the caret gets no separator, whereas two letters do.
        QTest::newRow("caret at 1") << QByteArray("x") << 1 << 0 << QByteArray("xwait") << 5;
        // The caret ends behind the inserted text: 2 + 1 for the semicolon + 4 for "wait" = 7.
        QTest::newRow("two letters") << QByteArray("ab") << 2 << 0 << QByteArray("ab;wait") << 7;
        QTest::newRow("after digit") << QByteArray("a1") << 2 << 0 << QByteArray("a1;wait") << 7;
        QTest::newRow("after blank") << QByteArray("a ") << 2 << 0 << QByteArray("a ;wait") << 7;
        QTest::newRow("after semicolon")
            << QByteArray("ab;") << 3 << 0 << QByteArray("ab;wait") << 7;
        // A double quote before the caret suppresses the separator just as a semicolon does; a
        // blank does not.
        QTest::newRow("after quote") << QByteArray("ab\"") << 3 << 0 << QByteArray("ab\"wait") << 7;
        // The line end is no exception: the byte before the caret is LF and the semicolon is still
        // added, giving 4 + 1 + 4 = 9.
        QTest::newRow("start of second line")
            << QByteArray("ab\r\ncd") << 4 << 0 << QByteArray("ab\r\n;waitcd") << 9;
        // The selected "cd" is replaced, and the character before the selection's start decides
        // about the separator.
        QTest::newRow("selection after letter")
            << QByteArray("abcdef") << 2 << 2 << QByteArray("ab;waitef") << 7;
        QTest::newRow("selection after semicolon")
            << QByteArray("a;cdef") << 2 << 2 << QByteArray("a;waitef") << 6;
        // Bytes above 127 count as ordinary characters of one position each, also where char is
        // signed.
        QTest::newRow("high codes")
            << QByteArray("\xe1\xe2") << 2 << 0 << QByteArray("\xe1\xe2;wait") << 7;
    }
    void rule()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QByteArray, expected);
        QFETCH(int, caret);

        const InsertionResult pure = InsertByRule(text, selStart, selLength, "wait", 4, true);
        QCOMPARE(pure.text, expected);
        QCOMPARE(pure.caret, caret);

        // The same through the text box's cursor.
        ByteTextEdit box;
        box.setBytes(text);
        box.setSelection(selStart, selLength);
        Insertion::Run(&box, "wait", 4, true);
        QCOMPARE(box.bytes(), expected);
        QCOMPARE(box.selStart(), caret);
        QCOMPARE(box.selLength(), 0);
    }

    void plainInsertAddsNoSeparator()
    {
        ByteTextEdit box;
        box.setBytes("ab;");
        box.setSelStart(3);
        // With false the text goes in as it is, so the caret moves by just one, from 3 to 4.
        Insertion::Run(&box, ";", 1, false);
        QCOMPARE(box.bytes(), QByteArray("ab;;"));
        QCOMPARE(box.selStart(), 4);
    }

    void undoTakesBackTheInsertion()
    {
        ByteTextEdit box;
        box.setBytes("ab");
        box.setSelStart(2);
        Insertion::Run(&box, "wait", 4, true);
        // Two calls, enough if the separator and the command are separate undo steps. Neither may
        // reach back past the insertion and take away the "ab" set before.
        box.undo();
        box.undo();
        QCOMPARE(box.bytes(), QByteArray("ab"));
    }
};

QTEST_MAIN(TestInsertion)
#include "tst_insertion.moc"
