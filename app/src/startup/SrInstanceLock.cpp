#include "SrInstanceLock.h"

#include <QDir>
#include <QStandardPaths>

namespace {

// A new instance started by a restart waits this long for the old one to let go.
constexpr int LockWaitMs = 500;

QString lockFilePath(const QString &folder)
{
    const QString dir = folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) : folder;
    return QDir(dir).absoluteFilePath(QStringLiteral("Serelux.lock"));
}

} // namespace

SrInstanceLock::SrInstanceLock(const QString &folder)
    : m_filePath(lockFilePath(folder))
    , m_lock(m_filePath)
{
    // The lock is held for the whole run, so its age says nothing: where the file system
    // offers no native lock, a lock older than the default 30 s would count as abandoned
    // while its owner still runs. A crashed owner is recognised by its process id.
    m_lock.setStaleLockTime(0);
}

bool SrInstanceLock::tryLock()
{
    return m_lock.tryLock(LockWaitMs);
}
