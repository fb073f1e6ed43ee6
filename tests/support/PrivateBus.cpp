/*
 * Runs a dbus-daemon from a configuration written into the test's folder and takes the bus address
 * from the first line it prints. Connections made through connect() are remembered by name, and
 * the destructor closes them before it ends the daemon.
 */
#include "PrivateBus.h"

#include "TestFiles.h"

#include <QDir>
#include <QFile>

namespace SereluxTest {

PrivateBus::PrivateBus(const QString &folder)
{
    const QString config = QDir(folder).filePath(QStringLiteral("bus.conf"));
    writeFile(config, "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                      " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                      "<busconfig><type>session</type><listen>unix:dir="
                          + QFile::encodeName(folder)
                          + "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                            "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                            "<allow own=\"*\"/></policy></busconfig>\n");
    // With --nofork the daemon stays the direct child of m_daemon, so terminate() reaches it.
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--nofork"), QStringLiteral("--print-address"),
                    QStringLiteral("--config-file=") + config});
    // The address stays empty when the daemon fails to start or prints nothing in time, and
    // isRunning() is then false.
    if (m_daemon.waitForStarted(10000) && m_daemon.waitForReadyRead(10000))
        m_address = QString::fromUtf8(m_daemon.readLine().trimmed());
}

PrivateBus::~PrivateBus()
{
    for (const QString &name : std::as_const(m_connections))
        QDBusConnection::disconnectFromBus(name);
    m_daemon.terminate();
    m_daemon.waitForFinished(10000);
}

QDBusConnection PrivateBus::connect(const QString &name)
{
    m_connections.append(name);
    return QDBusConnection::connectToBus(m_address, name);
}

} // namespace SereluxTest
