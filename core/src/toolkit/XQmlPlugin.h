#pragma once

#include "MovrelGlobal.h"

#include <QList>
#include <QQmlExtensionPlugin>
#include <QString>

class QTranslator;

// Base of the framework's QML extension plug-ins. When the engine initialises a
// module it installs the module's translations (":/translations/<uri>") and registers
// the binary resource file "<uri>.xres" beside the plug-in; the plug-in object's
// destruction undoes both, unless the application is already closing down.
class MOVREL_EXPORT XQmlPlugin : public QQmlExtensionPlugin
{
public:
    explicit XQmlPlugin(QObject *parent = nullptr);
    ~XQmlPlugin() override;

    void registerTypes(const char *uri) override;
    void initializeEngine(QQmlEngine *engine, const char *uri) override;

private:
    QList<QTranslator *> m_translators;
    QString m_resourcePath;
};
