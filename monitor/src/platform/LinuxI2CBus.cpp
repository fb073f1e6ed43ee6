/*
 * Carries out one I2C exchange through a Linux i2c-dev node. Each transfer opens the node, takes
 * an exclusive lock, writes, waits, reads, and drops the lock by closing the node. Nothing stays
 * open between transfers. Failures travel as errno values until statusFromErrno turns them into an
 * I2CStatus.
 */
#include "LinuxI2CBus.h"

#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include <atomic>
#include <thread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/i2c-dev.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// Another DDC tool may hold the bus for one exchange; that is over in well
// under a second.
constexpr auto LockRetryInterval = 10ms;
// 100 attempts 10 ms apart give up after about one second.
constexpr int LockRetries = 100;

class DeviceFile
{
public:
    explicit DeviceFile(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC))
    {
    }
    ~DeviceFile()
    {
        if (m_fd >= 0)
            ::close(m_fd); // also releases the flock
    }
    // A copy would close the same descriptor twice, so the object stays its sole owner.
    DeviceFile(const DeviceFile &) = delete;
    DeviceFile &operator=(const DeviceFile &) = delete;

    int fd() const { return m_fd; }

private:
    int m_fd;
};

// On failure errno holds the reason, which transfer reads straight afterwards. The lock is
// advisory: it holds off only programs that also use flock on this node.
bool lockExclusively(int fd)
{
    for (int attempt = 0; attempt < LockRetries; ++attempt) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK)
            return false;
        std::this_thread::sleep_for(LockRetryInterval);
    }
    errno = EBUSY;
    return false;
}

bool selectAddress(int fd, quint8 eightBitAddress)
{
    // The kernel takes the 7-bit address and sets the direction bit itself: 0x6E and 0x6F both
    // become 0x37.
    return ::ioctl(fd, I2C_SLAVE, static_cast<unsigned long>(eightBitAddress >> 1)) == 0;
}

} // namespace

LinuxI2CBus::LinuxI2CBus(QString devicePath)
    : m_devicePath(std::move(devicePath))
{
}

QString LinuxI2CBus::name() const
{
    return QFileInfo(m_devicePath).fileName();
}

void LinuxI2CBus::explainUnusableBus(const QString &path, int error)
{
    static std::atomic_bool explained = false;
    // exchange returns the previous value, so only one caller logs the advice, even when several
    // threads fail together.
    if (explained.exchange(true))
        return;
    qWarning().noquote() << "[I2C] can't open" << path << '(' + QString::fromLocal8Bit(strerror(error)) + ')'
                         << "- to control monitors over DDC/CI, load the i2c-dev kernel module (modprobe i2c-dev)"
                            " and add your user to the group that owns /dev/i2c-* (usually i2c: usermod -aG i2c"
                            " <user>), then log in again";
}

I2CStatus LinuxI2CBus::statusFromErrno(int error)
{
    switch (error) {
    case 0:
        return I2CStatus::Success;
    case ENOENT:
    case ENODEV:
        return I2CStatus::NoDevice;
    case ENXIO:     // most adapters report a missing acknowledge so
    case EREMOTEIO: // and some so
        return I2CStatus::NotAcknowledged;
    case EACCES:
    case EPERM:
        return I2CStatus::PermissionDenied;
    case EBUSY:
    case EWOULDBLOCK:
        return I2CStatus::Busy;
    case ETIMEDOUT:
        return I2CStatus::Timeout;
    case ENOTTY:
    case EINVAL:
    case EOPNOTSUPP:
        return I2CStatus::Unsupported;
    default:
        return I2CStatus::IoError;
    }
}

void LinuxI2CBus::transfer(I2CRequest &request)
{
    const quint32 wanted = request.replyBytes;
    // The field is both input and output. Clearing it first means every failing path reports 0
    // bytes received.
    request.replyBytes = 0;
    const auto fail = [&](int error) {
        // An error of 0 would map to Success, so it is replaced with EIO.
        request.result = statusFromErrno(error ? error : EIO);
        if (request.result == I2CStatus::PermissionDenied)
            explainUnusableBus(m_devicePath, EACCES);
    };

    DeviceFile device(m_devicePath);
    if (device.fd() < 0 || !lockExclusively(device.fd()))
        return fail(errno);

    if (request.sendBytes > 0) {
        if (!selectAddress(device.fd(), request.sendAddress))
            return fail(errno);
        const ssize_t written = ::write(device.fd(), request.sendBuffer, request.sendBytes);
        // A short write sets no errno, so it is reported as EIO.
        if (written != ssize_t(request.sendBytes))
            return fail(written < 0 ? errno : EIO);
    }

    if (request.expectsReply() && wanted > 0) {
        // The lock is held during the pause, so another program that honours it cannot slip in
        // between the request and its reply.
        std::this_thread::sleep_for(request.minReplyDelay);
        if (!selectAddress(device.fd(), request.replyAddress))
            return fail(errno);
        const ssize_t got = ::read(device.fd(), request.replyBuffer, wanted);
        // A short read counts as failure; the reply buffer may then hold partial data while
        // replyBytes stays 0.
        if (got != ssize_t(wanted))
            return fail(got < 0 ? errno : EIO);
        request.replyBytes = wanted;
    }
    request.result = I2CStatus::Success;
}
