/*
 * Puts a StatusNotifierWatcher on the private bus and notes which items register with it. The
 * constructor starts a thread and registers the object and its service name from there;
 * registrations then arrive on that thread while the test reads the count and the last name from
 * its own. The destructor withdraws both before it stops the thread.
 */
#include "TrayHost.h"

#include "PrivateBus.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace SereluxTest {

namespace {

const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString WatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString HostConnection = QStringLiteral("tray host");

} // namespace

QString FakeStatusNotifierWatcher::lastItem() const
{
    const std::lock_guard lock(m_mutex);
    return m_lastItem;
}

void FakeStatusNotifierWatcher::RegisterStatusNotifierItem(const QString &service)
{
    {
        const std::lock_guard lock(m_mutex);
        // Qt registers by its unique bus name; the item then lives at the usual path.
        m_lastItem = service;
    }
    // Counted after the name is stored, so a test that sees the count rise finds the name already
    // there.
    ++registeredItems;
}

TrayHost::TrayHost(PrivateBus &bus)
{
    if (!bus.isRunning())
        return;
    m_watcher = new FakeStatusNotifierWatcher;
    m_watcher->moveToThread(&m_thread);
    m_thread.start();
    QDBusConnection host = bus.connect(HostConnection);
    // Blocks until the lambda has run, so the reference to the local connection stays valid and
    // m_running is settled when the constructor returns.
    QMetaObject::invokeMethod(
        m_watcher,
        [this, &host] {
            m_running = host.registerObject(WatcherPath, m_watcher,
                                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals
                                                | QDBusConnection::ExportAllProperties)
                && host.registerService(WatcherService);
        },
        Qt::BlockingQueuedConnection);
}

TrayHost::~TrayHost()
{
    if (!m_watcher)
        return;
    // The watcher is deleted on the thread it lives in; that takes a running event loop, so quit()
    // comes afterwards.
    QMetaObject::invokeMethod(
        m_watcher,
        [this] {
            QDBusConnection host(HostConnection);
            host.unregisterService(WatcherService);
            host.unregisterObject(WatcherPath);
            delete m_watcher;
        },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

int TrayHost::registeredItems() const
{
    return m_watcher ? m_watcher->registeredItems.load() : 0;
}

QString TrayHost::lastItem() const
{
    return m_watcher ? m_watcher->lastItem() : QString();
}

} // namespace SereluxTest
