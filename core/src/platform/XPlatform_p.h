#pragma once

#include "XPlatformBackends.h"

// The process-wide state behind XPlatform's static members: the back ends chosen
// once for this system and what was learnt from them. Used from the GUI thread.
class MOVREL_EXPORT XPlatformPrivate
{
public:
    static XPlatformPrivate &instance();

    // Replaces the back ends; a held keep-awake request is released through the old ones.
    void install(XPlatformBackends newBackends);

    XPlatformBackends backends;

    // Cached once found; an empty value is asked for again next time.
    QString hardwareUuid;
    QString model;
    QString manufacturer;

    bool keepAwake = false;
    quint32 keepAwakeCookie = 0;

    // The process runs under a supervising parent (start-up option "app.slave").
    bool slaveMode = false;
    // The platform layer writes no information lines of its own (start-up option "app.silent").
    bool silent = false;

private:
    XPlatformPrivate();
};
