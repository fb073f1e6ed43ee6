/*
 * Turns a hit into a map of parameters, that map into one line of text, and waiting lines into
 * batches. The functions keep no state of their own; takeBatch() changes the caller's list.
 */
#include "XAnalyticsHit.h"

#include <QUrl>
#include <QUrlQuery>

QVariantMap XAnalyticsHit::parameters(QVariantMap defaults, const Identity &identity, const QVariantMap &props,
                                      const QVariantMap &fields)
{
    QVariantMap parameters = std::move(defaults);
    for (auto prop = props.cbegin(); prop != props.cend(); ++prop)
        parameters.insert(identity.mapping.value(prop.key(), prop.key()), prop.value());
    for (auto field = fields.cbegin(); field != fields.cend(); ++field) {
        const QString name = identity.mapping.value(field.key(), field.key());
        // The check uses the renamed key, so a default or prop already under that name keeps its
        // value.
        if (!parameters.contains(name))
            parameters.insert(name, field.value());
    }

    if (!identity.userIdentity.isEmpty())
        parameters.insert(QStringLiteral("uid"), identity.userIdentity);
    if (!parameters.contains(identity.clientKey) && !identity.clientIdentity.isEmpty())
        parameters.insert(identity.clientKey, identity.clientIdentity);
    return parameters;
}

QByteArray XAnalyticsHit::line(const QVariantMap &parameters)
{
    QUrlQuery query;
    for (auto parameter = parameters.cbegin(); parameter != parameters.cend(); ++parameter) {
        // Already encoded, so that the query keeps every escape exactly as made here. A
        // value is never null, so that an empty one still goes out as "name=".
        const QByteArray value = QUrl::toPercentEncoding(parameter.value().toString());
        query.addQueryItem(parameter.key(), value.isEmpty() ? QStringLiteral("") : QString::fromLatin1(value));
    }
    // A line feed inside a value is already "%0A" here, so it cannot split the hit in two.
    return query.query(QUrl::FullyEncoded).toUtf8() + '\n';
}

QList<QByteArray> XAnalyticsHit::takeBatch(QList<QByteArray> &pending, const BatchLimits &limits)
{
    QList<QByteArray> batch;
    qsizetype bytes = 0;
    // With limits.bytes 10 and lines of 4 bytes each, two are taken, as a third would make 12. A
    // first line above the limit gives an empty batch and stays at the head, so callers must drop
    // it beforehand.
    while (!pending.isEmpty() && batch.size() < limits.lines && bytes + pending.first().size() <= limits.bytes) {
        bytes += pending.first().size();
        batch.append(pending.takeFirst());
    }
    return batch;
}
