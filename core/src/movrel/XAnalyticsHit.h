#pragma once

#include "MovrelGlobal.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariantMap>

// What every analytics back end does alike with its hits: merging a hit's parameters,
// writing its line in the pending-hits file and cutting batches off the pending lines.
// The back ends' own hit classes add their defaults and their request formats.
class MOVREL_EXPORT XAnalyticsHit
{
public:
    XAnalyticsHit() = delete;

    // A batch holds at most this many lines and bytes of query text (line ends not counted).
    struct BatchLimits
    {
        qsizetype lines;
        qsizetype bytes;
    };

    // Who sends a hit, under which parameter name the client goes out, and how the
    // caller's keys and the hit's fields are renamed.
    struct Identity
    {
        QString clientKey;
        QString clientIdentity;
        QString userIdentity;
        QMap<QString, QString> mapping;
    };

    // The back end's defaults, overridden by the caller's props, then the hit's own fields
    // where no parameter of that name is set yet. Props and fields are renamed through the
    // mapping, the defaults never; the user identity always wins as "uid", and the client
    // identity goes out under its key unless the props gave one.
    static QVariantMap parameters(QVariantMap defaults, const Identity &identity, const QVariantMap &props,
                                  const QVariantMap &fields);
    // The hit's line in the pending-hits file: the query string, every value encoded as
    // UTF-8 with all but the unreserved characters percent-encoded, and a line feed.
    static QByteArray line(const QVariantMap &parameters);

    // Moves the lines of the next batch off the head of the pending lines.
    static QList<QByteArray> takeBatch(QList<QByteArray> &pending, const BatchLimits &limits);
};
