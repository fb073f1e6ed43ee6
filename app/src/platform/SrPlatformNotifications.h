#pragma once

#include <QObject>

// The display changes the program reacts to, emitted on the GUI thread
// (SrPlatform::notifications()).
class SrPlatformNotifications : public QObject
{
    Q_OBJECT

public:
    explicit SrPlatformNotifications(QObject *parent = nullptr);

Q_SIGNALS:
    void monitorCountChanged();
    void screenGeometryChanged();
    void screenParameterChanged();
    void systemVolumeChanged();
    void activeKeyEvent(Qt::KeyboardModifiers functionModifiers, Qt::Key inputKey, bool autoRepeat);
};
