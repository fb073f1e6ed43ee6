/*
 * Keeps one day's figures, such as screen time, low blue light time and a break status per hour,
 * in memory and in a store keyed by date. An update first tests the clock for a jump, then adds
 * the time since a mark, and the setters write the whole day record. Loading a day rebuilds this
 * state; at midnight the last stretch goes to the day that ended before an empty one begins. These
 * paths share the record, totals and lists, which must belong to the day getCurrentDate() returns.
 */
#include "SereloReportControl.h"

#include "PX.h"
#include "SereloDataCollection.h"
#include "SrMonitorModel.h"
#include "SrReportConstants.h"
#include "SystemContext.h"

#include <QMetaEnum>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

using namespace SrReportConstants;

namespace {

// A day never holds more of a value than this; larger values are stored as the cap.
constexpr std::array<float, 5> Caps{86400, 86400, 288, 1440, 100};

// Both spellings are keys in the saved day records; changing one would make existing lists read as
// absent and be replaced by the fallback.
const QString LevelsKey = QStringLiteral("lowBlueLightDesc");
const QString HoursKey = QStringLiteral("breakTimeArrary");

template<typename T>
QVariantList toVariantList(const QList<T> &values)
{
    return QVariantList(values.cbegin(), values.cend());
}

// A list of the record as stored (whatever its length); `fallback` when the record has
// none or what it has is no list.
template<typename T>
QList<T> storedList(const QVariantMap &record, const QString &key, const QList<T> &fallback)
{
    const QVariant stored = record.value(key);
    if (stored.typeId() != QMetaType::QVariantList)
        return fallback;
    QList<T> list;
    for (const QVariant &entry : stored.toList())
        list.append(entry.value<T>());
    return list;
}

} // namespace

SereloReportControl::SereloReportControl(SystemContext *system, std::unique_ptr<SrReportClock> clock,
                                         ReportEventSink events, QObject *parent)
    : MovrelContext(parent)
    , m_system(system)
    , m_clock(clock ? std::move(clock) : std::make_unique<SrQueueReportClock>(dispatch()))
    , m_events(std::move(events))
    , m_burstSize(DistanceBurstSize)
{
    m_screenMark = m_lowBlueLightMark = getCurrentTime();
    loadScreenTimeData();
    backgroudUpdateScreenTime();
    updateMonitorModel();
    connect(m_system, &SystemContext::currentMonitorModelChanged, this, &SereloReportControl::updateMonitorModel);
    connect(m_system, &SystemContext::currentMonitorModelaboutToChanged, this, &SereloReportControl::detachMonitor);
}

SereloReportControl::~SereloReportControl()
{
    readyToQuit();
}

// The shared object passes no clock, so the constructor makes one from dispatch(), and its events
// go to SereloDataCollection, which drops them without consent.
SereloReportControl *SereloReportControl::instance()
{
    return PX::singleton<SereloReportControl>([] {
        return new SereloReportControl(SystemContext::getInstance(), nullptr,
                                       [](int action, const QString &name, const QString &parameter) {
                                           SereloDataCollection::instance()->sereloReport(action, name, parameter);
                                       });
    });
}

QVariantList SereloReportControl::breakTimeArrary() const
{
    return toVariantList(m_hours);
}

void SereloReportControl::updateScreenTime()
{
    if (!checkSystemTimeChange(screenTime))
        return;
    calculateTodayScreenTime(getCurrentTime());
    markUpdateTime(getCurrentTime());
}

void SereloReportControl::updateBlueLightTime()
{
    // Tested before updateScreenTime(), which moves m_updateTime. If the screen time test inside
    // that call fails, it resets both marks, so the last step adds next to nothing.
    if (!checkSystemTimeChange(lowBlueLightTime))
        return;
    updateScreenTime();
    calculateTodayLowBlueLightTime(getCurrentTime());
}

void SereloReportControl::readyToQuit()
{
    detachMonitor();
    m_clock->runDue(this);
}

// Changes the caller's value in place and puts the whole record under the current date, so
// m_dayRecord must already hold that day's entries. An unchanged value writes nothing. With a cap
// of 86400, 86401.5 is held and stored as 86400.
bool SereloReportControl::setReportDataTime(ReportName name, float &value, float newValue)
{
    if (newValue == value)
        return false;
    value = std::min(newValue, Caps[name]);
    m_dayRecord.insert(getReportName(name), value);
    m_store.putDay(getCurrentDate(), m_dayRecord);
    return true;
}

void SereloReportControl::setReportDataArrary(const QString &key, const QVariantList &list)
{
    m_dayRecord.insert(key, list);
    m_store.putDay(getCurrentDate(), m_dayRecord);
}

// Enumerator names serve as record keys, so renaming one cuts off the values saved under the old
// name.
QString SereloReportControl::getReportName(ReportName name)
{
    return QString::fromLatin1(QMetaEnum::fromType<ReportName>().valueToKey(name));
}

QDateTime SereloReportControl::getCurrentTime() const
{
    const QDateTime now = m_clock->now();
    return now.isValid() ? now : QDateTime::fromMSecsSinceEpoch(0, QTimeZone::utc());
}

QDate SereloReportControl::getCurrentDate() const
{
    const QDate today = m_clock->now().date();
    if (!today.isValid())
        return QDate(1970, 1, 1);
    // At 00:00 on 2 May, yesterday mode gives 1 May, while getCurrentTime() still gives the real
    // time. The 1970 fallback above is not shifted.
    return m_yesterdayMode ? today.addDays(-1) : today;
}

// Fails when the clock ran backwards or the gap since the last update exceeds the interval plus
// slack; with no update yet the gap is 0 and passes. On a jump both marks move to now, so the
// doubtful stretch is not counted, and a changed date loads that day's record.
bool SereloReportControl::checkSystemTimeChange(ReportName name)
{
    const QDateTime now = getCurrentTime();
    const qint64 gap = m_updateTime.isNull() ? 0 : m_updateTime.secsTo(now);
    qint64 tolerance = 0;
    if (name == screenTime)
        tolerance = Intervals[ScreenInterval] + ClockSlackSeconds;
    else if (name == lowBlueLightTime)
        tolerance = Intervals[LowBlueLightInterval] + ClockSlackSeconds;
    if (gap >= 0 && gap <= tolerance)
        return true;

    qWarning("[SereloReportControl] detect system time change");
    if (m_updateTime.date() != now.date())
        loadScreenTimeData();
    m_screenMark = m_lowBlueLightMark = now;
    markUpdateTime(now);
    return false;
}

void SereloReportControl::markUpdateTime(const QDateTime &now)
{
    m_updateTime = now;
    Q_EMIT updateTimeChanged();
}

void SereloReportControl::loadScreenTimeData()
{
    const QDate day = getCurrentDate();
    m_store.load(day);
    m_dayRecord.clear();
    // The values start from zero, not from the day loaded before: a stored value equal to
    // a held one would otherwise be skipped and vanish from the record at its next write.
    m_today.fill(0);
    // A copy taken before the setters run, because they put the partly rebuilt record back in the
    // store under the same day.
    const QVariantMap stored = m_store.day(day);
    const auto storedValue = [&stored](ReportName name) { return float(stored.value(getReportName(name)).toInt()); };

    setReportDataTime(screenTime, m_today[screenTime], storedValue(screenTime));
    setReportDataTime(lowBlueLightTime, m_today[lowBlueLightTime], storedValue(lowBlueLightTime));
    m_levels = storedList(stored, LevelsKey, QList<qint64>(LevelCount, 0));
    if (m_store.hasDay(day))
        setReportDataArrary(LevelsKey, toVariantList(m_levels));
    setReportDataTime(lowLightTimes, m_today[lowLightTimes], storedValue(lowLightTimes));
    setReportDataTime(distanceReminderTimes, m_today[distanceReminderTimes], storedValue(distanceReminderTimes));
    m_hours = storedList(stored, HoursKey, QList<int>(HourCount, None));
    checkSereloOffTime();
    setReportDataTime(breakTimeAchievementRate, m_today[breakTimeAchievementRate],
                      storedValue(breakTimeAchievementRate));

    calculatePastTimeData();
    calculateScreenArraryData();
    calculateLowLightArraryData();
    calculateDistanceReminderArraryData();
    calculateMidnight();

    Q_EMIT todayScreenTimeChanged();
    Q_EMIT todayLowBlueLightTimeChanged();
    Q_EMIT breakTimeArraryChanged();
    Q_EMIT todayBreakTimeAchievementRateChanged();
}

void SereloReportControl::calculateTodayScreenTime(const QDateTime &now)
{
    const qint64 elapsed = m_screenMark.msecsTo(now);
    if (elapsed < 0)
        return;
    m_screenMark = now;
    setReportDataTime(screenTime, m_today[screenTime], m_today[screenTime] + float(elapsed) / MsPerSecond);
    const QDate day = getCurrentDate();
    m_thisWeekScreenTime = roundedWeekAverage(screenTime, day);
    m_thisMonthScreenTime = roundedMonthAverage(screenTime, day);
    calculateScreenArraryData();
    Q_EMIT todayScreenTimeChanged();
    Q_EMIT thisWeekScreenTimeChanged();
    Q_EMIT thisMonthScreenTimeChanged();
}

void SereloReportControl::calculateTodayLowBlueLightTime(const QDateTime &now)
{
    if (!m_lowBlueLightOn)
        return;
    const qint64 elapsed = m_lowBlueLightMark.msecsTo(now);
    if (elapsed < 0)
        return;
    m_lowBlueLightMark = now;
    setReportDataTime(lowBlueLightTime, m_today[lowBlueLightTime], m_today[lowBlueLightTime] + float(elapsed) / MsPerSecond);
    calculateTodayLowBlueLightDesc(elapsed);
    const QDate day = getCurrentDate();
    m_thisWeekLowBlueLightTime = roundedWeekAverage(lowBlueLightTime, day);
    m_thisMonthLowBlueLightTime = roundedMonthAverage(lowBlueLightTime, day);
    Q_EMIT todayLowBlueLightTimeChanged();
    Q_EMIT thisWeekLowBlueLightTimeChanged();
    Q_EMIT thisMonthLowBlueLightTimeChanged();
}

void SereloReportControl::calculateTodayLowBlueLightDesc(qint64 ms)
{
    // The caller has already added this stretch, so a total of 0 means ms is 0 too and returning
    // loses nothing.
    if (m_today[lowBlueLightTime] == 0) {
        m_averageLowBlueLightDesc = 0;
        Q_EMIT averageLowBlueLightDescChanged();
        return;
    }
    if (m_levelIndex < 0 || m_levelIndex >= m_levels.size())
        return;
    m_levels[m_levelIndex] += ms;
    setReportDataArrary(LevelsKey, toVariantList(m_levels));

    // Level 0 is no protection: it adds nothing to the weighted mean.
    double total = 0;
    double weighted = 0;
    for (int level = 1; level < std::min<qsizetype>(LevelCount, m_levels.size()); ++level) {
        total += double(m_levels.at(level));
        weighted += double(level) * double(m_levels.at(level));
    }
    // Equal times at levels 1 and 2, 60000 ms each, give 180000 / 120000 = 1.5, which lround()
    // takes to 2. No time at a protecting level gives 0 instead of a division by zero.
    m_averageLowBlueLightDesc = total == 0 ? 0 : int(std::lround(weighted / total));

    if (const SrMonitorModel *monitor = usableMonitor()) {
        // The level seen now is the one the next accrual credits.
        const int desc = monitor->blueLightDesc();
        // A reading outside this range keeps the earlier index, so the next stretch is credited to
        // the level held before.
        if (desc >= 1 && desc < LevelCount)
            m_levelIndex = desc;
        Q_EMIT averageLowBlueLightDescChanged();
    }
}

// An hour's status only rises: one equal to or below the held status is dropped without a write or
// a signal. A stored list may be short, so an hour past its end is ignored as well.
void SereloReportControl::setBreakTimeArrary(BreakTimeStaus status)
{
    const int hour = getCurrentTime().time().hour();
    if (hour >= m_hours.size() || m_hours.at(hour) >= status)
        return;
    m_hours[hour] = status;
    setReportDataArrary(HoursKey, toVariantList(m_hours));
    Q_EMIT breakTimeArraryChanged();
    calculateBreakTime();
}

void SereloReportControl::checkSereloOffTime()
{
    const int hour = getCurrentTime().time().hour();
    // At 10:30, hours 0 to 9 that have no status become Off; hour 10 stays open, because it can
    // still get one.
    for (int h = 0; h < std::min<qsizetype>(hour, m_hours.size()); ++h) {
        if (m_hours.at(h) == None)
            m_hours[h] = Off;
    }
    setReportDataArrary(HoursKey, toVariantList(m_hours));
    calculateBreakTime();
}

void SereloReportControl::calculateBreakTime()
{
    const auto present =
        int(std::count_if(m_hours.cbegin(), m_hours.cend(), [](int s) { return s == On || s == Break; }));
    const auto breaks = int(std::count(m_hours.cbegin(), m_hours.cend(), int(Break)));
    // Hours that are None or Off count on neither side. Two On hours and one Break hour give 1 *
    // 100 / 3 = 33; dividing first would give 0 in integers.
    const int rate = present == 0 ? 0 : breaks * 100 / present;
    setReportDataTime(breakTimeAchievementRate, m_today[breakTimeAchievementRate], float(rate));
    m_todaySoftwareOnHour = present;
    m_todayBreakTimeHour = breaks;
    const QDate day = getCurrentDate();
    m_thisWeekBreakRate = roundedWeekAverage(breakTimeAchievementRate, day);
    m_thisMonthBreakRate = roundedMonthAverage(breakTimeAchievementRate, day);
    Q_EMIT todaySoftwareOnHourChanged();
    Q_EMIT todayBreakTimeHourChanged();
    Q_EMIT todayBreakTimeAchievementRateChanged();
    Q_EMIT thisWeekBreakRateChanged();
    Q_EMIT thisMonthBreakRateChanged();
}

// Runs after each load and each midnight, since the due time follows from the current day;
// yesterday mode would make it the midnight just past.
void SereloReportControl::calculateMidnight()
{
    // startOfDay() also finds the day's start where a clock change skips midnight.
    const QDateTime due = getCurrentDate().addDays(1).startOfDay().addMSecs(MidnightOffsetMs);
    m_clock->arm(this, QStringLiteral("processMidnightData"), due, [this] { processMidnightData(); });
}

void SereloReportControl::processMidnightData()
{
    // The time up to midnight belongs to the day that ended.
    m_yesterdayMode = true;
    updateBlueLightTime();
    // Must be off before startEmptyDay(), which would otherwise write its zeros under the day that
    // ended.
    m_yesterdayMode = false;

    startEmptyDay();
    // Hardly any time has passed since the update above; this run works out the screen time
    // averages again for the new date.
    updateBlueLightTime();

    checkSereloOffTime();
    calculatePastTimeData();
    calculateScreenArraryData();
    calculateLowLightArraryData();
    calculateDistanceReminderArraryData();
    calculateMidnight();
    sendSereloReport(true);
}

// Clears the record first, so yesterday's entries are not stored under the new day. The break rate
// is left to checkSereloOffTime(), which gets 0 from the emptied hours.
void SereloReportControl::startEmptyDay()
{
    m_screenMark = getCurrentTime();
    m_dayRecord.clear();
    m_levels = QList<qint64>(LevelCount, 0);
    m_hours = QList<int>(HourCount, None);
    for (ReportName name : {screenTime, lowBlueLightTime, lowLightTimes, distanceReminderTimes})
        setReportDataTime(name, m_today[name], 0);
}
