// A task posted for a wall-clock time keeps its place when the system clock changes.
#include "XDispatch.h"

#include <QElapsedTimer>
#include <QTest>

#include <atomic>

#include <sys/syscall.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

std::atomic<qint64> wallClockShiftUs = 0;

} // namespace

// This executable's own gettimeofday, which Qt's wall clock reads: it shifts the time the
// process sees, so the test can move the clock without touching the machine's.
extern "C" int gettimeofday(struct timeval *__restrict tv, void *__restrict tz)
{
    const long result = syscall(SYS_gettimeofday, tv, tz);
    if (result == 0) {
        const qint64 us = qint64(tv->tv_sec) * 1000000 + tv->tv_usec + wallClockShiftUs;
        tv->tv_sec = time_t(us / 1000000);
        tv->tv_usec = suseconds_t(us % 1000000);
    }
    return int(result);
}

class TestDispatchWallClock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void timeIsFixedAtPosting_data();
    void timeIsFixedAtPosting();
};

void TestDispatchWallClock::cleanup()
{
    wallClockShiftUs = 0;
}

void TestDispatchWallClock::timeIsFixedAtPosting_data()
{
    QTest::addColumn<qint64>("shiftMs");
    QTest::addColumn<bool>("unique");

    constexpr qint64 hour = 3600 * 1000;
    QTest::newRow("clock set forward") << hour << false;
    QTest::newRow("clock set back") << -hour << false;
    QTest::newRow("clock set forward, unique") << hour << true;
    QTest::newRow("clock set back, unique") << -hour << true;
}

void TestDispatchWallClock::timeIsFixedAtPosting()
{
    QFETCH(qint64, shiftMs);
    QFETCH(bool, unique);

    constexpr qint64 delay = 300;
    auto queue = QSharedPointer<XDispatch>::create();
    QObject context;
    QElapsedTimer clock;
    qint64 ranAfter = -1;
    const QDateTime when = QDateTime::currentDateTime().addMSecs(delay);
    clock.start();
    const auto task = [&] { ranAfter = clock.elapsed(); };
    if (unique)
        queue->postUniqueAtTime(&context, "at", when, task);
    else
        queue->postAtTime(&context, "at", when, task);

    wallClockShiftUs = shiftMs * 1000;
    QVERIFY2(qAbs(QDateTime::currentDateTime().msecsTo(when) + shiftMs) < 5000, "the clock did not move");

    QTRY_VERIFY_WITH_TIMEOUT(ranAfter >= 0, 10000);
    QVERIFY2(ranAfter >= delay - 20, qPrintable(QString::number(ranAfter)));
}

QTEST_GUILESS_MAIN(TestDispatchWallClock)
#include "tst_dispatchwallclock.moc"
