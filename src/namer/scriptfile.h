#pragma once

#include <QByteArray>
#include <QString>

struct WriteResult {
    bool ok = false;
    QString error; // the system's reason when the write failed
};

// Creates or replaces the file at `path` with `text` followed by CR LF,
// byte for byte. The file is replaced atomically: a failed write leaves
// an existing file whole.
WriteResult WriteScriptFile(const QString& path, const QByteArray& text);
