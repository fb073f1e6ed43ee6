/*
 * Tests how a download limit turns a JSON setting and a time of day into waits in milliseconds,
 * into the cap in force and into the timer that switches that cap. Small helpers build the
 * settings, and ClockedLimit puts the clock under the test's control, so windows hours long are
 * crossed without waiting. A setting reaches the limit either directly as an object or as text
 * through QSettings, under one key that init() clears before each test function and data row.
 * main() sets up the home, the application and the environment, in that order, before the tests
 * run.
 */
#include "IsolatedHome.h"
#include "XDownloadLimit.h"
#include "XEnvironment.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <limits>

namespace {

// The tests use the store directly under this key, so it has to match the one loadSetting() and
// saveSetting() use; the value is JSON kept as text.
const QString SettingKey = QStringLiteral("DownloadLimit/setting");

// Serves settings that lack a member altogether, which the builders below cannot express. The text
// must hold a JSON object: a debug build asserts on it, while a release build would go on with an
// empty one.
QJsonObject parse(const char *json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    Q_ASSERT(document.isObject());
    return document.object();
}

QJsonObject windows(const QJsonArray &list)
{
    return QJsonObject{{QStringLiteral("download_timing_switch"), true},
                       {QStringLiteral("download_timing_list"), list}};
}

// The times are passed on as plain text, unchecked, so rows can use malformed ones such as
// "25:00".
QJsonObject window(const QString &start, const QString &end)
{
    return QJsonObject{{QStringLiteral("download_start"), start}, {QStringLiteral("download_end"), end}};
}

// Takes a QJsonValue rather than a number so that rows can pass text, a flag, null or a fraction
// as the cap.
QJsonObject cap(const QJsonValue &bytesPerMsec)
{
    return QJsonObject{{QStringLiteral("download_max_switch"), true}, {QStringLiteral("download_max"), bytesPerMsec}};
}

QJsonObject cappedBetween(qint64 bytesPerMsec, const QString &start, const QString &end)
{
    QJsonObject setting = cap(bytesPerMsec);
    setting.insert(QStringLiteral("download_limit_timing_switch"), true);
    setting.insert(QStringLiteral("download_limit_start"), start);
    setting.insert(QStringLiteral("download_limit_end"), end);
    return setting;
}

// The waits and timer intervals are in milliseconds, so hours(1) is 3600000. QTest's data columns
// insist on the exact type, hence qint64 here and the casts in the rows.
constexpr qint64 hours(qint64 count)
{
    return count * 60 * 60 * 1000;
}

// A download limit read against a clock the test sets.
class ClockedLimit
{
public:
    // The lambda reads now at each call, so a test moves time by assigning to it. It captures
    // this, which stays valid because limit is a QObject and makes ClockedLimit uncopyable.
    ClockedLimit()
    {
        limit.setClock([this] { return now; });
    }

    // Relies on the limit owning a QTimer that exists even when idle: capWindowNeedsCapSwitch()
    // asks it whether it is active.
    QTimer *timer() const { return limit.findChild<QTimer *>(); }

    // Moves the clock and lets the cap-window timer fire.
    void fireTimerAt(QTime time)
    {
        // The clock has to move before the signal, since the limit works out the new cap and
        // interval from it.
        now = time;
        QVERIFY(timer()->isActive());
        QMetaObject::invokeMethod(timer(), "timeout");
    }

    // Declared before limit, so it is destroyed after it and the clock lambda has a live value for
    // as long as limit exists.
    QTime now{12, 0};
    XDownloadLimit limit;
};

} // namespace

class tst_DownloadLimit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void noStoredSettingAllowsEverything();
    void unusableStoredSettingKeepsConfiguration_data();
    void unusableStoredSettingKeepsConfiguration();
    void storedSettingIsApplied();
    void emptyObjectClearsConfiguration();
    void saveDoesNotApply();

    void downloadWindows_data();
    void downloadWindows();
    void readPause_data();
    void readPause();
    void capWindowFollowsClock();
    void capWindowNeedsCapSwitch();
    void capWindowHoldingOnlyItsStartEnds();

    void reservedStorageFollowsStorageWarning();
};

void tst_DownloadLimit::init()
{
    QSettings().remove(SettingKey);
}

// With nothing stored, loadSetting() emits nothing and no cap applies, so even 10000000 bytes in
// 1000 ms earn no pause.
void tst_DownloadLimit::noStoredSettingAllowsEverything()
{
    ClockedLimit clocked;
    QSignalSpy changed(&clocked.limit, &XDownloadLimit::settingChanged);
    clocked.limit.loadSetting();
    QVERIFY(changed.isEmpty());
    QCOMPARE(clocked.limit.delayToStart(), 0);
    QCOMPARE(clocked.limit.delayToRead(1000, 10000000), 0);
}

// The array wraps an otherwise valid object, and a stored "{}" is ignored too, unlike the empty
// object passed directly in emptyObjectClearsConfiguration().
void tst_DownloadLimit::unusableStoredSettingKeepsConfiguration_data()
{
    QTest::addColumn<QVariant>("stored");

    QTest::newRow("array") << QVariant(QStringLiteral("[{\"download_timing_switch\":true}]"));
    QTest::newRow("number") << QVariant(QStringLiteral("42"));
    QTest::newRow("string") << QVariant(QStringLiteral("\"download_timing_switch\""));
    QTest::newRow("null") << QVariant(QStringLiteral("null"));
    QTest::newRow("not json") << QVariant(QStringLiteral("{download_timing_switch: true"));
    QTest::newRow("empty text") << QVariant(QString());
    QTest::newRow("empty object") << QVariant(QStringLiteral("{}"));
}

void tst_DownloadLimit::unusableStoredSettingKeepsConfiguration()
{
    QFETCH(QVariant, stored);

    ClockedLimit clocked;
    clocked.now = QTime(7, 0);
    // A setting is applied first so that keeping it can be told from clearing it: at 07:00 this
    // window gives a wait of one hour, a cleared limit would give 0.
    clocked.limit.loadSetting(windows({window(QStringLiteral("08:00"), QStringLiteral("12:00"))}));
    QSettings().setValue(SettingKey, stored);

    QSignalSpy changed(&clocked.limit, &XDownloadLimit::settingChanged);
    clocked.limit.loadSetting();
    QVERIFY(changed.isEmpty());
    QCOMPARE(clocked.limit.delayToStart(), hours(1));
}

void tst_DownloadLimit::storedSettingIsApplied()
{
    // Switches need not be JSON booleans: the text "yes" and the number 1 both count as on.
    QSettings().setValue(SettingKey, QStringLiteral(
        R"({"download_timing_switch":"yes","download_timing_list":[{"download_start":"08:00","download_end":"12:00"}],)"
        R"("download_max_switch":1,"download_max":100})"));
    ClockedLimit clocked;
    // The clock stands inside the window for the rate check, because outside it delayToRead()
    // returns -1 whatever the rate.
    clocked.now = QTime(10, 0);
    QSignalSpy changed(&clocked.limit, &XDownloadLimit::settingChanged);
    clocked.limit.loadSetting();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(clocked.limit.bytesPerSec(), 100);
    QCOMPARE(clocked.limit.delayToRead(1000, 105000), 50);
    // No reload follows, so the window must be checked against the clock at the call, not once at
    // loading.
    clocked.now = QTime(7, 0);
    QCOMPARE(clocked.limit.delayToStart(), hours(1));
}

void tst_DownloadLimit::emptyObjectClearsConfiguration()
{
    ClockedLimit clocked;
    clocked.now = QTime(7, 0);
    QJsonObject setting = windows({window(QStringLiteral("08:00"), QStringLiteral("12:00"))});
    setting.insert(QStringLiteral("download_max_switch"), true);
    setting.insert(QStringLiteral("download_max"), 100);
    clocked.limit.loadSetting(setting);
    QCOMPARE(clocked.limit.bytesPerSec(), 100);

    // The spies start after the first load, so they count only the signals of the clearing: one
    // for the setting and one for the cap going from 100 to 0.
    QSignalSpy changed(&clocked.limit, &XDownloadLimit::settingChanged);
    QSignalSpy capChanged(&clocked.limit, &XDownloadLimit::bytesPerSecChanged);
    clocked.limit.loadSetting(QJsonObject());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(capChanged.count(), 1);
    QCOMPARE(clocked.limit.delayToStart(), 0);
    QCOMPARE(clocked.limit.bytesPerSec(), 0);
}

// Saving only writes the store; the running limit changes once loadSetting() reads it back. The
// wait at 07:00 is therefore 0 after the save and one hour after the load.
void tst_DownloadLimit::saveDoesNotApply()
{
    ClockedLimit clocked;
    clocked.now = QTime(7, 0);
    QSignalSpy changed(&clocked.limit, &XDownloadLimit::settingChanged);
    clocked.limit.saveSetting(windows({window(QStringLiteral("08:00"), QStringLiteral("12:00"))}));
    QVERIFY(changed.isEmpty());
    QCOMPARE(clocked.limit.delayToStart(), 0);

    const QString stored = QSettings().value(SettingKey).toString();
    QVERIFY2(!stored.contains(QLatin1Char('\n')), qPrintable(stored));
    clocked.limit.loadSetting();
    QCOMPARE(clocked.limit.delayToStart(), hours(1));
}

// The wait runs to the next start of a window, wrapping past midnight. The window with the latest
// start at or before now decides; if that one has ended, windows that started earlier are not
// consulted.
void tst_DownloadLimit::downloadWindows_data()
{
    QTest::addColumn<QJsonObject>("setting");
    QTest::addColumn<QTime>("now");
    QTest::addColumn<qint64>("delayToStart");

    const QJsonObject morning = windows({window(QStringLiteral("08:00"), QStringLiteral("12:00"))});
    // The start belongs to the window and the end does not: at 08:00 the wait is 0, at 12:00 it is
    // the 20 hours to the next 08:00.
    QTest::newRow("before the window") << morning << QTime(7, 0) << hours(1);
    QTest::newRow("inside the window") << morning << QTime(10, 0) << qint64(0);
    QTest::newRow("at the start") << morning << QTime(8, 0) << qint64(0);
    QTest::newRow("at the end: next day") << morning << QTime(12, 0) << hours(20);

    const QJsonObject evening = windows({window(QStringLiteral("20:00"), QStringLiteral("24:00"))});
    QTest::newRow("24:00 ends the day") << evening << QTime(23, 59, 59) << qint64(0);

    // A window that ends before it starts is not carried over midnight. Only 22:00 itself is
    // inside; at 23:00 the wait is 23 hours.
    const QJsonObject acrossMidnight = windows({window(QStringLiteral("22:00"), QStringLiteral("06:00"))});
    QTest::newRow("reversed window holds its start") << acrossMidnight << QTime(22, 0) << qint64(0);
    QTest::newRow("reversed window holds nothing after") << acrossMidnight << QTime(23, 0) << hours(23);

    // A night is written as two windows that meet at midnight. At 07:00 both are over and the next
    // start, 22:00, is 15 hours away.
    const QJsonObject night = windows({window(QStringLiteral("22:00"), QStringLiteral("24:00")),
                                       window(QStringLiteral("00:00"), QStringLiteral("06:00"))});
    QTest::newRow("night before midnight") << night << QTime(23, 0) << qint64(0);
    QTest::newRow("night after midnight") << night << QTime(3, 0) << qint64(0);
    QTest::newRow("night over") << night << QTime(7, 0) << hours(15);

    // At 12:00 the 09:00 window started last and is over, so the wait is 20 hours to the next
    // 08:00, although 08:00 to 18:00 covers noon.
    const QJsonObject nested = windows({window(QStringLiteral("08:00"), QStringLiteral("18:00")),
                                        window(QStringLiteral("09:00"), QStringLiteral("10:00"))});
    QTest::newRow("later-starting window decides") << nested << QTime(12, 0) << hours(20);

    const QJsonObject sameStart = windows({window(QStringLiteral("08:00"), QStringLiteral("18:00")),
                                           window(QStringLiteral("08:00"), QStringLiteral("09:00"))});
    QTest::newRow("later window replaces same start") << sameStart << QTime(12, 0) << hours(20);

    // Time text other than "hh:mm" or "24:00" counts as midnight.
    for (const char *text : {"8:00", "25:00", "", "12:60", "08-00", "08:00:00", "+8:00", "0８:00"}) {
        // Each text makes the window run from 00:00 to 06:00, which holds 05:00. Were "8:00" read
        // as eight o'clock, the window would be reversed and the wait three hours.
        QTest::addRow("start \"%s\" is midnight", text)
            << windows({window(QString::fromUtf8(text), QStringLiteral("06:00"))}) << QTime(5, 0) << qint64(0);
    }
    // An end at midnight lies before the 08:00 start, so only 08:00 itself is inside and at 09:00
    // the next start is 23 hours away.
    QTest::newRow("end \"25:00\" is midnight")
        << windows({window(QStringLiteral("08:00"), QStringLiteral("25:00"))}) << QTime(9, 0) << hours(23);
    QTest::newRow("time as number is midnight")
        << windows({QJsonObject{{QStringLiteral("download_start"), 800}, {QStringLiteral("download_end"), QStringLiteral("06:00")}}})
        << QTime(5, 0) << qint64(0);
    // The 5 still makes a window, with both times at midnight: only 00:00 is inside, 17 hours
    // after 07:00.
    QTest::newRow("element not an object") << windows({5}) << QTime(7, 0) << hours(17);

    QJsonObject switchedOff = morning;
    switchedOff.insert(QStringLiteral("download_timing_switch"), false);
    QTest::newRow("switch off") << switchedOff << QTime(7, 0) << qint64(0);
    QJsonObject switchAsText = morning;
    switchAsText.insert(QStringLiteral("download_timing_switch"), QStringLiteral("TRUE"));
    QTest::newRow("switch as text") << switchAsText << QTime(7, 0) << hours(1);
    QJsonObject switchAsNumber = morning;
    switchAsNumber.insert(QStringLiteral("download_timing_switch"), 1);
    QTest::newRow("switch as number") << switchAsNumber << QTime(7, 0) << hours(1);
    QTest::newRow("switch without list") << parse(R"({"download_timing_switch":true})") << QTime(7, 0) << qint64(0);
}

void tst_DownloadLimit::downloadWindows()
{
    QFETCH(QJsonObject, setting);
    QFETCH(QTime, now);
    QFETCH(qint64, delayToStart);

    ClockedLimit clocked;
    clocked.now = now;
    clocked.limit.loadSetting(setting);
    QCOMPARE(clocked.limit.delayToStart(), delayToStart);
    // Outside the windows no data may be taken at all.
    QCOMPARE(clocked.limit.delayToRead(1000, 1000), delayToStart == 0 ? 0 : -1);
}

// The pause is the excess over the cap as a share of the cap, times 1000 ms, truncated and held to
// 1000. With a cap of 100, 105000 bytes in 1000 ms is 105 per ms, 5% over, hence 50; 250 per ms
// would give 1500 and is held to 1000.
void tst_DownloadLimit::readPause_data()
{
    QTest::addColumn<QJsonObject>("setting");
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<qint64>("pause");

    const QJsonObject cap100 = cap(100);
    QTest::newRow("far above the cap") << cap100 << qint64(1000) << qint64(250000) << qint64(1000);
    QTest::newRow("5% above") << cap100 << qint64(1000) << qint64(105000) << qint64(50);
    QTest::newRow("1% above: shortest pause") << cap100 << qint64(1000) << qint64(101000) << qint64(10);
    QTest::newRow("at the cap") << cap100 << qint64(1000) << qint64(100000) << qint64(0);
    QTest::newRow("no time elapsed") << cap100 << qint64(0) << qint64(1000000) << qint64(0);
    QTest::newRow("nothing received") << cap100 << qint64(1000) << qint64(0) << qint64(0);
    QTest::newRow("largest transfer") << cap100 << qint64(1) << std::numeric_limits<qint64>::max() << qint64(1000);
    // The excess is 2^62 - 1 over a cap of 2^62, just short of 1000 ms, so truncation gives 999
    // where rounding on the way would give 1000.
    QTest::newRow("largest cap") << cap(QJsonValue(qint64(1) << 62)) << qint64(1)
                                 << std::numeric_limits<qint64>::max() << qint64(999);
    // The excess is 2^55, a 32nd of the cap: 1000 / 32 is 31.25, cut to 31. Multiplying 2^55 by
    // 1000 first would overflow qint64.
    QTest::newRow("large cap, small excess") << cap(QJsonValue(qint64(1) << 60)) << qint64(1)
                                             << (qint64(1) << 60) + (qint64(1) << 55) << qint64(31);

    // 10000 bytes per ms is a hundred times the cap of 100, so a pause of 0 shows that no cap
    // applies.
    QJsonObject switchedOff = cap100;
    switchedOff.insert(QStringLiteral("download_max_switch"), false);
    QTest::newRow("cap switch off") << switchedOff << qint64(1000) << qint64(10000000) << qint64(0);
    // A cap that is not a whole number means no cap.
    QTest::newRow("cap as text") << cap(QStringLiteral("100")) << qint64(1000) << qint64(10000000) << qint64(0);
    QTest::newRow("fractional cap") << cap(100.5) << qint64(1000) << qint64(10000000) << qint64(0);
    QTest::newRow("cap as flag") << cap(true) << qint64(1000) << qint64(10000000) << qint64(0);
    QTest::newRow("cap null") << cap(QJsonValue::Null) << qint64(1000) << qint64(10000000) << qint64(0);
    QTest::newRow("cap too large") << cap(1e300) << qint64(1000) << qint64(10000000) << qint64(0);
    QTest::newRow("negative cap") << cap(-5) << qint64(1000) << qint64(10000000) << qint64(0);
    QTest::newRow("cap missing") << parse(R"({"download_max_switch":true})") << qint64(1000) << qint64(10000000)
                                 << qint64(0);
}

void tst_DownloadLimit::readPause()
{
    QFETCH(QJsonObject, setting);
    QFETCH(qint64, elapsed);
    QFETCH(qint64, bytes);
    QFETCH(qint64, pause);

    ClockedLimit clocked;
    clocked.limit.loadSetting(setting);
    QCOMPARE(clocked.limit.delayToRead(elapsed, bytes), pause);
}

// The timer is set for the next edge of the cap window and again at each firing: 18 hours from
// 07:00 to 01:00, then 5 to 06:00, then 19 to 01:00. Loading outside the window leaves the cap at
// 0, so bytesPerSecChanged is not emitted.
void tst_DownloadLimit::capWindowFollowsClock()
{
    ClockedLimit clocked;
    clocked.now = QTime(7, 0);
    QSignalSpy capChanged(&clocked.limit, &XDownloadLimit::bytesPerSecChanged);
    clocked.limit.loadSetting(cappedBetween(50, QStringLiteral("01:00"), QStringLiteral("06:00")));
    QCOMPARE(clocked.limit.bytesPerSec(), 0);
    QVERIFY(capChanged.isEmpty());
    QCOMPARE(clocked.timer()->interval(), 64800000);
    QCOMPARE(clocked.limit.delayToRead(1000, 10000000), 0);

    clocked.fireTimerAt(QTime(1, 0));
    QCOMPARE(clocked.limit.bytesPerSec(), 50);
    QCOMPARE(capChanged.count(), 1);
    QCOMPARE(clocked.timer()->interval(), hours(5));
    QCOMPARE(clocked.limit.delayToRead(1000, 100000), 1000);

    clocked.fireTimerAt(QTime(6, 0));
    QCOMPARE(clocked.limit.bytesPerSec(), 0);
    QCOMPARE(capChanged.count(), 2);
    QCOMPARE(clocked.timer()->interval(), hours(19));
}

// With the cap switched off the window has nothing to turn on, so the timer must stay idle.
void tst_DownloadLimit::capWindowNeedsCapSwitch()
{
    ClockedLimit clocked;
    clocked.now = QTime(7, 0);
    QJsonObject setting = cappedBetween(50, QStringLiteral("01:00"), QStringLiteral("06:00"));
    setting.insert(QStringLiteral("download_max_switch"), false);
    clocked.limit.loadSetting(setting);
    QCOMPARE(clocked.limit.bytesPerSec(), 0);
    QVERIFY(!clocked.timer()->isActive());
}

void tst_DownloadLimit::capWindowHoldingOnlyItsStartEnds()
{
    // A cap window written across midnight holds only its start instant; the cap must
    // not stay on once that instant has passed.
    ClockedLimit clocked;
    clocked.now = QTime(22, 0);
    clocked.limit.loadSetting(cappedBetween(50, QStringLiteral("22:00"), QStringLiteral("06:00")));
    QCOMPARE(clocked.limit.bytesPerSec(), 50);
    QVERIFY(clocked.timer()->isActive());

    // One millisecond past the start is already outside, and the next start is a day less that
    // millisecond away.
    clocked.fireTimerAt(QTime(22, 0, 0, 1));
    QCOMPARE(clocked.limit.bytesPerSec(), 0);
    QCOMPARE(clocked.timer()->interval(), hours(24) - 1);
}

void tst_DownloadLimit::reservedStorageFollowsStorageWarning()
{
    // Read once per process, so this is the only reading of it here; the file download
    // tests check the default of 500 MiB.
    XEnvironment::varRef(QStringLiteral("warning.storage")) = QStringLiteral("1000000000");
    // The result is the variable's byte count plus 32 MiB: 1000000000 + 33554432.
    QCOMPARE(XDownloadLimit::reservedStorageSpace(), Q_INT64_C(1033554432));
}

int main(int argc, char **argv)
{
    // Constructed first and so destroyed last, after the test and the application.
    SereluxTest::IsolatedHome home;
    QCoreApplication app(argc, argv);
    XEnvironment::initialize(QStringLiteral("Serelux"), QStringLiteral("tst_downloadlimit"), QStringLiteral("1.0"));
    tst_DownloadLimit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_downloadlimit.moc"
