/*
 * Builds the text and byte-array forms of a cipher on the virtual calls its subclasses supply.
 */
#include "XCipher.h"

XCipher::~XCipher() = default;

QString XCipher::encryptString(const QString &text) const
{
    // Base64 is plain ASCII, so Latin-1 holds it without loss.
    return QString::fromLatin1(encrypt(text.toUtf8()).toBase64());
}

QString XCipher::decryptString(const QString &text) const
{
    // The default Base64 mode skips characters outside the alphabet.
    return QString::fromUtf8(decrypt(QByteArray::fromBase64(text.toLatin1())));
}

XCipherSession::~XCipherSession() = default;

void XCipherSession::pushData(const QByteArray &data)
{
    pushData(data.constData(), data.size());
}
