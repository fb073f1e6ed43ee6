#include "XUpdateStaging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtDebug>

namespace {

constexpr char RandomPart[] = "XXXXXX";

QString namePrefix(const QFileInfo &root)
{
    return u'.' + root.fileName() + QStringLiteral("-update-");
}

QFileInfo cleanRoot(const QString &installRoot)
{
    return QFileInfo(QDir::cleanPath(QFileInfo(installRoot).absoluteFilePath()));
}

// Compared as text: the installation's name may hold characters that a wildcard
// pattern would read as a set or a repetition ("Serelux [beta]", "Serelux*").
bool isStagingName(const QString &name, const QString &prefix)
{
    return name.size() == prefix.size() + qsizetype(sizeof(RandomPart) - 1) && name.startsWith(prefix);
}

bool isMarked(const QString &folder)
{
    return !folder.isEmpty() && QFileInfo::exists(QDir(folder).filePath(QString::fromLatin1(XUpdateStaging::MarkerName)));
}

// A link is removed, never followed.
bool removeEntry(const QFileInfo &entry)
{
    if (entry.isDir() && !entry.isSymLink())
        return QDir(entry.filePath()).removeRecursively();
    return QFile::remove(entry.filePath());
}

} // namespace

QString XUpdateStaging::create(const QString &installRoot, QString *error)
{
    const QFileInfo root = cleanRoot(installRoot);
    QTemporaryDir staging(root.absolutePath() + u'/' + namePrefix(root) + QString::fromLatin1(RandomPart));
    if (!staging.isValid()) {
        *error = staging.errorString();
        return {};
    }
    // Created in one step, so that no half-written marker or temporary file can stand
    // in a folder that is not yet recognised.
    QFile marker(QDir(staging.path()).filePath(QString::fromLatin1(MarkerName)));
    if (!marker.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        *error = marker.errorString();
        return {};
    }
    staging.setAutoRemove(false);
    return staging.path();
}

bool XUpdateStaging::remove(const QString &folder)
{
    // Only a folder of ours loses its content.
    if (!isMarked(folder))
        return false;
    const QDir staging(folder);
    const QFileInfoList entries = staging.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    bool removed = true;
    for (const QFileInfo &entry : entries) {
        if (entry.fileName() != QLatin1String(MarkerName))
            removed = removeEntry(entry) && removed;
    }
    // What could not be removed keeps its marker, so that a later clean-up tries again.
    return removed && QFile::remove(staging.filePath(QString::fromLatin1(MarkerName))) && QDir().rmdir(folder);
}

void XUpdateStaging::removeStale(const QString &installRoot)
{
    const QFileInfo root = cleanRoot(installRoot);
    const QString prefix = namePrefix(root);
    const QFileInfoList entries = QDir(root.absolutePath()).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (!isStagingName(entry.fileName(), prefix) || !(entry.isDir() || entry.isSymLink()))
            continue;
        bool removed = true;
        if (entry.isSymLink())
            removed = QFile::remove(entry.filePath()); // removed, never followed
        else if (isMarked(entry.filePath()))
            removed = remove(entry.filePath());
        else
            // An installation cut short before its marker leaves the folder empty; a
            // folder with content and no marker is not ours.
            QDir().rmdir(entry.filePath());
        if (!removed)
            qWarning() << "[FAIL] can't remove stale update folder:" << entry.filePath();
    }
}
