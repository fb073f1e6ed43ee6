#pragma once

#include "MovrelGlobal.h"

#include <QString>
#include <QStringList>

#include <chrono>

// Wipes the application's data folders. A folder that resists is tried again after a
// pause, up to three times in all; the QML cache of the running engine (files below a
// "/.qml" path) may stay. Blocking: run it off the GUI thread.
class MOVREL_EXPORT MovrelDataCleaner
{
public:
    explicit MovrelDataCleaner(std::chrono::milliseconds retryDelay = std::chrono::seconds(2));

    // Clears the folders in order and stops at the first one that cannot be cleared.
    // Nothing is touched unless the home folder and every folder are absolute paths
    // other than the file system's root: a wrong home folder must never turn into a
    // wipe of the user's files.
    bool clear(const QString &homePath, const QStringList &folders) const;
    bool clearDir(const QString &path) const;

private:
    static bool isSafeToWipe(const QString &path);
    static bool onlyEngineCacheLeft(const QString &path);
    static bool reportCleared(const QString &path);

    std::chrono::milliseconds m_retryDelay;
};
