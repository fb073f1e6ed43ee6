/*
 * Decides whether a display is awake by reading the status and power state of each DRM connector
 * from sysfs, stopping at the first connected one that is on.
 */
#include "XPlatformDisplayBackend.h"

#include <QDir>
#include <QFile>

namespace {

QByteArray attribute(const QDir &connector, const char *name)
{
    QFile file(connector.filePath(QString::fromLatin1(name)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readLine(64).trimmed();
}

} // namespace

XDrmDisplayState::XDrmDisplayState(QString drmRoot)
    : m_drmRoot(std::move(drmRoot))
{
}

bool XDrmDisplayState::isMainDisplayAwake()
{
    const QDir root(m_drmRoot);
    // Connector folders are named "cardN-CONNECTOR"; the cards themselves have no dash.
    const QStringList connectors = root.entryList({QStringLiteral("card*-*")}, QDir::Dirs | QDir::NoDotAndDotDot,
                                                  QDir::Name);
    bool anyConnected = false;
    for (const QString &name : connectors) {
        const QDir connector(root.filePath(name));
        // The comparison is exact, so "disconnected" does not match, and neither does an
        // unreadable status.
        if (attribute(connector, "status") != "connected")
            continue;
        anyConnected = true;
        if (attribute(connector, "dpms") == "On")
            return true;
    }
    // Reached when no connected connector reads "On"; an unreadable dpms counts as not on.
    return !anyConnected;
}
