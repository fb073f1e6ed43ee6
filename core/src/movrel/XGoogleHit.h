#pragma once

#include "XAnalyticsHit.h"

#include <QLocale>

// The hits of the Google Analytics Measurement Protocol (version 1) as the analytics back
// end keeps and sends them: the parameters of one hit and the body of a batch request.
class MOVREL_EXPORT XGoogleHit : public XAnalyticsHit
{
public:
    XGoogleHit() = delete;

    static constexpr BatchLimits Limits{20, 16000};

    // Who sends a hit: the property, the client and the application.
    struct Sender
    {
        QString trackingToken;
        QString clientIdentity;
        QString userIdentity;
        QMap<QString, QString> mapping;
        QString applicationName;
        QString applicationVersion;
    };

    // The parameters of one hit: the defaults ("v", "tid", "ds", "ul", "an", "av" and "_" =
    // nowMs, the creation time), then props and fields as every back end merges them, the
    // client identity going out as "cid"; a hit of no other type is an "event".
    static QVariantMap parameters(const Sender &sender, const QVariantMap &props, const QVariantMap &fields,
                                  const QLocale &locale, qint64 nowMs);

    // The body of a batch request sent at nowMs: the non-empty lines joined by CR LF, each
    // carrying its time in the queue as "qt" instead of its creation time "_". The lines
    // themselves keep "_", so that a retried hit reports its whole time in the queue.
    static QByteArray batchBody(const QList<QByteArray> &batch, qint64 nowMs);
};
