/*
 * Verifies a file against a signature with OpenSSL's streaming digest interface. check() loads the
 * key, feeds the file through SHA-256 piece by piece and compares at the end; checkDetached() only
 * fetches the signature from its file first. A failure along the way comes back as a text, so an
 * empty result means that all steps succeeded.
 */
#include "XPackageSignature.h"

#include "XEnvironment.h"

#include <QFile>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace {

constexpr qint64 PieceSize = 64 * 1024;
constexpr qint64 MaxSignatureSize = 64 * 1024;

struct KeyDeleter
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct DigestDeleter
{
    void operator()(EVP_MD_CTX *context) const { EVP_MD_CTX_free(context); }
};
struct BioDeleter
{
    void operator()(BIO *bio) const { BIO_free(bio); }
};

std::unique_ptr<EVP_PKEY, KeyDeleter> publicKey(const QByteArray &pem)
{
    // The BIO reads pem's bytes in place without copying them, so pem has to outlive it.
    std::unique_ptr<BIO, BioDeleter> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())));
    if (!bio)
        return nullptr;
    return std::unique_ptr<EVP_PKEY, KeyDeleter>(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
}

} // namespace

QString XPackageSignature::check(const QString &filePath, const QByteArray &signature, const QByteArray &publicKeyPem)
{
    const auto key = publicKey(publicKeyPem);
    if (!key)
        return QStringLiteral("no usable public key");
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("can't read the package: ") + file.errorString();

    std::unique_ptr<EVP_MD_CTX, DigestDeleter> context(EVP_MD_CTX_new());
    // The key decides the algorithm; the digest is fixed to SHA-256 here.
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1)
        return QStringLiteral("can't start the signature check");
    QByteArray piece;
    while (!file.atEnd()) {
        piece = file.read(PieceSize);
        // An empty piece alone is no failure; only together with a file error does it end the
        // check.
        if (piece.isEmpty() && file.error() != QFileDevice::NoError)
            return QStringLiteral("can't read the package: ") + file.errorString();
        if (EVP_DigestVerifyUpdate(context.get(), piece.constData(), size_t(piece.size())) != 1)
            return QStringLiteral("can't digest the package");
    }
    const auto *bytes = reinterpret_cast<const unsigned char *>(signature.constData());
    // OpenSSL returns 0 for a mismatch and may return a negative number for other errors, so only
    // 1 may pass.
    if (EVP_DigestVerifyFinal(context.get(), bytes, size_t(signature.size())) != 1)
        return QStringLiteral("the signature does not match");
    return {};
}

QString XPackageSignature::checkDetached(const QString &filePath, const QString &signaturePath,
                                         const QByteArray &publicKeyPem)
{
    QFile signatureFile(signaturePath);
    if (!signatureFile.open(QIODevice::ReadOnly))
        return QStringLiteral("no signature: ") + signatureFile.errorString();
    // The cap keeps a huge file from being loaded whole.
    return check(filePath, signatureFile.read(MaxSignatureSize), publicKeyPem);
}

QByteArray XPackageSignature::updatePublicKey()
{
    return XEnvironment::var(QStringLiteral("ota.package.publickey")).toString().toUtf8();
}
