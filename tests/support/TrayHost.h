#pragma once

#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <mutex>

namespace SereluxTest {

class PrivateBus;
class FakeStatusNotifierWatcher;

// The tray host of a desktop, as far as items registering go: a StatusNotifierWatcher on
// the test's private bus. Qt asks it questions with blocking calls, so it answers from a
// thread of its own. Make it before the first tray item, which looks for it once.
class TrayHost
{
public:
    explicit TrayHost(PrivateBus &bus);
    ~TrayHost();
    TrayHost(const TrayHost &) = delete;
    TrayHost &operator=(const TrayHost &) = delete;

    bool isRunning() const { return m_running; }
    int registeredItems() const;
    // The bus name of the last item that registered.
    QString lastItem() const;

private:
    QThread m_thread;
    FakeStatusNotifierWatcher *m_watcher = nullptr;
    bool m_running = false;
};

class FakeStatusNotifierWatcher : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)

public:
    std::atomic_int registeredItems = 0;

    bool isHostRegistered() const { return true; }
    int protocolVersion() const { return 0; }

    QString lastItem() const;

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString &service);
    void RegisterStatusNotifierHost(const QString &) {}

Q_SIGNALS:
    void StatusNotifierItemRegistered(const QString &service);
    void StatusNotifierHostRegistered();

private:
    mutable std::mutex m_mutex;
    QString m_lastItem;
};

} // namespace SereluxTest
