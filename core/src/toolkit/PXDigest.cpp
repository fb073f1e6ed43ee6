#include "PX.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageAuthenticationCode>

#include <zlib.h>

namespace {

constexpr qint64 DigestPieceSize = 8192;
// Progress is reported only after this many pieces and this much time since the
// last report, so that it costs nothing on fast disks and never shows for small inputs.
constexpr int PiecesBetweenReports = 21;
constexpr qint64 MsBetweenReports = 3001;

const PX::CancelFlag NeverCancelled{false};

// Bytes that run up to their terminating zero when the length is negative.
QByteArray rawBytes(const char *data, qsizetype length)
{
    return QByteArray::fromRawData(data, length < 0 ? qsizetype(qstrlen(data)) : length);
}

QByteArray hmacBase64(const QByteArray &message, const QByteArray &key, QCryptographicHash::Algorithm algorithm)
{
    return QMessageAuthenticationCode::hash(message, key, algorithm).toBase64();
}

// IEEE 802.3 CRC-32 (reflected polynomial 0xEDB88320), continued from crc.
quint32 continueCrc(quint32 crc, const char *data, qint64 length)
{
    return quint32(::crc32_z(crc, reinterpret_cast<const Bytef *>(data), size_t(length)));
}

// Feeds up to size bytes of the device (size 0: up to its end; negative: nothing)
// to `feed` in pieces, reporting progress and stopping when the cancel flag is set.
// False when cancelled or when a read fails.
template <typename Feed>
bool readPieces(QIODevice *device, qint64 size, const PX::CancelFlag &cancel, const PX::Progress &progress, Feed feed)
{
    QElapsedTimer sinceReport;
    if (progress)
        sinceReport.start();
    // With no size known the progress is the byte count itself.
    const double divisor = size == 0 ? 1.0 : double(size);
    double reported = 0.0;
    int piecesSinceReport = 0;
    qint64 done = 0;
    char piece[DigestPieceSize];

    while (size >= 0 && !device->atEnd() && (size == 0 || done < size)) {
        if (cancel)
            return false;
        const qint64 wanted = size == 0 ? DigestPieceSize : qMin(DigestPieceSize, size - done);
        const qint64 got = device->read(piece, wanted);
        if (got < 0)
            return false;
        if (got == 0)
            break; // nothing more to come, even if the device does not say so
        feed(piece, got);
        done += got;
        if (progress && ++piecesSinceReport > PiecesBetweenReports && sinceReport.elapsed() >= MsBetweenReports) {
            sinceReport.restart();
            piecesSinceReport = 0;
            reported = double(done) / divisor;
            progress(reported);
        }
    }
    if (progress && reported < 1.0)
        progress(1.0);
    return true;
}

} // namespace

QByteArray PX::hmacSha1(const char *message, const char *key, qsizetype length)
{
    return hmacBase64(rawBytes(message, length), rawBytes(key, -1), QCryptographicHash::Sha1);
}

QByteArray PX::hmacSha1(const QByteArray &message, const QByteArray &key)
{
    return hmacBase64(message, key, QCryptographicHash::Sha1);
}

QByteArray PX::hmacSha1(QStringView message, QStringView key)
{
    return hmacBase64(message.toUtf8(), key.toUtf8(), QCryptographicHash::Sha1);
}

QByteArray PX::hmacSha256(const char *message, const char *key, qsizetype length)
{
    return hmacBase64(rawBytes(message, length), rawBytes(key, -1), QCryptographicHash::Sha256);
}

QByteArray PX::hmacSha256(const QByteArray &message, const QByteArray &key)
{
    return hmacBase64(message, key, QCryptographicHash::Sha256);
}

QByteArray PX::hmacSha256(QStringView message, QStringView key)
{
    return hmacBase64(message.toUtf8(), key.toUtf8(), QCryptographicHash::Sha256);
}

QByteArray PX::md5(const char *data, qsizetype length)
{
    return md5(rawBytes(data, length));
}

QByteArray PX::md5(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

QByteArray PX::md5(QStringView text)
{
    return md5(text.toUtf8());
}

QByteArray PX::md5OfFile(const QString &path)
{
    return md5OfFile(path, NeverCancelled, {});
}

QByteArray PX::md5OfFile(const QString &path, const CancelFlag &cancel, const Progress &progress)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return md5OfStream(&file, file.size(), cancel, progress);
}

QByteArray PX::md5OfStream(QIODevice *device, qint64 size, const CancelFlag &cancel, const Progress &progress)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    const auto feed = [&hash](const char *data, qint64 length) { hash.addData(QByteArrayView(data, length)); };
    if (!readPieces(device, size, cancel, progress, feed))
        return {};
    return hash.result().toHex();
}

quint32 PX::crc32(const char *data, qsizetype length, quint32 crc)
{
    const QByteArray bytes = rawBytes(data, length);
    return continueCrc(crc, bytes.constData(), bytes.size());
}

quint32 PX::crc32(const QByteArray &bytes, quint32 crc)
{
    return continueCrc(crc, bytes.constData(), bytes.size());
}

quint32 PX::crc32(QStringView text, quint32 crc)
{
    return crc32(text.toUtf8(), crc);
}

quint32 PX::crc32OfFile(const QString &path)
{
    return crc32OfFile(path, NeverCancelled, {});
}

quint32 PX::crc32OfFile(const QString &path, const CancelFlag &cancel, const Progress &progress)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return crc32OfStream(&file, file.size(), cancel, progress);
}

quint32 PX::crc32OfStream(QIODevice *device, qint64 size, const CancelFlag &cancel, const Progress &progress)
{
    quint32 crc = 0;
    const auto feed = [&crc](const char *data, qint64 length) { crc = continueCrc(crc, data, length); };
    return readPieces(device, size, cancel, progress, feed) ? crc : 0;
}
