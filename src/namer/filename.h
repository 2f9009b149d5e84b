#pragma once

#include <QString>

// The parts of a full path, cut at the last directory separator and then
// at the last "." of the file name. FileDir + FileBase + FileExt is the path.
struct FileNameParts
{
    QString FileDir;     // up to and including the last separator
    QString FileNameExt; // after it
    QString FileBase;    // the file name without its extension
    QString FileExt;     // the extension with its dot, or empty
};

FileNameParts SplitFileName(const QString& path);
