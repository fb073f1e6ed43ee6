#pragma once

#include "XNetworkCall.h"

class XServerUrl;

// A call to the maker's service. A signed call carries the headers the service asks of
// every client (the application key, a time stamp with its signature, the software name
// and version) and reports the service's own result code from its JSON reply instead of
// the HTTP status. A plain call is an ordinary network call.
class XServerCall : public XNetworkCall
{
public:
    enum CallConvention {
        CallPlain = 0,
        CallSigned = 1,
    };

    XServerCall(const QUrl &url, QObject *owner);
    XServerCall(const QUrl &url, const QString &method, QObject *owner);
    // A signed call to the endpoint, at the URL of the server region in force now.
    XServerCall(const XServerUrl &endpoint, QObject *owner);

    void setCallConvention(CallConvention convention);

    // The "Signature" header that goes with a "Signature-Time" text. The service checks
    // only that the two belong together: it holds no secret.
    static QByteArray signature(const QByteArray &time);

protected:
    QNetworkReply *onNetworkRequest(QNetworkAccessManager *manager, QNetworkRequest *request) override;
    void onJsonResponse(int code, const QString &message, const QJsonObject &json,
                        const JsonCallback &callback) override;

private:
    void setServiceHeaders(QNetworkRequest *request) const;

    CallConvention m_convention = CallPlain;
};
