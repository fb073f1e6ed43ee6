/*
 * Builds a TLS server configuration from a fresh P-256 key and a certificate signed with that same
 * key. OpenSSL makes both, and they pass as PEM text through a memory BIO into Qt's own
 * certificate and key classes. If making the key or signing the certificate fails, the caller gets
 * a default-constructed configuration.
 */
#include "ScriptedHttpServer.h"

#include <QSslCertificate>
#include <QSslKey>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <functional>
#include <memory>

namespace SereluxTest {

namespace {

// The free function is part of the type, so no deleter needs passing at construction.
template <typename T, void (*Free)(T *)>
using OpenSslPointer = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

using Key = OpenSslPointer<EVP_PKEY, EVP_PKEY_free>;
using Certificate = OpenSslPointer<X509, X509_free>;
using Bio = OpenSslPointer<BIO, BIO_free_all>;

constexpr long OneDay = 24 * 60 * 60;

QByteArray pem(const std::function<int(BIO *)> &write)
{
    const Bio bio(BIO_new(BIO_s_mem()));
    if (!bio || write(bio.get()) != 1)
        return {};
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    // The bytes belong to the BIO, so they are copied before it is freed on return.
    return QByteArray(data, size);
}

Certificate selfSigned(EVP_PKEY *key)
{
    Certificate certificate(X509_new());
    // X.509 counts versions from zero: 2 means version 3.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -OneDay);
    // Together with the start a day ago, this gives 48 hours around the present.
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), OneDay);
    X509_set_pubkey(certificate.get(), key);
    X509_NAME *name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("127.0.0.1"), -1,
                               -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    // Signing comes last because the signature covers the fields set above.
    if (X509_sign(certificate.get(), key, EVP_sha256()) == 0)
        return {};
    return certificate;
}

} // namespace

QSslConfiguration selfSignedServerConfiguration()
{
    const Key key(EVP_EC_gen("P-256"));
    const Certificate certificate = key ? selfSigned(key.get()) : Certificate();
    if (!certificate)
        return {};

    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    configuration.setLocalCertificate(
        QSslCertificate(pem([&](BIO *bio) { return PEM_write_bio_X509(bio, certificate.get()); })));
    configuration.setPrivateKey(QSslKey(
        pem([&](BIO *bio) {
            return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
        }),
        QSsl::Ec));
    return configuration;
}

} // namespace SereluxTest
