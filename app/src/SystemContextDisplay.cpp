// SystemContext's display, audio and window handling, its resource variants
// and its shutdown step.

#include "SrMonitorModel.h"
#include "SrPlatform.h"
#include "SrPlatformNotifications.h"
#include "SrResourceVariants.h"
#include "SrWindowPlacement.h"
#include "SystemContext.h"
#include "XDispatch.h"
#include "XPlatform.h"

#include <QQuickWindow>

// Hooks up the sources that change state without a setter call: display changes, the volume
// control and the settings sync. The mute query is posted last and answers later.
void SystemContext::connectNotification()
{
    SrPlatform::init();
    m_displayChanges.start();
    connect(&m_displayChanges, &SrDisplayChanges::displaysChanged, this, [this] {
        // Clearing the current model first also ends the HDR following, so handlers of the signal
        // below already find no current monitor.
        setCurrentMonitorModel(nullptr);
        Q_EMIT displayResolutionChanged();
    });
    // The volume properties read straight from m_volumeControl, so without these forwards QML
    // bindings would keep showing old values.
    connect(&m_volumeControl, &SrVolumeControl::volumeChanged, this, &SystemContext::volumeChanged);
    connect(&m_volumeControl, &SrVolumeControl::maxVolumeChanged, this, &SystemContext::maxVolumeChanged);
    connect(&m_volumeControl, &SrVolumeControl::volumeIsBusyChanged, this, &SystemContext::volumeIsBusyChanged);
    connect(&m_volumeControl, &SrVolumeControl::isVolumeEnableChanged, this, &SystemContext::isVolumeEnableChanged);
    connect(&m_volumeControl, &SrVolumeControl::isMuteChanged, this, &SystemContext::isMuteChanged);
    // Unchanged values, re-signalled so that the main window restarts its sensor polling for this monitor.
    connect(&m_settingsSync, &SrMonitorSettingsSync::sensorPollingRestartRequested, this, [this] {
        // Only enabled reminders are signalled: with just the distance reminder on, a request
        // emits distanceReminderChanged() alone.
        if (m_lowLightReminder)
            Q_EMIT lowLightReminderChanged();
        if (m_distanceReminder)
            Q_EMIT distanceReminderChanged();
    });
    // The mute state comes from the sound server's tools, which may take seconds: asked
    // on the queue, so the first frame never waits for them.
    m_queue->post(this, QString(), [this] {
        XPlatform::queryHardwareStatus([this](const QVariantMap &status) {
            // The answer is applied in m_volumeControl's own context, with the status captured by
            // value because the callback's reference may not outlive the call.
            XDispatch::runInContext(&m_volumeControl, [this, status] { m_volumeControl.applyHardwareStatus(status); });
        });
    });
}

void SystemContext::resetWindow()
{
    // The current model is null while no monitor is selected, for example after a display change.
    SrWindowPlacement::resetWindow(window(), m_currentMonitorModel);
}

void SystemContext::setWindowExcludePeek(QQuickWindow *targetWindow, bool isExclude)
{
    Q_UNUSED(targetWindow)
    Q_UNUSED(isExclude)
}

QUrl SystemContext::urlSelect(QUrl url)
{
    return SrResourceVariants::urlSelect(url, m_currentTheme);
}

QString SystemContext::appLanguage()
{
    return SrResourceVariants::appLanguage();
}

void SystemContext::setAppLanguage(QString inLanguage)
{
    SrResourceVariants::setAppLanguage(inLanguage);
}

void SystemContext::onQmlFeatures(QStringList &words)
{
    SrResourceVariants::appendSelectorWords(words, XPlatform::preferredScreen(), m_currentTheme);
}

bool SystemContext::eventFilter(QObject *watched, QEvent *event)
{
    // The dock handler only observes: the event still goes to the base class, whose result decides
    // whether it is filtered.
    m_dockReopen.handle(event, window());
    return MovrelContext::eventFilter(watched, event);
}

void SystemContext::readyToQuit()
{
    for (SrMonitorModel *model : std::as_const(m_monitorModelList))
        model->readyToQuit();
    m_displayChanges.stop();
    disconnect(SrPlatform::notifications(), nullptr, this, nullptr);
    // Must precede the sync below: an enumeration still finishing on the queue would otherwise
    // post another list build to the GUI thread.
    disconnect(&m_monitorManager, nullptr, this, nullptr);
    if (m_currentMonitorModel)
        disconnect(m_currentMonitorModel, nullptr, this, nullptr);
    // The empty task serves as a barrier behind the work already queued.
    m_queue->sync(this, {});
}
