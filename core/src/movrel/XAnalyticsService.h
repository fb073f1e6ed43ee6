#pragma once

#include "MovrelGlobal.h"
#include "XAnalyticsHit.h"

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
class XAnalyticsHitFile;
class XDispatch;
class XNetworkCall;

// What every analytics back end shares: hits are written to a pending-hits file in the
// home folder first and uploaded later in batches, so they survive restarts and network
// outages. A batch leaves the file only once the server accepted it; a refused one is
// tried again a few times, 5 s apart, and then waits for the next upload round. Failures
// are logged and never reach the caller.
//
// A back end works only while active: running (the user's consent), with a valid address
// and a token. A subclass turns the front's records into hit parameters and a batch into
// its request; everything else happens here.
//
// The object lives on the thread that made it, where its setters belong; the slots, the
// file and the uploads run on the "MovrelAnalytics" thread it shares with the front.
class MOVREL_EXPORT XAnalyticsService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive NOTIFY isActiveChanged)
    Q_PROPERTY(bool running READ isRunning WRITE setRunning NOTIFY isRunningChanged)
    Q_PROPERTY(QString clientIdentity READ clientIdentity WRITE setClientIdentity NOTIFY clientIdentityChanged)
    Q_PROPERTY(QString userIdentity READ userIdentity WRITE setUserIdentity NOTIFY userIdentityChanged)
    Q_PROPERTY(Mapping mapping READ mapping WRITE setMapping NOTIFY mappingChanged)

public:
    using Mapping = QMap<QString, QString>;

    ~XAnalyticsService() override;

    bool isActive() const;
    bool isRunning() const;
    void setRunning(bool running);
    QString clientIdentity() const;
    void setClientIdentity(const QString &clientIdentity);
    QString userIdentity() const;
    void setUserIdentity(const QString &userIdentity);
    // Renames keys of the caller's props and of the hit fields before they are stored.
    Mapping mapping() const;
    void setMapping(const Mapping &mapping);

    // Forgets every hit not yet accepted by the server: those still to be written, the
    // pending-hits file with its ".old" hand-over file, and a batch on its way, whose
    // answer then changes nothing. For a withdrawn consent; returns once it is done.
    void discardPendingHits();

    // The client identifier every back end of the program shares, "Analytics/uuid" in the
    // settings: empty until the first hit made with consent stores one (`makeClientIdentifier`).
    static QString storedClientIdentifier();
    static QString makeClientIdentifier();

public Q_SLOTS:
    virtual void postAppStart(const QDateTime &startTime, const QVariantMap &props) = 0;
    virtual void postAppEnd(const QDateTime &startTime, const QDateTime &endTime, const QVariantMap &props) = 0;
    virtual void postViewStart(const QString &view, const QDateTime &startTime, const QVariantMap &props) = 0;
    virtual void postViewEnd(const QString &view, const QDateTime &startTime, const QDateTime &endTime,
                             const QVariantMap &props) = 0;
    virtual void postEvent(const QString &category, const QString &action, const QString &desc,
                           const QDateTime &time, const QVariantMap &props) = 0;

Q_SIGNALS:
    void isActiveChanged();
    void isRunningChanged();
    void clientIdentityChanged();
    void userIdentityChanged();
    void mappingChanged();

protected:
    // What tells the back ends apart on disk and on the wire.
    struct Protocol
    {
        // The pending-hits file, in the home folder.
        QString fileName;
        XAnalyticsHit::BatchLimits limits;
        // Begins the warning of a refused batch.
        QString uploadFailure;
        // Whether the client identity is the stored identifier without its hyphens.
        bool identityWithoutHyphens = false;
    };

    XAnalyticsService(const Protocol &protocol, QObject *parent);

    // Starts taking records and following reachability: the last step of a subclass's
    // constructor, once every hook below can run.
    void attach();
    // Stops taking records and writes out the hits handed over before; lines not yet
    // accepted stay in the ".old" file for the next run. The first step of a subclass's
    // destructor, before its hooks go.
    void detach();

    // Takes the stored identifier as the client identity. While none is stored, the first
    // hit made with consent stores one and takes it; an identity set by the owner stays.
    void useStoredClientIdentity();

    // Stores the value under the lock; false when it was held already.
    template <typename T>
    bool store(T &member, const T &value);
    template <typename T>
    T load(const T &member) const;
    // Stores a new value, tells of it and re-evaluates whether the back end is active.
    template <typename T, typename Service>
    void assign(T &member, const T &value, void (Service::*changed)());

    // The token and the address are what activity needs besides the consent.
    QString token() const;
    template <typename Service>
    void setToken(const QString &token, void (Service::*changed)());
    QUrl apiUrl() const;
    void setApiUrl(const QUrl &apiUrl);

    // The identity a hit is sent with right now; false while inactive, when nothing may
    // be recorded.
    bool hitIdentity(XAnalyticsHit::Identity &identity);
    // Appends the hit's line to the pending-hits file, on the analytics thread.
    void post(const QVariantMap &parameters);

    // The request that sends the batch, or null when the batch holds nothing to send.
    // Runs on the analytics thread.
    virtual QSharedPointer<XNetworkCall> makeBatchCall(const QList<QByteArray> &batch) = 0;

private:
    void updateActive();
    bool canUpload() const;
    void uploadLater(qint64 delayMs);
    void upload();
    void uploadPendings();
    void uploadPendingsLater(qint64 delayMs);
    void onBatchResult(int code, const QString &message, const QList<QByteArray> &batch, quint64 discards);
    void dropOversizedLines();

    const Protocol m_protocol;
    QSharedPointer<XDispatch> m_dispatch;
    QPointer<MovrelAnalytics> m_front;

    // Guards the properties and the flags, which tasks on the analytics thread read.
    mutable QMutex m_mutex;
    QString m_token;
    QUrl m_apiUrl;
    QString m_clientIdentity;
    QString m_userIdentity;
    Mapping m_mapping;
    bool m_identityFromStore = false;
    bool m_active = false;
    bool m_running = false;

    // Belong to the queue's tasks.
    std::unique_ptr<XAnalyticsHitFile> m_file;
    QString m_pendingPath;
    QList<QByteArray> m_pendingLines;
    int m_retryCount = 0;
    // Counts the discards, so that a batch sent before one is not put back after it.
    quint64 m_discards = 0;
};

template <typename T>
bool XAnalyticsService::store(T &member, const T &value)
{
    QMutexLocker lock(&m_mutex);
    if (member == value)
        return false;
    member = value;
    return true;
}

template <typename T>
T XAnalyticsService::load(const T &member) const
{
    QMutexLocker lock(&m_mutex);
    return member;
}

template <typename T, typename Service>
void XAnalyticsService::assign(T &member, const T &value, void (Service::*changed)())
{
    if (!store(member, value))
        return;
    Q_EMIT (static_cast<Service *>(this)->*changed)();
    updateActive();
}

template <typename Service>
void XAnalyticsService::setToken(const QString &token, void (Service::*changed)())
{
    assign(m_token, token, changed);
}
