#include "XHttpDownloadProtocol.h"

#include "XDownloadLimit.h"
#include "XFileDownload.h"
#include "XNetworkContext.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr int MaxRedirects = 3;
constexpr qint64 UncappedReadBufferSize = 16 * 1024 * 1024;
// Under a cap the reply buffers about 1/30 of a second of data, so that a paused reader
// slows the server down instead of piling data up in memory.
constexpr qint64 CappedBufferDivisor = 30;

const QRegularExpression &contentRangePattern()
{
    static const QRegularExpression pattern(QStringLiteral(R"(bytes (\d+)\-(\d+)/(\d+))"));
    return pattern;
}

// The form a server gives a range it cannot satisfy: "bytes */<complete length>".
const QRegularExpression &unsatisfiedRangePattern()
{
    static const QRegularExpression pattern(QStringLiteral(R"(^bytes \*/(\d+)$)"));
    return pattern;
}

} // namespace

XFileDownloadProtocol *XHttpDownloadProtocol::create(XFileDownload *download)
{
    Q_UNUSED(download)
    return new XHttpDownloadProtocol;
}

XHttpDownloadProtocol::XHttpDownloadProtocol() = default;

XHttpDownloadProtocol::~XHttpDownloadProtocol()
{
    if (m_reply)
        m_reply->deleteLater();
}

bool XHttpDownloadProtocol::isRunning() const
{
    return m_running.load();
}

void XHttpDownloadProtocol::resetLimit(XDownloadLimit *limit)
{
    m_limit = limit;
    if (m_reply && m_limit)
        applyReadBufferSize();
}

void XHttpDownloadProtocol::start(const QUrl &url, qint64 offset)
{
    m_running.store(true);
    m_startOffset = offset;
    m_position = -1;
    m_total = -1;

    QNetworkRequest request(url);
    request.setMaximumRedirectsAllowed(MaxRedirects);
    if (offset > 0)
        request.setRawHeader("Range", QByteArrayLiteral("bytes=") + QByteArray::number(offset) + '-');
    m_reply = XNetworkContext::instance()->manager()->get(request);
    if (m_limit)
        applyReadBufferSize();
    connect(m_reply, &QNetworkReply::readyRead, this, &XHttpDownloadProtocol::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &XHttpDownloadProtocol::onFinished);
}

void XHttpDownloadProtocol::stop()
{
    finishEarly(XFileDownload::Aborted, QStringLiteral("download aborted"));
}

bool XHttpDownloadProtocol::atEnd() const
{
    // A server that gives no length (total 0) is at its end only once nothing is left.
    const bool drained = !m_reply || m_reply->bytesAvailable() == 0;
    return m_position >= 0 && m_position >= m_total && drained;
}

QByteArray XHttpDownloadProtocol::readAll()
{
    // Before the start was accepted the reply's bytes are an error page, not the file.
    if (!m_reply || m_total < 0)
        return {};
    const QByteArray bytes = m_reply->readAll();
    m_position += bytes.size();
    return bytes;
}

void XHttpDownloadProtocol::onReadyRead()
{
    if (m_total < 0 && !takeStart())
        return;
    // The receiver of started() may have given up on the transfer already.
    if (m_running.load())
        Q_EMIT readyRead();
}

bool XHttpDownloadProtocol::takeStart()
{
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 200) {
        m_position = 0;
        // Absent or beyond 64 bits: 0, no length known.
        m_total = std::max<qint64>(m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(), 0);
    } else if (status == 206) {
        const QString range = QString::fromLatin1(m_reply->rawHeader("Content-Range"));
        const QRegularExpressionMatch match = contentRangePattern().match(range);
        bool numbers[3] = {};
        const qint64 first = match.captured(1).toLongLong(&numbers[0]);
        const qint64 last = match.captured(2).toLongLong(&numbers[1]);
        const qint64 total = match.captured(3).toLongLong(&numbers[2]);
        // Numbers beyond 64 bits, or a range that does not lie inside the file, are no
        // place to write at.
        const bool consistent = numbers[0] && numbers[1] && numbers[2] && first <= last && last < total;
        if (!match.hasMatch() || !consistent) {
            finishEarly(XFileDownload::InvalidArgument, QStringLiteral("invalid content-range: %1").arg(range));
            return false;
        }
        m_position = first;
        m_total = total;
    } else if (status > 200 && status < 300) {
        finishEarly(status, reasonPhrase());
        return false;
    } else {
        // The end of the reply decides what an error status means.
        return false;
    }
    Q_EMIT started(m_position, m_total);
    return true;
}

void XHttpDownloadProtocol::onFinished()
{
    if (!m_running.exchange(false))
        return;
    const QNetworkReply::NetworkError error = m_reply->error();
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 416 && (error == QNetworkReply::NoError || error == QNetworkReply::UnknownContentError)) {
        finishRangeNotSatisfiable();
    } else if (error != QNetworkReply::NoError) {
        Q_EMIT finished(-int(error), m_reply->errorString());
    } else if (status == 200 || status == 206) {
        Q_EMIT finished(0, {});
    } else {
        Q_EMIT finished(status, reasonPhrase());
    }
}

void XHttpDownloadProtocol::finishRangeNotSatisfiable()
{
    // Asking for the bytes after the last one of a complete file is refused like this.
    const QString range = QString::fromLatin1(m_reply->rawHeader("Content-Range"));
    const QRegularExpressionMatch match = unsatisfiedRangePattern().match(range);
    if (match.hasMatch() && match.captured(1).toLongLong() == m_startOffset)
        Q_EMIT finished(0, {});
    else
        Q_EMIT finished(416, reasonPhrase());
}

void XHttpDownloadProtocol::finishEarly(int error, const QString &reason)
{
    if (!m_running.exchange(false))
        return;
    if (m_reply && !m_reply->isFinished())
        m_reply->abort();
    Q_EMIT finished(error, reason);
}

void XHttpDownloadProtocol::applyReadBufferSize()
{
    const qint64 cap = m_limit->bytesPerSec();
    m_reply->setReadBufferSize(cap > 0 ? cap / CappedBufferDivisor * 1024 : UncappedReadBufferSize);
}

QString XHttpDownloadProtocol::reasonPhrase() const
{
    return m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
}
