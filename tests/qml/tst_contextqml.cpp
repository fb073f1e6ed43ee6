/*
 * Runs JavaScript and small QML documents in a real engine and checks what the application context
 * does for them, both by return value and by signal. The engine, the context and the temporary
 * folder are shared by the tests; initTestCase() publishes the last two as script globals, so it
 * has to run first. init() empties the stored settings before each test and data row. The
 * table-driven tests send script text through run() and compare the converted result, while the
 * others watch the context's signals from C++. main() prepares the home, the screens and the
 * environment before it creates the application object.
 */
#include "GuiThreadTestLog.h"
#include "IsolatedHome.h"
#include "LogCapture.h"
#include "MovrelContext.h"
#include "OffscreenScreens.h"
#include "QueuedSignalSpy.h"
#include "XEnvironment.h"
#include "XQml.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A context whose subclass refuses intents on request, as an application's may.
class VetoingContext : public MovrelContext
{
public:
    // A test flips this between two intents, and onBlockIntent() returns whatever it holds at that
    // moment.
    bool veto = false;

protected:
    bool onBlockIntent(QObject *, QObject *) const override { return veto; }
};

} // namespace

// The context's services as the QML documents use them: the context is the global
// "SystemContext" of a real engine.
class tst_ContextQml : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void settingsConvertStoredText_data();
    void settingsConvertStoredText();
    void settingsKeepScriptValuesAsData();
    void clearSettingsAnnouncesItself();
    void uniqueDeferredCallReplacesThePendingOne();
    void toastsInSequenceAndAfterCancelling();
    void intentsBubbleUnlessBlocked();
    void filesAndUrls_data();
    void filesAndUrls();
    void clipboardWriteIsAnnouncedOnce();
    void clearDataEmptiesTheDataFolder();
    void windowStartsTheFontScan();

private:
    QJSValue run(const QString &script);

    QQmlEngine m_engine;
    MovrelContext *m_context = nullptr;
    QTemporaryDir m_dir;
};

void tst_ContextQml::initTestCase()
{
    GuiThreadTestLog::install();
    m_context = MovrelContext::instance();
    // Globals of the engine are visible to evaluated scripts and also to functions inside QML
    // documents made by the same engine, which is how debounce() below finds SystemContext.
    m_engine.globalObject().setProperty("SystemContext", m_engine.newQObject(m_context));
    // A URL string without a trailing slash, so scripts append paths such as '/list/a.txt' to it.
    m_engine.globalObject().setProperty("folder", QUrl::fromLocalFile(m_dir.path()).toString());
}

void tst_ContextQml::init()
{
    // The context reads and writes this same default store, so a value left behind would turn an
    // "absent" row into a stored one. It also means that a test needing the toast setting must
    // switch it on itself.
    QSettings().clear();
}

QJSValue tst_ContextQml::run(const QString &script)
{
    const QJSValue result = m_engine.evaluate(script);
    // A thrown exception comes back as an error value. It is logged here because many callers
    // ignore the result, and it is still returned for those that check it.
    if (result.isError())
        qWarning() << "script failed:" << result.toString();
    return result;
}

// The stored column is a JavaScript literal, so 12 in quotes is text while a bare 7 is a number.
// The type of the default passed to setting() decides how stored text is converted.
void tst_ContextQml::settingsConvertStoredText_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("number text as number") << "'12'" << "SystemContext.setting('k', 5)" << QVariant(12);
    // Text that is not a number reads as 0 and not as the default 5, which is used only when the
    // key is absent.
    QTest::newRow("other text as number") << "'x'" << "SystemContext.setting('k', 5)" << QVariant(0);
    QTest::newRow("number as stored") << "7" << "SystemContext.setting('k', 5)" << QVariant(7);
    QTest::newRow("absent") << "" << "SystemContext.setting('k', 5)" << QVariant(5);
    QTest::newRow("False as bool") << "'False'" << "SystemContext.setting('k', true)" << QVariant(false);
    // The same outcome as QVariant's text to bool rule, where "false" in any letter case is false
    // but a word such as "no" is true. The default false does not change that.
    QTest::newRow("no as bool") << "'no'" << "SystemContext.setting('k', false)" << QVariant(true);
    QTest::newRow("without default") << "'12'" << "SystemContext.setting('k')" << QVariant("12");
    QTest::newRow("absent without default") << "" << "SystemContext.setting('k') === undefined" << QVariant(true);
    // A list default asks for no conversion: the text comes back whole and is not split at the
    // comma.
    QTest::newRow("text with a list default") << "'a,b'" << "SystemContext.setting('k', [1])" << QVariant("a,b");
}

void tst_ContextQml::settingsConvertStoredText()
{
    QFETCH(QString, stored);
    QFETCH(QString, read);
    QFETCH(QVariant, expected);
    if (!stored.isEmpty())
        run("SystemContext.setSetting('k', " + stored + ")");
    // Asked before the read, so the answer reflects the write alone.
    QCOMPARE(run("SystemContext.hasSetting('k')").toBool(), !stored.isEmpty());
    const QVariant value = run(read).toVariant();
    QCOMPARE(value, expected);
}

void tst_ContextQml::settingsKeepScriptValuesAsData()
{
    run("SystemContext.setSetting('list', [1, 'two'])");
    run("SystemContext.setSetting('group/a', 1); SystemContext.setSetting('group/b', 2)");
    // Read directly from QSettings and compared with a plain list, so the script array must have
    // been turned into ordinary data before it was stored.
    QCOMPARE(QSettings().value("list"), QVariant(QVariantList{1, "two"}));

    // Nothing is stored under "group" itself; removing it takes the keys below it along and leaves
    // "list" alone.
    run("SystemContext.removeSetting('group')");
    QVERIFY(!QSettings().contains("group/a"));
    QVERIFY(QSettings().contains("list"));
}

void tst_ContextQml::clearSettingsAnnouncesItself()
{
    QSettings().setValue("a", 1);
    QStringList order;
    // The handlers count the keys at the moment of each signal: 1 shows that the values are still
    // readable at the announcement, 0 that the store is already empty when the clearing is
    // reported.
    connect(m_context, &MovrelContext::aboutToClearSettings, this, [&] { order << "about:" + QString::number(QSettings().allKeys().size()); });
    connect(m_context, &MovrelContext::settingsCleared, this, [&] { order << "cleared:" + QString::number(QSettings().allKeys().size()); });
    m_context->clearSettings();
    QCOMPARE(order, (QStringList{"about:1", "cleared:0"}));
    // The context outlives this test and the handlers hold a reference to the local list, so a
    // later clearing would write into a destroyed object.
    disconnect(m_context, nullptr, this, nullptr);
}

void tst_ContextQml::uniqueDeferredCallReplacesThePendingOne()
{
    const std::unique_ptr<QObject> item(XQml::createObjectFromQml(&m_engine, R"(
        import QtQml
        QtObject {
            id: owner
            property string calls
            function debounce(word) {
                SystemContext.postUniqueLater(owner, "debounce", 20, function() { owner.calls += word + ";" })
            }
        })"));
    QVERIFY(item);
    const SereluxTest::LogCapture log;
    // No events are processed between the two calls, so the first is still pending when the second
    // arrives with the same owner and name and takes its place.
    QMetaObject::invokeMethod(item.get(), "debounce", Q_ARG(QVariant, "first"));
    QMetaObject::invokeMethod(item.get(), "debounce", Q_ARG(QVariant, "second"));
    run("SystemContext.post(null, 42); SystemContext.post(null, undefined)");
    // A later call without context object marks the moment the others are due.
    m_engine.globalObject().setProperty("marker", m_engine.newQObject(new QObject(item.get())));
    // Due at 60, well after the debounced call at 20. The marker is a child of the item, so
    // findChild() sees it as soon as the function has named it.
    run("SystemContext.postLater(null, 'settled', 60, function() { marker.objectName = 'settled' })");

    QTRY_VERIFY(item->findChild<QObject *>("settled"));
    QCOMPARE(item->property("calls").toString(), "second;");
    // The number is reported as undispatchable, while undefined is dropped without a message,
    // hence one entry for two posts.
    QCOMPARE(log.messages("[FAIL] can not dispatch:").size(), 1);
}

void tst_ContextQml::toastsInSequenceAndAfterCancelling()
{
    run("SystemContext.setSetting('toast', true)");
    QSignalSpy toasts(m_context, &MovrelContext::toast);

    run("SystemContext.showToast('a', 20); SystemContext.showToast('b', 20)");
    // Two toasts give three signals: "a" at once, "b" when the first has ended, and a last one
    // that takes the display down.
    QTRY_COMPARE(toasts.size(), 3);
    QCOMPARE(toasts.at(0).at(0).toString(), "a");
    QCOMPARE(toasts.at(1).at(0).toString(), "b");
    QCOMPARE(toasts.at(2).at(0).toString(), "");

    // Cancelling every task also ends the toast on display, so later ones still show.
    run("SystemContext.showToast('long', 3600000); SystemContext.postCancelAll(); SystemContext.showToast('c', 20)");
    // The spy keeps counting from the three signals above. No events run between the script and
    // these checks, so "c" was shown during the script and did not wait for the end of "long".
    QCOMPARE(toasts.at(3).at(0).toString(), "long");
    QCOMPARE(toasts.at(4).at(0).toString(), "");
    QCOMPARE(toasts.at(5).at(0).toString(), "c");
}

void tst_ContextQml::intentsBubbleUnlessBlocked()
{
    VetoingContext context;
    m_engine.globalObject().setProperty("Context", m_engine.newQObject(&context));
    // The target has no handler of its own, so the intent climbs to the root, whose handler writes
    // 3 into the request. startIntent() returns that number.
    const std::unique_ptr<QObject> root(XQml::createObjectFromQml(&m_engine, R"(
        import QtQuick
        Item {
            signal intent(var intent)
            onIntent: (intent) => intent.handled = 3
            Item { id: target; objectName: "target" }
            QtObject { id: request; objectName: "request"; property int handled }
            function start() { return Context.startIntent(request, target) }
        })"));
    QVERIFY(root);
    const auto start = [&root] {
        QVariant result;
        QMetaObject::invokeMethod(root.get(), "start", Q_RETURN_ARG(QVariant, result));
        return result.toInt();
    };
    QSignalSpy blocked(&context, &MovrelContext::intentBlocked);

    QCOMPARE(start(), 3);

    context.veto = true;
    // An expected message that does not arrive fails the test, so these lines also check the
    // reason for each refusal.
    QTest::ignoreMessage(QtWarningMsg, "[SKIP] skip intent: intent is blocked");
    QCOMPARE(start(), 0);
    QCOMPARE(blocked.size(), 1);
    QCOMPARE(blocked.first().first().value<QObject *>(), root->findChild<QObject *>("request"));

    context.veto = false;
    // With the veto off again, only the time limit can refuse the next intent.
    context.blockIntent(3600000);
    QTest::ignoreMessage(QtInfoMsg, "[SKIP] skip intent: block time limitation");
    QCOMPARE(start(), 0);
    // A negative time lifts the block at once; otherwise the next start would still fall inside
    // the long one set above.
    context.blockIntent(-1);
    QCOMPARE(start(), 3);

    QTest::ignoreMessage(QtWarningMsg, "[SKIP] skip intent: intent is null");
    QCOMPARE(context.startIntent(nullptr), 0);
}

void tst_ContextQml::filesAndUrls_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("resource text") << "SystemContext.urlFileContent('qrc:/pages/licence.txt')" << QVariant("licence text\n");
    QTest::newRow("local text") << "SystemContext.urlFileContent(folder + '/list/a.txt')" << QVariant("a");
    // Web and relative URLs yield an empty text and not a script error, which filesAndUrls() would
    // reject.
    QTest::newRow("web text") << "SystemContext.urlFileContent('https://example.com/a.txt')" << QVariant("");
    QTest::newRow("relative url") << "SystemContext.urlFileContent('list/a.txt')" << QVariant("");
    // The pattern leaves out c.png. The names are sorted because the order of the listing is not
    // part of the expectation.
    QTest::newRow("listing")
        << "SystemContext.listFiles(folder + '/list', ['*.txt']).map(u => SystemContext.urlFileName(u)).sort().join()"
        << QVariant("a.txt,b.txt");
    // The last segment of the base is dropped first: /pages/licence.txt becomes /pages/, ".."
    // leads to the root, and eula/1.txt is added there.
    QTest::newRow("resolved in a resource folder")
        << "SystemContext.urlResolved('qrc:/pages/licence.txt', '../eula/1.txt').toString()" << QVariant("qrc:/eula/1.txt");
    QTest::newRow("resolved beside a file")
        << "SystemContext.urlResolved(folder + '/list/a.txt', 'b #2.txt').toString().replace(folder, '')"
        << QVariant("/list/b %232.txt"); // "#" is part of a local name
    // Here the base counts as a folder even without a trailing slash, so "list" is kept;
    // urlResolved() would replace it.
    QTest::newRow("resolved in a folder")
        << "SystemContext.urlFolderResolved(folder + '/list', 'a.txt').toString() === folder + '/list/a.txt'"
        << QVariant(true);
    QTest::newRow("resolved relative url")
        << "SystemContext.urlResolved('pages/', 'a.txt').toString()" << QVariant("pages/a.txt");
    QTest::newRow("point") << "SystemContext.asPoint('3,4').x" << QVariant(3);
    QTest::newRow("parent name") << "SystemContext.urlParentName('file:///a/b/c')" << QVariant("b");
    QTest::newRow("found object") << "SystemContext.findObject(SystemContext, '', true) === SystemContext" << QVariant(true);
}

void tst_ContextQml::filesAndUrls()
{
    QFETCH(QString, script);
    QFETCH(QVariant, expected);
    // Repeated for each row: mkpath() accepts an existing folder and opening for writing
    // truncates, so the files end up the same each time.
    QDir(m_dir.path()).mkpath("list");
    for (const char *name : {"list/a.txt", "list/b.txt", "list/c.png"}) {
        QFile file(m_dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("a");
    }
    const QJSValue result = run(script);
    QVERIFY2(!result.isError(), qPrintable(result.toString()));
    QCOMPARE(result.toVariant(), expected);
}

void tst_ContextQml::clipboardWriteIsAnnouncedOnce()
{
    QSignalSpy changed(m_context, &MovrelContext::clipboardChanged);
    run("SystemContext.setClipboardText('copied')");
    Q_EMIT QGuiApplication::clipboard()->dataChanged(); // announced twice by the platform
    // The write itself accounts for the single signal; the repeated report of the same content
    // adds none.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(run("SystemContext.hasClipboardText && SystemContext.clipboardText()").toString(), "copied");
    run("SystemContext.clearClipboard()");
    QCOMPARE(run("SystemContext.hasClipboardContent").toBool(), false);
}

void tst_ContextQml::clearDataEmptiesTheDataFolder()
{
    const QString data = XEnvironment::dataDirPath();
    QVERIFY(QDir().mkpath(data + "/nested"));
    QFile file(data + "/nested/file.bin");
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Some platforms refuse to delete a file that is still open.
    file.close();
    QSignalSpy about(m_context, &MovrelContext::aboutToClearData);
    // The clearing reports from the thread pool: counted on this thread.
    SereluxTest::QueuedSignalSpy cleared(m_context, &MovrelContext::dataCleared);
    SereluxTest::QueuedSignalSpy failed(m_context, &MovrelContext::dataClearFailed);

    run("SystemContext.clearData()");

    // Checked without waiting, so the announcement has to come before clearData() returns, unlike
    // the result, which is awaited below.
    QCOMPARE(about.size(), 1);
    QTRY_COMPARE(cleared.size(), 1);
    QCOMPARE(failed.size(), 0);
    QVERIFY(!QFileInfo::exists(data));
    QVERIFY(QFileInfo::exists(XEnvironment::homeDirPath()));
}

void tst_ContextQml::windowStartsTheFontScan()
{
    QQuickWindow window;
    m_context->setWindow(&window);
    // init() emptied the settings, so the value must have been written during setWindow().
    QCOMPARE(QSettings().value("FontMap/version").toString(), "v9");
    // The window is a local about to be destroyed, and the shared context must not keep pointing
    // to it.
    m_context->setWindow(nullptr);
}

int main(int argc, char **argv)
{
    // Locals are destroyed in reverse order, so the test and its engine go first, then the
    // application, and the home and the screens last.
    SereluxTest::IsolatedHome home;
    SereluxTest::OffscreenScreens screens;
    // Variables only: without an application object yet, no logger starts.
    XEnvironment::initialize(QStringLiteral("tst_contextqml"), QStringLiteral("tst_contextqml"),
                             QStringLiteral("1.2.13.0"));
    // Has to be set before the first Qt Quick window is created; software rendering needs no
    // graphics hardware.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    tst_ContextQml test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_contextqml.moc"
