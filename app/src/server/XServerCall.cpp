#include "XServerCall.h"

#include "PX.h"
#include "XEnvironment.h"
#include "XServerUrl.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QNetworkRequest>

namespace {

// The service's codes: "result_code", or "ResultCode" from older servers.
int serviceResultCode(const QJsonObject &reply)
{
    for (const QLatin1String name : {QLatin1String("result_code"), QLatin1String("ResultCode")}) {
        if (reply.contains(name))
            return PX::optInt(reply.value(name), -1);
    }
    // A reply without a code of its own.
    return 1;
}

// The application key identifies this program to the service. Like every key, it comes
// from the environment of the installation and is never built in.
QByteArray applicationKey()
{
    return XEnvironment::var(QStringLiteral("server.appkey")).toString().toUtf8();
}

// What the service calls this program on this device; it does not change while the
// program runs.
const QByteArray &softwareName()
{
    static const QByteArray name =
        XEnvironment::varDeviceChoice(QLatin1String("appupdate.token.") + QCoreApplication::applicationName())
            .toString()
            .toUtf8();
    return name;
}

} // namespace

XServerCall::XServerCall(const QUrl &url, QObject *owner)
    : XNetworkCall(url, owner)
{
}

XServerCall::XServerCall(const QUrl &url, const QString &method, QObject *owner)
    : XNetworkCall(url, method, owner)
{
}

XServerCall::XServerCall(const XServerUrl &endpoint, QObject *owner)
    : XNetworkCall(endpoint.url(), endpoint.method(), owner)
    , m_convention(CallSigned)
{
    setContentType(endpoint.contentType());
}

void XServerCall::setCallConvention(CallConvention convention)
{
    m_convention = convention;
}

QByteArray XServerCall::signature(const QByteArray &time)
{
    return PX::hmacSha1(QByteArray(), time);
}

QNetworkReply *XServerCall::onNetworkRequest(QNetworkAccessManager *manager, QNetworkRequest *request)
{
    if (m_convention == CallSigned)
        setServiceHeaders(request);
    return XNetworkCall::onNetworkRequest(manager, request);
}

void XServerCall::setServiceHeaders(QNetworkRequest *request) const
{
    const QByteArray time = QByteArray::number(QDateTime::currentSecsSinceEpoch());
    // The service wants the content type named on every call, a GET included.
    request->setHeader(QNetworkRequest::ContentTypeHeader, contentType());
    request->setRawHeader("App-Key", applicationKey());
    request->setRawHeader("Signature-Time", time);
    request->setRawHeader("Signature", signature(time));
    request->setRawHeader("Software-Name", softwareName());
    request->setRawHeader("Software-Version", QCoreApplication::applicationVersion().toUtf8());
}

void XServerCall::onJsonResponse(int code, const QString &message, const QJsonObject &json,
                                 const JsonCallback &callback)
{
    if (m_convention != CallSigned) {
        XNetworkCall::onJsonResponse(code, message, json, callback);
        return;
    }
    // The transport's status and reason say nothing the service's own code does not.
    callback(serviceResultCode(json), json.value(QLatin1String("message")).toString(), json);
}
