/*
 * Makes region decisions one at a time. Construction, a network change, a consent change and a
 * failed lookup go through tryUpdate() to the queue, where updateServerLocation() picks the
 * service or the locale. The service path ends later, in the reply handler; the locale path ends
 * at once. Both publish the region, the place and the status before they clear isUpdating, which
 * opens the gate for the next decision. The flags are atomics and the place has a mutex, because
 * the queue and the GUI thread both touch them.
 */
#include "SrServerLocation.h"

#include "PX.h"
#include "SrServerRegion.h"
#include "SrServiceAddress.h"
#include "XDispatch.h"
#include "XEnvironment.h"
#include "XNetworkCall.h"
#include "XNetworkContext.h"

#include <QLocale>
#include <QtDebug>

namespace {

const QString ServerLocationVar = QStringLiteral("server.location");
const QString LocationApiVar = QStringLiteral("location.api");
// The service's key: the installation's, never built in.
const QString LocationApiKeyVar = QStringLiteral("location.api.key");
// The shared tag lets a burst of requests end in one decision: requests at 0 ms and 60 ms give one
// at about 160 ms.
const QString TryUpdateTag = QStringLiteral("tryUpdate");
constexpr qint64 TryUpdateDelayMs = 100;
// Quick retries of the service before the locale decides.
constexpr int ServiceRetries = 4;

QString regionName(bool worldWide)
{
    return worldWide ? QStringLiteral("ww") : QStringLiteral("cn");
}

} // namespace

SrServerLocation::SrServerLocation(QObject *parent)
    : QObject(parent)
    , m_queue(QSharedPointer<XDispatch>::create(QStringLiteral("SrServerLocation")))
    , m_network(XNetworkContext::instance())
    , m_isWorldWide(SrServerRegion::isWorldWide(XEnvironment::var(ServerLocationVar).toString()))
{
    connect(m_network, &XNetworkContext::accessibleChanged, this, &SrServerLocation::tryUpdate);
    tryUpdate();
}

SrServerLocation::~SrServerLocation()
{
    // A lookup may be running on the queue against this object: let it end first.
    m_queue->remove(this, QString());
    // The wait comes after the removal; the other way round, a delayed update could still start
    // once the wait is over and use a destroyed object.
    m_queue->sync(nullptr, XDispatch::Function());
}

SrServerLocation *SrServerLocation::instance()
{
    return PX::singleton<SrServerLocation>();
}

SrServerLocation *SrServerLocation::create(QQmlEngine *, QJSEngine *)
{
    return instance();
}

void SrServerLocation::setQueryWithIpEnabled(bool enabled)
{
    // exchange() hands back the old value, so test and change are one step and setting the same
    // value again starts no decision.
    if (m_queryWithIpEnabled.exchange(enabled) == enabled)
        return;
    tryUpdate();
    Q_EMIT queryWithIpEnabledChanged();
}

void SrServerLocation::setWorldWide(bool worldWide)
{
    if (m_isWorldWide.exchange(worldWide) == worldWide)
        return;
    XEnvironmentVariable location = XEnvironment::varRef(ServerLocationVar);
    // Written before the signal, so a listener that builds a URL at once gets the new region. A
    // change to world-wide turns "china.staging" into "world.staging".
    location = SrServerRegion::withRegion(location.value().toString(), worldWide);
    Q_EMIT isWorldWideChanged();
}

void SrServerLocation::setUpdating(bool updating)
{
    if (m_isUpdating.exchange(updating) != updating)
        Q_EMIT isUpdatingChanged();
}

void SrServerLocation::setLocationStatus(LocationStatus status)
{
    if (m_locationStatus.exchange(status) != status)
        Q_EMIT locationStatusChanged();
}

void SrServerLocation::setInitialChecked(bool checked)
{
    if (m_initialChecked.exchange(checked) != checked)
        Q_EMIT initialCheckedChanged();
}

QString SrServerLocation::countryCode() const
{
    // The lock is held until the returned copy is made, so a decision cannot replace the text
    // halfway.
    QMutexLocker lock(&m_locationMutex);
    return m_location.countryCode;
}

QString SrServerLocation::country() const
{
    QMutexLocker lock(&m_locationMutex);
    return m_location.country;
}

QString SrServerLocation::city() const
{
    QMutexLocker lock(&m_locationMutex);
    return m_location.city;
}

void SrServerLocation::tryUpdate()
{
    m_queue->postUniqueLater(this, TryUpdateTag, TryUpdateDelayMs, [this] { updateServerLocation(); });
}

// On the queue. One lookup at a time: it ends when isUpdating is false again.
void SrServerLocation::updateServerLocation()
{
    if (isUpdating())
        return;
    setUpdating(true);
    if (queryWithIpEnabled() && m_network->isAccessible()
        && SrServiceAddress::isConfigured(LocationApiVar, XEnvironment::var(LocationApiVar).toString()))
        updateWithApi();
    else
        updateWithLocale();
}

void SrServerLocation::updateWithApi()
{
    auto call = QSharedPointer<XNetworkCall>::create(QUrl(XEnvironment::var(LocationApiVar).toString()),
                                                     QStringLiteral("GET"), this);
    call->setContentType(QStringLiteral("application/json"));
    call->setOption(QStringLiteral("key"), XEnvironment::var(LocationApiKeyVar).toString());
    // The reply handler ends the lookup, not this method: isUpdating stays true until then and
    // turns further requests away.
    call->execute([this](int code, const QString &message, const QJsonObject &reply) {
        onGeolocationReply(code, message, reply);
    });
}

// On the GUI thread, as the owner of the call.
void SrServerLocation::onGeolocationReply(int code, const QString &message, const QJsonObject &reply)
{
    const std::optional<SrGeolocation> location = SrGeolocation::fromReply(code, reply);
    if (!location) {
        // A reply that arrived but does not place the user says so, not just "OK".
        onGeolocationFailed(code, code == 0 ? QStringLiteral("incomplete location") : message);
        return;
    }
    const bool worldWide = SrServerRegion::isWorldWideCountry(location->countryCode);
    qInfo().noquote() << QStringLiteral("Update server location with api: %1").arg(regionName(worldWide));
    setWorldWide(worldWide);
    m_failures = 0;
    {
        QMutexLocker lock(&m_locationMutex);
        m_location = *location;
    }
    setLocationStatus(LatandLon);
    setUpdating(false);
    setInitialChecked(true);
}

void SrServerLocation::onGeolocationFailed(int code, const QString &message)
{
    qWarning().noquote() << "[FAIL] fail to get server urls:" << code << ":" << message;
    // The count before this failure is compared: failures one to four see 0 to 3 and retry, the
    // fifth sees 4, resets the count and takes the locale. isUpdating is still true on that path;
    // updateWithLocale() clears it.
    if (m_failures++ >= ServiceRetries) {
        m_failures = 0;
        updateWithLocale();
        return;
    }
    // Must come before the retry, since updateServerLocation() returns at once while isUpdating is
    // true.
    setUpdating(false);
    // Goes to the locale when the consent or the network went away meanwhile.
    tryUpdate();
}

// Runs on the queue when chosen directly, but on the GUI thread after the last failed lookup.
void SrServerLocation::updateWithLocale()
{
    const QLocale locale = QLocale::system();
    const bool worldWide = SrServerRegion::isWorldWideTerritory(locale.territory());
    qInfo().noquote() << QStringLiteral("Update server location with locale: %1").arg(regionName(worldWide));
    {
        QMutexLocker lock(&m_locationMutex);
        m_location.countryCode = SrServerRegion::countryCode(locale);
        m_location.country = QLocale::territoryToString(locale.territory());
    }
    setWorldWide(worldWide);
    setLocationStatus(NoLocation);
    setUpdating(false);
    // Set only once a decision is made, so a failed lookup that will be retried does not count as
    // the first check.
    setInitialChecked(true);
}
