#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.addImportPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../qml"));
    engine.load(QUrl(QStringLiteral("qrc:/qml/Serelo/main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    if (!qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst()))
        return 2;
    return app.exec();
}
