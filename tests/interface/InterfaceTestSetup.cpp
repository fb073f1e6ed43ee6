#include "InterfaceTestSetup.h"

#include "GuiThreadTestLog.h"
#include "PX.h"
#include "RecordingDataCollection.h"
#include "RecordingReportControl.h"
#include "RecordingSystemContext.h"
#include "StillReportClock.h"
#include "SrQmlRegistrations.h"
#include "SrResourceVariants.h"
#include "XEnvironment.h"
#include "XEnvironment_p.h"
#include "XNetworkContext.h"

#include <QDesktopServices>
#include <QFile>
#include <QJsonDocument>
#include <QQmlEngine>
#include <QSettings>
#include <QTest>
#include <QtQml/qqml.h>
#include <QtQuickTest/private/quicktestresult_p.h>

namespace {

// Web addresses go to the test program, never to a browser of the machine.
const QStringList WebSchemes{QStringLiteral("http"), QStringLiteral("https")};

// A suite may run against a prepared usage report: SERELUX_TEST_REPORT_STORE names a JSON
// file of stored days and SERELUX_TEST_REPORT_NOW the local date-time the report stands at.
void prepareReportStore()
{
    const QString storeFile = qEnvironmentVariable("SERELUX_TEST_REPORT_STORE");
    if (storeFile.isEmpty())
        return;
    QFile file(storeFile);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the report store %s", qPrintable(storeFile));
    QSettings().setValue(QStringLiteral("app/SereloReportScreenTime"),
                         QJsonDocument::fromJson(file.readAll()).toVariant().toMap());
}

std::unique_ptr<SrReportClock> reportClock()
{
    const QString now = qEnvironmentVariable("SERELUX_TEST_REPORT_NOW");
    if (now.isEmpty())
        return nullptr;
    return std::make_unique<StillReportClock>(QDateTime::fromString(now, Qt::ISODate));
}

} // namespace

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
    if (const QString language = qEnvironmentVariable("SERELUX_TEST_LANGUAGE"); !language.isEmpty())
        storeLanguage(language);
    prepareReportStore();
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
    for (const QString &scheme : WebSchemes)
        QDesktopServices::setUrlHandler(scheme, &m_program, "openUrl");
    qmlRegisterSingletonInstance("SereluxTest", 1, 0, "UpdateService", &m_updateService);
}

void InterfaceTestSetup::storeLanguage(const QString &language)
{
    // As the language page stores it; then the start-up's own steps read the store and
    // install that language's translations over the English ones, as at a restart.
    SrResourceVariants::setAppLanguage(language);
    XEnvironmentPrivate *environment = XEnvironmentPrivate::instance();
    environment->updateLanguage();
    environment->loadTranslations(QStringLiteral(":/translations"));
}

void InterfaceTestSetup::qmlEngineAvailable(QQmlEngine *engine)
{
    // Qt Quick Test starts its logging once, whoever asks first, and installs its message
    // handler as it does: started here, the hand-over goes in front of that handler.
    QuickTestResult().startLogging();
    GuiThreadTestLog::install();
    setUpSereluxQmlEngine(engine, m_launchOptions);
    // Made before anything reports a usage event, so that tests can see every one.
    PX::singleton<SereloDataCollection>([] { return new RecordingDataCollection; });
    PX::singleton<SereloReportControl>([] { return new RecordingReportControl(reportClock()); });
    m_program.watch(engine);
    connect(engine, &QQmlEngine::warnings, this, &InterfaceTestSetup::failOn);
}

void InterfaceTestSetup::cleanupTestCase()
{
    m_clock.uninstall();
    for (const QString &scheme : WebSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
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
