#pragma once

#include "XCipher.h"

#include <memory>

struct evp_pkey_st;
class XRsaCipher;
using XRsaCipherPtr = QSharedPointer<XRsaCipher>;

// RSA with PKCS#1 v1.5 padding through either half of a key: a private cipher's
// output opens with the public key and a public cipher's with the private key.
// Input is cut into chunks of one key block less the padding.
class MOVREL_EXPORT XRsaCipher : public XCipher
{
public:
    static constexpr int Pkcs1Padding = 11;

    // Takes ownership of the key; a null key throws std::bad_alloc.
    XRsaCipher(evp_pkey_st *key, bool isPrivate);
    ~XRsaCipher() override;

    bool isPrivate() const { return m_isPrivate; }
    XRsaCipherPtr toPublicCipher() const;

    int blockSize() const override;
    int paddingSize() const override;
    QSharedPointer<XCipherSession> createEncryptSession() const override;
    QSharedPointer<XCipherSession> createDecryptSession() const override;
    QByteArray encrypt(const QByteArray &data) const override;
    QByteArray decrypt(const QByteArray &data) const override;

    // A private cipher over a fresh key; null when OpenSSL refuses the size.
    static XRsaCipherPtr generate(int bits);
    // A private key ("...PRIVATE KEY-----", PKCS#8 or traditional, optionally
    // encrypted) or a SubjectPublicKeyInfo public key; null on failure. An empty
    // pass phrase opens only unencrypted keys: OpenSSL is never left to prompt.
    static XRsaCipherPtr fromPEM(const QByteArray &pem, const QString &passPhrase);
    // Private: PKCS#8, encrypted with AES-256-CBC unless the pass phrase is empty.
    // Public: SubjectPublicKeyInfo. Empty on failure.
    QByteArray toPEM(const QString &passPhrase) const;

    XRsaCipherPtr sharedFromThis() const;

private:
    QByteArray transformAll(const QByteArray &data, bool encrypting) const;

    evp_pkey_st *const m_key;
    bool m_isPrivate;

    friend class XRsaCipherSession;
};

// Streaming RSA; made only by XRsaCipher::createEncryptSession/createDecryptSession.
// A full chunk is held back until the next push or finalize.
class MOVREL_EXPORT XRsaCipherSession : public XCipherSession
{
public:
    ~XRsaCipherSession() override;

    using XCipherSession::pushData;
    bool isValid() const override;
    void pushData(const char *data, qsizetype size) override;
    bool finalize() override;
    QByteArray pullResult() override;

private:
    XRsaCipherSession(const XRsaCipherPtr &cipher, bool encrypting);
    void transform(const char *data, qsizetype size);

    class Operation;

    XRsaCipherPtr m_cipher;
    std::unique_ptr<Operation> m_operation;
    QByteArray m_pending;
    QByteArray m_output;
    int m_chunk;
    bool m_failed = false;

    friend class XRsaCipher;
};
