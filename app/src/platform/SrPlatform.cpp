#include "SrPlatform.h"

#include "MonitorHandler.h"
#include "PX.h"
#include "SrPlatformNotifications.h"

#include <memory>

namespace {

// GUI thread only, like the notices that change them.
int reconfigurationDepthCount = 0;
std::unique_ptr<MonitorHandler> screenObserver;

constexpr quint32 GeometryFlags =
    SrPlatform::Moved | SrPlatform::Mirror | SrPlatform::UnMirror | SrPlatform::DesktopShapeChanged;

} // namespace

SrPlatformNotifications::SrPlatformNotifications(QObject *parent)
    : QObject(parent)
{
}

void SrPlatform::init()
{
    screenObserver = std::make_unique<MonitorHandler>();
}

void SrPlatform::destroy()
{
    screenObserver.reset();
}

SrPlatformNotifications *SrPlatform::notifications()
{
    return PX::singleton<SrPlatformNotifications>();
}

void SrPlatform::displayReconfigured(quint32 displayId, quint32 flags)
{
    Q_UNUSED(displayId)
    if (flags & BeginConfiguration) {
        ++reconfigurationDepthCount;
        return;
    }
    --reconfigurationDepthCount;
    if (flags & (Added | Removed))
        Q_EMIT notifications()->monitorCountChanged();
    else if (flags & GeometryFlags)
        Q_EMIT notifications()->screenGeometryChanged();
}

// While displays are still being reconfigured their parameters are not final yet.
void SrPlatform::screenParametersChanged()
{
    if (reconfigurationDepthCount <= 0)
        Q_EMIT notifications()->screenParameterChanged();
}

int SrPlatform::reconfigurationDepth()
{
    return reconfigurationDepthCount;
}
