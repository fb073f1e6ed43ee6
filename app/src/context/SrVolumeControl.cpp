/*
 * Keeps the volume, its maximum, the mute state and the busy and enabled flags. A volume change
 * goes to the queue, where writeVolume sets the value, reads it back and hands the results to this
 * object's thread through publish, so setVolume itself leaves the stored volume alone. Members
 * change through store, which signals real changes only, except in setIsMute, which makes that
 * check itself.
 */
#include "SrVolumeControl.h"

#include "SrMonitorModel.h"
#include "SrQueueMonitors.h"
#include "XDispatch.h"
#include "XMediaDevices.h"
#include "XPlatform.h"

#include <QDebug>

SrVolumeControl::SrVolumeControl(QSharedPointer<XDispatch> queue, const SrQueueMonitors &monitors,
                                 XMediaDevices &devices, QObject *parent)
    : QObject(parent)
    , m_queue(std::move(queue))
    , m_monitors(monitors)
    , m_devices(devices)
{
    // A new or removed output can change which device is the default, so the question is asked
    // again.
    connect(&m_devices, &QMediaDevices::audioOutputsChanged, this, [this] {
        if (m_monitors.current())
            isSupportVolumeAdjust();
    });
}

void SrVolumeControl::applyHardwareStatus(const QVariantMap &status)
{
    // The report arrives after start-up: it takes only what it holds, so it cannot
    // undo a volume read from the monitor meanwhile.
    const auto volume = status.constFind(QStringLiteral("volume"));
    if (volume != status.cend())
        store(m_volume, volume->toInt(), &SrVolumeControl::volumeChanged);
    const auto mute = status.constFind(QStringLiteral("mute"));
    if (mute != status.cend())
        store(m_isMute, mute->toBool(), &SrVolumeControl::isMuteChanged);
}

void SrVolumeControl::isSupportVolumeAdjust()
{
    // The sound server answers through a separate tool, which may take seconds: the
    // question goes to the queue, never to the GUI thread.
    m_queue->postUnique(this, QStringLiteral("isSupportVolumeAdjust"), [this] {
        const SrMonitorModel *model = m_monitors.current();
        if (!model)
            return;
        const QString description = m_devices.defaultOutputDescription();
        qInfo().noquote() << "Default audio output: " + description;
        // The match is by substring: the output "Speakers (X27)" enables the volume for a
        // supported model named "X27".
        const bool enable = description.contains(model->modelName()) && model->isModelSupported();
        publish([this, enable] { setIsVolumeEnable(enable); });
    });
}

void SrVolumeControl::requestDisplayVolumeInternal()
{
    SrMonitorModel *model = m_monitors.currentSupported();
    if (!model) {
        qWarning() << "[FAIL] Can't request display volume from unsupport model";
        return;
    }
    int current = 0;
    int maximum = 0;
    // A failed read leaves the last known volume and maximum in place.
    if (!model->getVolume(current, maximum)) {
        qWarning() << "[FAIL] getDisplayVolume error";
        return;
    }
    // Both values travel in one task, and the volume is stored first: a volumeChanged handler
    // still sees the previous maximum.
    publish([this, current, maximum] {
        store(m_volume, current, &SrVolumeControl::volumeChanged);
        store(m_maxVolume, maximum, &SrVolumeControl::maxVolumeChanged);
    });
}

void SrVolumeControl::setVolume(int value)
{
    // Compared with the last stored volume, not the last one requested: until the read-back
    // arrives, asking again for the same new value posts another write.
    if (value == m_volume || !m_monitors.currentSupported())
        return;
    m_queue->post(this, QStringLiteral("setVolume"), [this, value] { writeVolume(value); });
}

void SrVolumeControl::writeVolume(int value)
{
    SrMonitorModel *model = m_monitors.current();
    if (model) {
        publish([this] { setVolumeIsBusy(true); });
        if (model->setVolume(value))
            requestDisplayVolumeInternal();
        else
            qWarning() << "[FAIL] setVolume error";
    }
    // Reached on every path, also without a monitor or after a failed write, so the busy flag
    // cannot stay set.
    publish([this] { setVolumeIsBusy(false); });
}

void SrVolumeControl::setIsMute(bool mute)
{
    if (mute == m_isMute)
        return;
    XPlatform::controlHardwareStatus(QStringLiteral("mute"), mute);
    // Stored before the signal, so a handler that calls isMute() gets the new state.
    m_isMute = mute;
    Q_EMIT isMuteChanged();
}

void SrVolumeControl::setVolumeIsBusy(bool busy)
{
    store(m_volumeIsBusy, busy, &SrVolumeControl::volumeIsBusyChanged);
}

void SrVolumeControl::setMaxVolume(int maximum)
{
    store(m_maxVolume, maximum, &SrVolumeControl::maxVolumeChanged);
}

void SrVolumeControl::setIsVolumeEnable(bool enable)
{
    store(m_isVolumeEnable, enable, &SrVolumeControl::isVolumeEnableChanged);
}

void SrVolumeControl::publish(std::function<void()> store)
{
    XDispatch::runInContext(this, std::move(store));
}
