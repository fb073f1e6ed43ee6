#pragma once

#include "MovrelGlobal.h"

#include <QDataStream>
#include <QSettings>
#include <QString>

class QIODevice;

// The settings format "xsettings": the whole settings map in Qt's data stream
// encoding (version 18), sealed in token mode with the settings password, which is a
// build setting, never part of the code.
//
// Every write keeps the file it replaces, when that one reads soundly, as
// "<file>.previous". A file that cannot be unsealed or whose entries are not exactly
// what a writer produces is kept aside as "<file>.corrupt-<time>" with a warning, and
// the store starts from "<file>.previous" when that reads, else empty: the next write
// cannot destroy what was in it, and damage costs at most the last change.
class MOVREL_EXPORT XSealedSettings
{
public:
    XSealedSettings() = delete;

    static constexpr QDataStream::Version StreamVersion = QDataStream::Qt_5_12;

    // Registers the format, makes it the default one with its user-scope files under
    // the home folder, and moves a plain "<organisation>/<application>.ini" into it.
    static QSettings::Format install(const QString &homeDirPath);

    // QSettings writes its changes later, and when a write fails (a full disk, a folder
    // made read-only) it keeps them, tries again with the next change and says nothing.
    // Called after a change: once this thread's event loop turns, checks that no change
    // still waits, with one warning naming the file and the reason for a run of failures.
    static void checkWrittenLater();
    // Writes the changes that wait, on the calling thread, and checks as above at once.
    static void writePending();

    // The payload with an explicit token; the format's own functions pass the settings password.
    static bool read(QIODevice &device, QSettings::SettingsMap &map, const QString &token);
    static bool write(QIODevice &device, const QSettings::SettingsMap &map, const QString &token);

private:
    static void migratePlainSettings(const QString &homeDirPath);
};

// The read and write functions registered for the format.
MOVREL_EXPORT bool readSealedSettings(QIODevice &device, QSettings::SettingsMap &map);
MOVREL_EXPORT bool writeSealedSettings(QIODevice &device, const QSettings::SettingsMap &map);
