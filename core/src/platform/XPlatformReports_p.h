#pragma once

#include <QString>
#include <QUrl>

// What the platform's watchers and filters report. Each call posts the matching signal of
// XPlatform::notifications() to the main queue under a tag of its own, after a short
// delay; a report with the same tag within the delay replaces the pending one.
namespace XPlatformReports {
void diskAppeared(const QString &name);
void diskDisappeared(const QString &name);
void connectivityChanged();
void urlIntent(const QUrl &url);
} // namespace XPlatformReports
