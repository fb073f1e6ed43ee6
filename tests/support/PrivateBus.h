#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace SereluxTest {

// A D-Bus daemon of the test's own, so that no test reaches the user's buses. Its policy is that of
// the standard session bus; without the receive rule, replies never arrive.
class PrivateBus
{
public:
    // The daemon listens in the folder, which must outlive it.
    explicit PrivateBus(const QString &folder);
    ~PrivateBus();
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    bool isRunning() const { return !m_address.isEmpty(); }
    QString address() const { return m_address; }

    // A named connection of its own, closed with the bus.
    QDBusConnection connect(const QString &name);

private:
    QProcess m_daemon;
    QString m_address;
    QStringList m_connections;
};

} // namespace SereluxTest
