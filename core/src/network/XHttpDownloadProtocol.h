#pragma once

#include "MovrelGlobal.h"
#include "XFileDownloadProtocol.h"

#include <QPointer>

#include <atomic>

class QNetworkReply;
class XFileDownload;

// A transfer over HTTP or HTTPS through the network context's manager, resuming with a
// "Range" request. Lives and runs on the network thread.
class MOVREL_EXPORT XHttpDownloadProtocol : public XFileDownloadProtocol
{
    Q_OBJECT

public:
    // The factory XFileDownload uses unless it is given another; no parent.
    static XFileDownloadProtocol *create(XFileDownload *download);

    XHttpDownloadProtocol();
    ~XHttpDownloadProtocol() override;

    bool isRunning() const override;
    void resetLimit(XDownloadLimit *limit) override;
    void start(const QUrl &url, qint64 offset) override;
    void stop() override;
    bool atEnd() const override;
    QByteArray readAll() override;

private:
    void onReadyRead();
    void onFinished();
    // Reads the status of the reply's first data; false when the transfer ended on it.
    bool takeStart();
    void finishRangeNotSatisfiable();
    void finishEarly(int error, const QString &reason);
    void applyReadBufferSize();
    QString reasonPhrase() const;

    qint64 m_startOffset = 0;
    qint64 m_position = -1;
    qint64 m_total = -1;
    QPointer<QNetworkReply> m_reply;
    QPointer<XDownloadLimit> m_limit;
    std::atomic_bool m_running{false};
};
