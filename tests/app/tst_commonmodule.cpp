#include "GuiThreadTestLog.h"
#include "IsolatedHome.h"
#include "SrQmlRegistrations.h"
#include "SystemContext.h"
#include "XEnvironment.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <memory>

// What the common module reads from the user's settings when it is made: each engine
// makes its singletons anew, as the program does at each start.
class tst_CommonModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void fontOfStoredLanguage_data();
    void fontOfStoredLanguage();
};

void tst_CommonModule::initTestCase()
{
    GuiThreadTestLog::install();
    SystemContext::initialize();
    registerSereluxQmlTypes();
}

void tst_CommonModule::fontOfStoredLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("installed");

    QTest::newRow("English") << "en" << "Noto Sans" << true;
    QTest::newRow("Japanese") << "ja" << "Noto Sans CJK JP" << true;
    QTest::newRow("traditional Chinese") << "zh_TW" << "Noto Sans CJK TC" << true;
    QTest::newRow("simplified Chinese") << "zh" << "Noto Sans CJK SC" << true;
    QTest::newRow("German") << "de" << "sans-serif" << false;
    // The system's language is not looked at, even when it is one of the four.
    QTest::newRow("system language") << "devicelanguage" << "sans-serif" << false;
}

void tst_CommonModule::fontOfStoredLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, family);
    QFETCH(bool, installed);

    SystemContext::getInstance()->setAppLanguage(language);
    QQmlEngine engine;
    QVariantMap launchOptions;
    setUpSereluxQmlEngine(&engine, launchOptions);
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport Serelo.Common 1.0\nQtObject { property string font: Config.sereluxFont }",
                      QUrl());
    const std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("font").toString(), family);
    // The named families come with the program's font packages.
    if (installed)
        QVERIFY2(QFontDatabase::hasFamily(family), qPrintable(family + " is not installed"));
}

int main(int argc, char **argv)
{
    SereluxTest::IsolatedHome home;
    qputenv("LANGUAGE", "ja");
    qputenv("LANG", "ja_JP.UTF-8");
    QGuiApplication application(argc, argv);
    XEnvironment::initialize(QStringLiteral("Serelux"), QStringLiteral("Serelux"), QStringLiteral("1.2.13.0"));
    tst_CommonModule test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_commonmodule.moc"
