/*
 * Tests how a display finds its Qt screen, first on bare identities and then with simulated
 * monitors on Qt's offscreen platform. The first half passes a display and a fixed list of three
 * screens to ScreenMatcher::bestMatch and compares the index it returns, with -1 for no match. The
 * second half needs a QGuiApplication whose screens were configured beforehand, so main() sets up
 * the screens first and the application after them.
 */
#include "OffscreenScreens.h"
#include "ScreenMatcher.h"
#include "SimulatedDisplayPlatform.h"
#include "SimulatedProfiles.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

using Identity = ScreenMatcher::Identity;
Q_DECLARE_METATYPE(Identity)

class TestScreenMatching : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bestMatch_data()
    {
        QTest::addColumn<Identity>("display");
        QTest::addColumn<qsizetype>("expected");

        // Screens: 0 and 1 are two monitors of one model with serials, 2 has
        // only a connector name.
        QTest::newRow("serial decides before the name")
            << Identity{QStringLiteral("DP-3"), QStringLiteral("SN-B"), QStringLiteral("E27SX"), QStringLiteral("CVN")}
            << qsizetype(1);
        QTest::newRow("serial compare ignores case")
            << Identity{QString(), QStringLiteral("sn-a"), QString(), QString()} << qsizetype(0);
        // The unknown serial SN-X and the maker missing on screen 2 do not rule that screen out;
        // the model is enough when a single screen has it.
        QTest::newRow("unique model")
            << Identity{QString(), QStringLiteral("SN-X"), QStringLiteral("Q24"), QStringLiteral("NVX")} << qsizetype(2);
        QTest::newRow("model twice, maker decides")
            << Identity{QString(), QString(), QStringLiteral("E27SX"), QStringLiteral("TLV")} << qsizetype(1);
        QTest::newRow("model and maker twice, connector decides")
            << Identity{QStringLiteral("DP-1"), QString(), QStringLiteral("E27SX"), QStringLiteral("CVN")}
            << qsizetype(0);
        QTest::newRow("nothing matches") << Identity{QStringLiteral("HDMI-A-9"), QString(), QString(), QString()}
                                         << qsizetype(-1);
        // Screen 2 has an empty serial and an empty maker, so treating empty strings as equal
        // would pick it instead of giving -1.
        QTest::newRow("empty fields never match") << Identity{} << qsizetype(-1);
    }
    void bestMatch()
    {
        QFETCH(Identity, display);
        QFETCH(qsizetype, expected);
        const QList<Identity> screens{
            {QStringLiteral("DP-1"), QStringLiteral("SN-A"), QStringLiteral("E27SX"), QStringLiteral("CVN")},
            {QStringLiteral("DP-2"), QStringLiteral("SN-B"), QStringLiteral("E27SX"), QStringLiteral("TLV")},
            {QStringLiteral("DP-3"), QString(), QStringLiteral("Q24"), QString()},
        };
        QCOMPARE(ScreenMatcher::bestMatch(display, screens), expected);
    }

    // The offscreen platform names its screens after the configuration, which
    // here uses the simulated connectors' names.
    void simulatedDisplaysFindTheirScreens()
    {
        SimulatedDisplayPlatform platform;
        const quint32 first = platform.addMonitor(
            std::make_shared<SimulatedMonitor>(*SimulatedProfiles::profile(QStringLiteral("sensors"))));
        const quint32 second = platform.addMonitor(
            std::make_shared<SimulatedMonitor>(*SimulatedProfiles::profile(QStringLiteral("othermaker"))));
        // Three monitors meet two screens. The pairing follows the order of the addMonitor calls,
        // DP-1 and then DP-2, so the third is left without a screen.
        const quint32 third = platform.addMonitor(
            std::make_shared<SimulatedMonitor>(*SimulatedProfiles::profile(QStringLiteral("eol"))));

        QCOMPARE(QGuiApplication::screens().size(), 2);
        QScreen *a = platform.screenOf(first);
        QScreen *b = platform.screenOf(second);
        QVERIFY(a && b);
        QCOMPARE(a->name(), QStringLiteral("DP-1"));
        QCOMPARE(b->name(), QStringLiteral("DP-2"));
        QCOMPARE(b->geometry().topLeft(), QPoint(1920, 0));
        QCOMPARE(platform.screenOf(third), nullptr);
    }
};

int main(int argc, char **argv)
{
    // Has to exist before the QGuiApplication, because the platform plugin reads its screen setup
    // while the application is constructed.
    const SereluxTest::OffscreenScreens screens;
    if (!screens.isValid())
        return 1;
    QGuiApplication app(argc, argv);
    TestScreenMatching test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenmatching.moc"
