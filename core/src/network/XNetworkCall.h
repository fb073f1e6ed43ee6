#pragma once

#include "MovrelGlobal.h"

#include <QByteArray>
#include <QEnableSharedFromThis>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// One HTTP request and its answer. The caller configures the call completely, then calls
// execute() once; the request is built and sent on the network context's queue, and the
// result reaches the callback on the owner object's thread, or never once the owner is gone.
// Timeouts are retried a few times with a random pause. Always held by QSharedPointer
// (QSharedPointer<XNetworkCall>::create); execute() keeps the call alive until it is done,
// so the creator may drop its pointer at once.
//
// Every operation reports one of the integer result codes that all network operations share:
//   0                  success
//   -1 .. -899         a QNetworkReply::NetworkError, negated
//   -901 .. -907       failures of the transfers themselves (aborted, bad argument, file
//                      access, storage space, no network, download limit, idle timeout)
//   -999               a request that cannot be built
//   -(1000 + status)   an HTTP status other than 200
//   positive           an HTTP status a transfer passes on unchanged
class MOVREL_EXPORT XNetworkCall : public QEnableSharedFromThis<XNetworkCall>
{
public:
    using ResultCallback = std::function<void(int code, const QString &message)>;
    using DataCallback = std::function<void(int code, const QString &message, const QByteArray &body)>;
    using JsonCallback = std::function<void(int code, const QString &message, const QJsonObject &json)>;

    // A null owner is allowed, but then no result is ever delivered.
    XNetworkCall(const QUrl &url, QObject *owner);
    XNetworkCall(const QUrl &url, const QString &method, QObject *owner);
    virtual ~XNetworkCall();

    XNetworkCall(const XNetworkCall &) = delete;
    XNetworkCall &operator=(const XNetworkCall &) = delete;

    const QUrl &url() const { return m_url; }
    const QString &method() const { return m_method; }
    const QString &contentType() const { return m_contentType; }

    void setOwner(QObject *owner);
    void setMaxRetries(int maxRetries);
    // A header set again keeps its place among the others and takes the new value.
    void setHeader(const QString &name, const QString &value);
    // Sent as query items (GET, DELETE) or as the body (POST, PUT; see makeContentData).
    void setOption(const QString &key, const QJsonValue &value);
    void setOptions(const QJsonObject &options);
    void setContentType(const QString &contentType);
    void setContentData(const QByteArray &data);

    // Without a callback, failures are only logged.
    void execute();
    void execute(const ResultCallback &callback);
    void execute(const DataCallback &callback);
    // The body parsed as a JSON object; a body that is not one fails with -901 when the
    // transfer itself succeeded.
    void execute(const JsonCallback &callback);
    // Ends the request in flight, if any; it then reports Qt's operation-canceled error.
    void abort();

    // Whether request and reply bodies are written to the log.
    static bool isVerbose();
    static void setVerbose(bool enabled);

    // The QNetworkReply::NetworkError behind a transport failure; 0 for any other code.
    static int toNetworkError(int code);
    // The HTTP status behind a code below -1000; 0 for any other code.
    static int toHttpStatus(int code);

protected:
    // Runs on the network thread with an empty request. The default sets the call's headers
    // in the order they were first set and returns null, so that the call sends its standard
    // request; an override may return a reply of its own, which is then awaited instead.
    virtual QNetworkReply *onNetworkRequest(QNetworkAccessManager *manager, QNetworkRequest *request);
    // Runs on the owner's thread for a body that is a JSON object; the default passes all on.
    virtual void onJsonResponse(int code, const QString &message, const QJsonObject &json,
                                const JsonCallback &callback);

private:
    struct Result;
    struct Content;

    // Issues the request (network thread).
    void send(const DataCallback &callback);
    // Null, with the reason in failure, when the request cannot be built.
    QNetworkReply *sendStandardRequest(QNetworkAccessManager *manager, QNetworkRequest &request, QString &failure);
    // Ends the wait for the reply once its owner has gone, when an answer was awaited.
    void watchReply(QNetworkReply *reply, const DataCallback &callback, bool answerAwaited);
    void onReplyFinished(QNetworkReply *reply, const DataCallback &callback);
    Result readReply(QNetworkReply *reply) const;
    // Retries a timeout or hands the result on (owner's thread).
    void retryOrDeliver(const Result &result, const DataCallback &callback);
    void deliverJson(int code, const QString &message, const QByteArray &body, const JsonCallback &callback);

    // The URL with the options appended to its own query items.
    QUrl makeQuery() const;
    // What a POST or PUT sends: where, as what and which bytes.
    Content makeContentData() const;
    static void dumpContent(const QString &title, const QString &contentType, const QByteArray &body);

    QUrl m_url;
    QString m_method;
    QString m_contentType;
    QMap<QString, QString> m_headers;
    QStringList m_headerOrder;
    QJsonObject m_options;
    QByteArray m_contentData;
    QPointer<QObject> m_owner;
    // Touched on the network thread only.
    QPointer<QNetworkReply> m_reply;
    bool m_abortRequested = false;
    // Touched on the owner's thread only, once the call runs.
    int m_retries = 0;
    int m_maxRetries = 3;
};
