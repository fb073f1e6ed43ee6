#pragma once

#include <QString>
#include <QStringView>
#include <QUrl>

// Checks for names and places that come from catalogues, which are outside input: a
// catalogue from a server (or a changed file on disk) must never make the archives read,
// write or delete anything outside their folders.
namespace XArchivePaths {

// Text that every file system can hold as a name and that shows as what it is: valid
// UTF-16 (no lone surrogate), no non-character, no "\", no control or format character
// (such as the bidirectional overrides).
bool isValidName(QStringView name);
// A relative path that stays below its folder by its text alone: not empty, no leading
// "/", no empty, "." or ".." part, and valid as a name (above).
bool isSafeRelativePath(QStringView path);
// An http or https URL: the only places a server's catalogue may send us to.
bool isRemoteUrl(const QUrl &url);
// The path lies below the folder once the symbolic links of both are resolved. The path
// need not exist; a path that is itself a symbolic link (even a dangling one) does not
// count as inside.
bool isInsideFolder(const QString &folder, const QString &path);
// A folder whose files may all be deleted: an absolute path that is neither the root
// nor the user's home folder.
bool isSaneArchiveFolder(const QString &folder);

} // namespace XArchivePaths
