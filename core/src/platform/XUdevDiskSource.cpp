/*
 * Passes udev's block-device events on as deviceAdded and deviceRemoved. createSystemSource()
 * opens a context and a monitor and hands both to XUdevDiskSource, whose socket notifier calls
 * readEvents() when events are waiting. The notifier needs a running event loop on the thread that
 * made the source.
 */
#include "XPlatformWatchers.h"

#include <QSocketNotifier>

#include <libudev.h>

namespace {

using UdevHandle = std::unique_ptr<udev, decltype(&udev_unref)>;
using MonitorHandle = std::unique_ptr<udev_monitor, decltype(&udev_monitor_unref)>;
using DeviceHandle = std::unique_ptr<udev_device, decltype(&udev_device_unref)>;

// udev returns null for a property the device lacks, so a disk without ID_BUS is reported with an
// empty bus.
QString text(const char *value)
{
    return QString::fromUtf8(value ? value : "");
}

// Listens to udev's block-device events on the thread that made it. udev's own rules
// have already tagged each device with the bus it hangs on (ID_BUS).
class XUdevDiskSource final : public XDiskEventSource
{
public:
    XUdevDiskSource(UdevHandle context, MonitorHandle monitor)
        : m_context(std::move(context))
        , m_monitor(std::move(monitor))
        , m_notifier(udev_monitor_get_fd(m_monitor.get()), QSocketNotifier::Read)
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, &XUdevDiskSource::readEvents);
    }

private:
    void readEvents()
    {
        // The monitor's socket does not block: read until it holds nothing more.
        while (DeviceHandle device{udev_monitor_receive_device(m_monitor.get()), &udev_device_unref}) {
            const QString action = text(udev_device_get_action(device.get()));
            const QString name = text(udev_device_get_sysname(device.get()));
            const QString bus = text(udev_device_get_property_value(device.get(), "ID_BUS"));
            if (action == QLatin1String("add"))
                Q_EMIT deviceAdded(name, bus);
            else if (action == QLatin1String("remove"))
                Q_EMIT deviceRemoved(name, bus);
        }
    }

    // The order matters: the notifier is built from the monitor's descriptor, and in reverse order
    // it goes before the monitor closes that descriptor.
    UdevHandle m_context;
    MonitorHandle m_monitor;
    QSocketNotifier m_notifier;
};

} // namespace

std::unique_ptr<XDiskEventSource> XDiskEventSource::createSystemSource()
{
    UdevHandle context{udev_new(), &udev_unref};
    if (!context)
        return nullptr;
    // "udev" delivers events after the rules have run; "kernel" would deliver them earlier,
    // without ID_BUS.
    MonitorHandle monitor{udev_monitor_new_from_netlink(context.get(), "udev"), &udev_monitor_unref};
    // The filter is set before receiving starts, so that no other subsystem's events get queued;
    // the null device type lets whole disks and partitions through.
    if (!monitor || udev_monitor_filter_add_match_subsystem_devtype(monitor.get(), "block", nullptr) < 0
        || udev_monitor_enable_receiving(monitor.get()) < 0) {
        return nullptr;
    }
    return std::make_unique<XUdevDiskSource>(std::move(context), std::move(monitor));
}
