/*
 * Checks what XQmlPlugin::initializeEngine adds for a module, its translations and the resource
 * file beside the plug-in, and that destroying the plug-in takes both away again. The effects are
 * seen from outside, through QCoreApplication::translate and through a path in the resource
 * system. The tests therefore look once after initializeEngine and once after the plug-in is
 * reset.
 */
#include "IsolatedHome.h"
#include "XEnvironment.h"
#include "XQmlPlugin.h"

#include <private/qqmlextensionplugin_p.h>

#include <QCoreApplication>
#include <QFile>
#include <QQmlEngine>
#include <QTest>

#include <memory>

namespace {

// The folder the build puts "ProbeModule.xres" in, as a plug-in bundle would hold it.
const QString BundleFolder = QStringLiteral(SERELUX_PROBE_BUNDLE);
const QString ResourceFile = QStringLiteral(":/xres/probe.txt");

class ProbePlugin : public XQmlPlugin
{
public:
    // What Qt's loader sets for a plug-in found on the import path.
    void setLoadedFrom(const QString &folder)
    {
        // The closing slash makes the URL name a folder; without it, resolving a relative name
        // would replace the last path segment.
        QQmlExtensionPluginPrivate::get(this)->baseUrl = QUrl::fromLocalFile(folder + QLatin1Char('/'));
    }
};

// The module's URI serves as the translation context. With no matching translation, translate()
// returns the source text, so "Hello" means that none is installed.
QString hello(const char *context)
{
    return QCoreApplication::translate(context, "Hello");
}

} // namespace

class TestQmlPlugin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void moduleTranslationsComeAndGo_data();
    void moduleTranslationsComeAndGo();
    void resourceFileBesideThePlugin_data();
    void resourceFileBesideThePlugin();
};

void TestQmlPlugin::moduleTranslationsComeAndGo_data()
{
    QTest::addColumn<QByteArray>("uri");
    QTest::addColumn<QString>("loaded");
    QTest::newRow("module with translations") << QByteArray("ProbeModule") << QStringLiteral("Modul");
    QTest::newRow("module without") << QByteArray("Bare") << QStringLiteral("Hello");
}

void TestQmlPlugin::moduleTranslationsComeAndGo()
{
    QFETCH(QByteArray, uri);
    QFETCH(QString, loaded);

    // Declared before the plug-in, so the engine is still alive when the plug-in is destroyed,
    // also when a check fails early.
    QQmlEngine engine;
    auto plugin = std::make_unique<ProbePlugin>();
    plugin->initializeEngine(&engine, uri.constData());
    QCOMPARE(hello(uri.constData()), loaded);
    plugin.reset();
    QCOMPARE(hello(uri.constData()), QStringLiteral("Hello"));
}

void TestQmlPlugin::resourceFileBesideThePlugin_data()
{
    QTest::addColumn<bool>("fromFolder");
    QTest::newRow("plug-in from a folder") << true;
    QTest::newRow("static plug-in") << false;
}

void TestQmlPlugin::resourceFileBesideThePlugin()
{
    QFETCH(bool, fromFolder);

    QQmlEngine engine;
    auto plugin = std::make_unique<ProbePlugin>();
    // A static plug-in has no folder, so its base URL stays empty and no resource file can be
    // found beside it.
    if (fromFolder)
        plugin->setLoadedFrom(BundleFolder);
    plugin->initializeEngine(&engine, "ProbeModule");
    QCOMPARE(QFile::exists(ResourceFile), fromFolder);
    plugin.reset();
    QVERIFY(!QFile::exists(ResourceFile));
}

int main(int argc, char **argv)
{
    SereluxTest::IsolatedHome home;
    QCoreApplication app(argc, argv);
    // The environment asks for German, which the probe module has.
    XEnvironment::initialize(QStringLiteral("PluginProbe"), QStringLiteral("Serelux"), QStringLiteral("1.0"));
    TestQmlPlugin test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qmlplugin.moc"
