#include "XQmlPlugin.h"

#include "XEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QResource>

XQmlPlugin::XQmlPlugin(QObject *parent)
    : QQmlExtensionPlugin(parent)
{
}

XQmlPlugin::~XQmlPlugin()
{
    // While the application closes, its translators and resources go with it.
    if (QCoreApplication::closingDown())
        return;
    XEnvironment::unloadTranslations(m_translators);
    if (!m_resourcePath.isEmpty())
        QResource::unregisterResource(m_resourcePath);
}

void XQmlPlugin::registerTypes(const char *)
{
}

void XQmlPlugin::initializeEngine(QQmlEngine *engine, const char *uri)
{
    QQmlExtensionPlugin::initializeEngine(engine, uri);
    const QString module = QString::fromUtf8(uri);

    const QString translations = QStringLiteral(":/translations/%1").arg(module);
    if (QFileInfo(translations).isDir())
        m_translators = XEnvironment::loadTranslations(translations);

    // The base URL is the one way to learn where the plug-in was loaded from.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    const QUrl base = baseUrl();
    QT_WARNING_POP
    if (!base.isLocalFile())
        return;
    const QString resource = QStringLiteral("%1/%2.xres").arg(QDir(base.toLocalFile()).absolutePath(), module);
    if (QFileInfo(resource).isFile()) {
        m_resourcePath = QFileInfo(resource).absoluteFilePath();
        QResource::registerResource(m_resourcePath);
    }
}
