/*
 * Turns a root and a path below it into an open descriptor of the file's folder, then works on
 * files by name relative to that descriptor. The path is checked as text before the disk is
 * touched, and the walk down replaces the handle at each step, closing the one before. A handle
 * owns its descriptor and gives it up only by a move; an invalid one makes the file operations
 * fail.
 */
#include "XFolderHandle_p.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace {

constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

int openFolderAt(int parent, const QByteArray &name, bool create)
{
    int fd = ::openat(parent, name.constData(), FolderFlags);
    // EEXIST counts as success because another process may have made the folder in between; the
    // second open still refuses a link or a plain file there.
    if (fd < 0 && errno == ENOENT && create && (::mkdirat(parent, name.constData(), 0777) == 0 || errno == EEXIST))
        fd = ::openat(parent, name.constData(), FolderFlags);
    return fd;
}

} // namespace

XFolderHandle XFolderHandle::ofFile(const QString &root, const QString &filePath, bool create, QString *name)
{
    const QString base = QDir::cleanPath(root);
    // The slash check keeps "/data/apple/x" from passing as below "/data/app".
    if (filePath.size() <= base.size() + 1 || !filePath.startsWith(base) || filePath[base.size()] != u'/')
        return {};
    const QStringList parts = filePath.mid(base.size() + 1).split(u'/');
    if (parts.contains(QString()) || parts.contains(QStringLiteral(".")) || parts.contains(QStringLiteral("..")))
        return {};

    XFolderHandle folder(::open(QFile::encodeName(base).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The last part is the file and is not opened: "a/b.txt" opens only "a". The next folder is
    // opened before the assignment closes its parent.
    for (qsizetype at = 0; folder.isValid() && at + 1 < parts.size(); ++at)
        folder = XFolderHandle(openFolderAt(folder.m_fd, QFile::encodeName(parts[at]), create));
    if (folder.isValid() && name)
        *name = parts.last();
    return folder;
}

XFolderHandle::XFolderHandle(int fd)
    : m_fd(fd)
{
}

XFolderHandle::XFolderHandle(XFolderHandle &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
{
}

XFolderHandle &XFolderHandle::operator=(XFolderHandle &&other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

XFolderHandle::~XFolderHandle()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QFile *XFolderHandle::openFile(const QString &name) const
{
    if (!isValid())
        return nullptr;
    const int fd = ::openat(m_fd, QFile::encodeName(name).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return nullptr;
    auto *file = new QFile;
    // On success the QFile closes the descriptor and the caller owns the QFile; on failure both
    // are released here.
    if (!file->open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        delete file;
        return nullptr;
    }
    return file;
}

bool XFolderHandle::rename(const QString &from, const QString &to) const
{
    return isValid()
        && ::renameat(m_fd, QFile::encodeName(from).constData(), m_fd, QFile::encodeName(to).constData()) == 0;
}

bool XFolderHandle::remove(const QString &name) const
{
    return isValid() && ::unlinkat(m_fd, QFile::encodeName(name).constData(), 0) == 0;
}
