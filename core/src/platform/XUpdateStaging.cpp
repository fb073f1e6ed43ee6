#include "XUpdateStaging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtDebug>

#include <cerrno>
#include <cstring>
#include <sys/file.h>
#include <sys/stat.h>

#include <utility>

namespace {

constexpr char RandomPart[] = "XXXXXX";
// How often a new folder is made when another copy's clean-up took the one made before
// it was locked; each clean-up takes a folder once, so more would mean a storm of them.
constexpr int CreateAttempts = 8;

QString namePrefix(const QFileInfo &root)
{
    return u'.' + root.fileName() + QStringLiteral("-update-");
}

QFileInfo cleanRoot(const QString &installRoot)
{
    return QFileInfo(QDir::cleanPath(QFileInfo(installRoot).absoluteFilePath()));
}

QString markerPath(const QString &folder)
{
    return QDir(folder).filePath(QString::fromLatin1(XUpdateStaging::MarkerName));
}

// Compared as text: the installation's name may hold characters that a wildcard
// pattern would read as a set or a repetition ("Serelux [beta]", "Serelux*").
bool isStagingName(const QString &name, const QString &prefix)
{
    return name.size() == prefix.size() + qsizetype(sizeof(RandomPart) - 1) && name.startsWith(prefix);
}

bool isMarked(const QString &folder)
{
    return !folder.isEmpty() && QFileInfo::exists(markerPath(folder));
}

// Takes the lock of an open marker without waiting: 0, EWOULDBLOCK while another holds
// it, or ENOENT for a marker that a clean-up removed between its opening and the lock,
// which no longer stands for a folder.
int lockMarker(const QFile &marker)
{
    if (::flock(marker.handle(), LOCK_EX | LOCK_NB) != 0)
        return errno;
    struct stat status {};
    if (::fstat(marker.handle(), &status) != 0)
        return errno;
    return status.st_nlink > 0 ? 0 : ENOENT;
}

// A link is removed, never followed.
bool removeEntry(const QFileInfo &entry)
{
    if (entry.isDir() && !entry.isSymLink())
        return QDir(entry.filePath()).removeRecursively();
    return QFile::remove(entry.filePath());
}

} // namespace

XUpdateStaging::XUpdateStaging() = default;
XUpdateStaging::XUpdateStaging(XUpdateStaging &&other) noexcept = default;
XUpdateStaging &XUpdateStaging::operator=(XUpdateStaging &&other) noexcept = default;
XUpdateStaging::~XUpdateStaging() = default;

XUpdateStaging::XUpdateStaging(QString path, std::unique_ptr<QFile> marker)
    : m_path(std::move(path))
    , m_marker(std::move(marker))
{
}

int XUpdateStaging::lockDescriptor() const
{
    return m_marker ? m_marker->handle() : -1;
}

XUpdateStaging XUpdateStaging::create(const QString &installRoot, QString *error)
{
    const QFileInfo root = cleanRoot(installRoot);
    const QString pattern = root.absolutePath() + u'/' + namePrefix(root) + QString::fromLatin1(RandomPart);
    // Until its marker is locked, a new folder looks like one that an interrupted
    // installation left, and another copy's clean-up may take it: another one is made.
    for (int attempt = 0; attempt < CreateAttempts; ++attempt) {
        QTemporaryDir folder(pattern);
        if (!folder.isValid()) {
            *error = folder.errorString();
            return {};
        }
        // Made in one step, so that no half-written marker or temporary file can stand
        // in a folder that is not yet recognised.
        auto marker = std::make_unique<QFile>(markerPath(folder.path()));
        if (!marker->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (QFileInfo::exists(folder.path())) {
                *error = marker->errorString();
                return {};
            }
            folder.setAutoRemove(false); // taken by a clean-up
            continue;
        }
        const int failure = lockMarker(*marker);
        if (failure == 0) {
            folder.setAutoRemove(false);
            return XUpdateStaging(folder.path(), std::move(marker));
        }
        if (failure != EWOULDBLOCK && failure != ENOENT) {
            *error = QStringLiteral("can't lock ") + marker->fileName() + QStringLiteral(": ")
                + QString::fromLocal8Bit(std::strerror(failure));
            return {};
        }
        // The clean-up that holds it removes what is left.
        folder.setAutoRemove(false);
    }
    *error = QStringLiteral("each new folder was taken by another copy's clean-up");
    return {};
}

XUpdateStaging XUpdateStaging::lockUnused(const QString &folder)
{
    auto marker = std::make_unique<QFile>(markerPath(folder));
    if (!marker->open(QIODevice::ReadOnly) || lockMarker(*marker) != 0)
        return {};
    return XUpdateStaging(folder, std::move(marker));
}

bool XUpdateStaging::remove()
{
    // Let go of once removed, or once the removal failed.
    const XUpdateStaging held = std::move(*this);
    // Only a folder of ours loses its content.
    if (!isMarked(held.m_path))
        return false;
    const QDir staging(held.m_path);
    const QFileInfoList entries = staging.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    bool removed = true;
    for (const QFileInfo &entry : entries) {
        if (entry.fileName() != QLatin1String(MarkerName))
            removed = removeEntry(entry) && removed;
    }
    // What could not be removed keeps its marker, so that a later clean-up tries again.
    return removed && QFile::remove(markerPath(held.m_path)) && QDir().rmdir(held.m_path);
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
        if (entry.isSymLink()) {
            removed = QFile::remove(entry.filePath()); // removed, never followed
        } else if (!isMarked(entry.filePath())) {
            // An installation cut short before its marker leaves the folder empty; a
            // folder with content and no marker is not ours.
            QDir().rmdir(entry.filePath());
        } else if (XUpdateStaging unused = lockUnused(entry.filePath()); unused.isValid()) {
            removed = unused.remove();
        }
        if (!removed)
            qWarning() << "[FAIL] can't remove stale update folder:" << entry.filePath();
    }
}
