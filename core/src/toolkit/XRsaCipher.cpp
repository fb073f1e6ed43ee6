/*
 * Runs RSA over input of varying length by cutting it into chunks and passing each through one
 * OpenSSL EVP primitive, picked from the key half held and the direction. A cipher owns its key
 * and transforms an array in one call; a session takes data in pushes, keeps its cipher alive
 * through a shared pointer and gathers output until it is pulled. Both rely on the same Operation
 * class, set up once and applied per chunk. A session expects its pushData() calls, then
 * finalize(), then a last pullResult().
 */
#include "XRsaCipher.h"

#include "XOpenSslErrors_p.h"

#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <new>

namespace {

struct BioDeleter
{
    void operator()(BIO *bio) const { BIO_free(bio); }
};
using BioPtr = std::unique_ptr<BIO, BioDeleter>;

struct KeyContextDeleter
{
    void operator()(EVP_PKEY_CTX *context) const { EVP_PKEY_CTX_free(context); }
};
using KeyContextPtr = std::unique_ptr<EVP_PKEY_CTX, KeyContextDeleter>;

template<typename T>
T *orThrow(T *allocated)
{
    if (!allocated)
        throw std::bad_alloc();
    return allocated;
}

// A pass phrase held as UTF-8 and wiped when done, so it does not linger in freed memory.
class PassPhrase
{
public:
    explicit PassPhrase(const QString &text)
        : m_utf8(text.toUtf8())
    {
    }
    ~PassPhrase() { OPENSSL_cleanse(m_utf8.data(), size_t(m_utf8.size())); }
    // QByteArray is implicitly shared: while a copy existed, the non-const data() in the
    // destructor would detach and wipe a fresh duplicate instead of the shared bytes.
    PassPhrase(const PassPhrase &) = delete;
    PassPhrase &operator=(const PassPhrase &) = delete;

    bool isEmpty() const { return m_utf8.isEmpty(); }
    const char *data() const { return m_utf8.constData(); }
    int size() const { return int(m_utf8.size()); }

    // OpenSSL's pass-phrase callback. Answers with the phrase, or refuses when it is
    // empty: OpenSSL's default callback would otherwise prompt on the terminal.
    static int provide(char *buffer, int capacity, int, void *user)
    {
        const auto *phrase = static_cast<const PassPhrase *>(user);
        // A phrase longer than the buffer is refused rather than cut, since a cut one would be a
        // different phrase.
        if (!phrase || phrase->isEmpty() || phrase->size() > capacity)
            return -1;
        memcpy(buffer, phrase->data(), size_t(phrase->size()));
        return phrase->size();
    }

private:
    QByteArray m_utf8;
};

// The BIO reads straight from the array's memory without copying it, so data must outlive the
// returned pointer.
BioPtr memoryBuffer(const QByteArray &data)
{
    return BioPtr(orThrow(BIO_new_mem_buf(data.constData(), int(data.size()))));
}

// The pointer leads into the BIO's own buffer; the returned array is a deep copy and outlives the
// BIO.
QByteArray contentOf(BIO *bio)
{
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return size > 0 ? QByteArray(data, size) : QByteArray();
}

} // namespace

// One RSA primitive with PKCS#1 v1.5 padding through the EVP interface. Encrypting
// with the private half is a raw signature (no digest) and decrypting with the
// public half its recovery, which are exactly the classic private-encrypt and
// public-decrypt primitives the stored key blocks use.
class XRsaCipherSession::Operation
{
public:
    Operation(EVP_PKEY *key, bool isPrivate, bool encrypting)
        : m_context(EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr))
        , m_kind(kindFor(isPrivate, encrypting))
    {
        // The padding can only be set once init() has chosen the operation. If either step fails
        // the context is dropped, and apply() then answers -1 for each chunk, so the constructor
        // needs no error channel of its own.
        if (!m_context || init() != 1 || EVP_PKEY_CTX_set_rsa_padding(m_context.get(), RSA_PKCS1_PADDING) != 1)
            m_context.reset();
        ERR_clear_error();
    }

    // Bytes written to out (which holds at least one key block), or -1.
    int apply(const uchar *in, size_t size, uchar *out, size_t capacity)
    {
        if (!m_context)
            return -1;
        // In and out parameter: OpenSSL reads the room available here and replaces it with the
        // bytes produced.
        size_t written = capacity;
        int result = 0;
        switch (m_kind) {
        case Kind::PrivateEncrypt:
            result = EVP_PKEY_sign(m_context.get(), out, &written, in, size);
            break;
        case Kind::PublicEncrypt:
            result = EVP_PKEY_encrypt(m_context.get(), out, &written, in, size);
            break;
        case Kind::PrivateDecrypt:
            result = EVP_PKEY_decrypt(m_context.get(), out, &written, in, size);
            break;
        case Kind::PublicDecrypt:
            result = EVP_PKEY_verify_recover(m_context.get(), out, &written, in, size);
            break;
        }
        // EVP calls report failure as 0 or a negative number, so success is tested as exactly 1.
        return result == 1 ? int(written) : dropOpenSslErrors(-1);
    }

private:
    enum class Kind { PrivateEncrypt, PublicEncrypt, PrivateDecrypt, PublicDecrypt };

    // Maps key half and direction to the EVP call: a public cipher that decrypts gets
    // PublicDecrypt, which recovers the data a private cipher signed.
    static Kind kindFor(bool isPrivate, bool encrypting)
    {
        if (encrypting)
            return isPrivate ? Kind::PrivateEncrypt : Kind::PublicEncrypt;
        return isPrivate ? Kind::PrivateDecrypt : Kind::PublicDecrypt;
    }

    int init()
    {
        switch (m_kind) {
        case Kind::PrivateEncrypt:
            return EVP_PKEY_sign_init(m_context.get());
        case Kind::PublicEncrypt:
            return EVP_PKEY_encrypt_init(m_context.get());
        case Kind::PrivateDecrypt:
            return EVP_PKEY_decrypt_init(m_context.get());
        case Kind::PublicDecrypt:
            return EVP_PKEY_verify_recover_init(m_context.get());
        }
        return 0;
    }

    KeyContextPtr m_context;
    Kind m_kind;
};

XRsaCipher::XRsaCipher(evp_pkey_st *key, bool isPrivate)
    : m_key(orThrow(key))
    , m_isPrivate(isPrivate)
{
}

XRsaCipher::~XRsaCipher()
{
    EVP_PKEY_free(m_key);
}

int XRsaCipher::blockSize() const
{
    return EVP_PKEY_get_size(m_key);
}

int XRsaCipher::paddingSize() const
{
    // The padding takes a zero byte, a type byte, at least eight filler bytes and a zero
    // separator: 1 + 1 + 8 + 1 = 11.
    return Pkcs1Padding;
}

// With a 2048-bit key a block is 256 bytes and an encrypting chunk 256 - 11 = 245. So 600 bytes go
// in as 245, 245 and 110 and come out as three blocks, 768 bytes; decrypting cuts those at 256 and
// joins the pieces back to 600. One failed chunk makes the whole result empty, which looks the
// same as the result for empty input.
QByteArray XRsaCipher::transformAll(const QByteArray &data, bool encrypting) const
{
    if (data.isEmpty())
        return {};
    const int block = blockSize();
    const int chunk = encrypting ? block - Pkcs1Padding : block;
    // A key of 11 bytes or less leaves no room for data, and the loop below would not advance.
    if (chunk <= 0)
        return {};
    XRsaCipherSession::Operation operation(m_key, m_isPrivate, encrypting);
    QByteArray output;
    output.reserve((data.size() / chunk + 1) * block);
    for (qsizetype offset = 0; offset < data.size(); offset += chunk) {
        const qsizetype start = output.size();
        // OpenSSL needs room for a whole block even when it yields less, so the array grows by one
        // block and is cut back to what was written, for example from 256 to 245 when decrypting a
        // full chunk.
        output.resize(start + block);
        const int written = operation.apply(reinterpret_cast<const uchar *>(data.constData()) + offset,
                                            size_t(qMin<qsizetype>(chunk, data.size() - offset)),
                                            reinterpret_cast<uchar *>(output.data()) + start, size_t(block));
        if (written < 0)
            return {};
        output.truncate(start + written);
    }
    return output;
}

QByteArray XRsaCipher::encrypt(const QByteArray &data) const
{
    return transformAll(data, true);
}

QByteArray XRsaCipher::decrypt(const QByteArray &data) const
{
    return transformAll(data, false);
}

// The session stores the shared pointer, so the key stays alive even if the caller lets go of the
// cipher first. Without a shared pointer to this object no session is made.
QSharedPointer<XCipherSession> XRsaCipher::createEncryptSession() const
{
    const XRsaCipherPtr self = sharedFromThis();
    if (!self)
        return {};
    return QSharedPointer<XCipherSession>(new XRsaCipherSession(self, true));
}

QSharedPointer<XCipherSession> XRsaCipher::createDecryptSession() const
{
    const XRsaCipherPtr self = sharedFromThis();
    if (!self)
        return {};
    return QSharedPointer<XCipherSession>(new XRsaCipherSession(self, false));
}

XRsaCipherPtr XRsaCipher::sharedFromThis() const
{
    return qSharedPointerCast<XRsaCipher>(XCipher::sharedFromThis().constCast<XCipher>());
}

// A private key is encoded as its public half and decoded into a separate key, so the new cipher
// shares nothing with this one and can be handed out without the private part.
XRsaCipherPtr XRsaCipher::toPublicCipher() const
{
    if (!m_isPrivate)
        return sharedFromThis();
    // The SubjectPublicKeyInfo encoding carries exactly the modulus and public exponent.
    unsigned char *encoded = nullptr;
    const int size = i2d_PUBKEY(m_key, &encoded);
    if (size <= 0)
        return dropOpenSslErrors(XRsaCipherPtr());
    // Decoding moves the pointer it is given; working on a copy keeps the start of the buffer for
    // OPENSSL_free().
    const unsigned char *cursor = encoded;
    EVP_PKEY *publicKey = d2i_PUBKEY(nullptr, &cursor, size);
    OPENSSL_free(encoded);
    if (!publicKey)
        return dropOpenSslErrors(XRsaCipherPtr());
    return XRsaCipherPtr::create(publicKey, false);
}

XRsaCipherPtr XRsaCipher::generate(int bits)
{
    KeyContextPtr context(orThrow(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr)));
    EVP_PKEY *key = nullptr;
    // OpenSSL's default public exponent is 65537.
    if (EVP_PKEY_keygen_init(context.get()) != 1 || EVP_PKEY_CTX_set_rsa_keygen_bits(context.get(), bits) != 1
        || EVP_PKEY_generate(context.get(), &key) != 1) {
        // The key is still null when a step before generation failed, which EVP_PKEY_free()
        // accepts.
        EVP_PKEY_free(key);
        return dropOpenSslErrors(XRsaCipherPtr());
    }
    return XRsaCipherPtr::create(key, true);
}

XRsaCipherPtr XRsaCipher::fromPEM(const QByteArray &pem, const QString &passPhrase)
{
    const BioPtr bio = memoryBuffer(pem);
    EVP_PKEY *key = nullptr;
    bool isPrivateKey = false;
    // Matching the end of the header line covers several private forms, such as "BEGIN ENCRYPTED
    // PRIVATE KEY-----". Text with neither marker leaves the key null and takes the failure path
    // below.
    if (pem.contains("PRIVATE KEY-----")) {
        PassPhrase phrase(passPhrase);
        key = PEM_read_bio_PrivateKey(bio.get(), nullptr, &PassPhrase::provide, &phrase);
        isPrivateKey = true;
    } else if (pem.contains("PUBLIC KEY-----")) {
        key = PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr);
    }
    if (!key)
        return dropOpenSslErrors(XRsaCipherPtr());
    // The readers above accept other key types too, such as EC. No cipher has taken ownership yet,
    // so the key is freed here.
    if (!EVP_PKEY_is_a(key, "RSA")) {
        EVP_PKEY_free(key);
        return {};
    }
    return XRsaCipherPtr::create(key, isPrivateKey);
}

QByteArray XRsaCipher::toPEM(const QString &passPhrase) const
{
    const BioPtr bio(orThrow(BIO_new(BIO_s_mem())));
    int written = 0;
    if (m_isPrivate) {
        const PassPhrase phrase(passPhrase);
        // The phrase goes in directly (no callback), so OpenSSL never prompts;
        // without one the key is written unencrypted, as the caller asked.
        written = phrase.isEmpty()
            ? PEM_write_bio_PKCS8PrivateKey(bio.get(), m_key, nullptr, nullptr, 0, nullptr, nullptr)
            : PEM_write_bio_PKCS8PrivateKey(bio.get(), m_key, EVP_aes_256_cbc(), phrase.data(), phrase.size(),
                                            nullptr, nullptr);
    } else {
        written = PEM_write_bio_PUBKEY(bio.get(), m_key);
    }
    return written == 1 ? contentOf(bio.get()) : dropOpenSslErrors(QByteArray());
}

// For a 2048-bit key the chunk is 245 bytes when encrypting and 256 when decrypting. The operation
// is declared after the cipher, so it is destroyed before the session's hold on the key ends.
XRsaCipherSession::XRsaCipherSession(const XRsaCipherPtr &cipher, bool encrypting)
    : m_cipher(cipher)
    , m_operation(std::make_unique<Operation>(cipher->m_key, cipher->m_isPrivate, encrypting))
    , m_chunk(cipher->blockSize() - (encrypting ? XRsaCipher::Pkcs1Padding : 0))
{
}

// Nothing transformed after the last pull could be pulled any more, so the pending
// input is simply dropped.
XRsaCipherSession::~XRsaCipherSession() = default;

bool XRsaCipherSession::isValid() const
{
    // Failures, including an operation that could not be set up, surface in finalize() once data
    // has been transformed, not here.
    return true;
}

// Pending input is topped up first so that chunk borders do not depend on how the caller splits
// the data. With a chunk of 245 and 100 bytes pending, a push of 400 uses 145 to complete a chunk,
// transforms 245 more directly and leaves 10 pending.
void XRsaCipherSession::pushData(const char *data, qsizetype size)
{
    if (size <= 0 || m_chunk <= 0)
        return;
    m_output.reserve(m_output.size() + size + 2 * m_cipher->blockSize());
    if (!m_pending.isEmpty()) {
        const qsizetype taken = qMin<qsizetype>(m_chunk - m_pending.size(), size);
        m_pending.append(data, taken);
        data += taken;
        size -= taken;
        if (m_pending.size() < m_chunk)
            return;
        transform(m_pending.constData(), m_pending.size());
        m_pending.clear();
    }
    // A full last chunk stays pending: finalize (or the next push) decides where the data ends.
    while (size > m_chunk) {
        transform(data, m_chunk);
        data += m_chunk;
        size -= m_chunk;
    }
    m_pending.append(data, size);
}

// Appends to the gathered output. The callers here pass at most one chunk, so the loop runs once
// per call.
void XRsaCipherSession::transform(const char *data, qsizetype size)
{
    const int block = m_cipher->blockSize();
    for (qsizetype offset = 0; offset < size; offset += m_chunk) {
        const qsizetype start = m_output.size();
        m_output.resize(start + block);
        const int written = m_operation->apply(reinterpret_cast<const uchar *>(data) + offset,
                                               size_t(qMin<qsizetype>(m_chunk, size - offset)),
                                               reinterpret_cast<uchar *>(m_output.data()) + start, size_t(block));
        if (written < 0) {
            // A failed block voids everything gathered so far; later blocks still count.
            m_output.clear();
            // Not reset anywhere, so finalize() reports the failure even when later blocks
            // succeed.
            m_failed = true;
            return;
        }
        m_output.truncate(start + written);
    }
}

// Transforms the remainder, which may be shorter than a chunk. Its output still has to be fetched
// with pullResult().
bool XRsaCipherSession::finalize()
{
    if (!m_pending.isEmpty()) {
        transform(m_pending.constData(), m_pending.size());
        m_pending.clear();
    }
    return !m_failed;
}

QByteArray XRsaCipherSession::pullResult()
{
    return std::exchange(m_output, QByteArray());
}
