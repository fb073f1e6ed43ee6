#pragma once

#include "MovrelGlobal.h"
#include "XPlatform.h"

#include <QString>

#include <functional>

// Has the platform dump the application's log as a zip archive in the data folder, then
// moves it to the folder the user chose. No partial archive stays behind on failure.
class MOVREL_EXPORT MovrelLogExport
{
public:
    using TakeLog = std::function<void(const QString &targetPath, const XPlatform::DoneCallback &done)>;

    MovrelLogExport() = delete;

    // The archive becomes folder/name.zip; a name that is not a plain file name is refused.
    static void run(const QString &name, const QString &folder, const QString &dataDir, const TakeLog &takeLog);
};
