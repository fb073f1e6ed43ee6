#include "XDiskFlush.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Files and folders alike: fsync() of a descriptor opened for reading flushes both.
QString flushPath(const QString &path, int extraFlags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | extraFlags);
    if (fd < 0)
        return QStringLiteral("can't open %1 to flush it: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    const bool flushed = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    if (!flushed)
        return QStringLiteral("can't flush %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(error)));
    return {};
}

} // namespace

QString XDiskFlush::flushTree(const QString &root)
{
    // Without QDir::System: a FIFO would block the open, and special files hold no data.
    QDirIterator it(root, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        if (entry.isSymLink())
            continue;
        if (const QString error = flushPath(entry.filePath(), entry.isDir() ? O_DIRECTORY : 0); !error.isEmpty())
            return error;
    }
    return flushFolder(root);
}

QString XDiskFlush::flushFolder(const QString &folder)
{
    return flushPath(folder, O_DIRECTORY);
}
