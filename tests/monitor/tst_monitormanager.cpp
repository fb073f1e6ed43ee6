/*
 * Tests how MonitorManager lists displays and how MacUtils names them, maps them to screens,
 * switches HDR and compares them. Most tests build a Displays object, which fills a simulated
 * platform with named monitors and makes it the current one until the object is destroyed. The
 * test then changes monitors or the platform, calls updateMonitorModel where a list is needed, and
 * compares the records with the ids handed out by the platform. The main function prepares the
 * offscreen screens before the application starts, because the mapping test relies on exactly two
 * of them.
 */
#include "LinuxDisplayPlatform.h"
#include "MacUtils.h"
#include "MonitorManager.h"
#include "OffscreenScreens.h"
#include "SimulatedDisplayPlatform.h"
#include "SimulatedProfiles.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A simulated monitor whose EDID carries `productName` (13 characters at most).
std::shared_ptr<SimulatedMonitor> monitorNamed(const QString &productName)
{
    SimulatedMonitorProfile profile = *SimulatedProfiles::profile(QStringLiteral("othermaker"));
    profile.productName = productName;
    return std::make_shared<SimulatedMonitor>(profile);
}

// Takes only the names, in list order, so one comparison covers the number of records, their order
// and their numbering.
QStringList namesOf(const QList<QSharedPointer<MonitorInfo>> &records)
{
    QStringList names;
    for (const auto &record : records)
        names.append(record->name);
    return names;
}

// Simulated displays on connectors DP-1, DP-2, ...; the screens of the
// offscreen platform are named after DP-1 and DP-2.
class Displays
{
public:
    explicit Displays(const QStringList &productNames)
        : platform(std::make_shared<SimulatedDisplayPlatform>())
    {
        // A monitor and its id share the same index in the two lists, which is also the order of
        // the connectors: index 0 is DP-1. The tests rely on this when they pick a display by
        // position.
        for (const QString &name : productNames) {
            monitors.append(monitorNamed(name));
            ids.append(platform->addMonitor(monitors.constLast()));
        }
        DisplayPlatform::setCurrent(platform);
    }
    // Clears the global current platform so that it does not carry over into the next test.
    ~Displays() { DisplayPlatform::setCurrent(nullptr); }

    std::shared_ptr<SimulatedDisplayPlatform> platform;
    QList<std::shared_ptr<SimulatedMonitor>> monitors;
    QList<quint32> ids;
};

} // namespace

class TestMonitorManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A model name is the text after a known brand, which must be followed by white space; case
    // does not matter and only the rest of that line counts. The other rows must give the generic
    // name, including names with path separators, a parent folder or a control character.
    void productNamesAreParsed_data()
    {
        QTest::addColumn<QString>("productName");
        QTest::addColumn<QString>("expected");
        const QString generic = QString::fromLatin1(MacUtils::GenericModelName);
        QTest::newRow("brand and model") << "Corvane E27SX" << "E27SX";
        QTest::newRow("brand in capitals") << "TALVO T22A01" << "T22A01";
        QTest::newRow("text before the brand") << "Pro Talvo T22" << "T22";
        QTest::newRow("tab after the brand") << "Corvane\tB24LB" << "B24LB";
        QTest::newRow("rest of the line only") << "Corvane E27SX\nrev 2" << "E27SX";
        QTest::newRow("brand alone") << "Corvane" << generic;
        QTest::newRow("brand glued to the model") << "CorvaneE27SX" << generic;
        QTest::newRow("another maker") << "Norvex 24F" << generic;
        QTest::newRow("empty") << "" << generic;
        QTest::newRow("path separator") << "Corvane a/b" << generic;
        QTest::newRow("backslash") << "Corvane a\\b" << generic;
        QTest::newRow("parent folder") << "Corvane .." << generic;
        // The literal is split because a hex escape takes in all hex digits that follow; written
        // in one piece, the 7 would become part of the escape.
        QTest::newRow("control character") << "Corvane E2\x01" "7" << generic;
    }
    void productNamesAreParsed()
    {
        QFETCH(QString, productName);
        QFETCH(QString, expected);
        QCOMPARE(MacUtils::modelNameStringParser(productName), expected);
    }

    void enumerationNamesDisplays_data()
    {
        QTest::addColumn<QStringList>("productNames");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("brand monitors") << QStringList{"Corvane E27SX", "TALVO T22A01"}
                                        << QStringList{"E27SX", "T22A01"};
        // The counter moves only for displays without a usable model name. The second entry keeps
        // its own name, so the third becomes Device 2 rather than Device 3; a brand with no model
        // after it counts as such a display too.
        QTest::newRow("others counted in order")
            << QStringList{"Norvex 24F", "Corvane E27SX", "Corvane", "Built-in"}
            << QStringList{"Device 1", "E27SX", "Device 2", "Device 3"};
        QTest::newRow("unsafe name is another display")
            << QStringList{"Corvane ../x", "Corvane B24LB"} << QStringList{"Device 1", "B24LB"};
    }
    void enumerationNamesDisplays()
    {
        QFETCH(QStringList, productNames);
        QFETCH(QStringList, expected);
        Displays displays(productNames);
        MonitorManager manager;
        QSignalSpy finished(&manager, &MonitorManager::updateMonitorModelFinished);
        // The second round repeats the scan with nothing changed. Records must be replaced, not
        // added, the numbering must start again at Device 1, and the signal must come once per
        // scan.
        for (int round = 0; round < 2; ++round) {
            QVERIFY(manager.updateMonitorModel());
            const QList<QSharedPointer<MonitorInfo>> records = manager.getMonitorHandlers();
            QCOMPARE(namesOf(records), expected);
            for (qsizetype i = 0; i < records.size(); ++i) {
                const MonitorInfo &record = *records.at(i);
                QCOMPARE(record.handler, displays.ids.at(i));
                QCOMPARE(record.infoDisplayID, displays.ids.at(i));
                QCOMPARE(record.displayID, displays.ids.at(i));
                QVERIFY(!record.updateable);
                QCOMPARE(record.parent(), nullptr);
                QVERIFY(!record.platformData);
            }
        }
        QCOMPARE(finished.size(), 2);
    }

    void attachedPlatformDataGoesWithTheRecord()
    {
        // QPointer turns null when its object is destroyed, so it shows after the inner scope that
        // the record owned the attached object and deleted it.
        QPointer<QObject> attached;
        {
            MonitorInfo record(nullptr, 7, QStringLiteral("Corvane E27SX"), 7, 7);
            record.platformData = std::make_unique<QObject>();
            attached = record.platformData.get();
        }
        QVERIFY(attached.isNull());
    }

    void unplugAndReplug()
    {
        Displays displays({"Norvex 24F", "Corvane E27SX", "Norvex 27Q"});
        MonitorManager manager;
        QVERIFY(manager.getMonitorHandlers().isEmpty());
        QVERIFY(manager.updateMonitorModel());
        const QList<QSharedPointer<MonitorInfo>> before = manager.getMonitorHandlers();

        // Disconnecting takes effect in the list only with the next updateMonitorModel call.
        displays.monitors.at(0)->setConnected(false);
        QVERIFY(manager.updateMonitorModel());
        const QList<QSharedPointer<MonitorInfo>> unplugged = manager.getMonitorHandlers();
        // Device numbers belong to a scan, not to a display: Device 1 is now the third monitor,
        // which was Device 2 before. The id of the record is what identifies it. The extra
        // parentheses keep the commas in the braces from splitting the macro's arguments.
        QCOMPARE(namesOf(unplugged), (QStringList{"E27SX", "Device 1"}));
        QCOMPARE(unplugged.at(1)->handler, displays.ids.at(2));
        // Records handed out earlier are copies and stay as they were.
        QCOMPARE(namesOf(before), (QStringList{"Device 1", "E27SX", "Device 2"}));

        displays.monitors.at(0)->setConnected(true);
        QVERIFY(manager.updateMonitorModel());
        const QList<QSharedPointer<MonitorInfo>> replugged = manager.getMonitorHandlers();
        QCOMPARE(namesOf(replugged), namesOf(before));
        // The monitor comes back with its old id and place in the list, but in a newly made
        // record.
        QCOMPARE(replugged.at(0)->handler, before.at(0)->handler);
        QVERIFY(replugged.at(0) != before.at(0));
    }

    void listingErrorEmptiesTheList()
    {
        QTemporaryDir empty;
        Displays displays({"Corvane E27SX"});
        MonitorManager manager;
        // Fills the list first, so that finding it empty at the end shows that the failed scan
        // cleared it.
        QVERIFY(manager.updateMonitorModel());
        // Swaps in a platform that looks in a folder that does not exist, so that listing the
        // displays fails.
        DisplayPlatform::setCurrent(std::make_shared<LinuxDisplayPlatform>(empty.filePath("no-drm")));
        // The spy is created after the successful scan and so sees only the failing one, which
        // must not report that it finished.
        QSignalSpy finished(&manager, &MonitorManager::updateMonitorModelFinished);
        QTest::ignoreMessage(QtWarningMsg, "CGGetOnlineDisplayList: get maxDisplays error 2");
        QVERIFY(!manager.updateMonitorModel());
        QVERIFY(finished.isEmpty());
        QVERIFY(manager.getMonitorHandlers().isEmpty());
    }

    // The model name has to match exactly, including case. No monitors are attached, so the answer
    // comes from the machine model alone.
    void onlyOneMonitorOnSomeMachines_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("expected");
        QTest::newRow("limited model") << "MacBookPro17,1" << true;
        QTest::newRow("other model") << "ThinkStation P3" << false;
        QTest::newRow("case differs") << "macbookpro17,1" << false;
    }
    void onlyOneMonitorOnSomeMachines()
    {
        QFETCH(QString, model);
        QFETCH(bool, expected);
        Displays displays(QStringList{});
        displays.platform->setMachineModel(model);
        QCOMPARE(MonitorManager().isSupportOnlyOneMonitor(), expected);
    }

    void displaysMapToTheirScreens()
    {
        Displays displays({"Corvane E27SX", "Norvex 24F", "Norvex 27Q", "Norvex 32U"});
        const QList<QScreen *> screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), 2);
        // DP-3 mirrors DP-2; DP-4 has no screen of its own.
        displays.platform->setMirroredPrimary(displays.ids.at(2), displays.ids.at(1));

        QCOMPARE(MacUtils::mapToScreen(displays.ids.at(0)), screens.at(0));
        QCOMPARE(MacUtils::mapToScreen(displays.ids.at(1)), screens.at(1));
        QCOMPARE(MacUtils::mapToScreen(displays.ids.at(2)), screens.at(1));
        // A display with neither a screen nor a mirror partner falls back to the first screen
        // instead of giving null.
        QCOMPARE(MacUtils::mapToScreen(displays.ids.at(3)), screens.at(0));
        // Only the copy counts as mirrored; the display it follows does not.
        QVERIFY(MacUtils::getMirroredState(displays.ids.at(2)));
        QVERIFY(!MacUtils::getMirroredState(displays.ids.at(1)));
    }

    void hdrFollowsSupport()
    {
        Displays displays({"Corvane E27SX"});
        const auto withHdr = std::make_shared<SimulatedMonitor>(*SimulatedProfiles::profile(QStringLiteral("sensors")));
        const quint32 hdrId = displays.platform->addMonitor(withHdr);
        const quint32 plainId = displays.ids.at(0);

        // Support and state are separate: this monitor supports HDR but starts with it off. On the
        // plain monitor the switch has no effect, so its state stays off, and display id 0 reads
        // as off.
        QVERIFY(MacUtils::getMonitorHdrEnable(hdrId));
        QVERIFY(!MacUtils::getMonitorHdr(hdrId));
        MacUtils::setMonitorHdr(hdrId, true);
        QVERIFY(MacUtils::getMonitorHdr(hdrId));

        QVERIFY(!MacUtils::getMonitorHdrEnable(plainId));
        MacUtils::setMonitorHdr(plainId, true);
        QVERIFY(!MacUtils::getMonitorHdr(plainId));
        QVERIFY(!MacUtils::getMonitorHdr(0));
    }

    void candidateEntriesAreTheSameDisplay()
    {
        Displays displays({"Corvane E27SX", "Norvex 24F"});
        // Gets the same profile and product name as the first display but an id of its own, so the
        // match must come from what the two displays report, not from equal ids.
        const quint32 twin = displays.platform->addMonitor(monitorNamed(QStringLiteral("Corvane E27SX")));
        QVERIFY(MacUtils::isCandidateEntry(displays.ids.at(0), twin));
        QVERIFY(!MacUtils::isCandidateEntry(displays.ids.at(0), displays.ids.at(1)));
        QVERIFY(!MacUtils::isCandidateEntry(0, twin));
        // Once one of the pair is disconnected its details can no longer be read: a warning is
        // logged and the two no longer count as the same display, though nothing else about them
        // changed.
        displays.monitors.at(0)->setConnected(false);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Unable to get CoreDisplay dictionary of id"));
        QVERIFY(!MacUtils::isCandidateEntry(displays.ids.at(0), twin));
    }
};

int main(int argc, char **argv)
{
    // Has to come before QGuiApplication, which loads its platform plugin while it is being
    // constructed; declared first, it also outlives the application. This order is why main is
    // written out here. If the screens cannot be set up, the program ends with 1 and runs no test.
    const SereluxTest::OffscreenScreens screens;
    if (!screens.isValid())
        return 1;
    QGuiApplication app(argc, argv);
    TestMonitorManager test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_monitormanager.moc"
