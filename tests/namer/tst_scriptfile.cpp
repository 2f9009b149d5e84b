/*
 * Checks that a script is written byte for byte with a CR LF added, and that a failed write
 * reports a reason and leaves the folder as it was. Each test works in its own temporary folder,
 * compares raw file contents and, where leftovers matter, lists the folder as well. Failures are
 * provoked with unusable paths and with a process-wide limit on file size.
 */
#include "namer/scriptfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {

// The marker keeps a file that cannot be opened from passing as an empty one.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

// A failing check here returns from this helper and marks the test as failed, but the calling test
// function runs on.
void writeRaw(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Limits the size of files that this process may write, so that a write
// fails even for root; restores the limit when it goes.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // SIGXFSZ ends the process by default. With the signal ignored, the write that crosses the
        // limit returns an error instead.
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        // Lowers just the soft limit. The hard limit stays, so an unprivileged process can raise
        // the soft one again afterwards.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back before the handler, so that the signal stays ignored for as long as
        // the small limit holds.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
};

} // namespace

class TestScriptFile : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Replacing the pointer destroys the folder of the previous test together with its files,
        // so no cleanup() is needed.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void writesTextThenCrLf_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("content");

        QByteArray allCodes;
        for (int code = 0; code < 256; ++code)
            allCodes += char(code);

        // The line end is added without looking at the text: an empty text gives two bytes, and
        // one that already ends in CR LF ends up with two line ends.
        QTest::newRow("empty text") << QByteArray() << QByteArray("\r\n");
        QTest::newRow("one line") << QByteArray("name \"Ann\"") << QByteArray("name \"Ann\"\r\n");
        QTest::newRow("ends in CR LF") << QByteArray("x\r\n") << QByteArray("x\r\n\r\n");
        QTest::newRow("inner breaks unchanged")
            << QByteArray("a\r\nb\nc\rd") << QByteArray("a\r\nb\nc\rd\r\n");
        QTest::newRow("every code, no byte-order mark") << allCodes << allCodes + "\r\n";
    }
    void writesTextThenCrLf()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, content);
        const QString path = m_dir->filePath(QStringLiteral("script.cfg"));
        const WriteResult result = WriteScriptFile(path, text);
        QVERIFY(result.ok);
        QVERIFY(result.error.isEmpty());
        QCOMPARE(readAll(path), content);
    }

    void replacesALongerFileWhole()
    {
        const QString path = m_dir->filePath(QStringLiteral("old.cfg"));
        // The old file is far longer than the 5 bytes of "new\r\n", so overwriting without
        // truncation would leave a tail of it behind.
        writeRaw(path, QByteArray(1000, 'o'));
        QVERIFY(WriteScriptFile(path, "new").ok);
        QCOMPARE(readAll(path), QByteArray("new\r\n"));
        // Hidden files are listed too, so a temporary file left beside the target would show.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("old.cfg")});
    }

    void failsWithTheSystemsReason_data()
    {
        QTest::addColumn<QString>("relativePath");
        QTest::addColumn<QString>("reason");
        // The first two reasons are the C library's English texts for ENOENT and ENOTDIR, so these
        // rows depend on the language of the messages.
        QTest::newRow("missing folder")
            << "missing/x.cfg" << QStringLiteral("No such file or directory");
        QTest::newRow("below a regular file") << "file/x.cfg" << QStringLiteral("Not a directory");
        QTest::newRow("a folder") << "folder" << QStringLiteral("Filename refers to a directory");
    }
    void failsWithTheSystemsReason()
    {
        QFETCH(QString, relativePath);
        QFETCH(QString, reason);
        // A regular file to stand in the way of "file/x.cfg"; its content is checked at the end.
        writeRaw(m_dir->filePath(QStringLiteral("file")), "kept");
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
        // Listed after the fixtures are made, so that a difference later can come just from the
        // failed write.
        const QStringList before = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden);

        const QString path = m_dir->filePath(relativePath);
        const WriteResult result = WriteScriptFile(path, "name \"Ann\"");
        QVERIFY(!result.ok);
        QCOMPARE(result.error, reason);
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden), before);
        QCOMPARE(readAll(m_dir->filePath(QStringLiteral("file"))), QByteArray("kept"));
    }

    // A full disk, made by a file-size limit: the write fails at the final
    // flush (a short text, buffered) or at once (a long one).
    void failedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("size");
        // Both sizes are well above the limit of 64 bytes set in the test; they differ in when the
        // error appears.
        QTest::newRow("buffered") << 4096;
        QTest::newRow("written at once") << 100000;
    }
    void failedWriteKeepsTheOldFile()
    {
        QFETCH(int, size);
        const QString path = m_dir->filePath(QStringLiteral("anim.cfg"));
        writeRaw(path, "name \"old\"\r\n");
        WriteResult result;
        {
            // The inner block lifts the limit before the checks, which may themselves have to
            // write test output to a file.
            const FileSizeLimit limit(64);
            result = WriteScriptFile(path, QByteArray(size, 'x'));
        }
        QVERIFY(!result.ok);
        QCOMPARE(result.error, QStringLiteral("File too large"));
        // The old text has to survive whole, so the target must not be truncated before the new
        // content is known to be written.
        QCOMPARE(readAll(path), QByteArray("name \"old\"\r\n"));
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("anim.cfg")});
    }

    void failureMessageNamesPathAndReason()
    {
        // The function adds the quotes around the path and the final full stop; the reason is
        // passed without one.
        QCOMPARE(WriteFailureMessage(QStringLiteral("/q/id1/anim1.cfg"),
                                     QStringLiteral("No such file or directory")),
                 QStringLiteral("Cannot write \"/q/id1/anim1.cfg\": No such file or directory."));
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestScriptFile)
#include "tst_scriptfile.moc"
