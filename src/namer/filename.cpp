/*
 * Cuts a path string into directory, name, base and extension by position alone, without looking
 * at the disk.
 */
#include "namer/filename.h"

namespace {

qsizetype lastSeparator(const QString& path)
{
#ifdef Q_OS_WIN
    return qMax(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
#else
    return path.lastIndexOf(u'/');
#endif
}

} // namespace

FileNameParts SplitFileName(const QString& path)
{
    FileNameParts parts;
    // Without a separator this is -1, so FileDir is empty and the whole path becomes the file
    // name.
    const qsizetype separator = lastSeparator(path);
    parts.FileDir = path.left(separator + 1);
    parts.FileNameExt = path.mid(separator + 1);
    const qsizetype dot = parts.FileNameExt.lastIndexOf(u'.');
    if (dot < 0) {
        parts.FileBase = parts.FileNameExt;
    } else {
        parts.FileBase = parts.FileNameExt.left(dot);
        parts.FileExt = parts.FileNameExt.mid(dot);
    }
    return parts;
}
