/*
 * Checks the speed-scaled time a MovrelElapsedTimer reports against real time measured by a second
 * clock. Steps run inside Bracket::around(), which reads that clock before and after; scaledSpan()
 * turns two such instants and a speed into the least and greatest time the timer may report, and
 * verifyWithin() compares. A delayed thread widens the bounds instead of failing the test. Where
 * time stands still, through invalidate() or a speed of zero, the tests compare exact values
 * instead.
 */
#include "MovrelElapsedTimer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <utility>

namespace {

// Real time measured outside the timer under test. Every step is bracketed by two
// readings, so what the timer reports can be checked against hard bounds instead of
// against a sleep of a hoped-for length.
class Bracket
{
public:
    // The clock runs from construction, so a Bracket must exist before the first step it measures.
    Bracket() { m_clock.start(); }

    struct Instant {
        qint64 earliest;
        qint64 latest;
    };

    template <typename Step>
    Instant around(Step &&step)
    {
        // Whatever the step reads or sets takes effect between the two readings, so they bound its
        // moment even if the thread is suspended midway.
        const qint64 before = usecs();
        std::forward<Step>(step)();
        return {before, usecs()};
    }

    qint64 usecs() const { return m_clock.nsecsElapsed() / 1000; }

private:
    QElapsedTimer m_clock;
};

struct Range {
    qint64 low;
    qint64 high;
};

// Real time between two bracketed instants, scaled by a speed of either sign.
Range scaledSpan(const Bracket::Instant &from, const Bracket::Instant &to, double speed)
{
    // The gap is at least from the end of the first step to the start of the second, and at most
    // from the start of the first to the end of the second. A negative speed swaps the order: gaps
    // of 20000 and 20100 at -2.0 give -40000 and -40200, which qMin and qMax sort again.
    const double shortest = static_cast<double>(to.earliest - from.latest) * speed;
    const double longest = static_cast<double>(to.latest - from.earliest) * speed;
    return {static_cast<qint64>(qMin(shortest, longest)), static_cast<qint64>(qMax(shortest, longest))};
}

// Joins spans that follow each other; a fixed offset goes in as a range with equal ends.
Range operator+(Range a, Range b)
{
    return {a.low + b.low, a.high + b.high};
}

// Both clocks truncate to whole microseconds and each scaled product is truncated
// once, so allow a few microseconds either way.
void verifyWithin(qint64 value, Range range, qint64 slack = 10)
{
    // A failure returns from this helper only: the test is marked failed, but its remaining lines
    // still run.
    QVERIFY2(value >= range.low - slack && value <= range.high + slack,
             qPrintable(QStringLiteral("%1 not in [%2, %3]").arg(value).arg(range.low).arg(range.high)));
}

void letRealTimePass()
{
    QThread::msleep(20);
}

} // namespace

class tst_ElapsedTimer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsStoppedAtZero();
    void advancesAtSpeed_data();
    void advancesAtSpeed();
    void speedChangeKeepsTimeContinuous();
    void invalidateFreezesTime();
    void zeroSpeedFreezesWhileRunning();
    void speedSignal_data();
    void speedSignal();
    void millisecondsTruncateTowardZero();
};

void tst_ElapsedTimer::startsStoppedAtZero()
{
    MovrelElapsedTimer timer;
    QVERIFY(!timer.isValid());
    QCOMPARE(timer.usecsElapsed(), 0);
    QCOMPARE(timer.msecsElapsed(), 0);
    QCOMPARE(timer.speed(), 1.0);
}

void tst_ElapsedTimer::advancesAtSpeed_data()
{
    QTest::addColumn<double>("speed");
    QTest::addColumn<qint64>("offset");

    QTest::newRow("real time") << 1.0 << qint64(0);
    QTest::newRow("double speed") << 2.0 << qint64(0);
    QTest::newRow("half speed") << 0.5 << qint64(0);
    QTest::newRow("from five seconds") << 1.0 << qint64(5000000);
    QTest::newRow("fast from five seconds") << 3.0 << qint64(5000000);
    QTest::newRow("backwards") << -1.0 << qint64(0);
    QTest::newRow("backwards from five seconds") << -2.0 << qint64(5000000);
}

void tst_ElapsedTimer::advancesAtSpeed()
{
    QFETCH(double, speed);
    QFETCH(qint64, offset);

    MovrelElapsedTimer timer;
    timer.setSpeed(speed);
    Bracket real;
    const auto started = real.around([&] { timer.restart(offset); });
    QVERIFY(timer.isValid());
    letRealTimePass();
    qint64 reported = 0;
    const auto read = real.around([&] { reported = timer.usecsElapsed(); });

    // The offset is not scaled by the speed: from 5000000 at -2.0, 20 ms of real time lead to
    // about 4960000.
    verifyWithin(reported, Range{offset, offset} + scaledSpan(started, read, speed));
    if (speed > 0)
        QVERIFY(reported > offset);
    else
        QVERIFY(reported < offset);
}

void tst_ElapsedTimer::speedChangeKeepsTimeContinuous()
{
    MovrelElapsedTimer timer;
    timer.setSpeed(2.0);
    Bracket real;
    const auto started = real.around([&] { timer.restart(); });
    letRealTimePass();
    qint64 beforeChange = 0;
    // Reading and changing share one bracket, so the same bounds hold for both moments.
    const auto changed = real.around([&] {
        beforeChange = timer.usecsElapsed();
        timer.setSpeed(0.5);
    });
    letRealTimePass();
    qint64 reported = 0;
    const auto read = real.around([&] { reported = timer.usecsElapsed(); });

    QVERIFY(reported > beforeChange);
    // About 20 ms at 2.0 and 20 ms at 0.5 make 50000. Applying the new speed to the whole 40 ms
    // would give 20000, a jump back below beforeChange.
    verifyWithin(reported, scaledSpan(started, changed, 2.0) + scaledSpan(changed, read, 0.5));
}

void tst_ElapsedTimer::invalidateFreezesTime()
{
    MovrelElapsedTimer timer;
    timer.setSpeed(2.0);
    timer.restart();
    letRealTimePass();
    timer.invalidate();
    QVERIFY(!timer.isValid());

    const qint64 frozen = timer.usecsElapsed();
    QVERIFY(frozen > 0);
    letRealTimePass();
    QCOMPARE(timer.usecsElapsed(), frozen);

    // While the timer is stopped, neither a new speed nor a second invalidate() may alter the
    // frozen value; the speed counts only from the restart below.
    timer.setSpeed(0.25);
    QCOMPARE(timer.usecsElapsed(), frozen);
    timer.invalidate();
    QCOMPARE(timer.usecsElapsed(), frozen);

    // Resuming starts again from the frozen value.
    Bracket real;
    const auto resumed = real.around([&] { timer.restart(timer.usecsElapsed()); });
    letRealTimePass();
    qint64 reported = 0;
    const auto read = real.around([&] { reported = timer.usecsElapsed(); });
    verifyWithin(reported, Range{frozen, frozen} + scaledSpan(resumed, read, 0.25));
}

void tst_ElapsedTimer::zeroSpeedFreezesWhileRunning()
{
    MovrelElapsedTimer timer;
    timer.restart(1234);
    timer.setSpeed(0.0);
    // Time ran at normal speed between restart() and setSpeed(), so the frozen value may lie above
    // 1234 and has to be read. Unlike after invalidate(), the timer stays valid.
    const qint64 frozen = timer.usecsElapsed();
    letRealTimePass();
    QVERIFY(timer.isValid());
    QCOMPARE(timer.usecsElapsed(), frozen);
}

void tst_ElapsedTimer::speedSignal_data()
{
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<bool>("changes");

    QTest::newRow("same value") << 1.5 << 1.5 << false;
    QTest::newRow("last bits differ") << 1.5 << 1.5 + 1e-15 << false;
    QTest::newRow("zero again") << 0.0 << 0.0 << false;
    QTest::newRow("faster") << 1.5 << 2.0 << true;
    QTest::newRow("stopped") << 1.5 << 0.0 << true;
    QTest::newRow("reversed") << 1.5 << -1.5 << true;
}

void tst_ElapsedTimer::speedSignal()
{
    QFETCH(double, first);
    QFETCH(double, second);
    QFETCH(bool, changes);

    MovrelElapsedTimer timer;
    timer.setSpeed(first);
    QSignalSpy spy(&timer, &MovrelElapsedTimer::speedChanged);
    timer.setSpeed(second);
    QCOMPARE(spy.isEmpty(), !changes);
    // QCOMPARE compares doubles fuzzily, so the "last bits differ" row passes whether or not the
    // tiny change was stored.
    QCOMPARE(timer.speed(), second);
}

void tst_ElapsedTimer::millisecondsTruncateTowardZero()
{
    MovrelElapsedTimer timer;
    // Zero speed holds the value given to restart(), which allows exact comparison. -1500 becomes
    // -1 by truncation, where rounding down would give -2.
    timer.setSpeed(0.0);
    timer.restart(-1500);
    QCOMPARE(timer.usecsElapsed(), -1500);
    QCOMPARE(timer.msecsElapsed(), -1);
    timer.restart(1999);
    QCOMPARE(timer.msecsElapsed(), 1);
}

QTEST_GUILESS_MAIN(tst_ElapsedTimer)
#include "tst_elapsedtimer.moc"
