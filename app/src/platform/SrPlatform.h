#pragma once

#include "SrDisplayModes.h"

#include <QList>
#include <QSharedPointer>
#include <QSize>
#include <QtGlobal>

#include <functional>

class MonitorHandler;
class MonitorInfo;
class QKeyEvent;
class SrPlatformNotifications;

// The program's own display and audio layer. Display reconfigurations arrive as
// notices with flags (one begin notice and one end notice per affected display);
// the end notices become the signals of SrPlatformNotifications.
class SrPlatform
{
public:
    // Flags of a display reconfiguration notice.
    enum ReconfigurationFlag : quint32 {
        BeginConfiguration = 0x1,
        Moved = 0x2,
        Added = 0x10,
        Removed = 0x20,
        Mirror = 0x400,
        UnMirror = 0x800,
        DesktopShapeChanged = 0x1000,
    };

    // Which keys a system-wide key listening reports.
    enum KeyCategory : int {
        // Key down, key up and modifier changes.
        KEY_CATEGORY_NORMAL = 0,
        // Media and brightness keys.
        KEY_CATEGORY_SYSTEM = 1,
    };
    // Returns true when it consumes the key.
    using KeyEventHandler = std::function<bool(const QKeyEvent &)>;
    using HidpiMatchMode = SrDisplayModes::HidpiMatchMode;

    SrPlatform() = delete;

    // Starts following the screens; call on the GUI thread once an application object exists.
    static void init();
    static void destroy();
    static SrPlatformNotifications *notifications();

    // One reconfiguration notice for a display, on the GUI thread.
    static void displayReconfigured(quint32 displayId, quint32 flags);
    // The screens' parameters (resolution, density, refresh rate) changed.
    static void screenParametersChanged();
    // Above zero while a reconfiguration is in progress.
    static int reconfigurationDepth();

    // Audio controls that the monitor's own volume makes unnecessary here.
    static bool isAudioMuted() { return false; }
    static void setAudioMuted(bool, bool) {}
    static void setAudioVolume(int) {}
    static int getAudioVolume() { return -1; }
    static void openClearType() {}

    // System-wide key listening. An unprivileged X11 or Wayland client cannot tap the
    // keys meant for other applications, so a listening never starts here; every call
    // to listenKeyEvents tries again and says so in the log.
    static void listenKeyEvents(KeyCategory category);
    static void unlistenKeyEvents(KeyCategory category);
    static bool isKeyEventListened(KeyCategory category);
    // Register before listening; an empty handler removes it.
    static void registerKeyEventHandler(KeyEventHandler handler);

    // The display modes of a monitor's display. Without a record each does nothing and
    // returns the value stated.
    // Clockwise rotation in degrees; 0 without a record.
    static int getMonitorPivot(const QSharedPointer<MonitorInfo> &info);
    // 0, 90, 180 or 270 degrees; other angles are ignored.
    static void setMonitorPivot(const QSharedPointer<MonitorInfo> &info, int degrees);
    // The current size in pixels; -1 by -1 without a record or when it cannot be read.
    static QSize getMonitorResolution(const QSharedPointer<MonitorInfo> &info);
    // Empty without a record.
    static QList<QSize> availableMonitorResolutions(const QSharedPointer<MonitorInfo> &info, int maxRefreshRate);
    // True when the display switched to the best mode of that size.
    static bool setResolution(const QSharedPointer<MonitorInfo> &info, const QSize &size, int maxRefreshRate,
                              bool hidpi, HidpiMatchMode matchMode);
    static bool getMonitorHiDPI(const QSharedPointer<MonitorInfo> &info);
    static bool setMonitorHiDPI(const QSharedPointer<MonitorInfo> &info, bool hidpi);
    // The current refresh rate in Hz; 0 without a record.
    static int getMonitorFrequency(const QSharedPointer<MonitorInfo> &info);
    static bool setMonitorFrequency(const QSharedPointer<MonitorInfo> &info, int refreshRate);
    // Scaling is the desktop's own setting here.
    static QList<int> availableMonitorDpiScalings(const QSharedPointer<MonitorInfo> &) { return {}; }
    static int getMonitorDpiScaling(const QSharedPointer<MonitorInfo> &) { return 0; }
    static void setMonitorDpiScaling(const QSharedPointer<MonitorInfo> &, int) {}
};
