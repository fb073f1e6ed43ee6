/*
 * Checks the addresses, request headers and reported codes of XServerUrl and XServerCall against
 * fixed expectations, with a scripted HTTP server as the other end. Input travels through
 * XEnvironment: a test sets addresses and keys with setVariables(), the code under test reads
 * them, and cleanup() clears them. Calls go through run(), which turns the asynchronous callback
 * into a returned Result. One server serves the whole run, so slot order matters where its
 * requests are counted.
 */
#include "GuiThreadTestLog.h"
#include "IsolatedHome.h"
#include "ScriptedHttpServer.h"
#include "XEnvironment.h"
#include "XServerCall.h"
#include "XServerUrl.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>
#include <QTest>

#include <optional>

Q_DECLARE_METATYPE(XServerUrl)

using SereluxTest::HttpReply;
using SereluxTest::HttpRequest;
using SereluxTest::ScriptedHttpServer;

namespace {

using Variables = QList<std::pair<QString, QString>>;

constexpr int ReplyTimeoutMs = 20000;
const QByteArray EndpointPath("/tvservice_api/api/response.php");

// The three arguments of a call's callback, kept together so that run() can return them.
struct Result
{
    int code = 0;
    QString message;
    QJsonObject json;
};

} // namespace

// The maker's service: where an endpoint lies for the server region in force, and what a
// signed call sends and reports.
class tst_ServerCall : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void endpointUrl_data();
    void endpointUrl();
    void endpointWithoutAddress();

    void signatureOfTime_data();
    void signatureOfTime();

    void signedCallSendsServiceHeaders();
    void plainCallSendsNoServiceHeaders();

    void signedCallReportsServiceCode_data();
    void signedCallReportsServiceCode();

private:
    void setVariables(const Variables &variables);
    std::optional<Result> run(const QSharedPointer<XServerCall> &call);

    ScriptedHttpServer m_server;
    // Keys set by the running test; cleanup() clears them and empties the list.
    QStringList m_setKeys;
};

void tst_ServerCall::initTestCase()
{
    GuiThreadTestLog::install();
    QVERIFY(m_server.start());
}

// The environment is process-wide: what a test set is cleared for the next.
void tst_ServerCall::cleanup()
{
    for (const QString &key : std::as_const(m_setKeys))
        XEnvironment::setVar(key, QVariant());
    m_setKeys.clear();
    // Has to follow the loop: a test may have set "server.location" itself, and the loop has then
    // just cleared it. The next test expects "world".
    XEnvironment::setVar(QStringLiteral("server.location"), QStringLiteral("world"));
}

// Records each key for cleanup(). A variable set in a test directly through XEnvironment::setVar()
// would stay in force for the tests after it.
void tst_ServerCall::setVariables(const Variables &variables)
{
    for (const auto &[key, value] : variables) {
        XEnvironment::setVar(key, value);
        m_setKeys.append(key);
    }
}

// Executes the call and processes events until its callback has run. An empty optional means that
// no callback came within the timeout; a request that failed still gives a Result, such as code
// -1404 for a 404.
std::optional<Result> tst_ServerCall::run(const QSharedPointer<XServerCall> &call)
{
    std::optional<Result> result;
    call->execute([&result](int code, const QString &message, const QJsonObject &json) {
        result = Result{code, message, json};
    });
    if (!QTest::qWaitFor([&result] { return result.has_value(); }, ReplyTimeoutMs))
        return std::nullopt;
    return result;
}

void tst_ServerCall::endpointUrl_data()
{
    QTest::addColumn<Variables>("variables");
    QTest::addColumn<XServerUrl>("endpoint");
    QTest::addColumn<QString>("url");

    const QString query = QStringLiteral("?lang=de-AT");
    QTest::newRow("region address")
        << Variables{{"ota.api.world", "https://ota.example/"}} << XServerUrl::CheckAppUpdate
        << "https://ota.example/tvservice_api/api/response.php" + query;
    // The full region name picks the variable, so the plain china address must not be used. The
    // folder "base/" stays in front of the endpoint's path.
    QTest::newRow("staging region")
        << Variables{{"server.location", "china.staging"},
                     {"ota.api.china", "https://cn.example/"},
                     {"ota.api.china.staging", "https://cn-staging.example/base/"}}
        << XServerUrl::CheckAppUpdate << "https://cn-staging.example/base/tvservice_api/api/response.php" + query;
    QTest::newRow("fixed address wins")
        << Variables{{"ota.api", "https://fixed.example/"}, {"ota.api.world", "https://ota.example/"}}
        << XServerUrl::CheckAppUpdate << "https://fixed.example/tvservice_api/api/response.php" + query;
    QTest::newRow("prefix")
        << Variables{{"ota.api.world", "https://ota.example/"}, {"ota.api.prefix", "service/"}}
        << XServerUrl::CheckAppUpdate << "https://ota.example/service/tvservice_api/api/response.php" + query;
    // The version segment follows the address directly, "/" or not.
    QTest::newRow("version after an address without slash")
        << Variables{{"server.api.world", "https://api.example/root"}} << XServerUrl("devices", "POST", 2)
        << "https://api.example/rootv2/devices" + query;
    // Version 1 adds "v1/", a folder of its own after "root/"; in the row above, version 2 after
    // "root" gives "rootv2/".
    QTest::newRow("version after a folder")
        << Variables{{"server.api.world", "https://api.example/root/"}} << XServerUrl("devices", "POST", 1)
        << "https://api.example/root/v1/devices" + query;
    // Version 0 adds no segment, and the language joins the existing query with "&" instead of a
    // second "?".
    QTest::newRow("query of the path kept")
        << Variables{{"server.api.world", "https://api.example/"}} << XServerUrl("find?model=E27", "GET", 0)
        << "https://api.example/find?model=E27&lang=de-AT";
}

void tst_ServerCall::endpointUrl()
{
    QFETCH(Variables, variables);
    QFETCH(XServerUrl, endpoint);
    QFETCH(QString, url);

    // The endpoint was built in the data function, before these variables were set, so url() has
    // to read the environment when it is called.
    setVariables(variables);
    QCOMPARE(endpoint.url().toString(), url);
}

// An unknown region gives no host and leaves the endpoint's relative path, without a leading
// slash. ignoreMessage() also demands the warning, so it must come before url().
void tst_ServerCall::endpointWithoutAddress()
{
    setVariables({{"server.location", "mars"}});
    QTest::ignoreMessage(QtWarningMsg, "[FAIL] server location is unknown");
    const QUrl url = XServerUrl::CheckAppUpdate.url();
    QVERIFY(url.host().isEmpty());
    QCOMPARE(url.path(), QStringLiteral("tvservice_api/api/response.php"));
}

void tst_ServerCall::signatureOfTime_data()
{
    QTest::addColumn<QByteArray>("time");
    QTest::addColumn<QByteArray>("signature");

    // Base64 HMAC-SHA1 of an empty message under the time digits.
    QTest::newRow("0") << QByteArray("0") << QByteArray("AyGblCXM9L6n85BKZ29NM9kWsWE=");
    QTest::newRow("1700000000") << QByteArray("1700000000") << QByteArray("qcE9MGCO24mxoPnERngWii+j2rY=");
}

// The time digits are the key and the message is empty, so equal times give equal signatures.
void tst_ServerCall::signatureOfTime()
{
    QFETCH(QByteArray, time);
    QFETCH(QByteArray, signature);

    QCOMPARE(XServerCall::signature(time), signature);
}

// No call convention is set here: a call made from an XServerUrl is expected to be signed without
// being told.
void tst_ServerCall::signedCallSendsServiceHeaders()
{
    setVariables({{"ota.api.world", m_server.url(QStringLiteral("/")).toString()}, {"server.appkey", "abcde"}});
    m_server.script(EndpointPath, HttpReply{200, {}, R"({"result_code":0})"});

    auto call = QSharedPointer<XServerCall>::create(XServerUrl::CheckAppUpdate, this);
    call->setHeader(QStringLiteral("X-Request"), QStringLiteral("check"));
    // The second can roll over while the call runs, so the signed time is checked against a range.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    QVERIFY(run(call));
    const qint64 after = QDateTime::currentSecsSinceEpoch();

    // Holds because no earlier slot sends a request; a calling test placed before this one would
    // change the count.
    QCOMPARE(m_server.requests().size(), 1);
    const HttpRequest request = m_server.requests().constFirst();
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.target, EndpointPath + "?lang=de-AT");
    const auto &headers = request.headers;
    QCOMPARE(headers.value("content-type"), QByteArray("application/json"));
    QCOMPARE(headers.value("app-key"), QByteArray("abcde"));
    // A missing header reads as 0 and fails the range check. The signature is then recomputed from
    // the time actually sent.
    const qint64 time = headers.value("signature-time").toLongLong();
    QVERIFY(time >= before && time <= after);
    const QByteArray expected =
        QMessageAuthenticationCode::hash(QByteArray(), QByteArray::number(time), QCryptographicHash::Sha1).toBase64();
    QCOMPARE(headers.value("signature"), expected);
    QCOMPARE(headers.value("software-name"), QByteArray("serelux-test"));
    QCOMPARE(headers.value("software-version"), QByteArray("1.2.13.0"));
    QCOMPARE(headers.value("x-request"), QByteArray("check"));
}

// A call made from a plain QUrl is expected to leave out the listed headers without being told.
void tst_ServerCall::plainCallSendsNoServiceHeaders()
{
    m_server.script("/plain", HttpReply{200, {}, "{}"});
    auto call = QSharedPointer<XServerCall>::create(m_server.url(QStringLiteral("/plain")), this);
    QVERIFY(run(call));

    const auto &headers = m_server.requests().constLast().headers;
    for (const char *name : {"content-type", "app-key", "signature-time", "signature", "software-name"})
        QVERIFY2(!headers.contains(name), name);
}

void tst_ServerCall::signedCallReportsServiceCode_data()
{
    QTest::addColumn<int>("convention");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");

    const int signedCall = XServerCall::CallSigned;
    QTest::newRow("service code") << signedCall << 200 << QByteArray(R"({"result_code":0,"message":"ok"})") << 0 << "ok";
    QTest::newRow("code as text") << signedCall << 200 << QByteArray(R"({"result_code":"9906"})") << 9906 << "";
    QTest::newRow("older servers' name") << signedCall << 200 << QByteArray(R"({"ResultCode":3})") << 3 << "";
    QTest::newRow("result_code wins") << signedCall << 200 << QByteArray(R"({"ResultCode":3,"result_code":7})") << 7
                                      << "";
    // Text that is no number gives -1, which sets it apart from a missing code, reported as 1.
    QTest::newRow("code that is none") << signedCall << 200 << QByteArray(R"({"result_code":"many"})") << -1 << "";
    QTest::newRow("no code") << signedCall << 200 << QByteArray("{}") << 1 << "";
    // The 500 is not reported: with no code in the body the result is 1, as for "{}", but the
    // message comes through.
    QTest::newRow("HTTP status dropped") << signedCall << 500 << QByteArray(R"({"message":"busy"})") << 1 << "busy";
    QTest::newRow("message that is no text") << signedCall << 200 << QByteArray(R"({"result_code":0,"message":5})")
                                             << 0 << "";
    QTest::newRow("not an object") << signedCall << 200 << QByteArray("[]") << -901 << "json is not an object";
    // The plain convention turns status 404 into -1404 and does not use the body's result_code.
    QTest::newRow("plain call keeps the transport's code")
        << int(XServerCall::CallPlain) << 404 << QByteArray(R"({"result_code":0})") << -1404 << "Not Found";
}

void tst_ServerCall::signedCallReportsServiceCode()
{
    QFETCH(int, convention);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, code);
    QFETCH(QString, message);

    m_server.script("/service", HttpReply{status, {}, body});
    auto call = QSharedPointer<XServerCall>::create(m_server.url(QStringLiteral("/service")), this);
    // The signed rows need this, since a call made from a plain QUrl is not signed by itself.
    call->setCallConvention(XServerCall::CallConvention(convention));
    const std::optional<Result> result = run(call);
    QVERIFY(result);
    QCOMPARE(result->code, code);
    QCOMPARE(result->message, message);
    // The body is handed on whole beside the code; with -901 there is no object to compare.
    if (result->code != -901)
        QCOMPARE(result->json, QJsonDocument::fromJson(body).object());
}

int main(int argc, char **argv)
{
    // The locale names the "lang" query item.
    qputenv("LC_ALL", "de_AT.UTF-8");
    SereluxTest::IsolatedHome home;
    XEnvironment::initialize(QStringLiteral("tst_servercall"), QStringLiteral("tst_servercall"), QStringLiteral("1.2.13.0"));
    // Gives the first test its region; cleanup() restores it only after a test.
    XEnvironment::setVar(QStringLiteral("server.location"), QStringLiteral("world"));
    // Comes back as the software-name header; the key ends in the name given to initialize().
    XEnvironment::setVar(QStringLiteral("appupdate.token.tst_servercall"), QStringLiteral("serelux-test"));
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2.13.0"));
    tst_ServerCall test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_servercall.moc"
