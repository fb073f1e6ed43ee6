#include "XAesCipher.h"
#include "XRsaCipher.h"

#include <QtEndian>
#include <QTest>

#include <openssl/err.h>

namespace {

QByteArray bytesOf(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 31 + 7) & 0xff);
    return data;
}

// Feeds the data in pieces of the given size, pulling after every push.
QByteArray runSession(const QSharedPointer<XCipherSession> &session, const QByteArray &data, int piece)
{
    QByteArray output;
    for (qsizetype offset = 0; offset < data.size(); offset += piece) {
        session->pushData(data.mid(offset, piece));
        output += session->pullResult();
    }
    session->finalize();
    return output + session->pullResult();
}

QByteArray archivedBlock(quint16 bits, int keyAndIvBytes)
{
    QByteArray block(2, '\0');
    qToBigEndian(bits, block.data());
    return block + QByteArray(keyAndIvBytes, 'k');
}

} // namespace

class TestCiphers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void aesKnownAnswers_data();
    void aesKnownAnswers();
    void aesPaddedLengths_data();
    void aesPaddedLengths();
    void aesRejectsDamagedInput_data();
    void aesRejectsDamagedInput();
    void fillRuleRepeatsTheSource_data();
    void fillRuleRepeatsTheSource();
    void fillRuleOfAnEmptySourceIsNotZero();
    void sessionsMatchOneShot_data();
    void sessionsMatchOneShot();
    void aesSessionReportsDamagedEnd();
    void sessionNeedsASharedCipher();
    void textFormsRoundTrip();
    void generatedAesKeysHaveNoZeroByte();

    void rsaRoundTrips_data();
    void rsaRoundTrips();
    void rsaSessionHoldsBackAFullChunk();
    void rsaRefusesAnUnusableKeySize();
    void publicCipherOfAPublicCipherIsItself();
    void pemRoundTrips_data();
    void pemRoundTrips();
    void pemFailures_data();
    void pemFailures();

    void archivedKeyRoundTrip();
    void archivedKeyRejectsBadBlocks_data();
    void archivedKeyRejectsBadBlocks();

private:
    XRsaCipherPtr m_private;
    XRsaCipherPtr m_public;
};

void TestCiphers::initTestCase()
{
    m_private = XRsaCipher::generate(2048);
    QVERIFY(m_private);
    QVERIFY(m_private->isPrivate());
    m_public = m_private->toPublicCipher();
    QVERIFY(m_public);
    QVERIFY(!m_public->isPrivate());
    QCOMPARE(m_private->blockSize(), 256);
}

void TestCiphers::aesKnownAnswers_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("iv");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("cipher");

    // CBC vectors published with the NIST modes-of-operation recommendation.
    const QByteArray iv = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
    const QByteArray plain = QByteArray::fromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    QTest::newRow("aes-128-cbc") << 128 << QByteArray::fromHex("2b7e151628aed2a6abf7158809cf4f3c") << iv << plain
                                 << QByteArray::fromHex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2");
    QTest::newRow("aes-256-cbc")
        << 256 << QByteArray::fromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4") << iv << plain
        << QByteArray::fromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d");
}

void TestCiphers::aesKnownAnswers()
{
    QFETCH(int, type);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, iv);
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, cipher);

    const XAesCipher aes(key, iv, XAesCipher::Type(type));
    const QByteArray encrypted = aes.encrypt(plain);
    // Whole blocks of input gain one full block of padding.
    QCOMPARE(encrypted.size(), plain.size() + 16);
    QCOMPARE(encrypted.left(plain.size()).toHex(), cipher.toHex());
    QCOMPARE(aes.decrypt(encrypted), plain);
}

void TestCiphers::aesPaddedLengths_data()
{
    QTest::addColumn<int>("plainSize");
    QTest::addColumn<int>("encryptedSize");
    QTest::newRow("0 bytes") << 0 << 16;
    QTest::newRow("1 byte") << 1 << 16;
    QTest::newRow("15 bytes") << 15 << 16;
    QTest::newRow("16 bytes") << 16 << 32;
    QTest::newRow("17 bytes") << 17 << 32;
}

void TestCiphers::aesPaddedLengths()
{
    QFETCH(int, plainSize);
    QFETCH(int, encryptedSize);
    const XAesCipher aes("password");
    const QByteArray plain = bytesOf(plainSize);
    const QByteArray encrypted = aes.encrypt(plain);
    QCOMPARE(encrypted.size(), encryptedSize);
    QCOMPARE(aes.decrypt(encrypted), plain);
}

void TestCiphers::aesRejectsDamagedInput_data()
{
    QTest::addColumn<QByteArray>("input");
    const XAesCipher aes("password");
    const QByteArray encrypted = aes.encrypt("attack at dawn");
    QTest::newRow("15 bytes") << QByteArray(15, 'x');
    QTest::newRow("truncated") << encrypted.left(encrypted.size() - 1);
    QTest::newRow("wrong key") << XAesCipher("another").encrypt("attack at dawn");
}

void TestCiphers::aesRejectsDamagedInput()
{
    QFETCH(QByteArray, input);
    QVERIFY(XAesCipher("password").decrypt(input).isEmpty());
    // Nothing stale is left for the next OpenSSL user of this thread.
    QCOMPARE(ERR_peek_error(), 0UL);
}

void TestCiphers::fillRuleRepeatsTheSource_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("key");
    QTest::newRow("5-byte password, 256 bits") << QByteArray("abcde") << 256 << QByteArray("abcde").repeated(6) + "ab";
    QTest::newRow("16-byte key, 256 bits") << QByteArray("0123456789abcdef") << 256
                                           << QByteArray("0123456789abcdef").repeated(2);
    QTest::newRow("long key, 128 bits") << QByteArray("0123456789abcdefXYZ") << 128 << QByteArray("0123456789abcdef");
}

void TestCiphers::fillRuleRepeatsTheSource()
{
    QFETCH(QByteArray, source);
    QFETCH(int, type);
    QFETCH(QByteArray, key);
    const XAesCipher filled(source, XAesCipher::Type(type));
    QCOMPARE(filled.key(), key);
    // The same bytes given explicitly encrypt identically.
    QCOMPARE(filled.encrypt("payload"), XAesCipher(key, filled.iv(), XAesCipher::Type(type)).encrypt("payload"));
    QCOMPARE(XAesCipher("k", "abc").iv(), QByteArray("abcabcabcabcabca"));
}

void TestCiphers::fillRuleOfAnEmptySourceIsNotZero()
{
    const QByteArray key = XAesCipher(QByteArray()).key();
    QCOMPARE(key.size(), 32);
    const char mask = key.at(0);
    QVERIFY(mask != 0);
    for (int i = 0; i < key.size(); ++i)
        QCOMPARE(char(key.at(i) ^ i), mask);
    // The built-in IV is fixed and holds no zero byte.
    const QByteArray iv = XAesCipher(QByteArray()).iv();
    QCOMPARE(iv.size(), 16);
    QVERIFY(!iv.contains('\0'));
    QCOMPARE(XAesCipher("other").iv(), iv);
}

void TestCiphers::sessionsMatchOneShot_data()
{
    QTest::addColumn<int>("piece");
    for (int piece : {1, 7, 16, 17, 245, 246, 1000})
        QTest::addRow("pieces of %d", piece) << piece;
}

void TestCiphers::sessionsMatchOneShot()
{
    QFETCH(int, piece);
    const QByteArray plain = bytesOf(1000);

    const auto aes = XAesCipherPtr::create("session key");
    const QByteArray encrypted = aes->encrypt(plain);
    QCOMPARE(runSession(aes->createEncryptSession(), plain, piece), encrypted);
    QCOMPARE(runSession(aes->createDecryptSession(), encrypted, piece), plain);

    // Encrypting with the private half is deterministic, so the blocks compare exactly.
    const QByteArray sealed = m_private->encrypt(plain);
    QCOMPARE(runSession(m_private->createEncryptSession(), plain, piece), sealed);
    QCOMPARE(runSession(m_public->createDecryptSession(), sealed, piece), plain);
}

void TestCiphers::aesSessionReportsDamagedEnd()
{
    const auto aes = XAesCipherPtr::create("session key");
    const QSharedPointer<XCipherSession> session = aes->createDecryptSession();
    QVERIFY(session->isValid());
    session->pushData(bytesOf(15));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[FAIL\\] fail to finalize aes cipher session, err: 0$"));
    QVERIFY(!session->finalize());
    QVERIFY(!session->isValid());
    QCOMPARE(ERR_peek_error(), 0UL);
    QVERIFY(session->pullResult().isEmpty());
    // Pushes after the end are ignored.
    session->pushData(bytesOf(32));
    QVERIFY(session->pullResult().isEmpty());
}

void TestCiphers::sessionNeedsASharedCipher()
{
    const XAesCipher plainObject("key");
    QVERIFY(!plainObject.createEncryptSession());
    QVERIFY(!plainObject.sharedFromThis());
    const auto shared = XAesCipherPtr::create("key");
    QCOMPARE(shared->sharedFromThis(), shared);
}

void TestCiphers::textFormsRoundTrip()
{
    const QString text = QStringLiteral("Grüße, 世界 'quoted'");
    const XAesCipher aes("password");
    const QString sealed = aes.encryptString(text);
    QVERIFY(sealed.endsWith(QLatin1Char('=')) || sealed.size() % 4 == 0);
    QCOMPARE(aes.decryptString(sealed), text);
    // Characters outside the Base64 alphabet are skipped.
    QCOMPARE(aes.decryptString(sealed.left(8) + QStringLiteral("\n") + sealed.mid(8)), text);
    QVERIFY(XAesCipher("wrong").decryptString(sealed).isEmpty());
    QCOMPARE(m_public->decryptString(m_private->encryptString(text)), text);
}

void TestCiphers::generatedAesKeysHaveNoZeroByte()
{
    QSet<QByteArray> keys;
    for (int i = 0; i < 200; ++i) {
        const XAesCipherPtr aes = XAesCipher::generate();
        QCOMPARE(aes->type(), XAesCipher::Aes256);
        QVERIFY(!aes->key().contains('\0'));
        QVERIFY(!aes->iv().contains('\0'));
        keys.insert(aes->key() + aes->iv());
    }
    QCOMPARE(keys.size(), 200);
}

void TestCiphers::rsaRoundTrips_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("encryptedSize");
    QTest::addColumn<bool>("privateEncrypts");
    for (bool privateEncrypts : {true, false}) {
        const char *way = privateEncrypts ? "private->public" : "public->private";
        QTest::addRow("%s 1 byte", way) << 1 << 256 << privateEncrypts;
        QTest::addRow("%s 245 bytes", way) << 245 << 256 << privateEncrypts;
        QTest::addRow("%s 246 bytes", way) << 246 << 512 << privateEncrypts;
        QTest::addRow("%s 500 bytes", way) << 500 << 768 << privateEncrypts;
    }
}

void TestCiphers::rsaRoundTrips()
{
    QFETCH(int, size);
    QFETCH(int, encryptedSize);
    QFETCH(bool, privateEncrypts);
    const XRsaCipherPtr encrypter = privateEncrypts ? m_private : m_public;
    const XRsaCipherPtr decrypter = privateEncrypts ? m_public : m_private;
    const QByteArray plain = bytesOf(size);
    const QByteArray encrypted = encrypter->encrypt(plain);
    QCOMPARE(encrypted.size(), encryptedSize);
    QCOMPARE(decrypter->decrypt(encrypted), plain);
    // The same half cannot open what it sealed.
    QVERIFY(encrypter->decrypt(encrypted).isEmpty());
    QVERIFY(encrypter->encrypt(QByteArray()).isEmpty());
}

void TestCiphers::rsaSessionHoldsBackAFullChunk()
{
    const QSharedPointer<XCipherSession> session = m_private->createEncryptSession();
    QVERIFY(session->isValid());
    session->pushData(bytesOf(245));
    QVERIFY(session->pullResult().isEmpty());
    QVERIFY(session->finalize());
    QCOMPARE(session->pullResult().size(), 256);

    const QSharedPointer<XCipherSession> another = m_private->createEncryptSession();
    another->pushData(bytesOf(246));
    QCOMPARE(another->pullResult().size(), 256);
    QVERIFY(another->finalize());
    QCOMPARE(another->pullResult().size(), 256);
}

void TestCiphers::rsaRefusesAnUnusableKeySize()
{
    QVERIFY(!XRsaCipher::generate(100));
}

void TestCiphers::publicCipherOfAPublicCipherIsItself()
{
    QCOMPARE(m_public->toPublicCipher(), m_public);
}

void TestCiphers::pemRoundTrips_data()
{
    QTest::addColumn<bool>("usePrivate");
    QTest::addColumn<QString>("passPhrase");
    QTest::addColumn<QByteArray>("marker");
    QTest::newRow("private, pass phrase") << true << QStringLiteral("Zq9 pässwörd") << QByteArray("-----BEGIN ENCRYPTED PRIVATE KEY-----");
    QTest::newRow("private, no pass phrase") << true << QString() << QByteArray("-----BEGIN PRIVATE KEY-----");
    QTest::newRow("public") << false << QString() << QByteArray("-----BEGIN PUBLIC KEY-----");
}

void TestCiphers::pemRoundTrips()
{
    QFETCH(bool, usePrivate);
    QFETCH(QString, passPhrase);
    QFETCH(QByteArray, marker);
    const XRsaCipherPtr original = usePrivate ? m_private : m_public;
    const QByteArray pem = original->toPEM(passPhrase);
    QVERIFY(pem.startsWith(marker));
    const XRsaCipherPtr restored = XRsaCipher::fromPEM(pem, passPhrase);
    QVERIFY(restored);
    QCOMPARE(restored->isPrivate(), usePrivate);
    // Same key: what one half seals the restored other half opens, and vice versa.
    const QByteArray plain = bytesOf(300);
    const XRsaCipherPtr counterpart = usePrivate ? m_public : m_private;
    QCOMPARE(counterpart->decrypt(restored->encrypt(plain)), plain);
    QCOMPARE(restored->decrypt(counterpart->encrypt(plain)), plain);
}

void TestCiphers::pemFailures_data()
{
    QTest::addColumn<QByteArray>("pem");
    QTest::addColumn<QString>("passPhrase");
    const QByteArray encrypted = m_private->toPEM(QStringLiteral("right phrase"));
    QTest::newRow("wrong pass phrase") << encrypted << QStringLiteral("wrong phrase");
    // Must fail rather than ask on the terminal.
    QTest::newRow("encrypted key, empty pass phrase") << encrypted << QString();
    QTest::newRow("no marker") << QByteArray("just some text") << QString();
    QTest::newRow("damaged public key")
        << QByteArray("-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n") << QString();
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestCiphers::pemFailures()
{
    QFETCH(QByteArray, pem);
    QFETCH(QString, passPhrase);
    QVERIFY(!XRsaCipher::fromPEM(pem, passPhrase));
}

void TestCiphers::archivedKeyRoundTrip()
{
    const XAesCipherPtr aes = XAesCipher::generate();
    const QByteArray archived = aes->toArchivedKey(m_private);
    QCOMPARE(archived.size(), 256);
    QCOMPARE(m_public->decrypt(archived).size(), 50);
    const XAesCipherPtr restored = XAesCipher::fromArchivedKey(archived, m_public);
    QVERIFY(restored);
    const QByteArray plain = bytesOf(100);
    QCOMPARE(restored->decrypt(aes->encrypt(plain)), plain);

    const auto short128 = XAesCipherPtr::create("sixteen byte key", "sixteen byte iv.", XAesCipher::Aes128);
    const XAesCipherPtr restored128 = XAesCipher::fromArchivedKey(short128->toArchivedKey(m_private), m_public);
    QVERIFY(restored128);
    QCOMPARE(restored128->type(), XAesCipher::Aes128);
    QCOMPARE(restored128->decrypt(short128->encrypt(plain)), plain);
}

void TestCiphers::archivedKeyRejectsBadBlocks_data()
{
    QTest::addColumn<QByteArray>("archived");
    QTest::addColumn<bool>("withWrapper");
    QTest::newRow("256 bits, 48 bytes") << m_private->encrypt(archivedBlock(256, 46)) << true;
    QTest::newRow("192 bits") << m_private->encrypt(archivedBlock(192, 40)) << true;
    QTest::newRow("one byte") << m_private->encrypt("x") << true;
    QTest::newRow("garbage") << bytesOf(256) << true;
    QTest::newRow("no wrapper") << m_private->encrypt(archivedBlock(256, 48)) << false;
}

void TestCiphers::archivedKeyRejectsBadBlocks()
{
    QFETCH(QByteArray, archived);
    QFETCH(bool, withWrapper);
    QVERIFY(!XAesCipher::fromArchivedKey(archived, withWrapper ? m_public : XRsaCipherPtr()));
}

QTEST_GUILESS_MAIN(TestCiphers)
#include "tst_ciphers.moc"
