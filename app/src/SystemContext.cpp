#include "SystemContext.h"

#include "SereloDataCollection.h"
#include "SrMonitorModel.h"
#include "SrServerLocation.h"
#include "SystemContextSettings.h"
#include "XDispatch.h"
#include "XPlatform.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QUrl>
#include <QVersionNumber>
#include <QtDebug>

#include <algorithm>
#include <type_traits>

namespace {

// The stored consent is applied this long after start-up, once the interface is up.
constexpr qint64 ConsentDelayMs = 500;
// What the user changed just before quitting still reaches the monitor; a monitor that
// stopped answering holds up the exit no longer than this.
constexpr qint64 ExitDrainMs = 3000;

template<typename T>
QVariant storedForm(const T &value)
{
    if constexpr (std::is_enum_v<T>)
        return static_cast<int>(value);
    else
        return QVariant::fromValue(value);
}

} // namespace

SystemContext::SystemContext(QObject *parent)
    : MovrelContext(parent)
    , m_queue(QSharedPointer<XDispatch>::create(QStringLiteral("SystemContext")))
    , m_monitorManager(this)
    , m_volumeControl(m_queue, m_queueMonitors, m_mediaDevices)
    , m_settingsSync(m_queue, m_queueMonitors, m_volumeControl)
    , m_displayChanges(dispatch(), m_queue, m_queueMonitors)
{
    m_eolList.load();
    applyStoredSettings();
    connectMonitorManager();
    connectNotification();
    scheduleStoredConsent();
}

SystemContext::~SystemContext()
{
    // Pending monitor work (a volume or brightness the user just set) is carried out,
    // within a bound: first the context's queue, which may still post to the models'.
    const QDeadlineTimer deadline(ExitDrainMs);
    m_queue->wait(nullptr, std::max<qint64>(deadline.remainingTime(), 0));
    for (SrMonitorModel *model : m_monitorModelList + m_startingModels)
        model->drain(deadline);
    // Nothing else of the queue may run against a context that is going away:
    // drop what still waits and let the running task finish.
    m_queue->removeAll(true);
    m_queue->sync(nullptr, [] {});
}

void SystemContext::initialize()
{
    static const bool installed = [] {
        MovrelContext::setFactory([]() -> MovrelContext * { return new SystemContext; });
        return true;
    }();
    Q_UNUSED(installed)
}

SystemContext *SystemContext::getInstance()
{
    return qobject_cast<SystemContext *>(MovrelContext::instance());
}

void SystemContext::applyStoredSettings()
{
    using namespace SystemContextSettings;
    const QString recordedVersion = setting(RecordVersion, QStringLiteral("0")).toString();
    const bool autoCheckUpdate = setting(AutoCheckUpdate, true).toBool();
    const bool autoStart = setting(AutoStart, XPlatform::isAutoStartEnabled()).toBool();
    const bool keepRunning = setting(KeepRunning, false).toBool();
    const bool timerStartMinimize = setting(TimerStartMinimize, false).toBool();
    const bool floatingWindowEnable = setting(FloatingWindowEnable, false).toBool();
    const bool reminderSound = setting(ReminderSound, false).toBool();
    const bool countdownSound = setting(CountdownSound, false).toBool();
    const int startCountDownTime = setting(StartCountDownTime, 1800000).toInt();
    const int breakTime = setting(BreakTime, 600000).toInt();
    const int countDownLoopCount = setting(CountDownLoopCount, 0).toInt();
    const auto sereloMode = static_cast<SereloMode>(setting(CurrentSereloMode, BreakReminder).toInt());
    const QString theme = setting(CurrentTheme, QStringLiteral("Light")).toString();
    const bool singedGdpr = setting(SingedGdpr, false).toBool();
    const bool lowLightReminder = setting(LowLightReminder, false).toBool();
    const bool distanceReminder = setting(DistanceReminder, false).toBool();
    const int screenGoalTime = setting(ScreenGoalTime, 2).toInt();
    const QStringList recordedMonitors = setting(RecordMonitor, QStringList()).toStringList();

    m_startUpSettings = std::make_unique<SrStartUpSettings>();
    m_applyingStoredSettings = true;
    m_unSupportUpdateList = setting(UnSupportUpdateList, QStringList()).toStringList();
    Q_EMIT unSupportUpdateListChanged();
    // A model recorded earlier may have reached the end-of-life list with this version.
    for (const QString &name : recordedMonitors)
        setRecordMonitor(name);

    decideFirstRun(recordedVersion);

    setAutoCheckUpdate(autoCheckUpdate);
    setAutoStart(autoStart);
    setKeepRunning(keepRunning);
    setTimerStartMinimize(timerStartMinimize);
    setFloatingWindowEnable(floatingWindowEnable);
    setReminderSound(reminderSound);
    setCountdownSound(countdownSound);
    setStartCountDownTime(startCountDownTime);
    setBreakTime(breakTime);
    setCountDownLoopCount(countDownLoopCount);
    setCurrentSereloMode(sereloMode);
    setCurrentTheme(theme);
    setSingedGdpr(singedGdpr);
    setLowLightReminder(lowLightReminder);
    setDistanceReminder(distanceReminder);
    setScreenGoalTime(screenGoalTime);

    m_startUpSettings->setValue(RecordVersion, QCoreApplication::applicationVersion());
    m_applyingStoredSettings = false;
    writeStartUpSettings();
}

// The file is written on the SystemContext queue, ahead of everything posted there
// later (the enumeration, the consent step). The settings object goes afterwards: it
// would write on this thread, as it ends, whatever was still waiting.
void SystemContext::writeStartUpSettings()
{
    m_startUpSettings->writeOn(*m_queue, this);
    m_queue->post(this, QString(), [this] {
        dispatch()->post(this, QString(), [this] { m_startUpSettings.reset(); });
    });
}

void SystemContext::persist(QLatin1String key, const QVariant &value)
{
    if (m_applyingStoredSettings)
        m_startUpSettings->setValue(key, value);
    else
        setSetting(key, value);
}

// First run: the first start ever, and the first start after every upgrade. A
// stored text that is no version counts as lower than any real one.
void SystemContext::decideFirstRun(const QString &recordedVersion)
{
    const QVersionNumber recorded = QVersionNumber::fromString(recordedVersion);
    const QVersionNumber running = QVersionNumber::fromString(QCoreApplication::applicationVersion());
    setFirstRun(QVersionNumber::compare(recorded, running) < 0);
}

// The consent is applied on the GUI thread after the SystemContext queue has
// waited, so that it takes effect once start-up has settled.
void SystemContext::scheduleStoredConsent()
{
    m_queue->postLater(this, QString(), ConsentDelayMs, [this] {
        dispatch()->post(this, QString(), [this] { applyStoredConsent(); });
    });
}

// Read when applied, so that an answer given meanwhile counts. A consent given to an
// older privacy text is no consent to the one shipped now: it waits for the answer to
// the new text, which the privacy page asks for.
void SystemContext::applyStoredConsent()
{
    const bool accepted = setting(SystemContextSettings::Disclaimer, false).toBool();
    if (accepted && !isPrivacyTextAnswered()) {
        qInfo() << "[consent] held until the changed privacy policy is answered";
        return;
    }
    setDisclaimer(accepted);
}

bool SystemContext::isPrivacyTextAnswered() const
{
    bool shipped = false;
    const int version = urlFileContent(QUrl(QStringLiteral("qrc:/gdpr/gdpr.version"))).trimmed().toInt(&shipped);
    return shipped && setting(QStringLiteral("gdprVersion"), 0).toInt() >= version;
}

void SystemContext::storeOption(bool &member, bool value, QLatin1String key, Changed changed)
{
    if (member == value)
        return;
    member = value;
    persist(key, value);
    Q_EMIT(this->*changed)();
}

template<typename T>
void SystemContext::storeNumber(T &member, const T &value, QLatin1String key, Changed changed)
{
    if (member == value)
        return;
    member = value;
    Q_EMIT(this->*changed)();
    persist(key, storedForm(value));
}

void SystemContext::setFirstRun(bool firstRun)
{
    storeState(m_isFirstRun, firstRun, &SystemContext::isFirstRunChanged);
}

void SystemContext::setAutoCheckUpdate(bool enabled)
{
    storeOption(m_autoCheckUpdate, enabled, SystemContextSettings::AutoCheckUpdate,
                &SystemContext::autoCheckUpdateChanged);
}

// The login item follows the user's choice even when registering it fails;
// the stored option is what the user asked for.
void SystemContext::setAutoStart(bool enabled)
{
    if (m_autoStart == enabled)
        return;
    XPlatform::setAutoStartEnabled(enabled);
    storeOption(m_autoStart, enabled, SystemContextSettings::AutoStart, &SystemContext::autoStartChanged);
}

void SystemContext::setKeepRunning(bool enabled)
{
    storeOption(m_keepRunning, enabled, SystemContextSettings::KeepRunning, &SystemContext::keepRunningChanged);
}

void SystemContext::setTimerStartMinimize(bool enabled)
{
    storeOption(m_timerStartMinimize, enabled, SystemContextSettings::TimerStartMinimize,
                &SystemContext::timerStartMinimizeChanged);
}

void SystemContext::setFloatingWindowEnable(bool enabled)
{
    storeOption(m_floatingWindowEnable, enabled, SystemContextSettings::FloatingWindowEnable,
                &SystemContext::floatingWindowEnableChanged);
}

// A refusal is passed on and stored even when no consent was in force: it removes what
// an earlier consent left queued, and it replaces a consent stored for an older text.
void SystemContext::setDisclaimer(bool accepted)
{
    if (m_isDisclaimer == accepted && accepted)
        return;
    qInfo().noquote() << "[consent] usage statistics and region lookup" << (accepted ? "on" : "off");
    // The consent covers the IP lookup of the server region and the usage events.
    SrServerLocation::instance()->setQueryWithIpEnabled(accepted);
    SereloDataCollection::instance()->setDataCollection(accepted);
    if (setting(SystemContextSettings::Disclaimer, false).toBool() != accepted)
        setSetting(SystemContextSettings::Disclaimer, accepted);
    storeState(m_isDisclaimer, accepted, &SystemContext::isDisclaimerChanged);
}

void SystemContext::setReminderSound(bool enabled)
{
    storeOption(m_reminderSound, enabled, SystemContextSettings::ReminderSound,
                &SystemContext::reminderSoundChanged);
}

void SystemContext::setCountdownSound(bool enabled)
{
    storeOption(m_countdownSound, enabled, SystemContextSettings::CountdownSound,
                &SystemContext::countdownSoundChanged);
}

void SystemContext::setStartCountDownTime(int ms)
{
    storeNumber(m_startCountDownTime, ms, SystemContextSettings::StartCountDownTime,
                &SystemContext::startCountDownTimeChanged);
}

void SystemContext::setBreakTime(int ms)
{
    storeNumber(m_breakTime, ms, SystemContextSettings::BreakTime, &SystemContext::breakTimeChanged);
}

void SystemContext::setCountDownLoopCount(int count)
{
    storeNumber(m_countDownLoopCount, count, SystemContextSettings::CountDownLoopCount,
                &SystemContext::countDownLoopCountChanged);
}

void SystemContext::setCurrentSereloMode(SereloMode mode)
{
    storeNumber(m_currentSereloMode, mode, SystemContextSettings::CurrentSereloMode,
                &SystemContext::currentSereloModeChanged);
}

// Takes effect at the next start: the theme selects the QML files when the engine is handed over.
void SystemContext::setCurrentTheme(const QString &theme)
{
    storeNumber(m_currentTheme, theme, SystemContextSettings::CurrentTheme, &SystemContext::currentThemeChanged);
}

void SystemContext::setSingedGdpr(bool signedGdpr)
{
    storeOption(m_isSingedGdpr, signedGdpr, SystemContextSettings::SingedGdpr, &SystemContext::isSingedGdprChanged);
}

void SystemContext::setLowLightReminder(bool enabled)
{
    storeOption(m_lowLightReminder, enabled, SystemContextSettings::LowLightReminder,
                &SystemContext::lowLightReminderChanged);
}

void SystemContext::setDistanceReminder(bool enabled)
{
    storeOption(m_distanceReminder, enabled, SystemContextSettings::DistanceReminder,
                &SystemContext::distanceReminderChanged);
}

void SystemContext::setScreenGoalTime(int hours)
{
    storeNumber(m_screenGoalTime, hours, SystemContextSettings::ScreenGoalTime,
                &SystemContext::screenGoalTimeChanged);
}
