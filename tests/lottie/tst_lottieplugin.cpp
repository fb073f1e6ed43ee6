/*
 * Checks that the QML engine finds the PellixLottie module in a version it offers, by compiling
 * small inline documents that import it.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

class TestLottiePlugin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void importsIntoAnEngine();
    void refusesAnUnknownVersion();
};

void TestLottiePlugin::importsIntoAnEngine()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport PellixLottie 2.0\nQtObject {}\n", QUrl());
    QScopedPointer<QObject> object(component.create());
    // A null object means that the import or the creation failed; the error string then says why.
    QVERIFY2(object, qPrintable(component.errorString()));
}

void TestLottiePlugin::refusesAnUnknownVersion()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport PellixLottie 9.0\nQtObject {}\n", QUrl());
    QVERIFY(component.isError());
}

QTEST_GUILESS_MAIN(TestLottiePlugin)
#include "tst_lottieplugin.moc"
