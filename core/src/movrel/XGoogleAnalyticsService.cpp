/*
 * Turns app, view and event records into Google Measurement Protocol fields and hands them to the
 * base class, which stores them and later asks for one request per batch. The post slots differ
 * only in the field map they build; `postCustom` then adds the sender and drops the record while
 * the back end is inactive. The constructor sets address and token before `attach()`, and the
 * destructor starts with `detach()`, because the base calls back into this class from the
 * analytics thread.
 */
#include "XGoogleAnalyticsService.h"

#include "XEnvironment.h"
#include "XGoogleHit.h"
#include "XNetworkCall.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// In the protocol "t" is the hit type, "cd" the screen name and "sc" the session control, which
// takes "start" or "end".
QVariantMap screenFields(const QString &screen, const QString &action)
{
    return {{QStringLiteral("t"), QStringLiteral("screenview")},
            {QStringLiteral("cd"), screen},
            {QStringLiteral("sc"), action}};
}

// The end of a screen also tells how long it was shown; 0 when its start is unknown.
QVariantMap screenEndFields(const QString &screen, const QDateTime &startTime, const QDateTime &endTime)
{
    QVariantMap fields = screenFields(screen, QStringLiteral("end"));
    fields.insert(QStringLiteral("el"), QStringLiteral("duration"));
    // In milliseconds: a screen shown from 10:00:00.000 to 10:00:02.500 gives 2500. An invalid end
    // time gives 0 as well, since `msecsTo` returns 0 for it.
    fields.insert(QStringLiteral("ev"), startTime.isValid() ? startTime.msecsTo(endTime) : 0);
    return fields;
}

QString environmentChoice(const QString &key)
{
    return XEnvironment::varChoice(key, QStringLiteral("server.location")).toString();
}

} // namespace

const QString XGoogleAnalyticsService::FileName = QStringLiteral("GoogleAnalytics.log");

XGoogleAnalyticsService::XGoogleAnalyticsService(QObject *parent)
    : XAnalyticsService({FileName, XGoogleHit::Limits,
                         QStringLiteral("[FAIL] fail to upload google analytics data, err:")},
                        parent)
{
    // A token for this very application wins over the general one: with the application name
    // "viewer", "analytics.google.token.viewer" is asked first. The application name must
    // therefore be set before the back end is made.
    QString token = environmentChoice(QStringLiteral("analytics.google.token.") + QCoreApplication::applicationName());
    if (token.isEmpty())
        token = environmentChoice(QStringLiteral("analytics.google.token"));
    setApiUrl(QUrl(environmentChoice(QStringLiteral("analytics.google.api"))));
    setTrackingToken(token);
    useStoredClientIdentity();
    attach();
}

XGoogleAnalyticsService::~XGoogleAnalyticsService()
{
    // Must run here and not in the base destructor: once this body is left, `makeBatchCall` of
    // this class can no longer be reached by a running upload.
    detach();
}

QString XGoogleAnalyticsService::trackingToken() const
{
    return token();
}

void XGoogleAnalyticsService::setTrackingToken(const QString &trackingToken)
{
    // An unchanged token does nothing. Hits already stored keep the token they were made with, as
    // it is part of their line.
    setToken(trackingToken, &XGoogleAnalyticsService::trackingTokenChanged);
}

// Hits, on the analytics thread

void XGoogleAnalyticsService::postAppStart(const QDateTime &, const QVariantMap &props)
{
    // The start time is not sent; the hit is dated by the creation time that `postCustom` gives
    // it.
    postCustom(props, screenFields(QStringLiteral("app"), QStringLiteral("start")));
}

void XGoogleAnalyticsService::postAppEnd(const QDateTime &startTime, const QDateTime &endTime,
                                         const QVariantMap &props)
{
    postCustom(props, screenEndFields(QStringLiteral("app"), startTime, endTime));
}

void XGoogleAnalyticsService::postViewStart(const QString &view, const QDateTime &, const QVariantMap &props)
{
    postCustom(props, screenFields(view, QStringLiteral("start")));
}

void XGoogleAnalyticsService::postViewEnd(const QString &view, const QDateTime &startTime,
                                          const QDateTime &endTime, const QVariantMap &props)
{
    postCustom(props, screenEndFields(view, startTime, endTime));
}

void XGoogleAnalyticsService::postEvent(const QString &category, const QString &action, const QString &desc,
                                        const QDateTime &time, const QVariantMap &props)
{
    // Here "ev" carries the event's time in milliseconds since the epoch, not a duration as at the
    // end of a screen.
    postCustom(props, {{QStringLiteral("t"), QStringLiteral("event")},
                       {QStringLiteral("ec"), category},
                       {QStringLiteral("ea"), action},
                       {QStringLiteral("el"), desc},
                       {QStringLiteral("ev"), time.toMSecsSinceEpoch()}});
}

void XGoogleAnalyticsService::postCustom(const QVariantMap &props, const QVariantMap &fields)
{
    XAnalyticsHit::Identity identity;
    // Fills the identity and tells in the same step whether recording is allowed, so nothing is
    // built or stored without consent.
    if (!hitIdentity(identity))
        return;
    // Filled by position, and nearly every member is a string: a swapped pair would compile and
    // send wrong values, so keep the order of `Sender`.
    const XGoogleHit::Sender sender{trackingToken(), identity.clientIdentity, identity.userIdentity,
                                    identity.mapping, QCoreApplication::applicationName(),
                                    XEnvironment::versionName()};
    post(XGoogleHit::parameters(sender, props, fields, QLocale(), QDateTime::currentMSecsSinceEpoch()));
}

// Uploads

QSharedPointer<XNetworkCall> XGoogleAnalyticsService::makeBatchCall(const QList<QByteArray> &batch)
{
    // The clock is read for each request, so the queue times in the body fit the moment of this
    // attempt and not that of an earlier one.
    const QByteArray body = XGoogleHit::batchBody(batch, QDateTime::currentMSecsSinceEpoch());
    if (body.isEmpty())
        return {};
    // Raw bytes without a content type go out as "application/x-binary".
    auto call = QSharedPointer<XNetworkCall>::create(apiUrl(), QStringLiteral("POST"), this);
    call->setContentData(body);
    return call;
}
