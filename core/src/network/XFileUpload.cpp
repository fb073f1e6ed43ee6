/*
 * Streams a local file to a URL as the body of an HTTP PUT. A start is posted behind a stop on the
 * same queue, so startNow() runs after the earlier upload has been ended. From then on the reply's
 * signals drive the upload: progress is passed on and its end leads to finishUpload(), while
 * abortUpload() ends it from this side. Both exchange m_running to false, and only the one that
 * finds it true reports a result.
 */
#include "XFileUpload.h"

#include "XDispatch.h"
#include "XFileDownload.h"
#include "XNetworkContext.h"
#include "XTransferTasks.h"

#include <QDebug>
#include <QFile>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <utility>

namespace {

constexpr int Success = 200;

} // namespace

XFileUpload::XFileUpload(QObject *parent)
    : QObject(parent)
    , m_queue(QSharedPointer<XDispatch>::create(XNetworkContext::instance()->dispatch()))
    , m_file(new QFile)
{
    // The access manager reads the body on the network thread.
    m_file->moveToThread(m_queue->thread());
}

XFileUpload::~XFileUpload()
{
    stopUpload();
    // The file and the reply are used on the network thread only: once the stop has run
    // there, the reply has let go of the file, which goes on the same thread.
    m_queue->sync(nullptr, [this] { delete std::exchange(m_file, nullptr); });
    // Still here only when the network thread has ended already.
    delete m_file;
}

void XFileUpload::startUpload(const QString &sourcePath, const QUrl &url, bool resume)
{
    Q_UNUSED(resume)
    stopUpload();
    m_queue->post(nullptr, XTransferTasks::StartTag, [this, sourcePath, url] { startNow(sourcePath, url); });
}

void XFileUpload::stopUpload()
{
    m_queue->remove(nullptr, XTransferTasks::Prefix, true);
    m_queue->post(nullptr, XTransferTasks::StopTag,
                  [this] { abortUpload(XFileDownload::Aborted, QStringLiteral("upload aborted")); });
}

void XFileUpload::upload(const QString &sourcePath, const QUrl &url, bool resume, QObject *context,
                         const Callback &callback)
{
    Q_UNUSED(resume)
    auto *upload = new XFileUpload(context);
    // Wired before the start is posted, because the network thread may fail the upload before this
    // function returns.
    XTransferTasks::callBackOnce(upload, &XFileUpload::uploadCompleted, &XFileUpload::uploadFailed, context,
                                 callback);
    upload->startUpload(sourcePath, url, false);
}

void XFileUpload::startNow(const QString &sourcePath, const QUrl &url)
{
    // Set before the checks: abortUpload() reports only a running upload, so an early failure
    // would otherwise pass in silence.
    m_running.store(true);
    m_sourcePath = sourcePath;
    m_url = url;

    if (sourcePath.isEmpty()) {
        abortUpload(XFileDownload::InvalidArgument, QStringLiteral("source path is empty"));
        return;
    }
    if (!url.isValid()) {
        abortUpload(XFileDownload::InvalidArgument, QStringLiteral("target url is invalid: ") + url.toString());
        return;
    }
    m_file->setFileName(sourcePath);
    if (!m_file->open(QIODevice::ReadOnly)) {
        abortUpload(XFileDownload::FileAccess, QStringLiteral("can't open source file: ") + sourcePath);
        return;
    }

    m_bytesSent.store(0);
    m_bytesTotal = m_file->size();
    const QString mimeType = QMimeDatabase().mimeTypeForFile(sourcePath).name();
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentLengthHeader, m_bytesTotal);
    request.setHeader(QNetworkRequest::ContentTypeHeader, mimeType);
    // The reply reads m_file while it sends, so the file must outlive this call and stay open
    // until the transfer ends.
    m_reply = XNetworkContext::instance()->manager()->put(request, m_file);

    // Direct connections run both slots on the network thread, where the reply and the file live,
    // whatever thread this object belongs to.
    connect(m_reply, &QNetworkReply::uploadProgress, this, &XFileUpload::onUploadProgress, Qt::DirectConnection);
    connect(m_reply, &QNetworkReply::finished, this, &XFileUpload::finishUpload, Qt::DirectConnection);
}

void XFileUpload::onUploadProgress(qint64 bytesSent, qint64 bytesTotal)
{
    Q_UNUSED(bytesTotal)
    m_bytesSent.store(bytesSent);
    Q_EMIT uploadProgress(bytesSent, m_bytesTotal);
}

void XFileUpload::finishUpload()
{
    if (!m_reply)
        return;
    // After abortUpload() the flag is already false: the reply is still let go here, but no second
    // result goes out.
    const bool wasRunning = m_running.exchange(false);
    m_file->close();
    QNetworkReply *reply = std::exchange(m_reply, nullptr);
    reply->disconnect(this);
    // Deleted only once control is back in the event loop, so error and status can still be read
    // below.
    reply->deleteLater();
    if (!wasRunning)
        return;

    int code = 0;
    QString reason;
    if (reply->error() != QNetworkReply::NoError) {
        // A refused connection, Qt error 1, becomes -1.
        code = -int(reply->error());
        reason = reply->errorString();
    } else {
        code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    }

    if (code == Success) {
        qInfo() << "[UPLOADED]" << m_sourcePath << "->" << m_url;
        Q_EMIT uploadCompleted();
        return;
    }
    qInfo() << "[FAIL] upload failed," << code << reason << ":" << m_sourcePath << "->" << m_url;
    Q_EMIT uploadFailed(code, reason);
}

void XFileUpload::abortUpload(int error, const QString &reason)
{
    if (m_file->isOpen())
        m_file->close();
    const bool wasRunning = m_running.exchange(false);
    if (error == 0 || !wasRunning)
        return;
    Q_EMIT uploadFailed(error, reason);
    // Aborting makes the reply emit finished at once, so finishUpload() runs inside this call and,
    // with m_running already false, only clears up.
    if (m_reply && !m_reply->isFinished())
        m_reply->abort();
}
