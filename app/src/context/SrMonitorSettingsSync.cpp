/*
 * Fans one request out into the current monitor's sync calls, which queue their reads on the
 * model, and a direct volume read. The two requests that include the volume first check for a
 * supported monitor on the caller's thread; their tasks look the monitor up again, so they follow
 * a switch made in between.
 */
#include "SrMonitorSettingsSync.h"

#include "SrMonitorModel.h"
#include "SrQueueMonitors.h"
#include "SrVolumeControl.h"
#include "XDispatch.h"

#include <QThread>

namespace {

// Lets the monitor answer the re-reads before the next request may start.
constexpr unsigned long OsdSyncPauseMs = 500;

} // namespace

SrMonitorSettingsSync::SrMonitorSettingsSync(QSharedPointer<XDispatch> queue, const SrQueueMonitors &monitors,
                                             SrVolumeControl &volume, QObject *parent)
    : QObject(parent)
    , m_queue(std::move(queue))
    , m_monitors(monitors)
    , m_volume(volume)
{
}

void SrMonitorSettingsSync::getDisplayAllSettings()
{
    if (!m_monitors.currentSupported())
        return;
    m_queue->post(this, QStringLiteral("getDisplayAllSettings"), [this] {
        getDisplayDefaultSettings();
        m_volume.isSupportVolumeAdjust();
        m_volume.requestDisplayVolumeInternal();
    });
}

void SrMonitorSettingsSync::syncOSDSettings()
{
    if (!m_monitors.currentSupported())
        return;
    m_queue->postUnique(this, QStringLiteral("syncOSDSettings"), [this] {
        requestDisplayDefaultInternal();
        m_volume.requestDisplayVolumeInternal();
    });
}

void SrMonitorSettingsSync::getDisplayDefaultSettings()
{
    SrMonitorModel *model = m_monitors.current();
    if (!model)
        return;
    // Colour mode goes before the blue-light level, because in list mode the level is matched
    // against the mode just read.
    model->syncColorMode();
    model->syncBlueLightLevel();
    model->syncDisplayBrightness();
    XDispatch::runInContext(this, [this] { Q_EMIT sensorPollingRestartRequested(); });
    model->syncAdjustDuration();
}

void SrMonitorSettingsSync::postDisplayDefaultSettings()
{
    m_queue->post(this, QString(), [this] { getDisplayDefaultSettings(); });
}

void SrMonitorSettingsSync::requestDisplayDefaultInternal()
{
    SrMonitorModel *model = m_monitors.current();
    if (!model)
        return;
    model->syncColorMode();
    model->syncBlueLightLevel();
    model->syncDisplayLDOn();
    model->syncDisplayBrightness();
    model->syncAdjustDuration();
    // Holds up the queue this runs on, so the volume read that syncOSDSettings makes next starts
    // 500 ms after the re-reads were queued.
    QThread::msleep(OsdSyncPauseMs);
}
