#pragma once

#include <QObject>

class QScreen;

// Turns Qt's screen signals into display reconfiguration notices and
// screen-parameter notices for SrPlatform: a screen added or removed, a screen
// moved or resized, a change of its density or refresh rate.
class MonitorHandler : public QObject
{
    Q_OBJECT

public:
    explicit MonitorHandler(QObject *parent = nullptr);

private:
    void watch(QScreen *screen);
    // A begin notice, then the end notice with the flags, as a reconfiguration reports one display.
    static void reconfigure(QScreen *screen, quint32 flags);
};
