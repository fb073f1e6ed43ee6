#include "InterfaceTestSetup.h"

#include "PX.h"
#include "RecordingDataCollection.h"
#include "RecordingReportControl.h"
#include "RecordingSystemContext.h"
#include "SrQmlRegistrations.h"
#include "XEnvironment.h"
#include "XNetworkContext.h"

#include <QQmlEngine>
#include <QSettings>
#include <QTest>
#include <QtQml/qqml.h>

InterfaceTestSetup::InterfaceTestSetup(const QString &screenshotFolder)
    : m_screenshots(screenshotFolder)
{
    if (!qEnvironmentVariableIsSet("SERELUX_SIMULATED_MONITORS"))
        qputenv("SERELUX_SIMULATED_MONITORS", "sensors,othermaker");
    // Sounds must fail to reach a device, never play on the machine running the tests.
    qputenv("PULSE_SERVER", "unix:/nonexistent/serelux-test-pulse");
}

void InterfaceTestSetup::applicationAvailable()
{
    XEnvironment::initialize(QStringLiteral("Serelux"), QStringLiteral("Serelux"), QStringLiteral("1.2.13.0"));
    registerSereluxQmlTypes();
    // The theme is chosen when the context is made, so a suite of the other theme sets
    // it before that.
    const QString theme = qEnvironmentVariable("SERELUX_TEST_THEME");
    if (!theme.isEmpty())
        QSettings().setValue(QStringLiteral("app/CurrentTheme"), theme);
    // The program's own context factory first, then the double that takes its place.
    SystemContext::initialize();
    MovrelContext::setFactory([]() -> MovrelContext * { return new RecordingSystemContext; });
    // Made before the first context brings the network context up.
    XNetworkContext::setAddressProbe([] { return QStringList{QStringLiteral("192.0.2.10")}; });
    // Before the first test window brings the scene graph's own animation driver.
    m_clock.install();
    qmlRegisterSingletonInstance("SereluxTest", 1, 0, "TestClock", &m_clock);
    qmlRegisterSingletonInstance("SereluxTest", 1, 0, "Screenshots", &m_screenshots);
    qmlRegisterSingletonInstance("SereluxTest", 1, 0, "SimulatedMonitors", &m_monitors);
    qmlRegisterSingletonInstance("SereluxTest", 1, 0, "TestDesktop", &m_desktop);
    qmlRegisterSingletonInstance("SereluxTest", 1, 0, "TestProgram", &m_program);
    qmlRegisterSingletonInstance("SereluxTest", 1, 0, "UpdateService", &m_updateService);
}

void InterfaceTestSetup::qmlEngineAvailable(QQmlEngine *engine)
{
    setUpSereluxQmlEngine(engine, m_launchOptions);
    // Made before anything reports a usage event, so that tests can see every one.
    PX::singleton<SereloDataCollection>([] { return new RecordingDataCollection; });
    PX::singleton<SereloReportControl>([] { return new RecordingReportControl; });
    m_program.watch(engine);
    connect(engine, &QQmlEngine::warnings, this, &InterfaceTestSetup::failOn);
}

void InterfaceTestSetup::cleanupTestCase()
{
    m_clock.uninstall();
}

void InterfaceTestSetup::failOn(const QList<QQmlError> &warnings)
{
    if (!QTest::currentTestFunction()) {
        m_strayWarnings += warnings;
        return;
    }
    for (const QQmlError &warning : warnings) {
        const QByteArray file = warning.url().toString().toUtf8();
        QTest::qFail(qPrintable(QStringLiteral("QML warning: ") + warning.toString()), file.constData(),
                     warning.line());
    }
}
