#pragma once

#include "IsolatedHome.h"
#include "XSealedSettings.h"

#include <QFile>
#include <QSettings>

#include <memory>

// The built program's own settings in a test's home folder: the sealed file the program
// reads at start and writes as it runs, read and written here as the program does.
inline std::unique_ptr<QSettings> programSettings(const SereluxTest::IsolatedHome &home)
{
    const QString folder = home.filePath(QStringLiteral(".local/share/Corvane/Serelux"));
    static const QSettings::Format format = XSealedSettings::install(folder);
    return std::make_unique<QSettings>(folder + QStringLiteral("/Corvane/Serelux.xsettings"), format);
}

// A sealed settings file as it is on the disk, read without a settings object of this
// process, which would first write the changes it still holds; empty when unreadable.
inline QSettings::SettingsMap sealedSettingsOnDisk(const QString &path)
{
    QFile file(path);
    QSettings::SettingsMap map;
    if (file.open(QIODevice::ReadOnly))
        readSealedSettings(file, map);
    return map;
}

// The version of the licence ("eula") or privacy ("gdpr") text that this build ships.
inline int shippedConsentVersion(const QString &text)
{
    QFile file(QStringLiteral(SERELUX_CONSENT_TEXTS_DIR "/%1/%1.version").arg(text));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toInt() : -1;
}

// Answers the licence and the privacy question of this build, so that the program starts
// straight into its monitors.
inline void storeConsent(const SereluxTest::IsolatedHome &home)
{
    const std::unique_ptr<QSettings> settings = programSettings(home);
    settings->setValue(QStringLiteral("eulaVersion"), shippedConsentVersion(QStringLiteral("eula")));
    settings->setValue(QStringLiteral("gdprVersion"), shippedConsentVersion(QStringLiteral("gdpr")));
    settings->setValue(QStringLiteral("gdprAgreed"), true);
}
