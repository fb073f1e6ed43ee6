#pragma once

#include "MovrelGlobal.h"

#include <QString>

// Writing a file or a folder entry only reaches the page cache: the file system may put a
// later rename on the disk before the data, so that a power loss leaves the new names
// pointing at empty files. These calls wait until what they name is on the disk.
class MOVREL_EXPORT XDiskFlush
{
public:
    XDiskFlush() = delete;

    // Everything written to the file system that holds path: the data of its files and
    // the entries of its folders. Empty on success, else what failed.
    static QString flushFileSystem(const QString &path);
    // The entries of one folder (names added, removed or renamed in it).
    static QString flushFolder(const QString &folder);
};
