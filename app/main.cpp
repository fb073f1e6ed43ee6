#include "SrInstanceLock.h"
#include "SrMainWindow.h"
#include "SrQmlRegistrations.h"
#include "SystemContext.h"
#include "XEnvironment.h"
#include "XPlatform.h"

#include <QApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char *argv[])
{
    XPlatform::initializePlatform(argc, argv);
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));

    // Declared first so that it is released last, after the application object is gone.
    SrInstanceLock instanceLock;
    if (!instanceLock.tryLock()) {
        qWarning("[UI] prevent multiple application instances");
        return 1;
    }

    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);

    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/image/serelux.ico")));

    XEnvironment::initialize(QStringLiteral("Serelux"), QStringLiteral("Serelux"), QStringLiteral(SERELUX_VERSION));
    QVariantMap launchOptions;
    XPlatform::initializeApplication(&app, launchOptions);
    // The platform layer sets it only while it writes its system information. Qt Quick
    // turns on its debug output when the variable exists at all, even empty, so it goes.
    qunsetenv("QSG_INFO");

    registerSereluxQmlTypes();

    QQmlApplicationEngine engine;
    XPlatform::initializeQmlEngine(&engine, launchOptions);
    SystemContext::initialize();
    SystemContext::getInstance()->setEngine(&engine);

    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.addImportPath(QStringLiteral("qrc:/qml/"));
    engine.addImportPath(XPlatform::applicationResPath() + QStringLiteral("/modules"));
    engine.addImportPath(XPlatform::applicationResPath() + QStringLiteral("/imports"));
    // Plug-ins built beside the program (PellixLottie) sit in <build>/qml.
    engine.addImportPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../qml"));

    if (const int failure = loadMainWindow(engine, QUrl(QStringLiteral("qrc:/qml/Serelo/main.qml"))))
        return failure;
    return QApplication::exec();
}
