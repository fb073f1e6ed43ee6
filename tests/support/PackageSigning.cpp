/*
 * Signs a file's bytes with OpenSSL's digest-sign calls and returns the raw signature. Each
 * OpenSSL object sits in a unique_ptr with its own free function, so the early returns release
 * them too.
 */
#include "PackageSigning.h"

#include "TestFiles.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace SereluxTest {

QByteArray signFile(const QString &path, const QByteArray &privateKeyPem)
{
    // The BIO reads the PEM text in place, without a copy, so the array has to stay unchanged
    // while the key is parsed.
    const std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(privateKeyPem.constData(),
                                                                         int(privateKeyPem.size())),
                                                         BIO_free);
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    const QByteArray data = readFile(path);
    if (!key || !context || EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1)
        return {};
    const auto *bytes = reinterpret_cast<const unsigned char *>(data.constData());
    size_t size = 0;
    // Without an output buffer this call only reports the largest size the signature can take.
    if (EVP_DigestSign(context.get(), nullptr, &size, bytes, size_t(data.size())) != 1)
        return {};
    QByteArray signature(qsizetype(size), '\0');
    if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char *>(signature.data()), &size, bytes,
                       size_t(data.size()))
        != 1)
        return {};
    // The second call has set size to the length really written.
    signature.resize(qsizetype(size));
    return signature;
}

} // namespace SereluxTest
