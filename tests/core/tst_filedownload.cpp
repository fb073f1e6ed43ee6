/*
 * Tests downloads from start to result against a scripted HTTP server: what is reported, what lies
 * at the target and what stays in the temporary file beside it, named with ".download" added. A
 * test scripts a reply, starts a download and lets the event loop run until a result has been
 * recorded. The transfer works on the network thread, while results are recorded on the test's.
 * Server, folder and network context serve all tests; the folder is emptied before each one, but
 * the server's list of requests is not, so request counts are taken relative to a number noted
 * beforehand.
 */
#include "FakeAddresses.h"
#include "GuiThreadTestLog.h"
#include "IsolatedHome.h"
#include "ScriptedHttpServer.h"
#include "SteppedClock.h"
#include "TestFiles.h"
#include "XDispatch.h"
#include "XDownloadLimit.h"
#include "XFileDownload.h"
#include "XHttpDownloadProtocol.h"
#include "XNetworkCall.h"
#include "XNetworkContext.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>
#include <utility>

// Lets a QVariant hold a reply, which the test tables need for a column of this type.
Q_DECLARE_METATYPE(SereluxTest::HttpReply)

using SereluxTest::FakeAddresses;
using SereluxTest::HttpReply;
using SereluxTest::readFile;
using SereluxTest::ScriptedHttpServer;
using SereluxTest::SteppedClock;
using SereluxTest::writeFile;

namespace {

// An upper bound, not a delay: the waits end as soon as their condition holds.
constexpr int ResultTimeoutMs = 20000;
// Taken from a range reserved for documentation, so it belongs to no real host. Having it in the
// faked list is what makes the network count as accessible.
const QString Address = QStringLiteral("192.0.2.10");

using Failures = QList<QPair<int, QString>>;

// Repeatable content in which misplaced bytes show. Each run of 26 holds all letters, since 7 and
// 26 share no factor, and the next run is shifted by one: index 0 gives a, index 1 gives h, index
// 26 gives b. The pattern repeats after 676 bytes. A shorter sample is the beginning of a longer
// one.
QByteArray sampleBody(int size)
{
    QByteArray body;
    body.reserve(size);
    for (int i = 0; i < size; ++i)
        body += char('a' + (i * 7 + i / 26) % 26);
    return body;
}

// The digits are in lower case, which matters: the download refuses the same sum in upper case.
QString md5Of(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

HttpReply plainReply(const QByteArray &body)
{
    HttpReply reply;
    reply.body = body;
    return reply;
}

// Works on its own copy, so the reply passed in stays as it was and calls can be nested.
HttpReply withHeader(HttpReply reply, const QByteArray &name, const QByteArray &value)
{
    reply.headers.append({name, value});
    return reply;
}

// What a download reported, recorded on the test's thread.
class Results : public QObject
{
public:
    // Passing this object as the context has two effects. The handlers run on its thread although
    // the signals come from another one, so the lists need no lock. The connections also end with
    // this object, so a later Results on the same download starts empty.
    explicit Results(XFileDownload &download)
    {
        connect(&download, &XFileDownload::downloadCompleted, this, [this](const QString &path) { completed << path; });
        connect(&download, &XFileDownload::downloadFailed, this,
                [this](int error, const QString &reason) { failures << qMakePair(error, reason); });
        connect(&download, &XFileDownload::freeSpaceRequired, this, [this](qlonglong bytes) { required << bytes; });
        connect(&download, &XFileDownload::downloadProgress, this,
                [this](qlonglong received, qlonglong, bool) { lastReceived = received; });
    }

    // Also true when the result came before the wait began, so one Results object can wait for one
    // download only.
    bool hasResult() const { return !completed.isEmpty() || !failures.isEmpty(); }

    QStringList completed;
    Failures failures;
    QList<qlonglong> required;
    // Stays at -1 until the first progress report, which sets "nothing reported" apart from "zero
    // bytes".
    qlonglong lastReceived = -1;
};

// A download that keeps no free-space reserve (the test volume may be small), and what
// it reported.
class ReserveFreeDownload
{
public:
    ReserveFreeDownload() { download.setReservedFreeSpace(0); }

    // The order of these two members matters. The results need a constructed download to connect
    // to, and the tests unpack the pair by position with a structured binding.
    XFileDownload download;
    Results results{download};
};

// A time of day that the test sets and that runs on from there in real time, so that
// a window the test places just ahead opens by itself.
class RunningClock
{
public:
    // The test may set the time while another thread asks for it, so base and timer are changed
    // together under the lock. A reader never pairs a new base with an old elapsed time.
    void set(QTime time)
    {
        QMutexLocker locker(&m_mutex);
        m_base = time;
        m_elapsed.start();
    }

    // Needs a call to set first, because the elapsed time of a timer that was never started is
    // undefined. QTime wraps round at midnight.
    QTime now() const
    {
        QMutexLocker locker(&m_mutex);
        return m_base.addMSecs(int(m_elapsed.elapsed()));
    }

private:
    mutable QMutex m_mutex;
    QTime m_base;
    QElapsedTimer m_elapsed;
};

// A limit with download windows, seen from a running clock that starts at `start`.
class WindowedLimit
{
public:
    // The clock is set before the limit gets it, so that the limit finds a valid time if it asks
    // at once. The limit keeps a callback to this object, which therefore has to stay where it is.
    WindowedLimit(QTime start, const QList<QPair<QString, QString>> &windows)
    {
        clock.set(start);
        limit.setClock([this] { return clock.now(); });
        QJsonArray list;
        for (const auto &[open, close] : windows)
            list.append(QJsonObject{{QStringLiteral("download_start"), open}, {QStringLiteral("download_end"), close}});
        limit.loadSetting(QJsonObject{{QStringLiteral("download_timing_switch"), true},
                                      {QStringLiteral("download_timing_list"), list}});
    }

    // Declared before the limit, so it is destroyed after the object that reads it.
    RunningClock clock;
    XDownloadLimit limit;
};

// Stands in for a long MD5 check: runs until the download aborts it.
class HeldVerification : public XFileDownload
{
public:
    // Written where the check runs and read by the test, hence atomic. It tells the test that the
    // transfer is over and verification has begun.
    std::atomic_bool checking{false};

protected:
    // Never returns unless the abort flag is set, so a test using this class must stop the
    // download. The empty string it then returns is no valid sum.
    QString md5OfFile(const QString &, qint64, std::atomic_bool &abort, const std::function<void(double)> &) override
    {
        checking.store(true);
        while (!abort.load())
            QThread::msleep(5);
        return {};
    }
};

} // namespace

class tst_FileDownload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void freshDownload_data();
    void freshDownload();
    void failures_data();
    void failures();
    void existingTemporaryFile_data();
    void existingTemporaryFile();
    void resumesAfterDrop();
    void idleTimeout_data();
    void idleTimeout();
    void badArguments_data();
    void badArguments();
    void freeSpace_data();
    void freeSpace();
    void networkNotAccessible();
    void dataOutsideWindow_data();
    void dataOutsideWindow();
    void waitsForWindowToOpen();
    void limitChangeAfterCompletion_data();
    void limitChangeAfterCompletion();
    void cappedDownloadKeepsEveryByte_data();
    void cappedDownloadKeepsEveryByte();
    void secondStartStopsFirst();
    void stopDuringVerificationReportsOnce();
    void blockedTargetTakesVariantName();
    void oneShotCallsBackOnce();
    void unknownLengthIsAtEndOnlyWhenDrained();

private:
    QString target(const QString &name) const { return m_files.filePath(name); }
    // Starts the download and waits for its result.
    void run(XFileDownload &download, Results &results, const QUrl &url, const QString &targetPath,
             const QString &md5 = {}, bool resume = true);
    void setAddresses(const QStringList &addresses, XNetworkContext::NetworkStatus status);

    ScriptedHttpServer m_server;
    QTemporaryDir m_files;
};

// The faked addresses have to be in place before the network status is evaluated. The status
// changes asynchronously, so this waits for it; a download started earlier would fail because the
// network is not accessible.
void tst_FileDownload::initTestCase()
{
    GuiThreadTestLog::install();
    FakeAddresses::install();
    FakeAddresses::set({Address});
    QVERIFY(m_server.start());
    QVERIFY(m_files.isValid());
    QTRY_VERIFY_WITH_TIMEOUT(XNetworkContext::instance()->isAccessible(), ResultTimeoutMs);
}

// Many tests use the name file.bin. A temporary file left by one would make the next ask for a
// resume instead of a fresh download, so hidden files and folders are cleared as well.
void tst_FileDownload::init()
{
    const QStringList names = QDir(m_files.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &name : names) {
        const QString path = m_files.filePath(name);
        // One test leaves a folder under the name of a file, and QFile::remove does not delete
        // folders.
        QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path);
    }
}

// A time-out fails the test but returns from this helper only; the caller's checks then see empty
// results. The results passed in must not hold anything yet, or the wait ends at once.
void tst_FileDownload::run(XFileDownload &download, Results &results, const QUrl &url, const QString &targetPath,
                           const QString &md5, bool resume)
{
    download.startDownload(url, targetPath, md5, resume);
    QTRY_VERIFY_WITH_TIMEOUT(results.hasResult(), ResultTimeoutMs);
}

// Changing the faked list has no effect until the status is evaluated again. The wait makes sure
// that the next download already sees the new status.
void tst_FileDownload::setAddresses(const QStringList &addresses, XNetworkContext::NetworkStatus status)
{
    FakeAddresses::set(addresses);
    XNetworkContext::instance()->updateStatusLater(0);
    QTRY_COMPARE_WITH_TIMEOUT(XNetworkContext::instance()->status(), status, ResultTimeoutMs);
}

void tst_FileDownload::freshDownload_data()
{
    QTest::addColumn<HttpReply>("reply");
    QTest::addColumn<QString>("md5");

    const QByteArray body = sampleBody(20000);
    HttpReply chunked = plainReply(body);
    // Sent in pieces of 3000 bytes with no length given, so the end of the reply is the only sign
    // that the file is complete.
    chunked.chunkSize = 3000;
    QTest::newRow("with length") << plainReply(body) << QString();
    QTest::newRow("chunked, no length") << chunked << QString();
    QTest::newRow("checked md5") << plainReply(body) << md5Of(body);
    // The reply for /file has none of the sample content. The checksum can match only if the
    // download follows to /moved, which the test scripts.
    QTest::newRow("redirected") << HttpReply::redirect(302, m_server.url(QStringLiteral("/moved"))) << md5Of(body);
}

void tst_FileDownload::freshDownload()
{
    QFETCH(HttpReply, reply);
    QFETCH(QString, md5);
    const QByteArray body = sampleBody(20000);
    m_server.script("/file", reply);
    m_server.script("/moved", plainReply(body));

    ReserveFreeDownload fixture;
    auto &[download, results] = fixture;
    // The folder "sub" does not exist yet, so the download has to create it.
    const QString path = target(QStringLiteral("sub/file.bin"));
    run(download, results, m_server.url(QStringLiteral("/file")), path, md5);

    QCOMPARE(results.failures, Failures());
    QCOMPARE(results.completed, QStringList{path});
    QCOMPARE(readFile(path), body);
    // The last progress report must reach the full size, also for a reply that announced no
    // length.
    QCOMPARE(results.lastReceived, qlonglong(body.size()));
    QVERIFY(!QFile::exists(path + QStringLiteral(".download")));
}

void tst_FileDownload::failures_data()
{
    QTest::addColumn<HttpReply>("reply");
    QTest::addColumn<QString>("md5");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<qint64>("temporaryLeft"); // -1: none
    QTest::addColumn<qint64>("maximumSize"); // 0: none

    const QByteArray body = sampleBody(5000);
    HttpReply notFound = plainReply("<html>not here</html>");
    notFound.status = 404;
    HttpReply noContent;
    noContent.status = 204;
    HttpReply badRange = withHeader(plainReply(body), "Content-Range", "bytes oops");
    // The status has to be set separately; adding the header does not turn the reply into a
    // partial one.
    badRange.status = 206;
    // Announces the whole file but ends cleanly after 2000 bytes.
    HttpReply shortRange = withHeader(plainReply(body.left(2000)), "Content-Range", "bytes 0-4999/5000");
    shortRange.status = 206;

    // The code is Qt's error 203 for content not found, negated. The empty reason means that the
    // text is not compared.
    QTest::newRow("404, error page not kept") << notFound << QString() << -203 << QString() << qint64(-1) << qint64(0);
    // An HTTP status that is no Qt error arrives as a positive number, so callers tell the two
    // kinds apart by the sign.
    QTest::newRow("204 passed on") << noContent << QString() << 204 << QStringLiteral("Status 204") << qint64(-1)
                                   << qint64(0);
    QTest::newRow("bad content-range") << badRange << QString() << -902
                                       << QStringLiteral("invalid content-range: bytes oops") << qint64(-1) << qint64(0);
    // The sum is right except for its case and is refused all the same. The temporary file goes
    // too, because resuming from content that failed its check would fail again.
    QTest::newRow("md5 in upper case") << plainReply(body) << md5Of(body).toUpper() << -902
                                       << QStringLiteral("invalid md5") << qint64(-1) << qint64(0);
    // The 2000 bytes that did arrive are kept, so a later attempt can continue from them, unlike
    // in the other rows here.
    QTest::newRow("short of announced size") << shortRange << QString() << -902
                                             << QStringLiteral("incomplete download: 2000 of 5000 bytes")
                                             << qint64(2000) << qint64(0);

    // Lengths that lie: beyond 64 bits, near their end, or outside the file.
    const HttpReply hugeLength = withHeader(plainReply(body), "Content-Length", "9223372036854775807");
    // The largest value of a signed 64-bit number can still be parsed, so it is refused as a file
    // size, not as a malformed header.
    QTest::newRow("content-length near the end of 64 bits")
        << hugeLength << QString() << -902 << QStringLiteral("invalid file size: 9223372036854775807 from 0")
        << qint64(-1) << qint64(0);
    HttpReply hugeTotal = withHeader(plainReply(body), "Content-Range", "bytes 0-4999/9223372036854775807");
    hugeTotal.status = 206;
    QTest::newRow("content-range total near the end of 64 bits")
        << hugeTotal << QString() << -902 << QStringLiteral("invalid file size: 9223372036854775807 from 0")
        << qint64(-1) << qint64(0);
    HttpReply beyondBits = withHeader(plainReply(body), "Content-Range", "bytes 0-4999/99999999999999999999");
    beyondBits.status = 206;
    // This total does not fit into 64 bits. It fails while the header is parsed, hence the other
    // message than for the row before.
    QTest::newRow("content-range beyond 64 bits") << beyondBits << QString() << -902
                                                  << QStringLiteral("invalid content-range: bytes 0-4999/99999999999999999999")
                                                  << qint64(-1) << qint64(0);
    HttpReply outsideFile = withHeader(plainReply(body), "Content-Range", "bytes 6000-10999/5000");
    outsideFile.status = 206;
    // The numbers are readable but contradict each other: the range starts at 6000 in a file of
    // 5000 bytes.
    QTest::newRow("content-range outside the file") << outsideFile << QString() << -902
                                                    << QStringLiteral("invalid content-range: bytes 6000-10999/5000")
                                                    << qint64(-1) << qint64(0);

    // More than the caller allows: stopped before a byte beyond is kept.
    QTest::newRow("announced beyond the maximum") << plainReply(body) << QString() << -902
                                                  << QStringLiteral("file larger than expected") << qint64(-1)
                                                  << qint64(4000);
    HttpReply chunkedBody = plainReply(body);
    chunkedBody.chunkSize = 1000;
    // No length is announced, so the limit has to be applied as data comes in. The 1000-byte
    // pieces go past 4000 with the fifth one, and the partial file is removed.
    QTest::newRow("running beyond the maximum") << chunkedBody << QString() << -902
                                                << QStringLiteral("file larger than expected") << qint64(-1)
                                                << qint64(4000);
}

void tst_FileDownload::failures()
{
    QFETCH(HttpReply, reply);
    QFETCH(QString, md5);
    m_server.script("/file", reply);

    QFETCH(qint64, maximumSize);
    ReserveFreeDownload fixture;
    auto &[download, results] = fixture;
    // Set before the start, so that it already applies when the reply's headers arrive.
    download.setMaximumSize(maximumSize);
    const QString path = target(QStringLiteral("file.bin"));
    run(download, results, m_server.url(QStringLiteral("/file")), path, md5);

    QFETCH(int, code);
    QFETCH(QString, reason);
    QFETCH(qint64, temporaryLeft);
    QCOMPARE(results.completed, QStringList());
    QCOMPARE(results.failures.size(), 1);
    QCOMPARE(results.failures.first().first, code);
    // An empty reason in the row means the text is not compared.
    if (!reason.isEmpty())
        QCOMPARE(results.failures.first().second, reason);
    QVERIFY(!QFile::exists(path));
    const QFileInfo temporary(path + QStringLiteral(".download"));
    // A missing file counts as -1, which keeps it apart from an empty file left behind.
    QCOMPARE(temporary.exists() ? temporary.size() : -1, temporaryLeft);
}

void tst_FileDownload::existingTemporaryFile_data()
{
    QTest::addColumn<QByteArray>("temporary");
    QTest::addColumn<HttpReply>("reply");
    QTest::addColumn<QString>("md5");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("result"); // empty: no target

    const QByteArray body = sampleBody(5000);
    HttpReply ranges = plainReply(body);
    ranges.servesRanges = true;
    // The server states a length of 4000, while the temporary file already has 5000 bytes, so the
    // two cannot be the same file.
    HttpReply otherLength = withHeader({}, "Content-Range", "bytes */4000");
    otherLength.status = 416;
    const QByteArray newer = sampleBody(500);

    // The temporary file is complete, so the request starts at byte 5000, just past the end, and
    // is answered with 416. As the lengths agree, the download takes the file as finished, checks
    // the sum and delivers it.
    QTest::newRow("416, already complete") << body << ranges << md5Of(body) << 0 << body;
    QTest::newRow("416 for another length") << body << otherLength << QString() << 416 << QByteArray();
    // The server sends all 500 bytes instead of a part. The 1000 old bytes must be discarded
    // first; otherwise the result would be too long, with old x bytes before or behind the new
    // content.
    QTest::newRow("range ignored, shorter file") << QByteArray(1000, 'x') << plainReply(newer) << QString() << 0
                                                 << newer;
}

void tst_FileDownload::existingTemporaryFile()
{
    QFETCH(QByteArray, temporary);
    QFETCH(HttpReply, reply);
    QFETCH(QString, md5);
    m_server.script("/file", reply);
    const QString path = target(QStringLiteral("file.bin"));
    const QString temporaryPath = path + QStringLiteral(".download");
    QVERIFY(writeFile(temporaryPath, temporary));

    ReserveFreeDownload fixture;
    auto &[download, results] = fixture;
    run(download, results, m_server.url(QStringLiteral("/file")), path, md5);

    QFETCH(int, code);
    QFETCH(QByteArray, result);
    // Shows that a resume was really asked for: with 5000 bytes at hand the header reads
    // "bytes=5000-".
    QCOMPARE(m_server.requests().last().headers.value("range"), "bytes=" + QByteArray::number(temporary.size()) + '-');
    if (code == 0) {
        QCOMPARE(results.failures, Failures());
        QCOMPARE(readFile(path), result);
    } else {
        // value(0) gives a default pair when there was no failure, so the comparison fails instead
        // of reading past the list.
        QCOMPARE(results.failures.value(0).first, code);
        QVERIFY(!QFile::exists(path));
    }
    // Complete, or of no use for another attempt: either way it is gone.
    QVERIFY(!QFile::exists(temporaryPath));
}

// The first attempt loses the connection after 1000 of 5000 bytes, and the second continues with
// the same download object. The checksum covers the whole file, so it proves that the two parts
// join without a gap or an overlap.
void tst_FileDownload::resumesAfterDrop()
{
    const QByteArray body = sampleBody(5000);
    HttpReply dropped = plainReply(body);
    dropped.dropAfter = 1000;
    m_server.script("/file", dropped);
    const QString path = target(QStringLiteral("file.bin"));

    XFileDownload download;
    // The object is used for two attempts, each with its own Results. The first one is gone at the
    // end of the inner block; otherwise its failure would end the second wait at once.
    download.setReservedFreeSpace(0);
    {
        Results results(download);
        run(download, results, m_server.url(QStringLiteral("/file")), path, md5Of(body));
        QCOMPARE(results.completed, QStringList());
        // Which error a dropped connection gives is left open. It only has to translate to a Qt
        // network error.
        QVERIFY(XNetworkCall::toNetworkError(results.failures.value(0).first) != 0);
        QVERIFY(!QFile::exists(path));
        QCOMPARE(readFile(path + QStringLiteral(".download")), body.left(1000));
    }

    HttpReply ranges = plainReply(body);
    ranges.servesRanges = true;
    m_server.script("/file", ranges);
    Results results(download);
    run(download, results, m_server.url(QStringLiteral("/file")), path, md5Of(body));
    QCOMPARE(results.failures, Failures());
    QCOMPARE(m_server.requests().last().headers.value("range"), QByteArray("bytes=1000-"));
    QCOMPARE(readFile(path), body);
}

void tst_FileDownload::idleTimeout_data()
{
    QTest::addColumn<qint64>("stallAfter");
    QTest::addColumn<qint64>("silenceAllowedMs");
    // With an idle time-out of 1500 ms.
    QTest::newRow("no byte at all") << qint64(0) << qint64(3000);
    // Once data has begun to arrive, the plain time-out counts from the last byte. The row above,
    // with no data at all, allows at least twice that time.
    QTest::newRow("silent after some bytes") << qint64(100) << qint64(1500);
}

void tst_FileDownload::idleTimeout()
{
    QFETCH(qint64, stallAfter);
    QFETCH(qint64, silenceAllowedMs);
    HttpReply stalled = plainReply(sampleBody(5000));
    stalled.stallAfter = stallAfter;
    m_server.script("/file", stalled);
    const QString path = target(QStringLiteral("file.bin"));
    // The server's list still holds requests of earlier tests, so a new one shows only as growth.
    const qsizetype requestsBefore = m_server.requests().size();

    // The download's queue, made from the network queue, runs by a stepped clock: the
    // server stays silent for exactly as long as the test moves the clock on.
    const QSharedPointer<XDispatch> network = XNetworkContext::instance()->dispatch();
    const auto clock = std::make_shared<SteppedClock>();
    network->setClock(clock);
    // A failed check returns early, and the network queue is shared with the later tests. The
    // guard gives it back real time on each way out.
    const auto realTime = qScopeGuard([&network] { network->setClock(nullptr); });
    ReserveFreeDownload fixture;
    // Named references rather than a structured binding: the lambda below captures them.
    XFileDownload &download = fixture.download;
    Results &results = fixture.results;
    download.setTimeout(1500);
    download.startDownload(m_server.url(QStringLiteral("/file")), path, QString(), true);
    // The clock must not move before the silence has begun. For the second row that means waiting
    // until the 100 bytes have been reported, not just until the request has arrived.
    QTRY_VERIFY_WITH_TIMEOUT(m_server.requests().size() > requestsBefore
                                 && (stallAfter == 0 || results.lastReceived == stallAfter),
                             ResultTimeoutMs);
    // Every step of the download taken so far has run to its end.
    QVERIFY(network->sync(nullptr, {}));

    constexpr qint64 StepMs = 100;
    // Adds up the steps for which no result was there yet. A time-out after 1500 ms needs at least
    // fifteen steps of 100 ms, so a download that gives up too early ends below the bound.
    qint64 silentMs = 0;
    QVERIFY(clock->advanceUntil(
        [&] {
            if (results.hasResult())
                return true;
            silentMs += StepMs;
            return false;
        },
        StepMs, ResultTimeoutMs));
    // Just the lower bound is checked; a report that takes some more steps to reach this thread
    // does no harm.
    QVERIFY2(silentMs >= silenceAllowedMs, qPrintable(QString::number(silentMs)));

    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(results.failures, (Failures{{-907, QStringLiteral("download timeouted")}}));
    QVERIFY(!QFile::exists(path));
    // What arrived stays for a resume.
    QCOMPARE(QFileInfo(path + QStringLiteral(".download")).size(), stallAfter);
}

void tst_FileDownload::badArguments_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("targetName");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("reason");

    const QUrl url = m_server.url(QStringLiteral("/file"));
    // The reason ends after the colon because the text of an empty address is empty.
    QTest::newRow("invalid url") << QUrl() << QStringLiteral("file.bin") << -902
                                 << QStringLiteral("source url is invalid: ");
    QTest::newRow("empty target") << url << QString() << -902 << QStringLiteral("target path is empty");
    // The test puts a plain file named "blocker" where the folder would have to be, so the
    // temporary file cannot be opened.
    QTest::newRow("folder is a file") << url << QStringLiteral("blocker/file.bin") << -903
                                      << QStringLiteral("can't open file");
}

void tst_FileDownload::badArguments()
{
    QFETCH(QUrl, url);
    QFETCH(QString, targetName);
    m_server.script("/file", plainReply(sampleBody(100)));
    QVERIFY(writeFile(target(QStringLiteral("blocker")), "a file, not a folder"));
    const qsizetype requestsBefore = m_server.requests().size();

    ReserveFreeDownload fixture;
    auto &[download, results] = fixture;
    // An empty name is passed on directly, since target() would turn it into the path of the
    // folder itself, which is not empty.
    run(download, results, url, targetName.isEmpty() ? QString() : target(targetName));

    QFETCH(int, code);
    QFETCH(QString, reason);
    QCOMPARE(results.failures, (Failures{{code, reason}}));
    // Bad arguments have to be found before the server is contacted.
    QCOMPARE(m_server.requests().size(), requestsBefore);
}

void tst_FileDownload::freeSpace_data()
{
    QTest::addColumn<HttpReply>("reply");
    QTest::addColumn<QList<qint64>>("freeBytes"); // one answer per measurement
    QTest::addColumn<qint64>("required");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("reason");

    constexpr qint64 MiB = 1024 * 1024;
    // The default reserve is 500 MiB; the size comes from the server's Content-Range.
    HttpReply large = withHeader(plainReply(sampleBody(10)), "Content-Range", "bytes 0-9/209715200");
    // Just ten bytes are sent, but the header announces 209715200 bytes, which is 200 MiB.
    large.status = 206;
    // The file's 200 MiB and the reserve of 500 MiB make 700 MiB, or 734003200 bytes. Both
    // measurements find 600 MiB, or 629145600 bytes, so asking for space did not help and the
    // download fails.
    QTest::newRow("short of space") << large << QList<qint64>{600 * MiB, 600 * MiB} << qint64(734003200) << -904
                                    << QStringLiteral("free space required: 734003200, available: 629145600");
    // The first measurement finds nothing free, so the download asks for its 1000 bytes plus the
    // reserve. The second finds 1024 MiB, and the download goes on to completion.
    QTest::newRow("space freed on request") << plainReply(sampleBody(1000)) << QList<qint64>{0, 1024 * MiB}
                                            << qint64(500 * MiB + 1000) << 0 << QString();
}

void tst_FileDownload::freeSpace()
{
    QFETCH(HttpReply, reply);
    QFETCH(QList<qint64>, freeBytes);
    m_server.script("/file", reply);
    const QString path = target(QStringLiteral("file.bin"));

    // Used directly, because the fixture of the other tests sets the reserve to zero and these
    // rows count on the default.
    XFileDownload download;
    // Held by a shared pointer so that copies of the probe draw from the same sequence of answers.
    auto answers = std::make_shared<QList<qint64>>(freeBytes);
    // The last answer stands for every later measurement.
    download.setFreeSpaceProbe(
        [answers](const QString &) { return answers->size() > 1 ? answers->takeFirst() : answers->first(); });
    Results results(download);
    run(download, results, m_server.url(QStringLiteral("/file")), path);

    QFETCH(qint64, required);
    QFETCH(int, code);
    QFETCH(QString, reason);
    // Space is asked for exactly once, whether or not the second measurement is enough.
    QCOMPARE(results.required, QList<qlonglong>{required});
    if (code == 0) {
        QCOMPARE(results.failures, Failures());
        QCOMPARE(results.completed, QStringList{path});
    } else {
        QCOMPARE(results.failures, (Failures{{code, reason}}));
        QVERIFY(!QFile::exists(path));
        QVERIFY(!QFile::exists(path + QStringLiteral(".download")));
    }
}

// Without an address the download reports a failure instead of waiting for the network to return.
void tst_FileDownload::networkNotAccessible()
{
    m_server.script("/file", plainReply(sampleBody(100)));
    setAddresses({}, XNetworkContext::StatusNotAccessible);

    ReserveFreeDownload fixture;
    auto &[download, results] = fixture;
    run(download, results, m_server.url(QStringLiteral("/file")), target(QStringLiteral("file.bin")));
    // Done before the comparison: a failed comparison returns at once and would leave the later
    // tests without a network.
    setAddresses({Address}, XNetworkContext::StatusAccessible);

    QCOMPARE(results.failures, (Failures{{-905, QStringLiteral("network is not accessable")}}));
}

void tst_FileDownload::dataOutsideWindow_data()
{
    QTest::addColumn<bool>("autoReschedule");
    QTest::newRow("fails") << false;
    QTest::newRow("waits for the next window") << true;
}

void tst_FileDownload::dataOutsideWindow()
{
    QFETCH(bool, autoReschedule);
    const QByteArray body = sampleBody(5000);
    // The first answer never ends, so the only data of that transfer come outside the window.
    HttpReply firstAnswer = plainReply(body);
    firstAnswer.stallAfter = 100;
    m_server.script("/file", firstAnswer);
    // The clock starts at 09:00, inside the first window, so the request goes out. Between 12:00
    // and 12:01 lies the gap in which the first data will arrive.
    WindowedLimit windowed(QTime(9, 0), {{QStringLiteral("08:00"), QStringLiteral("12:00")},
                                         {QStringLiteral("12:01"), QStringLiteral("13:00")}});
    // The first window closes while the server answers; the next one opens half a second on,
    // and then the server answers in full.
    QObject scope;
    // The first request moves the clock to 12:00:59.5, into the gap. The second replaces the
    // stalling reply with the full one. The handler refers to local variables, so it is tied to
    // "scope", whose end disconnects it from the server that outlives this test.
    connect(&m_server, &ScriptedHttpServer::requestReceived, &scope, [this, &windowed, body, seen = 0]() mutable {
        if (++seen == 1)
            windowed.clock.set(QTime(12, 0, 59, 500));
        else
            m_server.script("/file", plainReply(body));
    });
    const qsizetype requestsBefore = m_server.requests().size();

    // Created after the limit and so destroyed before it; the download never holds a pointer to a
    // limit that is gone.
    ReserveFreeDownload fixture;
    auto &[download, results] = fixture;
    download.setLimit(&windowed.limit, autoReschedule);
    const QString path = target(QStringLiteral("file.bin"));
    run(download, results, m_server.url(QStringLiteral("/file")), path);

    if (autoReschedule) {
        QCOMPARE(results.failures, Failures());
        QCOMPARE(readFile(path), body);
        // One request for the transfer that was cut off and one in the next window. The single
        // result shows that the interruption was not reported as a failure.
        QCOMPARE(m_server.requests().size(), requestsBefore + 2);
    } else {
        QCOMPARE(results.failures, (Failures{{-906, QStringLiteral("violate download limit")}}));
        QVERIFY(!QFile::exists(path));
    }
}

void tst_FileDownload::waitsForWindowToOpen()
{
    const QByteArray body = sampleBody(5000);
    m_server.script("/file", plainReply(body));
    // The clock starts half a second before the window opens and runs on in real time, so the test
    // has little to wait.
    WindowedLimit windowed(QTime(7, 59, 59, 500), {{QStringLiteral("08:00"), QStringLiteral("12:00")}});
    const qsizetype requestsBefore = m_server.requests().size();

    ReserveFreeDownload fixture;
    auto &[download, results] = fixture;
    download.setLimit(&windowed.limit, true);
    const QString path = target(QStringLiteral("file.bin"));
    run(download, results, m_server.url(QStringLiteral("/file")), path);

    QCOMPARE(results.failures, Failures());
    QCOMPARE(readFile(path), body);
    // Exactly one request: nothing was sent while the window was still closed.
    QCOMPARE(m_server.requests().size(), requestsBefore + 1);
}

void tst_FileDownload::limitChangeAfterCompletion_data()
{
    QTest::addColumn<bool>("autoReschedule");
    QTest::addColumn<int>("completions");
    QTest::newRow("fetched again") << true << 2;
    QTest::newRow("nothing reported") << false << 1;
}

// A new setting reaches a download that has already finished. With rescheduling it fetches the
// file again and reports a second completion; without it, it stays silent.
void tst_FileDownload::limitChangeAfterCompletion()
{
    QFETCH(bool, autoReschedule);
    const QByteArray body = sampleBody(3000);
    m_server.script("/file", plainReply(body));
    XDownloadLimit limit;
    const qsizetype requestsBefore = m_server.requests().size();

    ReserveFreeDownload fixture;
    auto &[download, results] = fixture;
    download.setLimit(&limit, autoReschedule);
    const QString path = target(QStringLiteral("file.bin"));
    run(download, results, m_server.url(QStringLiteral("/file")), path);
    QCOMPARE(results.completed.size(), 1);

    // Even an empty setting counts as a change.
    limit.loadSetting(QJsonObject());
    // The change reaches the download on the network thread; once a call queued there
    // after it has run, so has the download's handling of it.
    QVERIFY(QMetaObject::invokeMethod(XNetworkContext::instance()->dispatch()->context(), [] {},
                                      Qt::BlockingQueuedConnection));
    QFETCH(int, completions);
    // For the row that expects one completion this holds at once, so it is the blocking call above
    // that gives a wrong second report the time to appear.
    QTRY_COMPARE_WITH_TIMEOUT(results.completed.size(), completions, ResultTimeoutMs);
    // Delivers reports already queued for this thread, so that a surplus one is seen by the checks
    // below.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(results.failures, Failures());
    QCOMPARE(m_server.requests().size(), requestsBefore + completions);
    QCOMPARE(readFile(path), body);
}

void tst_FileDownload::cappedDownloadKeepsEveryByte_data()
{
    QTest::addColumn<int>("chunkSize");
    // A chunk size of zero sends the body in one piece with its length.
    QTest::newRow("with length") << 0;
    QTest::newRow("chunked, no length") << 700;
}

void tst_FileDownload::cappedDownloadKeepsEveryByte()
{
    // Under a cap of 1000 bytes a second, reads are put off; bytes still waiting in the
    // reply when it ends are written before the file is finished.
    QFETCH(int, chunkSize);
    const QByteArray body = sampleBody(20000);
    HttpReply reply = plainReply(body);
    reply.chunkSize = chunkSize;
    m_server.script("/file", reply);
    XDownloadLimit limit;
    // The maximum is given in units of 1000 bytes a second, so 1 is the cap described above.
    limit.loadSetting(QJsonObject{{QStringLiteral("download_max_switch"), true}, {QStringLiteral("download_max"), 1}});

    ReserveFreeDownload fixture;
    auto &[download, results] = fixture;
    download.setLimit(&limit, false);
    const QString path = target(QStringLiteral("file.bin"));
    // Without an announced length a lost tail would not show as an incomplete download. The
    // checksum and the comparison of the content are what would reveal it.
    run(download, results, m_server.url(QStringLiteral("/file")), path, md5Of(body));

    QCOMPARE(results.failures, Failures());
    QCOMPARE(readFile(path), body);
}

// One object runs one download at a time: a second start aborts the first, which is reported as a
// failure, and then completes its own.
void tst_FileDownload::secondStartStopsFirst()
{
    HttpReply stalled = plainReply(sampleBody(5000));
    stalled.stallAfter = 100;
    m_server.script("/stalled", stalled);
    const QByteArray body = sampleBody(3000);
    m_server.script("/file", plainReply(body));
    const qsizetype requestsBefore = m_server.requests().size();

    ReserveFreeDownload fixture;
    auto &[download, results] = fixture;
    download.startDownload(m_server.url(QStringLiteral("/stalled")), target(QStringLiteral("first.bin")), {}, true);
    // Makes sure the first transfer is under way. It stalls after 100 bytes and so cannot finish
    // before the second start.
    QTRY_VERIFY_WITH_TIMEOUT(m_server.requests().size() > requestsBefore, ResultTimeoutMs);
    const QString path = target(QStringLiteral("second.bin"));
    download.startDownload(m_server.url(QStringLiteral("/file")), path, {}, true);
    // Waits for a completion, not for just any result, because the abort of the first download is
    // a result too and may come earlier.
    QTRY_VERIFY_WITH_TIMEOUT(!results.completed.isEmpty(), ResultTimeoutMs);

    QCOMPARE(results.failures, (Failures{{-901, QStringLiteral("download aborted")}}));
    QCOMPARE(readFile(path), body);
}

void tst_FileDownload::stopDuringVerificationReportsOnce()
{
    m_server.script("/file", plainReply(sampleBody(3000)));
    const QString path = target(QStringLiteral("file.bin"));

    // Allocated on the heap so that it can be deleted before the final checks.
    auto *download = new HeldVerification;
    download->setReservedFreeSpace(0);
    Results results(*download);
    // Some checksum is needed, or there would be nothing to verify. Its value plays no part, since
    // the held check ends only by being aborted.
    download->startDownload(m_server.url(QStringLiteral("/file")), path, QStringLiteral("0123"), true);
    QTRY_VERIFY_WITH_TIMEOUT(download->checking.load(), ResultTimeoutMs);
    download->stopDownload();
    QTRY_VERIFY_WITH_TIMEOUT(results.hasResult(), ResultTimeoutMs);

    // Gone, with everything it had queued: nothing more can be reported.
    delete download;
    // Whatever was already on its way to the results is delivered now, so a second report would be
    // counted.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(results.failures, (Failures{{-901, QStringLiteral("download aborted")}}));
    QCOMPARE(results.completed, QStringList());
    // The content arrived completely but was never verified, so it must not appear under the
    // target name.
    QVERIFY(!QFile::exists(path));
}

void tst_FileDownload::blockedTargetTakesVariantName()
{
    const QByteArray body = sampleBody(1000);
    m_server.script("/file", plainReply(body));
    const QString path = target(QStringLiteral("file.bin"));
    // Creates a folder named file.bin with a file in it, so the finished download cannot simply
    // take that name.
    QVERIFY(writeFile(path + QStringLiteral("/inside"), "a folder stands where the file goes"));

    ReserveFreeDownload fixture;
    auto &[download, results] = fixture;
    run(download, results, m_server.url(QStringLiteral("/file")), path);

    QCOMPARE(results.failures, Failures());
    QCOMPARE(results.completed.size(), 1);
    // The download succeeds under another name in the same folder. Callers therefore have to use
    // the reported path, not the one they asked for.
    QVERIFY(results.completed.first() != path);
    QCOMPARE(QFileInfo(results.completed.first()).absolutePath(), QFileInfo(path).absolutePath());
    QCOMPARE(readFile(results.completed.first()), body);
}

void tst_FileDownload::oneShotCallsBackOnce()
{
    const QByteArray body = sampleBody(1000);
    m_server.script("/file", plainReply(body));
    const QString path = target(QStringLiteral("file.bin"));

    QObject context;
    Failures calls;
    // The callback gets an error code and a reason. Success is reported the same way, with code 0
    // and an empty reason.
    XFileDownload::download(m_server.url(QStringLiteral("/file")), path, md5Of(body), false, &context,
                            [&calls](int error, const QString &reason) { calls << qMakePair(error, reason); });
    QTRY_VERIFY_WITH_TIMEOUT(!calls.isEmpty(), ResultTimeoutMs);
    // The download is a child of the context object and removes itself when done. Waiting until it
    // is gone leaves time for a wrong second call to show.
    QTRY_VERIFY_WITH_TIMEOUT(context.findChildren<XFileDownload *>().isEmpty(), ResultTimeoutMs);

    QCOMPARE(calls, (Failures{{0, QString()}}));
    QCOMPARE(readFile(path), body);
}

void tst_FileDownload::unknownLengthIsAtEndOnlyWhenDrained()
{
    // A reader that paused (as under a rate cap) must still find the last bytes of a
    // reply without a length once the reply has ended.
    const QByteArray body = sampleBody(4000);
    HttpReply chunked = plainReply(body);
    chunked.chunkSize = 500;
    m_server.script("/file", chunked);

    // The two flags start with the opposite of what is expected, so neither check can pass unless
    // the handler has set them.
    struct Probe
    {
        std::atomic_bool done{false};
        bool atEndBeforeRead = true;
        QByteArray bytes;
        bool atEndAfterRead = false;
    };
    // Shared with the handler on the network thread. If the wait below times out and the test
    // returns, the handler can still write to it.
    auto probe = std::make_shared<Probe>();
    // The protocol object is created on the network thread, so it belongs to that thread and its
    // signals are handled there.
    XNetworkContext::instance()->dispatch()->post(nullptr, {}, [probe, url = m_server.url(QStringLiteral("/file"))] {
        auto *protocol = new XHttpDownloadProtocol;
        // Nothing is read before the reply has ended, so all 4000 bytes are still waiting at this
        // point, as after a long pause.
        connect(protocol, &XFileDownloadProtocol::finished, protocol, [protocol, probe] {
            probe->atEndBeforeRead = protocol->atEnd();
            probe->bytes = protocol->readAll();
            probe->atEndAfterRead = protocol->atEnd();
            // The object is still emitting the signal that led here, so it may not be deleted
            // directly.
            protocol->deleteLater();
            // Stored last. The other members are plain variables, and this atomic store is what
            // makes their values visible to the test thread once it sees true.
            probe->done.store(true);
        });
        protocol->start(url, 0);
    });
    QTRY_VERIFY_WITH_TIMEOUT(probe->done.load(), ResultTimeoutMs);

    QVERIFY(!probe->atEndBeforeRead);
    QCOMPARE(probe->bytes, body);
    QVERIFY(probe->atEndAfterRead);
}

// The isolated home is created before the application object. The names are set before the first
// test, because Qt derives its default places for settings and application data from them.
int main(int argc, char **argv)
{
    SereluxTest::IsolatedHome home;
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("SereluxTest"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_filedownload"));
    tst_FileDownload test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filedownload.moc"
