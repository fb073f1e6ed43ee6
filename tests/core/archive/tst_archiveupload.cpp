/*
 * Runs XArchiveUpload against a scripted store and a scripted HTTP server, and checks which calls,
 * transfers and results each run produces. A test builds a local catalogue from real files and a
 * store catalogue derived from it, starts the uploader, and waits in the event loop for the result
 * signals. The store logs its calls as plain strings, so both their content and their order can be
 * compared. Answers can be held back to freeze a run at a chosen point, and the network thread can
 * be blocked to fix the order of events. The store's fields are shared between the test's thread
 * and the network thread, so they are set before a run starts or changed under the store's mutex.
 */
#include "FakeAddresses.h"
#include "GuiThreadTestLog.h"
#include "IsolatedHome.h"
#include "LockedList.h"
#include "ScriptedHttpServer.h"
#include "TestFiles.h"
#include "XArchive.h"
#include "XArchiveUpload.h"
#include "XArchiveUploadDelegate.h"
#include "XDispatch.h"
#include "XNetworkContext.h"
#include "XPolicy.h"

#include <QCoreApplication>
#include <QMutex>
#include <QSemaphore>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using SereluxTest::FakeAddresses;
using SereluxTest::HttpReply;
using SereluxTest::ScriptedHttpServer;
using SereluxTest::writeFile;

namespace {

// An upper bound only: the QTRY macros return as soon as their condition holds, so a long limit
// costs time only when a test fails.
constexpr int ResultTimeoutMs = 30000;
// Belongs to a block reserved for documentation. It is the one address the tests give the machine,
// so replacing it with an empty set looks like a lost connection.
const QString Address = QStringLiteral("192.0.2.10");

// A store scripted by the test. It answers at once unless told to hold an operation's
// answers back; the test then releases them one by one. Called on the network thread,
// read by the test: everything under one lock.
class ScriptedStore : public XArchiveUploadDelegate
{
public:
    void beginUpdateArchive(const XArchivePtr &, const ArchiveCallback &callback) override
    {
        // The log has its own lock, so recording comes before the mutex is taken. The same order
        // in the methods below means that once an answer is counted as held, its call is already
        // in the log.
        record(QStringLiteral("begin"));
        QMutexLocker locker(&mutex);
        // The callback runs with the mutex held. QMutex is not recursive by default, so the
        // callback must not directly enter a store method that locks it again.
        callback(beginResult, remote);
    }

    // Derives the answer from the path: a.txt gets the token "token-a.txt" and the URL listed in
    // uploadUrls. A path without an entry gets an empty QUrl, which the uploader takes to mean
    // that no transfer is needed.
    void beginUpdateAsset(const XArchivePtr &, const XArchive::Asset &asset, const AssetCallback &callback) override
    {
        record(QStringLiteral("asset ") + asset.path);
        QMutexLocker locker(&mutex);
        const QUrl url = uploadUrls.value(asset.path);
        const QString token = QStringLiteral("token-") + asset.path;
        // The token and URL are captured by value, so a held answer keeps what was scripted when
        // the call came in, even if the test changes uploadUrls before releasing it.
        if (holdAssets)
            held.append([callback, token, url] { callback(0, token, url); });
        else
            callback(0, token, url);
    }

    // Logs whether the transfer went through as 1 or 0, as in "end a.txt token-a.txt 0". The
    // answer then asks for the same asset again as long as the path has a count left in sendAgain.
    void endUpdateAsset(const XArchivePtr &, const QString &path, const QString &token, bool transferred,
                        const EndAssetCallback &callback) override
    {
        record(QStringLiteral("end %1 %2 %3").arg(path, token).arg(transferred));
        QMutexLocker locker(&mutex);
        // The count drops when the call arrives, not when a held answer is released. With a count
        // of 1, the first call answers true and leaves 0, and the second answers false.
        const bool again = sendAgain.value(path) > 0;
        if (again)
            --sendAgain[path];
        if (holdEnds)
            held.append([callback, again] { callback(0, again); });
        else
            callback(0, again);
    }

    void removeAsset(const XArchivePtr &, const QString &path, const ResultCallback &callback) override
    {
        record(QStringLiteral("remove ") + path);
        callback(removeResult);
    }

    void endUpdateArchive(const XArchivePtr &, bool success, const ResultCallback &callback) override
    {
        record(QStringLiteral("close %1").arg(success));
        callback(closeResult);
    }

    QStringList calls() const { return m_calls.items(); }
    QStringList callsStartingWith(const QString &prefix) const
    {
        return m_calls.itemsWhere([&prefix](const QString &call) { return call.startsWith(prefix); });
    }
    int heldCount() const
    {
        QMutexLocker locker(&mutex);
        return int(held.size());
    }
    // Delivers the oldest held answer on the calling thread, which in these tests is the test's
    // own. At least one answer must be held, since takeFirst() needs a list that is not empty;
    // tests check heldCount() first.
    void releaseOne()
    {
        std::function<void()> answer;
        {
            QMutexLocker locker(&mutex);
            answer = held.takeFirst();
        }
        // Called after the lock is gone, because an answer can lead the uploader to ask for the
        // next asset, and that call takes the same mutex.
        answer();
    }

    // Mutable so that heldCount() can lock it while being const. A test that changes the fields
    // below during a run has to take it too.
    mutable QMutex mutex;
    XArchivePtr remote;
    // Zero means success in these three results. Any other value is the error code that the
    // uploader is expected to report.
    int beginResult = 0;
    int removeResult = 0;
    int closeResult = 0;
    // Path to upload URL; leaving a path out makes its asset count as done without a transfer.
    QHash<QString, QUrl> uploadUrls;
    // How many more times endUpdateAsset asks for each path to be sent again.
    QHash<QString, int> sendAgain;
    bool holdAssets = false;
    bool holdEnds = false;
    QList<std::function<void()>> held;

private:
    void record(const QString &call) { m_calls.append(call); }

    SereluxTest::LockedList<QString> m_calls;
};

// What an uploader reported, on the test's thread.
class Results : public QObject
{
public:
    // Passing this as the context object makes signals emitted on another thread run the lambdas
    // in this object's thread, through its event loop. The lists therefore need no lock, but they
    // only fill while the test is processing events.
    explicit Results(XArchiveUpload &upload)
    {
        connect(&upload, &XArchiveUpload::uploadCompleted, this, [this](const QStringList &paths) { completed.append(paths); });
        connect(&upload, &XArchiveUpload::uploadFailed, this,
                [this](int error, const QString &reason) { failures.append({error, reason}); });
    }
    // Counts both outcomes, so a test can wait for a run to end either way and then compare
    // failures, which shows the reason if the run went wrong.
    int results() const { return int(completed.size() + failures.size()); }

    QList<QStringList> completed;
    QList<QPair<int, QString>> failures;
};

using Failures = QList<QPair<int, QString>>;

// Keeps the network thread busy while it lives, so that calls made meanwhile find every
// task they post still waiting, however the machine schedules the threads.
class NetworkThreadHold
{
public:
    // Returns only once the network thread is inside the posted task. Whatever is posted after
    // that queues up behind it until the destructor releases the task. It must not be created on
    // the network thread, which would then wait for itself.
    NetworkThreadHold()
    {
        XNetworkContext::instance()->dispatch()->post(nullptr, {}, [held = m_held, release = m_release] {
            held->release();
            release->acquire();
        });
        m_held->acquire();
    }
    // Lets the task go without waiting for it to finish, so the queued work may begin at any
    // moment after this.
    ~NetworkThreadHold() { m_release->release(); }

    NetworkThreadHold(const NetworkThreadHold &) = delete;
    NetworkThreadHold &operator=(const NetworkThreadHold &) = delete;

private:
    // Shared with the held task, which may still be inside acquire() when the hold ends.
    std::shared_ptr<QSemaphore> m_held = std::make_shared<QSemaphore>();
    std::shared_ptr<QSemaphore> m_release = std::make_shared<QSemaphore>();
};

} // namespace

// Qt Test runs the private slots as tests and pairs a slot with the one of the same name ending in
// _data. initTestCase() runs once, while init() and cleanup() run around each test and each data
// row, so the catalogue folder, policy and store are new every time and only the server lives on.
class tst_ArchiveUpload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void sameCatalogueNeedsNoTransfer();
    void nullCatalogue();
    void storeCatalogueRefused();
    void uploadsThenRemovals();
    void concurrency_data();
    void concurrency();
    void sameContentWaits();
    void failingTransferIsRetriedThreeTimes();
    void sendAgain();
    void sendAgainIsBounded();
    void failedAnswers_data();
    void failedAnswers();
    void stopAndRestart();
    void transferOfStoppedRunIsVoid();
    void networkLoss();

private:
    // A local catalogue of files in the temporary folder, one per name and content.
    XArchivePtr localCatalogue(const QMap<QString, QByteArray> &files);
    // The store's catalogue: the given records of a catalogue, under other MD5s where asked.
    XArchivePtr storeCatalogue(const XArchivePtr &from, const QStringList &same, const QStringList &changed,
                               const QStringList &extra);
    QUrl uploadUrl(const QString &path, int status = 200);
    // The catalogue of a.txt, which the store lacks and wants sent to the URL.
    XArchivePtr oneNewAsset(const QUrl &url);
    int puts() const;

    ScriptedHttpServer m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<XPolicy> m_policy;
    std::unique_ptr<ScriptedStore> m_store;
    // The server's request count when the current test began. The server logs across tests, so
    // puts() skips this many entries.
    qsizetype m_requestsBefore = 0;
};

void tst_ArchiveUpload::initTestCase()
{
    GuiThreadTestLog::install();
    FakeAddresses::install();
    // The address has to be in place before the wait below, since a run is aborted when the
    // network is not accessible.
    FakeAddresses::set({Address});
    QVERIFY(m_server.start());
    QTRY_VERIFY_WITH_TIMEOUT(XNetworkContext::instance()->isAccessible(), ResultTimeoutMs);
}

void tst_ArchiveUpload::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_policy = std::make_unique<XPolicy>(QStringLiteral("test"));
    m_store = std::make_unique<ScriptedStore>();
    m_requestsBefore = m_server.requests().size();
}

void tst_ArchiveUpload::cleanup()
{
    // The store holds the remote catalogue, which was built on a raw pointer to the policy, so the
    // store goes before the policy.
    m_store.reset();
    m_policy.reset();
    m_dir.reset();
}

// Writes the files into the test's folder and scans it, so the records come from real content.
// Files from an earlier call in the same test stay in the folder and would be scanned as well.
XArchivePtr tst_ArchiveUpload::localCatalogue(const QMap<QString, QByteArray> &files)
{
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        writeFile(m_dir->filePath(file.key()), file.value());
    XArchivePtr archive(new XArchive(m_policy.get(), QDir(m_dir->path())));
    archive->scan(false);
    return archive;
}

// Each list sets up one case for the uploader: same needs nothing, changed must be sent, and extra
// must be removed. A path of the local catalogue that is in none of them is new to the store.
// Paths in same and changed must exist in the given catalogue.
XArchivePtr tst_ArchiveUpload::storeCatalogue(const XArchivePtr &from, const QStringList &same,
                                              const QStringList &changed, const QStringList &extra)
{
    XArchivePtr store(new XArchive(m_policy.get(), QDir(m_dir->filePath(QStringLiteral("store")))));
    for (const QString &path : same)
        store->update(from->get(path), false);
    for (const QString &path : changed) {
        // Works on a copy, so the local record keeps its real MD5 and the two sides differ for
        // this path.
        XArchive::Asset asset = *from->get(path);
        asset.md5 = QStringLiteral("00000000000000000000000000000000");
        store->update(&asset, false);
    }
    for (const QString &path : extra)
        store->update(path, QStringLiteral("text/plain"), QUrl(QStringLiteral("https://store.example/") + path), 1,
                      QStringLiteral("11111111111111111111111111111111"), false);
    return store;
}

// Scripts the server's reply before handing out the URL, so a transfer cannot arrive ahead of its
// answer. A status such as 500 makes the transfer fail.
QUrl tst_ArchiveUpload::uploadUrl(const QString &path, int status)
{
    HttpReply reply;
    reply.status = status;
    m_server.script("/store/" + path.toUtf8(), reply);
    return m_server.url(QStringLiteral("/store/") + path);
}

XArchivePtr tst_ArchiveUpload::oneNewAsset(const QUrl &url)
{
    const XArchivePtr local = localCatalogue({{"a.txt", "a"}});
    m_store->remote = storeCatalogue(local, {}, {}, {});
    m_store->uploadUrls = {{"a.txt", url}};
    return local;
}

// Counts only the PUT requests made since init(), retries and resends included.
int tst_ArchiveUpload::puts() const
{
    const QList<SereluxTest::HttpRequest> requests = m_server.requests().mid(m_requestsBefore);
    return int(std::count_if(requests.begin(), requests.end(),
                             [](const SereluxTest::HttpRequest &request) { return request.method == "PUT"; }));
}

void tst_ArchiveUpload::sameCatalogueNeedsNoTransfer()
{
    const XArchivePtr local = localCatalogue({{"a.txt", "a"}, {"b.txt", "b"}});
    m_store->remote = storeCatalogue(local, {"a.txt", "b.txt"}, {}, {});
    XArchiveUpload upload(m_store.get());
    Results results(upload);
    upload.startUpload(local);
    QTRY_COMPARE_WITH_TIMEOUT(results.results(), 1, ResultTimeoutMs);
    // One completion with an empty list: the run succeeded and no path was uploaded.
    QCOMPARE(results.completed, QList<QStringList>{QStringList()});
    QCOMPARE(m_store->calls(), (QStringList{"begin", "close 1"}));
    QCOMPARE(puts(), 0);
}

void tst_ArchiveUpload::nullCatalogue()
{
    XArchiveUpload upload(m_store.get());
    Results results(upload);
    upload.startUpload({});
    QTRY_COMPARE_WITH_TIMEOUT(results.results(), 1, ResultTimeoutMs);
    // The uploader reports this by itself, before asking the store for anything.
    QCOMPARE(results.failures, (Failures{{-902, QStringLiteral("No asset from data source")}}));
    QVERIFY(m_store->calls().isEmpty());
}

void tst_ArchiveUpload::storeCatalogueRefused()
{
    // The store's own code is expected to reach the result unchanged.
    m_store->beginResult = -3;
    XArchiveUpload upload(m_store.get());
    Results results(upload);
    upload.startUpload(localCatalogue({{"a.txt", "a"}}));
    QTRY_COMPARE_WITH_TIMEOUT(results.results(), 1, ResultTimeoutMs);
    QCOMPARE(results.failures, (Failures{{-3, QStringLiteral("Can't get the assets")}}));
    // No store catalogue is held, so its update is not closed.
    QCOMPARE(m_store->calls(), QStringList{"begin"});
}

void tst_ArchiveUpload::uploadsThenRemovals()
{
    // One file for each case: new.txt and changed.txt are sent, same.txt is left alone, and
    // gone.txt exists only in the store. That makes two PUTs and one removal.
    const XArchivePtr local = localCatalogue({{"new.txt", "new"}, {"changed.txt", "changed"}, {"same.txt", "same"}});
    m_store->remote = storeCatalogue(local, {"same.txt"}, {"changed.txt"}, {"gone.txt"});
    m_store->uploadUrls = {{"new.txt", uploadUrl("new.txt")}, {"changed.txt", uploadUrl("changed.txt")}};
    XArchiveUpload upload(m_store.get());
    Results results(upload);
    upload.startUpload(local);
    QTRY_COMPARE_WITH_TIMEOUT(results.results(), 1, ResultTimeoutMs);
    QCOMPARE(results.failures, Failures());
    QCOMPARE(puts(), 2);
    const QList<SereluxTest::HttpRequest> requests = m_server.requests().mid(m_requestsBefore);
    QVERIFY(std::any_of(requests.begin(), requests.end(), [](const SereluxTest::HttpRequest &request) {
        return request.target == "/store/new.txt" && request.body == "new";
    }));
    const QStringList calls = m_store->calls();
    QCOMPARE(calls.filter(QStringLiteral("asset ")).size(), 2);
    // Removals come once every upload is closed; the update is closed last.
    QCOMPARE(calls.mid(calls.size() - 2), (QStringList{"remove gone.txt", "close 1"}));
    QVERIFY(calls.indexOf(QStringLiteral("end new.txt token-new.txt 1")) < calls.indexOf(QStringLiteral("remove gone.txt")));
}

// maximum is the limit given to the uploader, and firstWave is how many assets it should ask for
// at once. Each row has more assets than its first wave, so there is always a next one to start.
void tst_ArchiveUpload::concurrency_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("assets");
    QTest::addColumn<int>("firstWave");

    QTest::newRow("eight by default") << 8 << 10 << 8;
    QTest::newRow("zero counts as one") << 0 << 3 << 1;
    QTest::newRow("negative counts as one") << -5 << 3 << 1;
}

void tst_ArchiveUpload::concurrency()
{
    QFETCH(int, maximum);
    QFETCH(int, assets);
    QFETCH(int, firstWave);

    QMap<QString, QByteArray> files;
    // The contents differ on purpose: assets with equal content wait for each other, which would
    // shrink the first wave.
    for (int i = 0; i < assets; ++i)
        files.insert(QStringLiteral("f%1.txt").arg(i), QByteArray("content ") + QByteArray::number(i));
    const XArchivePtr local = localCatalogue(files);
    m_store->remote = storeCatalogue(local, {}, {}, {});
    m_store->holdAssets = true;

    XArchiveUpload upload(m_store.get());
    // The row with 8 leaves the setter uncalled, so it tests the default.
    if (maximum != 8)
        upload.setMaxConcurrentUploads(maximum);
    Results results(upload);
    upload.startUpload(local);
    QTRY_COMPARE_WITH_TIMEOUT(m_store->heldCount(), firstWave, ResultTimeoutMs);
    // The count may still be rising when it first matches. The pause gives a request beyond the
    // limit time to show up before the count is checked again.
    QTest::qWait(100);
    QCOMPARE(m_store->heldCount(), firstWave);
    // An asset that needs no transfer is done: the next one starts.
    m_store->releaseOne();
    QTRY_COMPARE_WITH_TIMEOUT(m_store->callsStartingWith(QStringLiteral("asset ")).size(), firstWave + 1,
                              ResultTimeoutMs);
    // Each pass releases at most one answer and then processes events, so newly started assets are
    // held and released in turn. The loop ends on a failure too, which is why a completion is
    // checked for afterwards.
    while (results.results() == 0) {
        if (m_store->heldCount() > 0)
            m_store->releaseOne();
        QTest::qWait(5);
    }
    // No URL for any asset: nothing was sent, yet every asset counts as done.
    QCOMPARE(results.completed.size(), 1);
    QCOMPARE(puts(), 0);
}

void tst_ArchiveUpload::sameContentWaits()
{
    const XArchivePtr local = localCatalogue({{"a.txt", "twin"}, {"b.txt", "twin"}});
    m_store->remote = storeCatalogue(local, {}, {}, {});
    m_store->uploadUrls = {{"a.txt", uploadUrl("a.txt")}, {"b.txt", uploadUrl("b.txt")}};
    // Holding the end answers keeps a.txt open after its transfer, which is the state in which
    // b.txt, with the same content, has to wait.
    m_store->holdEnds = true;

    XArchiveUpload upload(m_store.get());
    Results results(upload);
    upload.startUpload(local);
    QTRY_COMPARE_WITH_TIMEOUT(m_store->heldCount(), 1, ResultTimeoutMs);
    QTest::qWait(100);
    QCOMPARE(m_store->callsStartingWith(QStringLiteral("asset ")), QStringList{"asset a.txt"});
    m_store->releaseOne();
    // The answer for a.txt has already left the list, so the one counted here belongs to b.txt,
    // whose own request must have been logged by then.
    QTRY_COMPARE_WITH_TIMEOUT(m_store->heldCount(), 1, ResultTimeoutMs);
    QCOMPARE(m_store->callsStartingWith(QStringLiteral("asset ")), (QStringList{"asset a.txt", "asset b.txt"}));
    m_store->releaseOne();
    QTRY_COMPARE_WITH_TIMEOUT(results.results(), 1, ResultTimeoutMs);
    QCOMPARE(results.completed.size(), 1);
}

void tst_ArchiveUpload::failingTransferIsRetriedThreeTimes()
{
    const QUrl url = uploadUrl("a.txt", 500);
    const XArchivePtr local = oneNewAsset(url);

    XArchiveUpload upload(m_store.get());
    Results results(upload);
    upload.startUpload(local);
    QTRY_COMPARE_WITH_TIMEOUT(results.results(), 1, ResultTimeoutMs);
    // The first attempt plus three retries. Each one is closed with the store as not transferred,
    // giving four identical "end" entries.
    QCOMPARE(puts(), 4);
    QCOMPARE(m_store->callsStartingWith(QStringLiteral("end ")),
             QStringList(4, QStringLiteral("end a.txt token-a.txt 0")));
    QCOMPARE(results.failures.size(), 1);
    // The test fixes only that there is an error code, and checks the end of the reason, where the
    // path and the URL are added.
    QVERIFY(results.failures.first().first != 0);
    QVERIFY2(results.failures.first().second.endsWith(QStringLiteral(" (from: a.txt to: %1)").arg(url.toString())),
             qPrintable(results.failures.first().second));
    QCOMPARE(m_store->calls().constLast(), QStringLiteral("close 0"));
}

void tst_ArchiveUpload::sendAgain()
{
    const XArchivePtr local = oneNewAsset(uploadUrl("a.txt"));
    // One request to send again means two PUTs, yet the path must appear only once in the
    // completed list.
    m_store->sendAgain = {{"a.txt", 1}};

    XArchiveUpload upload(m_store.get());
    Results results(upload);
    upload.startUpload(local);
    QTRY_COMPARE_WITH_TIMEOUT(results.results(), 1, ResultTimeoutMs);
    QCOMPARE(results.completed, QList<QStringList>{QStringList{"a.txt"}});
    QCOMPARE(puts(), 2);

    // The list is kept for the uploader's life: a later run reports it again.
    m_store->remote = storeCatalogue(local, {"a.txt"}, {}, {});
    upload.startUpload(local);
    QTRY_COMPARE_WITH_TIMEOUT(results.results(), 2, ResultTimeoutMs);
    QCOMPARE(results.completed.constLast(), QStringList{"a.txt"});
}

void tst_ArchiveUpload::sendAgainIsBounded()
{
    const XArchivePtr local = oneNewAsset(uploadUrl("a.txt"));
    // Has to be larger than MaxResends, so that the uploader gives up before the store stops
    // asking.
    m_store->sendAgain = {{"a.txt", 1000}};

    XArchiveUpload upload(m_store.get());
    Results results(upload);
    upload.startUpload(local);
    QTRY_COMPARE_WITH_TIMEOUT(results.results(), 1, ResultTimeoutMs);
    // The first transfer is not a resend, hence the one on top of the limit.
    QCOMPARE(puts(), XArchiveUpload::MaxResends + 1);
    QCOMPARE(results.failures,
             (Failures{{-902, QStringLiteral("The store keeps asking for the asset again: a.txt")}}));
}

void tst_ArchiveUpload::failedAnswers_data()
{
    QTest::addColumn<QString>("failing");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");

    QTest::newRow("removal") << "remove" << -2 << "Cannot remove the asset: gone.txt";
    QTest::newRow("closing a good run") << "close" << -7 << "Cannot finish to update the file";
}

void tst_ArchiveUpload::failedAnswers()
{
    QFETCH(QString, failing);
    QFETCH(int, error);
    QFETCH(QString, reason);

    // a.txt is the same on both sides, so the run has no transfers and goes straight to removing
    // gone.txt and closing. Either of those answers can then fail on its own.
    const XArchivePtr local = localCatalogue({{"a.txt", "a"}});
    m_store->remote = storeCatalogue(local, {"a.txt"}, {}, {"gone.txt"});
    (failing == QLatin1String("remove") ? m_store->removeResult : m_store->closeResult) = error;

    XArchiveUpload upload(m_store.get());
    Results results(upload);
    upload.startUpload(local);
    QTRY_COMPARE_WITH_TIMEOUT(results.results(), 1, ResultTimeoutMs);
    // Leaves time for a second signal, since a failed run must report exactly one result.
    QTest::qWait(50);
    QCOMPARE(results.completed.size(), 0);
    QCOMPARE(results.failures, (Failures{{error, reason}}));
}

void tst_ArchiveUpload::stopAndRestart()
{
    // With no URL the asset needs no transfer, so the held answer is all that keeps the run open.
    const XArchivePtr local = oneNewAsset(QUrl());
    m_store->holdAssets = true;

    XArchiveUpload upload(m_store.get());
    Results results(upload);
    upload.startUpload(local);
    QTRY_COMPARE_WITH_TIMEOUT(m_store->heldCount(), 1, ResultTimeoutMs);
    upload.stopUpload();
    QTRY_COMPARE_WITH_TIMEOUT(results.results(), 1, ResultTimeoutMs);
    QCOMPARE(results.failures, (Failures{{-901, QStringLiteral("Upload aborted")}}));
    // The answer of the stopped run arrives late and changes nothing.
    m_store->releaseOne();

    // Two starts in a row: only the second runs. Were the network thread free, the first
    // could get under way before the second is made, and rightly end with its own signal.
    m_store->holdAssets = false;
    {
        const NetworkThreadHold hold;
        upload.startUpload(local);
        upload.startUpload(local);
    }
    QTRY_COMPARE_WITH_TIMEOUT(results.results(), 2, ResultTimeoutMs);
    // Gives a signal from the replaced start time to appear. The two results are the abort above
    // and that of the last start; likewise, of three starts only two reach the store's "begin".
    QTest::qWait(200);
    QCOMPARE(results.results(), 2);
    QCOMPARE(m_store->callsStartingWith(QStringLiteral("begin")).size(), 2);
}

void tst_ArchiveUpload::transferOfStoppedRunIsVoid()
{
    // The store takes the file but never finishes its answer: the transfer stays under way.
    HttpReply stalled;
    stalled.body = "stored";
    stalled.stallAfter = 0;
    m_server.script("/store/a.txt", stalled);
    const XArchivePtr local = oneNewAsset(m_server.url(QStringLiteral("/store/a.txt")));

    XArchiveUpload upload(m_store.get());
    Results results(upload);
    upload.startUpload(local);
    QTRY_COMPARE_WITH_TIMEOUT(puts(), 1, ResultTimeoutMs);
    {
        // The first run is still under way, so the network thread may read these fields. Without
        // URLs the second run sends nothing, and holding its asset answer keeps it open while the
        // old transfer reports.
        QMutexLocker locker(&m_store->mutex);
        m_store->uploadUrls.clear();
        m_store->holdAssets = true;
    }
    // The restart stops the transfer, which then reports only once the new run is under way.
    {
        const NetworkThreadHold hold;
        upload.startUpload(local);
    }
    QTRY_COMPARE_WITH_TIMEOUT(results.results(), 1, ResultTimeoutMs);
    QCOMPARE(results.failures, (Failures{{-901, QStringLiteral("Upload aborted")}}));
    // The stopped transfer is still closed with the store, as not transferred, although its run is
    // over.
    QTRY_COMPARE_WITH_TIMEOUT(m_store->callsStartingWith(QStringLiteral("end ")),
                              QStringList{"end a.txt token-a.txt 0"}, ResultTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_store->heldCount(), 1, ResultTimeoutMs);
    // Long enough for a retry of the stopped transfer, which must not join the new run.
    QTest::qWait(1000);
    // One request for each run. A third would mean that the old transfer had been retried inside
    // the new run.
    QCOMPARE(m_store->callsStartingWith(QStringLiteral("asset ")), (QStringList{"asset a.txt", "asset a.txt"}));
    QCOMPARE(m_store->heldCount(), 1);

    m_store->releaseOne();
    QTRY_COMPARE_WITH_TIMEOUT(results.results(), 2, ResultTimeoutMs);
    QCOMPARE(results.completed.size(), 1);
    // Still the single PUT of the first run: the second completed without sending anything.
    QCOMPARE(puts(), 1);
}

void tst_ArchiveUpload::networkLoss()
{
    const XArchivePtr local = oneNewAsset(QUrl());
    m_store->holdAssets = true;

    XArchiveUpload upload(m_store.get());
    Results results(upload);
    upload.startUpload(local);
    QTRY_COMPARE_WITH_TIMEOUT(m_store->heldCount(), 1, ResultTimeoutMs);
    // With no address left, the status update finds the network gone, and the run must end with
    // its own error code rather than that of a plain stop.
    FakeAddresses::set({});
    XNetworkContext::instance()->updateStatusLater(0);
    QTRY_COMPARE_WITH_TIMEOUT(results.results(), 1, ResultTimeoutMs);
    QCOMPARE(results.failures, (Failures{{-905, QStringLiteral("Upload aborted due to lost internet connection")}}));
    m_store->releaseOne();

    // The network context is shared by the whole process, so access is restored and waited for
    // before the test ends.
    FakeAddresses::set({Address});
    XNetworkContext::instance()->updateStatusLater(0);
    QTRY_VERIFY_WITH_TIMEOUT(XNetworkContext::instance()->isAccessible(), ResultTimeoutMs);
}

int main(int argc, char **argv)
{
    // Declared first, so it is set up before the application object exists and outlives it.
    SereluxTest::IsolatedHome home;
    QCoreApplication app(argc, argv);
    // These names decide where a default QSettings stores its data, so they are set before any
    // test code runs.
    QCoreApplication::setOrganizationName(QStringLiteral("SereluxTest"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_archiveupload"));
    // Created after the application because it is a QObject that owns the HTTP server.
    tst_ArchiveUpload test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_archiveupload.moc"
