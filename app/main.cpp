#include "MovrelContext.h"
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

int main(int argc, char *argv[])
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));

    SrInstanceLock instanceLock;
    if (!instanceLock.tryLock()) {
        qWarning("[UI] prevent multiple application instances");
        return 1;
    }

    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);

    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/image/serelux.ico")));

    XEnvironment::initialize(QStringLiteral("Serelux"), QStringLiteral("Serelux"), QStringLiteral("1.2.13.0"));

    registerSereluxQmlTypes();

    QQmlApplicationEngine engine;
    MovrelContext::instance()->setEngine(&engine);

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
