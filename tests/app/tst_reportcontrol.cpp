/*
 * Tests the usage report on a clock that stands still until a test moves it, against simulated
 * monitors. A typical test fills the stored days, makes a monitor current, builds a Report, moves
 * the clock or feeds sensor readings, and then compares the report's figures, the stored map and
 * the summaries it sent. The settings store and the system context are shared by all tests, so
 * init() resets both before each one. Monitor signals reach the report through the event queue, so
 * a test has to deliver that queue before it looks at a result.
 */
#include "GuiThreadTestLog.h"
#include "IsolatedHome.h"
#include "ManualReportClock.h"
#include "MovrelAnalytics.h"
#include "RegionLookup.h"
#include "SereloDataCollection.h"
#include "SereloReportControl.h"
#include "SimulatedDisplays.h"
#include "SrMonitorModel.h"
#include "SystemContext.h"
#include "XEnvironment.h"

#include <QGuiApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <ctime>
#include <memory>

using SereluxTest::ManualReportClock;

namespace {

// A zone with European summer time, so that the tests meet 23- and 25-hour days.
constexpr char EuropeanZone[] = "CET-1CEST,M3.5.0,M10.5.0/3";
// Summer time starting at midnight: that midnight never happens.
constexpr char MidnightSkippingZone[] = "BRT3BRST,M10.3.0/0,M2.3.0/0";

// The value under this key is a map from ISO dates to maps of that day's values, as storeDays()
// writes it and storedDay() reads it.
const QString StoreKey = QStringLiteral("app/SereloReportScreenTime");
// QTest::ignoreMessage() compares the whole text, and a test fails if the announced message does
// not come. Each use therefore also checks that the warning was given.
const QString WarningText = QStringLiteral("[SereloReportControl] detect system time change");
// Sensor readings of a monitor arrive from its own queue; give a loaded machine room.
constexpr int ReadingTimeoutMs = 20000;

// The local time zone for as long as it lives.
class LocalZone
{
public:
    // The C library keeps the zone it has read, so tzset() has to follow each change of TZ. Build
    // this before any local time is computed or a Report is made, or those values belong to the
    // former zone.
    explicit LocalZone(const char *zone)
        : m_saved(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~LocalZone()
    {
        // main() sets TZ before the tests run, so there is a value to put back here.
        qputenv("TZ", m_saved);
        tzset();
    }
    LocalZone(const LocalZone &) = delete;
    LocalZone &operator=(const LocalZone &) = delete;

private:
    QByteArray m_saved;
};

// The result is in local time and depends on the zone in force at the call. For a midnight that
// the zone skips use QDate::startOfDay(), as rolloverAtMidnight() does.
QDateTime at(QDate day, int hour, int minute = 0)
{
    return QDateTime(day, QTime(hour, minute));
}

QVariantMap storedDays()
{
    return QSettings().value(StoreKey).toMap();
}

// A day without a record and a day with an empty one both come back as an empty map. Tests that
// care about the difference compare the keys of storedDays().
QVariantMap storedDay(QDate day)
{
    return storedDays().value(day.toString(Qt::ISODate)).toMap();
}

// Replaces the whole store. The report loads the days as it starts, so tests call this before they
// build their Report.
void storeDays(const QVariantMap &days)
{
    QSettings().setValue(StoreKey, days);
}

// Wraps each int in a QVariant, so that the expected hours can be compared with the list read back
// from the store.
QVariantList hoursList(const QList<int> &hours)
{
    return QVariantList(hours.cbegin(), hours.cend());
}

// A usage report on a clock the test moves, with the summaries it sends as "action name parameter".
struct Report
{
    // The control owns the clock through the unique_ptr, and the raw pointer stays behind so that
    // tests can move it. The callback holds this, so a Report must stay at the address where it
    // was built.
    Report(SystemContext &system, const QDateTime &start)
        : clock(new ManualReportClock(start))
        , control(&system, std::unique_ptr<SrReportClock>(clock),
                  [this](int action, const QString &name, const QString &parameter) {
                      // The first arg() fills %1 and the second fills %2 and %3 in one pass, so a
                      // percent sign in the name is not taken for a place marker. Action 51 with
                      // "today" and "0" becomes "51 today 0".
                      events.append(QStringLiteral("%1 %2 %3").arg(action).arg(name, parameter));
                  })
    {
    }

    // The order of these members matters. The clock must exist before the control takes it over,
    // and the events must exist before the control and outlive it, because its callback appends to
    // them.
    ManualReportClock *clock;
    QStringList events;
    SereloReportControl control;
};

// Hands the report what the monitor's signals queued for it.
void deliverQueued()
{
    // Runs the queued slot calls of all receivers in this thread at once and leaves other kinds of
    // events, such as timers, in the queue.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

// A simulated monitor of the profile with its model, made the system's current monitor.
struct CurrentMonitor
{
    // The members are set up in declaration order, since each of the later ones needs info. The
    // model becomes current after its start-up reads, so that these do not mix with the readings a
    // test counts. If they take too long there is a warning and the test goes on.
    CurrentMonitor(SystemContext &system, SereluxTest::SimulatedDisplays &displays, const QString &profile,
                   const QString &modelName)
        : system(system)
        , info(displays.plug(profile, modelName))
        , monitor(displays.monitor(info))
        , model(std::make_unique<SrMonitorModel>(nullptr, info))
    {
        if (!QTest::qWaitFor([this] { return model->isStartedUp(); }, ReadingTimeoutMs))
            qWarning("the start-up reads did not finish");
        system.setCurrentMonitorModel(model.get());
    }
    // Takes the model out of the context before the member is destroyed, so that no pointer to a
    // dead model stays there. The check matters when another monitor has become current in the
    // meantime: that one must not be removed by this destructor.
    ~CurrentMonitor()
    {
        if (system.currentMonitorModel() == model.get())
            system.setCurrentMonitorModel(nullptr);
    }

    CurrentMonitor(const CurrentMonitor &) = delete;
    CurrentMonitor &operator=(const CurrentMonitor &) = delete;

    // Readings as the monitor's queue reports them; the report gets them queued.
    void distanceReadings(const QList<int> &values) const
    {
        // The signal is emitted on the model directly, so the simulated hardware plays no part and
        // no waiting is needed. In these tests 1 means too close, 2 someone present and 3 nobody
        // there.
        for (int value : values)
            Q_EMIT model->distanceSensorValueChanged(value);
        deliverQueued();
    }

    SystemContext &system;
    QSharedPointer<MonitorInfo> info;
    std::shared_ptr<SimulatedMonitor> monitor;
    std::unique_ptr<SrMonitorModel> model;
};

// One monitor on displays of its own.
struct SoleMonitor
{
    SoleMonitor(SystemContext &system, const QString &profile, const QString &modelName)
        : current(system, displays, profile, modelName)
    {
    }

    // Declared before current, which plugs its monitor into these displays and is destroyed before
    // them.
    SereluxTest::SimulatedDisplays displays;
    CurrentMonitor current;
};

// With sensors and the blue-light command.
struct SensorsMonitor : SoleMonitor
{
    explicit SensorsMonitor(SystemContext &system)
        : SoleMonitor(system, QStringLiteral("sensors"), QStringLiteral("E27SX"))
    {
    }
};

// Without sensors; low blue light by picture modes.
struct ListModeMonitor : SoleMonitor
{
    explicit ListModeMonitor(SystemContext &system)
        : SoleMonitor(system, QStringLiteral("lowblue"), QStringLiteral("B24LB"))
    {
    }
};

// Makes a change on the monitor and waits until the report has heard of it.
template<typename Signal, typename Change>
void changeMonitor(SrMonitorModel &model, Signal changedSignal, Change change)
{
    // The spy has to watch before the change is made, or a signal sent at once would be missed. In
    // that case the wait below ends without running the event loop, and deliverQueued() is what
    // brings the signal to the report.
    QSignalSpy changed(&model, changedSignal);
    change();
    QTRY_VERIFY_WITH_TIMEOUT(!changed.isEmpty(), ReadingTimeoutMs);
    deliverQueued();
}

// The report's weeks begin on Sunday, so for this day this week starts on 13 December, last week
// is 6 to 12 December and last month is November. The dates in the tests below are chosen around
// these limits.
const QDate Wednesday(2026, 12, 16);

} // namespace

// Qt Test runs these slots in the order they are declared, with init() before each test and each
// data row. A slot ending in _data supplies the rows for the test of the same name.
class TestReportControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The program's own context, so that the report singleton shares it.
    void initTestCase()
    {
        GuiThreadTestLog::install();
        SystemContext::initialize();
        m_system = SystemContext::getInstance();
    }
    void init()
    {
        // The report's own distance polls read the monitor ten times a minute; tests that
        // move the clock by hours leave them to the (on) reminder unless they test them.
        m_system->setDistanceReminder(true);
        // Days left by the test before would change the means and totals, and leftover marks of
        // sent summaries would hold summaries back.
        QSettings().clear();
    }

    // At half past ten the hours 0 to 9 are over and count as Off, while hour 10 and the later
    // ones are still None. The hours are the one value stored at this point; the figures that are
    // zero get no key.
    void firstStartRecordsTodaysPastHours()
    {
        Report report(*m_system, at(Wednesday, 10, 30));

        const QVariantMap today = storedDay(Wednesday);
        QCOMPARE(today.keys(), QStringList{"breakTimeArrary"});
        QList<int> hours(24, SereloReportControl::None);
        std::fill_n(hours.begin(), 10, SereloReportControl::Off);
        QCOMPARE(today.value("breakTimeArrary").toList(), hoursList(hours));
        QCOMPARE(report.control.todayScreenTime(), 0);
        QCOMPARE(report.control.todayBreakTimeAchievementRate(), 0);
    }

    // Each bad entry tests one rule of loading: a day that is no map, a key that is no date, a day
    // in the future and one that is too old are dropped whole. Within today's record the damage is
    // repaired value by value, and the good record of yesterday comes through unchanged.
    void damagedStoreCostsOnlyTheDamage()
    {
        const QVariantMap yesterday{{"screenTime", 3600.0f}, {"lowLightTimes", 2.0f}};
        storeDays({{"2026-12-15", yesterday},
                   {"2026-12-14", QStringLiteral("not a record")},
                   {"someday", QVariantMap{{"screenTime", 50.0f}}},
                   {"2026-12-20", QVariantMap{{"screenTime", 50.0f}}}, // after today
                   {"2026-10-15", QVariantMap{{"screenTime", 50.0f}}}, // two months and a day ago
                   {"2026-12-16",
                    QVariantMap{{"screenTime", QStringLiteral("lots")},
                                {"lowLightTimes", 12.7},
                                {"breakTimeArrary", QStringLiteral("broken")},
                                {"lowBlueLightDesc", QVariantList{1, 2}}}}});

        Report report(*m_system, at(Wednesday, 2));

        QCOMPARE(report.control.todayScreenTime(), 0);
        QCOMPARE(report.control.breakTimeArrary().size(), 24);
        const QVariantMap days = storedDays();
        QCOMPARE(days.keys(), (QStringList{"2026-12-15", "2026-12-16"}));
        QCOMPARE(days.value("2026-12-15").toMap(), yesterday);
        const QVariantMap today = days.value("2026-12-16").toMap();
        // The expected number goes through the same QVariant conversion to int as a whole count
        // would, so the test does not fix by itself how 12.7 is rounded.
        QCOMPARE(today.value("lowLightTimes").toFloat(), float(QVariant(12.7).toInt()));
        // A list of another length stays as it was stored.
        QCOMPARE(today.value("lowBlueLightDesc").toList().size(), 2);
        // The 15th lies in the week that began on Sunday the 13th, so last week has no record and
        // its figure is 0.
        QCOMPARE(report.control.lastWeekScreenTime(), 0);
        QCOMPARE(report.control.getLowLightPastDaysTotalTimes(6), 2 + QVariant(12.7).toInt());
    }

    void storeThatIsNoMapStartsEmpty()
    {
        QSettings().setValue(StoreKey, QStringLiteral("garbage"));
        Report report(*m_system, at(Wednesday, 2));
        QCOMPARE(storedDays().keys(), QStringList{"2026-12-16"});
    }

    // The caps are 86400 seconds and 100 percent, applied on loading and written back. A further
    // quarter of an hour on a full day must not push the screen time over the cap either.
    void valuesAboveTheirCapAreStoredAsTheCap()
    {
        storeDays({{"2026-12-16", QVariantMap{{"screenTime", 90000.0f}, {"breakTimeAchievementRate", 250.0f}}}});
        Report report(*m_system, at(Wednesday, 0, 30));
        QCOMPARE(report.control.todayScreenTime(), 86400);
        QCOMPARE(report.control.todayBreakTimeAchievementRate(), 100);
        QCOMPARE(storedDay(Wednesday).value("screenTime").toFloat(), 86400.0f);

        // No time has passed since the start, so this call credits nothing. The accrual under test
        // comes from the report's own tick while the clock advances by 900 seconds.
        report.control.updateScreenTime();
        report.clock->advanceSecs(900);
        QCOMPARE(report.control.todayScreenTime(), 86400);
    }

    // An accrual is due every 900 seconds and may come up to 5 seconds late. A gap within that is
    // credited in full, so 905 gives 905, while 906 gives nothing rather than a part. A negative
    // gap counts as a changed clock too.
    void clockChecksBetweenAccruals_data()
    {
        QTest::addColumn<int>("gapSeconds");
        QTest::addColumn<int>("credited");

        QTest::newRow("one interval") << 900 << 900;
        QTest::newRow("at the tolerance") << 905 << 905;
        QTest::newRow("past the tolerance") << 906 << 0;
        QTest::newRow("clock set back") << -60 << 0;
        QTest::newRow("woke after hours") << 5 * 3600 << 0;
    }

    void clockChecksBetweenAccruals()
    {
        QFETCH(int, gapSeconds);
        QFETCH(int, credited);

        const QDateTime start = at(Wednesday, 9);
        Report report(*m_system, start);
        report.control.updateScreenTime();

        if (credited == 0)
            QTest::ignoreMessage(QtWarningMsg, qPrintable(WarningText));
        // The jump moves the time and the explicit call then does the accrual, so the gap the
        // report sees is exactly the one in the row.
        report.clock->jumpTo(start.addSecs(gapSeconds));
        report.control.updateScreenTime();
        QCOMPARE(report.control.todayScreenTime(), credited);
        // The starting point moves even when nothing is credited. Otherwise the gap would be found
        // again at the next accrual, and no later time would count.
        QCOMPARE(report.control.updateTime(), start.addSecs(gapSeconds));

        // Counting goes on from the time of the jump.
        report.clock->jumpTo(start.addSecs(gapSeconds + 900));
        report.control.updateScreenTime();
        QCOMPARE(report.control.todayScreenTime(), credited + 900);
    }

    // The length is that of the local day, not a fixed 24 hours. On 29 March 2026 the clock goes
    // from two to three, which leaves 82800 seconds. On 18 October 2026 the other zone starts its
    // day at one o'clock, which also leaves 23 hours.
    void rolloverAtMidnight_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<int>("dayLength");

        QTest::newRow("ordinary day") << QByteArray(EuropeanZone) << QDate(2026, 6, 10) << 86400;
        QTest::newRow("summer time begins") << QByteArray(EuropeanZone) << QDate(2026, 3, 29) << 23 * 3600;
        // 25 hours of use, but a day holds at most 86400 seconds.
        QTest::newRow("summer time ends") << QByteArray(EuropeanZone) << QDate(2026, 10, 25) << 86400;
        QTest::newRow("the next midnight is skipped")
            << QByteArray(MidnightSkippingZone) << QDate(2026, 10, 17) << 86400;
        QTest::newRow("the day begins at one") << QByteArray(MidnightSkippingZone) << QDate(2026, 10, 18) << 23 * 3600;
    }

    void rolloverAtMidnight()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, day);
        QFETCH(int, dayLength);

        // Comes before the Report and the first startOfDay(), and is destroyed after the Report,
        // so that all local times of the test are in the zone of the row.
        LocalZone localZone(zone.constData());
        const QDate nextDay = day.addDays(1);
        Report report(*m_system, day.startOfDay());
        report.control.updateScreenTime();
        // The rollover is due 100 ms after the first moment of the next day, so that the date has
        // surely changed when it runs. In the skipping zone that moment is one o'clock, not
        // midnight.
        QCOMPARE(report.clock->dueOf("processMidnightData"), nextDay.startOfDay().addMSecs(100));

        report.clock->advanceTo(nextDay.startOfDay().addSecs(60));

        // The old day must hold its full length to within a second, and the new day no more than
        // the minute since it began. Together they show that the time around midnight is split
        // between the days and not counted twice.
        QVERIFY(qAbs(storedDay(day).value("screenTime").toFloat() - float(dayLength)) <= 1);
        QVERIFY(report.control.todayScreenTime() <= 60);
        QCOMPARE(report.control.currentDate(), nextDay.toString("dd"));
        const QVariantMap newDay = storedDay(nextDay);
        QVERIFY(newDay.contains("breakTimeArrary"));
        // The rollover has to arm itself again for the following midnight, or the report would
        // change the day just once.
        QCOMPARE(report.clock->dueOf("processMidnightData"), nextDay.addDays(1).startOfDay().addMSecs(100));
    }

    // The half hour before the sleep belongs to Wednesday. The first accrual after waking spans
    // more than seven hours, so it credits nothing and sets a new starting point; the quarter of
    // an hour after that counts for Thursday.
    void sleepAcrossMidnightCountsNothingOfTheSleep()
    {
        const QDate thursday = Wednesday.addDays(1);
        Report report(*m_system, at(Wednesday, 23));
        report.control.updateScreenTime();
        report.clock->advanceSecs(1800);

        // Asleep from half past eleven to seven; the ticks wait for the machine to wake.
        report.clock->jumpTo(at(thursday, 7));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(WarningText));
        report.clock->advanceSecs(900);

        QCOMPARE(storedDay(Wednesday).value("screenTime").toInt(), 1800);
        QCOMPARE(report.control.todayScreenTime(), 0);
        QCOMPARE(report.control.currentDate(), QStringLiteral("17"));
        report.clock->advanceSecs(900);
        QCOMPARE(report.control.todayScreenTime(), 900);
        QCOMPARE(storedDay(thursday).value("screenTime").toInt(), 900);
        // The timer's time passed during the sleep, so the rollover must be planned anew for the
        // midnight to come and not for the one slept through.
        QCOMPARE(report.clock->dueOf("processMidnightData"), thursday.addDays(1).startOfDay().addMSecs(100));
    }

    // Wednesday reaches 1800 seconds and one distance reminder, exactly what Tuesday has in the
    // store, so comparing old and new values cannot tell the days apart. The jump back credits
    // nothing, and the next 900 seconds bring Tuesday to 1800 + 900 = 2700.
    void clockSetBackToADayWithRecordsKeepsThem()
    {
        const QDate tuesday = Wednesday.addDays(-1);
        storeDays({{"2026-12-15", QVariantMap{{"screenTime", 1800.0f}, {"distanceReminderTimes", 1.0f}}}});
        ListModeMonitor monitor(*m_system);
        Report report(*m_system, at(Wednesday, 9));
        report.control.updateScreenTime();
        report.clock->advanceSecs(1800);
        monitor.current.distanceReadings({1});

        // Tuesday's values equal the ones held for Wednesday; they must stay Tuesday's all the same.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(WarningText));
        report.clock->jumpTo(at(tuesday, 22));
        report.control.updateScreenTime();
        report.clock->advanceSecs(900);

        QCOMPARE(storedDay(tuesday).value("screenTime").toInt(), 2700);
        QCOMPARE(storedDay(tuesday).value("distanceReminderTimes").toInt(), 1);
    }

    // Each figure is the sum over the period divided by the number of days with a record, not by
    // seven or by the length of the month. A record without screen time still counts as a day:
    // (3600 + 0) / 2 = 1800. The mean of 1 and 2 seconds is 1.5 and becomes 2.
    void weekAndMonthFigures_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QVariantMap>("days");
        QTest::addColumn<int>("lastWeek");
        QTest::addColumn<int>("lastMonth");
        QTest::addColumn<int>("thisWeek");

        const auto screen = [](float seconds) { return QVariantMap{{"screenTime", seconds}}; };
        QTest::newRow("mean over the days with a record")
            << Wednesday << QVariantMap{{"2026-12-07", screen(3600)}, {"2026-12-08", screen(1800)}} << 2700 << 0 << 0;
        QTest::newRow("a record without the value counts as zero")
            << Wednesday
            << QVariantMap{{"2026-12-07", screen(3600)}, {"2026-12-08", QVariantMap{{"lowLightTimes", 1.0f}}}}
            << 1800 << 0 << 0;
        QTest::newRow("halves round away from zero")
            << Wednesday << QVariantMap{{"2026-12-07", screen(1)}, {"2026-12-08", screen(2)}} << 2 << 0 << 0;
        // Sunday the 13th opens a new week, so last week is the 6th to the 12th. The 5th falls
        // out, and the mean is (1000 + 3000) / 2 = 2000.
        QTest::newRow("on a Sunday last week ends yesterday")
            << QDate(2026, 12, 13)
            << QVariantMap{{"2026-12-05", screen(9999)}, {"2026-12-06", screen(1000)}, {"2026-12-12", screen(3000)}}
            << 2000 << 0 << 0;
        QTest::newRow("this week holds today")
            << Wednesday << QVariantMap{{"2026-12-13", screen(3000)}, {"2026-12-16", screen(1000)}} << 0 << 0 << 2000;
        // February has no 31st, so going back one month from the 31st must still land in February.
        // The values of the 1st and the 28th give (100 + 300) / 2 = 200, and 1 March stays out.
        QTest::newRow("on 31 March last month is February")
            << QDate(2027, 3, 31)
            << QVariantMap{{"2027-02-01", screen(100)}, {"2027-02-28", screen(300)}, {"2027-03-01", screen(5000)}}
            << 0 << 200 << 0;
    }

    void weekAndMonthFigures()
    {
        QFETCH(QDate, today);
        QFETCH(QVariantMap, days);
        QFETCH(int, lastWeek);
        QFETCH(int, lastMonth);
        QFETCH(int, thisWeek);

        storeDays(days);
        Report report(*m_system, at(today, 0, 10));
        QCOMPARE(report.control.lastWeekScreenTime(), lastWeek);
        // In these rows a period with data has a figure other than zero. That does not hold in
        // general: emptyWeekAfterAReportedOneGoesOutWithZeros() has a week with data and a mean of
        // 0.
        QCOMPARE(report.control.isLastWeekData(), lastWeek != 0);
        QCOMPARE(report.control.lastMonthScreenTime(), lastMonth);
        QCOMPARE(report.control.isLastMonthData(), lastMonth != 0);
        QCOMPARE(report.control.thisWeekScreenTime(), thisWeek);
    }

    // November gives 4 + 5 = 9 low-light counts and December 1 + 2 + 3 = 6. The records lie on
    // both sides of the month's edge and of the seven-day window, so a period that is off by one
    // day changes a result.
    void monthTotalsAndCharts()
    {
        const auto day = [](float screen, float lowLight, float distance) {
            return QVariantMap{
                {"screenTime", screen}, {"lowLightTimes", lowLight}, {"distanceReminderTimes", distance}};
        };
        storeDays({{"2026-11-03", day(0, 4, 1)},
                   {"2026-11-30", day(0, 5, 2)},
                   {"2026-12-01", day(0, 1, 7)},
                   {"2026-12-10", day(7200, 2, 3)},
                   {"2026-12-14", day(5400, 3, 4)}});
        Report report(*m_system, at(Wednesday, 0, 10));

        QCOMPARE(report.control.lastMonthLowLightTotalTimes(), 9);
        QCOMPARE(report.control.lastMonthDistanceReminderTimes(), 3);
        QCOMPARE(report.control.thisMonthLowLightTotalTimes(), 6);
        QCOMPARE(report.control.thisMonthDistanceReminderTimes(), 14);
        // These two lists cover the last seven days with today at the end, here the 10th to the
        // 16th. The values of the 10th come first and those of the 14th in the fifth place.
        QCOMPARE(report.control.lowLightArrary(), (QVariantList{2, 0, 0, 0, 3, 0, 0}));
        QCOMPARE(report.control.distanceArrary(), (QVariantList{3, 0, 0, 0, 4, 0, 0}));
        // This list holds hours and follows the calendar week from Sunday the 13th. Monday's 5400
        // seconds appear as 1.5, and the 10th belongs to the week before.
        QCOMPARE(report.control.screenTimeWeekArray(), (QVariantList{0, 1.5, 0, 0.0, 0, 0, 0}));
        // The argument is the number of days to go back from today, which is itself included. Six
        // days reach the 10th and give 2 + 3 = 5; fifteen reach the 1st and give 7 + 3 + 4 = 14. A
        // negative number gives 0.
        QCOMPARE(report.control.getLowLightPastDaysTotalTimes(6), 5);
        QCOMPARE(report.control.getDistanceReminderPastDaysTotalTimes(15), 14);
        QCOMPARE(report.control.getDistanceReminderPastDaysTotalTimes(-1), 0);
    }

    // The range runs from six days ago to today and takes its month from the first day and its
    // year from the last. On 4 January 2027 this gives "Dec29-04,2027", although 29 December lies
    // in 2026.
    void dateTexts_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("range");
        QTest::addColumn<QStringList>("dayNames");
        QTest::addColumn<QString>("thisMonth");
        QTest::addColumn<QString>("lastMonth");

        QTest::newRow("mid December") << QDate(2026, 12, 15) << "Dec09-15,2026"
                                      << QStringList{"We", "Th", "Fr", "Sa", "Su", "Mo", "Tu"} << "December"
                                      << "November";
        QTest::newRow("across the new year") << QDate(2027, 1, 4) << "Dec29-04,2027"
                                             << QStringList{"Tu", "We", "Th", "Fr", "Sa", "Su", "Mo"} << "January"
                                             << "December";
    }

    void dateTexts()
    {
        QFETCH(QDate, today);
        QFETCH(QString, range);
        QFETCH(QStringList, dayNames);
        QFETCH(QString, thisMonth);
        QFETCH(QString, lastMonth);

        Report report(*m_system, at(today, 12));
        QCOMPARE(report.control.pass6DayName(), range);
        QCOMPARE(report.control.pass6DayArray(), dayNames);
        QCOMPARE(report.control.getDayRangeNameList(-1), QStringList());
        QCOMPARE(report.control.currentDate(), today.toString("dd"));
        QCOMPARE(report.control.thisMonth(), thisMonth);
        QCOMPARE(report.control.lastMonth(), lastMonth);
    }

    // The question is whether a record exists that is at least so many days old. On the 16th the
    // record of the 11th is five days old, so 5 holds and 6 does not; a day later 6 holds as well.
    void overDaysDataNeedsAnOldEnoughDay()
    {
        storeDays({{"2026-12-11", QVariantMap{{"screenTime", 1.0f}}}});
        {
            // This report lives in a block of its own, so that it is gone before the second one
            // opens the same store.
            Report report(*m_system, at(Wednesday, 12));
            QVERIFY(!report.control.overDaysData(6));
            QVERIFY(report.control.overDaysData(5));
        }
        Report report(*m_system, at(Wednesday.addDays(1), 12));
        QVERIFY(report.control.overDaysData(6));
    }

    // Twenty readings of nobody in a row turn the hour into a break. Any other reading sets the
    // count back, so 19 + 19 with one reading between them is not enough. Once the hour is a
    // break, a later reading of someone leaves it so.
    void hoursFromDistanceReadings_data()
    {
        QTest::addColumn<QList<int>>("readings");
        QTest::addColumn<int>("status");

        const QList<int> nineteenAway(19, 3);
        const QList<int> twentyAway(20, 3);
        QTest::newRow("nineteen times nobody") << nineteenAway << int(SereloReportControl::On);
        QTest::newRow("twenty times nobody") << twentyAway << int(SereloReportControl::Break);
        QTest::newRow("someone in between starts again")
            << nineteenAway + QList<int>{2} + nineteenAway << int(SereloReportControl::On);
        QTest::newRow("too close in between starts again")
            << nineteenAway + QList<int>{1} + nineteenAway << int(SereloReportControl::On);
        QTest::newRow("a break is never lowered") << twentyAway + QList<int>{2} << int(SereloReportControl::Break);
    }

    // The clock stands at 14:20, so the readings go to slot 14, and slot 13 was set to Off at the
    // start. With a single hour of presence the rate is either 0 or 100.
    void hoursFromDistanceReadings()
    {
        QFETCH(QList<int>, readings);
        QFETCH(int, status);

        SensorsMonitor monitor(*m_system);
        Report report(*m_system, at(Wednesday, 14, 20));
        monitor.current.distanceReadings(readings);

        QCOMPARE(report.control.breakTimeArrary().at(14).toInt(), status);
        QCOMPARE(report.control.breakTimeArrary().at(13).toInt(), int(SereloReportControl::Off));
        QCOMPARE(report.control.todaySoftwareOnHour(), 1);
        QCOMPARE(report.control.todayBreakTimeHour(), status == SereloReportControl::Break ? 1 : 0);
        QCOMPARE(report.control.todayBreakTimeAchievementRate(), status == SereloReportControl::Break ? 100 : 0);
        QCOMPARE(storedDay(Wednesday).value("breakTimeArrary").toList().at(14).toInt(), status);
    }

    // Hour 9 is On, and hours 10 and 11 become breaks. The rate is 2 of 3 hours, 66.67 percent,
    // which is cut to 66 and not rounded. Today is the one day of this week with a rate, so the
    // week shows the same.
    void breakRateOverPresentHours()
    {
        ListModeMonitor monitor(*m_system);
        Report report(*m_system, at(Wednesday, 9, 10));
        monitor.current.distanceReadings({2});
        for (int hour = 10; hour <= 11; ++hour) {
            report.clock->advanceTo(at(Wednesday, hour, 10));
            monitor.current.distanceReadings(QList<int>(20, 3));
        }
        QCOMPARE(report.control.todaySoftwareOnHour(), 3);
        QCOMPARE(report.control.todayBreakTimeHour(), 2);
        QCOMPARE(report.control.todayBreakTimeAchievementRate(), 66);
        QCOMPARE(report.control.thisWeekBreakRate(), 66);
    }

    void tooCloseReadingsAreCounted()
    {
        SensorsMonitor monitor(*m_system);
        Report report(*m_system, at(Wednesday, 9));
        monitor.current.distanceReadings({1, 2, 1});
        QCOMPARE(report.control.thisMonthDistanceReminderTimes(), 2);
        QCOMPARE(report.control.distanceArrary().last().toInt(), 2);
        QCOMPARE(storedDay(Wednesday).value("distanceReminderTimes").toInt(), 2);
    }

    // The monitor sends the same signal whoever asked for the reading, so the report must remember
    // its own request. One request covers one reading: the answer uses it up, whether it was dark
    // or bright.
    void lightReadingsCountOnlyWhenAskedFor()
    {
        SensorsMonitor monitor(*m_system);
        SrMonitorModel &model = *monitor.current.model;
        SimulatedMonitor &sensors = *monitor.current.monitor;
        Report report(*m_system, at(Wednesday, 9));
        QSignalSpy readings(&model, &SrMonitorModel::lightSensorValueChanged);
        const auto lowLightCount = [&] { return report.control.lowLightArrary().last().toInt(); };

        // The main window's reading is not the report's.
        sensors.pressButtons(0xE1, 10);
        model.syncAmbientLightSensorValue();
        // wait() needs a reading that arrives after this call. The model's reads are answered from
        // the monitor's queue, so the signal cannot slip by between the request and the wait.
        QVERIFY(readings.wait(ReadingTimeoutMs));
        deliverQueued();
        QCOMPARE(lowLightCount(), 0);

        // The report's own poll of a dark room counts.
        report.clock->advanceSecs(300);
        QVERIFY(readings.wait(ReadingTimeoutMs));
        deliverQueued();
        QCOMPARE(lowLightCount(), 1);
        QCOMPARE(report.control.thisMonthLowLightTotalTimes(), 1);

        // A bright reading answers the poll without counting, and the poll is then used up.
        sensors.pressButtons(0xE1, quint16(model.lightReminderThreshold()));
        report.clock->advanceSecs(300);
        QVERIFY(readings.wait(ReadingTimeoutMs));
        deliverQueued();
        sensors.pressButtons(0xE1, 10);
        model.syncAmbientLightSensorValue();
        QVERIFY(readings.wait(ReadingTimeoutMs));
        deliverQueued();
        QCOMPARE(lowLightCount(), 1);
    }

    // With the reminder off, the report polls the distance itself: a minute timer starts bursts,
    // which run on a second timer. With the reminder on, both must stop, since the monitor is then
    // read for the reminder anyway.
    void distancePollsLeaveWayForTheReminder()
    {
        // Set before the Report is built, because the minute timer is already armed when its
        // constructor has finished.
        m_system->setDistanceReminder(false);
        SensorsMonitor monitor(*m_system);
        Report report(*m_system, at(Wednesday, 9));
        QVERIFY(report.clock->isArmed("backgroudUpdateDistanceTimes"));
        report.clock->advanceSecs(60);
        QVERIFY(report.clock->isArmed("backgroudUpdateCheckDistance"));

        m_system->setDistanceReminder(true);
        // The clock passes another minute tick before the check, because that is where the report
        // has to find the reminder switched on.
        report.clock->advanceSecs(60);
        QVERIFY(!report.clock->isArmed("backgroudUpdateDistanceTimes"));
        QVERIFY(!report.clock->isArmed("backgroudUpdateCheckDistance"));
        // The reminder's own readings still count.
        monitor.current.distanceReadings({1});
        QCOMPARE(report.control.thisMonthDistanceReminderTimes(), 1);

        // Only a new current monitor starts the polls again.
        m_system->setDistanceReminder(false);
        report.clock->advanceSecs(120);
        QVERIFY(!report.clock->isArmed("backgroudUpdateDistanceTimes"));
        // Taking the model away and setting it again makes it a new current monitor for the
        // report, although it is the same object.
        m_system->setCurrentMonitorModel(nullptr);
        m_system->setCurrentMonitorModel(monitor.current.model.get());
        QVERIFY(report.clock->isArmed("backgroudUpdateDistanceTimes"));
    }

    // Times are seconds from the start. The tick at 60 opens a burst with reads at 61 to 70, and
    // at 71 it is over. The clock then moves 50 seconds to 121, past the tick at 120 to the first
    // read of the next burst, which ends at 122.
    void distanceBurstReadsUntilTooClose()
    {
        m_system->setDistanceReminder(false);
        SensorsMonitor monitor(*m_system);
        Report report(*m_system, at(Wednesday, 9));
        QSignalSpy readings(monitor.current.model.get(), &SrMonitorModel::distanceSensorValueChanged);
        // The tick at one minute, then ten reads a second apart.
        report.clock->advanceSecs(60);
        for (int read = 1; read <= 10; ++read) {
            report.clock->advanceSecs(1);
            // Waits in real time for each answer before the clock moves on, since the next second
            // must not ask again while a read is still under way.
            QTRY_COMPARE_WITH_TIMEOUT(readings.size(), read, ReadingTimeoutMs);
        }
        report.clock->advanceSecs(1);
        QVERIFY(!report.clock->isArmed("backgroudUpdateCheckDistance"));

        // Someone too close ends the next burst at its first read.
        monitor.current.monitor->pressButtons(0xEB, 1);
        readings.clear();
        report.clock->advanceSecs(50);
        QTRY_COMPARE_WITH_TIMEOUT(readings.size(), 1, ReadingTimeoutMs);
        // The report has to know of the close reading before the next second passes, or the burst
        // would go on with another read.
        deliverQueued();
        report.clock->advanceSecs(1);
        QVERIFY(!report.clock->isArmed("backgroudUpdateCheckDistance"));
        QCOMPARE(report.control.thisMonthDistanceReminderTimes(), 1);
    }

    // The second monitor becomes current in its constructor, so from there on readings of the
    // first must not count. At the end the second is destroyed first and clears the context, and
    // the first then finds nothing of its own to remove.
    void followsOnlyTheCurrentMonitor()
    {
        SereluxTest::SimulatedDisplays displays;
        CurrentMonitor first(*m_system, displays, "lowblue", "B24LB");
        Report report(*m_system, at(Wednesday, 9));
        first.distanceReadings({1});
        QCOMPARE(report.control.thisMonthDistanceReminderTimes(), 1);

        CurrentMonitor second(*m_system, displays, "lowblue", "B24LB");
        first.distanceReadings({1});
        QCOMPARE(report.control.thisMonthDistanceReminderTimes(), 1);
        second.distanceReadings({1});
        QCOMPARE(report.control.thisMonthDistanceReminderTimes(), 2);

        // Announced twice, still counted once.
        Q_EMIT m_system->currentMonitorModelChanged();
        second.distanceReadings({1});
        QCOMPARE(report.control.thisMonthDistanceReminderTimes(), 3);

        report.control.readyToQuit();
        second.distanceReadings({1});
        QCOMPARE(report.control.thisMonthDistanceReminderTimes(), 3);
    }

    // The accrual ticks come at 900, 1800, 2700 and 3600 seconds. The list is indexed by level and
    // holds milliseconds: the first 1800 seconds go to level 3 and the next 900 to level 5. The
    // average is weighted by time, (3 × 1800 + 5 × 900) / 2700 = 3.67, shown as 4.
    void lowBlueLightTimePerLevel()
    {
        ListModeMonitor monitor(*m_system);
        SrMonitorModel &model = *monitor.current.model;
        Report report(*m_system, at(Wednesday, 9));
        report.control.updateScreenTime();
        const auto switchTo = [&](SrVCPNode *mode) {
            changeMonitor(model, &SrMonitorModel::colorModeChanged, [&] { model.setColorMode(mode); });
        };

        switchTo(model.lowBlueLightColorModeList().at(0)); // level 3
        report.clock->advanceSecs(900);
        QCOMPARE(report.control.todayLowBlueLightTime(), 900);
        switchTo(model.lowBlueLightColorModeList().at(3)); // level 5, credited from the next accrual on
        report.clock->advanceSecs(900);
        report.clock->advanceSecs(900);
        QCOMPARE(report.control.todayLowBlueLightTime(), 2700);
        QCOMPARE(storedDay(Wednesday).value("lowBlueLightDesc").toList(), (QVariantList{0, 0, 0, 1800000, 0, 900000}));
        QCOMPARE(report.control.averageLowBlueLightDesc(), 4);

        // Leaving the mode credits the time up to then, and nothing after.
        report.clock->advanceSecs(300);
        // The mode ends at 3000 seconds, between two ticks, and the 300 seconds since the last one
        // are credited at once. The clock stops at 3900, but the last tick was at 3600, so that is
        // the screen time.
        switchTo(model.displayColorModeList().at(0));
        report.clock->advanceSecs(900);
        QCOMPARE(report.control.todayLowBlueLightTime(), 3000);
        QCOMPARE(report.control.todayScreenTime(), 3600);
    }

    // Level 2 collects 900 seconds in its slot. Level 0 means off, so the second quarter of an
    // hour adds nothing and does not pull the average down.
    void lowBlueLightByCommandLevel()
    {
        SensorsMonitor monitor(*m_system);
        SrMonitorModel &model = *monitor.current.model;
        Report report(*m_system, at(Wednesday, 9));
        report.control.updateScreenTime();
        const auto setLevel = [&](int level) {
            changeMonitor(model, &SrMonitorModel::blueLightLevelChanged, [&] { model.setBlueLightLevel(level); });
        };

        setLevel(2);
        report.clock->advanceSecs(900);
        setLevel(0);
        report.clock->advanceSecs(900);
        QCOMPARE(report.control.todayLowBlueLightTime(), 900);
        QCOMPARE(report.control.averageLowBlueLightDesc(), 2);
        QCOMPARE(storedDay(Wednesday).value("lowBlueLightDesc").toList(), (QVariantList{0, 0, 900000, 0, 0, 0}));
    }

    // Screen time (51) and low blue light (52) go out for both monitors with a schema. The break
    // rate (53) needs distance sensors, so it is left out without them.
    void daySummaries_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("modelName");
        QTest::addColumn<QStringList>("events");

        QTest::newRow("monitor with sensors")
            << "sensors" << "E27SX" << QStringList{"51 today 0", "52 today 0", "53 today 0"};
        QTest::newRow("monitor without sensors") << "lowblue" << "B24LB" << QStringList{"51 today 0", "52 today 0"};
        QTest::newRow("monitor without schema") << "othermaker" << "Device 1" << QStringList();
    }

    void daySummaries()
    {
        QFETCH(QString, profile);
        QFETCH(QString, modelName);
        QFETCH(QStringList, events);

        SoleMonitor monitor(*m_system, profile, modelName);
        Report report(*m_system, at(Wednesday, 9));
        report.control.sendSereloReport();
        QCOMPARE(report.events, events);
        // The store holds no earlier weeks or months, so there is nothing to send for them, and
        // the marks must stay unset.
        QVERIFY(!QSettings().contains("dataCollection/sendLastWeekDay"));
        QVERIFY(!QSettings().contains("dataCollection/sendLastMonthDay"));
    }

    // Last week has a record here, so its summary is due. Without a monitor it must be neither
    // sent nor marked as sent, so that it can still go out later.
    void noMonitorNoSummaries()
    {
        storeDays({{"2026-12-08", QVariantMap{{"screenTime", 3600.0f}}}});
        Report report(*m_system, at(Wednesday, 9));
        report.control.sendSereloReport();
        QVERIFY(report.events.isEmpty());
        QVERIFY(!QSettings().contains("dataCollection/sendLastWeekDay"));
    }

    // The summary carries the time as it is counted, with fractions: 1500 ms become "1.5", while a
    // whole number is written without decimals.
    void todaySummaryShowsFractions()
    {
        SensorsMonitor monitor(*m_system);
        Report report(*m_system, at(Wednesday, 9));
        report.control.updateScreenTime();
        report.clock->jumpTo(at(Wednesday, 9).addMSecs(1500));
        report.control.updateScreenTime();
        report.control.sendSereloReport();
        QCOMPARE(report.events, (QStringList{"51 today 1.5", "52 today 0", "53 today 0"}));
    }

    // The last minute before midnight is credited first, so the screen time is 1000 + 60 = 1060.
    // The low blue light goes out as a share of that: 333 of 1060 seconds is 31 percent.
    void rolloverSendsYesterday()
    {
        SensorsMonitor monitor(*m_system);
        storeDays({{"2026-12-16",
                    QVariantMap{{"screenTime", 1000.0f},
                                {"lowBlueLightTime", 333.0f},
                                {"breakTimeAchievementRate", 50.0f}}}});
        Report report(*m_system, at(Wednesday, 23, 59));
        report.clock->advanceTo(at(Wednesday.addDays(1), 0, 1));
        QCOMPARE(report.events, (QStringList{"51 yesterday 1060", "52 yesterday 31", "53 yesterday 50"}));
    }

    void weekAndMonthSummariesGoOutOnce()
    {
        SensorsMonitor monitor(*m_system);
        const auto day = [](float screen, float rate) {
            return QVariantMap{{"screenTime", screen}, {"breakTimeAchievementRate", rate}, {"lowLightTimes", 2.0f}};
        };
        storeDays({{"2026-11-10", day(600, 40)}, {"2026-12-08", day(3600, 0)}});
        Report report(*m_system, at(Wednesday, 9));
        report.control.sendSereloReport();
        // The first three events are today's, which go out on each call, so they are skipped. The
        // month also reports its low-light (54) and distance (55) counts; the week sends neither
        // of these, nor the blue-light share.
        QCOMPARE(report.events.mid(3), (QStringList{"51 last_week 3600", "53 last_week 0", "51 last_month 600",
                                                    "52 last_month 0", "54 last_month 2", "53 last_month 40",
                                                    "55 last_month 0"}));
        // The mark is the first day of the period that was sent. While it matches the current last
        // week or month, that summary is not sent again, so the second call below gives just
        // today's three.
        QCOMPARE(QSettings().value("dataCollection/sendLastWeekDay").toString(), QStringLiteral("2026-12-06"));
        QCOMPARE(QSettings().value("dataCollection/sendLastMonthDay").toString(), QStringLiteral("2026-11-01"));

        report.events.clear();
        report.control.sendSereloReport();
        QCOMPARE(report.events.size(), 3);
    }

    // The first call reports the week of 6 December and leaves its mark. At midnight the week of
    // the 13th becomes last week; it holds just the 50 ms before the rollover, which round to 0.
    // It must go out all the same and move the mark on.
    void emptyWeekAfterAReportedOneGoesOutWithZeros()
    {
        SensorsMonitor monitor(*m_system);
        storeDays({{"2026-12-08", QVariantMap{{"screenTime", 3600.0f}}}});
        // Saturday, a moment before midnight: the week that ends holds no screen time to speak of.
        Report report(*m_system, QDateTime(QDate(2026, 12, 19), QTime(23, 59, 59, 950)));
        report.control.sendSereloReport();
        // The zero summary checked below must come from the rollover, so what the first call sent
        // is removed.
        report.events.clear();

        report.clock->advanceTo(at(QDate(2026, 12, 20), 0, 1));
        QVERIFY(report.control.isLastWeekData());
        QCOMPARE(report.control.lastWeekScreenTime(), 0);
        QVERIFY(report.events.contains("51 last_week 0"));
        QCOMPARE(QSettings().value("dataCollection/sendLastWeekDay").toString(), QStringLiteral("2026-12-13"));
    }

    // Last: the report singleton it makes stays for the rest of the run.
    void summariesGoToTheEventCatalogue()
    {
        SensorsMonitor monitor(*m_system);
        // Data collection has to be on and the region known before the report sends, as the events
        // here go the real way to the analytics object and not to a test callback.
        SereloDataCollection::instance()->setDataCollection(true);
        QVERIFY(SereluxTest::runRegionLookup(ReadingTimeoutMs));
        QStringList fired;
        connect(
            MovrelAnalytics::instance(), &MovrelAnalytics::eventFired, this,
            [&](const QString &category, const QString &action, const QString &name, const QDateTime &,
                const QVariantMap &props) {
                // The summary's value travels as the property "dimension11"; joined to the texts
                // it shows that 51, 52 and 53 reach the right event names.
                fired.append(QStringList{category, action, name, props.value("dimension11").toString()}.join(' '));
            },
            Qt::QueuedConnection);

        SereloReportControl *report = SereloReportControl::instance();
        report->sendSereloReport();
        // The singleton outlives this test's monitor, so it is made to stop listening before the
        // monitor goes. The events already fired still arrive, because their connection is queued.
        report->readyToQuit();
        QTRY_COMPARE_WITH_TIMEOUT(fired.size(), 3, ReadingTimeoutMs);
        QCOMPARE(fired, (QStringList{"serelo_report screentime_report today 0",
                                     "serelo_report bluelightprotection_report today 0",
                                     "serelo_report achievementrateofbreaks_report today 0"}));
    }

private:
    SystemContext *m_system = nullptr;
};

// The order matters: the zone is set before any local time is computed, and home comes before the
// environment, the application and the first QSettings, and is destroyed after them. The exit code
// is that of Qt Test, zero when all tests passed.
int main(int argc, char **argv)
{
    qputenv("TZ", EuropeanZone);
    SereluxTest::IsolatedHome home;
    XEnvironment::initialize(QStringLiteral("tst_reportcontrol"), QStringLiteral("tst_reportcontrol"),
                             QStringLiteral("1.2.13.0"));
    QGuiApplication app(argc, argv);
    TestReportControl test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_reportcontrol.moc"
