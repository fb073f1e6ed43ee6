#pragma once

#include "XAnalyticsService.h"

// The analytics back end for the Google Analytics Measurement Protocol. It turns every
// record of the analytics front into one hit, keeps it in the pending-hits file
// "GoogleAnalytics.log" and uploads the file in batches of up to 20 hits.
//
// Tracking ID and batch address come from the environment once, when the back end is
// made, so it stays with the region it started in.
class MOVREL_EXPORT XGoogleAnalyticsService : public XAnalyticsService
{
    Q_OBJECT
    Q_PROPERTY(QString trackingToken READ trackingToken WRITE setTrackingToken NOTIFY trackingTokenChanged)

public:
    explicit XGoogleAnalyticsService(QObject *parent = nullptr);
    // Hits handed over before are written first; lines not yet accepted stay in the
    // ".old" file for the next run.
    ~XGoogleAnalyticsService() override;

    // The pending-hits file, in the home folder.
    static const QString FileName;

    QString trackingToken() const;
    void setTrackingToken(const QString &trackingToken);

public Q_SLOTS:
    void postAppStart(const QDateTime &startTime, const QVariantMap &props) override;
    void postAppEnd(const QDateTime &startTime, const QDateTime &endTime, const QVariantMap &props) override;
    void postViewStart(const QString &view, const QDateTime &startTime, const QVariantMap &props) override;
    void postViewEnd(const QString &view, const QDateTime &startTime, const QDateTime &endTime,
                     const QVariantMap &props) override;
    void postEvent(const QString &category, const QString &action, const QString &desc, const QDateTime &time,
                   const QVariantMap &props) override;

Q_SIGNALS:
    void trackingTokenChanged();

protected:
    QSharedPointer<XNetworkCall> makeBatchCall(const QList<QByteArray> &batch) override;

private:
    void postCustom(const QVariantMap &props, const QVariantMap &fields);
};
