#pragma once

#include "MovrelGlobal.h"

#include <QObject>
#include <QString>
#include <QUrl>

// The operating system's events that the application cares about, as signals of one
// process-wide object (XPlatform::notifications()). Every report reaches the main dispatch
// queue first, keyed and slightly delayed, so a burst of reports becomes one signal, and
// every signal is emitted on the GUI thread.
class MOVREL_EXPORT XPlatformNotifications : public QObject
{
    Q_OBJECT

public:
    XPlatformNotifications();
    ~XPlatformNotifications() override;

Q_SIGNALS:
    // The kernel's name of a removable USB disk or partition ("sdb1"), not a mount path.
    void volumeMounted(QString path);
    void volumeUnmounted(QString path);
    void customUrlIntent(QUrl url);
    void systemTimeChanged();
    // Reachability changed; listeners ask the network state themselves.
    void networkConnectivityChanged();
    void deviceConnectivityChanged(QString deviceType);
    void applicationUpdateFinished(bool result);
};
