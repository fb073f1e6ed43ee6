/*
 * Checks that PX::singleton<T>() makes one object per type, even when threads race for it, and
 * that the end of the application deletes these objects in reverse order of creation. The helper
 * types append to the shared events list from their constructors and destructors, and the tests
 * compare that list with the expected order. A factory passed to the call is used just for the
 * first request. The list is emptied before each test, and the application object is made inside
 * each test.
 */
#include "PX.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QTest>
#include <QThread>

#include <atomic>
#include <latch>
#include <memory>
#include <vector>

namespace {

// What the singletons below did, in order.
QStringList events;
// Atomic because a broken singleton would run the constructor on several threads at once. init()
// does not reset it, so a second test that creates a Racer would have to allow for the earlier
// count.
std::atomic_int racerConstructions{0};

class Racer : public QObject
{
public:
    Racer()
    {
        ++racerConstructions;
        // Stay in the constructor a while, so racing callers really overlap.
        QThread::msleep(50);
    }
};

// Each letter makes a distinct type, so it gets a singleton of its own and a label of its own in
// the events.
template <char Name>
class Logged : public QObject
{
public:
    Logged() { events.append(QStringLiteral("make ") + QLatin1Char(Name)); }
    ~Logged() override { events.append(QStringLiteral("delete ") + QLatin1Char(Name)); }
};

// Not a QObject: only its cleanup is registered.
class Plain
{
public:
    Plain() { events.append(QStringLiteral("make plain")); }
    ~Plain() { events.append(QStringLiteral("delete plain")); }
};

// It can be made without a factory, so kind() reveals whether the factory or the default
// constructor made the instance.
class Service : public QObject
{
public:
    virtual QString kind() const { return QStringLiteral("framework"); }
};

class AppService : public Service
{
public:
    QString kind() const override { return QStringLiteral("application"); }
};

std::unique_ptr<QCoreApplication> makeApplication()
{
    // QCoreApplication keeps a reference to argc and uses argv for its whole life, so these must
    // outlive the function.
    static int argc = 1;
    static char name[] = "tst_pxsingleton";
    static char *argv[] = {name, nullptr};
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace

// Each test makes and destroys its own application object, since destroying it
// is what deletes the singletons.
class tst_PXSingleton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void createdOnceUnderConcurrency();
    void destroyedInReverseOrder();
    void factoryMakesTheInstance();
    void remadeAfterApplicationEnds();
};

void tst_PXSingleton::init()
{
    events.clear();
}

void tst_PXSingleton::createdOnceUnderConcurrency()
{
    auto app = makeApplication();
    constexpr int Callers = 8;
    std::latch start(Callers);
    // Sized in advance with one slot per thread, so the threads write to different elements and
    // need no lock.
    std::vector<Racer *> seen(Callers, nullptr);
    std::vector<std::unique_ptr<QThread>> threads;
    for (int i = 0; i < Callers; ++i) {
        // The index is captured by value because the loop changes it while the threads run.
        threads.emplace_back(QThread::create([&, i] {
            start.arrive_and_wait();
            seen[size_t(i)] = PX::singleton<Racer>();
        }));
        threads.back()->start();
    }
    for (auto &thread : threads)
        QVERIFY(thread->wait(30000));

    QCOMPARE(racerConstructions.load(), 1);
    for (Racer *racer : seen)
        QCOMPARE(racer, seen.front());
    // Made on a worker thread, it lives on the application's thread, and QML
    // may not delete it.
    QCOMPARE(seen.front()->thread(), app->thread());
    QCOMPARE(QJSEngine::objectOwnership(seen.front()), QJSEngine::CppOwnership);
}

void tst_PXSingleton::destroyedInReverseOrder()
{
    auto app = makeApplication();
    PX::singleton<Logged<'a'>>();
    PX::singleton<Plain>();
    PX::singleton<Logged<'b'>>();
    PX::singleton<Logged<'a'>>(); // already there: nothing new
    app.reset();

    // The second request for 'a' neither logs anything nor moves it in the order, so it is still
    // deleted last. Plain goes between the two QObjects: both kinds share one order.
    QCOMPARE(events, (QStringList{QStringLiteral("make a"), QStringLiteral("make plain"), QStringLiteral("make b"),
                                  QStringLiteral("delete b"), QStringLiteral("delete plain"),
                                  QStringLiteral("delete a")}));
}

void tst_PXSingleton::factoryMakesTheInstance()
{
    auto app = makeApplication();
    int factoryCalls = 0;
    const std::function<Service *()> factory = [&factoryCalls]() -> Service * {
        ++factoryCalls;
        return new AppService;
    };
    QCOMPARE(PX::singleton<Service>(factory)->kind(), QStringLiteral("application"));
    QCOMPARE(PX::singleton<Service>(factory)->kind(), QStringLiteral("application"));
    // Without a factory the call still returns the existing AppService, not a new Service.
    QCOMPARE(PX::singleton<Service>()->kind(), QStringLiteral("application"));
    QCOMPARE(factoryCalls, 1);
}

void tst_PXSingleton::remadeAfterApplicationEnds()
{
    auto app = makeApplication();
    PX::singleton<Logged<'c'>>();
    // The old application must be gone before the next one is made, since a process can hold one
    // QCoreApplication at a time.
    app.reset();
    QCOMPARE(events, (QStringList{QStringLiteral("make c"), QStringLiteral("delete c")}));

    app = makeApplication();
    PX::singleton<Logged<'c'>>();
    app.reset();
    // Two events per application; a pointer kept from the first one would leave the count at two.
    QCOMPARE(events.size(), 4);
    QCOMPARE(events.last(), QStringLiteral("delete c"));
}

QTEST_APPLESS_MAIN(tst_PXSingleton)
#include "tst_pxsingleton.moc"
