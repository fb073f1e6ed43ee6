#include "GuiThreadTestLog.h"
#include "IsolatedHome.h"
#include "SrQmlRegistrations.h"
#include "SystemContext.h"
#include "XEnvironment.h"

#include <QColor>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>
#include <QTest>

#include <memory>

// The theme singletons as the program's documents import them: the palette is the one
// of the theme id that the application context hands to the engine's file selector.
class tst_ThemeModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void themeIdentity_data();
    void themeIdentity();
    void palette_data();
    void palette();
    void windowSizes();

private:
    // A document that imports the program's modules, made in an engine set up for the
    // theme; null when it fails or warns.
    std::unique_ptr<QObject> load(const QString &theme, const QByteArray &document);

    std::unique_ptr<QQmlEngine> m_engine;
};

void tst_ThemeModule::initTestCase()
{
    GuiThreadTestLog::install();
    SystemContext::initialize();
    registerSereluxQmlTypes();
}

std::unique_ptr<QObject> tst_ThemeModule::load(const QString &theme, const QByteArray &document)
{
    SystemContext *context = SystemContext::getInstance();
    context->setCurrentTheme(theme);
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/qml/"));
    context->setEngine(m_engine.get());

    // A broken binding or a missing file of a theme shows as a warning only.
    QList<QQmlError> warnings;
    connect(m_engine.get(), &QQmlEngine::warnings, this,
            [&warnings](const QList<QQmlError> &more) { warnings += more; });

    QQmlComponent component(m_engine.get());
    component.setData(document, QUrl());
    std::unique_ptr<QObject> object(component.create());
    if (!object || !warnings.isEmpty()) {
        qCritical().noquote() << component.errorString() << warnings;
        return nullptr;
    }
    return object;
}

void tst_ThemeModule::themeIdentity_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("animation");

    QTest::newRow("light") << "Light" << "Tobble" << true;
    QTest::newRow("dark") << "Dark" << "Dark Theme" << false;
    QTest::newRow("unknown id") << "Sepia" << "Default" << true;
}

void tst_ThemeModule::themeIdentity()
{
    QFETCH(QString, theme);
    QFETCH(QString, name);
    QFETCH(bool, animation);

    const auto object = load(theme, "import QtQml\nimport Serelo.Theme 1.0\n"
                                    "QtObject { property string name: Theme.themeName;"
                                    " property bool animation: Theme.showSereloAnimation }");
    QVERIFY(object);
    QCOMPARE(object->property("name").toString(), name);
    QCOMPARE(object->property("animation").toBool(), animation);
}

void tst_ThemeModule::palette_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QColor>("colour");

    const struct
    {
        const char *role;
        QColor light;
        QColor dark;
    } roles[] = {
        {"primaryColorVariant500", QColor(0x24, 0xba, 0x87), QColor(0x20, 0x52, 0x81)},
        // Eight digits carry the alpha first.
        {"primaryColorVariant500Opacity20", QColor(0x24, 0xba, 0x87, 0x33), QColor(0x20, 0x52, 0x81, 0x33)},
        {"osdOffHoverColor", QColor(0, 0, 0, 0x8c), QColor(0, 0, 0, 0x80)},
        {"neutraColorVariantl200", QColor(0xc6, 0xc6, 0xc6), QColor(0xcc, 0xcc, 0xcc)},
        {"sereloWindowBackgroundColor06", QColor(0x6e, 0x6f, 0x75), QColor(0x06, 0x0c, 0x2f)},
        // Roles that repeat a base colour follow that colour of their theme.
        {"switchButtonDisableCheckColor", QColor(0x24, 0xba, 0x87, 0x33), QColor(0x20, 0x52, 0x81, 0x33)},
        {"checkButtonHoverColor", QColor(0x70, 0xde, 0xae), QColor(0x16, 0x35, 0x50)},
        // The one repeat that names another base colour in the dark theme.
        {"logCodeColor", QColor(0x24, 0xba, 0x87), QColor(0x2c, 0x69, 0xa0)},
    };
    for (const auto &role : roles) {
        QTest::addRow("light %s", role.role) << "Light" << role.role << role.light;
        QTest::addRow("dark %s", role.role) << "Dark" << role.role << role.dark;
        // No palette for the id: every role, the repeats too, is white.
        QTest::addRow("unknown id %s", role.role) << "Sepia" << role.role << QColor(Qt::white);
    }
}

void tst_ThemeModule::palette()
{
    QFETCH(QString, theme);
    QFETCH(QString, role);
    QFETCH(QColor, colour);

    const auto object = load(theme, "import QtQml\nimport Serelo.Theme 1.0\nQtObject { property QtObject theme: Theme }");
    QVERIFY(object);
    const QObject *themeObject = object->property("theme").value<QObject *>();
    QVERIFY(themeObject);
    const QVariant value = themeObject->property(qPrintable(role));
    QVERIFY2(value.isValid(), qPrintable(role));
    QCOMPARE(value.value<QColor>(), colour);
}

void tst_ThemeModule::windowSizes()
{
    const auto object = load(QStringLiteral("Light"), "import QtQml\nimport Serelo.Common 1.0\n"
                                                      "QtObject { property int width: Style.applcationWidth;"
                                                      " property int height: Style.applicationHeight;"
                                                      " property int attached: Style.attachedAreaWidth }");
    QVERIFY(object);
    QCOMPARE(object->property("width").toInt(), 320);
    QCOMPARE(object->property("height").toInt(), 550);
    QCOMPARE(object->property("attached").toInt(), 500);
}

int main(int argc, char **argv)
{
    SereluxTest::IsolatedHome home;
    XEnvironment::initialize(QStringLiteral("tst_thememodule"), QStringLiteral("tst_thememodule"), QStringLiteral("1.2.13.0"));
    QGuiApplication app(argc, argv);
    tst_ThemeModule test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_thememodule.moc"
