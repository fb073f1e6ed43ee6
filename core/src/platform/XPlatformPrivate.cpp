/*
 * Holds the platform state that the whole process shares and lets its back ends be exchanged.
 */
#include "XPlatform_p.h"

XPlatformPrivate::XPlatformPrivate()
    : backends(XPlatformBackends::ofThisSystem())
{
}

XPlatformPrivate &XPlatformPrivate::instance()
{
    static XPlatformPrivate state;
    return state;
}

void XPlatformPrivate::install(XPlatformBackends newBackends)
{
    // The cookie means something only to the back end that issued it, so release comes before the
    // exchange.
    if (keepAwake && backends.sleepInhibitor)
        backends.sleepInhibitor->release(keepAwakeCookie);
    backends = std::move(newBackends);
    hardwareUuid.clear();
    model.clear();
    manufacturer.clear();
    keepAwake = false;
    keepAwakeCookie = 0;
}
