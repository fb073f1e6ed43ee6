// Restarting the application and quitting with a supervising parent.

#include "XPlatform.h"

#include "XPlatform_p.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>

#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>

namespace {

constexpr int RestartExitCode = 777;
constexpr int ParentPollMs = 1000;

// The new copy waits until this process has ended: it would otherwise find the
// single-instance lock still held, give up, and leave no program running.
constexpr char StartWhenEnded[] = "while kill -0 \"$1\" 2>/dev/null; do sleep 0.2; done; exec \"$2\"";

void endProcess(int exitCode, bool hard)
{
    if (hard)
        std::exit(exitCode);
    QCoreApplication::exit(exitCode);
}

void quitWhenReadable(int descriptor)
{
    auto *notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, descriptor] {
        notifier->setEnabled(false);
        notifier->deleteLater();
        ::close(descriptor);
        QCoreApplication::quit();
    });
}

// Where the kernel offers no process descriptors: a process whose parent ends is
// handed to another one, so a change of parent is the parent's end.
void quitWhenReparented(pid_t parent)
{
    auto *poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, poll, [poll, parent] {
        if (::getppid() == parent)
            return;
        poll->stop();
        poll->deleteLater();
        QCoreApplication::quit();
    });
    poll->start(ParentPollMs);
}

} // namespace

void XPlatform::restartApplication(bool hard)
{
    if (XPlatformPrivate::instance().slaveMode) {
        // The supervising parent takes the exit code as the request to start a new copy.
        endProcess(RestartExitCode, hard);
        return;
    }
    QProcess::startDetached(QStringLiteral("/bin/sh"),
                            {QStringLiteral("-c"), QString::fromLatin1(StartWhenEnded), QStringLiteral("sh"),
                             QString::number(QCoreApplication::applicationPid()),
                             QCoreApplication::applicationFilePath()},
                            QCoreApplication::applicationDirPath());
    endProcess(0, hard);
}

bool XPlatform::requestCascadedExit()
{
    const pid_t parent = ::getppid();
    const int descriptor = int(::syscall(SYS_pidfd_open, parent, 0));
    if (descriptor < 0) {
        quitWhenReparented(parent);
        return true;
    }
    quitWhenReadable(descriptor);
    // The parent may have ended before the descriptor was taken; the process then
    // has a new parent already, and the descriptor speaks of the old one.
    if (::getppid() != parent)
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    return true;
}
