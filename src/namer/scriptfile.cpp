#include "namer/scriptfile.h"

#include <QSaveFile>

#include <cerrno>

namespace {

// Writes the text and CR LF and flushes them. flush() comes here because
// commit() takes a short write at its own flush (a full disk) for success
// and would replace the file by a cut one.
bool writeAll(QSaveFile& file, const QByteArray& text)
{
    return file.write(text) == text.size() && file.write("\r\n", 2) == 2 && file.flush();
}

} // namespace

WriteResult WriteScriptFile(const QString& path, const QByteArray& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    errno = 0;
    if (!writeAll(file, text)) {
        // Qt keeps no reason for a short write; the system's is in errno.
        const int systemError = errno;
        const QString reason = systemError != 0 ? qt_error_string(systemError) : file.errorString();
        file.cancelWriting();
        return {false, reason};
    }
    if (!file.commit())
        return {false, file.errorString()};
    return {true, QString()};
}

QString WriteFailureMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot write \"%1\": %2.").arg(path, reason);
}
