#include "IsolatedHome.h"
#include "PrivateBus.h"
#include "SrQmlRegistrations.h"
#include "TrayHost.h"
#include "TrayItem.h"
#include "XEnvironment.h"

#include <QApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The tray icon as a desktop's tray host sees it over D-Bus: it registers with the host,
// its tool tip and menu follow the timer, and choosing an entry works the timer.
class tst_TrayIcon : public QObject
{
    Q_OBJECT

public:
    explicit tst_TrayIcon(SereluxTest::PrivateBus &bus)
        : m_bus(bus)
    {
    }

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void menuFollowsTheTimer();

private:
    SereluxTest::PrivateBus &m_bus;
    std::unique_ptr<SereluxTest::TrayHost> m_host;
    QQmlEngine *m_engine = nullptr;
    QObject *m_tray = nullptr;
    QObject *m_controller = nullptr;
};

void tst_TrayIcon::initTestCase()
{
    m_host = std::make_unique<SereluxTest::TrayHost>(m_bus);
    QVERIFY(m_host->isRunning());
    m_engine = new QQmlEngine(this);
    QVariantMap launchOptions;
    setUpSereluxQmlEngine(m_engine, launchOptions);
    QQmlComponent component(m_engine);
    component.setData("import QtQml\n"
                      "import Serelo 1.0\n"
                      "import Serelo.Common 1.0\n"
                      "SereloSystemTrayIcon { property QtObject controller: SereloController }\n",
                      QUrl(QStringLiteral("qrc:/qml/Serelo/TrayIconTest.qml")));
    m_tray = component.create();
    QVERIFY2(m_tray, qPrintable(component.errorString()));
    m_controller = m_tray->property("controller").value<QObject *>();
    QVERIFY(m_controller);
    QTRY_COMPARE_WITH_TIMEOUT(m_host->registeredItems(), 1, 10000);
}

void tst_TrayIcon::cleanupTestCase()
{
    delete m_tray;
    delete m_engine;
    m_host.reset();
}

void tst_TrayIcon::menuFollowsTheTimer()
{
    SereluxTest::TrayItem item(m_bus, m_host->lastItem());
    QTRY_COMPARE(item.shownLabels(), (QStringList{"Start timer", "-", "Open Serelux", "-", "Exit Serelux"}));
    QCOMPARE(item.toolTipTitle(), QStringLiteral("Serelux"));

    QVERIFY(item.choose(QStringLiteral("Start timer")));
    QTRY_COMPARE(m_controller->property("isRunning").toBool(), true);
    QTRY_COMPARE(item.shownLabels(), (QStringList{"Pause timer", "Cancel timer", "-", "Open Serelux", "-", "Exit Serelux"}));
    QTRY_VERIFY(item.toolTipTitle().startsWith(QStringLiteral("Serelux\nSerelux timer is running\n\nCountdown time ")));

    QVERIFY(item.choose(QStringLiteral("Cancel timer")));
    QTRY_COMPARE(m_controller->property("isRunning").toBool(), false);
}

int main(int argc, char **argv)
{
    SereluxTest::IsolatedHome home;
    // The tray looks for its host on the session bus once, when the first item is made:
    // the test's own bus must be the session bus before the application starts.
    QTemporaryDir busFolder;
    auto bus = std::make_unique<SereluxTest::PrivateBus>(busFolder.path());
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus->address().toUtf8());
    XEnvironment::initialize(QStringLiteral("tst_trayicon"), QStringLiteral("tst_trayicon"), QStringLiteral("1.2.13.0"));
    QApplication app(argc, argv);
    registerSereluxQmlTypes();
    int result = 0;
    {
        tst_TrayIcon test(*bus);
        result = QTest::qExec(&test, argc, argv);
    }
    // Its connections close while the application still runs.
    bus.reset();
    return result;
}

#include "tst_trayicon.moc"
