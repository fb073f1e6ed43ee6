#include "PowerCutDisk.h"

#include "RunTool.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/types.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace SereluxTest {

namespace {

// From the kernel's ext4 interface, which the C library's headers do not carry.
constexpr unsigned long Ext4ShutdownRequest = _IOR('X', 125, __u32);
constexpr __u32 Ext4ShutdownWithoutLogFlush = 0x2;

constexpr qint64 ImageBytes = 64 * 1024 * 1024;
constexpr int BusyWaitMs = 10000;

QString systemError(const QString &what)
{
    return what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

// Mounts made from now on are this process's own and end with it.
QString enterOwnMountNamespace()
{
    static const QString failure = []() -> QString {
        if (::unshare(CLONE_NEWNS) != 0)
            return systemError(QStringLiteral("no mount namespace of its own"));
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return systemError(QStringLiteral("can't make the mounts private"));
        return {};
    }();
    return failure;
}

} // namespace

PowerCutDisk::PowerCutDisk(const QString &folder)
    : m_image(QDir(folder).filePath(QStringLiteral("disk.img")))
    , m_mountPoint(QDir(folder).filePath(QStringLiteral("disk")))
{
}

PowerCutDisk::~PowerCutDisk()
{
    unmount();
}

QString PowerCutDisk::mount()
{
    if (::geteuid() != 0)
        return QStringLiteral("needs root to mount a file system");
    if (!QFile::exists(QStringLiteral("/dev/loop-control")))
        return QStringLiteral("needs loop devices, and this machine has none");
    if (const QString failure = enterOwnMountNamespace(); !failure.isEmpty())
        return QStringLiteral("needs to mount file systems, and this container lets it not: ") + failure;
    QFile image(m_image);
    if (!image.open(QIODevice::WriteOnly) || !image.resize(ImageBytes))
        return QStringLiteral("can't make the disk image: ") + image.errorString();
    image.close();
    if (const QString failure = runTool(QStringLiteral("mkfs.ext4"), {QStringLiteral("-q"), QStringLiteral("-F"), m_image});
        !failure.isEmpty())
        return failure;
    if (!QDir().mkpath(m_mountPoint))
        return QStringLiteral("can't make the mount point");
    return mountImage();
}

bool PowerCutDisk::flush()
{
    const int fd = ::open(QFile::encodeName(m_mountPoint).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool flushed = fd >= 0 && ::syncfs(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    return flushed;
}

bool PowerCutDisk::cutPower()
{
    // An fsync() commits the journal as its timer would, without writing the data that
    // the kernel has not yet written back.
    QFile commit(QDir(m_mountPoint).filePath(QStringLiteral("journal-commit")));
    if (!commit.open(QIODevice::WriteOnly) || commit.write("1") != 1 || ::fsync(commit.handle()) != 0)
        return false;
    commit.close();
    const int fd = ::open(QFile::encodeName(m_mountPoint).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    __u32 flags = Ext4ShutdownWithoutLogFlush;
    const bool cut = ::ioctl(fd, Ext4ShutdownRequest, &flags) == 0;
    ::close(fd);
    unmount();
    return cut && !m_mounted;
}

QString PowerCutDisk::remount()
{
    unmount();
    if (m_mounted)
        return QStringLiteral("can't unmount ") + m_mountPoint;
    return mountImage();
}

QString PowerCutDisk::mountImage()
{
    // "-o loop" frees the loop device with the last unmount.
    if (const QString failure = runTool(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop"), m_image, m_mountPoint});
        !failure.isEmpty())
        return failure;
    m_mounted = true;
    return {};
}

void PowerCutDisk::unmount()
{
    if (!m_mounted)
        return;
    // A program that a test started may still be ending in it.
    const QByteArray path = QFile::encodeName(m_mountPoint);
    QDeadlineTimer busyFor(BusyWaitMs);
    while (::umount2(path.constData(), 0) != 0) {
        if (errno != EBUSY || busyFor.hasExpired()) {
            // Detached, it goes once the last process in it has ended.
            if (::umount2(path.constData(), MNT_DETACH) != 0)
                return;
            break;
        }
        QThread::msleep(10);
    }
    m_mounted = false;
}

} // namespace SereluxTest
