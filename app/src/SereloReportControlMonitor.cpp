// The usage report's ties to the current monitor: low-blue-light state, sensor readings
// and the ticks that poll them.
#include "SereloReportControl.h"

#include "SrMonitorModel.h"
#include "SrReportConstants.h"
#include "SrVCPNode.h"
#include "SystemContext.h"

using namespace SrReportConstants;

namespace {

const QString LowBlueLightCategory = QStringLiteral("Low Blue Light");

// Distance sensor readings.
constexpr int UserTooClose = 1;
constexpr int NobodyThere = 3;

} // namespace

SrMonitorModel *SereloReportControl::usableMonitor() const
{
    SrMonitorModel *monitor = m_system->currentMonitorModel();
    return monitor && monitor->isModelSupported() ? monitor : nullptr;
}

void SereloReportControl::updateMonitorModel()
{
    SrMonitorModel *monitor = usableMonitor();
    if (!monitor)
        return;
    // Readings of a monitor that is no longer current must not count.
    if (m_attached != monitor)
        detachMonitor();
    intialLowBlueLightRecord();
    backgroudUpdateLowLightTimes();
    backgroudUpdateDistanceTimes();
    // Queued, as the monitor's signals come from its queue: a handler then reads the
    // monitor's state after the whole change (a colour mode with its level). Unique, so
    // that a monitor announced twice is still counted once.
    const auto type = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
    connect(monitor, &SrMonitorModel::lightSensorValueChanged, this, &SereloReportControl::onLightSensorValue, type);
    connect(monitor, &SrMonitorModel::distanceSensorValueChanged, this, &SereloReportControl::onDistanceSensorValue,
            type);
    connect(monitor, &SrMonitorModel::colorModeChanged, this, &SereloReportControl::onColorModeChanged, type);
    connect(monitor, &SrMonitorModel::blueLightLevelChanged, this, &SereloReportControl::onBlueLightLevelChanged,
            type);
    m_attached = monitor;
}

// The monitor is remembered rather than asked for: the context's signal may arrive
// queued, after the current monitor has already changed.
void SereloReportControl::detachMonitor()
{
    if (m_attached)
        disconnect(m_attached, nullptr, this, nullptr);
    m_attached = nullptr;
}

bool SereloReportControl::isLowBlueLightMode(const SrMonitorModel &monitor) const
{
    if (monitor.isBlueLightCommand())
        return monitor.blueLightLevel() > 0;
    const SrVCPNode *mode = monitor.colorMode();
    return mode && mode->category() == LowBlueLightCategory;
}

void SereloReportControl::intialLowBlueLightRecord()
{
    const SrMonitorModel *monitor = usableMonitor();
    if (!monitor)
        return;
    const bool on = isLowBlueLightMode(*monitor);
    if (on)
        m_lowBlueLightMark = getCurrentTime();
    changeLowBlueLightMode(on);
    backgroudUpdateLowBlueLightTime();
}

void SereloReportControl::changeLowBlueLightMode(bool on)
{
    if (on == m_lowBlueLightOn)
        return;
    if (!on) {
        // The time up to now was spent in the mode that ends.
        if (checkSystemTimeChange(lowBlueLightTime)) {
            updateScreenTime();
            calculateTodayLowBlueLightTime(getCurrentTime());
        }
        m_lowBlueLightOn = false;
        return;
    }
    m_lowBlueLightMark = getCurrentTime();
    const SrMonitorModel *monitor = usableMonitor();
    if (!monitor)
        return;
    const int desc = monitor->blueLightDesc();
    m_levelIndex = desc >= 0 && desc < LevelCount ? desc : 0;
    m_lowBlueLightOn = true;
}

void SereloReportControl::onLightSensorValue(int value)
{
    // Only the report's own polls count; the main window's reminder reads the same sensor.
    if (!std::exchange(m_lightRequested, false) || !m_attached)
        return;
    if (value >= m_attached->lightReminderThreshold())
        return;
    setReportDataTime(lowLightTimes, m_today[lowLightTimes], m_today[lowLightTimes] + 1);
    m_thisMonthLowLightTotalTimes = calculateTotalTimesMonth(lowLightTimes, getCurrentDate());
    calculateLowLightArraryData();
    Q_EMIT thisMonthLowLightTotalTimesChanged();
}

void SereloReportControl::onDistanceSensorValue(int value)
{
    if (value == NobodyThere) {
        if (m_awayReadings++ >= AwayReadingsForBreak - 1)
            setBreakTimeArrary(Break);
    } else {
        if (value == UserTooClose) {
            m_burstCount = m_burstSize;
            setReportDataTime(distanceReminderTimes, m_today[distanceReminderTimes],
                              m_today[distanceReminderTimes] + 1);
            m_thisMonthDistanceReminderTimes = calculateTotalTimesMonth(distanceReminderTimes, getCurrentDate());
            calculateDistanceReminderArraryData();
            Q_EMIT thisMonthDistanceReminderTimesChanged();
        }
        m_awayReadings = 0;
    }
    setBreakTimeArrary(On);
}

void SereloReportControl::onColorModeChanged()
{
    if (m_attached && !m_attached->isBlueLightCommand())
        changeLowBlueLightMode(isLowBlueLightMode(*m_attached));
}

void SereloReportControl::onBlueLightLevelChanged()
{
    if (m_attached && m_attached->isBlueLightCommand())
        changeLowBlueLightMode(m_attached->blueLightLevel() != 0);
    updateBlueLightTime();
}

bool SereloReportControl::distancePollAllowed() const
{
    // While the main window's distance reminder polls, the report only listens.
    const SrMonitorModel *monitor = usableMonitor();
    return monitor && monitor->distanceEnable() && !m_system->distanceReminder();
}

void SereloReportControl::armTick(const QString &tag, int seconds, SrReportClock::Task task)
{
    m_clock->arm(this, tag, getCurrentTime().addSecs(seconds), std::move(task));
}

void SereloReportControl::backgroudUpdateScreenTime()
{
    armTick(QStringLiteral("backgroudUpdateScreenTime"), Intervals[ScreenInterval], [this] {
        backgroudUpdateScreenTime();
        updateScreenTime();
    });
}

void SereloReportControl::backgroudUpdateLowBlueLightTime()
{
    armTick(QStringLiteral("backgroudUpdateLowBlueLightTime"), Intervals[LowBlueLightInterval], [this] {
        backgroudUpdateLowBlueLightTime();
        if (usableMonitor())
            updateBlueLightTime();
    });
}

void SereloReportControl::backgroudUpdateLowLightTimes()
{
    armTick(QStringLiteral("backgroudUpdateLowLightTimes"), Intervals[LightInterval], [this] {
        SrMonitorModel *monitor = usableMonitor();
        if (!monitor || !monitor->lightEnable())
            return;
        m_lightRequested = true;
        monitor->syncAmbientLightSensorValue();
        backgroudUpdateLowLightTimes();
    });
}

void SereloReportControl::backgroudUpdateDistanceTimes()
{
    armTick(QStringLiteral("backgroudUpdateDistanceTimes"), Intervals[DistanceInterval], [this] {
        if (!distancePollAllowed())
            return;
        m_burstCount = 0;
        backgroudUpdateRepeatCheckDistance();
        backgroudUpdateDistanceTimes();
    });
}

void SereloReportControl::backgroudUpdateRepeatCheckDistance()
{
    armTick(QStringLiteral("backgroudUpdateCheckDistance"), DistanceBurstSpacingSeconds, [this] {
        if (!distancePollAllowed() || m_burstCount >= m_burstSize)
            return;
        usableMonitor()->syncAmbientDistanceSensorValue();
        ++m_burstCount;
        backgroudUpdateRepeatCheckDistance();
    });
}
