/*
 * Drives XFileUpload against a scripted HTTP server inside the test process and checks what the
 * uploader reports and, for selected uploads, what the server received. A typical test scripts a
 * reply for a path, attaches a Results recorder to a fresh uploader, starts the upload and then
 * spins the event loop until the expected number of results has arrived. The server and the
 * temporary folder are shared by the whole run, so tests that look at requests first note how many
 * there already are and count from there. Cases cover intact transfer, HTTP and transport
 * failures, unusable sources, stopping, restarting and the self-deleting one-shot form.
 */
#include "GuiThreadTestLog.h"
#include "IsolatedHome.h"
#include "ScriptedHttpServer.h"
#include "TestFiles.h"
#include "XFileUpload.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkReply>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

Q_DECLARE_METATYPE(SereluxTest::HttpReply)

using SereluxTest::HttpReply;
using SereluxTest::ScriptedHttpServer;
using SereluxTest::writeFile;

namespace {

// Upper bound for each wait, not a delay: the QTRY macros poll and go on as soon as their
// condition holds.
constexpr int ResultTimeoutMs = 20000;

using Failures = QList<QPair<int, QString>>;

// Builds a pattern that repeats every 251 bytes, with values from 0 to 250; index 9, for example,
// gives 279 % 251 = 28. As 251 is prime, the pattern doesn't line up with power-of-two buffer
// sizes: losing a 4096-byte block would shift the rest by 80 positions and show up in a
// comparison.
QByteArray sampleBody(int size)
{
    QByteArray body;
    body.reserve(size);
    for (int i = 0; i < size; ++i)
        body += char(i * 31 % 251);
    return body;
}

HttpReply replyWith(int status)
{
    HttpReply reply;
    reply.status = status;
    return reply;
}

// Answers with headers only and then falls silent: the upload stays in flight.
HttpReply stalledReply()
{
    HttpReply reply;
    reply.body = "held";
    reply.stallAfter = 0;
    return reply;
}

// What an upload reported, recorded on the test's thread.
class Results : public QObject
{
public:
    // Attach the recorder before starting an upload, so that a result emitted from within the
    // start call is counted too. Passing this as the context ends the connections with the
    // recorder, and a signal emitted from another thread is queued until this thread's event loop
    // runs.
    explicit Results(XFileUpload &upload)
    {
        connect(&upload, &XFileUpload::uploadCompleted, this, [this] { ++completed; });
        connect(&upload, &XFileUpload::uploadFailed, this,
                [this](int error, const QString &reason) { failures << qMakePair(error, reason); });
        connect(&upload, &XFileUpload::uploadProgress, this, [this](qlonglong, qlonglong total) { lastTotal = total; });
    }

    // Counts both outcomes, so a wait for one result also ends on the unwanted outcome and the
    // checks after it show which one came, instead of running into the timeout.
    int results() const { return completed + int(failures.size()); }

    int completed = 0;
    Failures failures;
    // Stays at -1 until progress is first reported, which keeps no report distinct from a reported
    // total of 0.
    qlonglong lastTotal = -1;
};

} // namespace

class tst_FileUpload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void sendsFileIntact_data();
    void sendsFileIntact();
    void statusOtherThan200Fails_data();
    void statusOtherThan200Fails();
    void transportFailure();
    void badSource_data();
    void badSource();
    void unreadableSource();
    void stopDuringTransferReportsOnce();
    void secondStartStopsFirst();
    void oneShotCallsBackAndGoes_data();
    void oneShotCallsBackAndGoes();

private:
    QString source(const QString &name, const QByteArray &content) const;
    void awaitRequests(int count);

    // Its request list grows over the whole run, which is why tests index it from a size taken at
    // their start rather than from 0.
    ScriptedHttpServer m_server;
    QTemporaryDir m_files;
};

// QTest calls this before the first data function, which matters because badSource_data already
// asks the server for a url and writes into the folder.
void tst_FileUpload::initTestCase()
{
    GuiThreadTestLog::install();
    QVERIFY(m_server.start());
    QVERIFY(m_files.isValid());
}

// Returns the full path of the written file. QVERIFY can't be used here because it expands to a
// plain return, which a function with a result doesn't allow, so a failed write ends the run
// through qFatal.
QString tst_FileUpload::source(const QString &name, const QByteArray &content) const
{
    const QString path = m_files.filePath(name);
    if (!writeFile(path, content))
        qFatal("can't write the test file %s", qPrintable(path));
    return path;
}

// Waits for exactly this total over the whole run, so callers pass their starting size plus the
// requests they expect. On a timeout the macro records the failure and returns from this helper
// only.
void tst_FileUpload::awaitRequests(int count)
{
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requests().size(), count, ResultTimeoutMs);
}

void tst_FileUpload::sendsFileIntact_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("contentType");

    QTest::newRow("empty") << "empty.txt" << QByteArray() << QByteArray("text/plain");
    QTest::newRow("text") << "notes.txt" << QByteArray("monitor settings\n") << QByteArray("text/plain");
    QTest::newRow("json") << "asset.json" << QByteArray("{\"a\": 1}") << QByteArray("application/json");
    // Larger than one socket write, so the body goes out in pieces.
    QTest::newRow("binary") << "blob.bin" << sampleBody(3 * 1024 * 1024 + 17)
                            << QByteArray("application/octet-stream");
}

void tst_FileUpload::sendsFileIntact()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, contentType);
    const QByteArray path = "/put/" + name.toUtf8();
    m_server.script(path, replyWith(200));
    // Index that this test's own request will get: with 4 requests already recorded, the new one
    // is at position 4.
    const int before = int(m_server.requests().size());

    XFileUpload upload;
    Results results(upload);
    upload.startUpload(source(name, content), m_server.url(QString::fromUtf8(path)), false);

    QTRY_COMPARE_WITH_TIMEOUT(results.results(), 1, ResultTimeoutMs);
    QCOMPARE(results.failures, Failures());
    QCOMPARE(results.completed, 1);
    // value() yields a default-constructed request when the index is out of range, so a missing
    // request fails the comparisons below instead of asserting.
    const SereluxTest::HttpRequest request = m_server.requests().value(before);
    QCOMPARE(request.method, QByteArray("PUT"));
    QCOMPARE(request.target, path);
    QCOMPARE(request.headers.value("content-length"), QByteArray::number(content.size()));
    QCOMPARE(request.headers.value("content-type"), contentType);
    QVERIFY(request.body == content);
    // Progress always names the file's size, also where the reply's own figure is 0.
    if (!content.isEmpty())
        QCOMPARE(results.lastTotal, qlonglong(content.size()));
}

void tst_FileUpload::statusOtherThan200Fails_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");

    // A success status other than 200 arrives without a network error: the status itself.
    QTest::newRow("201") << 201 << 201 << "Status 201";
    QTest::newRow("204") << 204 << 204 << "Status 204";
    // Error statuses become network errors on the way: their negated codes.
    QTest::newRow("404") << 404 << -int(QNetworkReply::ContentNotFoundError) << QString();
    // In Qt's enum InternalServerError is 401, so this row expects -401, and the 404 row expects
    // -203 because ContentNotFoundError is 203. The sign thus separates network errors from plain
    // statuses such as 201.
    QTest::newRow("500") << 500 << -int(QNetworkReply::InternalServerError) << QString();
}

void tst_FileUpload::statusOtherThan200Fails()
{
    QFETCH(int, status);
    QFETCH(int, error);
    QFETCH(QString, reason);
    const QByteArray path = "/status/" + QByteArray::number(status);
    m_server.script(path, replyWith(status));

    XFileUpload upload;
    Results results(upload);
    upload.startUpload(source(QStringLiteral("status.txt"), "payload"), m_server.url(QString::fromUtf8(path)), false);

    QTRY_COMPARE_WITH_TIMEOUT(results.results(), 1, ResultTimeoutMs);
    QCOMPARE(results.completed, 0);
    QCOMPARE(results.failures.size(), 1);
    QCOMPARE(results.failures.first().first, error);
    // An empty reason in the row stands for a text that is not pinned down here; it only has to be
    // present.
    if (!reason.isEmpty())
        QCOMPARE(results.failures.first().second, reason);
    else
        QVERIFY(!results.failures.first().second.isEmpty());
}

void tst_FileUpload::transportFailure()
{
    HttpReply dropped;
    dropped.dropAfter = 0;
    dropped.body = "never sent";
    m_server.script("/drop", dropped);

    XFileUpload upload;
    Results results(upload);
    upload.startUpload(source(QStringLiteral("drop.txt"), "payload"), m_server.url(QStringLiteral("/drop")), false);

    QTRY_COMPARE_WITH_TIMEOUT(results.results(), 1, ResultTimeoutMs);
    QCOMPARE(results.completed, 0);
    QCOMPARE(results.failures.size(), 1);
    const int error = results.failures.first().first;
    // Accepts any negated network error code, such as -2 for RemoteHostClosedError, since the test
    // doesn't fix which one a dropped connection produces. The lower bound keeps out the
    // uploader's own codes, which the other tests expect at -901 to -903.
    QVERIFY2(error < 0 && error > -900, qPrintable(QString::number(error)));
    QVERIFY(!results.failures.first().second.isEmpty());
}

void tst_FileUpload::badSource_data()
{
    QTest::addColumn<QString>("sourcePath");
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");

    // Only the path is built; nothing is written there, so opening it has to fail.
    const QString missing = m_files.filePath(QStringLiteral("missing.txt"));
    const QString present = source(QStringLiteral("present.txt"), "payload");
    const QUrl url = m_server.url(QStringLiteral("/never"));
    QTest::newRow("empty path") << QString() << url << -902 << "source path is empty";
    // The space in the host makes the QUrl invalid. The expected reason is only the fixed
    // beginning of the message, which is why badSource compares with startsWith.
    QTest::newRow("invalid url") << present << QUrl(QStringLiteral("http://exa mple.com/")) << -902
                                 << "target url is invalid: ";
    QTest::newRow("missing file") << missing << url << -903 << "can't open source file: " + missing;
    // A folder exists but can't be opened as a file, so it shares the code and message of a
    // missing file.
    QTest::newRow("folder") << m_files.path() << url << -903 << "can't open source file: " + m_files.path();
}

void tst_FileUpload::badSource()
{
    QFETCH(QString, sourcePath);
    QFETCH(QUrl, url);
    QFETCH(int, error);
    QFETCH(QString, reason);
    const int before = int(m_server.requests().size());

    XFileUpload upload;
    Results results(upload);
    upload.startUpload(sourcePath, url, false);

    QTRY_COMPARE_WITH_TIMEOUT(results.results(), 1, ResultTimeoutMs);
    QCOMPARE(results.completed, 0);
    QCOMPARE(results.failures.size(), 1);
    QCOMPARE(results.failures.first().first, error);
    QVERIFY2(results.failures.first().second.startsWith(reason), qPrintable(results.failures.first().second));
    // An unusable source or url must be turned down before anything reaches the server, so the
    // request count may not move.
    QCOMPARE(m_server.requests().size(), before);
}

void tst_FileUpload::unreadableSource()
{
    // Permission bits don't stop root from reading, so the open would succeed and the expected
    // failure would never come.
    if (::geteuid() == 0)
        QSKIP("root reads any file");
    const QString path = source(QStringLiteral("locked.txt"), "payload");
    // Leaves the owner write access only: the file exists, yet opening it for reading fails.
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));

    XFileUpload upload;
    Results results(upload);
    upload.startUpload(path, m_server.url(QStringLiteral("/never")), false);

    QTRY_COMPARE_WITH_TIMEOUT(results.results(), 1, ResultTimeoutMs);
    QCOMPARE(results.failures, Failures({{-903, "can't open source file: " + path}}));
}

void tst_FileUpload::stopDuringTransferReportsOnce()
{
    m_server.script("/stall", stalledReply());
    m_server.script("/after", replyWith(200));
    const int before = int(m_server.requests().size());

    XFileUpload upload;
    Results results(upload);
    const QString path = source(QStringLiteral("stall.txt"), "payload");
    // Stopping an idle upload reports nothing.
    upload.stopUpload();
    upload.startUpload(path, m_server.url(QStringLiteral("/stall")), false);
    // Makes sure the request has reached the server, so the stop hits an upload in flight rather
    // than one that hasn't been sent.
    awaitRequests(before + 1);
    upload.stopUpload();
    // A repeated stop must not add a second failure.
    upload.stopUpload();
    QTRY_COMPARE_WITH_TIMEOUT(results.results(), 1, ResultTimeoutMs);

    // The next upload's result comes after anything the stops could still have reported.
    upload.startUpload(path, m_server.url(QStringLiteral("/after")), false);
    // Waits on completed rather than results(), because the abort has already brought the total to
    // 1 and such a wait would end at once.
    QTRY_COMPARE_WITH_TIMEOUT(results.completed, 1, ResultTimeoutMs);
    // One entry for the whole test proves that the idle stop and the repeated stop stayed silent.
    QCOMPARE(results.failures, Failures({{-901, QStringLiteral("upload aborted")}}));
}

void tst_FileUpload::secondStartStopsFirst()
{
    m_server.script("/first", stalledReply());
    m_server.script("/second", replyWith(200));
    const int before = int(m_server.requests().size());

    XFileUpload upload;
    Results results(upload);
    upload.startUpload(source(QStringLiteral("first.txt"), "first"), m_server.url(QStringLiteral("/first")), false);
    // Fixes the order of the two requests: the first is at index before, so the second can be
    // looked up at before + 1.
    awaitRequests(before + 1);
    // No explicit stop comes between the starts. The same uploader must report the first upload as
    // aborted and still complete the second, which makes the 2 results awaited below.
    upload.startUpload(source(QStringLiteral("second.txt"), "second"), m_server.url(QStringLiteral("/second")), false);

    QTRY_COMPARE_WITH_TIMEOUT(results.results(), 2, ResultTimeoutMs);
    QCOMPARE(results.failures, Failures({{-901, QStringLiteral("upload aborted")}}));
    QCOMPARE(results.completed, 1);
    QCOMPARE(m_server.requests().value(before + 1).body, QByteArray("second"));
}

void tst_FileUpload::oneShotCallsBackAndGoes_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("error");

    QTest::newRow("completed") << 200 << 0;
    // The callback gets one code for either outcome: 0 for completion, otherwise the same error
    // number that uploadFailed carries, here the status itself.
    QTest::newRow("failed") << 201 << 201;
}

void tst_FileUpload::oneShotCallsBackAndGoes()
{
    QFETCH(int, status);
    QFETCH(int, error);
    const QByteArray path = "/once/" + QByteArray::number(status);
    m_server.script(path, replyWith(status));

    QObject context;
    QList<int> calls;
    XFileUpload::upload(source(QStringLiteral("once.txt"), "payload"), m_server.url(QString::fromUtf8(path)), true,
                        &context, [&calls](int code, const QString &) { calls << code; });
    // The uploader is expected as a child of context as soon as the call returns. QPointer turns
    // null when the object is deleted, which lets the test watch for that without owning it.
    QPointer<XFileUpload> upload = context.findChild<XFileUpload *>();
    // Needed before the wait: a pointer that was null from the start would satisfy it at once and
    // prove nothing.
    QVERIFY(upload);

    QTRY_VERIFY_WITH_TIMEOUT(upload.isNull(), ResultTimeoutMs);
    // Checked after the uploader is gone, so the list shows that the callback ran exactly once and
    // before the deletion was noticed.
    QCOMPARE(calls, QList<int>{error});
}

int main(int argc, char **argv)
{
    // Constructed ahead of the application object and therefore destroyed after it, so it spans
    // the application's whole life.
    SereluxTest::IsolatedHome home;
    QCoreApplication app(argc, argv);
    // Qt derives default settings and data locations from these two names, so they are set before
    // any test runs.
    QCoreApplication::setOrganizationName(QStringLiteral("SereluxTest"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_fileupload"));
    tst_FileUpload test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fileupload.moc"
