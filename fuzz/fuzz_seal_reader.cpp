// Feeds arbitrary bytes to XSealReader. The first input byte picks what the rest is:
// a whole container, or the payload behind a valid token-mode or RSA-mode header
// (a random check block would almost never pass, so the payload path needs help).
// The second byte picks the read size.
#include "XAesCipher.h"
#include "XSealKeys.h"
#include "XSealReader.h"
#include "XSealWriter.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

namespace {

const QString kToken = QStringLiteral("fuzz token");

QByteArray headerFor(const QString &token)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        XSealWriter writer(&buffer, token);
    }
    // Drop the empty payload's single block: only the header stays.
    return buffer.data().chopped(16);
}

QByteArray &tokenHeader()
{
    static QByteArray header = headerFor(kToken);
    return header;
}

QByteArray &rsaHeader()
{
    static QByteArray header = headerFor(QString());
    return header;
}

void silence(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(silence);
    const XRsaCipherPtr key = XRsaCipher::generate(2048);
    if (!key)
        std::abort();
    XSealKeys::setSealingKey(key);
    XSealKeys::setOpeningKey(key->toPublicCipher());
    tokenHeader();
    rsaHeader();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const QByteArray rest(reinterpret_cast<const char *>(data) + 2, qsizetype(size - 2));
    QByteArray container;
    switch (data[0] % 3) {
    case 0:
        container = rest;
        break;
    case 1:
        container = tokenHeader() + rest;
        break;
    default:
        container = rsaHeader() + rest;
        break;
    }
    const qint64 piece = 1 + data[1];

    QBuffer buffer(&container);
    buffer.open(QIODevice::ReadOnly);
    XSealReader reader(&buffer, kToken);
    if (!reader.isValid())
        return 0;
    qint64 total = 0;
    for (QByteArray part = reader.read(piece); !part.isEmpty(); part = reader.read(piece))
        total += part.size();
    // Plain bytes can never outnumber the payload's cipher bytes.
    if (total > container.size())
        std::abort();
    return 0;
}
