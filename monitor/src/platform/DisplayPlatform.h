#pragma once

#include "Edid.h"
#include "HdrControl.h"
#include "I2CBus.h"
#include "MonitorGlobal.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class QScreen;

// The displays the operating system has online, and what the monitor library
// needs to know about each: its EDID, the I2C buses that reach it, its
// graphics card, mirroring and HDR. Display ids are non-zero and stay the same
// for one connector for the life of the process.
class MONITOR_EXPORT DisplayPlatform
{
public:
    struct DisplayList
    {
        int error = 0; // non-zero (an errno value) when the displays could not be listed
        QList<quint32> ids;
    };

    virtual ~DisplayPlatform();

    virtual DisplayList onlineDisplays() = 0;
    virtual QByteArray edid(quint32 displayId) = 0;
    // The connector's own name, without the card ("DP-1", "HDMI-A-2").
    virtual QString connectorName(quint32 displayId) = 0;
    // The buses to try, in order; empty when the display is gone.
    virtual QList<std::shared_ptr<I2CBus>> i2cBuses(quint32 displayId) = 0;
    // A bit mask indexed by I2CTransaction type, taken from the first I2C
    // interface found; nothing when the interfaces cannot be looked up at all.
    virtual std::optional<quint32> transactionTypes() = 0;
    // The graphics card that drives the display ("card0"); empty when none.
    virtual QString graphicsCard(quint32 displayId) = 0;
    virtual bool isAmdGraphics(const QString &card) = 0;
    // The display that this one mirrors, or 0 when it shows its own picture.
    virtual quint32 mirroredPrimary(quint32 displayId) = 0;
    virtual QString machineModel() = 0;
    virtual HdrControl &hdr() = 0;

    // Derived from the display's EDID (empty or 0 when it has none).
    EdidInfo edidInfo(quint32 displayId);
    QString productName(quint32 displayId) { return edidInfo(displayId).productName; }
    QString serial(quint32 displayId) { return edidInfo(displayId).serial; }
    quint16 vendorId(quint32 displayId) { return edidInfo(displayId).vendorId; }

    // The Qt screen that shows the display, matched by EDID serial, then by
    // model and maker, then by connector name; null when none matches.
    QScreen *screenOf(quint32 displayId);

    // The platform the library talks to: the one installed with setCurrent,
    // else simulated monitors when SERELUX_SIMULATED_MONITORS names profiles,
    // else the Linux displays.
    static std::shared_ptr<DisplayPlatform> current();
    static void setCurrent(std::shared_ptr<DisplayPlatform> platform);
};

// Process-wide, stable display ids: one per connector name, counted from 1.
namespace DisplayIds {
MONITOR_EXPORT quint32 idFor(const QString &connectorKey);
MONITOR_EXPORT QString keyOf(quint32 displayId);
} // namespace DisplayIds
