#include "XMatomoHit.h"

#include <QUrl>
#include <QUrlQuery>

QVariantMap XMatomoHit::parameters(const Sender &sender, const QVariantMap &props, const QVariantMap &fields,
                                   const QLocale &locale, qint64 nowSecs)
{
    QVariantMap parameters{
        {QStringLiteral("rec"), 1},
        {QStringLiteral("idsite"), sender.idSite},
        {QStringLiteral("lang"), locale.bcp47Name()},
        {QStringLiteral("cdt"), nowSecs},
    };
    const QString localeName = locale.name();
    const qsizetype territory = localeName.indexOf(QLatin1Char('_'));
    if (territory >= 0)
        parameters.insert(QStringLiteral("country"), localeName.mid(territory + 1).toLower());

    for (auto prop = props.cbegin(); prop != props.cend(); ++prop)
        parameters.insert(sender.mapping.value(prop.key(), prop.key()), prop.value());
    for (auto field = fields.cbegin(); field != fields.cend(); ++field) {
        const QString name = sender.mapping.value(field.key(), field.key());
        if (!parameters.contains(name))
            parameters.insert(name, field.value());
    }

    if (!sender.userIdentity.isEmpty())
        parameters.insert(QStringLiteral("uid"), sender.userIdentity);
    if (!parameters.contains(QStringLiteral("_id")) && !sender.clientIdentity.isEmpty())
        parameters.insert(QStringLiteral("_id"), sender.clientIdentity);
    return parameters;
}

QByteArray XMatomoHit::line(const QVariantMap &parameters)
{
    QUrlQuery query;
    for (auto parameter = parameters.cbegin(); parameter != parameters.cend(); ++parameter) {
        // Already encoded, so that the query keeps every escape exactly as made here. A
        // value is never null, so that an empty one still goes out as "name=".
        const QByteArray value = QUrl::toPercentEncoding(parameter.value().toString());
        query.addQueryItem(parameter.key(), value.isEmpty() ? QStringLiteral("") : QString::fromLatin1(value));
    }
    return query.query(QUrl::FullyEncoded).toUtf8() + '\n';
}

QList<QByteArray> XMatomoHit::takeBatch(QList<QByteArray> &pending)
{
    QList<QByteArray> batch;
    qsizetype bytes = 0;
    while (!pending.isEmpty() && batch.size() < MaxBatchLines && bytes + pending.first().size() <= MaxBatchBytes) {
        bytes += pending.first().size();
        batch.append(pending.takeFirst());
    }
    return batch;
}

QJsonArray XMatomoHit::requests(const QList<QByteArray> &batch)
{
    QJsonArray requests;
    for (const QByteArray &line : batch) {
        if (!line.isEmpty())
            requests.append(QString(QLatin1Char('?') + QUrlQuery(QString::fromUtf8(line)).query(QUrl::FullyEncoded)));
    }
    return requests;
}
