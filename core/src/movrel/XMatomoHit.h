#pragma once

#include "XAnalyticsHit.h"

#include <QJsonArray>
#include <QLocale>

// The hits of the Matomo tracking API as the analytics back end keeps and sends them: the
// parameters of one hit, its line in the pending-hits file, and the batches of the bulk
// tracking request.
class MOVREL_EXPORT XMatomoHit : public XAnalyticsHit
{
public:
    XMatomoHit() = delete;

    static constexpr qsizetype MaxBatchLines = 10;
    static constexpr qsizetype MaxBatchBytes = 100000;
    static constexpr BatchLimits Limits{MaxBatchLines, MaxBatchBytes};

    // Who sends a hit, and how the caller's keys and the hit's fields are renamed.
    struct Sender
    {
        QString idSite;
        QString clientIdentity;
        QString userIdentity;
        QMap<QString, QString> mapping;
    };

    // The parameters of one hit: the defaults ("rec", "idsite", "lang", "cdt" = nowSecs,
    // "country" from the locale's territory), then props and fields as every back end
    // merges them, the client identity going out as "_id".
    static QVariantMap parameters(const Sender &sender, const QVariantMap &props, const QVariantMap &fields,
                                  const QLocale &locale, qint64 nowSecs);

    // Moves the lines of the next bulk request off the head of the pending lines.
    static QList<QByteArray> takeBatch(QList<QByteArray> &pending);
    // The bulk request's "requests": "?" and the query of every non-empty line, in order.
    static QJsonArray requests(const QList<QByteArray> &batch);
};
