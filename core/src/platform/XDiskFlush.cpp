#include "XDiskFlush.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

namespace {

QString systemError(const QString &what, const QString &path, int error)
{
    return what.arg(path) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error));
}

// Calls flush with a descriptor of path opened for reading, which is enough for
// fsync() of files and folders alike; empty when both succeeded, else what failed.
QString withDescriptor(const QString &path, int extraFlags, const std::function<int(int)> &flush)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | extraFlags);
    if (fd < 0)
        return systemError(QStringLiteral("can't open %1 to flush it"), path, errno);
    const bool flushed = flush(fd) == 0;
    const int error = errno;
    ::close(fd);
    return flushed ? QString() : systemError(QStringLiteral("can't flush %1"), path, error);
}

// Calls visit for every file (and with folders, every folder) below root, links left
// out, until it returns a failure. Without QDir::System: a FIFO would block the open,
// and special files hold no data.
QString forEachBelow(const QString &root, QDir::Filters kinds, const std::function<QString(const QFileInfo &)> &visit)
{
    QDirIterator it(root, kinds | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        if (entry.isSymLink())
            continue;
        if (const QString failure = visit(entry); !failure.isEmpty())
            return failure;
    }
    return {};
}

} // namespace

QString XDiskFlush::flushTree(const QString &root)
{
    // The write-back of every file starts first, so that the disk takes them together
    // and the fsync() calls that follow mostly wait for writes under way (one journal
    // commit then covers many files): about a third less time than fsync() alone. It
    // is a hint: what it cannot start, fsync() writes all the same.
    forEachBelow(root, QDir::Files, [](const QFileInfo &file) {
        withDescriptor(file.filePath(), 0, [](int fd) { return ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE); });
        return QString();
    });
    const QString flushed = forEachBelow(root, QDir::Files | QDir::Dirs, [](const QFileInfo &entry) {
        return withDescriptor(entry.filePath(), entry.isDir() ? O_DIRECTORY : 0, ::fsync);
    });
    return flushed.isEmpty() ? flushFolder(root) : flushed;
}

QString XDiskFlush::flushFolder(const QString &folder)
{
    return withDescriptor(folder, O_DIRECTORY, ::fsync);
}
