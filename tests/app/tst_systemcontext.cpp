/*
 * Runs SystemContext against simulated monitors and a settings store of its own, and checks what
 * it reads, writes, signals and sends. The test functions share one process-wide store: init()
 * empties it, a test fills in what start-up should find, then builds the context. Monitor tests
 * declare a Monitors object first, request a list with buildList() and then act on the models.
 * Much of the work under test happens on queue threads and comes back through the GUI thread's
 * event loop, so results are awaited with QTRY macros, and a check made without waiting is a claim
 * about order. cleanup() waits for the queue threads to end before the next test starts.
 */
#include "GuiThreadTestLog.h"
#include "IsolatedHome.h"
#include "LockedList.h"
#include "LogCapture.h"
#include "ProgramSettings.h"
#include "SimulatedDisplays.h"
#include "SrMonitorModel.h"
#include "SrServerLocation.h"
#include "SystemContext.h"
#include "XEnvironment.h"
#include "XPlatform.h"
#include "XSealedSettings.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMetaProperty>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <climits>
#include <memory>

namespace {

// Building models reads every monitor over DDC/CI; give a loaded machine room.
constexpr int ListTimeoutMs = 30000;

// Sees a value as soon as a running context has set it, before it is on the disk, because
// QSettings objects for the same file share their data within a process. A missing key gives an
// invalid QVariant, which is not equal to QVariant(false).
QVariant stored(const char *key)
{
    return QSettings().value(QLatin1String(key));
}

// To be what start-up reads, a value has to be stored before the SystemContext is constructed.
void store(const char *key, const QVariant &value)
{
    QSettings().setValue(QLatin1String(key), value);
}

// An unknown name gives an invalid property. In settersStoreAndSignalInTheirOrder() a misspelt row
// then fails, because setProperty() returns false for a property that is not declared.
QMetaProperty propertyOf(const QObject &object, const char *name)
{
    return object.metaObject()->property(object.metaObject()->indexOfProperty(name));
}

// Simulated monitors given as "profile" or "profile:serial", answering without delay.
class Monitors
{
public:
    // The text before the first colon names the profile and the rest is the serial number:
    // "sensors:SERIAL-A" gives profile "sensors" with serial "SERIAL-A". Without a colon the
    // profile keeps its own serial.
    explicit Monitors(const QStringList &specs)
    {
        for (const QString &spec : specs) {
            // The name has to be a known profile, since the result is dereferenced at once.
            SimulatedMonitorProfile profile = *SimulatedProfiles::profile(spec.section(u':', 0, 0));
            if (spec.contains(u':'))
                profile.serial = spec.section(u':', 1);
            // The platform and the list get the same object, so a test that unplugs or silences
            // monitors.at(i) changes the monitor the program talks to.
            auto monitor = std::make_shared<SimulatedMonitor>(profile);
            monitor->setTiming({std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
            displays.platform->addMonitor(monitor);
            monitors.append(monitor);
        }
    }

    // The tests declare their Monitors before their SystemContext, so the context is destroyed
    // first, while the displays still exist.
    SereluxTest::SimulatedDisplays displays;
    QList<std::shared_ptr<SimulatedMonitor>> monitors;
};

// Requests a list and waits until it is built and the reconnect step has run.
bool buildList(SystemContext &context)
{
    // qWaitFor() checks its condition before it runs the event loop, so this relies on the list
    // being marked busy by the time updateMonitorModelList() returns. On a timeout the result is
    // false, which is why callers wrap the call in QVERIFY.
    context.updateMonitorModelList();
    return QTest::qWaitFor([&] { return !context.monitorModelListIsBusy(); }, ListTimeoutMs);
}

// Threads of this process that run a queue of the given name (the system shows each thread's name).
int runningQueueThreads(const QStringList &names)
{
    // Linux cuts a thread's name to 15 characters. "SystemContext" has 13 and "MonitorModel" 12,
    // so both compare whole; a longer queue name would have to be passed in its cut form.
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        // A thread can end between the directory listing and this line. Its file then fails to
        // open and the thread is not counted, which is the right answer. The name is read with a
        // trailing newline, hence trimmed().
        if (comm.open(QIODevice::ReadOnly) && names.contains(QString::fromUtf8(comm.readAll().trimmed())))
            ++count;
    }
    return count;
}

// Keeps the order of the models. A model whose monitor has not answered yet contributes an empty
// string.
QStringList serialsOf(const QList<SrMonitorModel *> &models)
{
    QStringList serials;
    for (const SrMonitorModel *model : models)
        serials.append(model->serialNumber());
    return serials;
}

// Reads the key's stored value whenever a signal arrives.
class StoreProbe : public QObject
{
    Q_OBJECT

public:
    explicit StoreProbe(const QString &key)
        : m_key(key)
    {
    }

    // Holds one entry per signal received, so its size is also the number of signals.
    QVariantList seen;

public Q_SLOTS:
    // Runs inside the emit, since probe and context live on the same thread. An invalid entry
    // therefore means that the setter signalled before it stored the value.
    void record() { seen.append(QSettings().value(m_key)); }

private:
    QString m_key;
};

// The program's settings format, noting which thread writes the file.
class SettingsWriters
{
public:
    // QSettings calls this on whichever thread is syncing, so the current thread is the one that
    // pays for the disk access. The content comes from the program's own writer and its result is
    // passed on unchanged.
    static bool write(QIODevice &device, const QSettings::SettingsMap &map)
    {
        s_threads.append(QThread::currentThread());
        return writeSealedSettings(device, map);
    }

    static void install()
    {
        // setDefaultFormat() applies to QSettings objects constructed without a format, which is
        // how these tests open the store. setPath() does not affect existing objects, so main()
        // calls install() before the tests open one.
        const QSettings::Format format = QSettings::registerFormat(QStringLiteral("xsettings"), readSealedSettings,
                                                                   &SettingsWriters::write, Qt::CaseSensitive);
        QSettings::setPath(format, QSettings::UserScope, XEnvironment::homeDirPath());
        QSettings::setDefaultFormat(format);
    }

    static QList<QThread *> threads() { return s_threads.items(); }
    // Call this right before the step whose writes are to be judged; init() has already written on
    // the GUI thread.
    static void forget() { s_threads.clear(); }

private:
    // Static because QSettings takes a plain function pointer for writing, which cannot carry an
    // object. Locked because writes are noted on one thread and read on another.
    static inline SereluxTest::LockedList<QThread *> s_threads;
};

} // namespace

class TestSystemContext : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { GuiThreadTestLog::install(); }

    void init()
    {
        // The sync() puts the emptied store on the disk, so that tests which read the file itself
        // do not find values from the test before.
        QSettings settings;
        settings.clear();
        settings.sync();
        // The login item is reset separately through XPlatform, because
        // autoStartRegistersTheLoginItem() turns it on and expects to find it off.
        XPlatform::setAutoStartEnabled(false);
    }

    // A queue's thread ends after its last handle is gone and is then deleted
    // on the GUI thread; let that happen before the next test and before exit.
    void cleanup()
    {
        // Waits in the event loop, so whatever the ending queues still send to this thread is
        // delivered meanwhile.
        QTRY_COMPARE_WITH_TIMEOUT(runningQueueThreads({"SystemContext", "MonitorModel"}), 0, ListTimeoutMs);
        QCoreApplication::sendPostedEvents();
        // A plain sendPostedEvents() holds back deletions requested with deleteLater() at the
        // current event loop level, so they are asked for by type. This comes second because the
        // events delivered first may request further deletions.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void cleanStoreGivesDefaults()
    {
        SystemContext context;
        QVERIFY(context.isFirstRun());
        QVERIFY(context.autoCheckUpdate());
        QCOMPARE(context.autoStart(), XPlatform::isAutoStartEnabled());
        QCOMPARE(context.keepRunning(), false);
        QCOMPARE(context.timerStartMinimize(), false);
        QCOMPARE(context.floatingWindowEnable(), false);
        QCOMPARE(context.isDisclaimer(), false);
        QCOMPARE(context.reminderSound(), false);
        QCOMPARE(context.countdownSound(), false);
        QCOMPARE(context.startCountDownTime(), 1800000);
        QCOMPARE(context.breakTime(), 600000);
        QCOMPARE(context.countDownLoopCount(), 0);
        QCOMPARE(context.currentSereloMode(), SystemContext::BreakReminder);
        QCOMPARE(context.currentTheme(), QStringLiteral("Light"));
        QCOMPARE(context.isSingedGdpr(), false);
        QCOMPARE(context.lowLightReminder(), false);
        QCOMPARE(context.distanceReminder(), false);
        QCOMPARE(context.screenGoalTime(), 2);
        QVERIFY(context.unSupportUpdateList().isEmpty());
        // The constructor has already recorded the running version, the one main() sets, so the
        // next start on this store is not a first run.
        QCOMPARE(stored("ota/recordVersion").toString(), QStringLiteral("1.2.13.0"));
        // The option starts true before the store is read, so its stored false is written back.
        QCOMPARE(stored("app/KeepRunning"), QVariant(false));
    }

    // Writing the file waits for the disk; the window comes up meanwhile.
    void startUpWritesTheSettingsOffTheGuiThread()
    {
        const QString path = QSettings().fileName();
        // init() wrote the file on this very thread. Without this call the last check would find
        // that write and fail.
        SettingsWriters::forget();
        SystemContext context;
        QTRY_COMPARE_WITH_TIMEOUT(sealedSettingsOnDisk(path).value(QStringLiteral("ota/recordVersion")).toString(),
                                  QStringLiteral("1.2.13.0"), ListTimeoutMs);
        // Taken once the version has arrived. The other start-up values are expected in the same
        // file by then, without further waiting.
        const QSettings::SettingsMap written = sealedSettingsOnDisk(path);
        QCOMPARE(written.value(QStringLiteral("app/KeepRunning")), QVariant(false));
        QCOMPARE(written.value(QStringLiteral("timerControl/StartCountDownTime")), QVariant(1800000));
        // With no recorded write the next check would pass without proving anything.
        QVERIFY(!SettingsWriters::threads().isEmpty());
        QVERIFY(!SettingsWriters::threads().contains(QThread::currentThread()));
    }

    // The consent step comes after start-up on the same queue: what start-up set is on
    // the disk by then.
    void startUpSettingsAreOnDiskBeforeTheConsent()
    {
        // The number is read from the shipped resource so that the stored consent counts as given
        // to the current text; otherwise start-up would hold it back and the wait below would time
        // out.
        QFile shipped(QStringLiteral(":/gdpr/gdpr.version"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        store("gdprVersion", shipped.readAll().trimmed().toInt());
        store("app/Disclaimer", true);
        QSettings().sync();
        const QString path = QSettings().fileName();
        QSettings::SettingsMap onDiskAtConsent;
        SystemContext context;
        // The file is read at the moment of the signal and not after the wait, because by then a
        // late write could have caught up and hidden a wrong order. The captured variables are
        // declared before the context and so outlive it.
        connect(&context, &SystemContext::isDisclaimerChanged, &context,
                [&] { onDiskAtConsent = sealedSettingsOnDisk(path); });
        QTRY_VERIFY_WITH_TIMEOUT(context.isDisclaimer(), ListTimeoutMs);
        QCOMPARE(onDiskAtConsent.value(QStringLiteral("ota/recordVersion")).toString(), QStringLiteral("1.2.13.0"));
        QCOMPARE(onDiskAtConsent.value(QStringLiteral("app/ScreenGoalTime")), QVariant(2));
    }

    // What start-up writes back is what was stored: an ordinary start leaves the file alone.
    void ordinaryStartWritesNothing()
    {
        const QString path = QSettings().fileName();
        {
            SystemContext first;
        }
        // The first context has filled the empty store with defaults. Its write has to reach the
        // file before the writers are forgotten, or it would be counted against the second start.
        QTRY_VERIFY_WITH_TIMEOUT(sealedSettingsOnDisk(path).contains(QStringLiteral("ota/recordVersion")), ListTimeoutMs);
        SettingsWriters::forget();
        {
            SystemContext context;
            QCOMPARE(context.startCountDownTime(), 1800000);
        }
        // Runs what the context left queued for this thread, so that a late write is noted as
        // well.
        QCoreApplication::processEvents();
        QCOMPARE(SettingsWriters::threads(), QList<QThread *>());
    }

    void firstRunFollowsStoredVersion_data()
    {
        QTest::addColumn<QString>("recorded"); // null: never stored
        QTest::addColumn<bool>("firstRun");
        QTest::newRow("never stored") << QString() << true;
        QTest::newRow("same version") << "1.2.13.0" << false;
        QTest::newRow("older version") << "1.2.12.9" << true;
        QTest::newRow("newer, shorter version") << "1.3" << false;
        QTest::newRow("not a version") << "garbage" << true;
    }
    void firstRunFollowsStoredVersion()
    {
        QFETCH(QString, recorded);
        QFETCH(bool, firstRun);
        // A null string leaves the key absent, which is a different case from storing an empty
        // value.
        if (!recorded.isNull())
            store("ota/recordVersion", recorded);
        SystemContext context;
        QCOMPARE(context.isFirstRun(), firstRun);
        // The running version replaces whatever was recorded, including the newer 1.3.
        QCOMPARE(stored("ota/recordVersion").toString(), QStringLiteral("1.2.13.0"));
    }

    void optionsPersist()
    {
        {
            SystemContext context;
            context.setKeepRunning(true);
            context.setFloatingWindowEnable(true);
            context.setBreakTime(300000);
            // A negative count has to come back as it was set, without being clamped to 0.
            context.setCountDownLoopCount(-1);
            context.setCurrentSereloMode(SystemContext::MonitorLock);
            context.setCurrentTheme(QStringLiteral("Dark"));
            context.setSingedGdpr(true);
            context.setScreenGoalTime(6);
        }
        // The first context is gone at this point, so the second can know these values only from
        // the store.
        QSettings().sync();
        SystemContext context;
        QVERIFY(!context.isFirstRun());
        QVERIFY(context.keepRunning());
        QVERIFY(context.floatingWindowEnable());
        QCOMPARE(context.breakTime(), 300000);
        QCOMPARE(context.countDownLoopCount(), -1);
        QCOMPARE(context.currentSereloMode(), SystemContext::MonitorLock);
        QCOMPARE(context.currentTheme(), QStringLiteral("Dark"));
        QVERIFY(context.isSingedGdpr());
        QCOMPARE(context.screenGoalTime(), 6);
        // The mode is stored as its number, so renumbering the enumerators would change the
        // meaning of stores that already exist.
        QCOMPARE(stored("app/CurrentSereloMode"), QVariant(2));
    }

    // Bool options are in the store when their signal arrives; numbers and the
    // theme signal first and are stored afterwards. An equal value does nothing.
    void settersStoreAndSignalInTheirOrder_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("storedBeforeSignal");
        // The property name also names the row. The value in a row must differ from the default
        // that cleanStoreGivesDefaults() lists, since a setter given an equal value sends no
        // signal and the probe would stay empty.
        const auto row = [](const char *property, const char *key, const QVariant &value, bool storedBeforeSignal) {
            QTest::newRow(property) << QByteArray(property) << QByteArray(key) << value << storedBeforeSignal;
        };
        row("keepRunning", "app/KeepRunning", true, true);
        row("autoCheckUpdate", "ota/AutoCheckUpdate", false, true);
        row("isDisclaimer", "app/Disclaimer", true, true);
        row("isSingedGdpr", "app/singedGDPR", true, true);
        row("distanceReminder", "app/distanceReminder", true, true);
        row("startCountDownTime", "timerControl/StartCountDownTime", 60000, false);
        row("breakTime", "timerControl/BreakTime", 1000, false);
        // Given as a number because the store holds the mode as a number and the last check
        // compares the two as text.
        row("currentSereloMode", "app/CurrentSereloMode", int(SystemContext::TenMinBreak), false);
        row("currentTheme", "app/CurrentTheme", QStringLiteral("Dark"), false);
        row("screenGoalTime", "app/ScreenGoalTime", 8, false);
    }
    void settersStoreAndSignalInTheirOrder()
    {
        QFETCH(QByteArray, property);
        QFETCH(QByteArray, key);
        QFETCH(QVariant, value);
        QFETCH(bool, storedBeforeSignal);
        SystemContext context;
        const QMetaProperty meta = propertyOf(context, property);

        // Start-up may have written the key already. With it removed, its presence later on shows
        // that the setter has stored something.
        QSettings().remove(QLatin1String(key));
        QSignalSpy changed(&context, meta.notifySignal());
        // Sets the value the property already has: the call succeeds, but nothing is signalled and
        // the key stays absent.
        QVERIFY(context.setProperty(property, context.property(property)));
        QCOMPARE(changed.size(), 0);
        QVERIFY(!QSettings().contains(QLatin1String(key)));

        StoreProbe probe{QString::fromLatin1(key)};
        // The signal is known only at run time, through the property, so the slot has to be looked
        // up as a QMetaMethod too.
        connect(&context, meta.notifySignal(), &probe,
                probe.metaObject()->method(probe.metaObject()->indexOfSlot("record()")));
        QVERIFY(context.setProperty(property, value));
        QCOMPARE(probe.seen.size(), 1);
        // The key was removed above, so a valid value here can only have been stored before the
        // signal went out.
        QCOMPARE(probe.seen.first().isValid(), storedBeforeSignal);
        QCOMPARE(stored(key.constData()).toString(), value.toString());
    }

    void storedConsentIsAppliedLater_data()
    {
        // Subtracted from the shipped version number: 0 stores a consent to the current text, 1 a
        // consent to the text one version older.
        QTest::addColumn<int>("answeredBehind");
        QTest::addColumn<bool>("applied");

        QTest::newRow("current privacy text") << 0 << true;
        // A consent to an older text waits for the answer to the one shipped now.
        QTest::newRow("older privacy text") << 1 << false;
    }

    void storedConsentIsAppliedLater()
    {
        QFETCH(int, answeredBehind);
        QFETCH(bool, applied);

        QFile shipped(QStringLiteral(":/gdpr/gdpr.version"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        store("gdprVersion", shipped.readAll().trimmed().toInt() - answeredBehind);
        store("app/Disclaimer", true);
        // The lookup is a single instance for the whole process and keeps what an earlier row
        // left, so it starts from a known state.
        SrServerLocation::instance()->setQueryWithIpEnabled(false);
        SereluxTest::LogCapture log;
        SystemContext context;
        QSignalSpy changed(&context, &SystemContext::isDisclaimerChanged);
        // Nothing can reach the GUI thread before it runs its event loop again.
        QVERIFY(!context.isDisclaimer());
        // Waits for the log line and not for isDisclaimer(), because in the "older privacy text"
        // row the flag stays false and there would be nothing to wait for. The line appears in
        // both rows once the decision is made.
        QTRY_VERIFY_WITH_TIMEOUT(!log.messages(QStringLiteral("[consent]")).isEmpty(), 10000);
        QCOMPARE(context.isDisclaimer(), applied);
        QCOMPARE(changed.size(), applied ? 1 : 0);
        // The consent reaches the region lookup.
        QCOMPARE(SrServerLocation::instance()->queryWithIpEnabled(), applied);
        // Holding a consent back does not erase it: the stored answer is still true in both rows.
        QCOMPARE(stored("app/Disclaimer").toBool(), true);

        // A refusal replaces the stored consent, also one that was held back.
        context.setDisclaimer(false);
        QVERIFY(!context.isDisclaimer());
        QCOMPARE(stored("app/Disclaimer").toBool(), false);
        QVERIFY(!SrServerLocation::instance()->queryWithIpEnabled());
    }

    void autoStartRegistersTheLoginItem()
    {
        SystemContext context;
        QVERIFY(!XPlatform::isAutoStartEnabled());
        context.setAutoStart(true);
        // Checked without waiting, so the setter has to register the login item before it returns.
        QVERIFY(XPlatform::isAutoStartEnabled());
        QCOMPARE(stored("app/autoStart"), QVariant(true));
    }

    void recordedModelOnTheEndOfLifeListIsFlaggedAtStart()
    {
        // Only the second of the two models is on the end-of-life list. No monitor is attached and
        // no list requested, so the flag has to come from the recorded names alone.
        store("app/recordMonitor", QStringList{"E27SX", "T22A01"});
        SystemContext context;
        QCOMPARE(context.unSupportUpdateList(), QStringList{"T22A01"});
        QCOMPARE(stored("app/unSupportUpdateList").toStringList(), QStringList{"T22A01"});
        QVERIFY(context.isEolMonitor(QStringLiteral("T22A01")));
        // Model names are matched with their case.
        QVERIFY(!context.isEolMonitor(QStringLiteral("t22a01")));
    }

    void initialSelection_data()
    {
        // The rows describe these rules: a single monitor is selected whether supported or not;
        // among several, a sole supported one wins; with two supported ones, the last monitor
        // decides, and both its name and its serial must match. Otherwise nothing is selected. For
        // example "B24LB" with serial CVB24LB99999 matches the name of the second monitor but not
        // its serial, so the result is -1.
        QTest::addColumn<QStringList>("monitors");
        QTest::addColumn<QStringList>("lastMonitor"); // name and serial; empty: never stored
        QTest::addColumn<int>("current");             // index in the list, -1: none
        QTest::newRow("one unsupported") << QStringList{"othermaker"} << QStringList() << 0;
        QTest::newRow("one supported") << QStringList{"lowblue"} << QStringList() << 0;
        QTest::newRow("unsupported and supported") << QStringList{"othermaker", "sensors"} << QStringList() << 1;
        QTest::newRow("two supported, last is the second")
            << QStringList{"sensors", "lowblue"} << QStringList{"B24LB", "CVB24LB01873"} << 1;
        QTest::newRow("two supported, serial differs")
            << QStringList{"sensors", "lowblue"} << QStringList{"B24LB", "CVB24LB99999"} << -1;
        QTest::newRow("two supported, nothing stored") << QStringList{"sensors", "lowblue"} << QStringList() << -1;
        QTest::newRow("same model, the serial decides")
            << QStringList{"sensors:SERIAL-A", "sensors:SERIAL-B"} << QStringList{"E27SX", "SERIAL-B"} << 1;
        QTest::newRow("two unsupported") << QStringList{"othermaker", "othermaker"} << QStringList() << -1;
    }
    void initialSelection()
    {
        QFETCH(QStringList, monitors);
        QFETCH(QStringList, lastMonitor);
        QFETCH(int, current);
        if (!lastMonitor.isEmpty()) {
            store("app/LastMonitor", lastMonitor.at(0));
            store("app/LastMonitorSerialNumber", lastMonitor.at(1));
        }
        Monitors attached(monitors);
        SystemContext context;
        QVERIFY(buildList(context));
        QCOMPARE(context.monitorModelList().size(), monitors.size());
        context.initialDevieceSelect();
        // The list keeps the order in which the monitors were attached, so the row's index can be
        // used on it directly.
        SrMonitorModel *expected = current < 0 ? nullptr : context.monitorModelList().at(current);
        QCOMPARE(context.currentMonitorModel(), expected);
    }

    void selectingAnUnsupportedMonitorForgetsTheLastOne()
    {
        Monitors attached({"othermaker"});
        SystemContext context;
        QVERIFY(buildList(context));
        context.initialDevieceSelect();
        QCOMPARE(context.currentSerialNumber(), QStringLiteral("Unknown"));
        // The stored text is "Unknow" while currentSerialNumber() gives "Unknown". Stores in use
        // hold the first spelling, so the two are checked separately.
        QCOMPARE(stored("app/LastMonitor").toString(), QStringLiteral("Unknow"));
        QCOMPARE(stored("app/LastMonitorSerialNumber").toString(), QStringLiteral("Unknow"));
        QVERIFY(!QSettings().contains(QStringLiteral("app/recordMonitor")));

        // Selecting the model that is already current must not announce a change.
        QSignalSpy about(&context, &SystemContext::currentMonitorModelaboutToChanged);
        context.setCurrentMonitorModel(context.currentMonitorModel());
        QCOMPARE(about.size(), 0);
    }

    void newRequestClearsTheCurrentMonitorFirst()
    {
        Monitors attached({"sensors"});
        SystemContext context;
        QVERIFY(buildList(context));
        context.initialDevieceSelect();
        // Kept for comparing pointers. After the new list is built these models may be deleted, so
        // they must not be dereferenced.
        const QList<SrMonitorModel *> oldList = context.monitorModelList();
        QVERIFY(context.currentMonitorModel());

        QStringList events;
        // Both handlers note the state they find during the emit. The current model must still be
        // set at "about" and be gone at "changed" while the old list is still in place, so that
        // listeners let go of a model before it is replaced.
        connect(&context, &SystemContext::currentMonitorModelaboutToChanged, this, [&] {
            events.append(context.currentMonitorModel() ? "about(current)" : "about(none)");
        });
        connect(&context, &SystemContext::currentMonitorModelChanged, this, [&] {
            const bool oldModels = context.monitorModelList() == oldList;
            events.append(QStringLiteral("changed(%1, %2)")
                              .arg(context.currentMonitorModel() ? "current" : "none", oldModels ? "old" : "new"));
        });
        // A QPointer turns null when its object is deleted, so the deletion can be seen without
        // touching the model.
        const QPointer<SrMonitorModel> replaced = oldList.constFirst();
        QVERIFY(buildList(context));
        QCOMPARE(events.first(), QStringLiteral("about(current)"));
        QCOMPARE(events.at(1), QStringLiteral("changed(none, old)"));
        QVERIFY(context.monitorModelList() != oldList);
        // The replaced model goes once the SystemContext queue is past it, not with the context.
        QTRY_VERIFY_WITH_TIMEOUT(replaced.isNull(), ListTimeoutMs);
        // initialDevieceSelect() is not called again after the second list, yet the serial number
        // is that of the monitor selected before.
        QCOMPARE(context.currentSerialNumber(), QStringLiteral("CVE27SX00451"));
    }

    void reconnectFindsTheSameMonitorBySerial()
    {
        // Both monitors have the same profile, so the serial number is what tells them apart.
        Monitors attached({"sensors:SERIAL-B", "sensors:SERIAL-A"});
        SystemContext context;
        QVERIFY(buildList(context));
        context.setCurrentMonitorModel(context.monitorModelList().at(0));
        QCOMPARE(context.currentSerialNumber(), QStringLiteral("SERIAL-B"));

        QSignalSpy success(&context, &SystemContext::monitorReconnectSuccess);
        context.setMonitorReconnect(true);
        attached.monitors.at(0)->setConnected(false);
        QVERIFY(buildList(context));
        QCOMPARE(serialsOf(context.monitorModelList()), QStringList{"SERIAL-A"});
        QCOMPARE(context.currentMonitorModel(), nullptr);
        // The monitor was not in this list, so the request to reconnect stays open for the next
        // one.
        QVERIFY(context.monitorReconnect());

        // Switched on before the spy is made, so that the signal of this call is not counted as a
        // restart.
        context.setLowLightReminder(true);
        QSignalSpy pollingRestart(&context, &SystemContext::lowLightReminderChanged);
        attached.monitors.at(0)->setConnected(true);
        QVERIFY(buildList(context));
        QVERIFY(context.currentMonitorModel());
        QCOMPARE(context.currentMonitorModel()->serialNumber(), QStringLiteral("SERIAL-B"));
        QCOMPARE(success.size(), 1);
        QVERIFY(!context.monitorReconnect());
        // The reconnected monitor's settings are read again, which restarts the sensor polling.
        QTRY_COMPARE_WITH_TIMEOUT(pollingRestart.size(), 1, ListTimeoutMs);
    }

    // A monitor that does not answer may be waking up or may never answer: the list
    // takes it in after its first read rather than after the seconds of its whole test,
    // and its values follow once it answers.
    void silentMonitorHoldsUpTheListForOneReadOnly()
    {
        Monitors attached({"sensors:ANSWERS", "sensors:SILENT"});
        const std::shared_ptr<SimulatedMonitor> silent = attached.monitors.at(1);
        // INT_MAX keeps the fault in place for the whole test; the later call with 0 ends it.
        silent->failNextTransfers(SimulatedMonitor::BusFault::NotAcknowledged, INT_MAX);
        SystemContext context;
        QVERIFY(buildList(context));
        const QList<SrMonitorModel *> list = context.monitorModelList();
        QCOMPARE(serialsOf(list), (QStringList{"ANSWERS", QString()}));
        QVERIFY(list.at(0)->isStartedUp());
        QVERIFY(!list.at(1)->isStartedUp());

        silent->failNextTransfers(SimulatedMonitor::BusFault::NotAcknowledged, 0);
        // No new list is requested here: the model itself has to notice that its monitor answers.
        QTRY_VERIFY_WITH_TIMEOUT(list.at(1)->isStartedUp(), ListTimeoutMs);
        QCOMPARE(list.at(1)->serialNumber(), QStringLiteral("SILENT"));
        QCOMPARE(list.at(1)->displayBrightness(), silent->feature(0x10).value().current);
        // The same model objects are still listed, so the late answer did not lead to a rebuilt
        // list.
        QCOMPARE(context.monitorModelList(), list);
    }

    // A replaced model whose monitor does not answer gives up its start-up test: its
    // deletion, on the GUI thread, waits for its queue, which would otherwise be busy
    // with the test's eleven reads and their pauses.
    void replacedSilentModelGivesUpItsTest()
    {
        Monitors attached({"sensors:SILENT"});
        const std::shared_ptr<SimulatedMonitor> silent = attached.monitors.at(0);
        silent->failNextTransfers(SimulatedMonitor::BusFault::NotAcknowledged, INT_MAX);
        SystemContext context;
        QVERIFY(buildList(context));
        const QPointer<SrMonitorModel> replaced = context.monitorModelList().constFirst();
        QVERIFY(!replaced->isStartedUp());

        silent->setConnected(false);
        QVERIFY(buildList(context));
        QTRY_VERIFY_WITH_TIMEOUT(replaced.isNull(), ListTimeoutMs);
        const QList<SimulatedMonitor::Transfer> transfers = silent->transfers();
        // In a DDC/CI request the feature code follows the source address, length and command
        // bytes, so it is byte 3. Shorter transfers are skipped by the size check.
        const auto versionReads = std::count_if(transfers.cbegin(), transfers.cend(), [](const auto &transfer) {
            return transfer.sent.size() > 3 && quint8(transfer.sent.at(3)) == 0xDF;
        });
        // A test run to its end would send 11 * 10 = 110 such requests to a silent monitor. A
        // lower count shows that it was cut short.
        constexpr int WholeTest = 11 * 10; // reads of the test, tries of a read
        QVERIFY2(versionReads < WholeTest, qPrintable(QString::number(versionReads)));
    }

    void readyToQuitWaitsForTheVolumeWrite()
    {
        Monitors attached({"sensors"});
        SystemContext context;
        QVERIFY(buildList(context));
        context.initialDevieceSelect();
        QVERIFY(context.currentMonitorModel());
        // The write and its read-back take the transport's pacing on the queue's thread.
        context.setVolume(42);
        context.readyToQuit();

        // Read right after readyToQuit() without running the event loop, so that call itself has
        // to wait for the write. The context's own value arrives through the event loop and is
        // awaited below.
        QCOMPARE(attached.monitors.constFirst()->feature(0x62)->current, 42);
        QTRY_COMPARE_WITH_TIMEOUT(context.volume(), 42, ListTimeoutMs);
        QCOMPARE(context.volumeIsBusy(), 0);
    }

    void pendingWritesReachTheMonitorAtExit()
    {
        Monitors attached({"sensors"});
        // Held by pointer so that the test can destroy the context at a chosen moment and look at
        // the monitor afterwards.
        auto context = std::make_unique<SystemContext>();
        QVERIFY(buildList(*context));
        context->initialDevieceSelect();
        SrMonitorModel *model = context->currentMonitorModel();
        QVERIFY(model);
        // A settings re-read keeps the queue busy (it pauses after asking the monitor's
        // queue for its reads), so the volume write waits behind it.
        const std::shared_ptr<SimulatedMonitor> monitor = attached.monitors.constFirst();
        // With the earlier transfers gone, the first new one shows that the re-read has begun and
        // the queue is busy.
        monitor->clearTransfers();
        context->syncOSDSettings();
        QTRY_VERIFY_WITH_TIMEOUT(!monitor->transfers().isEmpty(), ListTimeoutMs);
        context->setVolume(42);
        model->setDisplayBrightness(17);
        // Both writes, one through the context and one through the model, have to be carried out
        // before the destructor returns. The model must not be used after this line.
        context.reset();

        QCOMPARE(monitor->feature(0x62)->current, 42);
        QCOMPARE(monitor->feature(0x10)->current, 17);
    }

    void endOfLifeMonitorIsRecordedOnce()
    {
        Monitors attached({"eol", "sensors"});
        SystemContext context;
        QSignalSpy unsupported(&context, &SystemContext::unSupportUpdateListChanged);
        QVERIFY(buildList(context));
        // The second list finds the same two monitors again; neither the signal nor the stored
        // names may be repeated.
        QVERIFY(buildList(context));
        QCOMPARE(unsupported.size(), 1);
        QCOMPARE(context.unSupportUpdateList(), QStringList{"T22A01"});
        QCOMPARE(stored("app/unSupportUpdateList").toStringList(), QStringList{"T22A01"});
        QCOMPARE(stored("app/recordMonitor").toStringList(), (QStringList{"T22A01", "E27SX"}));
    }
};

int main(int argc, char **argv)
{
    // Declared first and so destroyed last, after the application and the tests have finished with
    // the home directory.
    SereluxTest::IsolatedHome home;
    XEnvironment::initialize(QStringLiteral("tst_systemcontext"), QStringLiteral("tst_systemcontext"),
                             QStringLiteral("1.2.13.0"));
    SettingsWriters::install();
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2.13.0"));
    TestSystemContext test;
    // There is no exec() call: events for the GUI thread are delivered only while a test waits or
    // processes them itself. Several tests rely on this when they check a state straight after
    // constructing a context.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_systemcontext.moc"
