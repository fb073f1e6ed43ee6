/*
 * Feeds hand-made display notices to the platform layer and checks which signals come out of it
 * and how SrDisplayChanges merges them. The first test looks only at the counting of begin and end
 * notices and at the signal each flag leads to. The others start an SrDisplayChanges on two queues
 * and wait for its displaysChanged signal, which has to come once for a whole burst. Since the
 * reconfiguration depth belongs to the process and not to a test, every test has to leave it as it
 * found it.
 */
#include "GuiThreadTestLog.h"
#include "SimulatedDisplays.h"
#include "SrDisplayChanges.h"
#include "SrMonitorModel.h"
#include "SrPlatform.h"
#include "SrPlatformNotifications.h"
#include "SrQueueMonitors.h"
#include "XDispatch.h"

#include <QSignalSpy>
#include <QTest>

using SereluxTest::SimulatedDisplays;

namespace {

// Upper bound for the waits below. The QTRY macros return as soon as their condition holds, so a
// passing run does not take this long.
constexpr int SettleTimeoutMs = 15000;

// The context's queues: debouncing on the GUI thread, HDR reads on a thread of their own.
struct Queues
{
    QSharedPointer<XDispatch> gui = QSharedPointer<XDispatch>::create(XDispatch::main());
    QSharedPointer<XDispatch> monitors = QSharedPointer<XDispatch>::create(QStringLiteral("SystemContext"));
};

} // namespace

class DisplayChangesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { GuiThreadTestLog::install(); }

    void noticesByFlagsAndDepth_data();
    void noticesByFlagsAndDepth();
    void burstOfNoticesSettlesOnce_data();
    void burstOfNoticesSettlesOnce();
    void hdrChangeReplacesPendingGeometryStep();
    void screenParametersRefreshHdr();
    void stoppedChangesIgnoreNotices();
};

// The depth column is the net change left by the notices, not an absolute value. A begin notice
// adds one and any other notice takes one away, so two begins followed by two Removed give 1 + 1 -
// 1 - 1 = 0 and two count signals.
void DisplayChangesTest::noticesByFlagsAndDepth_data()
{
    QTest::addColumn<QList<quint32>>("notices");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("countSignals");
    QTest::addColumn<int>("geometrySignals");
    QTest::addColumn<bool>("parametersPass");

    const quint32 begin = SrPlatform::BeginConfiguration;
    QTest::newRow("two monitors unplugged")
        << QList<quint32>{begin, begin, SrPlatform::Removed, SrPlatform::Removed} << 0 << 2 << 0 << true;
    // One notice can carry several flags. Added wins over Moved here, so the pair gives a count
    // signal and no geometry signal.
    QTest::newRow("monitor added and moved")
        << QList<quint32>{begin, SrPlatform::Added | SrPlatform::Moved} << 0 << 1 << 0 << true;
    QTest::newRow("moved") << QList<quint32>{begin, SrPlatform::Moved} << 0 << 0 << 1 << true;
    QTest::newRow("mirrored") << QList<quint32>{begin, SrPlatform::Mirror} << 0 << 0 << 1 << true;
    QTest::newRow("unmirrored") << QList<quint32>{begin, SrPlatform::UnMirror} << 0 << 0 << 1 << true;
    QTest::newRow("desktop shape") << QList<quint32>{begin, SrPlatform::DesktopShapeChanged} << 0 << 0 << 1
                                   << true;
    // A flag with no signal of its own still ends its reconfiguration, so the depth returns to
    // where it was.
    QTest::newRow("other flag") << QList<quint32>{begin, 0x4} << 0 << 0 << 0 << true;
    // One of the two begins is still open. The geometry signal is sent all the same, but the
    // change of screen parameters is held back.
    QTest::newRow("still reconfiguring") << QList<quint32>{begin, begin, SrPlatform::Moved} << 1 << 0 << 1 << false;
    // The depth is not clamped at zero: a lone end leaves it one lower, and screen parameters
    // still pass.
    QTest::newRow("end without begin") << QList<quint32>{SrPlatform::Moved} << -1 << 0 << 1 << true;
}

void DisplayChangesTest::noticesByFlagsAndDepth()
{
    QFETCH(QList<quint32>, notices);
    QFETCH(int, depth);
    QFETCH(int, countSignals);
    QFETCH(int, geometrySignals);
    QFETCH(bool, parametersPass);

    SrPlatformNotifications *notifications = SrPlatform::notifications();
    QSignalSpy count(notifications, &SrPlatformNotifications::monitorCountChanged);
    QSignalSpy geometry(notifications, &SrPlatformNotifications::screenGeometryChanged);
    QSignalSpy parameters(notifications, &SrPlatformNotifications::screenParameterChanged);

    // Earlier notices in the process may have moved the depth, so only the difference from this
    // value is compared.
    const int before = SrPlatform::reconfigurationDepth();
    for (quint32 flags : notices)
        SrPlatform::displayReconfigured(1, flags);
    // Sent after the notices, because whether it passes depends on the depth they leave behind.
    SrPlatform::screenParametersChanged();

    QCOMPARE(SrPlatform::reconfigurationDepth() - before, depth);
    QCOMPARE(count.size(), countSignals);
    QCOMPARE(geometry.size(), geometrySignals);
    QCOMPARE(parameters.size(), parametersPass ? 1 : 0);

    // Bring the process-wide depth back for the next row, the way unbalanced notices would.
    while (SrPlatform::reconfigurationDepth() > before)
        SrPlatform::displayReconfigured(1, 0);
    // For the row that ends without a begin, the depth is one too low and a single begin notice
    // restores it.
    while (SrPlatform::reconfigurationDepth() < before)
        SrPlatform::displayReconfigured(1, SrPlatform::BeginConfiguration);
}

void DisplayChangesTest::burstOfNoticesSettlesOnce_data()
{
    QTest::addColumn<quint32>("flags");
    QTest::newRow("monitors unplugged") << quint32(SrPlatform::Removed);
    QTest::newRow("displays moved") << quint32(SrPlatform::Moved);
}

void DisplayChangesTest::burstOfNoticesSettlesOnce()
{
    QFETCH(quint32, flags);
    // The queues and the monitor list are declared before changes, so they are destroyed after it.
    Queues queues;
    SrQueueMonitors monitors;
    SrDisplayChanges changes(queues.gui, queues.monitors, monitors);
    changes.start();
    QSignalSpy settled(&changes, &SrDisplayChanges::displaysChanged);

    for (int display = 1; display <= 3; ++display)
        SrPlatform::displayReconfigured(display, SrPlatform::BeginConfiguration);
    for (int display = 1; display <= 3; ++display)
        SrPlatform::displayReconfigured(display, flags);
    // The event loop has not run since the notices, so nothing may have been announced yet.
    QVERIFY(settled.isEmpty());

    QTRY_COMPARE_WITH_TIMEOUT(settled.size(), 1, SettleTimeoutMs);
    // The wait above ends at the first signal. With no task of changes left in the queue, no
    // second one is on its way.
    QVERIFY(!queues.gui->has(&changes, QString()));
}

void DisplayChangesTest::hdrChangeReplacesPendingGeometryStep()
{
    SimulatedDisplays displays;
    SrMonitorModel model(nullptr, displays.plug(QStringLiteral("sensors"), QStringLiteral("E27SX")));
    Queues queues;
    SrQueueMonitors monitors;
    SrDisplayChanges changes(queues.gui, queues.monitors, monitors);
    changes.start();
    changes.followHdrOf(&model);
    QSignalSpy settled(&changes, &SrDisplayChanges::displaysChanged);

    SrPlatform::displayReconfigured(1, SrPlatform::BeginConfiguration);
    SrPlatform::displayReconfigured(1, SrPlatform::Moved);
    // Emitted by hand while the geometry step is still waiting, as the event loop has not run in
    // between. Both causes must end in a single displaysChanged.
    Q_EMIT model.isHDRChanged();

    QTRY_COMPARE_WITH_TIMEOUT(settled.size(), 1, SettleTimeoutMs);
    QVERIFY(!queues.gui->has(&changes, QString()));
}

void DisplayChangesTest::screenParametersRefreshHdr()
{
    SimulatedDisplays displays;
    const QSharedPointer<MonitorInfo> info = displays.plug(QStringLiteral("sensors"), QStringLiteral("E27SX"));
    SrMonitorModel model(nullptr, info);
    Queues queues;
    SrQueueMonitors monitors;
    // The model has to be in this list for the refresh to reach it.
    monitors.setList({&model});
    SrDisplayChanges changes(queues.gui, queues.monitors, monitors);
    changes.start();
    changes.followHdrOf(&model);
    QSignalSpy settled(&changes, &SrDisplayChanges::displaysChanged);
    // The GUI reads the flag on the model's thread: it must be stored and signalled there.
    QList<QThread *> signalledOn;
    // The direct connection runs the lambda on the emitting thread. A queued one would run it on
    // the model's thread whatever thread had emitted, and the check would prove nothing.
    connect(&model, &MonitorModel::isHDRChanged, &model,
            [&signalledOn] { signalledOn.append(QThread::currentThread()); }, Qt::DirectConnection);

    // Changes only the simulated monitor. The model learns of it through the notice that follows.
    displays.monitor(info)->setHdrEnabled(true);
    SrPlatform::screenParametersChanged();

    QTRY_VERIFY_WITH_TIMEOUT(model.isHDR(), SettleTimeoutMs);
    // Comparing the whole list checks two things: the signal came exactly once, and on the model's
    // thread.
    QCOMPARE(signalledOn, QList<QThread *>{model.thread()});
    QTRY_COMPARE_WITH_TIMEOUT(settled.size(), 1, SettleTimeoutMs);
    queues.monitors->sync(nullptr, {});
}

void DisplayChangesTest::stoppedChangesIgnoreNotices()
{
    Queues queues;
    SrQueueMonitors monitors;
    SrDisplayChanges changes(queues.gui, queues.monitors, monitors);
    changes.start();
    changes.stop();

    // Begin and end are paired to keep the process-wide depth balanced, which also lets the screen
    // parameters notice through to whoever still listens.
    SrPlatform::displayReconfigured(1, SrPlatform::BeginConfiguration);
    SrPlatform::displayReconfigured(1, SrPlatform::Removed);
    SrPlatform::screenParametersChanged();

    // Neither a debounce step nor an HDR read may have been queued by the three notices.
    QVERIFY(!queues.gui->has(&changes, QString()));
    QVERIFY(!queues.monitors->has(&changes, QString()));
}

QTEST_MAIN(DisplayChangesTest)
#include "tst_displaychanges.moc"
