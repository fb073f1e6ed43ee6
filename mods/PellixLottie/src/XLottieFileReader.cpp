#include "XLottieFileReader.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opens a local path without waiting on a FIFO or taking a terminal, and keeps it only
// when what was opened is a regular file: checking the path first and opening it
// afterwards would let it be swapped in between.
bool openRegularFile(const QString &path, QFile &file)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

} // namespace

XLottieFileReader::XLottieFileReader(qint64 maxSize)
    : m_maxSize(maxSize)
{
}

XLottieFileReader::Result XLottieFileReader::read(const QString &path, QByteArray &bytes)
{
    bytes.clear();
    m_error.clear();
    // The resources hold only regular files, of a size known in advance.
    const bool inResources = path.startsWith(QLatin1Char(':'));
    QFile file(inResources ? path : QString());
    if (!(inResources ? file.open(QIODevice::ReadOnly) : openRegularFile(path, file))) {
        m_error = file.errorString();
        return Result::CannotOpen;
    }
    // In pieces, so a file that is smaller than the bound costs no more than its size,
    // and one that grows while it is read stops at the bound all the same.
    constexpr qint64 Piece = 64 * 1024;
    while (bytes.size() <= m_maxSize) {
        const qsizetype before = bytes.size();
        bytes.resize(before + Piece);
        const qint64 got = file.read(bytes.data() + before, Piece);
        if (got < 0) {
            m_error = file.errorString();
            bytes.clear();
            return Result::CannotRead;
        }
        bytes.resize(before + got);
        if (got == 0)
            return Result::Read;
    }
    m_error = QStringLiteral("larger than %1 bytes").arg(m_maxSize);
    bytes.clear();
    return Result::CannotRead;
}
