/*
 * Builds the parameters of one Google hit and the body of a batch request. `parameters` stamps a
 * hit with its creation time, and `batchBody` turns that stamp into an age when the hit is sent,
 * so both must use the same key and milliseconds.
 */
#include "XGoogleHit.h"

#include <QUrl>
#include <QUrlQuery>

namespace {

const QString CreationTimeKey = QStringLiteral("_");

// A line with "_=1000" sent at nowMs 61000 goes out with "qt=60000". Without a readable stamp the
// creation time counts as 0, and "qt" becomes nowMs itself.
QByteArray queuedHit(const QByteArray &line, qint64 nowMs)
{
    QUrlQuery hit(QString::fromUtf8(line));
    bool isNumber = false;
    qint64 created = hit.queryItemValue(CreationTimeKey).toLongLong(&isNumber);
    if (!isNumber)
        created = 0;
    hit.removeAllQueryItems(CreationTimeKey);
    hit.addQueryItem(QStringLiteral("qt"), QString::number(nowMs - created));
    // Full encoding also escapes line breaks inside values, which would otherwise split the hit in
    // the CR LF separated body.
    return hit.query(QUrl::FullyEncoded).toUtf8();
}

} // namespace

QVariantMap XGoogleHit::parameters(const Sender &sender, const QVariantMap &props, const QVariantMap &fields,
                                   const QLocale &locale, qint64 nowMs)
{
    QVariantMap defaults{
        {QStringLiteral("v"), 1},
        {QStringLiteral("tid"), sender.trackingToken},
        {QStringLiteral("ds"), QStringLiteral("app")},
        {QStringLiteral("ul"), locale.bcp47Name()},
        {QStringLiteral("an"), sender.applicationName},
        {QStringLiteral("av"), sender.applicationVersion},
        {CreationTimeKey, nowMs},
    };
    const Identity identity{QStringLiteral("cid"), sender.clientIdentity, sender.userIdentity, sender.mapping};
    QVariantMap parameters = XAnalyticsHit::parameters(std::move(defaults), identity, props, fields);
    // Checked after the merge, so that a type given by the props or fields is kept.
    if (!parameters.contains(QStringLiteral("t")))
        parameters.insert(QStringLiteral("t"), QStringLiteral("event"));
    return parameters;
}

QByteArray XGoogleHit::batchBody(const QList<QByteArray> &batch, qint64 nowMs)
{
    QList<QByteArray> hits;
    for (const QByteArray &line : batch) {
        if (!line.isEmpty())
            hits.append(queuedHit(line, nowMs));
    }
    return hits.join("\r\n");
}
