#pragma once

#include "XCipher.h"

class XAesCipher;
using XAesCipherPtr = QSharedPointer<XAesCipher>;

// AES-128-CBC or AES-256-CBC with PKCS#7 padding.
class MOVREL_EXPORT XAesCipher : public XCipher
{
public:
    enum Type { Aes128 = 128, Aes256 = 256 };

    static constexpr int KeyCapacity = 32;
    static constexpr int IvSize = 16;

    // Key and IV are stretched from any source (see fillBytes); without an IV the
    // library's fixed IV is used, which token-sealed files and stored secrets rely on.
    explicit XAesCipher(const QByteArray &key, Type type = Aes256);
    XAesCipher(const QByteArray &key, const QByteArray &iv, Type type = Aes256);
    ~XAesCipher() override;

    Type type() const { return m_type; }
    QByteArray key() const { return m_key.left(m_type / 8); }
    QByteArray iv() const { return m_iv; }

    int blockSize() const override;
    int paddingSize() const override;
    QSharedPointer<XCipherSession> createEncryptSession() const override;
    QSharedPointer<XCipherSession> createDecryptSession() const override;
    QByteArray encrypt(const QByteArray &data) const override;
    QByteArray decrypt(const QByteArray &data) const override;

    // The key size, key and IV in one block, encrypted by the wrapper.
    QByteArray toArchivedKey(const QSharedPointer<XCipher> &wrapper) const;
    static XAesCipherPtr fromArchivedKey(const QByteArray &data, const QSharedPointer<XCipher> &wrapper);

    // A 256-bit cipher with random key and IV, none of whose bytes is zero.
    static XAesCipherPtr generate();

    XAesCipherPtr sharedFromThis() const;

    // Fills size bytes from the source repeated cyclically; an empty source gives
    // index ^ fill mask. Exposed because stored data depends on this exact rule.
    static QByteArray fillBytes(const QByteArray &source, int size);

private:
    QByteArray crypt(const QByteArray &data, bool encrypting) const;

    QByteArray m_key;
    QByteArray m_iv;
    Type m_type;

    friend class XAesCipherSession;
};

// Streaming AES; made only by XAesCipher::createEncryptSession/createDecryptSession.
class MOVREL_EXPORT XAesCipherSession : public XCipherSession
{
public:
    ~XAesCipherSession() override;

    using XCipherSession::pushData;
    bool isValid() const override;
    void pushData(const char *data, qsizetype size) override;
    bool finalize() override;
    QByteArray pullResult() override;

private:
    XAesCipherSession(const XAesCipherPtr &cipher, bool encrypting);
    void release();

    XAesCipherPtr m_cipher;
    struct evp_cipher_ctx_st *m_context = nullptr;
    QByteArray m_output;
    bool m_failed = false;

    friend class XAesCipher;
};
