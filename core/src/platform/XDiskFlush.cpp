#include "XDiskFlush.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Calls flush with a descriptor of the folder opened for reading, which is all that
// fsync() and syncfs() need; empty when both succeeded, else what failed.
QString flushThrough(const QString &folder, int (*flush)(int))
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return QStringLiteral("can't open %1 to flush it: %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    const bool flushed = flush(fd) == 0;
    const int error = errno;
    ::close(fd);
    if (!flushed)
        return QStringLiteral("can't flush %1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(error)));
    return {};
}

} // namespace

QString XDiskFlush::flushFileSystem(const QString &path)
{
    return flushThrough(path, ::syncfs);
}

QString XDiskFlush::flushFolder(const QString &folder)
{
    return flushThrough(folder, ::fsync);
}
