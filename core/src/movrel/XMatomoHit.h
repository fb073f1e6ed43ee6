#pragma once

#include "MovrelGlobal.h"

#include <QByteArray>
#include <QJsonArray>
#include <QList>
#include <QLocale>
#include <QMap>
#include <QString>
#include <QVariantMap>

// The hits of the Matomo tracking API as the analytics back end keeps and sends them: the
// parameters of one hit, its line in the pending-hits file, and the batches of the bulk
// tracking request.
class MOVREL_EXPORT XMatomoHit
{
public:
    XMatomoHit() = delete;

    // A batch holds at most this many lines and bytes of query text (line ends not counted).
    static constexpr qsizetype MaxBatchLines = 10;
    static constexpr qsizetype MaxBatchBytes = 100000;

    // Who sends a hit, and how the caller's keys and the hit's fields are renamed.
    struct Sender
    {
        QString idSite;
        QString clientIdentity;
        QString userIdentity;
        QMap<QString, QString> mapping;
    };

    // The parameters of one hit: the defaults ("rec", "idsite", "lang", "cdt" = nowSecs,
    // "country" from the locale's territory), overridden by the caller's props, then the
    // hit's own fields where no parameter of that name is set yet. Props and fields are
    // renamed through the mapping; the user identity always wins as "uid", and the client
    // identity is "_id" unless the props gave one.
    static QVariantMap parameters(const Sender &sender, const QVariantMap &props, const QVariantMap &fields,
                                  const QLocale &locale, qint64 nowSecs);
    // The hit's line in the pending-hits file: the query string, every value encoded as
    // UTF-8 with all but the unreserved characters percent-encoded, and a line feed.
    static QByteArray line(const QVariantMap &parameters);

    // Moves the lines of the next batch off the head of the pending lines.
    static QList<QByteArray> takeBatch(QList<QByteArray> &pending);
    // The bulk request's "requests": "?" and the query of every non-empty line, in order.
    static QJsonArray requests(const QList<QByteArray> &batch);
};
