// The usage report's figures over weeks and months, its charts and date texts, and the
// summaries it sends as usage events.
#include "SereloReportControl.h"

#include "SereloDataCollection.h"
#include "SrMonitorModel.h"
#include "SrReportConstants.h"
#include "SrReportPeriods.h"

#include <cmath>

using SrReportPeriods::monthOf;
using SrReportPeriods::weekOf;
using SrReportConstants::DaysPerWeek;

namespace {

// Each key holds the day key of the first day of the period that was last sent. sendPeriodSummary
// compares it with the period that ended most recently and stays silent when they match.
const QString SentWeekKey = QStringLiteral("dataCollection/sendLastWeekDay");
const QString SentMonthKey = QStringLiteral("dataCollection/sendLastMonthDay");

int rounded(float average)
{
    // Halves round away from zero, so an average of 12.5 becomes 13, where a plain cast to int
    // would drop the fraction.
    return int(std::lround(average));
}

QVariantList zeros(int count)
{
    return QVariantList(count, 0);
}

} // namespace

float SereloReportControl::calculateWeekDataTime(ReportName name, QDate date) const
{
    // The date only picks the week, so any day inside it gives the same average.
    const auto week = weekOf(date);
    return float(m_store.average(week.first, week.last, getReportName(name)));
}

float SereloReportControl::calculateMonthDataTime(ReportName name, QDate date) const
{
    const auto month = monthOf(date);
    return float(m_store.average(month.first, month.last, getReportName(name)));
}

int SereloReportControl::calculateTotalTimesMonth(ReportName name, QDate date) const
{
    const auto month = monthOf(date);
    return m_store.total(month.first, month.last, getReportName(name));
}

int SereloReportControl::calculateTotalTimesLastDays(const QString &key, int days) const
{
    // A negative count would put the start of the range after its end, so it yields 0 without
    // asking the store.
    if (days < 0)
        return 0;
    const QDate day = getCurrentDate();
    // The range starts `days` before the report day and ends on it: 6 spans seven dates, 0 just
    // the report day.
    return m_store.total(day.addDays(-days), day, key);
}

int SereloReportControl::roundedWeekAverage(ReportName name, QDate date) const
{
    return rounded(calculateWeekDataTime(name, date));
}

int SereloReportControl::roundedMonthAverage(ReportName name, QDate date) const
{
    return rounded(calculateMonthDataTime(name, date));
}

// Refreshes every week and month figure from the store. The figures are all assigned before the
// block of signals at the end, so a directly connected handler that reads several of them doesn't
// mix old and new values. sendWeekSummary and sendMonthSummary send these members as they stand.
void SereloReportControl::calculatePastTimeData()
{
    updateDayChangeName();
    const QDate day = getCurrentDate();
    // Seven days back falls in the previous week whichever weekday today is.
    const QDate lastWeek = day.addDays(-DaysPerWeek);
    // addMonths() clamps to the last day of a shorter month: 31 March becomes 28 or 29 February,
    // so the result stays in the previous month.
    const QDate lastMonth = day.addMonths(-1);

    m_lastWeekScreenTime = roundedWeekAverage(screenTime, lastWeek);
    m_lastMonthScreenTime = roundedMonthAverage(screenTime, lastMonth);
    m_lastWeekLowBlueLightTime = roundedWeekAverage(lowBlueLightTime, lastWeek);
    m_lastMonthLowBlueLightTime = roundedMonthAverage(lowBlueLightTime, lastMonth);
    m_lastMonthLowLightTotalTimes = calculateTotalTimesMonth(lowLightTimes, lastMonth);
    m_lastMonthDistanceReminderTimes = calculateTotalTimesMonth(distanceReminderTimes, lastMonth);
    // Once a period had figures, the summaries go out even for an empty period after it.
    if (m_lastWeekScreenTime != 0) {
        m_isLastWeekData = true;
        Q_EMIT isLastWeekDataChanged();
    }
    // The test sees the rounded average, so a month averaging under half a second counts as one
    // without data.
    if (m_lastMonthScreenTime != 0) {
        m_isLastMonthData = true;
        Q_EMIT isLastMonthDataChanged();
    }
    m_lastWeekBreakRate = roundedWeekAverage(breakTimeAchievementRate, lastWeek);
    m_lastMonthBreakRate = roundedMonthAverage(breakTimeAchievementRate, lastMonth);

    m_thisWeekScreenTime = roundedWeekAverage(screenTime, day);
    m_thisMonthScreenTime = roundedMonthAverage(screenTime, day);
    m_thisWeekLowBlueLightTime = roundedWeekAverage(lowBlueLightTime, day);
    m_thisMonthLowBlueLightTime = roundedMonthAverage(lowBlueLightTime, day);
    m_thisMonthLowLightTotalTimes = calculateTotalTimesMonth(lowLightTimes, day);
    m_thisMonthDistanceReminderTimes = calculateTotalTimesMonth(distanceReminderTimes, day);
    m_thisWeekBreakRate = roundedWeekAverage(breakTimeAchievementRate, day);
    m_thisMonthBreakRate = roundedMonthAverage(breakTimeAchievementRate, day);

    calculateTodayLowBlueLightDesc(0);

    Q_EMIT lastWeekScreenTimeChanged();
    Q_EMIT lastMonthScreenTimeChanged();
    Q_EMIT lastWeekLowBlueLightTimeChanged();
    Q_EMIT lastMonthLowBlueLightTimeChanged();
    Q_EMIT lastMonthLowLightTotalTimesChanged();
    Q_EMIT lastWeekBreakRateChanged();
    Q_EMIT lastMonthBreakRateChanged();
    Q_EMIT lastMonthDistanceReminderTimesChanged();
    Q_EMIT thisWeekScreenTimeChanged();
    Q_EMIT thisMonthScreenTimeChanged();
    Q_EMIT thisWeekLowBlueLightTimeChanged();
    Q_EMIT thisMonthLowBlueLightTimeChanged();
    Q_EMIT thisMonthLowLightTotalTimesChanged();
    Q_EMIT thisWeekBreakRateChanged();
    Q_EMIT thisMonthBreakRateChanged();
    Q_EMIT thisMonthDistanceReminderTimesChanged();
}

void SereloReportControl::calculateScreenArraryData()
{
    // Starting from zeros on each run makes a day without a record show as 0 and keeps the list at
    // seven entries.
    m_screenTimeWeekArray = zeros(DaysPerWeek);
    const auto week = weekOf(getCurrentDate());
    for (QDate day = week.first; day <= week.last; day = day.addDays(1)) {
        // Qt numbers Monday 1 to Sunday 7, so the remainder puts Sunday in slot 0, Monday in 1 and
        // Saturday in 6. The slot depends on the weekday alone, not on where the week starts. The
        // stored seconds become hours here.
        if (m_store.hasDay(day))
            m_screenTimeWeekArray[day.dayOfWeek() % DaysPerWeek] =
                m_store.value(day, getReportName(screenTime)) / SrReportConstants::SecondsPerHour;
    }
    Q_EMIT screenTimeWeekArrayChanged();
}

// Unlike the screen time chart, this one slides with the report day instead of following the
// calendar week. It reads the store rather than m_today, so a new count must be recorded before
// the chart is rebuilt, as the sensor handlers do.
QVariantList SereloReportControl::lastSevenDays(ReportName name) const
{
    QVariantList values = zeros(DaysPerWeek);
    const QDate day = getCurrentDate();
    for (int position = 0; position < DaysPerWeek; ++position) {
        // Position 0 is six days ago (0 - 6) and position 6 is today (6 - 6), the same
        // oldest-first order as the names in m_pass6DayArray.
        const QDate date = day.addDays(position - (DaysPerWeek - 1));
        if (m_store.hasDay(date))
            values[position] = m_store.value(date, getReportName(name));
    }
    return values;
}

void SereloReportControl::calculateLowLightArraryData()
{
    m_lowLightArrary = lastSevenDays(lowLightTimes);
    Q_EMIT lowLightArraryChanged();
}

void SereloReportControl::calculateDistanceReminderArraryData()
{
    m_distanceArrary = lastSevenDays(distanceReminderTimes);
    Q_EMIT distanceArraryChanged();
}

void SereloReportControl::updateDayChangeName()
{
    const QDate day = getCurrentDate();
    m_currentDate = day.toString(QStringLiteral("dd"));
    // Six days back plus the report day makes seven, matching the span of the low-light and
    // distance charts.
    m_pass6DayName = pastDayRangeName(DaysPerWeek - 1);
    m_pass6DayArray = getDayRangeNameList(DaysPerWeek - 1);
    m_thisMonth = SrReportPeriods::monthName(day);
    m_lastMonth = SrReportPeriods::monthName(day.addMonths(-1));
    Q_EMIT currentDateChanged();
    Q_EMIT pass6DayNameChanged();
    Q_EMIT pass6DayArrayChanged();
    Q_EMIT thisMonthChanged();
    Q_EMIT lastMonthChanged();
}

QString SereloReportControl::pastDayRangeName(int days) const
{
    const QDate day = getCurrentDate();
    // With 6 on 15 December 2026 the range starts on the 9th, which gives "Dec09-15,2026".
    return SrReportPeriods::rangeName(day.addDays(-days), day);
}

QStringList SereloReportControl::getDayRangeNameList(int days) const
{
    const QDate day = getCurrentDate();
    return SrReportPeriods::shortDayNames(day.addDays(-days), day);
}

bool SereloReportControl::overDaysData(int days) const
{
    const QDate oldest = m_store.oldestDay();
    // An invalid QDate sorts before valid ones, so without the isValid() test an invalid oldest
    // day would pass as old enough. Gaps after the oldest day don't matter: on the 15th, 7 needs a
    // record from the 8th or earlier.
    return oldest.isValid() && oldest <= getCurrentDate().addDays(-days);
}

int SereloReportControl::getLowLightPastDaysTotalTimes(int days) const
{
    return calculateTotalTimesLastDays(getReportName(lowLightTimes), days);
}

int SereloReportControl::getDistanceReminderPastDaysTotalTimes(int days) const
{
    return calculateTotalTimesLastDays(getReportName(distanceReminderTimes), days);
}

// Without a usable monitor nothing is sent and no period is marked, so a later call can still send
// the week and the month. Their values come from calculatePastTimeData but their markers from the
// current date, so after a day change that method has to run first; otherwise old figures would go
// out under the new period's marker.
void SereloReportControl::sendSereloReport(bool changeday)
{
    const SrMonitorModel *monitor = usableMonitor();
    if (!monitor)
        return;
    sendDaySummary(*monitor, changeday);
    sendWeekSummary(*monitor);
    sendMonthSummary(*monitor);
}

void SereloReportControl::sendDaySummary(const SrMonitorModel &monitor, bool changeday)
{
    // This is the day that just ended only once the current date has moved past midnight.
    const QDate yesterday = getCurrentDate().addDays(-1);
    QString name;
    QString screen;
    QString share;
    QString rate;
    // A rollover without a record for yesterday falls through to today's figures, sent under the
    // name "today".
    if (changeday && m_store.hasDay(yesterday)) {
        const int screenSeconds = m_store.value(yesterday, getReportName(screenTime));
        const int lowBlueLightSeconds = m_store.value(yesterday, getReportName(lowBlueLightTime));
        name = QStringLiteral("yesterday");
        screen = QString::number(screenSeconds);
        // Whole percent, rounded down: 1000 s of 3000 s gives 33. The product is formed in 64
        // bits, and a day without screen time gives 0 instead of a division by zero.
        share = QString::number(screenSeconds == 0 ? 0 : qint64(lowBlueLightSeconds) * 100 / screenSeconds);
        rate = QString::number(m_store.value(yesterday, getReportName(breakTimeAchievementRate)));
    } else {
        const float screenSeconds = m_today[screenTime];
        name = QStringLiteral("today");
        // Six significant digits are enough for a full day: 86400 is written out in full, as an
        // exponent would appear only from a million up.
        screen = QString::number(screenSeconds, 'g', 6);
        // Today's share keeps its fraction, so 1000 s of 3000 s gives 33.3333 here.
        share = QString::number(screenSeconds == 0 ? 0 : m_today[lowBlueLightTime] * 100 / screenSeconds, 'g', 6);
        rate = QString::number(m_today[breakTimeAchievementRate], 'g', 6);
    }
    sendEvent(SereloDataCollection::SCREENTIME_REPORT, name, screen);
    sendEvent(SereloDataCollection::BLUELIGHTPROCTION_REPORT, name, share);
    if (monitor.distanceEnable())
        sendEvent(SereloDataCollection::ACHIEVEMENTRATEOFBREAKS_REPORT, name, rate);
}

void SereloReportControl::sendWeekSummary(const SrMonitorModel &monitor)
{
    QList<Figure> figures{{SereloDataCollection::SCREENTIME_REPORT, m_lastWeekScreenTime}};
    if (monitor.distanceEnable())
        figures.append({SereloDataCollection::ACHIEVEMENTRATEOFBREAKS_REPORT, m_lastWeekBreakRate});
    // The marker is the first day of last week, so it is the same on each day of the current week
    // and changes when the next one begins.
    sendPeriodSummary(SentWeekKey, SrReportStore::dayKey(weekOf(getCurrentDate().addDays(-DaysPerWeek)).first),
                      m_isLastWeekData, QStringLiteral("last_week"), figures);
}

void SereloReportControl::sendMonthSummary(const SrMonitorModel &monitor)
{
    QList<Figure> figures{{SereloDataCollection::SCREENTIME_REPORT, m_lastMonthScreenTime},
                          {SereloDataCollection::BLUELIGHTPROCTION_REPORT, m_lastMonthLowBlueLightTime}};
    // Figures that rest on a sensor are added only while the monitor has that sensor enabled.
    if (monitor.lightEnable())
        figures.append({SereloDataCollection::STABILITYOFAMBIENTLIGHT_REPORT, m_lastMonthLowLightTotalTimes});
    if (monitor.distanceEnable()) {
        figures.append({SereloDataCollection::ACHIEVEMENTRATEOFBREAKS_REPORT, m_lastMonthBreakRate});
        figures.append({SereloDataCollection::STABILITYOFSCREENDISTANCE_REPORT, m_lastMonthDistanceReminderTimes});
    }
    sendPeriodSummary(SentMonthKey, SrReportStore::dayKey(monthOf(getCurrentDate().addMonths(-1)).first),
                      m_isLastMonthData, QStringLiteral("last_month"), figures);
}

// A period goes out once, at the first summary after it ended, and only in a run that
// has seen figures for such a period.
void SereloReportControl::sendPeriodSummary(const QString &sentKey, const QString &marker, bool hasData,
                                            const QString &name, const QList<Figure> &figures)
{
    // Leaving for lack of data writes no marker, so the period can still go out later in the run
    // once figures appear.
    if (!hasData || setting(sentKey, QString()).toString() == marker)
        return;
    for (const Figure &figure : figures)
        sendEvent(figure.action, name, QString::number(figure.value));
    // Written after the events, so a run that ends in between sends the period again rather than
    // losing it.
    setSetting(sentKey, marker);
}

void SereloReportControl::sendEvent(int action, const QString &name, const QString &parameter)
{
    // Calling an empty std::function throws, so without a sink the event is dropped here.
    if (m_events)
        m_events(action, name, parameter);
}
