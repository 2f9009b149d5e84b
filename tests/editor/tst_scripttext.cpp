/*
 * Checks how script bytes are brought to lines ending in CR LF, how the closing line end is taken
 * off again, and when a path is read at all. The first two work on byte strings alone, with rows
 * from the slot of the same name plus _data. The reading checks build their files in a temporary
 * folder that is removed when the slot returns.
 */
#include "editor/scripttext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestScriptText : public QObject
{
    Q_OBJECT

private slots:
    // A CR ends a line and takes a directly following LF with it, while a lone LF is ordinary
    // content. So "a\r\r\nb" holds "a", an empty line and "b", and becomes "a\r\n\r\nb\r\n". Empty
    // input has no line and gains no line end.
    void readRule_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty file") << QByteArray() << QByteArray();
        QTest::newRow("line with CR LF")
            << QByteArray("bind x y\r\n") << QByteArray("bind x y\r\n");
        QTest::newRow("last line without end") << QByteArray("a\r\nb") << QByteArray("a\r\nb\r\n");
        QTest::newRow("lone LF inside its line")
            << QByteArray("a\nb\r\n") << QByteArray("a\nb\r\n");
        QTest::newRow("lone CR ends a line") << QByteArray("a\rb") << QByteArray("a\r\nb\r\n");
        QTest::newRow("CR at the end") << QByteArray("a\r") << QByteArray("a\r\n");
        QTest::newRow("CR before CR LF") << QByteArray("a\r\r\nb") << QByteArray("a\r\n\r\nb\r\n");
        QTest::newRow("LF at the end") << QByteArray("a\n") << QByteArray("a\n\r\n");
        QTest::newRow("LF CR") << QByteArray("\n\r") << QByteArray("\n\r\n");
        QTest::newRow("empty lines") << QByteArray("\r\n\r\n") << QByteArray("\r\n\r\n");
        // The lengths are explicit because the literals start with NUL, where a QByteArray built
        // from the bare pointer would stop.
        QTest::newRow("NUL and high codes")
            << QByteArray("\0\x80\xff", 3) << QByteArray("\0\x80\xff\r\n", 5);
    }
    void readRule()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, text);
        QCOMPARE(ReadScriptText(file), text);
    }

    // Just one CR LF comes off the end: "a\r\n\r\n" keeps its first pair, and a lone LF stays
    // because it is not a line end here.
    void bodyLeavesOneClosingLineEnd_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("ends in CR LF") << QByteArray("a\r\n") << QByteArray("a");
        QTest::newRow("ends in two") << QByteArray("a\r\n\r\n") << QByteArray("a\r\n");
        QTest::newRow("no line end") << QByteArray("a") << QByteArray("a");
        QTest::newRow("ends in lone LF") << QByteArray("a\n") << QByteArray("a\n");
        QTest::newRow("CR LF alone") << QByteArray("\r\n") << QByteArray();
    }
    void bodyLeavesOneClosingLineEnd()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, body);
        QCOMPARE(ScriptFileBody(text), body);
    }

    void readsRegularFilesWhole()
    {
        QTemporaryDir dir;
        QByteArray bytes;
        // All 256 byte values, NUL, CR and LF included, so any translation while reading would
        // show.
        for (int code = 0; code < 256; ++code)
            bytes += char(code);
        const QString path = dir.filePath("all.rc");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing flushes the buffered bytes; the reads below open the path anew.
        file.close();
        // The limit is inclusive: 256 bytes pass with 256 and are refused with 255.
        QCOMPARE(ReadRegularFile(path, 256), std::optional<QByteArray>(bytes));

        // A symbolic link is judged by its target, so a link to a regular file is read.
        const QString link = dir.filePath("link.rc");
        QVERIFY(QFile::link(path, link));
        QCOMPARE(ReadRegularFile(link, 256), std::optional<QByteArray>(bytes));

        // Larger than the limit: not read.
        QVERIFY(!ReadRegularFile(path, 255).has_value());
    }

    void unreadablePathsGiveNothingAtOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("folder") << "folder";
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("link to fifo") << "link";
        QTest::newRow("device") << "device";
        QTest::newRow("below a file") << "below";
    }
    void unreadablePathsGiveNothingAtOnce()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString fifo = dir.filePath("pipe");
        // The pipe and its link are made for every row, though just two rows use them; 0 is the
        // success result of mkfifo.
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QFile::link(fifo, dir.filePath("link")));
        QString path;
        if (kind == "missing")
            path = dir.filePath("nothing.rc");
        else if (kind == "folder")
            path = dir.path();
        else if (kind == "fifo")
            path = fifo;
        else if (kind == "link")
            path = dir.filePath("link");
        else if (kind == "device")
            path = "/dev/zero";
        else
            path = "/etc/hostname/x";

        // A FIFO without a writer or an endless device would hang here.
        QVERIFY(!ReadRegularFile(path, MaxScriptFileSize).has_value());
    }
};

// No widget is used, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestScriptText)
#include "tst_scripttext.moc"
