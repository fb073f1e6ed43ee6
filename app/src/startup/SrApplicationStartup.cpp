#include "SrApplicationStartup.h"

#include "SrInstanceLock.h"
#include "SrMainWindow.h"
#include "SrQmlRegistrations.h"
#include "XEnvironment.h"
#include "XPlatform.h"

#include <QApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace {

constexpr int ExitAnotherInstanceRuns = 1;

} // namespace

SrApplicationStartup::SrApplicationStartup(int &argc, char **argv)
    : m_argc(argc)
    , m_argv(argv)
{
}

SrApplicationStartup::~SrApplicationStartup() = default;

int SrApplicationStartup::start()
{
    XPlatform::initializePlatform(m_argc, m_argv);
    // Qt Quick names OpenGL as its graphics API here before the program has chosen one,
    // and the platform layer then asks for GL contexts shared between windows. None of
    // this program's windows shares GL resources with another (each, with its Lottie
    // renderer, keeps its own), while the shared context is a whole GL context made at
    // start-up.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, false);
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    drawSoftwareFramesOnRenderThread();
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));

    m_instanceLock = std::make_unique<SrInstanceLock>();
    if (!m_instanceLock->tryLock()) {
        // The logger is not running yet: this goes to Qt's default output.
        qWarning("[UI] prevent multiple application instances");
        return ExitAnotherInstanceRuns;
    }

    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    m_application = std::make_unique<QApplication>(m_argc, m_argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/image/serelux.ico")));

    startFramework();
    registerSereluxQmlTypes();
    createEngineAndContext();
    return loadMainWindow(*m_engine, QUrl(QStringLiteral("qrc:/qml/Serelo/main.qml")));
}

QQuickWindow *SrApplicationStartup::mainWindow() const
{
    if (!m_engine || m_engine->rootObjects().isEmpty())
        return nullptr;
    return qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
}

void SrApplicationStartup::drawSoftwareFramesOnRenderThread()
{
    // Without a GPU driver (virtual machines, remote sessions) Mesa rasterises OpenGL in
    // software, by default on a thread per core for each frame. These windows change
    // about once a second, and waking every core for a frame costs more than it saves.
    if (!qEnvironmentVariableIsSet("LP_NUM_THREADS"))
        qputenv("LP_NUM_THREADS", "0");
}

void SrApplicationStartup::startFramework()
{
    XEnvironment::initialize(QStringLiteral("Serelux"), QStringLiteral("Serelux"), QStringLiteral(SERELUX_VERSION));
    XPlatform::initializeApplication(m_application.get(), m_launchOptions);
    // The platform layer sets it only while it writes its system information. Qt Quick
    // turns on its debug output when the variable exists at all, even empty, so it goes.
    qunsetenv("QSG_INFO");
}

void SrApplicationStartup::createEngineAndContext()
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    setUpSereluxQmlEngine(m_engine.get(), m_launchOptions);
}
