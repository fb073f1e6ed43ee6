/*
 * Makes the native types and shared objects known to QML and prepares an engine for the documents
 * that import them. The registrations hold for the whole process, and the singleton factories are
 * only stored by them: a factory runs later, when an engine first needs its object. The engine
 * set-up goes from the platform to the application context and then to the import paths.
 */
#include "SrQmlRegistrations.h"

#include "SereloAppUpdate.h"
#include "SereloDataCollection.h"
#include "SereloMacSystemTray.h"
#include "SereloMenuItem.h"
#include "SereloReportControl.h"
#include "SrDesktopBackdrop.h"
#include "SrMonitorModel.h"
#include "SrServerLocation.h"
#include "SrVCPNode.h"
#include "SrWindowShape.h"
#include "SystemContext.h"
#include "XPlatform.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QQmlEngine>
#include <QtPlugin>
#include <QtQml/qqml.h>

// The program's own QML module is a plug-in linked into the program.
Q_IMPORT_PLUGIN(SereloPlugin)

namespace {

// The error text QML gives when a document tries to create one of the uncreatable types.
const QString internalClass = QStringLiteral("Internal class");

} // namespace

QObject *createSystemContext(QQmlEngine *, QJSEngine *)
{
    SystemContext *context = SystemContext::getInstance();
    // An engine owns what a singleton factory returns unless told otherwise, and would delete the
    // shared context when it is itself destroyed.
    QJSEngine::setObjectOwnership(context, QJSEngine::CppOwnership);
    return context;
}

QObject *createSrServerLocation(QQmlEngine *, QJSEngine *)
{
    return SrServerLocation::instance();
}

QObject *createSereloReportControl(QQmlEngine *, QJSEngine *)
{
    return SereloReportControl::instance();
}

QObject *createSereloDataCollection(QQmlEngine *, QJSEngine *)
{
    return SereloDataCollection::instance();
}

void registerSereluxQmlTypes()
{
    qmlRegisterSingletonType<SystemContext>("SystemContext", 1, 0, "SystemContext", createSystemContext);
    // Monitor models and their feature nodes are made by the application context only.
    qmlRegisterUncreatableType<SrMonitorModel>("SystemContext", 1, 0, "SrMonitorModel", internalClass);
    // Registered without a factory or constructor: QML can name the type and read its properties
    // and enums, but gets the objects from native code.
    qmlRegisterUncreatableType<SrVCPNode>("SystemContext", 1, 0, "SrVCPNode", internalClass);
    qmlRegisterSingletonType<SrServerLocation>("SrServerLocation", 1, 0, "SrServerLocation", createSrServerLocation);
    qmlRegisterSingletonType<SereloReportControl>("SereloReportControl", 1, 0, "SereloReportControl",
                                                  createSereloReportControl);
    qmlRegisterSingletonType<SereloDataCollection>("SereloDataCollection", 1, 0, "SereloDataCollection",
                                                   createSereloDataCollection);
    // Documents create these types themselves, so each needs a constructor that can be called
    // without arguments.
    qmlRegisterType<SereloMacSystemTray>("SereloMacSystemTray", 1, 0, "SereloMacSystemTray");
    qmlRegisterType<SereloMenuItem>("SereloMenuItem", 1, 0, "SereloMenuItem");
    qmlRegisterType<SereloAppUpdate>("SereloAppUpdate", 1, 0, "SereloAppUpdate");
    // Translucent windows on a desktop without a compositing manager.
    qmlRegisterType<SrWindowShape>("SrWindowShape", 1, 0, "SrWindowShape");
    // Goes into the same module as SrWindowShape, so one import gives a document both types.
    qmlRegisterType<SrDesktopBackdrop>("SrWindowShape", 1, 0, "SrDesktopBackdrop");
}

void setUpSereluxQmlEngine(QQmlEngine *engine, QVariantMap &launchOptions)
{
    XPlatform::initializeQmlEngine(engine, launchOptions);
    SystemContext::initialize();
    // The context is initialised before its instance is fetched and given the engine; keep this
    // order.
    SystemContext::getInstance()->setEngine(engine);

    // Each added path goes to the front of the engine's search list, so the folder added last is
    // searched first and qrc:/ comes after the others added here.
    engine->addImportPath(QStringLiteral("qrc:/"));
    engine->addImportPath(QStringLiteral("qrc:/qml/"));
    engine->addImportPath(XPlatform::applicationResPath() + QStringLiteral("/modules"));
    engine->addImportPath(XPlatform::applicationResPath() + QStringLiteral("/imports"));
    // Plug-ins built beside the program (PellixLottie) sit in <build>/qml.
    engine->addImportPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../qml"));
}
