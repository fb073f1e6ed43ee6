/*
 * Opens a sealed container and serves its payload as a sequential, read-only device. Construction
 * checks the header, obtains the AES key either from the token or by opening the RSA key block,
 * and proves it on the check block; only then is the device opened and a decrypt session made.
 * Each read hands out decrypted bytes first, then refills: source to input, whole blocks to the
 * session, its result to output. The session is finalized once, when the source is exhausted, and
 * a failure there marks the reader damaged for good.
 */
#include "XSealReader.h"

#include "XAesCipher.h"
#include "XSealFormat.h"
#include "XSealKeys.h"

#include <QDebug>
#include <QFile>
#include <QtEndian>

#include <cstring>
#include <optional>

namespace {

struct Header
{
    quint16 version = 0;
    quint16 keyBlockSize = 0;
};

// The first four bytes, or nothing when fewer could be read.
std::optional<Header> readHeader(QIODevice *source)
{
    const QByteArray bytes = source->read(XSealFormat::HeaderSize);
    if (bytes.size() != XSealFormat::HeaderSize)
        return std::nullopt;
    // Bytes 00 01 01 00 give version 1 and a key block of 256 bytes.
    return Header{qFromBigEndian<quint16>(bytes.constData()), qFromBigEndian<quint16>(bytes.constData() + 2)};
}

} // namespace

class XSealReaderPrivate
{
public:
    XAesCipherPtr acceptHeader(const QString &token);
    qint64 takeOutput(char *data, qint64 wanted);
    // Tops the input up to one piece; false while not even one block is there and more may come.
    bool fillInput();
    // The whole blocks of the input, or all of it once the source is exhausted.
    QByteArray takeInput();

    XAesCipherPtr cipher;
    QSharedPointer<XCipherSession> session;
    QIODevice *source = nullptr;
    std::unique_ptr<QFile> file;
    QByteArray input;
    QByteArray output;
    qsizetype outputOffset = 0;
    bool isPrivate = false;
    bool exhausted = false;
    bool damaged = false;
};

// Reads the parts in the order they are stored, so on success the source stands at the first
// payload byte. A null result means the container was rejected.
XAesCipherPtr XSealReaderPrivate::acceptHeader(const QString &token)
{
    const std::optional<Header> header = readHeader(source);
    if (!header) {
        qWarning() << "[FAIL] invalid seal file";
        return {};
    }
    if (header->version != XSealFormat::Version) {
        qWarning() << "[FAIL] seal file version not supported:" << header->version;
        return {};
    }
    XAesCipherPtr key;
    // A length of zero marks token mode: no key block follows, and the key is made from the token.
    if (header->keyBlockSize > 0) {
        const QByteArray keyBlock = source->read(header->keyBlockSize);
        if (keyBlock.size() != header->keyBlockSize) {
            qWarning() << "[FAIL] invalid seal file";
            return {};
        }
        const XRsaCipherPtr openingKey = XSealKeys::openingKey();
        if (!openingKey) {
            qWarning() << "[FAIL] no public key to open RSA-mode seal files: set MOVREL_SEAL_PUBLIC_KEY when building";
            return {};
        }
        key = XAesCipher::fromArchivedKey(keyBlock, openingKey);
    } else {
        isPrivate = true;
        if (token.isEmpty())
            qWarning() << "[FAIL] seal file requires private token";
        else
            key = XAesCipherPtr::create(token.toUtf8(), XAesCipher::Aes256);
    }
    if (!key) {
        qWarning() << "[FAIL] invalid seal file cipher";
        return {};
    }
    const QByteArray checkBlock = source->read(XSealFormat::CheckBlockSize);
    if (checkBlock.size() != XSealFormat::CheckBlockSize) {
        qWarning() << "[FAIL] invalid seal file";
        return {};
    }
    // A wrong token or key shows up here, before any payload is decrypted.
    if (!XSealFormat::isCheckText(key->decrypt(checkBlock))) {
        qWarning() << "[FAIL] invalid seal header block";
        return {};
    }
    return key;
}

// Moves an offset instead of removing bytes from the front, so many small reads do not shift the
// buffer each time.
qint64 XSealReaderPrivate::takeOutput(char *data, qint64 wanted)
{
    const qint64 taken = qMin<qint64>(wanted, output.size() - outputOffset);
    if (taken <= 0)
        return 0;
    memcpy(data, output.constData() + outputOffset, size_t(taken));
    outputOffset += taken;
    if (outputOffset == output.size()) {
        output.clear();
        outputOffset = 0;
    }
    return taken;
}

// Appends behind bytes left from the last round: with 10 left over, up to 4086 are read. If a slow
// source then brings the total to just 13, less than one 16-byte block, the result is false and
// the caller has to try again later.
bool XSealReaderPrivate::fillInput()
{
    const qsizetype start = input.size();
    input.resize(XSealFormat::PieceSize);
    const qint64 got = source->read(input.data() + start, XSealFormat::PieceSize - start);
    // A read error returns -1, which counts as no bytes here and as the end of the source below.
    input.truncate(start + qMax<qint64>(got, 0));
    exhausted = got < 0 || source->atEnd();
    return exhausted || input.size() >= XSealFormat::CheckBlockSize;
}

QByteArray XSealReaderPrivate::takeInput()
{
    // While more may come, 100 bytes give 96 and keep 4. At the end all 100 go out, so a partial
    // block reaches the session and its final check.
    const qsizetype whole = exhausted ? input.size() : input.size() - input.size() % XSealFormat::CheckBlockSize;
    const QByteArray taken = input.left(whole);
    input.remove(0, whole);
    return taken;
}

XSealReader::XSealReader(const QString &path, QObject *parent)
    : XSealReader(path, QString(), parent)
{
}

XSealReader::XSealReader(const QString &path, const QString &token, QObject *parent)
    : QIODevice(parent)
    , d(std::make_unique<XSealReaderPrivate>())
{
    d->file = std::make_unique<QFile>(path);
    if (!d->file->open(QIODevice::ReadOnly)) {
        qWarning() << "[FAIL] fail to open file for reading:" << path;
        d->file.reset();
        return;
    }
    d->source = d->file.get();
    start(token);
}

XSealReader::XSealReader(QIODevice *device, QObject *parent)
    : XSealReader(device, QString(), parent)
{
}

XSealReader::XSealReader(QIODevice *device, const QString &token, QObject *parent)
    : QIODevice(parent)
    , d(std::make_unique<XSealReaderPrivate>())
{
    d->source = device;
    start(token);
}

XSealReader::~XSealReader()
{
    close();
}

// The device is opened only after the header was accepted, so a rejected container leaves it
// closed and without a session.
void XSealReader::start(const QString &token)
{
    if (!d->source || !d->source->isReadable()) {
        qWarning() << "[FAIL] invalid seal file";
        return;
    }
    d->cipher = d->acceptHeader(token);
    if (!d->cipher)
        return;
    QIODevice::open(QIODevice::ReadOnly);
    d->session = d->cipher->createDecryptSession();
}

bool XSealReader::isValid() const
{
    return d->cipher != nullptr;
}

bool XSealReader::isPrivate() const
{
    return d->isPrivate;
}

bool XSealReader::isPrivate(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const std::optional<Header> header = readHeader(&file);
    return header && header->version == XSealFormat::Version && header->keyBlockSize == 0;
}

bool XSealReader::isDamaged() const
{
    return d->damaged;
}

bool XSealReader::isSequential() const
{
    return true;
}

qint64 XSealReader::writeData(const char *, qint64)
{
    return -1;
}

// Loops until the request is filled, the source ends or it has nothing more for now. In the last
// case the count may be 0, which means try again, while -1 means the end or damage.
qint64 XSealReader::readData(char *data, qint64 maxSize)
{
    if (!d->session || d->damaged)
        return -1;
    qint64 copied = 0;
    for (;;) {
        copied += d->takeOutput(data + copied, maxSize - copied);
        if (copied == maxSize)
            return copied;
        if (d->exhausted)
            return copied > 0 ? copied : -1;
        if (!d->fillInput())
            return copied;
        d->session->pushData(d->takeInput());
        // Finalizing has to come before the pull below, so that the last block is part of what is
        // pulled.
        if (d->exhausted && !d->session->finalize()) {
            // The end of the payload failed its padding check: it is damaged or
            // truncated. Nothing more is handed out, and the caller learns why.
            d->damaged = true;
            d->output.clear();
            d->outputOffset = 0;
            setErrorString(QStringLiteral("damaged seal payload"));
            return -1;
        }
        d->output += d->session->pullResult();
    }
}

qint64 XSealReader::bytesAvailable() const
{
    if (!d->session || d->damaged)
        return QIODevice::bytesAvailable();
    const qint64 available = QIODevice::bytesAvailable() + (d->output.size() - d->outputOffset);
    // Promise a byte while the source has more, so stream readers keep asking.
    return available == 0 && !d->exhausted ? 1 : available;
}

// The end is reached when the source, QIODevice's own read buffer and the decrypted output are all
// used up.
bool XSealReader::atEnd() const
{
    if (!d->session || d->damaged)
        return QIODevice::bytesAvailable() == 0;
    return d->exhausted && QIODevice::bytesAvailable() == 0 && d->output.size() == d->outputOffset;
}

// Releases the cipher, so isValid() is false afterwards, while isDamaged() and isPrivate() keep
// their answers. A device passed in by the caller is let go but not closed.
void XSealReader::close()
{
    QIODevice::close();
    d->session.reset();
    d->cipher.reset();
    d->file.reset();
    d->source = nullptr;
}
