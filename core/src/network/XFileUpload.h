#pragma once

#include "MovrelGlobal.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QUrl>

#include <atomic>
#include <functional>

class QFile;
class QNetworkReply;
class XDispatch;

// Sends one local file to a URL with an HTTP PUT, streaming the file as the request body.
// No resume, rate cap, windows or idle timeout: the transfer ends when the reply does.
// Only status 200 counts as success; any other status without a network error is
// reported as that status, a network error as its negated code.
//
// Every step runs on a child queue of the network context's queue; the file and the reply
// live on the network thread. The public operations only post steps and may be called
// from any thread; the signals come from the network thread.
class MOVREL_EXPORT XFileUpload : public QObject
{
    Q_OBJECT

public:
    using Callback = std::function<void(int error, const QString &reason)>;

    explicit XFileUpload(QObject *parent = nullptr);
    ~XFileUpload() override;

    // Stops what runs and starts afresh. The flag has no effect: an upload never resumes.
    void startUpload(const QString &sourcePath, const QUrl &url, bool resume);
    // Ends a running upload with -901 "upload aborted"; an idle one reports nothing.
    void stopUpload();

    // Uploads once and calls back with 0 and an empty reason, or the failure, on the
    // context's thread; the upload goes away after its result.
    static void upload(const QString &sourcePath, const QUrl &url, bool resume, QObject *context,
                       const Callback &callback);

Q_SIGNALS:
    void uploadProgress(qlonglong bytesSent, qlonglong bytesTotal);
    void uploadCompleted();
    void uploadFailed(int err, const QString &reason);

protected:
    void onUploadProgress(qint64 bytesSent, qint64 bytesTotal);
    void finishUpload();
    void abortUpload(int error, const QString &reason);

private:
    void startNow(const QString &sourcePath, const QUrl &url);

    QSharedPointer<XDispatch> m_queue;
    QString m_sourcePath;
    QUrl m_url;
    QFile *m_file;
    QPointer<QNetworkReply> m_reply;
    qint64 m_bytesTotal = 0;
    std::atomic<qint64> m_bytesSent{0};
    std::atomic_bool m_running{false};
};
