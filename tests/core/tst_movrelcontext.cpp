/*
 * Checks how a MovrelContext turns input events, settings, windows, screens, network state and
 * mounted volumes into properties and signals. Input is sent synchronously to a recording Target;
 * the context stores the new value at once and queues a tagged task, whose signal follows from the
 * event loop. A test therefore looks at the value first, then at the queue, then at the signal.
 * Many tests share the one instance made by the factory, which init() brings to rest before each
 * of them; others make a context of their own. main() prepares the surroundings before the
 * application object exists.
 */
#include "FakeAddresses.h"
#include "GuiThreadTestLog.h"
#include "IsolatedHome.h"
#include "MovrelContext.h"
#include "OffscreenScreens.h"
#include "XDispatch.h"
#include "XEnvironment.h"
#include "XPlatformNotifications.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileSelector>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QQmlEngine>
#include <QQmlFileSelector>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTabletEvent>
#include <QTest>
#include <QThread>

#include <memory>
#include <optional>

using SereluxTest::FakeAddresses;

namespace {

// Tags under which the context queues its delayed notifications. They must match the context's own
// tags exactly, or hasPending() would be false for the wrong reason.
const QString KeysTag = QStringLiteral("events.keys");
const QString MouseTag = QStringLiteral("events.mouse");
const QString AwakeTag = QStringLiteral("events.awake");
// An upper limit, not a delay: the waits that use it end as soon as their condition holds.
constexpr int WaitMs = 10000;

// The context as an application derives it: the Back key is consumed on request, and
// the queue is in reach of the test.
class TestContext : public MovrelContext
{
public:
    using MovrelContext::dispatch;
    using MovrelContext::fileSelector;

    // Tells a queued notification from one that was never asked for, without running the event
    // loop and so without delivering it.
    bool hasPending(const QString &tag) const { return dispatch()->has(nullptr, tag); }

    bool consumeBack = false;
    // While this is empty the base class supplies its default words; otherwise these replace them.
    QStringList ownWords;

protected:
    // The return value decides whether the key is swallowed (true) or goes on to its target
    // (false).
    bool onBackKeyEvent(QKeyEvent *) override { return consumeBack; }
    void onQmlFeatures(QStringList &words) override
    {
        if (ownWords.isEmpty())
            MovrelContext::onQmlFeatures(words);
        else
            words += ownWords;
    }
};

// The cast is unchecked. It holds because initTestCase() installs the factory first and confirms
// the type with a dynamic_cast.
TestContext *context()
{
    return static_cast<TestContext *>(MovrelContext::instance());
}

// Counts what reaches it, so a test can tell a consumed event from a passed one.
class Target : public QObject
{
public:
    // Records the type and claims the event as handled without calling QObject::event(), so
    // received holds the arrivals in order.
    bool event(QEvent *event) override
    {
        received.append(event->type());
        return true;
    }
    QList<QEvent::Type> received;
};

// The local position stays at (1, 1), so a test that finds its own coordinates in mousePosition()
// knows they came from the global position.
void moveMouse(QObject *target, const QPointF &global)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
}

// sendEvent() returns after delivery, so the context's new state can be checked on the next line.
// The modifiers travel in the event itself; no real keyboard state is involved.
void pressKey(QObject *target, int key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(target, &press);
}

// The pressure and buttons are the same for press, move and release, so only the event type can
// decide whether it passes.
void sendTablet(QObject *target, QEvent::Type type)
{
    QTabletEvent tablet(type, QPointingDevice::primaryPointingDevice(), QPointF(1, 1), QPointF(1, 1), 0.5, 0, 0, 0,
                        0, 0, Qt::NoModifier, Qt::LeftButton, Qt::LeftButton);
    QCoreApplication::sendEvent(target, &tablet);
}

// Runs the context's due and nearly due tasks.
void settle(TestContext *context)
{
    // A failed QVERIFY leaves only this function: the test is marked as failed, but its caller
    // runs on.
    QVERIFY(context->dispatch()->wait(nullptr, 100));
}

// A key as the settings file on disk holds it, read through a copy of the file so that
// no change still pending in this process shows.
// (Making a QSettings object writes what other objects changed, so the file's name is
// taken once.)
QVariant storedOnDisk(const QString &key)
{
    // QSettings objects of one process share what they know about a file of the same name. A new
    // name for each read (.copy1, .copy2 and so on) makes sure the content comes from the disk.
    static int copies = 0;
    static const QString path = QSettings().fileName();
    const QString copy = path + QStringLiteral(".copy%1").arg(++copies);
    // With no settings file on disk yet the copy fails. The invalid value returned then looks the
    // same to callers as a missing key.
    if (!QFile::copy(path, copy))
        return {};
    const QVariant value = QSettings(copy, QSettings::defaultFormat()).value(key);
    QFile::remove(copy);
    return value;
}

} // namespace

// The shared instance lives through the whole run, so a change to it can reach later tests unless
// init() undoes it.
class tst_MovrelContext : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        GuiThreadTestLog::install();
        // This has to come before the first call of instance(), because the factory is asked only
        // once.
        MovrelContext::setFactory([]() -> MovrelContext * { return new TestContext; });
        QVERIFY(dynamic_cast<TestContext *>(MovrelContext::instance()));
    }

    // Qt Test runs this before each test function and each data row. Setting the modifiers may
    // itself queue a notification, so the queue is settled last and tests start with nothing of
    // their predecessors pending.
    void init()
    {
        context()->consumeBack = false;
        context()->setKeyboardModifiers(Qt::NoModifier);
        settle(context());
    }

    void changesOfOneTurnAreWrittenTogether()
    {
        MovrelContext *context = MovrelContext::instance();
        // The first key must be on disk before the real check starts; otherwise its removal could
        // not be seen to be delayed.
        context->setSetting(QStringLiteral("turn/key0"), 0);
        QTRY_VERIFY(storedOnDisk(QStringLiteral("turn/key0")).isValid());

        // Nine additions and one removal follow without a return to the event loop, so they belong
        // to one turn.
        for (int i = 1; i < 10; ++i)
            context->setSetting(QStringLiteral("turn/key%1").arg(i), i);
        context->removeSetting(QStringLiteral("turn/key0"));
        // Seen at once, but nothing reached the disk on this turn of the event loop.
        QCOMPARE(context->setting(QStringLiteral("turn/key9")), QVariant(9));
        // The context and the disk disagree here on purpose: the context already knows the
        // changes, the file still has key0 and lacks key1.
        QVERIFY(!context->hasSetting(QStringLiteral("turn/key0")));
        QVERIFY(!storedOnDisk(QStringLiteral("turn/key1")).isValid());
        QVERIFY(storedOnDisk(QStringLiteral("turn/key0")).isValid());

        // The next turn writes them all.
        QTRY_VERIFY(storedOnDisk(QStringLiteral("turn/key9")).isValid());
        // No more waiting from here on: once key9 is on disk, the removal and the other eight keys
        // must have arrived with it.
        QVERIFY(!storedOnDisk(QStringLiteral("turn/key0")).isValid());
        for (int i = 1; i < 10; ++i)
            QCOMPARE(storedOnDisk(QStringLiteral("turn/key%1").arg(i)).toInt(), i);
    }

    // The second factory would make a plain MovrelContext. Getting the same pointer back shows
    // that it is not consulted once an instance exists.
    void instanceIsMadeOnceByTheFactory()
    {
        MovrelContext *first = MovrelContext::instance();
        MovrelContext::setFactory([]() -> MovrelContext * { return new MovrelContext; });
        QCOMPARE(MovrelContext::instance(), first);
        QCOMPARE(first->thread(), QCoreApplication::instance()->thread());
        QCOMPARE(context()->dispatch()->thread(), QCoreApplication::instance()->thread());
        QCOMPARE(first->property("uiLanguage").toString(), XEnvironment::uiLanguage());
        // The version that main() passed to XEnvironment::initialize().
        QCOMPARE(first->property("version").toString(), QStringLiteral("1.2.13.0"));
    }

    // Each row lists the modifiers of successive key presses, the value the context should hold
    // after the last one, and whether a change signal is due.
    void modifiersAreDebounced_data()
    {
        QTest::addColumn<QList<Qt::KeyboardModifiers>>("presses");
        QTest::addColumn<Qt::KeyboardModifiers>("stored");
        QTest::addColumn<bool>("announced");

        using L = QList<Qt::KeyboardModifiers>;
        // Two changes, but one signal: the second press finds the task already queued.
        QTest::newRow("shift then control") << L{Qt::ShiftModifier, Qt::ShiftModifier | Qt::ControlModifier}
                                            << (Qt::ShiftModifier | Qt::ControlModifier) << true;
        // The keypad bit is dropped before the comparison. What remains equals the NoModifier set
        // by init(), so nothing is queued.
        QTest::newRow("keypad bit alone") << L{Qt::KeypadModifier} << Qt::KeyboardModifiers() << false;
        // Group switch is dropped as well, while Alt is kept and announced.
        QTest::newRow("alt with group switch") << L{Qt::AltModifier | Qt::GroupSwitchModifier}
                                               << Qt::KeyboardModifiers(Qt::AltModifier) << true;
        // Going back to the starting value does not cancel the queued task, so one signal is still
        // sent.
        QTest::newRow("pressed and released") << L{Qt::MetaModifier, Qt::NoModifier} << Qt::KeyboardModifiers()
                                              << true;
    }

    void modifiersAreDebounced()
    {
        QFETCH(QList<Qt::KeyboardModifiers>, presses);
        QFETCH(Qt::KeyboardModifiers, stored);
        QFETCH(bool, announced);

        Target target;
        QSignalSpy spy(context(), &MovrelContext::keyboardModifiersChanged);
        for (const Qt::KeyboardModifiers modifiers : presses)
            pressKey(&target, Qt::Key_A, modifiers);

        // The value is already the final one before the queue has run; only the signal waits.
        QCOMPARE(context()->keyboardModifiers(), stored);
        QCOMPARE(context()->hasPending(KeysTag), announced);
        settle(context());
        QCOMPARE(spy.size(), announced ? 1 : 0);
        // Watching the modifiers must not consume the presses.
        QCOMPARE(target.received.size(), presses.size());
    }

    void mouseMovesAreDebounced()
    {
        Target target;
        // A second context shows that each one follows the same events with its own position and
        // its own signal.
        TestContext second;
        QSignalSpy spy(context(), &MovrelContext::mousePositionChanged);
        QSignalSpy secondSpy(&second, &MovrelContext::mousePositionChanged);

        // The position goes from (101, 200) to (110, 200) and is current after every move, yet the
        // ten moves lead to a single signal.
        for (int i = 1; i <= 10; ++i) {
            moveMouse(&target, QPointF(100 + i, 200));
            QCOMPARE(context()->mousePosition(), QPointF(100 + i, 200));
        }
        QVERIFY(context()->hasPending(MouseTag));
        QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 1, WaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(secondSpy.size(), 1, WaitMs);
        QCOMPARE(second.mousePosition(), QPointF(110, 200));

        // The same global position as the last move is no change, so no task is queued.
        moveMouse(&target, QPointF(110, 200));
        QVERIFY(!context()->hasPending(MouseTag));
    }

    // The first wait presses a key again at every retry, through the comma expression, until a
    // press is late enough to queue a report.
    void activityIsReportedAfterQuiet()
    {
        Target target;
        // A context of its own, so activity from earlier tests does not count towards its quiet
        // time.
        TestContext fresh;
        QSignalSpy spy(&fresh, &MovrelContext::userInteration);
        QElapsedTimer sinceReport;
        connect(&fresh, &MovrelContext::userInteration, this, [&sinceReport] { sinceReport.start(); });

        // Reported once the context has been quiet for more than 500 ms.
        QTRY_VERIFY_WITH_TIMEOUT((pressKey(&target, Qt::Key_A, Qt::NoModifier), fresh.hasPending(AwakeTag)),
                                 WaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 1, WaitMs);

        // A press this soon after a report must not queue another. The check runs only below 400
        // ms, which leaves a margin to the 500 ms limit; on a slow machine a new report could be
        // due, and the check is skipped.
        pressKey(&target, Qt::Key_A, Qt::NoModifier);
        if (sinceReport.elapsed() < 400)
            QVERIFY(!fresh.hasPending(AwakeTag));
    }

    void tabletPressIsConsumed_data()
    {
        QTest::addColumn<bool>("underResponder");
        QTest::newRow("tracking") << false;
        QTest::newRow("under responder") << true;
    }

    void tabletPressIsConsumed()
    {
        QFETCH(bool, underResponder);
        // Being optional, the responder exists in one row only. It lives until the end of the
        // function, so it covers all three events and does not reach the next row.
        std::optional<MovrelContext::Responder> responder;
        if (underResponder)
            responder.emplace(false);

        Target target;
        sendTablet(&target, QEvent::TabletPress);
        sendTablet(&target, QEvent::TabletRelease);
        sendTablet(&target, QEvent::TabletMove);
        // Press and release are swallowed and the move passes, whether or not a responder is
        // active.
        QCOMPARE(target.received, QList<QEvent::Type>{QEvent::TabletMove});
    }

    void backKey_data()
    {
        QTest::addColumn<bool>("consume");
        QTest::newRow("consumed") << true;
        QTest::newRow("passed") << false;
    }

    void backKey()
    {
        QFETCH(bool, consume);
        context()->consumeBack = consume;
        Target target;
        pressKey(&target, Qt::Key_Back, Qt::ShiftModifier);

        QCOMPARE(target.received.isEmpty(), consume);
        // A consumed Back key does not touch the modifiers either: they stay as init() left them,
        // although the event carried Shift. A passed one stores Shift like any other key.
        QCOMPARE(context()->keyboardModifiers(),
                 consume ? Qt::KeyboardModifiers() : Qt::KeyboardModifiers(Qt::ShiftModifier));
    }

    // A key released while another application is active is not reported here, so a kept modifier
    // would appear stuck.
    void leavingTheApplicationForgetsModifiers()
    {
        Target target;
        pressKey(&target, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(context()->keyboardModifiers(), Qt::KeyboardModifiers(Qt::ControlModifier));
        QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
        QCoreApplication::sendEvent(&target, &inactive);
        QCOMPARE(context()->keyboardModifiers(), Qt::KeyboardModifiers());
    }

    void responderSuspendsTracking()
    {
        Target target;
        moveMouse(&target, QPointF(5, 5));
        // Makes sure there is something to drop when the responder starts.
        QVERIFY(context()->hasPending(MouseTag));
        QSignalSpy spy(context(), &MovrelContext::mousePositionChanged);
        {
            // Responders nest by scope, and each one restores on destruction the state it found.
            MovrelContext::Responder outer(true);
            // Notifications pending at its start are dropped.
            QVERIFY(!context()->hasPending(MouseTag));
            {
                MovrelContext::Responder inner(false);
                inner.process();
            }
            // The inner one restores what the outer one set: still no tracking.
            moveMouse(&target, QPointF(6, 6));
            pressKey(&target, Qt::Key_A, Qt::ShiftModifier);
            // Neither the move to (6, 6) nor the Shift press is stored, so the values are those
            // from before the scope.
            QCOMPARE(context()->mousePosition(), QPointF(5, 5));
            QCOMPARE(context()->keyboardModifiers(), Qt::KeyboardModifiers());
            QVERIFY(!context()->hasPending(QString()));
        }
        moveMouse(&target, QPointF(7, 7));
        QCOMPARE(context()->mousePosition(), QPointF(7, 7));
        // The one signal belongs to the move to (7, 7). A second would mean that the dropped
        // notification for (5, 5) had survived.
        QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 1, WaitMs);
    }

    // The words of the environment variable come first, then those of onQmlFeatures(); a word that
    // is already there is not added again.
    void qmlFeatures_data()
    {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QStringList>("ownWords");
        QTest::addColumn<QStringList>("selectors");

        // The second "a" is dropped, and the default word "qt6" is appended at the end.
        QTest::newRow("duplicates keep their first place")
            << QStringLiteral("a b a") << QStringList() << QStringList{"a", "b", "qt6"};
        QTest::newRow("extra blanks") << QStringLiteral(" a  b ") << QStringList() << QStringList{"a", "b", "qt6"};
        QTest::newRow("none set") << QString() << QStringList() << QStringList{"qt6"};
        // "desktop" keeps its place from the environment, "Dark" is appended with its capital
        // letter, and "qt6" is missing because the base class was not asked.
        QTest::newRow("own words replace the default")
            << QStringLiteral("desktop osx") << QStringList{"Dark", "desktop"} << QStringList{"desktop", "osx", "Dark"};
    }

    void qmlFeatures()
    {
        QFETCH(QString, environment);
        QFETCH(QStringList, ownWords);
        QFETCH(QStringList, selectors);

        XEnvironment::setVar(QStringLiteral("qml.features"), environment);
        TestContext context;
        context.ownWords = ownWords;
        QQmlEngine engine;
        // Setting the same engine twice must not attach a second file selector to it; the count of
        // the engine's children below shows this.
        context.setEngine(&engine);
        context.setEngine(&engine);

        QCOMPARE(engine.findChildren<QQmlFileSelector *>().size(), 1);
        QVERIFY(context.fileSelector());
        QCOMPARE(context.fileSelector()->selector()->extraSelectors(), selectors);
    }

    void windowAndCursor()
    {
        TestContext context;
        QSignalSpy windowSpy(&context, &MovrelContext::windowChanged);
        QQuickWindow window;
        context.setWindow(&window);
        // Setting the same window again is no change and sends no second signal.
        context.setWindow(&window);
        QCOMPARE(windowSpy.size(), 1);

        // An invisible window keeps the cursor.
        context.hideCursor();
        QVERIFY(!QGuiApplication::overrideCursor());

        // From here on the window is visible, which hiding the cursor requires.
        window.show();
        context.setAutoHideCursorEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::overrideCursor(), WaitMs);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);

        // On the GUI thread the cursor is back before the call returns, so no wait is needed.
        context.setAutoHideCursorEnabled(false);
        QVERIFY(!QGuiApplication::overrideCursor());

        // Switched off from another thread, the cursor comes back on the GUI thread.
        context.setAutoHideCursorEnabled(true);
        // Hides the cursor directly instead of waiting for the automatic hiding again.
        context.hideCursor();
        QVERIFY(QGuiApplication::overrideCursor());
        std::unique_ptr<QThread> caller(QThread::create([&context] { context.setAutoHideCursorEnabled(false); }));
        caller->start();
        // The GUI thread is blocked here, so the call in the other thread has to finish without
        // its help. The cursor is restored only when the next wait runs the event loop.
        QVERIFY(caller->wait(WaitMs));
        QTRY_VERIFY_WITH_TIMEOUT(!QGuiApplication::overrideCursor(), WaitMs);
    }

    void preferredScreen()
    {
        TestContext context;
        QSignalSpy spy(&context, &MovrelContext::preferredScreenChanged);
        QCOMPARE(context.screens(), (QStringList{"DP-1", "DP-2"}));
        // Without a choice the first screen of the list is preferred.
        QCOMPARE(context.preferredScreen(), QStringLiteral("DP-1"));

        // Choosing the screen that is already preferred sends no signal.
        context.setPreferredScreen(QStringLiteral("DP-1"));
        QVERIFY(spy.isEmpty());
        context.setPreferredScreen(QStringLiteral("DP-2"));
        QCOMPARE(spy.size(), 1);
        QCOMPARE(context.preferredScreen(), QStringLiteral("DP-2"));
        context.setPreferredScreen(QString());
    }

    void networkState_data()
    {
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<MovrelContext::NetworkStatus>("status");

        QTest::newRow("reachable") << QStringList{"192.0.2.44"} << MovrelContext::StatusAccessible;
        QTest::newRow("not reachable") << QStringList() << MovrelContext::StatusNotAccessible;
    }

    void networkState()
    {
        QFETCH(QStringList, addresses);
        QFETCH(MovrelContext::NetworkStatus, status);

        QSignalSpy statusSpy(context(), &MovrelContext::networkStatusChanged);
        // The addresses must be in place before the update is requested, since the update derives
        // the status from them.
        FakeAddresses::set(addresses);
        XNetworkContext::instance()->updateStatusLater(0);

        QTRY_VERIFY_WITH_TIMEOUT(!statusSpy.isEmpty(), WaitMs);
        QCOMPARE(context()->networkStatus(), status);
        QCOMPARE(context()->isNetworkAccessible(), !addresses.isEmpty());
    }

    void volumesBecomeFileUrls()
    {
        QSignalSpy spy(context(), &MovrelContext::volumeMounted);
        Q_EMIT XPlatform::notifications()->volumeMounted(QStringLiteral("disk4s1"));
        // Checked without running the event loop: the context passes the notification on directly.
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.first().first().toUrl(), QUrl::fromLocalFile(QStringLiteral("disk4s1")));
    }
};

// The order matters. The isolated home comes first and is destroyed last, so settings stay inside
// it during the whole run. The graphics API has to be chosen before the first QQuickWindow exists,
// and the software renderer needs no graphics hardware.
int main(int argc, char **argv)
{
    SereluxTest::IsolatedHome home;
    SereluxTest::OffscreenScreens screens;
    FakeAddresses::install();
    // Variables only: without an application object yet, no logger starts.
    XEnvironment::initialize(QStringLiteral("tst_movrelcontext"), QStringLiteral("tst_movrelcontext"),
                             QStringLiteral("1.2.13.0"));
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    tst_MovrelContext test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_movrelcontext.moc"
