/*
 * Makes one HTTP call and hands its outcome to a callback, with retries for some failures. The
 * execute() variants wrap their callback into a DataCallback and post send() to the network
 * thread, which builds the request and watches the reply. When the reply ends, it is read there
 * into a Result, and the owner's context either delivers that or posts send() again after a delay.
 * Each step holds a shared pointer to the call, so the object must be managed by one before it is
 * executed. Without a living owner the answer is dropped.
 */
#include "XNetworkCall.h"

#include "PX.h"
#include "XDispatch.h"
#include "XNetworkContext.h"
#include "XThreadHandOver.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>

#include <atomic>

namespace {

// One int carries every outcome. Codes from -1 to -899 are negated Qt network errors, and codes
// below -1000 are HTTP statuses, so 404 becomes -1404. The codes -901 and -999 lie between the two
// ranges, and neither toNetworkError() nor toHttpStatus() claims them.
constexpr int LastNetworkErrorCode = -899;
constexpr int HttpStatusBase = -1000;
// Shared with the transfers: a generic failure, here a body that is not a JSON object.
constexpr int GenericFailureCode = -901;
constexpr int UnbuildableRequestCode = -999;
constexpr int HttpOk = 200;

constexpr int MinRetryDelayMs = 1000;
constexpr int RetryDelaySpreadMs = 1000;

// Methods are compared exactly, so a lower-case "get" is refused as an invalid method.
const QString Get = QStringLiteral("GET");
const QString Delete = QStringLiteral("DELETE");
const QString Post = QStringLiteral("POST");
const QString Put = QStringLiteral("PUT");

const QString JsonType = QStringLiteral("application/json");
const QString FormType = QStringLiteral("application/x-www-form-urlencoded");
const QString BinaryType = QStringLiteral("application/x-binary");

// Dumps request and reply bodies into the log; for a developer chasing a peer's answers.
std::atomic_bool _verbose{false};

// Failures worth another attempt: the server or a proxy may answer next time.
bool isRetryable(int code)
{
    // A status other than 200 is coded below -1000 and maps to 0 here, so it is not retried: 503
    // arrives as -1503. The cases match only replies that failed without such a status.
    switch (XNetworkCall::toNetworkError(code)) {
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::UnknownServerError:
        return true;
    default:
        return false;
    }
}

// Between one and two seconds, so that calls that failed together do not retry together.
int retryDelayMs()
{
    // Held in 64 bits because the product outgrows 32. Multiplying and shifting scales the random
    // number to 0..999: 2147483648 gives 500, a delay of 1500 ms.
    const quint64 random = QRandomGenerator::global()->generate();
    return MinRetryDelayMs + int((random * RetryDelaySpreadMs) >> 32);
}

// Every byte outside the unreserved set is percent-encoded, "+" included: form parsers read
// a bare "+" as a space.
QByteArray encodeOptions(const QJsonObject &options)
{
    QByteArrayList items;
    for (auto option = options.constBegin(); option != options.constEnd(); ++option)
        items.append(QUrl::toPercentEncoding(option.key()) + '='
                     + QUrl::toPercentEncoding(PX::optString(option.value())));
    return items.join('&');
}

} // namespace

// What is left of a reply once it is read; it can leave the network thread, while the reply stays
// there.
struct XNetworkCall::Result
{
    int code = 0;
    QString message;
    QByteArray body;
};

// A POST or PUT ready to send. The options end up either in the data or in the query of the URL,
// not in both.
struct XNetworkCall::Content
{
    QUrl url;
    QString type;
    QByteArray data;
};

XNetworkCall::XNetworkCall(const QUrl &url, QObject *owner)
    : XNetworkCall(url, Get, owner)
{
}

XNetworkCall::XNetworkCall(const QUrl &url, const QString &method, QObject *owner)
    : m_url(url)
    , m_method(method)
    , m_owner(owner)
{
}

XNetworkCall::~XNetworkCall() = default;

void XNetworkCall::setOwner(QObject *owner)
{
    m_owner = owner;
}

void XNetworkCall::setMaxRetries(int maxRetries)
{
    // Counts the attempts after the first: 2 allows three requests in all.
    m_maxRetries = maxRetries;
}

void XNetworkCall::setHeader(const QString &name, const QString &value)
{
    // The order list takes a name once. Setting it again replaces the value but keeps its first
    // place.
    if (!m_headers.contains(name))
        m_headerOrder.append(name);
    m_headers.insert(name, value);
}

void XNetworkCall::setOption(const QString &key, const QJsonValue &value)
{
    m_options.insert(key, value);
}

void XNetworkCall::setOptions(const QJsonObject &options)
{
    // Replaces the whole set, including what setOption() added before.
    m_options = options;
}

void XNetworkCall::setContentType(const QString &contentType)
{
    m_contentType = contentType;
}

void XNetworkCall::setContentData(const QByteArray &data)
{
    m_contentData = data;
}

void XNetworkCall::execute()
{
    execute(DataCallback([url = m_url](int code, const QString &message, const QByteArray &) {
        if (code != 0)
            qWarning().noquote() << "[FAIL]" << QStringLiteral("(%1) %2").arg(code).arg(message) + QLatin1Char(':')
                                 << url.toDisplayString();
    }));
}

void XNetworkCall::execute(const ResultCallback &callback)
{
    execute(DataCallback([callback](int code, const QString &message, const QByteArray &) {
        if (callback)
            callback(code, message);
    }));
}

void XNetworkCall::execute(const JsonCallback &callback)
{
    execute(DataCallback([self = sharedFromThis(), callback](int code, const QString &message, const QByteArray &body) {
        self->deliverJson(code, message, body, callback);
    }));
}

// The other variants end up here. The posted step owns a reference, so the caller may drop its own
// at once.
void XNetworkCall::execute(const DataCallback &callback)
{
    XNetworkContext::instance()->dispatch()->post(nullptr, {},
                                                  [self = sharedFromThis(), callback] { self->send(callback); });
}

void XNetworkCall::abort()
{
    // The reply belongs to the network thread; it is only ever touched there.
    XNetworkContext::instance()->dispatch()->post(nullptr, {}, [self = sharedFromThis()] {
        if (!self->m_reply || self->m_reply->isFinished())
            return;
        // Set before the abort, which finishes the reply at once: readReply() then sees a wanted
        // cancel and reports -5, which is not retried, instead of a timeout.
        self->m_abortRequested = true;
        self->m_reply->abort();
    });
}

bool XNetworkCall::isVerbose()
{
    return _verbose.load();
}

void XNetworkCall::setVerbose(bool enabled)
{
    _verbose.store(enabled);
}

int XNetworkCall::toNetworkError(int code)
{
    return code < 0 && code >= LastNetworkErrorCode ? -code : 0;
}

int XNetworkCall::toHttpStatus(int code)
{
    return code < HttpStatusBase ? HttpStatusBase - code : 0;
}

QNetworkReply *XNetworkCall::onNetworkRequest(QNetworkAccessManager *, QNetworkRequest *request)
{
    // Applied in the order the names were first set.
    for (const QString &name : std::as_const(m_headerOrder))
        request->setRawHeader(name.toUtf8(), m_headers.value(name).toUtf8());
    // Null lets send() go on with the standard request, using the headers filled in here; a reply
    // returned instead would be watched in its place.
    return nullptr;
}

void XNetworkCall::onJsonResponse(int code, const QString &message, const QJsonObject &json,
                                  const JsonCallback &callback)
{
    // Reached with a parsed object whatever the code, so an error status with a JSON body arrives
    // here too.
    if (callback)
        callback(code, message, json);
}

void XNetworkCall::send(const DataCallback &callback)
{
    m_abortRequested = false;
    // Taken before the request leaves: the owner lives on its own thread and may go while
    // the request is being made, before its going can be watched.
    const bool answerAwaited = !m_owner.isNull();
    QNetworkAccessManager *manager = XNetworkContext::instance()->manager();
    QNetworkRequest request;
    QNetworkReply *reply = onNetworkRequest(manager, &request);
    if (!reply) {
        QString failure;
        // A null reply comes with the reason in failure. The callback then runs on the network
        // thread, not in the owner's context.
        reply = sendStandardRequest(manager, request, failure);
        if (!reply) {
            // Nothing to wait for and nothing a retry could mend: reported here and now.
            if (callback)
                callback(UnbuildableRequestCode, failure, {});
            return;
        }
    }
    watchReply(reply, callback, answerAwaited);
}

QNetworkReply *XNetworkCall::sendStandardRequest(QNetworkAccessManager *manager, QNetworkRequest &request,
                                                 QString &failure)
{
    if (m_method == Get || m_method == Delete) {
        request.setUrl(makeQuery());
        qInfo().noquote() << "[REQUEST]" << m_method << request.url().toDisplayString();
        return m_method == Get ? manager->get(request) : manager->deleteResource(request);
    }

    if (m_method == Post || m_method == Put) {
        const Content content = makeContentData();
        // Empty only when neither a type, nor data, nor options were set.
        if (content.type.isEmpty()) {
            qInfo().noquote() << "[FAIL] empty content-type:" << m_url.toDisplayString();
            failure = QStringLiteral("empty content-type");
            return nullptr;
        }
        request.setUrl(content.url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, content.type);
        request.setHeader(QNetworkRequest::ContentLengthHeader, content.data.size());
        qInfo().noquote() << "[REQUEST]" << m_method << request.url().toDisplayString();
        if (isVerbose())
            dumpContent(QStringLiteral("[REQUEST] content"), content.type, content.data);
        return m_method == Post ? manager->post(request, content.data) : manager->put(request, content.data);
    }

    qWarning().noquote() << "invalid http method" << m_method << m_url.toDisplayString();
    failure = QStringLiteral("invalid http method");
    return nullptr;
}

void XNetworkCall::watchReply(QNetworkReply *reply, const DataCallback &callback, bool answerAwaited)
{
    m_reply = reply;
    // Carried: a reply deleted while the HTTP thread still holds a connection to it leaves
    // its connections for that thread to drop, and this one's captures are destroyed there.
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     XThreadHandOver::Carried(
                         [self = sharedFromThis(), reply, callback] { self->onReplyFinished(reply, callback); }));
    // There was no owner when the request was made: it still runs to its end, and
    // onReplyFinished() drops the answer.
    if (!answerAwaited)
        return;
    // Nobody is left to hear the answer: stop waiting for it.
    const auto stopWaiting = [reply] {
        if (!reply->isFinished())
            reply->abort();
    };
    // With the reply as context, the abort runs on the reply's thread although the owner may die
    // on another. An owner that went while the request was being made can no longer signal, so
    // that case aborts directly.
    if (QObject *owner = m_owner.data())
        QObject::connect(owner, &QObject::destroyed, reply, stopWaiting);
    else
        stopWaiting();
}

void XNetworkCall::onReplyFinished(QNetworkReply *reply, const DataCallback &callback)
{
    reply->deleteLater();
    QObject *owner = m_owner.data();
    if (!owner) {
        qInfo().noquote() << "[SKIP] network call" << m_url.toDisplayString()
                          << "has been cancelled due to owner destruction";
        return;
    }
    // The capture reads the reply here, on the network thread; the owner's side gets only the
    // copied result.
    XDispatch::runInContext(owner, [self = sharedFromThis(), result = readReply(reply), callback] {
        self->retryOrDeliver(result, callback);
    });
}

XNetworkCall::Result XNetworkCall::readReply(QNetworkReply *reply) const
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QNetworkReply::NetworkError error = reply->error();
    // An answer that broke off after its status line is not the success that status claims.
    if (error == QNetworkReply::NoError || (status != 0 && status != HttpOk)) {
        Result result;
        // 200 gives 0, while 201 gives -1201 and counts as a failure. An error status such as 404
        // also comes this way, despite its network error, so its body is kept.
        result.code = status == HttpOk ? 0 : HttpStatusBase - status;
        result.message = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        result.body = reply->readAll();
        qInfo().noquote() << "[REPLY]" << status << result.message << reply->url().toDisplayString();
        if (isVerbose())
            dumpContent(QStringLiteral("[REPLY] content"), reply->header(QNetworkRequest::ContentTypeHeader).toString(),
                        result.body);
        return result;
    }

    QString message = reply->errorString();
    // This Qt ends a transfer that outlived its timeout by cancelling it; only a cancel that
    // nobody asked for can be that.
    if (error == QNetworkReply::OperationCanceledError && !m_abortRequested) {
        // As a timeout, -4, the failure becomes retryable. An abort caused by the owner's end
        // needs no flag, since onReplyFinished() returns before reading the reply.
        error = QNetworkReply::TimeoutError;
        message = QStringLiteral("transfer timed out");
    }
    qInfo().noquote() << "[FAIL]" << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error) << message
                      << reply->url().toDisplayString();
    // Whatever part of the body had arrived is left out: a 200 cut off by the remote host gives -2
    // and no data.
    return {-int(error), message, {}};
}

void XNetworkCall::retryOrDeliver(const Result &result, const DataCallback &callback)
{
    // The counter moves only for retryable failures. With a maximum of 2 and a counter at 0, two
    // failures are retried and the third is delivered.
    if (isRetryable(result.code) && m_retries++ < m_maxRetries) {
        qInfo().noquote() << QStringLiteral("[RETRY] (%1/%2) retry call").arg(m_retries).arg(m_maxRetries)
                          << m_url.toDisplayString();
        // Goes back to the network thread and through send() in full, so the request is built
        // anew.
        XNetworkContext::instance()->dispatch()->postLater(nullptr, {}, retryDelayMs(),
                                                           [self = sharedFromThis(), callback] { self->send(callback); });
        return;
    }
    if (callback)
        callback(result.code, result.message, result.body);
}

void XNetworkCall::deliverJson(int code, const QString &message, const QByteArray &body,
                               const JsonCallback &callback)
{
    // No body is no parse error: a success stays 0 with an empty object, and a transport failure
    // keeps its code and message.
    if (body.isEmpty()) {
        if (callback)
            callback(code, message, {});
        return;
    }

    // The transfer's own failure says more than the body's shape; a body that disappoints
    // only turns a success into a failure.
    const int failureCode = code == 0 ? GenericFailureCode : code;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    // A 200 with an HTML page becomes -901; a 500 with one stays -1500, but its message gives way
    // to the parser's.
    if (error.error != QJsonParseError::NoError) {
        qWarning().noquote() << "[FAIL] network call json parse error:" << m_url.toDisplayString()
                             << error.errorString() << body;
        if (callback)
            callback(failureCode, error.errorString(), {});
        return;
    }
    if (!document.isObject()) {
        qWarning().noquote() << "[FAIL] network call result is not a json object:" << m_url.toDisplayString() << body;
        if (callback)
            callback(failureCode, QStringLiteral("json is not an object"), {});
        return;
    }
    onJsonResponse(code, message, document.object(), callback);
}

QUrl XNetworkCall::makeQuery() const
{
    if (m_options.isEmpty())
        return m_url;
    QByteArray query = m_url.query(QUrl::FullyEncoded).toUtf8();
    if (!query.isEmpty())
        query += '&';
    QUrl url = m_url;
    // The old query is kept in front: "a=1" with an option b becomes "a=1&b=...". Both parts are
    // already percent-encoded and are set as such, so a "%2B" is not escaped again into "%252B".
    url.setQuery(QString::fromUtf8(query + encodeOptions(m_options)), QUrl::StrictMode);
    return url;
}

XNetworkCall::Content XNetworkCall::makeContentData() const
{
    Content content{m_url, m_contentType, m_contentData};
    // A type set by the caller stands. Otherwise raw data decide before options, and with neither
    // the type stays empty, which sendStandardRequest() refuses.
    if (content.type.isEmpty() && !m_contentData.isEmpty())
        content.type = BinaryType;
    else if (content.type.isEmpty() && !m_options.isEmpty())
        content.type = FormType;

    // Raw data take the body, and the options then move to the query. Without data the options
    // fill the body as JSON or as a form; for any other type they go to the query and the body
    // stays empty.
    if (m_contentData.isEmpty() && content.type == JsonType)
        content.data = QJsonDocument(m_options).toJson(QJsonDocument::Indented);
    else if (m_contentData.isEmpty() && content.type == FormType)
        content.data = encodeOptions(m_options);
    else
        content.url = makeQuery();
    return content;
}

void XNetworkCall::dumpContent(const QString &title, const QString &contentType, const QByteArray &body)
{
    QString type = contentType;
    // Cuts parameters off, so "application/json; charset=utf-8" is matched as "application/json".
    if (const qsizetype parameters = type.indexOf(QLatin1Char(';')); parameters > 0)
        type.truncate(parameters);
    type.removeIf([](QChar character) { return character.isSpace(); });

    // Only JSON and form bodies are written out; for other types the log gets the size alone.
    if (type == JsonType)
        qInfo().noquote() << title << type << QJsonDocument::fromJson(body).toJson(QJsonDocument::Indented);
    else if (type == FormType)
        qInfo().noquote() << title << type << body;
    else
        qInfo().noquote() << title << type << "size:" << body.size();
}
