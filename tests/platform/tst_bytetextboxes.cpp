/*
 * Checks that the multi-line and the single-line text box hold arbitrary bytes without loss,
 * although Qt stores their text as Unicode characters. Positions, lengths and selections are
 * counted in bytes, so a CR LF pair counts as two even where the document has one line break. The
 * tests set or edit bytes, read them back whole and one at a time, and count the signals that
 * separate changes by the program from edits by the user.
 */
#include "platform/bytelineedit.h"
#include "platform/bytetextedit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

// Contains code 0 as well, so the result must be handled by its length and not as a C string.
QByteArray allCodes()
{
    QByteArray bytes;
    for (int code = 0; code < 256; ++code)
        bytes += char(code);
    return bytes;
}

} // namespace

class TestByteTextBoxes : public QObject
{
    Q_OBJECT

private slots:
    void multiLineKeepsEveryByte_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("all codes") << allCodes();
        // Mixes CR LF pairs with lone and repeated CRs and LFs, which a box that normalises line
        // ends would merge or rewrite.
        QTest::newRow("line breaks") << QByteArray("a\r\nb\rc\nd\r\r\n\n\r");
        // QTextDocument::toPlainText() turns no-break spaces into plain ones; two of them followed
        // by a real blank would expose that.
        QTest::newRow("nbsp") << QByteArray("a\xa0\xa0 b");
        QTest::newRow("ends in crlf") << QByteArray("bind j x\r\n");
        QTest::newRow("empty") << QByteArray();
    }
    void multiLineKeepsEveryByte()
    {
        QFETCH(QByteArray, bytes);
        ByteTextEdit box;
        box.setBytes(bytes);
        QCOMPARE(box.bytes(), bytes);
        QCOMPARE(box.byteLength(), bytes.size());
        for (int i = 0; i < bytes.size(); ++i)
            QCOMPARE(box.byteAt(i), bytes[i]);
        // Setting the content leaves the caret at the start, not behind the new text.
        QCOMPARE(box.selStart(), 0);
    }

    void positionsCountBytes()
    {
        ByteTextEdit box;
        box.setBytes("ab\r\ncd\r\nef");
        box.setSelStart(4);
        QCOMPARE(box.selStart(), 4);
        // Byte 4 is the "c": a, b, CR and LF come before it. The document has one character for
        // the pair, so its own position is 3.
        QCOMPARE(box.textCursor().position(), 3);
        box.setSelection(1, 5);
        QCOMPARE(box.selStart(), 1);
        QCOMPARE(box.selLength(), 5);
        // Five bytes from offset 1 are b, CR, LF, c and d, although the document counts four
        // characters there.
        QCOMPARE(box.selectedBytes(), QByteArray("b\r\ncd"));
        box.setSelStart(1000);
        // A start beyond the end is cut back to the length, 10 bytes here, and the former
        // selection is dropped.
        QCOMPARE(box.selStart(), 10);
        QCOMPARE(box.selLength(), 0);
    }

    void replaceThroughTheCursor_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("insert") << QByteArray("abc") << 1 << 0 << QByteArray("X")
                                << QByteArray("aXbc");
        QTest::newRow("replace across a line break")
            << QByteArray("ab\r\ncd") << 1 << 4 << QByteArray("-") << QByteArray("a-d");
        // An edit may cut a pair in half. Offset 3 is the LF, and the CR left behind must survive
        // as a lone code.
        QTest::newRow("delete only the lf")
            << QByteArray("ab\r\ncd") << 3 << 1 << QByteArray() << QByteArray("ab\rcd");
        QTest::newRow("delete only the cr")
            << QByteArray("ab\r\ncd") << 2 << 1 << QByteArray() << QByteArray("ab\ncd");
        QTest::newRow("insert between cr and lf")
            << QByteArray("ab\r\ncd") << 3 << 0 << QByteArray("x") << QByteArray("ab\rx\ncd");
        // The opposite case: the new LF lands behind a CR already in the box, and the two now form
        // a pair. The rows below do the same with an inserted CR and with a deletion between the
        // two.
        QTest::newRow("lone cr meets lf")
            << QByteArray("a\rb") << 2 << 1 << QByteArray("\n") << QByteArray("a\r\n");
        QTest::newRow("cr meets lone lf")
            << QByteArray("a\nb") << 1 << 0 << QByteArray("\r") << QByteArray("a\r\nb");
        QTest::newRow("deletion joins cr and lf")
            << QByteArray("a\rx\nb") << 2 << 1 << QByteArray() << QByteArray("a\r\nb");
        QTest::newRow("paste of lines")
            << QByteArray("ab") << 1 << 0 << QByteArray("x\r\ny\r\n") << QByteArray("ax\r\ny\r\nb");
    }
    void replaceThroughTheCursor()
    {
        QFETCH(QByteArray, before);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, after);
        ByteTextEdit box;
        box.setBytes(before);
        box.replaceBytes(start, length, text);
        QCOMPARE(box.bytes(), after);
        QCOMPARE(box.byteLength(), after.size());
        // Reading byte by byte would reveal an offset left stale by the edit even where the whole
        // text is right.
        for (int i = 0; i < after.size(); ++i)
            QCOMPARE(box.byteAt(i), after[i]);
    }

    void oneNotificationEachChange()
    {
        ByteTextEdit box;
        QSignalSpy changed(&box, &ByteTextEdit::bytesChanged);
        QSignalSpy edited(&box, &ByteTextEdit::userEdited);
        box.setBytes("abc");
        QCOMPARE(changed.count(), 1);
        // A replacement removes and inserts, yet listeners must hear of it once.
        box.replaceBytes(1, 1, "xyz");
        QCOMPARE(changed.count(), 2);
        box.setBytes("axyzc");
        QCOMPARE(changed.count(), 2); // the same text: nothing changed
        // Changes made by the program raise bytesChanged alone; userEdited is kept for keyboard
        // input.
        QCOMPARE(edited.count(), 0);

        box.show();
        box.setFocus();
        // Offset 5 is the end of "axyzc", so the typed letter is appended.
        box.setSelStart(5);
        QTest::keyClick(&box, Qt::Key_Q);
        QCOMPARE(changed.count(), 3);
        QCOMPARE(edited.count(), 1);
        QCOMPARE(box.bytes(), QByteArray("axyzcq"));
        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(box.bytes(), QByteArray("axyzcq\r\n"));
        // Return adds two bytes, so the caret goes from 6 to 8.
        QCOMPARE(box.selStart(), 8);
    }

    void undoKeepsEdits()
    {
        ByteTextEdit box;
        box.setBytes("abc");
        box.replaceBytes(3, 0, "def");
        // A single undo takes back the whole replacement and stops at the content given to
        // setBytes().
        box.undo();
        QCOMPARE(box.bytes(), QByteArray("abc"));
    }

    void copyAndPasteKeepBytes()
    {
        ByteTextEdit box;
        const QByteArray text = QByteArray("a\xa0\x01\r\nb\xe1");
        box.setBytes(text);
        box.selectAll();
        box.copy();
        // The clipboard gets readable text: code 1 becomes a smiley picture and CR LF a single
        // newline. Pasting maps both back, so the bytes return unchanged between the brackets.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString::fromUtf16(u"a\u00a0\u263a\nb\u00e1"));
        box.setBytes("[]");
        box.setSelStart(1);
        box.paste();
        QCOMPARE(box.bytes(), "[" + text + "]");
    }

    void lineEditKeepsEveryByte()
    {
        ByteLineEdit box;
        QSignalSpy changed(&box, &ByteLineEdit::bytesChanged);
        // CR and LF are kept here too, although the box has one line.
        const QByteArray bytes = allCodes() + "\r\n";
        box.setBytes(bytes);
        QCOMPARE(box.bytes(), bytes);
        QCOMPARE(box.selStart(), 0);
        QCOMPARE(changed.count(), 1);
    }

    void lineEditHasNoLengthLimit()
    {
        ByteLineEdit box;
        // Qt's own line edit stops at 32767 characters by default, well below this length.
        const QByteArray bytes(100000, 'x');
        box.setBytes(bytes);
        QCOMPARE(box.bytes().size(), 100000);
        box.setSelStart(200000);
        // Positions past the end are cut back, as in the multi-line box.
        QCOMPARE(box.selStart(), 100000);
        box.setSelection(2, 3);
        QCOMPARE(box.selStart(), 2);
        QCOMPARE(box.selLength(), 3);
    }

    void lineEditTellsUserEdits()
    {
        ByteLineEdit box;
        QSignalSpy edited(&box, &ByteLineEdit::userEdited);
        QSignalSpy changed(&box, &ByteLineEdit::bytesChanged);
        box.setBytes("ab");
        box.show();
        box.setFocus();
        box.setSelStart(2);
        QTest::keyClick(&box, Qt::Key_C);
        QCOMPARE(box.bytes(), QByteArray("abc"));
        QCOMPARE(edited.count(), 1);
        // The call to setBytes() and the key press each count as one change; the key press alone
        // counts as an edit.
        QCOMPARE(changed.count(), 2);
    }
};

QTEST_MAIN(TestByteTextBoxes)
#include "tst_bytetextboxes.moc"
