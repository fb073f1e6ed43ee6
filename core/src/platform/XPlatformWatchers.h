#pragma once

#include "MovrelGlobal.h"

#include <QObject>
#include <QString>

#include <memory>

// Reports of block devices coming and going: the udev monitor of the running system, or a
// stand-in.
class MOVREL_EXPORT XDiskEventSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The udev block-device monitor; null when udev cannot be reached.
    static std::unique_ptr<XDiskEventSource> createSystemSource();

Q_SIGNALS:
    // name: the kernel's device name ("sdb", "sdb1"); bus: what it hangs on ("usb", "ata", ...).
    void deviceAdded(const QString &name, const QString &bus);
    void deviceRemoved(const QString &name, const QString &bus);
};

// Reports of general network reachability. The flags are the source's own summary of the
// state; only a change of them matters.
class MOVREL_EXPORT XReachabilitySource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Qt's network information when one of its back ends loads, else polling of the
    // network interfaces.
    static std::unique_ptr<XReachabilitySource> createSystemSource();

    virtual quint32 flags() const = 0;

Q_SIGNALS:
    // Every report, whether or not the flags changed.
    void reported(quint32 flags);
};

// The system watchers that the platform's start-up attaches to the calling thread. They turn
// reports of removable USB disks and of reachability changes into the signals of
// XPlatform::notifications().
class MOVREL_EXPORT XPlatformWatchers
{
public:
    XPlatformWatchers() = delete;

    // Each call adds a watcher that lives for the rest of the process.
    static void watchDisks(std::unique_ptr<XDiskEventSource> source);
    // Only the first call per process takes effect; later calls are ignored.
    static void watchReachability(std::unique_ptr<XReachabilitySource> source);
    // The system's own sources.
    static void watchDisks();
    static void watchReachability();
};
