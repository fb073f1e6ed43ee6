/*
 * Encrypts what is written to it into a sealed container, in a file or on the caller's device.
 * Construction writes the version, the key block or a zero length, and the check block, then opens
 * the device and makes an encrypt session. Writes pass through that session in pieces, and close()
 * adds the final block and commits the file. One failure flag is shared by all steps: once set,
 * further writes are refused and a file is cancelled instead of committed.
 */
#include "XSealWriter.h"

#include "PX.h"
#include "XAesCipher.h"
#include "XDeviceError_p.h"
#include "XSealFormat.h"
#include "XSealKeys.h"

#include <QDebug>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

class XSealWriterPrivate
{
public:
    // A short write counts as failure, since a gap would make everything after it unreadable.
    bool writeAll(const QByteArray &data) { return target && target->write(data) == data.size(); }
    bool writeNumber(quint16 value)
    {
        char bytes[2];
        qToBigEndian(value, bytes);
        return writeAll(QByteArray(bytes, 2));
    }
    bool writeKeys(const QString &token);
    bool writeCheckBlock();

    XAesCipherPtr cipher;
    QSharedPointer<XCipherSession> session;
    QIODevice *target = nullptr;
    std::unique_ptr<QSaveFile> file;
    bool isPrivate = false;
    bool failed = false;
};

// Token mode stores length 0 and makes the key from the token. RSA mode generates a fresh AES key
// per container and stores it wrapped by the sealing key.
bool XSealWriterPrivate::writeKeys(const QString &token)
{
    if (isPrivate) {
        cipher = XAesCipherPtr::create(token.toUtf8(), XAesCipher::Aes256);
        return writeNumber(0);
    }
    const XRsaCipherPtr sealingKey = XSealKeys::sealingKey();
    if (!sealingKey) {
        qWarning() << "[FAIL] no sealing key set: RSA-mode seal files cannot be written";
        return false;
    }
    cipher = XAesCipher::generate();
    const QByteArray keyBlock = cipher->toArchivedKey(sealingKey);
    // The length has to fit its 16-bit field and goes ahead of the block, because the reader needs
    // it to know how much to read.
    return !keyBlock.isEmpty() && keyBlock.size() <= 0xffff && writeNumber(quint16(keyBlock.size()))
        && writeAll(keyBlock);
}

bool XSealWriterPrivate::writeCheckBlock()
{
    const QByteArray block = cipher->encrypt(XSealFormat::makeCheckText());
    return block.size() == XSealFormat::CheckBlockSize && writeAll(block);
}

XSealWriter::XSealWriter(const QString &path, QObject *parent)
    : XSealWriter(path, QString(), parent)
{
}

XSealWriter::XSealWriter(const QString &path, const QString &token, QObject *parent)
    : QIODevice(parent)
    , d(std::make_unique<XSealWriterPrivate>())
{
    PX::makePath(QFileInfo(path).absolutePath());
    d->file = std::make_unique<QSaveFile>(path);
    // Where no temporary file can be created beside the target, the target itself is written;
    // cancelling cannot restore its old content then.
    d->file->setDirectWriteFallback(true);
    if (!d->file->open(QIODevice::WriteOnly)) {
        qWarning() << "[FAIL] fail to open file for writting:" << path;
        markFailed();
        return;
    }
    d->target = d->file.get();
    start(token);
}

XSealWriter::XSealWriter(QIODevice *device, QObject *parent)
    : XSealWriter(device, QString(), parent)
{
}

XSealWriter::XSealWriter(QIODevice *device, const QString &token, QObject *parent)
    : QIODevice(parent)
    , d(std::make_unique<XSealWriterPrivate>())
{
    d->target = device;
    start(token);
}

XSealWriter::~XSealWriter()
{
    close();
}

void XSealWriter::start(const QString &token)
{
    d->isPrivate = !token.isEmpty();
    if (!d->writeNumber(XSealFormat::Version) || !d->writeKeys(token)) {
        qWarning() << "[FAIL] fail to write seal file header";
        markFailed();
        return;
    }
    if (!d->writeCheckBlock()) {
        qWarning() << "[FAIL] fail to write seal header block";
        markFailed();
        return;
    }
    QIODevice::open(QIODevice::WriteOnly);
    d->session = d->cipher->createEncryptSession();
}

void XSealWriter::markFailed()
{
    d->failed = true;
    const QString targetError = reportedDeviceError(d->target);
    setErrorString(targetError.isEmpty() ? QStringLiteral("fail to write sealed data") : targetError);
}

bool XSealWriter::isValid() const
{
    return !d->failed;
}

bool XSealWriter::isPrivate() const
{
    return d->isPrivate;
}

bool XSealWriter::isSequential() const
{
    return true;
}

qint64 XSealWriter::readData(char *, qint64)
{
    return -1;
}

qint64 XSealWriter::writeData(const char *data, qint64 size)
{
    if (d->failed || !d->session)
        return -1;
    // A write of 10000 bytes passes as 4096, 4096 and 1808, so encrypted data does not pile up in
    // memory.
    const qint64 piece = XSealFormat::PieceSize;
    qint64 consumed = 0;
    while (consumed < size) {
        const qint64 length = qMin(piece, size - consumed);
        d->session->pushData(data + consumed, length);
        consumed += length;
        if (!d->writeAll(d->session->pullResult())) {
            markFailed();
            break;
        }
    }
    return consumed;
}

// The final block must reach the target before the commit. A second call, such as the destructor's
// after an explicit close, finds no session and no file and changes nothing.
void XSealWriter::close()
{
    QIODevice::close();
    if (!d->failed && d->session) {
        if (!d->session->finalize() || !d->writeAll(d->session->pullResult()))
            markFailed();
    }
    d->session.reset();
    d->cipher.reset();
    if (!d->file)
        return;
    if (d->failed) {
        d->file->cancelWriting();
    } else if (!d->file->commit()) {
        qWarning() << "[FAIL] can't commit" << d->file->fileName() << "err:" << d->file->errorString();
        // Reads the error from the target, so it has to run before the file is released below.
        markFailed();
    }
    d->file.reset();
    d->target = nullptr;
}
