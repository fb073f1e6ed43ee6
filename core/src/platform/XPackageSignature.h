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

    // Beside a package, its signature: the package's path followed by this suffix.
    static constexpr char DetachedSuffix[] = ".sig";

    // Empty when the file carries the signature of the key's owner, else why not.
    static QString check(const QString &filePath, const QByteArray &signature, const QByteArray &publicKeyPem);
    // The same with the signature read from its own file.
    static QString checkDetached(const QString &filePath, const QString &signaturePath, const QByteArray &publicKeyPem);

    // The PEM text of the key whose owner signs the program's update packages. No key
    // ships with the program: the installation's environment document supplies it.
    static QByteArray updatePublicKey();
};
