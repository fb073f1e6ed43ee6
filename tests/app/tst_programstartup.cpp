/*
 * Tests the start-up pieces in one process, apart from the crashed lock owner, for which the
 * program runs itself again as a child with an environment variable set. The entry point looks for
 * that variable first, and otherwise sets up a private home, the environment and the application
 * before it runs the tests. The context and the QML registrations are made once and shared by the
 * tests, which build their own engines on top. Lock tests work on folders, document tests on QML
 * given as text or written to a temporary file, and the last test loads the real main document
 * over simulated displays.
 */
#include "GuiThreadTestLog.h"
#include "IsolatedHome.h"
#include "SimulatedDisplays.h"
#include "SrInstanceLock.h"
#include "SrMainWindow.h"
#include "SrMonitorModel.h"
#include "SrQmlRegistrations.h"
#include "SrServerLocation.h"
#include "SystemContext.h"
#include "XEnvironment.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QApplication>
#include <QPointer>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

// Set in a child run of this program: take the lock in that folder and end without
// releasing it, as a crashed instance would.
constexpr char crashHolderVariable[] = "SERELUX_TEST_CRASH_HOLDING_LOCK";

// Runs in the child only. The exit code is its report to the parent: 0 when the lock was taken, 3
// when it was not, so a failed set-up is not mistaken for a crash that held the lock.
[[noreturn]] void takeLockAndCrash(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SrInstanceLock lock(qEnvironmentVariable(crashHolderVariable));
    // _Exit runs no destructors and no exit handlers, so the lock object never gets to release
    // what it holds. A plain return would destroy it first.
    std::_Exit(lock.tryLock() ? 0 : 3);
}

} // namespace

// What main() relies on before the event loop: the single-instance lock, the QML
// registrations and the root document's checks.
class tst_ProgramStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void secondInstanceGivesUp();
    void lockAfterItsOwner_data();
    void lockAfterItsOwner();

    void registrationsReachQml_data();
    void registrationsReachQml();

    void contextIsOneProgramObject();
    void serverLocationIsOneObjectInBothModules();

    void rootDocument_data();
    void rootDocument();

    void mainWindowStartsPastTheConsent();

private:
    // Shared by the tests: one puts its lock here, another its QML files. The test of a lock left
    // behind uses a folder of its own, so that no earlier lock decides its result.
    QTemporaryDir m_dir;
};

void tst_ProgramStartup::initTestCase()
{
    // The monitor models' queues log their reads until the program ends.
    GuiThreadTestLog::install();
    SystemContext::initialize();
    registerSereluxQmlTypes();
}

// Both locks belong to this one process, so the refusal has to hold between two objects of the
// same process too, not just between two programs.
void tst_ProgramStartup::secondInstanceGivesUp()
{
    SrInstanceLock first(m_dir.path());
    QVERIFY(first.tryLock());

    SrInstanceLock second(m_dir.path());
    QElapsedTimer waited;
    // Started after both objects are built, so that the time measured is that of the second
    // tryLock alone.
    waited.start();
    QVERIFY(!second.tryLock());
    // It waits for a closing instance before it gives up.
    QVERIFY(waited.elapsed() >= 450);
}

void tst_ProgramStartup::lockAfterItsOwner_data()
{
    QTest::addColumn<bool>("ownerCrashed");
    QTest::addColumn<bool>("taken");

    // A long run must not make the lock look abandoned while its owner still lives.
    QTest::newRow("owner alive for an hour") << false << false;
    QTest::newRow("owner crashed") << true << true;
}

// Both rows bring about a lock file on disk and then try to take it from a fresh object. They
// differ in whether the owner still lives, which alone must decide the result.
void tst_ProgramStartup::lockAfterItsOwner()
{
    QFETCH(bool, ownerCrashed);
    QFETCH(bool, taken);

    QTemporaryDir folder;
    // Declared outside the branch so that the owner still holds its lock when the next one tries.
    // Inside, it would be destroyed at the closing brace.
    std::unique_ptr<SrInstanceLock> liveOwner;
    if (ownerCrashed) {
        QProcess holder;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(crashHolderVariable, folder.path());
        holder.setProcessEnvironment(environment);
        // The same executable again: with the variable in its environment it takes the lock and
        // ends before any test starts.
        holder.start(QCoreApplication::applicationFilePath());
        QVERIFY(holder.waitForFinished(60000));
        QCOMPARE(holder.exitCode(), 0);
    } else {
        liveOwner = std::make_unique<SrInstanceLock>(folder.path());
        QVERIFY(liveOwner->tryLock());
        QFile lockFile(liveOwner->filePath());
        QVERIFY(lockFile.open(QIODevice::ReadOnly));
        // Sets the file's time back by 3600 seconds, so a lock that judged by age would take it
        // for abandoned. The file has to be open for its time to be set.
        QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    // Without this check the crashed row would also pass if the child had left no file, since a
    // free folder can be locked anyway.
    QVERIFY(QFile::exists(folder.filePath("Serelux.lock")));

    SrInstanceLock next(folder.path());
    QCOMPARE(next.tryLock(), taken);
}

// An empty error means the document must create an object. Otherwise creation must fail with a
// message containing that text, compared with case, so "internal class" and "Internal class" are
// not interchangeable.
void tst_ProgramStartup::registrationsReachQml_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("error");

    QTest::newRow("own module") << QByteArray("import QtQml\nimport Serelo 1.0\nQtObject {}") << QString();
    // Types that QML may not create can still be named as property types; the last rows check that
    // creating them is refused.
    QTest::newRow("types by name") << QByteArray("import QtQml\nimport SystemContext 1.0\n"
                                                 "QtObject { property SrMonitorModel model; property SrVCPNode node }")
                                   << QString();
    QTest::newRow("usage report singleton")
        << QByteArray("import QtQml\nimport SereloReportControl 1.0\n"
                      "QtObject { property int seconds: SereloReportControl.todayScreenTime }")
        << QString();
    QTest::newRow("usage events") << QByteArray("import QtQml\nimport SereloDataCollection 1.0\n"
                                                "QtObject { property QtObject collection: SereloDataCollection }")
                                  << QString();
    QTest::newRow("menu item") << QByteArray("import SereloMenuItem 1.0\nSereloMenuItem {}") << QString();
    QTest::newRow("update check") << QByteArray("import SereloAppUpdate 1.0\nSereloAppUpdate {}") << QString();
    QTest::newRow("server location")
        << QByteArray("import QtQml\nimport SrServerLocation 1.0\n"
                      "QtObject { property bool checked: SrServerLocation.initialChecked }")
        << QString();
    QTest::newRow("menu list made in QML")
        << QByteArray("import Serelo 1.0\nSereloMenuItemList {}") << QStringLiteral("internal class");
    QTest::newRow("monitor model made in QML")
        << QByteArray("import SystemContext 1.0\nSrMonitorModel {}") << QStringLiteral("Internal class");
    QTest::newRow("feature node made in QML")
        << QByteArray("import SystemContext 1.0\nSrVCPNode {}") << QStringLiteral("Internal class");
}

void tst_ProgramStartup::registrationsReachQml()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, error);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qml/"));
    QQmlComponent component(&engine);
    component.setData(document, QUrl());
    // create() gives null when the document fails, and the reason stays in the component. The
    // object is the caller's to delete, and goes before the component and the engine declared
    // above it.
    std::unique_ptr<QObject> object(component.create());
    if (error.isEmpty()) {
        QVERIFY2(object, qPrintable(component.errorString()));
    } else {
        QVERIFY(!object);
        QVERIFY2(component.errorString().contains(error), qPrintable(component.errorString()));
    }
}

void tst_ProgramStartup::contextIsOneProgramObject()
{
    // The guarded pointer turns null if the object is deleted, which is how the check after the
    // loop can tell whether an engine took the singleton down with it.
    const QPointer<SystemContext> context = SystemContext::getInstance();
    const QByteArray document("import QtQml\nimport SystemContext 1.0\nQtObject { property QtObject context: SystemContext }");
    // The second round starts after the first engine is destroyed, so it also shows that the
    // object can be handed to a new engine.
    for (int engines = 0; engines < 2; ++engines) {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(document, QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("context").value<QObject *>(), context.data());
    }
    // Still alive after the engines are gone: the program owns it.
    QVERIFY(context);
    QCOMPARE(MovrelContext::instance(), context.data());
}

void tst_ProgramStartup::serverLocationIsOneObjectInBothModules()
{
    const QPointer<SrServerLocation> location = SrServerLocation::instance();
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // Both modules export the same type name, so each import gets a qualifier and the two
        // properties can be compared with the one C++ object.
        component.setData("import QtQml\nimport SrServerLocation 1.0 as Own\nimport Serelo 1.0 as Module\n"
                          "QtObject { property QtObject own: Own.SrServerLocation;"
                          " property QtObject module: Module.SrServerLocation }",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("own").value<QObject *>(), location.data());
        QCOMPARE(object->property("module").value<QObject *>(), location.data());
    }
    QVERIFY(location);
}

void tst_ProgramStartup::rootDocument_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("warning");

    QTest::newRow("window") << QByteArray("import QtQuick\nWindow {}") << 0 << QString();
    QTest::newRow("item") << QByteArray("import QtQuick\nItem {}") << int(ExitNoMainWindow)
                          << QStringLiteral("[UI] fail to get main window");
    QTest::newRow("broken") << QByteArray("import QtQuick\nWindow {") << int(ExitMainPageNotLoaded)
                            << QStringLiteral("[UI] fail to load main page");
    // The empty document is a marker: the test writes no file for it, so the path leads nowhere.
    QTest::newRow("missing") << QByteArray() << int(ExitMainPageNotLoaded)
                             << QStringLiteral("[UI] fail to load main page");
}

void tst_ProgramStartup::rootDocument()
{
    QFETCH(QByteArray, document);
    QFETCH(int, result);
    QFETCH(QString, warning);

    // Named after the row, so that the missing row cannot find a file written by another one.
    const QString path = m_dir.filePath(QStringLiteral("%1.qml").arg(QTest::currentDataTag()));
    if (!document.isEmpty()) {
        // The file object ends with this block, which writes out and closes the document before
        // the engine reads it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(document);
    }
    // This expects the message as well as hiding it: the test fails if the warning does not come.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));

    QQmlApplicationEngine engine;
    QCOMPARE(loadMainWindow(engine, QUrl::fromLocalFile(path)), result);
}

void tst_ProgramStartup::mainWindowStartsPastTheConsent()
{
    SereluxTest::SimulatedDisplays displays;
    displays.plug(QStringLiteral("sensors"), QStringLiteral("E27SX"));
    // The documents must load and run without a warning of their own.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/")));

    QQmlApplicationEngine engine;
    SystemContext *context = SystemContext::getInstance();
    // The stored versions are read from the shipped files, for example qrc:/eula/eula.version into
    // eulaVersion, so the test keeps passing when a text gets a new version.
    for (const QString &text : {QStringLiteral("eula"), QStringLiteral("gdpr")}) {
        const QUrl shipped(QStringLiteral("qrc:/%1/%1.version").arg(text));
        context->setSetting(text + QStringLiteral("Version"), context->urlFileContent(shipped).trimmed().toInt());
    }
    context->setEngine(&engine);
    engine.addImportPath(QStringLiteral("qrc:/qml/"));
    // The models make their start-up reads on their own queues; the window's first frame
    // must not wait for them.
    std::atomic_bool frameSwapped = false;
    // Empty until the list first changes, then fixed at whether a frame had been swapped by that
    // moment. Later changes leave it alone.
    std::optional<bool> frameBeforeList;
    QObject watcher; // ends both connections before the flags go
    connect(context, &SystemContext::monitorModelListChanged, &watcher, [&] {
        if (!frameBeforeList)
            frameBeforeList = frameSwapped.load();
    });
    QCOMPARE(loadMainWindow(engine, QUrl(QStringLiteral("qrc:/qml/Serelo/main.qml"))), 0);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    // Sent from the render thread, where a queued flag would arrive too late to tell.
    connect(window, &QQuickWindow::frameSwapped, &watcher, [&] { frameSwapped = true; }, Qt::DirectConnection);

    // Past the welcome, the start-up step picks the monitor.
    QTRY_VERIFY_WITH_TIMEOUT(context->currentMonitorModel(), 30000);
    // Fails for false, when the list came before the first frame, and equally for an empty value,
    // when no change was seen at all.
    QCOMPARE(frameBeforeList, std::optional(true));
    QVERIFY(context->currentMonitorModel()->isModelSupported());

    // With the monitor gone, the list drops its model and the model's queue ends here,
    // not while the program closes down.
    SereluxTest::SimulatedDisplays noDisplays;
    context->updateMonitorModelList();
    QTRY_VERIFY_WITH_TIMEOUT(context->monitorModelList().isEmpty(), 30000);
    // The context outlives this test, while the window is destroyed with the engine on return.
    context->setWindow(nullptr);
}

int main(int argc, char **argv)
{
    // Comes before everything else, so that the child makes no home folder and no second
    // application object.
    if (qEnvironmentVariableIsSet(crashHolderVariable))
        takeLockAndCrash(argc, argv);

    // Made first and so destroyed last, after the tests and the application are gone.
    SereluxTest::IsolatedHome home;
    // Variables only: without an application object yet, no logger starts.
    XEnvironment::initialize(QStringLiteral("tst_programstartup"), QStringLiteral("tst_programstartup"), QStringLiteral("1.2.13.0"));
    // The graphics API has to be chosen before the first Quick window exists. The software
    // renderer needs no OpenGL from the machine.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication app(argc, argv);
    tst_ProgramStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_programstartup.moc"
