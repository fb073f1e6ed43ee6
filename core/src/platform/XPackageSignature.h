#pragma once

#include "MovrelGlobal.h"

#include <QByteArray>
#include <QString>

// A detached signature of a file: RSA (PKCS#1 v1.5) over its SHA-256 digest, as
// "openssl dgst -sha256 -sign" writes it. The public key is a PEM text in
// SubjectPublicKeyInfo form.
class MOVREL_EXPORT XPackageSignature
{
public:
    XPackageSignature() = delete;

    // Empty when the file carries the signature of the key's owner, else why not.
    static QString check(const QString &filePath, const QByteArray &signature, const QByteArray &publicKeyPem);
};
