#pragma once

#include "MonitorManager.h"
#include "MovrelContext.h"
#include "SrDisplayChanges.h"
#include "SrDockReopen.h"
#include "SrEolList.h"
#include "SrMonitorSettingsSync.h"
#include "SrQueueMonitors.h"
#include "SrStartUpSettings.h"
#include "SrVolumeControl.h"
#include "XMediaDevices.h"

#include <QList>
#include <QSharedPointer>
#include <QStringList>
#include <QUrl>

#include <atomic>
#include <memory>

class SrMonitorModel;
class XDispatch;

// The program's application context: the QML singleton "SystemContext" through
// which the interface reads and writes the user's options, and which keeps one
// monitor model per attached display and the monitor the interface controls.
//
// Display enumeration runs on the context's own "SystemContext" queue; every
// property change and every signal happens on the GUI thread.
class SystemContext : public MovrelContext
{
    Q_OBJECT
    Q_MOC_INCLUDE("SrMonitorModel.h")
    Q_PROPERTY(bool isFirstRun READ isFirstRun WRITE setFirstRun NOTIFY isFirstRunChanged)
    Q_PROPERTY(bool autoCheckUpdate READ autoCheckUpdate WRITE setAutoCheckUpdate NOTIFY autoCheckUpdateChanged)
    Q_PROPERTY(bool autoStart READ autoStart WRITE setAutoStart NOTIFY autoStartChanged)
    Q_PROPERTY(bool keepRunning READ keepRunning WRITE setKeepRunning NOTIFY keepRunningChanged)
    Q_PROPERTY(bool timerStartMinimize READ timerStartMinimize WRITE setTimerStartMinimize NOTIFY
                   timerStartMinimizeChanged)
    Q_PROPERTY(bool floatingWindowEnable READ floatingWindowEnable WRITE setFloatingWindowEnable NOTIFY
                   floatingWindowEnableChanged)
    Q_PROPERTY(bool isDisclaimer READ isDisclaimer WRITE setDisclaimer NOTIFY isDisclaimerChanged)
    Q_PROPERTY(bool reminderSound READ reminderSound WRITE setReminderSound NOTIFY reminderSoundChanged)
    Q_PROPERTY(bool countdownSound READ countdownSound WRITE setCountdownSound NOTIFY countdownSoundChanged)
    Q_PROPERTY(int startCountDownTime READ startCountDownTime WRITE setStartCountDownTime NOTIFY
                   startCountDownTimeChanged)
    Q_PROPERTY(int breakTime READ breakTime WRITE setBreakTime NOTIFY breakTimeChanged)
    Q_PROPERTY(int countDownLoopCount READ countDownLoopCount WRITE setCountDownLoopCount NOTIFY
                   countDownLoopCountChanged)
    Q_PROPERTY(SereloMode currentSereloMode READ currentSereloMode WRITE setCurrentSereloMode NOTIFY
                   currentSereloModeChanged)
    Q_PROPERTY(QString currentTheme READ currentTheme WRITE setCurrentTheme NOTIFY currentThemeChanged)
    Q_PROPERTY(bool isSingedGdpr READ isSingedGdpr WRITE setSingedGdpr NOTIFY isSingedGdprChanged)
    Q_PROPERTY(bool lowLightReminder READ lowLightReminder WRITE setLowLightReminder NOTIFY lowLightReminderChanged)
    Q_PROPERTY(bool distanceReminder READ distanceReminder WRITE setDistanceReminder NOTIFY distanceReminderChanged)
    Q_PROPERTY(bool monitorModelListIsBusy READ monitorModelListIsBusy WRITE setMonitorModelListIsBusy NOTIFY
                   monitorModelListIsBusyChanged)
    Q_PROPERTY(QString currentSerialNumber READ currentSerialNumber WRITE setCurrentSerialNumber NOTIFY
                   currentSerialNumberChanged)
    Q_PROPERTY(bool monitorReconnect READ monitorReconnect WRITE setMonitorReconnect NOTIFY monitorReconnectChanged)
    Q_PROPERTY(SrMonitorModel *currentMonitorModel READ currentMonitorModel WRITE setCurrentMonitorModel NOTIFY
                   currentMonitorModelChanged)
    Q_PROPERTY(QList<SrMonitorModel *> monitorModelList READ monitorModelList NOTIFY monitorModelListChanged)
    Q_PROPERTY(int screenGoalTime READ screenGoalTime WRITE setScreenGoalTime NOTIFY screenGoalTimeChanged)
    Q_PROPERTY(QStringList unSupportUpdateList READ unSupportUpdateList NOTIFY unSupportUpdateListChanged)
    Q_PROPERTY(int volume READ volume WRITE setVolume NOTIFY volumeChanged)
    Q_PROPERTY(int maxVolume READ maxVolume NOTIFY maxVolumeChanged)
    Q_PROPERTY(int volumeIsBusy READ volumeIsBusy WRITE setVolumeIsBusy NOTIFY volumeIsBusyChanged)
    Q_PROPERTY(bool isVolumeEnable READ isVolumeEnable NOTIFY isVolumeEnableChanged)
    Q_PROPERTY(bool isMute READ isMute WRITE setIsMute NOTIFY isMuteChanged)

public:
    enum SereloMode { BreakReminder = 0, TenMinBreak = 1, MonitorLock = 2 };
    Q_ENUM(SereloMode)

    explicit SystemContext(QObject *parent = nullptr);
    ~SystemContext() override;

    // Makes MovrelContext::instance() create a SystemContext; call it before the first instance().
    static void initialize();
    static SystemContext *getInstance();

    bool isFirstRun() const { return m_isFirstRun; }
    bool autoCheckUpdate() const { return m_autoCheckUpdate; }
    bool autoStart() const { return m_autoStart; }
    bool keepRunning() const { return m_keepRunning; }
    bool timerStartMinimize() const { return m_timerStartMinimize; }
    bool floatingWindowEnable() const { return m_floatingWindowEnable; }
    bool isDisclaimer() const { return m_isDisclaimer; }
    bool reminderSound() const { return m_reminderSound; }
    bool countdownSound() const { return m_countdownSound; }
    int startCountDownTime() const { return m_startCountDownTime; }
    int breakTime() const { return m_breakTime; }
    int countDownLoopCount() const { return m_countDownLoopCount; }
    SereloMode currentSereloMode() const { return m_currentSereloMode; }
    QString currentTheme() const { return m_currentTheme; }
    bool isSingedGdpr() const { return m_isSingedGdpr; }
    bool lowLightReminder() const { return m_lowLightReminder; }
    bool distanceReminder() const { return m_distanceReminder; }
    int screenGoalTime() const { return m_screenGoalTime; }

    void setFirstRun(bool firstRun);
    void setAutoCheckUpdate(bool enabled);
    void setAutoStart(bool enabled);
    void setKeepRunning(bool enabled);
    void setTimerStartMinimize(bool enabled);
    void setFloatingWindowEnable(bool enabled);
    void setDisclaimer(bool accepted);
    void setReminderSound(bool enabled);
    void setCountdownSound(bool enabled);
    void setStartCountDownTime(int ms);
    void setBreakTime(int ms);
    void setCountDownLoopCount(int count);
    void setCurrentSereloMode(SereloMode mode);
    void setCurrentTheme(const QString &theme);
    void setSingedGdpr(bool signedGdpr);
    void setLowLightReminder(bool enabled);
    void setDistanceReminder(bool enabled);
    void setScreenGoalTime(int hours);

    bool monitorModelListIsBusy() const { return m_monitorModelListIsBusy; }
    QString currentSerialNumber() const { return m_currentSerialNumber; }
    bool monitorReconnect() const { return m_monitorReconnect; }
    SrMonitorModel *currentMonitorModel() const { return m_currentMonitorModel; }
    QList<SrMonitorModel *> monitorModelList() const { return m_monitorModelList; }
    QStringList unSupportUpdateList() const { return m_unSupportUpdateList; }

    void setMonitorModelListIsBusy(bool busy);
    void setCurrentSerialNumber(const QString &serialNumber);
    void setMonitorReconnect(bool reconnect);
    void setCurrentMonitorModel(SrMonitorModel *model);

    // Asks for a new monitor list; monitorModelListChanged() follows once it is built.
    Q_INVOKABLE void updateMonitorModelList();
    Q_INVOKABLE bool isSupportOnlyOneMonitor();
    // Chooses the current monitor after the first list.
    Q_INVOKABLE void initialDevieceSelect();
    Q_INVOKABLE bool isEolMonitor(QString monitorName);

    // The current monitor's speaker volume, offered while the default audio output plays through it.
    int volume() const { return m_volumeControl.volume(); }
    int maxVolume() const { return m_volumeControl.maxVolume(); }
    int volumeIsBusy() const { return m_volumeControl.volumeIsBusy(); }
    bool isVolumeEnable() const { return m_volumeControl.isVolumeEnable(); }
    bool isMute() const { return m_volumeControl.isMute(); }
    void setVolume(int value) { m_volumeControl.setVolume(value); }
    void setVolumeIsBusy(int busy) { m_volumeControl.setVolumeIsBusy(busy != 0); }
    void setIsMute(bool mute) { m_volumeControl.setIsMute(mute); }
    Q_INVOKABLE void isSupportVolumeAdjust() { m_volumeControl.isSupportVolumeAdjust(); }
    Q_INVOKABLE void getDisplayAllSettings() { m_settingsSync.getDisplayAllSettings(); }
    Q_INVOKABLE void syncOSDSettings() { m_settingsSync.syncOSDSettings(); }

    // Centres the main window on the current monitor's screen.
    Q_INVOKABLE void resetWindow();
    // Windows cannot be kept out of a desktop overview here.
    Q_INVOKABLE void setWindowExcludePeek(QQuickWindow *targetWindow, bool isExclude);
    Q_INVOKABLE QUrl urlSelect(QUrl url);
    Q_INVOKABLE QString appLanguage();
    Q_INVOKABLE void setAppLanguage(QString inLanguage);
    // Waits for all monitor work and stops following display changes; called before quitting.
    Q_INVOKABLE void readyToQuit();

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void isFirstRunChanged();
    void autoCheckUpdateChanged();
    void autoStartChanged();
    void keepRunningChanged();
    void timerStartMinimizeChanged();
    void floatingWindowEnableChanged();
    void isDisclaimerChanged();
    void reminderSoundChanged();
    void countdownSoundChanged();
    void startCountDownTimeChanged();
    void breakTimeChanged();
    void countDownLoopCountChanged();
    void currentSereloModeChanged();
    void currentThemeChanged();
    void isSingedGdprChanged();
    void lowLightReminderChanged();
    void distanceReminderChanged();
    void monitorModelListIsBusyChanged();
    void currentSerialNumberChanged();
    void monitorReconnectChanged();
    // Emitted by the reminder windows' QML, handled by the main window's.
    void stopLowLightReminderTimer();
    void stopDistanceReminderTimer();
    void monitorReconnectSuccess();
    void multipleMonitorUsed();
    void currentMonitorModelChanged();
    void monitorModelListChanged();
    void screenGoalTimeChanged();
    // While the old monitor is still current.
    void currentMonitorModelaboutToChanged();
    void unSupportUpdateListChanged();
    void volumeChanged();
    void maxVolumeChanged();
    void volumeIsBusyChanged();
    void isVolumeEnableChanged();
    void isMuteChanged();
    // The displays changed: the interface asks for a new monitor list.
    void displayResolutionChanged();

protected:
    void onQmlFeatures(QStringList &words) override;

private:
    void connectNotification();

    using Changed = void (SystemContext::*)();

    // The two setter shapes; both do nothing for an equal value.
    // Bool options: store, persist, then signal.
    void storeOption(bool &member, bool value, QLatin1String key, Changed changed);
    // Numbers and the theme: store, signal, then persist.
    template<typename T>
    void storeNumber(T &member, const T &value, QLatin1String key, Changed changed);
    // Store and signal only.
    template<typename T>
    void storeState(T &member, const T &value, Changed changed)
    {
        if (member == value)
            return;
        member = value;
        Q_EMIT(this->*changed)();
    }

    void applyStoredSettings();
    // Writes a setter's value to the settings; while the stored settings are applied,
    // through the start-up settings, whose file the SystemContext queue writes.
    void persist(QLatin1String key, const QVariant &value);
    void writeStartUpSettings();
    void decideFirstRun(const QString &recordedVersion);
    void scheduleStoredConsent();
    void applyStoredConsent();
    bool isPrivacyTextAnswered() const;

    // The monitor list.
    void connectMonitorManager();
    void buildMonitorList();
    // Puts the models that were starting up in the list once all have their monitors' values.
    void admitStartedModels();
    void setMonitorList(const QList<SrMonitorModel *> &models);
    void reconnectCurrentMonitor();
    void setRecordMonitor(const QString &modelName);
    void setUnSupportUpdateMonitor(const QString &modelName);
    // Deletes replaced models once the SystemContext queue is past every task that may use them.
    void retireMonitorModels(const QList<SrMonitorModel *> &models);

    QSharedPointer<XDispatch> m_queue;
    // From the start until the SystemContext queue has written what start-up set.
    std::unique_ptr<SrStartUpSettings> m_startUpSettings;
    bool m_applyingStoredSettings = false;
    bool m_isFirstRun = false;
    bool m_autoCheckUpdate = false;
    bool m_autoStart = false;
    bool m_keepRunning = true;
    bool m_timerStartMinimize = false;
    bool m_floatingWindowEnable = false;
    bool m_isDisclaimer = false;
    bool m_reminderSound = false;
    bool m_countdownSound = false;
    int m_startCountDownTime = 0;
    int m_breakTime = 0;
    int m_countDownLoopCount = 0;
    SereloMode m_currentSereloMode = BreakReminder;
    QString m_currentTheme;
    bool m_isSingedGdpr = false;
    bool m_lowLightReminder = false;
    bool m_distanceReminder = false;
    bool m_monitorModelListIsBusy = false;
    QString m_currentSerialNumber;
    bool m_monitorReconnect = false;
    // Written on the SystemContext queue, read on the GUI thread after that queue reached the reconnect step.
    std::atomic_bool m_enumerationSucceeded{false};
    int m_screenGoalTime = 0;
    MonitorManager m_monitorManager;
    QList<SrMonitorModel *> m_monitorModelList;
    // Built by the last enumeration, still making their start-up reads.
    QList<SrMonitorModel *> m_startingModels;
    SrMonitorModel *m_currentMonitorModel = nullptr;
    QStringList m_recordedMonitors;
    SrEolList m_eolList;
    QStringList m_unSupportUpdateList;
    SrQueueMonitors m_queueMonitors;
    XMediaDevices m_mediaDevices;
    SrVolumeControl m_volumeControl;
    SrMonitorSettingsSync m_settingsSync;
    SrDisplayChanges m_displayChanges;
    SrDockReopen m_dockReopen;
};
