#pragma once

#include "MovrelAppUpdate.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QTimer>
#include <QUrl>

class XNetworkContext;

// The program's update object, made by the QML. It asks the maker's update service
// with a signed call whether a newer version exists, offers nothing to a monitor at
// the end of its life, falls back to a newer package already in the download folder
// when the service cannot be reached, asks again every 10 seconds while a check has no
// verdict, and remembers when a check was last started ("ota/LatestUpdate").
//
// Lives on the GUI thread; the service's replies arrive there.
class SereloAppUpdate : public MovrelAppUpdate
{
    Q_OBJECT
    Q_PROPERTY(QDateTime latestUpdate READ latestUpdate WRITE setLatestUpdate NOTIFY latestUpdateChanged)
    Q_PROPERTY(bool checking READ checking NOTIFY checkingChanged)

public:
    explicit SereloAppUpdate(QObject *parent = nullptr);
    ~SereloAppUpdate() override;

    QDateTime latestUpdate() const { return m_latestUpdate; }
    void setLatestUpdate(const QDateTime &time);
    // A request to the service is open.
    bool checking() const { return m_checking; }
    void setChecking(bool checking);

    // A check now, and again every 10 seconds for as long as it gets no verdict.
    Q_INVOKABLE void startCheckUpdate();

    // The name the service knows this build's packages by, for the current region.
    QString packageName() const;
    // Whether the download folder holds a package of a newer version than this one;
    // only the package whose name sorts last is looked at.
    bool checkDownloadfile();

Q_SIGNALS:
    void latestUpdateChanged();
    void checkingChanged();

protected:
    void onCheckUpdate(FoundCallback found, ResultCallback result) override;

private:
    void recheck();
    void onStatusChanged();
    bool isCurrentMonitorAtEndOfLife() const;
    void onServiceUnreachable(const FoundCallback &found, const ResultCallback &result);
    void onServiceReply(int code, const QString &message, const QJsonObject &reply, const FoundCallback &found,
                        const ResultCallback &result);

    QDateTime m_latestUpdate;
    bool m_checking = false;
    QTimer m_recheckTimer;
    QString m_localPackageVersion;
    QUrl m_localPackageUrl;
    XNetworkContext *const m_network;
};
