#pragma once

#include "MovrelGlobal.h"

#include <QStringList>
#include <QUrl>

// Small file and folder operations for QML. A file URL is a local-file or "qrc" URL;
// any other URL names no file and the operation fails. Static functions only.
class MOVREL_EXPORT MovrelFiles
{
public:
    MovrelFiles() = delete;

    static bool exists(const QUrl &url);
    // -1 when the URL names no file; 0 for a missing one.
    static qint64 size(const QUrl &url);
    // Fails when the target exists.
    static bool copy(const QUrl &from, const QUrl &to);
    static bool rename(const QUrl &from, const QUrl &to);
    static bool remove(const QUrl &url);
    // The whole file as UTF-8 text; empty when it cannot be read.
    static QString content(const QUrl &url);

    // Entries of one local folder (no recursion) as URL text, in the order the folder
    // lists them. Empty name filters match everything. The folder list includes the
    // "." and ".." entries.
    static QStringList listDirs(const QUrl &parent, const QStringList &nameFilters);
    static QStringList listFiles(const QUrl &parent, const QStringList &nameFilters);
    // Of files modified at the same time, the first listed; empty when there is none.
    static QUrl lastModifiedFile(const QUrl &parent, const QStringList &nameFilters);
};
