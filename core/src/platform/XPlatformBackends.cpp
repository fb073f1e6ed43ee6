/*
 * Assembles the set of Linux back ends and hands a set over to the platform singleton. Each back
 * end is owned through its interface by a unique_ptr, so a set can be moved but not copied.
 */
#include "XPlatformBackends.h"

#include "XPlatformAudioBackend.h"
#include "XPlatformDeviceBackend.h"
#include "XPlatformDisplayBackend.h"
#include "XPlatformLoginItemBackend.h"
#include "XPlatformSleepBackend.h"
#include "XPlatformWifiBackend.h"
#include "XPlatform_p.h"

// These destructors are virtual because the back ends are deleted through their interface
// pointers.
XDeviceFacts::~XDeviceFacts() = default;
XDisplayState::~XDisplayState() = default;
XAudioOutput::~XAudioOutput() = default;
XLoginItem::~XLoginItem() = default;
XSleepInhibitor::~XSleepInhibitor() = default;
XWifiNetworks::~XWifiNetworks() = default;

XPlatformBackends XPlatformBackends::ofThisSystem()
{
    XPlatformBackends backends;
    backends.deviceFacts = std::make_unique<XLinuxDeviceFacts>();
    backends.displayState = std::make_unique<XDrmDisplayState>();
    // The order matters: wpctl is asked only when pactl yields no default sink.
    backends.audioOutput = std::make_unique<XFallbackAudioOutput>(std::make_unique<XPactlAudioOutput>(),
                                                                  std::make_unique<XWpctlAudioOutput>());
    backends.loginItem = std::make_unique<XAutostartLoginItem>();
    backends.sleepInhibitor = std::make_unique<XScreenSaverInhibitor>();
    backends.wifiNetworks = std::make_unique<XNetworkManagerWifi>();
    return backends;
}

void XPlatformBackends::install(XPlatformBackends backends)
{
    XPlatformPrivate::instance().install(std::move(backends));
}
