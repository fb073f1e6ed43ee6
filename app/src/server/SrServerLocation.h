#pragma once

#include "SrGeolocation.h"

#include <QMutex>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <atomic>

class QJSEngine;
class QQmlEngine;
class XDispatch;
class XNetworkContext;

// Decides which server region serves the user, "world" or "china", and writes the decision
// into the environment variable "server.location", where the update check and the
// analytics find their servers. With the user's consent and a usable network it asks the
// IP-geolocation service at "location.api"; otherwise, and after five failed lookups in a
// row, the system locale decides.
//
// The object lives on the GUI thread; lookups run on the "SrServerLocation" queue and the
// service's replies arrive on the GUI thread. Property signals may come from the queue.
class SrServerLocation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool queryWithIpEnabled READ queryWithIpEnabled WRITE setQueryWithIpEnabled
                   NOTIFY queryWithIpEnabledChanged)
    Q_PROPERTY(bool isWorldWide READ isWorldWide NOTIFY isWorldWideChanged)
    Q_PROPERTY(bool isUpdating READ isUpdating NOTIFY isUpdatingChanged)
    Q_PROPERTY(bool initialChecked READ initialChecked NOTIFY initialCheckedChanged)

public:
    enum LocationStatus {
        NoLocation = 0, // decided by the locale
        LatandLon = 1,  // decided by the geolocation service
    };
    Q_ENUM(LocationStatus)

    explicit SrServerLocation(QObject *parent = nullptr);
    ~SrServerLocation() override;

    static SrServerLocation *instance();
    // The QML singleton factory: the process-wide object, which the program keeps owning.
    static SrServerLocation *create(QQmlEngine *engine, QJSEngine *scriptEngine);

    bool queryWithIpEnabled() const { return m_queryWithIpEnabled.load(); }
    // The user's consent to the IP lookup; a change starts a new decision.
    void setQueryWithIpEnabled(bool enabled);
    bool isWorldWide() const { return m_isWorldWide.load(); }
    // Rewrites the region word of "server.location" when the decision changes.
    void setWorldWide(bool worldWide);
    bool isUpdating() const { return m_isUpdating.load(); }
    void setUpdating(bool updating);
    LocationStatus locationStatus() const { return m_locationStatus.load(); }
    void setLocationStatus(LocationStatus status);
    bool initialChecked() const { return m_initialChecked.load(); }
    void setInitialChecked(bool checked);

    // Of the last decision; read them once isUpdating is false.
    QString countryCode() const;
    QString country() const;
    QString city() const;

    // A new decision 100 ms from now; a request within that time replaces this one.
    void tryUpdate();

Q_SIGNALS:
    void queryWithIpEnabledChanged();
    void isWorldWideChanged();
    void isUpdatingChanged();
    void initialCheckedChanged();
    void locationStatusChanged();

private:
    void updateServerLocation();
    void updateWithApi();
    void updateWithLocale();
    void onGeolocationReply(int code, const QString &message, const QJsonObject &reply);
    void onGeolocationFailed(int code, const QString &message);

    QSharedPointer<XDispatch> m_queue;
    XNetworkContext *const m_network;
    std::atomic_bool m_queryWithIpEnabled{false};
    std::atomic_bool m_isWorldWide{true};
    std::atomic_bool m_isUpdating{false};
    std::atomic<LocationStatus> m_locationStatus{NoLocation};
    std::atomic_bool m_initialChecked{false};
    // Service lookups failed in a row; touched by the reply handler only.
    int m_failures = 0;
    // Written by lookups on the queue or the GUI thread, read by the analytics events.
    mutable QMutex m_locationMutex;
    SrGeolocation m_location;
};
