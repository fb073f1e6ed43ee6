#pragma once

#include <QObject>
#include <QSharedPointer>

class SrQueueMonitors;
class SrVolumeControl;
class XDispatch;

// Re-reads the current monitor's settings: all of them when the interface
// takes a monitor up, and, while the main window is shown, whatever the
// monitor's own buttons may have changed. The re-reads run on each model's
// own queue; the volume read runs on the given queue.
class SrMonitorSettingsSync : public QObject
{
    Q_OBJECT

public:
    SrMonitorSettingsSync(QSharedPointer<XDispatch> queue, const SrQueueMonitors &monitors,
                          SrVolumeControl &volume, QObject *parent = nullptr);

    void getDisplayAllSettings();
    void syncOSDSettings();
    // Colour mode, blue-light level and brightness; any thread.
    void getDisplayDefaultSettings();
    // The same read, queued behind what the context's queue still has to do.
    void postDisplayDefaultSettings();

Q_SIGNALS:
    // After a settings read: the sensor polling should start again for this monitor.
    void sensorPollingRestartRequested();

private:
    void requestDisplayDefaultInternal();

    QSharedPointer<XDispatch> m_queue;
    const SrQueueMonitors &m_monitors;
    SrVolumeControl &m_volume;
};
