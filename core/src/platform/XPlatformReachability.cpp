/*
 * Supplies the system's reachability as a number, from one of two sources chosen when the source
 * is created. One passes on what Qt's network information says, the other sums up the network
 * interfaces on a timer. Both compute the number afresh in flags() and emit it with reported(), so
 * a user of the base class needn't know which one it has.
 */
#include "XPlatformWatchers.h"

#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QTimer>

namespace {

// Follows the reachability that Qt's network-information back end reports.
class XNetworkInformationSource final : public XReachabilitySource
{
public:
    explicit XNetworkInformationSource(QNetworkInformation *information)
        : m_information(information)
    {
        connect(information, &QNetworkInformation::reachabilityChanged, this,
                [this] { Q_EMIT reported(flags()); });
    }

    quint32 flags() const override { return quint32(m_information->reachability()); }

private:
    // Qt owns this object; the source only points to it.
    QNetworkInformation *m_information;
};

// Where no back end loads (no network manager on the system bus): looks at the network
// interfaces every few seconds and sums them up on the same scale as Qt's reachability.
class XInterfacePollingSource final : public XReachabilitySource
{
public:
    XInterfacePollingSource()
    {
        m_timer.setInterval(PollIntervalMs);
        // Reports at each tick, whether or not the value has changed.
        connect(&m_timer, &QTimer::timeout, this, [this] { Q_EMIT reported(flags()); });
        m_timer.start();
    }

    quint32 flags() const override
    {
        auto reachability = QNetworkInformation::Reachability::Disconnected;
        const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
        for (const QNetworkInterface &networkInterface : interfaces) {
            const auto flags = networkInterface.flags();
            if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning)
                || flags.testFlag(QNetworkInterface::IsLoopBack)) {
                continue;
            }
            const QList<QNetworkAddressEntry> entries = networkInterface.addressEntries();
            for (const QNetworkAddressEntry &entry : entries) {
                const QHostAddress address = entry.ip();
                if (address.isLoopback())
                    continue;
                // An address beyond link-local counts as Online; no connection is tried, so this
                // says nothing about whether the internet answers.
                if (!address.isLinkLocal())
                    return quint32(QNetworkInformation::Reachability::Online);
                reachability = QNetworkInformation::Reachability::Local;
            }
        }
        return quint32(reachability);
    }

private:
    static constexpr int PollIntervalMs = 5000;
    QTimer m_timer;
};

} // namespace

std::unique_ptr<XReachabilitySource> XReachabilitySource::createSystemSource()
{
    // The instance exists only once a back end has loaded, so loading has to come first.
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return std::make_unique<XNetworkInformationSource>(QNetworkInformation::instance());
    return std::make_unique<XInterfacePollingSource>();
}
