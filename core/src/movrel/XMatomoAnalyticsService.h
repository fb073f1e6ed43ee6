#pragma once

#include "MovrelGlobal.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <memory>

class MovrelAnalytics;
class XDispatch;
class XMatomoHitFile;

// The analytics back end for the Matomo tracking API. It turns every record of the
// analytics front into one hit, appends it to the pending-hits file "MatomoAnalytics.log"
// in the home folder, and uploads the file in bulk requests of a few hits each. A hit
// leaves the disk only once the server accepted its batch, so hits survive restarts and
// network outages. Failures are logged and never reach the caller.
//
// It works only while active: running (the user's consent), with a valid tracking URL
// and a token. Server, token and site come from the environment, chosen by
// "server.location", and are read again at every batch, so that a change of region
// takes effect without a restart.
//
// The object lives on the thread that made it, where its setters belong; its slots, the
// file and the uploads run on the "MovrelAnalytics" thread it shares with the front.
class MOVREL_EXPORT XMatomoAnalyticsService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive NOTIFY isActiveChanged)
    Q_PROPERTY(bool running READ isRunning WRITE setRunning NOTIFY isRunningChanged)
    Q_PROPERTY(QString idSite READ idSite WRITE setIdSite NOTIFY idSiteChanged)
    Q_PROPERTY(QString authToken READ authToken WRITE setAuthToken NOTIFY authTokenChanged)
    Q_PROPERTY(QString clientIdentity READ clientIdentity WRITE setClientIdentity NOTIFY clientIdentityChanged)
    Q_PROPERTY(QString userIdentity READ userIdentity WRITE setUserIdentity NOTIFY userIdentityChanged)
    Q_PROPERTY(Mapping mapping READ mapping WRITE setMapping NOTIFY mappingChanged)

public:
    using Mapping = QMap<QString, QString>;

    explicit XMatomoAnalyticsService(QObject *parent = nullptr);
    // Hits handed over before are written first; lines not yet accepted stay in the
    // ".old" file for the next run.
    ~XMatomoAnalyticsService() override;

    bool isActive() const;
    bool isRunning() const;
    void setRunning(bool running);
    QString idSite() const;
    void setIdSite(const QString &idSite);
    QString authToken() const;
    void setAuthToken(const QString &authToken);
    QString clientIdentity() const;
    void setClientIdentity(const QString &clientIdentity);
    QString userIdentity() const;
    void setUserIdentity(const QString &userIdentity);
    // Renames keys of the caller's props and of the hit fields before they are stored.
    Mapping mapping() const;
    void setMapping(const Mapping &mapping);

public Q_SLOTS:
    void postAppStart(const QDateTime &startTime, const QVariantMap &props);
    void postAppEnd(const QDateTime &startTime, const QDateTime &endTime, const QVariantMap &props);
    void postViewStart(const QString &view, const QDateTime &startTime, const QVariantMap &props);
    void postViewEnd(const QString &view, const QDateTime &startTime, const QDateTime &endTime,
                     const QVariantMap &props);
    void postEvent(const QString &category, const QString &action, const QString &desc, const QDateTime &time,
                   const QVariantMap &props);

Q_SIGNALS:
    void isActiveChanged();
    void isRunningChanged();
    void idSiteChanged();
    void authTokenChanged();
    void clientIdentityChanged();
    void userIdentityChanged();
    void mappingChanged();

private:
    // Stores the value under the lock; false when it was held already.
    template <typename T>
    bool store(T &member, const T &value);
    // Stores a new value, tells of it and re-evaluates whether the back end is active.
    template <typename T>
    void assign(T &member, const T &value, void (XMatomoAnalyticsService::*changed)());
    template <typename T>
    T load(const T &member) const;
    void updateActive();

    void loadClientIdentity();
    void updateServiceInfo();
    void postCustom(const QVariantMap &props, const QVariantMap &fields);
    void post(const QVariantMap &parameters);
    void uploadLater(qint64 delayMs);
    void upload();
    void uploadPendings();
    void onBatchResult(int code, const QString &message, const QList<QByteArray> &batch);
    void dropOversizedLines();

    QSharedPointer<XDispatch> m_dispatch;
    QPointer<MovrelAnalytics> m_front;

    // Guards the properties and the flags, which tasks on the analytics thread read.
    mutable QMutex m_mutex;
    QString m_authToken;
    QString m_idSite;
    QString m_clientIdentity;
    QString m_userIdentity;
    QUrl m_apiUrl;
    Mapping m_mapping;
    bool m_active = false;
    bool m_running = false;

    // Belong to the queue's tasks (and to construction, before the first task).
    QString m_serverLocation;
    std::unique_ptr<XMatomoHitFile> m_file;
    QString m_pendingPath;
    QList<QByteArray> m_pendingLines;
    int m_retryCount = 0;
};
