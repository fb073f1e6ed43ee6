#pragma once

#include "MovrelGlobal.h"

#include <QByteArray>
#include <QString>

// Crash reporting hook of the framework's start-up. No crash reporter runs on this
// platform: it creates nothing and has nothing to report.
class MOVREL_EXPORT XCrashDump
{
public:
    XCrashDump() = delete;

    // Prepares crash reports in the folder; returns a text for the log, or nothing.
    static QByteArray initialize(const QString &folder);
};
