#pragma once

#include "XQmlPlugin.h"

// The plug-in of the program's own QML module "Serelo". It is linked into the program;
// its types are registered by qml_register_types_Serelo() when a document imports the
// module, and the framework base installs the module's translations.
class SereloPlugin : public XQmlPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QQmlExtensionInterface/1.0" FILE "SereloPlugin.json")

public:
    explicit SereloPlugin(QObject *parent = nullptr);
};

// Registration function of the module "Serelo", run by the QML type system.
void qml_register_types_Serelo();
