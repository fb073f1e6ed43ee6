/*
 * Builds the parameters of one Matomo hit and turns stored lines into the entries of a bulk
 * request. Merging and batching are left to `XAnalyticsHit`; this code adds the Matomo keys and
 * limits.
 */
#include "XMatomoHit.h"

#include <QUrl>
#include <QUrlQuery>

QVariantMap XMatomoHit::parameters(const Sender &sender, const QVariantMap &props, const QVariantMap &fields,
                                   const QLocale &locale, qint64 nowSecs)
{
    QVariantMap defaults{
        {QStringLiteral("rec"), 1},
        {QStringLiteral("idsite"), sender.idSite},
        {QStringLiteral("lang"), locale.bcp47Name()},
        {QStringLiteral("cdt"), nowSecs},
    };
    // "de_CH" has its underscore at 2, so the text from 3 on gives "ch". A name without a
    // territory, such as "C", leaves "country" out.
    const QString localeName = locale.name();
    const qsizetype territory = localeName.indexOf(QLatin1Char('_'));
    if (territory >= 0)
        defaults.insert(QStringLiteral("country"), localeName.mid(territory + 1).toLower());

    const Identity identity{QStringLiteral("_id"), sender.clientIdentity, sender.userIdentity, sender.mapping};
    return XAnalyticsHit::parameters(std::move(defaults), identity, props, fields);
}

QList<QByteArray> XMatomoHit::takeBatch(QList<QByteArray> &pending)
{
    return XAnalyticsHit::takeBatch(pending, Limits);
}

QJsonArray XMatomoHit::requests(const QList<QByteArray> &batch)
{
    QJsonArray requests;
    for (const QByteArray &line : batch) {
        // The line is parsed and encoded anew, so "rec=1&idsite=3" becomes "?rec=1&idsite=3" and
        // special characters in values are escaped.
        if (!line.isEmpty())
            requests.append(QString(QLatin1Char('?') + QUrlQuery(QString::fromUtf8(line)).query(QUrl::FullyEncoded)));
    }
    return requests;
}
