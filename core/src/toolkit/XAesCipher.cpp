/*
 * Encrypts and decrypts with AES in CBC mode through OpenSSL's EVP calls, in one call or as a
 * stream. The constructors stretch key and IV to fixed sizes, and both paths read these same
 * members, so equal input gives equal output either way. A session comes from a cipher held by a
 * QSharedPointer, takes pieces through pushData, gathers their output until pullResult takes it,
 * and is closed by finalize. Its context pointer doubles as its state: null means finished or
 * failed, and m_failed tells which.
 */
#include "XAesCipher.h"

#include "XOpenSslErrors_p.h"

#include <QDebug>
#include <QRandomGenerator64>
#include <QtEndian>

#include <openssl/evp.h>

#include <limits>
#include <memory>

namespace {

// Both constants are part of the stored formats: token-sealed files and stored
// secrets carry no IV, and an empty password must give the same key on every
// build. Changing either makes existing data unreadable.
constexpr char kFormatIv[XAesCipher::IvSize + 1] = "Mv7qR2xKp9Lz4TbW";
constexpr char kFillMask = 0x5a;

constexpr int kBlock = 16;

const EVP_CIPHER *cipherFor(XAesCipher::Type type)
{
    return type == XAesCipher::Aes128 ? EVP_aes_128_cbc() : EVP_aes_256_cbc();
}

// Any value other than Aes128 counts as Aes256, so m_type / 8 is either 16 or 32 and fits
// KeyCapacity.
XAesCipher::Type normalized(XAesCipher::Type type)
{
    return type == XAesCipher::Aes128 ? XAesCipher::Aes128 : XAesCipher::Aes256;
}

struct ContextDeleter
{
    void operator()(EVP_CIPHER_CTX *context) const { EVP_CIPHER_CTX_free(context); }
};
using ContextPtr = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// Room for what one update over size bytes can produce.
qsizetype outputRoom(qsizetype size)
{
    // Up to 15 bytes held from earlier updates can complete one more block: 1 byte may release 16,
    // and 20 bytes get room for 32. In crypt the spare block also takes what the final call
    // writes.
    return (size / kBlock) * kBlock + kBlock;
}

// OpenSSL takes these lengths as int; the margin of two blocks keeps the output size within int as
// well.
constexpr qsizetype kLargestInput = std::numeric_limits<int>::max() - 2 * kBlock;

uchar *bytes(QByteArray &data)
{
    return reinterpret_cast<uchar *>(data.data());
}

const uchar *bytes(const char *data)
{
    return reinterpret_cast<const uchar *>(data);
}

} // namespace

XAesCipher::XAesCipher(const QByteArray &key, Type type)
    : XAesCipher(key, QByteArray(kFormatIv, IvSize), type)
{
}

XAesCipher::XAesCipher(const QByteArray &key, const QByteArray &iv, Type type)
    : m_key(KeyCapacity, '\0')
    , m_iv(fillBytes(iv, IvSize))
    , m_type(normalized(type))
{
    // fillBytes returns exactly the replaced length, so m_key stays 32 bytes long; for Aes128 the
    // last 16 remain zero and key() leaves them out.
    m_key.replace(0, m_type / 8, fillBytes(key, m_type / 8));
}

XAesCipher::~XAesCipher() = default;

QByteArray XAesCipher::fillBytes(const QByteArray &source, int size)
{
    QByteArray result(size, '\0');
    // Source "abc" with size 16 gives "abcabcabcabcabca"; a source longer than size is cut.
    for (int i = 0; i < size; ++i)
        result[i] = source.isEmpty() ? char(i ^ kFillMask) : source.at(i % source.size());
    return result;
}

int XAesCipher::blockSize() const
{
    return kBlock;
}

int XAesCipher::paddingSize() const
{
    return 1;
}

QByteArray XAesCipher::crypt(const QByteArray &data, bool encrypting) const
{
    if (data.size() > kLargestInput)
        return {};
    ContextPtr context(EVP_CIPHER_CTX_new());
    if (!context)
        return {};
    if (EVP_CipherInit_ex(context.get(), cipherFor(m_type), nullptr, bytes(m_key.constData()),
                          bytes(m_iv.constData()), encrypting ? 1 : 0) != 1) {
        return dropOpenSslErrors(QByteArray());
    }
    QByteArray output(outputRoom(data.size()), Qt::Uninitialized);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), bytes(output), &written, bytes(data.constData()), int(data.size())) != 1)
        return dropOpenSslErrors(QByteArray());
    int finalWritten = 0;
    // A wrong key or damaged data ends here, in the padding check.
    if (EVP_CipherFinal_ex(context.get(), bytes(output) + written, &finalWritten) != 1)
        return dropOpenSslErrors(QByteArray());
    output.truncate(written + finalWritten);
    return output;
}

QByteArray XAesCipher::encrypt(const QByteArray &data) const
{
    return crypt(data, true);
}

QByteArray XAesCipher::decrypt(const QByteArray &data) const
{
    return crypt(data, false);
}

QSharedPointer<XCipherSession> XAesCipher::createEncryptSession() const
{
    const XAesCipherPtr self = sharedFromThis();
    if (!self)
        return {};
    return QSharedPointer<XCipherSession>(new XAesCipherSession(self, true));
}

QSharedPointer<XCipherSession> XAesCipher::createDecryptSession() const
{
    const XAesCipherPtr self = sharedFromThis();
    if (!self)
        return {};
    return QSharedPointer<XCipherSession>(new XAesCipherSession(self, false));
}

XAesCipherPtr XAesCipher::sharedFromThis() const
{
    // The base hands out a pointer to const here, hence the constCast. A cipher not owned by a
    // QSharedPointer, such as the local one in PX::saveSecret, gives null and so cannot create
    // sessions.
    return qSharedPointerCast<XAesCipher>(XCipher::sharedFromThis().constCast<XCipher>());
}

QByteArray XAesCipher::toArchivedKey(const QSharedPointer<XCipher> &wrapper) const
{
    if (!wrapper)
        return {};
    // An Aes256 block has 2 + 32 + 16 = 50 bytes and starts with 01 00; an Aes128 block has 34 and
    // starts with 00 80.
    QByteArray block(2, '\0');
    qToBigEndian<quint16>(quint16(m_type), block.data());
    block += key();
    block += m_iv;
    return wrapper->encrypt(block);
}

XAesCipherPtr XAesCipher::fromArchivedKey(const QByteArray &data, const QSharedPointer<XCipher> &wrapper)
{
    if (!wrapper)
        return {};
    const QByteArray block = wrapper->decrypt(data);
    if (block.size() < 2)
        return {};
    const int bits = qFromBigEndian<quint16>(block.constData());
    if (bits != Aes128 && bits != Aes256)
        return {};
    const int keySize = bits / 8;
    if (block.size() < 2 + keySize + IvSize)
        return {};
    return XAesCipherPtr::create(block.mid(2, keySize), block.mid(2 + keySize, IvSize), Type(bits));
}

XAesCipherPtr XAesCipher::generate()
{
    QByteArray material(KeyCapacity + IvSize, Qt::Uninitialized);
    QRandomGenerator64 *random = QRandomGenerator64::global();
    for (char &byte : material) {
        // Scales a 32-bit draw onto 1..255: a zero byte never appears.
        const quint32 draw = random->QRandomGenerator::generate();
        // The product needs 64 bits: the largest draw, 2^32 - 1, scales to 254 and the added 1
        // makes 255, while draw 0 gives 1.
        byte = char((quint64(draw) * 255) / (quint64(1) << 32) + 1);
    }
    return XAesCipherPtr::create(material.left(KeyCapacity), material.mid(KeyCapacity), Aes256);
}

XAesCipherSession::XAesCipherSession(const XAesCipherPtr &cipher, bool encrypting)
    : m_cipher(cipher)
    , m_context(EVP_CIPHER_CTX_new())
{
    if (!m_context) {
        qWarning() << "[FAIL] fail to allocate aes cipher session";
        m_failed = true;
        return;
    }
    const int result = EVP_CipherInit_ex(m_context, cipherFor(cipher->m_type), nullptr,
                                         bytes(cipher->m_key.constData()), bytes(cipher->m_iv.constData()),
                                         encrypting ? 1 : 0);
    if (result != 1) {
        qWarning() << "[FAIL] fail to init aes cipher session, err:" << result;
        // Set before release, which calls dropOpenSslErrors only when m_failed is set.
        m_failed = true;
        release();
    }
}

XAesCipherSession::~XAesCipherSession()
{
    // Finishing here could produce nothing anyone can pull; it would only log a
    // failure for a stream that was simply abandoned early.
    release();
}

void XAesCipherSession::release()
{
    EVP_CIPHER_CTX_free(m_context);
    m_context = nullptr;
    if (m_failed)
        dropOpenSslErrors();
}

bool XAesCipherSession::isValid() const
{
    return m_context != nullptr;
}

void XAesCipherSession::pushData(const char *data, qsizetype size)
{
    if (!m_context || size <= 0)
        return;
    if (size > kLargestInput) {
        qWarning() << "[FAIL] fail to push data to aes cipher session, err:" << 0;
        m_failed = true;
        release();
        return;
    }
    // New output goes behind what has not been pulled yet; on failure, written is 0 and the
    // truncate below keeps just that earlier output.
    const qsizetype start = m_output.size();
    m_output.resize(start + outputRoom(size));
    int written = 0;
    const int result = EVP_CipherUpdate(m_context, bytes(m_output) + start, &written, bytes(data), int(size));
    if (result != 1) {
        qWarning() << "[FAIL] fail to push data to aes cipher session, err:" << result;
        written = 0;
        m_failed = true;
        release();
    }
    m_output.truncate(start + written);
}

bool XAesCipherSession::finalize()
{
    // On a closed session a repeated call reports the known outcome and appends nothing.
    if (!m_context)
        return !m_failed;
    // The final call writes at most one block: 16 bytes when encrypting, held data plus padding,
    // and 0 to 15 when decrypting.
    uchar last[kBlock];
    int written = 0;
    const int result = EVP_CipherFinal_ex(m_context, last, &written);
    if (result == 1)
        m_output.append(reinterpret_cast<const char *>(last), written);
    else
        qWarning() << "[FAIL] fail to finalize aes cipher session, err:" << result;
    m_failed = result != 1;
    release();
    return !m_failed;
}

// Decrypted pieces can be pulled before finalize, but only its result tells whether the stream
// ended cleanly.
QByteArray XAesCipherSession::pullResult()
{
    return std::exchange(m_output, QByteArray());
}
