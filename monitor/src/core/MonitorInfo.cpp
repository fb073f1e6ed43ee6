/*
 * Builds a display record, deriving updateable once from whether the given handler is 0.
 */
#include "MonitorInfo.h"

MonitorInfo::MonitorInfo(QObject *parent, quint32 handler, QString name, quint32 infoDisplayID, quint32 displayID)
    : QObject(parent)
    , name(std::move(name))
    , handler(handler)
    , infoDisplayID(infoDisplayID)
    , displayID(displayID)
    , updateable(handler == 0)
{
}
