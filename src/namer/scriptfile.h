#pragma once

#include <QByteArray>
#include <QString>

struct WriteResult
{
    bool ok = false;
    QString error; // the system's reason when the write failed
};

// Creates or replaces the file at `path` with `text` followed by CR LF,
// byte for byte. The file is replaced atomically: a failed write leaves
// an existing file whole.
WriteResult WriteScriptFile(const QString& path, const QByteArray& text);

// The words in which a failed write is reported: the path and the system's
// reason.
QString WriteFailureMessage(const QString& path, const QString& reason);
