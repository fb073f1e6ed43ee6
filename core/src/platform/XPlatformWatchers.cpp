/*
 * Turns the raw reports of disk and reachability sources into calls of XPlatformReports, dropping
 * disks on other buses than USB and reachability flags equal to the last ones seen. The sources
 * come from the caller or from the overloads without arguments, and file-wide variables own them
 * until the application object's post routines delete them.
 */
#include "XPlatformWatchers.h"

#include "XPlatformReports_p.h"

#include <QCoreApplication>
#include <QtDebug>

#include <vector>

namespace {

constexpr QLatin1String UsbBus("usb");

// Sources live until the application object goes; they are deleted there, on its thread.
std::vector<std::unique_ptr<XDiskEventSource>> _diskSources;
std::unique_ptr<XReachabilitySource> _reachability;
bool _reachabilityStarted = false;
quint32 _reachable = 0;

void deleteDiskSources()
{
    _diskSources.clear();
}

void deleteReachability()
{
    _reachability.reset();
}

} // namespace

void XPlatformWatchers::watchDisks(std::unique_ptr<XDiskEventSource> source)
{
    if (!source) {
        qWarning() << "[FAIL] fail to watch removable disks";
        return;
    }
    // Internal disks, loop devices and network volumes are not the user's removable disks.
    XDiskEventSource *const events = source.get();
    QObject::connect(events, &XDiskEventSource::deviceAdded, events, [](const QString &name, const QString &bus) {
        if (bus == UsbBus)
            XPlatformReports::diskAppeared(name);
    });
    QObject::connect(events, &XDiskEventSource::deviceRemoved, events, [](const QString &name, const QString &bus) {
        if (bus == UsbBus)
            XPlatformReports::diskDisappeared(name);
    });
    // One routine clears the whole vector, so it is registered with the first source only.
    // Clearing leaves the vector empty, so a source added under a later application object
    // registers it again.
    if (_diskSources.empty())
        qAddPostRoutine(deleteDiskSources);
    _diskSources.push_back(std::move(source));
}

void XPlatformWatchers::watchReachability(std::unique_ptr<XReachabilitySource> source)
{
    // Set before the null check: a null source uses up the single start as well.
    if (std::exchange(_reachabilityStarted, true))
        return;
    if (!source) {
        qWarning() << "[FAIL] fail to init network reachability detection";
        return;
    }
    _reachable = source->flags();
    QObject::connect(source.get(), &XReachabilitySource::reported, source.get(), [](quint32 flags) {
        // Stores the new flags and compares with the old ones in one step: after 1, another 1 is
        // dropped, while a 4 is stored and reported.
        if (flags == std::exchange(_reachable, flags))
            return;
        XPlatformReports::connectivityChanged();
    });
    _reachability = std::move(source);
    qAddPostRoutine(deleteReachability);
}

void XPlatformWatchers::watchDisks()
{
    watchDisks(XDiskEventSource::createSystemSource());
}

void XPlatformWatchers::watchReachability()
{
    // Checked here too, so that no system source is made just to be thrown away.
    if (!_reachabilityStarted)
        watchReachability(XReachabilitySource::createSystemSource());
}
