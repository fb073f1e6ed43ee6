#pragma once

#include "MonitorGlobal.h"

#include <QString>

class QScreen;

// Display helpers: product names, screens, mirroring and HDR.
namespace MacUtils {

// The parser's answer for a display that is not one of the maker's.
constexpr char GenericModelName[] = "Generic PnP Monitor";

// The name the system keys a display on: the text after the brand word
// ("Corvane" or "Talvo", any case) and one whitespace character, found
// anywhere in the product name; "Generic PnP Monitor" for any other display
// and for a name that could not serve as a file name.
MONITOR_EXPORT QString modelNameStringParser(const QString &productName);

// The Qt screen that shows the display (through its mirror set's primary);
// the screen at (0, 0) when the display has none of its own; null when neither exists.
MONITOR_EXPORT QScreen *mapToScreen(quint32 displayId);
// True when the display shows another display's picture.
MONITOR_EXPORT bool getMirroredState(quint32 displayId);

MONITOR_EXPORT bool getMonitorHdrEnable(quint32 displayId);
// False when the display does not support HDR.
MONITOR_EXPORT bool getMonitorHdr(quint32 displayId);
// Ignored for a display without HDR support.
MONITOR_EXPORT void setMonitorHdr(quint32 displayId, bool on);

// Whether a platform entry (another display id, as the platform lists them)
// stands for the same physical display: both EDIDs name the same maker,
// product code, model and serial.
MONITOR_EXPORT bool isCandidateEntry(quint32 displayId, quint32 entry);

} // namespace MacUtils
