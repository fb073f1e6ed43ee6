/*
 * Feeds disk, reachability and file-open reports into the platform layer from sources the test
 * controls, and counts the signals that come out of XPlatform::notifications(). Signals are
 * delivered by tasks on the main queue, so the tests run drainNotices before they compare results.
 * initTestCase hands both sources over to XPlatformWatchers and keeps plain pointers to drive
 * them. The sources and the event filters stay for the whole run, so state from one data row
 * carries over into the next.
 */
#include "XDispatch.h"
#include "XPlatform.h"
#include "XPlatformNotifications.h"
#include "XPlatformWatchers.h"

#include <QFileOpenEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

// Reachability as a test sets it.
class FakeReachability : public XReachabilitySource
{
public:
    quint32 flags() const override { return m_flags; }
    void report(quint32 flags)
    {
        // Stored before the signal goes out, so a receiver that calls flags() from its slot reads
        // the new value. The signal is sent even for unchanged flags, which the row "the same
        // flags again" needs.
        m_flags = flags;
        Q_EMIT reported(flags);
    }

private:
    quint32 m_flags = 4;
};

// Counts the file-open events that the platform's filter passes on.
class PassedOn : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FileOpen)
            ++count;
        // The base class returns false, so counting an event does not stop it.
        return QObject::eventFilter(watched, event);
    }
    int count = 0;
};

QStringList texts(const QSignalSpy &spy)
{
    // Keeps the order of the signals, so the comparison for two disks also checks that sdb is told
    // before sdc.
    QStringList result;
    for (const QList<QVariant> &arguments : spy)
        result.append(arguments.value(0).toString());
    return result;
}

} // namespace

class tst_PlatformNotifications : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void diskReports_data();
    void diskReports();
    void reachability_data();
    void reachability();
    void urlIntents_data();
    void urlIntents();

private:
    // Lets every pending notification task of the main queue run.
    static void drainNotices();

    // Not owned: the watchers take over both sources in initTestCase, and these pointers only
    // serve to send reports.
    XDiskEventSource *m_disks = nullptr;
    FakeReachability *m_reachability = nullptr;
    PassedOn m_passedOn;
};

void tst_PlatformNotifications::initTestCase()
{
    auto disks = std::make_unique<XDiskEventSource>();
    // The pointer is taken before the move, because the unique_ptr is empty afterwards.
    m_disks = disks.get();
    XPlatformWatchers::watchDisks(std::move(disks));

    auto reachability = std::make_unique<FakeReachability>();
    m_reachability = reachability.get();
    XPlatformWatchers::watchReachability(std::move(reachability));
    // Only the first reachability watcher of a process counts.
    XPlatformWatchers::watchReachability(std::make_unique<FakeReachability>());

    // Installed before the platform's own filter, so it sees only what that one passes on.
    QCoreApplication::instance()->installEventFilter(&m_passedOn);
}

void tst_PlatformNotifications::drainNotices()
{
    // The macro processes events while it polls, which gives the queued tasks their chance to run.
    // On a timeout it marks the test as failed but returns from this function only, so the caller
    // still goes on to its comparisons.
    QTRY_VERIFY_WITH_TIMEOUT(!XDispatch::main()->has(nullptr, QString()), 10000);
}

void tst_PlatformNotifications::diskReports_data()
{
    // Each report: "add" or "remove", the device name and its bus.
    QTest::addColumn<QList<QStringList>>("reports");
    QTest::addColumn<QStringList>("mounted");
    QTest::addColumn<QStringList>("unmounted");

    // Reports are merged by device and by direction. Two adds of sdb1 give one mounted signal,
    // while an add and a removal of sdd give one signal of each kind.
    QTest::newRow("a burst for one disk is one signal")
        << QList<QStringList>{{"add", "sdb1", "usb"}, {"add", "sdb1", "usb"}} << QStringList{"sdb1"} << QStringList{};
    QTest::newRow("two disks at once are two signals")
        << QList<QStringList>{{"add", "sdb", "usb"}, {"add", "sdc", "usb"}} << QStringList{"sdb", "sdc"}
        << QStringList{};
    QTest::newRow("removal")
        << QList<QStringList>{{"remove", "sdb1", "usb"}} << QStringList{} << QStringList{"sdb1"};
    QTest::newRow("added and removed are told apart")
        << QList<QStringList>{{"add", "sdd", "usb"}, {"remove", "sdd", "usb"}} << QStringList{"sdd"}
        << QStringList{"sdd"};
    // An empty bus does not count as external: nvme0n1 and loop0 both report "" and stay silent,
    // just like sda on "ata".
    QTest::newRow("internal and virtual disks are not told")
        << QList<QStringList>{{"add", "sda", "ata"}, {"add", "nvme0n1", ""}, {"remove", "loop0", ""}}
        << QStringList{} << QStringList{};
    // The expected list holds one empty string and is not an empty list: the signal does come,
    // with no name in it.
    QTest::newRow("a disk without a name")
        << QList<QStringList>{{"add", "", "usb"}} << QStringList{""} << QStringList{};
}

void tst_PlatformNotifications::diskReports()
{
    QFETCH(QList<QStringList>, reports);
    QFETCH(QStringList, mounted);
    QFETCH(QStringList, unmounted);

    QSignalSpy mountedSpy(XPlatform::notifications(), &XPlatformNotifications::volumeMounted);
    QSignalSpy unmountedSpy(XPlatform::notifications(), &XPlatformNotifications::volumeUnmounted);
    for (const QStringList &report : reports) {
        if (report.at(0) == "add")
            Q_EMIT m_disks->deviceAdded(report.at(1), report.at(2));
        else
            Q_EMIT m_disks->deviceRemoved(report.at(1), report.at(2));
    }
    // Nothing is told before the main queue runs its tasks.
    QVERIFY(mountedSpy.isEmpty() && unmountedSpy.isEmpty());
    drainNotices();

    QCOMPARE(texts(mountedSpy), mounted);
    QCOMPARE(texts(unmountedSpy), unmounted);
}

void tst_PlatformNotifications::reachability_data()
{
    QTest::addColumn<quint32>("start");
    QTest::addColumn<QList<quint32>>("reports");
    QTest::addColumn<int>("signals");

    QTest::newRow("the same flags again") << 4u << QList<quint32>{4, 4} << 0;
    QTest::newRow("a change") << 4u << QList<quint32>{1} << 1;
    // Going from 4 to 1 is enough for a signal, and coming back to 4 before the queue runs does
    // not withdraw it.
    QTest::newRow("a change and back at once") << 4u << QList<quint32>{1, 4} << 1;
    // Three changes, 1 to 2 to 3 to 4, end in one signal because they all happen before the queue
    // is drained.
    QTest::newRow("several changes at once") << 1u << QList<quint32>{2, 3, 4} << 1;
}

void tst_PlatformNotifications::reachability()
{
    QFETCH(quint32, start);
    QFETCH(QList<quint32>, reports);
    QFETCH(int, signals);

    // Brings the flags to a known value and drains the signal this may cause before the spy
    // exists. The row "a change" ends at 1, so the next row's start of 4 is itself a change and
    // would otherwise be counted.
    m_reachability->report(start);
    drainNotices();

    QSignalSpy spy(XPlatform::notifications(), &XPlatformNotifications::networkConnectivityChanged);
    for (quint32 flags : reports)
        m_reachability->report(flags);
    drainNotices();
    QCOMPARE(spy.count(), signals);
}

void tst_PlatformNotifications::urlIntents_data()
{
    QTest::addColumn<QString>("predicate");
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<bool>("passedOn");
    QTest::addColumn<bool>("told");

    // Before the first request with a predicate there is no filter at all.
    QTest::newRow("nothing requested") << "none" << QUrl("serelux://open") << true << false;
    // From this row on the platform's filter is installed, and clearing the predicate does not
    // remove it. That is why the later "none" row expects the event to be held back while the
    // first one lets it through; the order of the rows matters.
    QTest::newRow("accepted") << "accept" << QUrl("serelux://open?page=home") << false << true;
    QTest::newRow("refused") << "refuse" << QUrl("serelux://open") << false << false;
    QTest::newRow("predicate cleared") << "none" << QUrl("serelux://open") << false << false;
    // The bracket is never closed, so the QUrl is invalid. Such an event is passed on although the
    // predicate would accept it.
    QTest::newRow("invalid url") << "accept" << QUrl("http://[::1") << true << false;
}

void tst_PlatformNotifications::urlIntents()
{
    QFETCH(QString, predicate);
    QFETCH(QUrl, url);
    QFETCH(bool, passedOn);
    QFETCH(bool, told);

    // For "none" the filter stays default-constructed, which stands for no predicate.
    XPlatform::UrlFilter filter;
    if (predicate == "accept")
        filter = [](const QUrl &) { return true; };
    else if (predicate == "refuse")
        filter = [](const QUrl &) { return false; };
    QVERIFY(XPlatform::requestCustomUrlHandling(QStringLiteral("serelux"), filter));

    QSignalSpy spy(XPlatform::notifications(), &XPlatformNotifications::customUrlIntent);
    // The counter runs on over all rows, so only the difference belongs to this event.
    const int passedBefore = m_passedOn.count;
    QFileOpenEvent event(url);
    // sendEvent returns after delivery, so the pass-on count is final here; only the signal has to
    // wait for the queue.
    QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
    drainNotices();

    QCOMPARE(m_passedOn.count - passedBefore, passedOn ? 1 : 0);
    QCOMPARE(spy.count(), told ? 1 : 0);
    if (told)
        QCOMPARE(spy.at(0).at(0).toUrl(), url);
}

QTEST_GUILESS_MAIN(tst_PlatformNotifications)
#include "tst_platformnotifications.moc"
