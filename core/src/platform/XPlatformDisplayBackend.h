#pragma once

#include "XPlatformBackends.h"

// Display sleep as the kernel's DRM connectors report it: the displays sleep when
// every connected connector's power state is other than "On". With no connected
// connector nothing is known to sleep.
class MOVREL_EXPORT XDrmDisplayState final : public XDisplayState
{
public:
    explicit XDrmDisplayState(QString drmRoot = QStringLiteral("/sys/class/drm"));

    bool isMainDisplayAwake() override;

private:
    QString m_drmRoot;
};
