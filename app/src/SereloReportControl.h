#pragma once

#include "MovrelContext.h"
#include "SrReportClock.h"
#include "SrReportStore.h"

#include <QDateTime>
#include <QPointer>
#include <QVariantList>

#include <array>
#include <functional>
#include <memory>

class SrMonitorModel;
class SrVCPNode;
class SystemContext;

// The user's daily usage while the program runs: screen time, time with the monitor in a
// low-blue-light mode (in all and per level), low ambient-light readings, readings of the
// user sitting too close, and for each hour whether the user was present or took a break
// as the distance sensor sees it. One record per local day lives in the user settings;
// the day rolls over at midnight, and time that passes while the clock jumps (sleep, a
// changed clock) is never counted.
//
// From those days it gives the report pages their week and month figures, charts and
// texts, and sends the day, week and month summaries as usage events.
//
// A context object of its own beside the application context; everything runs on the
// GUI thread, the ticks as timed tasks of its queue.
class SereloReportControl : public MovrelContext
{
    Q_OBJECT
    Q_PROPERTY(int todayScreenTime READ todayScreenTime NOTIFY todayScreenTimeChanged)
    Q_PROPERTY(int todayLowBlueLightTime READ todayLowBlueLightTime NOTIFY todayLowBlueLightTimeChanged)
    Q_PROPERTY(int averageLowBlueLightDesc READ averageLowBlueLightDesc NOTIFY averageLowBlueLightDescChanged)
    Q_PROPERTY(QVariantList breakTimeArrary READ breakTimeArrary NOTIFY breakTimeArraryChanged)
    Q_PROPERTY(int todaySoftwareOnHour READ todaySoftwareOnHour NOTIFY todaySoftwareOnHourChanged)
    Q_PROPERTY(int todayBreakTimeHour READ todayBreakTimeHour NOTIFY todayBreakTimeHourChanged)
    Q_PROPERTY(int todayBreakTimeAchievementRate READ todayBreakTimeAchievementRate NOTIFY
                   todayBreakTimeAchievementRateChanged)
    Q_PROPERTY(QDateTime updateTime READ updateTime NOTIFY updateTimeChanged)

    Q_PROPERTY(QVariantList screenTimeWeekArray READ screenTimeWeekArray NOTIFY screenTimeWeekArrayChanged)
    Q_PROPERTY(int thisWeekScreenTime READ thisWeekScreenTime NOTIFY thisWeekScreenTimeChanged)
    Q_PROPERTY(int lastWeekScreenTime READ lastWeekScreenTime NOTIFY lastWeekScreenTimeChanged)
    Q_PROPERTY(int thisMonthScreenTime READ thisMonthScreenTime NOTIFY thisMonthScreenTimeChanged)
    Q_PROPERTY(int lastMonthScreenTime READ lastMonthScreenTime NOTIFY lastMonthScreenTimeChanged)
    Q_PROPERTY(int thisWeekLowBlueLightTime READ thisWeekLowBlueLightTime NOTIFY thisWeekLowBlueLightTimeChanged)
    Q_PROPERTY(int lastWeekLowBlueLightTime READ lastWeekLowBlueLightTime NOTIFY lastWeekLowBlueLightTimeChanged)
    Q_PROPERTY(int thisMonthLowBlueLightTime READ thisMonthLowBlueLightTime NOTIFY thisMonthLowBlueLightTimeChanged)
    Q_PROPERTY(int lastMonthLowBlueLightTime READ lastMonthLowBlueLightTime NOTIFY lastMonthLowBlueLightTimeChanged)
    Q_PROPERTY(int thisWeekBreakRate READ thisWeekBreakRate NOTIFY thisWeekBreakRateChanged)
    Q_PROPERTY(int lastWeekBreakRate READ lastWeekBreakRate NOTIFY lastWeekBreakRateChanged)
    Q_PROPERTY(int thisMonthBreakRate READ thisMonthBreakRate NOTIFY thisMonthBreakRateChanged)
    Q_PROPERTY(int lastMonthBreakRate READ lastMonthBreakRate NOTIFY lastMonthBreakRateChanged)
    Q_PROPERTY(int thisMonthLowLightTotalTimes READ thisMonthLowLightTotalTimes NOTIFY
                   thisMonthLowLightTotalTimesChanged)
    Q_PROPERTY(int lastMonthLowLightTotalTimes READ lastMonthLowLightTotalTimes NOTIFY
                   lastMonthLowLightTotalTimesChanged)
    Q_PROPERTY(int thisMonthDistanceReminderTimes READ thisMonthDistanceReminderTimes NOTIFY
                   thisMonthDistanceReminderTimesChanged)
    Q_PROPERTY(int lastMonthDistanceReminderTimes READ lastMonthDistanceReminderTimes NOTIFY
                   lastMonthDistanceReminderTimesChanged)
    Q_PROPERTY(bool isLastWeekData READ isLastWeekData NOTIFY isLastWeekDataChanged)
    Q_PROPERTY(bool isLastMonthData READ isLastMonthData NOTIFY isLastMonthDataChanged)
    Q_PROPERTY(QVariantList lowLightArrary READ lowLightArrary NOTIFY lowLightArraryChanged)
    Q_PROPERTY(QVariantList distanceArrary READ distanceArrary NOTIFY distanceArraryChanged)
    Q_PROPERTY(QString currentDate READ currentDate NOTIFY currentDateChanged)
    Q_PROPERTY(QString thisMonth READ thisMonth NOTIFY thisMonthChanged)
    Q_PROPERTY(QString lastMonth READ lastMonth NOTIFY lastMonthChanged)
    Q_PROPERTY(QString pass6DayName READ pass6DayName NOTIFY pass6DayNameChanged)
    Q_PROPERTY(QStringList pass6DayArray READ pass6DayArray NOTIFY pass6DayArrayChanged)

public:
    // The values of a day record; an enumerator's name is its key in the record.
    enum ReportName {
        screenTime = 0,
        lowBlueLightTime = 1,
        lowLightTimes = 2,
        distanceReminderTimes = 3,
        breakTimeAchievementRate = 4,
    };
    Q_ENUM(ReportName)

    // The state of one hour of the day; an hour only ever moves up this order.
    enum BreakTimeStaus {
        None = -1,  // not decided yet
        Off = 0,    // passed without any distance reading
        On = 1,     // the distance sensor saw the user
        Break = 2,  // the distance sensor saw nobody long enough
    };
    Q_ENUM(BreakTimeStaus)

    // Receives one usage event of the summaries: its action, name and parameter.
    using ReportEventSink = std::function<void(int action, const QString &name, const QString &parameter)>;

    // Reads the system's monitor from `system` (which must outlive this object), takes the
    // time from `clock` (the wall clock and this object's queue when null) and sends the
    // summaries to `events` (nowhere when empty).
    SereloReportControl(SystemContext *system, std::unique_ptr<SrReportClock> clock, ReportEventSink events,
                        QObject *parent = nullptr);
    ~SereloReportControl() override;

    static SereloReportControl *instance();

    int todayScreenTime() const { return int(m_today[screenTime]); }
    int todayLowBlueLightTime() const { return int(m_today[lowBlueLightTime]); }
    int averageLowBlueLightDesc() const { return m_averageLowBlueLightDesc; }
    QVariantList breakTimeArrary() const;
    int todaySoftwareOnHour() const { return m_todaySoftwareOnHour; }
    int todayBreakTimeHour() const { return m_todayBreakTimeHour; }
    int todayBreakTimeAchievementRate() const { return int(m_today[breakTimeAchievementRate]); }
    QDateTime updateTime() const { return m_updateTime; }

    QVariantList screenTimeWeekArray() const { return m_screenTimeWeekArray; }
    int thisWeekScreenTime() const { return m_thisWeekScreenTime; }
    int lastWeekScreenTime() const { return m_lastWeekScreenTime; }
    int thisMonthScreenTime() const { return m_thisMonthScreenTime; }
    int lastMonthScreenTime() const { return m_lastMonthScreenTime; }
    int thisWeekLowBlueLightTime() const { return m_thisWeekLowBlueLightTime; }
    int lastWeekLowBlueLightTime() const { return m_lastWeekLowBlueLightTime; }
    int thisMonthLowBlueLightTime() const { return m_thisMonthLowBlueLightTime; }
    int lastMonthLowBlueLightTime() const { return m_lastMonthLowBlueLightTime; }
    int thisWeekBreakRate() const { return m_thisWeekBreakRate; }
    int lastWeekBreakRate() const { return m_lastWeekBreakRate; }
    int thisMonthBreakRate() const { return m_thisMonthBreakRate; }
    int lastMonthBreakRate() const { return m_lastMonthBreakRate; }
    int thisMonthLowLightTotalTimes() const { return m_thisMonthLowLightTotalTimes; }
    int lastMonthLowLightTotalTimes() const { return m_lastMonthLowLightTotalTimes; }
    int thisMonthDistanceReminderTimes() const { return m_thisMonthDistanceReminderTimes; }
    int lastMonthDistanceReminderTimes() const { return m_lastMonthDistanceReminderTimes; }
    bool isLastWeekData() const { return m_isLastWeekData; }
    bool isLastMonthData() const { return m_isLastMonthData; }
    QVariantList lowLightArrary() const { return m_lowLightArrary; }
    QVariantList distanceArrary() const { return m_distanceArrary; }
    QString currentDate() const { return m_currentDate; }
    QString thisMonth() const { return m_thisMonth; }
    QString lastMonth() const { return m_lastMonth; }
    QString pass6DayName() const { return m_pass6DayName; }
    QStringList pass6DayArray() const { return m_pass6DayArray; }

    // Credits the screen time up to now.
    Q_INVOKABLE void updateScreenTime();
    // Credits the screen time and the low-blue-light time up to now.
    Q_INVOKABLE void updateBlueLightTime();
    // Stops following the monitor and runs what is due on the queue; called before quitting.
    Q_INVOKABLE void readyToQuit();
    // The day summary, and the week and month summaries once per period. `changeday`
    // asks for the day that just ended (the rollover) instead of today.
    Q_INVOKABLE void sendSereloReport(bool changeday = false);

    // The date `days` before the report day to the report day, as "Dec09-15,2026".
    Q_INVOKABLE QString pastDayRangeName(int days) const;
    // Two-letter day names from `days` before the report day to it, oldest first.
    Q_INVOKABLE QStringList getDayRangeNameList(int days) const;
    // Whether the oldest stored day is at least `days` before the report day.
    Q_INVOKABLE bool overDaysData(int days) const;
    Q_INVOKABLE int getLowLightPastDaysTotalTimes(int days) const;
    Q_INVOKABLE int getDistanceReminderPastDaysTotalTimes(int days) const;

Q_SIGNALS:
    void todayScreenTimeChanged();
    void todayLowBlueLightTimeChanged();
    void averageLowBlueLightDescChanged();
    void breakTimeArraryChanged();
    void todaySoftwareOnHourChanged();
    void todayBreakTimeHourChanged();
    void todayBreakTimeAchievementRateChanged();
    void updateTimeChanged();

    void screenTimeWeekArrayChanged();
    void thisWeekScreenTimeChanged();
    void lastWeekScreenTimeChanged();
    void thisMonthScreenTimeChanged();
    void lastMonthScreenTimeChanged();
    void thisWeekLowBlueLightTimeChanged();
    void lastWeekLowBlueLightTimeChanged();
    void thisMonthLowBlueLightTimeChanged();
    void lastMonthLowBlueLightTimeChanged();
    void thisWeekBreakRateChanged();
    void lastWeekBreakRateChanged();
    void thisMonthBreakRateChanged();
    void lastMonthBreakRateChanged();
    void thisMonthLowLightTotalTimesChanged();
    void lastMonthLowLightTotalTimesChanged();
    void thisMonthDistanceReminderTimesChanged();
    void lastMonthDistanceReminderTimesChanged();
    void isLastWeekDataChanged();
    void isLastMonthDataChanged();
    void lowLightArraryChanged();
    void distanceArraryChanged();
    void currentDateChanged();
    void thisMonthChanged();
    void lastMonthChanged();
    void pass6DayNameChanged();
    void pass6DayArrayChanged();

private:
    // The store and today's values.
    bool setReportDataTime(ReportName name, float &value, float newValue);
    void setReportDataArrary(const QString &key, const QVariantList &list);
    static QString getReportName(ReportName name);
    QDateTime getCurrentTime() const;
    QDate getCurrentDate() const;
    bool checkSystemTimeChange(ReportName name);
    void loadScreenTimeData();
    void calculateTodayScreenTime(const QDateTime &now);
    void calculateTodayLowBlueLightTime(const QDateTime &now);
    void calculateTodayLowBlueLightDesc(qint64 ms);
    void markUpdateTime(const QDateTime &now);

    // Hours.
    void setBreakTimeArrary(BreakTimeStaus status);
    void checkSereloOffTime();
    void calculateBreakTime();

    // The day rollover.
    void calculateMidnight();
    void processMidnightData();
    void startEmptyDay();

    // The current monitor.
    SrMonitorModel *usableMonitor() const;
    void updateMonitorModel();
    void detachMonitor();
    void intialLowBlueLightRecord();
    void changeLowBlueLightMode(bool on);
    bool isLowBlueLightMode(const SrMonitorModel &monitor) const;
    void onLightSensorValue(int value);
    void onDistanceSensorValue(int value);
    void onColorModeChanged();
    void onBlueLightLevelChanged();
    bool distancePollAllowed() const;

    // Ticks.
    void armTick(const QString &tag, int seconds, SrReportClock::Task task);
    void backgroudUpdateScreenTime();
    void backgroudUpdateLowBlueLightTime();
    void backgroudUpdateLowLightTimes();
    void backgroudUpdateDistanceTimes();
    void backgroudUpdateRepeatCheckDistance();

    // Figures over weeks and months.
    float calculateWeekDataTime(ReportName name, QDate date) const;
    float calculateMonthDataTime(ReportName name, QDate date) const;
    int calculateTotalTimesMonth(ReportName name, QDate date) const;
    int calculateTotalTimesLastDays(const QString &key, int days) const;
    int roundedWeekAverage(ReportName name, QDate date) const;
    int roundedMonthAverage(ReportName name, QDate date) const;
    void calculatePastTimeData();
    void calculateScreenArraryData();
    void calculateLowLightArraryData();
    void calculateDistanceReminderArraryData();
    QVariantList lastSevenDays(ReportName name) const;
    void updateDayChangeName();

    // Summaries.
    void sendDaySummary(const SrMonitorModel &monitor, bool changeday);
    void sendWeekSummary(const SrMonitorModel &monitor);
    void sendMonthSummary(const SrMonitorModel &monitor);
    struct Figure
    {
        int action;
        int value;
    };
    // Sends the figures of a period unless `sentKey` already names its marker.
    void sendPeriodSummary(const QString &sentKey, const QString &marker, bool hasData, const QString &name,
                           const QList<Figure> &figures);
    void sendEvent(int action, const QString &name, const QString &parameter);

    SystemContext *const m_system;
    std::unique_ptr<SrReportClock> m_clock;
    ReportEventSink m_events;
    QPointer<SrMonitorModel> m_attached;

    SrReportStore m_store;
    QVariantMap m_dayRecord;
    // Today's figure per ReportName.
    std::array<float, breakTimeAchievementRate + 1> m_today{};
    QList<qint64> m_levels;
    QList<int> m_hours;
    bool m_lowBlueLightOn = false;
    int m_levelIndex = 0;
    QDateTime m_screenMark;
    QDateTime m_lowBlueLightMark;
    QDateTime m_updateTime;
    bool m_lightRequested = false;
    int m_burstCount = 0;
    int m_burstSize;
    int m_awayReadings = 0;
    bool m_yesterdayMode = false;
    int m_todaySoftwareOnHour = 0;
    int m_todayBreakTimeHour = 0;
    int m_averageLowBlueLightDesc = 0;

    QVariantList m_screenTimeWeekArray;
    int m_thisWeekScreenTime = 0;
    int m_lastWeekScreenTime = 0;
    int m_thisMonthScreenTime = 0;
    int m_lastMonthScreenTime = 0;
    int m_thisWeekLowBlueLightTime = 0;
    int m_lastWeekLowBlueLightTime = 0;
    int m_thisMonthLowBlueLightTime = 0;
    int m_lastMonthLowBlueLightTime = 0;
    int m_thisWeekBreakRate = 0;
    int m_lastWeekBreakRate = 0;
    int m_thisMonthBreakRate = 0;
    int m_lastMonthBreakRate = 0;
    int m_thisMonthLowLightTotalTimes = 0;
    int m_lastMonthLowLightTotalTimes = 0;
    int m_thisMonthDistanceReminderTimes = 0;
    int m_lastMonthDistanceReminderTimes = 0;
    bool m_isLastWeekData = false;
    bool m_isLastMonthData = false;
    QVariantList m_lowLightArrary;
    QVariantList m_distanceArrary;
    QString m_currentDate;
    QString m_thisMonth;
    QString m_lastMonth;
    QString m_pass6DayName;
    QStringList m_pass6DayArray;
};
