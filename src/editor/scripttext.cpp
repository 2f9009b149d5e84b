#include "editor/scripttext.h"

#include <QFile>
#include <QFileInfo>

QByteArray ReadScriptText(const QByteArray& fileBytes)
{
    QByteArray text;
    text.reserve(fileBytes.size() + 2);
    const qsizetype size = fileBytes.size();
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < size; ++i) {
        if (fileBytes[i] != '\r')
            continue;
        text.append(fileBytes.constData() + lineStart, i - lineStart);
        text.append("\r\n", 2);
        if (i + 1 < size && fileBytes[i + 1] == '\n')
            ++i;
        lineStart = i + 1;
    }
    if (lineStart < size) {
        text.append(fileBytes.constData() + lineStart, size - lineStart);
        text.append("\r\n", 2);
    }
    return text;
}

QByteArray ScriptFileBody(const QByteArray& text)
{
    if (text.endsWith("\r\n"))
        return text.chopped(2);
    return text;
}

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxSize)
{
    // Opening a FIFO for reading waits for a writer, and a device may never
    // end: only regular files are read.
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile() || info.size() > maxSize)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.isSequential())
        return std::nullopt;
    // A file that grows while it is read is cut off just past the limit.
    QByteArray bytes = file.read(maxSize + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > maxSize)
        return std::nullopt;
    return bytes;
}
