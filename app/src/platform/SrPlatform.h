#pragma once

#include <QtGlobal>

class MonitorHandler;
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
};
