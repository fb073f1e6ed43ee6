/*
 * Runs SrMonitorModel against simulated monitors and checks both what the model reports and what
 * reaches the monitor. A Fixture plugs in one profile, builds the model and waits for its start-up
 * reads. From there pressButtons changes a value on the monitor's side, the sync methods read it
 * back and the set methods write. This work is queued and its results arrive through the event
 * loop, so the tests wait for a signal, or call readyToQuit to finish the queue and processEvents
 * to deliver what it produced.
 */
#include "GuiThreadTestLog.h"
#include "SimulatedDisplays.h"
#include "SrMonitorModel.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>

using SereluxTest::SimulatedDisplays;

namespace {

// An unanswered read is repeated up to this number, so reReadsDoNotPileUp counts requests in
// multiples of it.
constexpr int ReadTries = 10; // the transport's tries per VCP read

// Gives the model name under which a profile is plugged in. A profile missing from the table gets
// a null string, so a new profile needs an entry here too.
QString modelNameOf(const QString &profile)
{
    static const QHash<QString, QString> names{{QStringLiteral("sensors"), QStringLiteral("E27SX")},
                                               {QStringLiteral("lowblue"), QStringLiteral("B24LB")},
                                               {QStringLiteral("eol"), QStringLiteral("T22A01")},
                                               {QStringLiteral("othermaker"), QStringLiteral("Device 1")}};
    return names.value(profile);
}

// Turns nodes into their type names in list order, so a comparison checks the order as well and a
// failure prints readable text.
QStringList typesOf(const QList<SrVCPNode *> &nodes)
{
    QStringList types;
    for (const SrVCPNode *node : nodes)
        types.append(node->type());
    return types;
}

// How many Get VCP Feature requests for the code reached the monitor.
qsizetype readsOf(const SimulatedMonitor &monitor, quint8 code)
{
    // Kept in a variable so that both iterators passed to count_if belong to the same list.
    const auto transfers = monitor.transfers();
    return std::count_if(transfers.cbegin(), transfers.cend(), [code](const SimulatedMonitor::Transfer &t) {
        // A Get VCP Feature request has five bytes: source address, length, opcode 0x01, VCP code
        // and checksum. The size is tested first because at() must not be called beyond the end; a
        // seven-byte Set request is ruled out by it.
        return t.sent.size() == 5 && quint8(t.sent.at(2)) == 0x01 && quint8(t.sent.at(3)) == code;
    });
}

// A monitor of one simulated profile with its program-side model, built as
// the program builds it and given the time for its start-up reads.
struct Fixture
{
    explicit Fixture(const QString &profile)
        : info(displays.plug(profile, modelNameOf(profile)))
        , monitor(displays.monitor(info))
        , model(std::make_unique<SrMonitorModel>(nullptr, info))
    {
        // qWaitFor keeps the event loop running, which the start-up results need to arrive. A
        // timeout just warns, since a QVERIFY here would return from the constructor and not from
        // the test.
        if (!QTest::qWaitFor([this] { return model->isStartedUp(); }, 10000))
            qWarning("the start-up reads did not finish");
    }

    // The order of these members matters. The constructor uses displays to make info, and info to
    // find the monitor and build the model. Destruction runs backwards, so the model finishes its
    // work while the monitor and the displays still exist.
    SimulatedDisplays displays;
    QSharedPointer<MonitorInfo> info;
    std::shared_ptr<SimulatedMonitor> monitor;
    std::unique_ptr<SrMonitorModel> model;
};

} // namespace

class SrMonitorModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs initTestCase once before the other slots, so the log is in place before the
    // first model is built.
    void initTestCase() { GuiThreadTestLog::install(); }

    void listsAndFlagsFromEachSchema_data();
    void listsAndFlagsFromEachSchema();
    void colourModeFollowsTheMonitor_data();
    void colourModeFollowsTheMonitor();
    void blueLightLevel_data();
    void blueLightLevel();
    void commandLevelFollowsTheMonitor();
    void listLevelIsStoredOnTheModelsThread();
    void brightnessIsAlwaysWrittenWhileBusy();
    void sensorSignalsOnEveryRead();
    void lumidaptAndAdjustDuration();
    void adjustDurationOnlyWhenEnabled();
    void unpluggedMonitorReportsNothingAndClearsBusy();
    void reReadsDoNotPileUp();
    void deletingWaitsForQueuedWrites();
    void excludingFromPeekTalksToNoMonitor();
    void serialNumberFromTheSerialRegister_data();
    void serialNumberFromTheSerialRegister();
};

void SrMonitorModelTest::listsAndFlagsFromEachSchema_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QStringList>("pictureModes");
    QTest::addColumn<QStringList>("lowBlueLightModes");
    QTest::addColumn<QStringList>("colorWeaknessModes");
    QTest::addColumn<QStringList>("unsupportModes");
    // Tells the two kinds of model apart: with a command the blue-light level has a VCP code of
    // its own and starts at 0; without one a level is a position in lowBlueLightModes, counted
    // from 1.
    QTest::addColumn<bool>("command");
    QTest::addColumn<int>("minLevel");
    QTest::addColumn<int>("maxLevel");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<QString>("ld");
    QTest::addColumn<QString>("flags"); // distance, light, volume, brightness with Lumidapt

    const QStringList filters{QStringLiteral("Red Filter"), QStringLiteral("Green Filter")};
    // The command gives the range 0 to 5, although the list of low-blue-light modes is empty.
    QTest::newRow("sensors, blue-light command")
        << QStringLiteral("sensors")
        << QStringList{QStringLiteral("Standard"), QStringLiteral("Movie"), QStringLiteral("sRGB"), QStringLiteral("Folivo"),
                       QStringLiteral("Softblue"), QStringLiteral("Reading"), QStringLiteral("ePaper"),
                       QStringLiteral("Display HDR")}
        << QStringList() << filters << QStringList{QStringLiteral("HDR")} << true << 0 << 5 << 50 << QStringLiteral("LD+")
        << QStringLiteral("DLVB");
    // Five modes give levels 1 to 5. Strings are compared exactly, including the space at the end
    // of "Web Surfing ".
    QTest::newRow("five low-blue-light modes")
        << QStringLiteral("lowblue")
        << QStringList{QStringLiteral("Standard"), QStringLiteral("Movie"), QStringLiteral("Folivo"), QStringLiteral("Low Blue Light")}
        << QStringList{QStringLiteral("Multimedia"), QStringLiteral("Web Surfing "), QStringLiteral("Office"),
                       QStringLiteral("Reading"), QStringLiteral("ePaper")}
        << filters << QStringList() << false << 1 << 5 << 100 << QStringLiteral("LD") << QStringLiteral("----");
    // With three modes the maximum falls to 3, as it follows the length of the list.
    QTest::newRow("three low-blue-light modes")
        << QStringLiteral("eol") << QStringList{QStringLiteral("Standard"), QStringLiteral("Movie")}
        << QStringList{QStringLiteral("Multimedia"), QStringLiteral("Office"), QStringLiteral("Reading")} << QStringList()
        << QStringList() << false << 1 << 3 << 100 << QStringLiteral("none") << QStringLiteral("----");
    // Without a schema the lists are empty and the range is 1 to 0, which holds no level.
    QTest::newRow("no schema") << QStringLiteral("othermaker") << QStringList() << QStringList() << QStringList()
                               << QStringList() << false << 1 << 0 << 100 << QString() << QStringLiteral("----");
}

void SrMonitorModelTest::listsAndFlagsFromEachSchema()
{
    QFETCH(QString, profile);
    QFETCH(QStringList, pictureModes);
    QFETCH(QStringList, lowBlueLightModes);
    QFETCH(QStringList, colorWeaknessModes);
    QFETCH(QStringList, unsupportModes);
    QFETCH(bool, command);
    QFETCH(int, minLevel);
    QFETCH(int, maxLevel);
    QFETCH(int, threshold);
    QFETCH(QString, ld);
    QFETCH(QString, flags);

    // Must come before the Fixture, because the warning appears while the model is being built. Qt
    // Test also fails the test if an announced message never arrives.
    if (profile == u"othermaker")
        QTest::ignoreMessage(QtWarningMsg, "[Fail] model not supported, model: Device 1");
    const Fixture f(profile);
    const SrMonitorModel &model = *f.model;

    QCOMPARE(model.displayColorModeNameList(), pictureModes);
    QCOMPARE(typesOf(model.lowBlueLightColorModeList()), lowBlueLightModes);
    QCOMPARE(typesOf(model.colorWeaknessColorModeList()), colorWeaknessModes);
    QCOMPARE(typesOf(model.unsupportColorModeList()), unsupportModes);
    QCOMPARE(model.isBlueLightCommand(), command);
    QCOMPARE(model.blueLightMinLevel(), minLevel);
    QCOMPARE(model.blueLightMaxLevel(), maxLevel);
    QCOMPARE(model.lightReminderThreshold(), threshold);
    QCOMPARE(model.ld(), ld);
    // Packs four flags into one string with a fixed place for each: "DLVB" has all four on, "----"
    // none. A failure then shows at once which flag differs.
    const QString actualFlags = QString(model.distanceEnable() ? u'D' : u'-') + (model.lightEnable() ? u'L' : u'-')
        + (model.volumeEnable() ? u'V' : u'-') + (model.ldOnBrightnessEnable() ? u'B' : u'-');
    QCOMPARE(actualFlags, flags);
    QCOMPARE(model.serialNumber(), SimulatedProfiles::profile(profile)->serial);
}

void SrMonitorModelTest::colourModeFollowsTheMonitor_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("vcpValue");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("blueLightDesc");
    QTest::addColumn<int>("levelFromMode");
    // The number of colorModeChanged signals that one sync must cause, not the number of modes.
    QTest::addColumn<int>("changes");

    // A pair in two categories ends on the later row; the command model keeps its level description.
    QTest::newRow("HDR") << QStringLiteral("sensors") << 0x0023 << QStringLiteral("Unsupport") << QStringLiteral("HDR") << 0 << 0 << 2;
    // 0x0313 selects Office, the third of the five modes, so the level read from the mode is 3.
    // The description 4 belongs to the mode and not to its position.
    QTest::newRow("low-blue-light sub-mode") << QStringLiteral("lowblue") << 0x0313 << QStringLiteral("Low Blue Light")
                                             << QStringLiteral("Office") << 4 << 3 << 1;
    // Folivo is a picture mode and has no place among the low-blue-light modes, so the level is 0.
    QTest::newRow("picture mode") << QStringLiteral("lowblue") << 0x000F << QStringLiteral("Picture Mode")
                                  << QStringLiteral("Folivo") << 1 << 0 << 1;
    // The value matches no row, so the model stays on Standard and emits no change, yet the sync
    // must still report that it finished.
    QTest::newRow("no row for the pair") << QStringLiteral("lowblue") << 0x0099 << QStringLiteral("Picture Mode")
                                         << QStringLiteral("Standard") << 2 << 0 << 0;
}

void SrMonitorModelTest::colourModeFollowsTheMonitor()
{
    QFETCH(QString, profile);
    QFETCH(int, vcpValue);
    QFETCH(QString, category);
    QFETCH(QString, type);
    QFETCH(int, blueLightDesc);
    QFETCH(int, levelFromMode);
    QFETCH(int, changes);

    Fixture f(profile);
    QCOMPARE(f.model->colorMode()->type(), QStringLiteral("Standard"));

    // Changes the colour mode as a user at the monitor would. The model does not learn of it until
    // syncColorMode reads the value.
    f.monitor->pressButtons(0xDC, quint16(vcpValue));
    QSignalSpy changed(f.model.get(), &SrMonitorModel::colorModeChanged);
    QSignalSpy synchronized(f.model.get(), &SrMonitorModel::colorModeSynchronized);
    f.model->syncColorMode();
    // Waits for the end of the sync and not for a change, because the row without a match emits no
    // colorModeChanged.
    QVERIFY(synchronized.wait(10000));
    QCOMPARE(changed.size(), changes);
    QCOMPARE(f.model->colorMode()->category(), category);
    QCOMPARE(f.model->colorMode()->type(), type);
    QCOMPARE(f.model->blueLightDesc(), blueLightDesc);

    // Without a command the level is worked out from the colour mode just synchronised. It may
    // stay at 0 and then give no signal to wait for, so the queue is finished and its results
    // delivered by hand.
    if (!f.model->isBlueLightCommand()) {
        f.model->syncBlueLightLevel();
        f.model->readyToQuit();
        QCoreApplication::processEvents();
        QCOMPARE(f.model->blueLightLevel(), levelFromMode);
    }
}

void SrMonitorModelTest::blueLightLevel_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("startLevel");
    QTest::addColumn<int>("level");
    // The VCP code that carries the level: 0x19 for the command models, 0xDC, the colour mode, for
    // the list models.
    QTest::addColumn<int>("vcpCode");
    QTest::addColumn<int>("vcpValue"); // -1: nothing written
    QTest::addColumn<int>("expectedLevel");
    QTest::addColumn<int>("expectedDesc");

    // For a command model 0 is a real level that gets written; in the last row, for a list model,
    // it is refused.
    QTest::newRow("command: 0 from 2") << QStringLiteral("sensors") << 2 << 0 << 0x19 << 0 << 0 << 0;
    QTest::newRow("command: the maximum") << QStringLiteral("sensors") << 0 << 5 << 0x19 << 5 << 5 << 5;
    QTest::newRow("command: above the maximum") << QStringLiteral("sensors") << 0 << 6 << 0x19 << -1 << 0 << 0;
    QTest::newRow("command: below the minimum") << QStringLiteral("sensors") << 2 << -1 << 0x19 << -1 << 2 << 2;
    QTest::newRow("command: equal") << QStringLiteral("sensors") << 0 << 0 << 0x19 << -1 << 0 << 0;
    // Level 3 means the third mode, Office, whose value 0x0313 is written to 0xDC.
    QTest::newRow("list: third of five") << QStringLiteral("lowblue") << 0 << 3 << 0xDC << 0x0313 << 3 << 4;
    // The third mode is Reading on this model, so the same level 3 writes 0x0413 and gives
    // description 5 instead of 4.
    QTest::newRow("list: last of three") << QStringLiteral("eol") << 0 << 3 << 0xDC << 0x0413 << 3 << 5;
    // The model has five modes, so level 6 has no row: the level stays 0 and the description stays
    // at the 2 of Standard.
    QTest::newRow("list: beyond the rows") << QStringLiteral("lowblue") << 0 << 6 << 0xDC << -1 << 0 << 2;
    QTest::newRow("list: 0 is no row") << QStringLiteral("eol") << 1 << 0 << 0xDC << -1 << 1 << 3;
}

void SrMonitorModelTest::blueLightLevel()
{
    QFETCH(QString, profile);
    QFETCH(int, startLevel);
    QFETCH(int, level);
    QFETCH(int, vcpCode);
    QFETCH(int, vcpValue);
    QFETCH(int, expectedLevel);
    QFETCH(int, expectedDesc);

    Fixture f(profile);
    SrMonitorModel &model = *f.model;
    QSignalSpy levelChanged(&model, &SrMonitorModel::blueLightLevelChanged);
    // Skipped when the model is already at the start level: setting an equal level brings no
    // signal, and the wait would run out.
    if (startLevel != model.blueLightLevel()) {
        model.setBlueLightLevel(startLevel);
        QVERIFY(levelChanged.wait(10000));
    }
    // Finishes the set-up work and delivers its results before the monitor's value is noted, so
    // that nothing left over can alter the comparison.
    model.readyToQuit();
    QCoreApplication::processEvents();
    const int before = int(f.monitor->feature(quint8(vcpCode))->current);
    levelChanged.clear();

    model.setBlueLightLevel(level);
    // A refused level sends no signal. Finishing the queue first makes sure that a write, had
    // there been one, would already show in the monitor's value.
    if (vcpValue < 0) {
        model.readyToQuit();
        QCOMPARE(int(f.monitor->feature(quint8(vcpCode))->current), before);
    } else {
        QVERIFY(levelChanged.wait(10000));
        QCOMPARE(int(f.monitor->feature(quint8(vcpCode))->current), vcpValue);
    }
    QCOMPARE(model.blueLightLevel(), expectedLevel);
    QCOMPARE(model.blueLightDesc(), expectedDesc);
    // Levels count from 1 and the list from 0, so level 3 must have selected the node at index 2.
    // The pointers are compared, so it has to be the very node from the list.
    if (!model.isBlueLightCommand() && vcpValue >= 0)
        QCOMPARE(model.colorMode(), model.lowBlueLightColorModeList().at(level - 1));
}

void SrMonitorModelTest::commandLevelFollowsTheMonitor()
{
    Fixture f(QStringLiteral("sensors"));
    f.monitor->pressButtons(0x19, 4);
    QSignalSpy levelChanged(f.model.get(), &SrMonitorModel::blueLightLevelChanged);
    f.model->syncBlueLightLevel();
    QVERIFY(levelChanged.wait(10000));
    QCOMPARE(f.model->blueLightLevel(), 4);
    // On a command model the description equals the level, unlike the list models, where it comes
    // from the mode.
    QCOMPARE(f.model->blueLightDesc(), 4);
}

void SrMonitorModelTest::listLevelIsStoredOnTheModelsThread()
{
    Fixture f(QStringLiteral("lowblue"));
    f.monitor->pressButtons(0xDC, 0x0313);
    QList<QThread *> signalledOn;
    // The direct connection runs the lambda on whichever thread emits the signal, so currentThread
    // records that thread. An automatic connection would move the call to the model's thread and
    // hide an emission from the wrong one.
    connect(f.model.get(), &SrMonitorModel::blueLightLevelChanged, f.model.get(),
            [&signalledOn] { signalledOn.append(QThread::currentThread()); }, Qt::DirectConnection);
    QSignalSpy levelChanged(f.model.get(), &SrMonitorModel::blueLightLevelChanged);

    // The settings sync re-reads from the context's queue thread.
    std::unique_ptr<QThread> syncThread(QThread::create([&f] {
        // The colour mode is synchronised first because the level is derived from it: 0x0313 is
        // Office, the third mode, hence level 3.
        f.model->syncColorMode();
        f.model->syncBlueLightLevel();
    }));
    syncThread->start();
    // Blocks the model's thread until both calls have returned. A result meant for this thread is
    // therefore delivered during the wait on the next line, where the spy sees it.
    QVERIFY(syncThread->wait(10000));
    QVERIFY(levelChanged.wait(10000));
    QCOMPARE(f.model->blueLightLevel(), 3);
    // Comparing whole lists also demands that the signal came exactly once.
    QCOMPARE(signalledOn, QList<QThread *>{f.model->thread()});
}

void SrMonitorModelTest::brightnessIsAlwaysWrittenWhileBusy()
{
    Fixture f(QStringLiteral("sensors"));
    SrMonitorModel &model = *f.model;
    // The start-up reads brought the monitor's own value.
    QCOMPARE(model.displayBrightness(), 50);
    QSignalSpy brightnessChanged(&model, &SrMonitorModel::displayBrightnessChanged);

    QList<bool> busyStates;
    QList<QThread *> signalThreads;
    connect(&model, &SrMonitorModel::displayBrightnessIsBusyChanged, this, [&] {
        busyStates.append(model.displayBrightnessIsBusy());
        signalThreads.append(QThread::currentThread());
    });
    // Drops the start-up traffic, so that the write under test is the one transfer left to count.
    f.monitor->clearTransfers();
    brightnessChanged.clear();

    // The monitor already stands at 50. The value must be sent all the same, unlike an equal
    // blue-light level, which is ignored.
    model.setDisplayBrightness(50);
    // The flag must go up once and come down once, in that order. The extra parentheses keep the
    // macro from splitting the list at its comma.
    QTRY_COMPARE_WITH_TIMEOUT(busyStates, (QList<bool>{true, false}), 10000);
    QCOMPARE(brightnessChanged.size(), 1);
    QCOMPARE(signalThreads, (QList<QThread *>{thread(), thread()}));
    const auto transfers = f.monitor->transfers();
    QCOMPARE(transfers.size(), 1);
    // A Set VCP Feature request: source 51, length 84 for four bytes, opcode 03, code 10 for
    // brightness, value 0032 for 50, and the checksum 9A, the XOR of these bytes and the monitor's
    // address 6E.
    QCOMPARE(transfers.constFirst().sent, QByteArray::fromHex("5184031000329A"));
}

void SrMonitorModelTest::sensorSignalsOnEveryRead()
{
    Fixture f(QStringLiteral("sensors"));
    SrMonitorModel &model = *f.model;
    QSignalSpy light(&model, &SrMonitorModel::lightSensorValueChanged);
    QSignalSpy lightValue(&model, &SrMonitorModel::ambientLightSensorValueChanged);
    QSignalSpy distance(&model, &SrMonitorModel::distanceSensorValueChanged);

    model.syncAmbientLightSensorValue();
    QVERIFY(light.wait(10000));
    // The second read brings the same 180, which is the point of the test.
    model.syncAmbientLightSensorValue();
    QVERIFY(light.wait(10000));
    QCOMPARE(light.size(), 2);
    QCOMPARE(light.at(0).at(0).toInt(), 180);
    QCOMPARE(light.at(1).at(0).toInt(), 180);
    // lightSensorValueChanged reports both reads, whereas this signal follows the stored value,
    // which changed once, from 0 to 180.
    QCOMPARE(lightValue.size(), 1);
    QCOMPARE(model.ambientLightSensorValue(), 180);

    f.monitor->pressButtons(0xEB, 42); // the viewer moved
    model.syncAmbientDistanceSensorValue();
    QVERIFY(distance.wait(10000));
    QCOMPARE(distance.constFirst().constFirst().toInt(), 42);
    QCOMPARE(model.ambientDistanceSensorValue(), 42);
}

void SrMonitorModelTest::lumidaptAndAdjustDuration()
{
    Fixture f(QStringLiteral("sensors"));
    SrMonitorModel &model = *f.model;
    QSignalSpy lumidapt(&model, &SrMonitorModel::displayLDOnChanged);
    model.setDisplayLDOn(true);
    QVERIFY(lumidapt.wait(10000));
    QVERIFY(model.displayLDOn());
    // Switching Lumidapt on stores 255 in the monitor, not 1; 0 below means off.
    QCOMPARE(int(f.monitor->feature(0xE2)->current), 255);

    f.monitor->pressButtons(0xE2, 0);
    model.syncDisplayLDOn();
    QVERIFY(lumidapt.wait(10000));
    QVERIFY(!model.displayLDOn());

    QSignalSpy adjustDuration(&model, &SrMonitorModel::adjustDurationChanged);
    // Here the monitor's value 1 already counts as on.
    f.monitor->pressButtons(0x85, 1);
    model.syncAdjustDuration();
    QVERIFY(adjustDuration.wait(10000));
    QVERIFY(model.adjustDuration());
}

void SrMonitorModelTest::adjustDurationOnlyWhenEnabled()
{
    // The extension file of this model does not turn the feature on: it is never asked.
    Fixture f(QStringLiteral("lowblue"));
    f.monitor->clearTransfers();
    f.model->syncAdjustDuration();
    // Finishes the queue before counting; otherwise a count of 0 could just mean that the request
    // had not been sent yet.
    f.model->readyToQuit();
    QCOMPARE(readsOf(*f.monitor, 0x85), 0);
}

void SrMonitorModelTest::unpluggedMonitorReportsNothingAndClearsBusy()
{
    Fixture f(QStringLiteral("sensors"));
    SrMonitorModel &model = *f.model;
    QSignalSpy light(&model, &SrMonitorModel::lightSensorValueChanged);
    QSignalSpy synchronized(&model, &SrMonitorModel::colorModeSynchronized);
    QSignalSpy busy(&model, &SrMonitorModel::displayBrightnessIsBusyChanged);

    f.monitor->setConnected(false);
    model.syncAmbientLightSensorValue();
    model.syncColorMode();
    // Queued last on purpose, so that the end of this write shows that both reads are over. Two
    // busy signals are awaited, up and down, with a longer limit because unanswered reads are
    // repeated.
    model.setDisplayBrightness(70);
    // Results reach this thread in the order the tasks ran: once the busy flag
    // has cleared, the failed reads before the write would have reported.
    QTRY_COMPARE_WITH_TIMEOUT(busy.size(), 2, 20000);
    QVERIFY(!model.displayBrightnessIsBusy());
    QVERIFY(light.isEmpty());
    QVERIFY(synchronized.isEmpty());
    // The failed read left the initial value in place.
    QCOMPARE(model.ambientLightSensorValue(), 0);
    // The requested value is kept although the write failed.
    QCOMPARE(model.displayBrightness(), 70);
    // The model holds the requested 70, but the monitor was not reached and keeps its 50.
    QCOMPARE(int(f.monitor->feature(0x10)->current), 50);
}

void SrMonitorModelTest::reReadsDoNotPileUp()
{
    Fixture f(QStringLiteral("sensors"));
    // Without an answer a read goes through its repeated tries, so the first one is still under
    // way while the loop asks again.
    f.monitor->setConnected(false);
    f.monitor->clearTransfers();

    for (int i = 0; i < 5; ++i) {
        // Five separate re-reads could send up to 50 requests per code. The limit of 20 below
        // leaves room for one that is running and one that is waiting.
        f.model->syncDisplayBrightness();
        f.model->syncAmbientDistanceSensorValue();
    }
    f.model->readyToQuit();

    // At most the re-read that was running and the one that replaced the others.
    QVERIFY(readsOf(*f.monitor, 0x10) <= 2 * ReadTries);
    QVERIFY(readsOf(*f.monitor, 0xEB) <= 2 * ReadTries);
}

void SrMonitorModelTest::deletingWaitsForQueuedWrites()
{
    Fixture f(QStringLiteral("lowblue"));
    // Three writes to the same code; the monitor must end on 30, the last one requested.
    for (const int value : {10, 20, 30})
        f.model->setDisplayBrightness(value);
    f.model->setDisplayLDOn(true);
    // Index 2 is Folivo, after Standard and Movie, with the value 0x0F that is expected in 0xDC
    // below.
    f.model->setColorMode(f.model->displayColorModeList().at(2));

    // Deletes the model with its writes still queued. The monitor is read straight afterwards
    // without running the event loop, so the destructor must not return before the writes are
    // done.
    f.model.reset();

    QCOMPARE(int(f.monitor->feature(0x10)->current), 30);
    QCOMPARE(int(f.monitor->feature(0xE2)->current), 255);
    QCOMPARE(int(f.monitor->feature(0xDC)->current), 0x0F);
    QCoreApplication::processEvents(); // results for the deleted model are dropped
}

void SrMonitorModelTest::excludingFromPeekTalksToNoMonitor()
{
    Fixture f(QStringLiteral("sensors"));
    // Finishes earlier work before counting, so that a late transfer from the start-up is not
    // blamed on the call under test.
    f.model->readyToQuit();
    const qsizetype before = f.monitor->transfers().size();
    f.model->setWindowExcludeFromPeek(f.info->displayID, true);
    // Gives anything the call might have queued time to reach the monitor, so that an equal count
    // really means no traffic.
    f.model->readyToQuit();
    QCOMPARE(f.monitor->transfers().size(), before);
}

void SrMonitorModelTest::serialNumberFromTheSerialRegister_data()
{
    // Says whether the EDID keeps its serial number; if not, the model has none until it reads the
    // register.
    QTest::addColumn<bool>("edidSerial");
    QTest::addColumn<bool>("registerAnswers");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    const QString serial = QStringLiteral("CVE27SX00451");
    QTest::newRow("register fills in a missing serial") << false << true << QString() << serial;
    // A failed read keeps the serial number the model already had.
    QTest::newRow("unanswered register") << true << false << serial << serial;
}

void SrMonitorModelTest::serialNumberFromTheSerialRegister()
{
    QFETCH(bool, edidSerial);
    QFETCH(bool, registerAnswers);
    QFETCH(QString, before);
    QFETCH(QString, after);

    // Does not use the Fixture, because the EDID has to be changed after plugging in and before
    // the model is built.
    SimulatedDisplays displays;
    const auto info = displays.plug(QStringLiteral("sensors"), QStringLiteral("E27SX"));
    const auto monitor = displays.monitor(info);
    // A blank block of 128 bytes, the size of a basic EDID, replaces the profile's own and leaves
    // no serial number to find at start-up.
    if (!edidSerial)
        monitor->setEdid(QByteArray(128, '\0'));
    SrMonitorModel model(nullptr, info);
    QTRY_VERIFY_WITH_TIMEOUT(model.isStartedUp(), 10000);
    QCOMPARE(model.serialNumber(), before);

    // Done after start-up, so that the serial register read is what meets the missing monitor, and
    // not the reads before it.
    monitor->setConnected(registerAnswers);
    // Announced before the call that causes it. The pattern accepts one or more spaces before the
    // 0.
    if (!registerAnswers)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^getMonitorSerialNumber error set: +0$")));
    model.updateSerialNumber();
    // Compared without waiting, so updateSerialNumber must have finished its read by the time it
    // returns.
    QCOMPARE(model.serialNumber(), after);
}

// Creates the application object before the tests run; without it no queued result would be
// delivered and the signal waits would time out.
QTEST_MAIN(SrMonitorModelTest)
#include "tst_srmonitormodel.moc"
