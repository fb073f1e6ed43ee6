#pragma once

#include "XAnalyticsService.h"

// The analytics back end for the Matomo tracking API. It turns every record of the
// analytics front into one hit, keeps it in the pending-hits file "MatomoAnalytics.log"
// and uploads the file in bulk requests of up to 10 hits.
//
// Server, token and site come from the environment, chosen by "server.location", and are
// read again at every batch, so that a change of region takes effect without a restart.
class MOVREL_EXPORT XMatomoAnalyticsService : public XAnalyticsService
{
    Q_OBJECT
    Q_PROPERTY(QString idSite READ idSite WRITE setIdSite NOTIFY idSiteChanged)
    Q_PROPERTY(QString authToken READ authToken WRITE setAuthToken NOTIFY authTokenChanged)

public:
    explicit XMatomoAnalyticsService(QObject *parent = nullptr);
    // Hits handed over before are written first; lines not yet accepted stay in the
    // ".old" file for the next run.
    ~XMatomoAnalyticsService() override;

    // The pending-hits file, in the home folder.
    static const QString FileName;

    QString idSite() const;
    void setIdSite(const QString &idSite);
    QString authToken() const;
    void setAuthToken(const QString &authToken);

public Q_SLOTS:
    void postAppStart(const QDateTime &startTime, const QVariantMap &props) override;
    void postAppEnd(const QDateTime &startTime, const QDateTime &endTime, const QVariantMap &props) override;
    void postViewStart(const QString &view, const QDateTime &startTime, const QVariantMap &props) override;
    void postViewEnd(const QString &view, const QDateTime &startTime, const QDateTime &endTime,
                     const QVariantMap &props) override;
    void postEvent(const QString &category, const QString &action, const QString &desc, const QDateTime &time,
                   const QVariantMap &props) override;

Q_SIGNALS:
    void idSiteChanged();
    void authTokenChanged();

protected:
    QSharedPointer<XNetworkCall> makeBatchCall(const QList<QByteArray> &batch) override;

private:
    void updateServiceInfo();
    void postCustom(const QVariantMap &props, const QVariantMap &fields);

    // Guarded like every property.
    QString m_idSite;
    // Belongs to the queue's tasks (and to construction, before the first task).
    QString m_serverLocation;
};
