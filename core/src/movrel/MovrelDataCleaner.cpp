/*
 * Deletes a list of folders with everything in them, but only once the home path and all the
 * folders have passed the path check, so a single bad path blocks the whole batch. Each folder
 * then goes through its own retry loop. The first one that fails ends the run, and folders cleared
 * before it stay cleared.
 */
#include "MovrelDataCleaner.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QThread>

#include <algorithm>

namespace {

constexpr int kAttempts = 3;

} // namespace

MovrelDataCleaner::MovrelDataCleaner(std::chrono::milliseconds retryDelay)
    : m_retryDelay(retryDelay)
{
}

bool MovrelDataCleaner::isSafeToWipe(const QString &path)
{
    // The path is cleaned before the root test, so "/home/.." becomes "/" and is refused too.
    return !path.isEmpty() && QDir::isAbsolutePath(path) && !QDir(QDir::cleanPath(path)).isRoot();
}

bool MovrelDataCleaner::clear(const QString &homePath, const QStringList &folders) const
{
    if (!isSafeToWipe(homePath) || !std::all_of(folders.cbegin(), folders.cend(), &isSafeToWipe)) {
        qWarning() << "[FAIL] fail to clear" << folders << "home:" << homePath;
        qWarning() << "[FAIL] fail to clear data";
        return false;
    }
    for (const QString &folder : folders) {
        if (!clearDir(folder)) {
            qWarning() << "[FAIL] fail to clear data";
            return false;
        }
    }
    qInfo() << "[DONE] data has been cleared";
    return true;
}

bool MovrelDataCleaner::onlyEngineCacheLeft(const QString &path)
{
    // Folders are not listed, so a tree of empty folders yields no entry and passes. One file
    // whose path lacks "/.qml" is enough to fail.
    QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (!it.next().contains(QLatin1String("/.qml")))
            return false;
    }
    return true;
}

bool MovrelDataCleaner::clearDir(const QString &path) const
{
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        if (QDir(path).removeRecursively())
            return reportCleared(path);
        qWarning() << "[RETRY] fail to clear and retry clean" << path << "again";
        // The running engine may keep its QML cache open; that much may stay.
        if (onlyEngineCacheLeft(path))
            return reportCleared(path);
        // A folder that never yields costs three pauses, six seconds at the default delay.
        QThread::msleep(static_cast<unsigned long>(m_retryDelay.count()));
    }
    qWarning() << "[FAIL] fail to clear" << path;
    return false;
}

bool MovrelDataCleaner::reportCleared(const QString &path)
{
    qInfo() << "[DONE]" << path << "has been cleared";
    return true;
}
