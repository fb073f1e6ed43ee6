/*
 * Posts records to MovrelAnalytics and checks what its signals deliver: the order, the props and
 * above all which call each time stamp came from. A Recorder connects to the front before anything
 * is posted, notes the clock around the calls on the test's thread and collects the emissions that
 * arrive on the analytics thread. Its lines() joins the two by turning stamps into post numbers,
 * so the expected texts need no real times. AnalyticsThreadHold stops delivery for a while, which
 * separates the moment of posting from that of emission.
 */
#include "MovrelAnalytics.h"
#include "XDispatch.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSemaphore>
#include <QTest>
#include <QThread>

#include <functional>
#include <memory>

namespace {

// One call of the front, made through its meta-object as a caller from QML would: the
// short form when there are no props, the long form otherwise.
struct Post
{
    enum Kind { AppStart, AppEnd, ViewStart, ViewEnd, Event };
    Kind kind;
    // The view for the two view kinds and the category for Event; app start and end ignore it.
    QString name;
    QVariantMap props;
};
using Posts = QList<Post>;

// When a post was made: its stamp must lie within [before, after].
struct Interval
{
    QDateTime before;
    QDateTime after;
};

bool invoke(MovrelAnalytics &front, const Post &post)
{
    // invokeMethod() looks the method up by name and argument types at run time and returns false
    // when none fits. A true result therefore also proves that the form chosen here, with or
    // without props, is known to the meta-object.
    const bool shortForm = post.props.isEmpty();
    switch (post.kind) {
    case Post::AppStart:
        return shortForm ? QMetaObject::invokeMethod(&front, "postAppStart")
                         : QMetaObject::invokeMethod(&front, "postAppStart", Q_ARG(QVariantMap, post.props));
    case Post::AppEnd:
        return shortForm ? QMetaObject::invokeMethod(&front, "postAppEnd")
                         : QMetaObject::invokeMethod(&front, "postAppEnd", Q_ARG(QVariantMap, post.props));
    case Post::ViewStart:
        return shortForm ? QMetaObject::invokeMethod(&front, "postViewStart", Q_ARG(QString, post.name))
                         : QMetaObject::invokeMethod(&front, "postViewStart", Q_ARG(QString, post.name),
                                                     Q_ARG(QVariantMap, post.props));
    case Post::ViewEnd:
        return shortForm ? QMetaObject::invokeMethod(&front, "postViewEnd", Q_ARG(QString, post.name))
                         : QMetaObject::invokeMethod(&front, "postViewEnd", Q_ARG(QString, post.name),
                                                     Q_ARG(QVariantMap, post.props));
    case Post::Event:
        return shortForm ? QMetaObject::invokeMethod(&front, "postEvent", Q_ARG(QString, post.name),
                                                     Q_ARG(QString, QStringLiteral("press")),
                                                     Q_ARG(QString, QStringLiteral("button")))
                         : QMetaObject::invokeMethod(&front, "postEvent", Q_ARG(QString, post.name),
                                                     Q_ARG(QString, QStringLiteral("press")),
                                                     Q_ARG(QString, QStringLiteral("button")),
                                                     Q_ARG(QVariantMap, post.props));
    }
    return false;
}

// Runs the call and tells when it happened; then waits for the clock to move on, so that
// the intervals of successive calls never overlap.
Interval timed(const std::function<void()> &call)
{
    // QDateTime counts in milliseconds. If the call ends at .007, the loop spins until the clock
    // reads .008, so the next interval begins at .008 or later and no stamp can belong to both.
    Interval interval;
    interval.before = QDateTime::currentDateTime();
    call();
    interval.after = QDateTime::currentDateTime();
    while (QDateTime::currentDateTime() <= interval.after)
        QThread::yieldCurrentThread();
    return interval;
}

// Every signal of a front, received on the analytics thread as a back end receives it,
// and shown as one line with each stamp named by the post it came from ("#2"), "-" for
// an invalid one or "?" for a stamp of no post.
class Recorder
{
public:
    explicit Recorder(MovrelAnalytics &front)
    {
        // The front lives on the test's thread, so an automatic connection would queue these calls
        // to it. Direct ones run on the emitting thread at once, which also lets emissions made
        // while the front is being destroyed be recorded.
        const auto direct = Qt::DirectConnection;
        QObject::connect(&front, &MovrelAnalytics::appStarted, &front,
                         [this](const QDateTime &start, const QVariantMap &props) {
                             add({QStringLiteral("appStarted")}, {start}, props);
                         }, direct);
        QObject::connect(&front, &MovrelAnalytics::appEnded, &front,
                         [this](const QDateTime &start, const QDateTime &end, const QVariantMap &props) {
                             // Start comes before end, so "appEnded #0 #1" reads as started by
                             // post 0 and ended by post 1.
                             add({QStringLiteral("appEnded")}, {start, end}, props);
                         }, direct);
        QObject::connect(&front, &MovrelAnalytics::viewStarted, &front,
                         [this](const QString &view, const QDateTime &start, const QVariantMap &props) {
                             add({QStringLiteral("viewStarted"), view}, {start}, props);
                         }, direct);
        QObject::connect(&front, &MovrelAnalytics::viewEnded, &front,
                         [this](const QString &view, const QDateTime &start, const QDateTime &end,
                                const QVariantMap &props) {
                             add({QStringLiteral("viewEnded"), view}, {start, end}, props);
                         }, direct);
        QObject::connect(&front, &MovrelAnalytics::eventFired, &front,
                         [this](const QString &category, const QString &action, const QString &desc,
                                const QDateTime &time, const QVariantMap &props) {
                             // Empty words are kept by the later join: an event without action and
                             // desc shows extra blanks before its stamp.
                             add({QStringLiteral("eventFired"), category, action, desc}, {time}, props);
                         }, direct);
    }

    // Posts the calls one after the other, each in a millisecond of its own.
    void post(MovrelAnalytics &front, const Posts &posts)
    {
        for (const Post &post : posts) {
            bool invoked = false;
            // The position in this list is the number that lines() prints, so an interval has to
            // be added for each post whose stamp is to be named, in posting order.
            m_intervals.append(timed([&] { invoked = invoke(front, post); }));
            // A failure here returns from this helper only; the test is marked as failed but its
            // caller runs on.
            QVERIFY(invoked);
        }
    }

    // A post made elsewhere, in this order.
    void addInterval(const Interval &interval) { m_intervals.append(interval); }

    QStringList lines() const
    {
        // The analytics thread may still be adding emissions; it waits in add() while the list is
        // read.
        QMutexLocker lock(&m_mutex);
        QStringList lines;
        for (const Emission &emission : m_emissions) {
            QStringList words = emission.words;
            for (const QDateTime &stamp : emission.stamps)
                words.append(postOf(stamp));
            // Without props nothing is appended. With them the keys come out sorted, so the text
            // is the same on each run.
            if (!emission.props.isEmpty())
                words.append(QString::fromUtf8(
                    QJsonDocument(QJsonObject::fromVariantMap(emission.props)).toJson(QJsonDocument::Compact)));
            lines.append(words.join(QLatin1Char(' ')));
        }
        return lines;
    }

private:
    struct Emission
    {
        QStringList words;
        QList<QDateTime> stamps;
        QVariantMap props;
    };

    QString postOf(const QDateTime &stamp) const
    {
        // Checked first because an app end without a start carries an invalid start stamp, which
        // is an expected result and not a stray one.
        if (!stamp.isValid())
            return QStringLiteral("-");
        for (qsizetype i = 0; i < m_intervals.size(); ++i) {
            // Both ends count, since a call can begin and end within one millisecond. The
            // intervals don't overlap, so the first match is the only one.
            if (m_intervals[i].before <= stamp && stamp <= m_intervals[i].after)
                return QStringLiteral("#%1").arg(i);
        }
        return QStringLiteral("?");
    }

    void add(const QStringList &words, const QList<QDateTime> &stamps, const QVariantMap &props)
    {
        // Runs on the thread that emits, hence the lock.
        QMutexLocker lock(&m_mutex);
        m_emissions.append({words, stamps, props});
    }

    mutable QMutex m_mutex;
    QList<Emission> m_emissions;
    // Only the test's thread touches these.
    QList<Interval> m_intervals;
};

// Blocks the analytics thread until released, so that records stay queued meanwhile.
class AnalyticsThreadHold
{
public:
    AnalyticsThreadHold()
    {
        // The semaphore starts at 0, so this job blocks and what is posted to the queue after it
        // waits behind it. The job holds its own reference to the gate, because the hold may be
        // destroyed before the job has woken up.
        m_queue->post(nullptr, {}, [gate = m_gate] { gate->acquire(); });
    }
    // A failed check returns early from a test; without this the analytics thread would stay
    // blocked for good.
    ~AnalyticsThreadHold() { release(); }

    void release()
    {
        // A test may release by hand and the destructor follows, but the gate is opened once.
        if (!m_released)
            m_gate->release();
        m_released = true;
    }

private:
    // The name has to be that of the queue the front uses, or the wrong thread would be held.
    QSharedPointer<XDispatch> m_queue = XDispatch::global(QStringLiteral("MovrelAnalytics"));
    std::shared_ptr<QSemaphore> m_gate = std::make_shared<QSemaphore>();
    bool m_released = false;
};

} // namespace

// QtTest keeps data columns as variants, which need the type declared.
Q_DECLARE_METATYPE(Posts)

class tst_Analytics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordsFollowTheirRules_data();
    void recordsFollowTheirRules();
    void stampsAreTakenOnTheCallersThread();
    void queuedRecordsAreEmittedBeforeTheFrontGoes();
    void instanceComesFromTheFactory();
};

void tst_Analytics::recordsFollowTheirRules_data()
{
    QTest::addColumn<Posts>("posts");
    QTest::addColumn<QStringList>("expected");

    // The empty string is there to show that a prop without content is kept and not dropped.
    const QVariantMap props{{QStringLiteral("cdt"), 1700000000}, {QStringLiteral("e_n"), QString()}};
    const QString propsText = QStringLiteral(R"({"cdt":1700000000,"e_n":""})");

    // The second start replaces the first, so the end carries #1 and not #0. The end uses the
    // start up, which leaves the last post without a line: four posts, three lines.
    QTest::newRow("view started twice ends once")
        << Posts{{Post::ViewStart, "home", {}}, {Post::ViewStart, "home", {}}, {Post::ViewEnd, "home", {}},
                 {Post::ViewEnd, "home", {}}}
        << QStringList{"viewStarted home #0", "viewStarted home #1", "viewEnded home #1 #2"};
    // A view end without a start is dropped, unlike an app end, which is reported with "-" for its
    // start.
    QTest::newRow("view end without start")
        << Posts{{Post::ViewEnd, "settings", {}}} << QStringList{};
    // The starts are kept by view name: ending "a" finds #0 although "b" started later.
    QTest::newRow("views are kept apart")
        << Posts{{Post::ViewStart, "a", {}}, {Post::ViewStart, "b", {}}, {Post::ViewEnd, "a", {}},
                 {Post::ViewEnd, "b", {}}}
        << QStringList{"viewStarted a #0", "viewStarted b #1", "viewEnded a #0 #2", "viewEnded b #1 #3"};
    QTest::newRow("app end without start")
        << Posts{{Post::AppEnd, {}, {}}} << QStringList{"appEnded - #0"};
    // An app end does not use up the start, so the second one still shows #0. Views behave the
    // other way.
    QTest::newRow("app ends keep the start")
        << Posts{{Post::AppStart, {}, {}}, {Post::AppEnd, {}, {}}, {Post::AppEnd, {}, {}}}
        << QStringList{"appStarted #0", "appEnded #0 #1", "appEnded #0 #2"};
    QTest::newRow("event") << Posts{{Post::Event, "timer", {}}} << QStringList{"eventFired timer press button #0"};
    QTest::newRow("props go through untouched")
        << Posts{{Post::AppStart, {}, props}, {Post::ViewStart, "home", props}, {Post::ViewEnd, "home", props},
                 {Post::Event, "timer", props}, {Post::AppEnd, {}, props}}
        << QStringList{"appStarted #0 " + propsText, "viewStarted home #1 " + propsText,
                       "viewEnded home #1 #2 " + propsText, "eventFired timer press button #3 " + propsText,
                       "appEnded #0 #4 " + propsText};
}

void tst_Analytics::recordsFollowTheirRules()
{
    QFETCH(const Posts, posts);
    QFETCH(const QStringList, expected);

    MovrelAnalytics front;
    Recorder recorder(front);
    recorder.post(front, posts);
    // The records come in posting order, so once this one is in, every earlier one is.
    front.postEvent(QStringLiteral("end"), {}, {});
    // The test for an empty list comes first because constLast() must not be called on one.
    QTRY_VERIFY_WITH_TIMEOUT(!recorder.lines().isEmpty() && recorder.lines().constLast().startsWith("eventFired end"),
                             20000);

    QStringList lines = recorder.lines();
    // The end marker was posted outside the Recorder, so its stamp belongs to no interval; it only
    // served the wait. For a row that expects nothing, an empty list remains.
    lines.removeLast();
    QCOMPARE(lines, expected);
}

void tst_Analytics::stampsAreTakenOnTheCallersThread()
{
    MovrelAnalytics front;
    Recorder recorder(front);
    // Declared after the front, so it is destroyed first. On an early return the thread is thus
    // released before the front goes, whose end has to wait for its queued records.
    AnalyticsThreadHold hold;

    // While the analytics thread is held, the records can only be stamped by their callers.
    recorder.post(front, {{Post::ViewStart, "main", {}}});
    Interval workerPost;
    std::unique_ptr<QThread> other(QThread::create([&] {
        workerPost = timed([&] { front.postEvent(QStringLiteral("worker"), QStringLiteral("press"), QStringLiteral("button")); });
    }));
    other->start();
    // The worker thread writes workerPost and this one reads it, with no lock; the finished wait
    // is what makes the reading correct.
    QVERIFY(other->wait(20000));
    // Added between the two view posts, which makes the worker's event #1 and the view end #2.
    recorder.addInterval(workerPost);
    recorder.post(front, {{Post::ViewEnd, "main", {}}});
    // Three posts are made and none has come out. A stamp taken only at emission would fall after
    // these intervals and show as "?" below.
    QVERIFY(recorder.lines().isEmpty());

    hold.release();
    QTRY_COMPARE_WITH_TIMEOUT(recorder.lines(),
                              (QStringList{"viewStarted main #0", "eventFired worker press button #1",
                                           "viewEnded main #0 #2"}),
                              20000);
}

void tst_Analytics::queuedRecordsAreEmittedBeforeTheFrontGoes()
{
    constexpr int Records = 200;
    auto front = std::make_unique<MovrelAnalytics>();
    Recorder recorder(*front);
    // Posted directly and not through the Recorder, with no pause between calls, so that records
    // can pile up in the queue.
    for (int i = 0; i < Records; ++i)
        front->postEvent(QStringLiteral("c%1").arg(i), {}, {});

    // Has to return only after the queued records are out: the count below is taken at once,
    // without waiting.
    front.reset();

    const QStringList lines = recorder.lines();
    QCOMPARE(lines.size(), Records);
    QVERIFY(lines.constLast().startsWith(QStringLiteral("eventFired c%1 ").arg(Records - 1)));
}

namespace {

// Needs a meta-object of its own, by which qobject_cast can tell it from a plain MovrelAnalytics.
class TaggedAnalytics : public MovrelAnalytics
{
    Q_OBJECT
};

} // namespace

void tst_Analytics::instanceComesFromTheFactory()
{
    // Must come before the first instance() in this program. The other tests build fronts of their
    // own and leave the shared one alone.
    MovrelAnalytics::setFactory([]() -> MovrelAnalytics * { return new TaggedAnalytics; });
    MovrelAnalytics *front = MovrelAnalytics::instance();
    QVERIFY(qobject_cast<TaggedAnalytics *>(front));
    QCOMPARE(front->thread(), QCoreApplication::instance()->thread());

    // Too late to matter once the front exists.
    MovrelAnalytics::setFactory(nullptr);
    // The same pointer shows that neither the removed factory nor a second call makes a new front.
    QCOMPARE(MovrelAnalytics::instance(), front);
}

QTEST_GUILESS_MAIN(tst_Analytics)
#include "tst_analytics.moc"
