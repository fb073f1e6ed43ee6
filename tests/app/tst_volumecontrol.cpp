/*
 * Checks a volume control against a simulated monitor and a sound server held in memory. Each
 * Fixture makes one plugged-in monitor the current one and joins the control and the settings sync
 * through a shared queue. Work on that queue finishes later, so the tests wait for results with a
 * timeout and ask the queue itself when nothing should have been started. A change at the sound
 * server is played by calling the callback that the fake was given. The last test needs no
 * monitor: it hands sink listings straight to the function that reads them.
 */
#include "GuiThreadTestLog.h"
#include "SimulatedDisplays.h"
#include "SrMonitorModel.h"
#include "SrMonitorSettingsSync.h"
#include "SrQueueMonitors.h"
#include "SrVolumeControl.h"
#include "XAudioService.h"
#include "XDispatch.h"
#include "XMediaDevices.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>

using SereluxTest::SimulatedDisplays;

namespace {

// An upper bound, not a delay: the QTRY macros return as soon as the comparison holds, so only a
// failing wait takes the full 15 seconds.
constexpr int DdcTimeoutMs = 15000;
constexpr quint8 VcpBrightness = 0x10;
constexpr quint8 VcpVolume = 0x62;

// The sound server as a test sets it up.
class FakeAudioService : public XAudioService
{
public:
    QString defaultOutputDescription() override
    {
        askedOn = QThread::currentThread();
        return description;
    }
    // Keeps the callback so that a test can play the server by calling changed(). Until watch()
    // has run the callback is empty, and calling it would throw std::bad_function_call.
    int watch(std::function<void()> changedCallback) override
    {
        changed = std::move(changedCallback);
        return 0;
    }

    // Read by whichever thread asks, without a lock, so a test sets it before it calls changed().
    QString description;
    std::function<void()> changed;
    // Atomic because the asking thread writes it while the test's thread reads it; null means that
    // nobody has asked yet.
    std::atomic<QThread *> askedOn = nullptr;
};

// One simulated monitor as the current monitor of a context's volume control.
struct Fixture
{
    explicit Fixture(const QString &profile = QStringLiteral("sensors"),
                     const QString &modelName = QStringLiteral("E27SX"))
        : info(displays.plug(profile, modelName))
        , monitor(displays.monitor(info))
        , model(nullptr, info)
        , devices(std::unique_ptr<XAudioService>(audio))
        , volume(queue, monitors, devices)
        , sync(queue, monitors, volume)
    {
        monitors.setList({&model});
        monitors.setCurrent(&model);
        // One entry for each signal: a finished write reads {true, false}, one still running reads
        // {true}.
        QObject::connect(&volume, &SrVolumeControl::volumeIsBusyChanged, &volume,
                         [this] { busyStates.append(volume.volumeIsBusy()); });
    }

    // The body runs before any member is destroyed, so the monitor, the control and the sync still
    // exist while the queue handles this call.
    ~Fixture() { queue->sync(nullptr, {}); }

    // Members are initialised in the order declared here, and several are built from earlier ones:
    // info is plugged into displays, then monitor and model are made from info.
    SimulatedDisplays displays;
    QSharedPointer<MonitorInfo> info;
    std::shared_ptr<SimulatedMonitor> monitor;
    SrMonitorModel model;
    QSharedPointer<XDispatch> queue = QSharedPointer<XDispatch>::create(QStringLiteral("SystemContext"));
    SrQueueMonitors monitors;
    // Must stay above devices, whose initialiser wraps this pointer in a unique_ptr. Ownership
    // goes with it, so the fixture keeps the pointer only to reach the fake and must not delete
    // it.
    FakeAudioService *audio = new FakeAudioService;
    XMediaDevices devices;
    SrVolumeControl volume;
    SrMonitorSettingsSync sync;
    QList<bool> busyStates;
};

} // namespace

class VolumeControlTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { GuiThreadTestLog::install(); }

    void startsWithoutMonitorValues();
    void volumeOfferedWhileOutputNamesMonitor_data();
    void volumeOfferedWhileOutputNamesMonitor();
    void writeIsReadBack();
    void failedWriteKeepsValue();
    void osdSyncPicksUpButtonChanges();
    void osdSyncNeedsSupportedMonitor();
    void activePortOfDefaultSink_data();
    void activePortOfDefaultSink();
};

// The values before any transfer. The write tests build on them: both expect the volume to start
// at 0.
void VolumeControlTest::startsWithoutMonitorValues()
{
    Fixture fixture;
    QCOMPARE(fixture.volume.volume(), 0);
    QCOMPARE(fixture.volume.maxVolume(), 100);
    QCOMPARE(fixture.volume.isVolumeEnable(), true);
    QCOMPARE(fixture.volume.volumeIsBusy(), false);
}

// The output's description has to contain the model name in the same case, so "e27sx" does not
// match "E27SX". The last row does contain its name, "Device 1", and is still refused because the
// monitor is unsupported.
void VolumeControlTest::volumeOfferedWhileOutputNamesMonitor_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("modelName");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("monitor's port") << "sensors" << "E27SX" << "Built-in Audio Digital Stereo (HDMI) E27SX" << true;
    QTest::newRow("laptop speakers") << "sensors" << "E27SX" << "Built-in Audio Analog Stereo Speakers" << false;
    QTest::newRow("name in other case") << "sensors" << "E27SX" << "HDMI / DisplayPort e27sx" << false;
    QTest::newRow("unsupported monitor") << "othermaker" << "Device 1" << "HDMI Device 1" << false;
}

void VolumeControlTest::volumeOfferedWhileOutputNamesMonitor()
{
    QFETCH(QString, profile);
    QFETCH(QString, modelName);
    QFETCH(QString, description);
    QFETCH(bool, enabled);

    Fixture fixture(profile, modelName);
    // The opposite first, so that the change must come from the output.
    fixture.volume.setIsVolumeEnable(!enabled);
    fixture.audio->description = description;
    fixture.audio->changed();

    QTRY_COMPARE_WITH_TIMEOUT(fixture.volume.isVolumeEnable(), enabled, DdcTimeoutMs);
    // The sound server's tools may take seconds: never asked on the GUI thread.
    QVERIFY(fixture.audio->askedOn != nullptr);
    QVERIFY(fixture.audio->askedOn != QThread::currentThread());
}

void VolumeControlTest::writeIsReadBack()
{
    Fixture fixture;
    // The volume is already 0, so setting the same value queues no work.
    fixture.volume.setVolume(0);
    QVERIFY(!fixture.queue->has(&fixture.volume, QString()));

    fixture.volume.setVolume(42);
    // The new value does not show at once: the control reports the old 0 until the queued write is
    // done.
    QCOMPARE(fixture.volume.volume(), 0);

    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    QTRY_COMPARE_WITH_TIMEOUT(fixture.busyStates, (QList<bool>{true, false}), DdcTimeoutMs);
    QCOMPARE(fixture.volume.volume(), 42);
    QCOMPARE(fixture.volume.maxVolume(), 100);
    QCOMPARE(fixture.monitor->feature(VcpVolume)->current, 42);
}

// A write that fails must still end the busy state, or the wait for {true, false} would time out.
// The volume stays at 0 and does not take the 42 that never reached the monitor.
void VolumeControlTest::failedWriteKeepsValue()
{
    Fixture fixture;
    fixture.monitor->failNextTransfers(SimulatedMonitor::BusFault::NotAcknowledged, 1000);

    fixture.volume.setVolume(42);

    QTRY_COMPARE_WITH_TIMEOUT(fixture.busyStates, (QList<bool>{true, false}), DdcTimeoutMs);
    QCOMPARE(fixture.volume.volume(), 0);
    QCOMPARE(fixture.volume.maxVolume(), 100);
}

// The buttons change the values in the monitor without the application's knowledge. One sync has
// to bring both back, to different places: the volume to the control, the brightness to the model.
// Each is waited for on its own, so their order does not matter.
void VolumeControlTest::osdSyncPicksUpButtonChanges()
{
    Fixture fixture;
    fixture.monitor->pressButtons(VcpBrightness, 66);
    fixture.monitor->pressButtons(VcpVolume, 21);

    fixture.sync.syncOSDSettings();

    QTRY_COMPARE_WITH_TIMEOUT(fixture.volume.volume(), 21, DdcTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(fixture.model.displayBrightness(), 66, DdcTimeoutMs);
}

void VolumeControlTest::osdSyncNeedsSupportedMonitor()
{
    Fixture unsupported(QStringLiteral("othermaker"), QStringLiteral("Device 1"));
    unsupported.sync.syncOSDSettings();
    unsupported.sync.getDisplayAllSettings();
    QVERIFY(!unsupported.queue->has(&unsupported.sync, QString()));

    Fixture none;
    none.monitors.setCurrent(nullptr);
    none.sync.syncOSDSettings();
    // 42 differs from the starting 0, so an empty queue here comes from the missing monitor and
    // not from an unchanged value.
    none.volume.setVolume(42);
    QVERIFY(!none.queue->has(&none.sync, QString()));
    QVERIFY(!none.queue->has(&none.volume, QString()));
}

void VolumeControlTest::activePortOfDefaultSink_data()
{
    QTest::addColumn<QByteArray>("sinks");
    QTest::addColumn<QByteArray>("sink");
    QTest::addColumn<QString>("port");

    // The HDMI sink lists two ports and its active one is the second, so taking the first port
    // would give "HDMI / DisplayPort" instead of "E27SX".
    const QByteArray twoSinks = R"([
        {"name": "alsa_output.pci.analog", "active_port": "analog-output-speaker",
         "ports": [{"name": "analog-output-speaker", "description": "Speakers"}]},
        {"name": "alsa_output.pci.hdmi", "active_port": "hdmi-output-1",
         "ports": [{"name": "hdmi-output-0", "description": "HDMI / DisplayPort"},
                   {"name": "hdmi-output-1", "description": "E27SX"}]}
    ])";
    QTest::newRow("monitor's port") << twoSinks << QByteArray("alsa_output.pci.hdmi") << "E27SX";
    QTest::newRow("speakers") << twoSinks << QByteArray("alsa_output.pci.analog") << "Speakers";
    QTest::newRow("unknown sink") << twoSinks << QByteArray("bluez_output.headset") << QString();
    QTest::newRow("no active port") << QByteArray(R"([{"name": "null", "ports": []}])") << QByteArray("null")
                                    << QString();
    // Text that is no JSON gives an empty description, the same answer as an unknown sink or one
    // without an active port.
    QTest::newRow("not JSON") << QByteArray("Connection failure: Connection refused") << QByteArray("null")
                              << QString();
}

void VolumeControlTest::activePortOfDefaultSink()
{
    QFETCH(QByteArray, sinks);
    QFETCH(QByteArray, sink);
    QFETCH(QString, port);
    QCOMPARE(XPactlAudioService::activePortDescription(sinks, sink), port);
}

QTEST_MAIN(VolumeControlTest)
#include "tst_volumecontrol.moc"
