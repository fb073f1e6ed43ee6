#pragma once

#include "IsolatedHome.h"
#include "XSealedSettings.h"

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

// Answers the licence and the privacy question of this build, so that the program starts
// straight into its monitors.
inline void storeConsent(const SereluxTest::IsolatedHome &home)
{
    const std::unique_ptr<QSettings> settings = programSettings(home);
    settings->setValue(QStringLiteral("eulaVersion"), 1);
    settings->setValue(QStringLiteral("gdprVersion"), 1);
    settings->setValue(QStringLiteral("gdprAgreed"), true);
}
