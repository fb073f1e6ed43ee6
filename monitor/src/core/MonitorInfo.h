#pragma once

#include "MonitorGlobal.h"

#include <QObject>
#include <QString>

#include <memory>

// One attached display as the rest of the system sees it. Records are created
// without a parent and shared by QSharedPointer; an enumeration hands out fresh
// records, so one that is held on to never changes under its holder.
class MONITOR_EXPORT MonitorInfo : public QObject
{
public:
    MonitorInfo(QObject *parent, quint32 handler, QString name, quint32 infoDisplayID, quint32 displayID);

    // The parsed product name, or "Device N" for a display that was not recognised.
    QString name;
    // The DDC/CI target of every transfer; 0 means the display has none.
    quint32 handler = 0;
    // The display whose identity (maker, model) the monitor model reports.
    quint32 infoDisplayID = 0;
    // The display used for the screen mapping, mirroring and HDR.
    quint32 displayID = 0;
    // True while there is no DDC/CI target: the monitor model may supply one
    // later and skips its start-up reads until then.
    bool updateable = false;
    // What a display layer may attach to the record; deleted with it. The display
    // layers here keep their state themselves, so nothing sets it.
    std::unique_ptr<QObject> platformData;
};
