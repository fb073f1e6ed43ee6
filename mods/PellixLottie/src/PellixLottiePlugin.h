#pragma once

#include "XQmlPlugin.h"

// The plug-in object of the module "PellixLottie". Its element is registered by the
// module's generated registration as the library loads; the framework base installs
// the module's translations and resource file when an engine imports it.
class PellixLottiePlugin : public XQmlPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QQmlExtensionInterface/1.0")

public:
    explicit PellixLottiePlugin(QObject *parent = nullptr);
};
