/*
 * Links the QML module "Serelo" to the C++ types its documents may use, through a registration
 * object built at load time.
 */
#include "SereloPlugin.h"

#include "SereloMenuItemList.h"
#include "SrServerLocation.h"

#include <QQmlModuleRegistration>
#include <QtQml/qqml.h>

SereloPlugin::SereloPlugin(QObject *parent)
    : XQmlPlugin(parent)
{
}

void qml_register_types_Serelo()
{
    qmlRegisterSingletonType<SrServerLocation>("Serelo", 1, 0, "SrServerLocation", &SrServerLocation::create);
    // QML may refer to this type, but an attempt to create one there fails with this text.
    qmlRegisterUncreatableType<SereloMenuItemList>("Serelo", 1, 0, "SereloMenuItemList",
                                                   QStringLiteral("internal class"));
    qmlRegisterModule("Serelo", 1, 0);
}

// Ties the URI to its registration function while the program loads, before main().
static const QQmlModuleRegistration sereloRegistration("Serelo", qml_register_types_Serelo);

#include "moc_SereloPlugin.cpp"
