#pragma once

#include "MovrelGlobal.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class XDownloadLimit;

// One transfer of one URL on behalf of XFileDownload, which makes a new one for every
// transfer and drives it on the network thread. A transfer reports the position and size
// of the file as the first data arrive, then hands its bytes out through readAll().
class MOVREL_EXPORT XFileDownloadProtocol : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // A transfer has started and not yet finished.
    virtual bool isRunning() const = 0;
    // Paces the transfer after this limit (or none) from now on.
    virtual void resetLimit(XDownloadLimit *limit) = 0;
    // Asks for the bytes of the file from the offset on.
    virtual void start(const QUrl &url, qint64 offset) = 0;
    // Ends the transfer now; a running one finishes with -901.
    virtual void stop() = 0;
    // Every byte of the file has been handed out.
    virtual bool atEnd() const = 0;
    // The bytes received and not yet taken.
    virtual QByteArray readAll() = 0;

Q_SIGNALS:
    // The first data arrived: `offset` is where in the file the next byte belongs, `total`
    // the size of the complete file (0 when the server did not say).
    void started(qlonglong offset, qlonglong total);
    void readyRead();
    // 0 and an empty reason on success; else a result code of the network layer.
    void finished(int error, const QString &reason);
};
