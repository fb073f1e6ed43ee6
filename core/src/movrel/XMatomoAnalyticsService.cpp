/*
 * Turns app, view and event records into Matomo event fields, and stored batches into JSON bulk
 * requests. The post slots build a field map and pass it to `postCustom`, which adds site and
 * identity and leaves storing and upload timing to the base class. `updateServiceInfo` supplies
 * address, token and site, first in the constructor before `attach()` and then on the analytics
 * thread before every batch. The setters it uses lock, as other threads may read the same values.
 */
#include "XMatomoAnalyticsService.h"

#include "XEnvironment.h"
#include "XMatomoHit.h"
#include "XNetworkCall.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

const QString ServerLocationKey = QStringLiteral("server.location");

QVariantMap eventFields(const QString &category, const QString &action)
{
    return {{QStringLiteral("e_c"), category}, {QStringLiteral("e_a"), action}};
}

// "e_c", "e_a", "e_n" and "e_v" are Matomo's event category, action, name and value; the value
// here is the record's time in milliseconds since the epoch.
QVariantMap recordFields(const QString &category, const QString &action, const QString &name, const QDateTime &time)
{
    QVariantMap fields = eventFields(category, action);
    fields.insert(QStringLiteral("e_n"), name);
    fields.insert(QStringLiteral("e_v"), time.toMSecsSinceEpoch());
    return fields;
}

QString environmentChoice(const QString &key)
{
    return XEnvironment::varChoice(key, ServerLocationKey).toString();
}

} // namespace

const QString XMatomoAnalyticsService::FileName = QStringLiteral("MatomoAnalytics.log");

// The final `true` of the protocol makes the client identity the stored identifier without its
// hyphens.
XMatomoAnalyticsService::XMatomoAnalyticsService(QObject *parent)
    : XAnalyticsService({FileName, XMatomoHit::Limits,
                         QStringLiteral("[FAIL] fail to upload matomo analytics data, err:"), true},
                        parent)
{
    // Has to come before `attach()`: `m_serverLocation` has no lock, so this thread may touch it
    // only while no task can run yet.
    updateServiceInfo();
    useStoredClientIdentity();
    attach();
}

XMatomoAnalyticsService::~XMatomoAnalyticsService()
{
    // Ends the uploads while `makeBatchCall` and `m_idSite` still exist; both are gone by the time
    // the base destructor runs.
    detach();
}

QString XMatomoAnalyticsService::idSite() const
{
    return load(m_idSite);
}

void XMatomoAnalyticsService::setIdSite(const QString &idSite)
{
    assign(m_idSite, idSite, &XMatomoAnalyticsService::idSiteChanged);
}

QString XMatomoAnalyticsService::authToken() const
{
    return token();
}

void XMatomoAnalyticsService::setAuthToken(const QString &authToken)
{
    setToken(authToken, &XMatomoAnalyticsService::authTokenChanged);
}

// Reads the service settings again when the location has changed or no address is known yet. An
// empty address therefore makes every call try again, which picks up settings that arrive late. A
// reload replaces values the owner has set through `setAuthToken` or `setIdSite`; without one they
// stay.
void XMatomoAnalyticsService::updateServiceInfo()
{
    const QString location = XEnvironment::var(ServerLocationKey).toString();
    if (!apiUrl().isEmpty() && location == m_serverLocation)
        return;
    m_serverLocation = location;

    setApiUrl(QUrl(environmentChoice(QStringLiteral("analytics.matomo.api"))));
    // The application's own token comes first, the general one is the fallback.
    QString token = environmentChoice(QStringLiteral("analytics.matomo.token.") + QCoreApplication::applicationName());
    if (token.isEmpty())
        token = environmentChoice(QStringLiteral("analytics.matomo.token"));
    // During a batch these setters emit their change signals on the analytics thread, so a
    // directly connected receiver runs there too.
    setAuthToken(token);
    setIdSite(environmentChoice(QStringLiteral("analytics.matomo.idsite")));
}

// Hits, on the analytics thread

void XMatomoAnalyticsService::postAppStart(const QDateTime &startTime, const QVariantMap &props)
{
    // App records carry the application name as event name, where view records carry the view.
    postCustom(props, recordFields(QStringLiteral("app"), QStringLiteral("start"), QCoreApplication::applicationName(),
                                   startTime));
}

void XMatomoAnalyticsService::postAppEnd(const QDateTime &, const QDateTime &endTime, const QVariantMap &props)
{
    // The end is recorded with its own time; the start time is dropped, so no duration is sent.
    postCustom(props, recordFields(QStringLiteral("app"), QStringLiteral("end"), QCoreApplication::applicationName(),
                                   endTime));
}

void XMatomoAnalyticsService::postViewStart(const QString &view, const QDateTime &startTime, const QVariantMap &props)
{
    postCustom(props, recordFields(QStringLiteral("view"), QStringLiteral("start"), view, startTime));
}

void XMatomoAnalyticsService::postViewEnd(const QString &view, const QDateTime &, const QDateTime &endTime,
                                          const QVariantMap &props)
{
    postCustom(props, recordFields(QStringLiteral("view"), QStringLiteral("end"), view, endTime));
}

void XMatomoAnalyticsService::postEvent(const QString &category, const QString &action, const QString &desc,
                                        const QDateTime &time, const QVariantMap &props)
{
    // An event tells its time only along with a description.
    postCustom(props, desc.isEmpty() ? eventFields(category, action) : recordFields(category, action, desc, time));
}

void XMatomoAnalyticsService::postCustom(const QVariantMap &props, const QVariantMap &fields)
{
    XAnalyticsHit::Identity identity;
    // While inactive the record is dropped here, before anything is built or stored.
    if (!hitIdentity(identity))
        return;
    const XMatomoHit::Sender sender{idSite(), identity.clientIdentity, identity.userIdentity, identity.mapping};
    // The creation time goes in as seconds, whereas "e_v" holds milliseconds.
    post(XMatomoHit::parameters(sender, props, fields, QLocale(), QDateTime::currentSecsSinceEpoch()));
}

// Uploads

QSharedPointer<XNetworkCall> XMatomoAnalyticsService::makeBatchCall(const QList<QByteArray> &batch)
{
    // Must precede the reads of `apiUrl()` and `authToken()` below, so that both belong to the
    // current location.
    updateServiceInfo();
    const QJsonArray requests = XMatomoHit::requests(batch);
    // A batch of nothing but empty lines gives no requests, and the null result tells the base
    // that there is nothing to send.
    if (requests.isEmpty())
        return {};
    auto call = QSharedPointer<XNetworkCall>::create(apiUrl(), QStringLiteral("POST"), this);
    call->setContentType(QStringLiteral("application/json"));
    call->setOption(QStringLiteral("requests"), requests);
    // The token goes along once for the whole bulk request and is not part of the stored lines.
    const QString token = authToken();
    if (!token.isEmpty())
        call->setOption(QStringLiteral("token_auth"), token);
    return call;
}
