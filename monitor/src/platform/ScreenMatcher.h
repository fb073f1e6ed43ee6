#pragma once

#include "MonitorGlobal.h"

#include <QList>
#include <QString>

class QScreen;

// Finds the Qt screen that shows a display. Screens carry the EDID serial,
// model and maker where the windowing system passes them on, and always a
// name, which for most windowing systems is the connector's.
namespace ScreenMatcher {

struct Identity
{
    QString name;
    QString serial;
    QString model;
    QString manufacturer;
};

// The index of the screen that shows `display`, or -1. The serial decides
// first; then the model, with the maker telling apart several screens of one
// model; then the connector name.
MONITOR_EXPORT qsizetype bestMatch(const Identity &display, const QList<Identity> &screens);

MONITOR_EXPORT QScreen *find(const Identity &display, const QList<QScreen *> &screens);

} // namespace ScreenMatcher
