/*
 * Seals data with XSealWriter, opens it with XSealReader and checks the container's layout and how
 * each side fails. A container has a 4-byte header, in RSA mode a 256-byte key block, then a
 * 16-byte check block and the padded AES payload. A non-empty token selects token mode, an empty
 * one RSA mode. Most tests use seal() and unseal(), which work in memory. The RSA keys in
 * XSealKeys are shared by the whole process: initTestCase() sets them, and tests that change them
 * put them back.
 */
#include "XAesCipher.h"
#include "XSealKeys.h"
#include "RefusingDevice.h"
#include "XSealReader.h"
#include "XSealWriter.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kToken = QStringLiteral("token of the test");

// Repeatable data: the values start 17, 148, 23 and repeat after 256 bytes. Byte i does not depend
// on the size, so a shorter result is a prefix of a longer one.
QByteArray bytesOf(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 131 + 17) & 0xff);
    return data;
}

// Returns the finished container, or nothing if any step failed. The buffer is declared outside
// the writer's scope, so it outlives the writer.
QByteArray seal(const QByteArray &payload, const QString &token)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        XSealWriter writer(&buffer, token);
        if (!writer.isValid() || writer.write(payload) != payload.size())
            return {};
        // Closing writes the last, padded block, which can still fail, so validity is asked again
        // afterwards.
        writer.close();
        if (!writer.isValid())
            return {};
    }
    return buffer.data();
}

// valid tells whether the header was accepted, damaged whether the payload ended badly. Both can
// be true at once, because the end is looked at only while reading.
struct Unsealed
{
    bool valid = false;
    bool isPrivate = false;
    QByteArray payload;
    bool damaged = false;
};

// Reads the payload with one readAll() if piece is 0, otherwise in portions of at most that many
// bytes until one comes back empty.
Unsealed unseal(const QByteArray &container, const QString &token, qint64 piece = 0)
{
    QBuffer buffer;
    buffer.setData(container);
    buffer.open(QIODevice::ReadOnly);
    XSealReader reader(&buffer, token);
    Unsealed result{reader.isValid(), reader.isPrivate(), {}, false};
    if (!reader.isValid()) {
        return result;
    } else if (piece == 0) {
        result.payload = reader.readAll();
    } else {
        for (QByteArray part = reader.read(piece); !part.isEmpty(); part = reader.read(piece))
            result.payload += part;
    }
    // Asked after the reading, since damage at the end of the payload is not known before.
    result.damaged = reader.isDamaged();
    // A wrong error text is turned into a false payload, so the callers' payload checks fail
    // without a further field.
    if (result.damaged && reader.errorString() != QStringLiteral("damaged seal payload"))
        result.payload = "no error text";
    return result;
}

// A pipe-like source: bytes arrive when the test appends them, and the end comes
// only when the test says so.
class TrickleDevice : public QIODevice
{
public:
    TrickleDevice() { open(QIODevice::ReadOnly); }
    void append(const QByteArray &data) { m_data += data; }
    void finish() { m_finished = true; }
    bool isSequential() const override { return true; }
    // The base class may have buffered bytes already taken from m_data, so the end is reached only
    // when that buffer is empty too.
    bool atEnd() const override { return m_finished && m_data.isEmpty() && QIODevice::bytesAvailable() == 0; }
    qint64 bytesAvailable() const override { return m_data.size() + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // For a sequential device 0 means nothing for now and -1 means the end; the reader needs
        // this difference to know when the last block is final.
        if (m_data.isEmpty())
            return m_finished ? -1 : 0;
        const qint64 size = qMin<qint64>(maxSize, m_data.size());
        memcpy(data, m_data.constData(), size_t(size));
        m_data.remove(0, size);
        return size;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    bool m_finished = false;
};

} // namespace

class TestSeal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void roundTrips_data();
    void roundTrips();
    void emptyTokenContainerIsEmpty36Bytes();
    void rsaModeReadsWithAnyToken();
    void readingInPiecesMatchesReadingWhole_data();
    void readingInPiecesMatchesReadingWhole();
    void lastBytesWaitForTheEndOfTheSource();
    void pathFormsRoundTrip();
    void damagedHeadersAreRefused_data();
    void damagedHeadersAreRefused();
    void rsaModeNeedsKeys();
    void headerOnlyContainerReportsAnError();
    void damagedPayloadEndIsReported_data();
    void damagedPayloadEndIsReported();
    void bitFlipsNeverOverrun();
    void isPrivateOfPath();
    void refusingTargetFailsTheWriter();
    void failedWriterLeavesTheFileAlone();
    void sameTokenDiffersInCheckBlockOnly();
    void dataStreamReadsThrough();

private:
    // Shared by the tests that use real files, so each of them picks its own file names. The
    // folder is removed with the test object.
    QTemporaryDir m_dir;
};

void TestSeal::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const XRsaCipherPtr key = XRsaCipher::generate(2048);
    QVERIFY(key);
    // Sealing needs the private half, so a cipher with just the public key is refused. Opening
    // then works with the public half.
    QVERIFY(!XSealKeys::setSealingKey(key->toPublicCipher()));
    QVERIFY(XSealKeys::setSealingKey(key));
    XSealKeys::setOpeningKey(key->toPublicCipher());
}

void TestSeal::roundTrips_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("containerSize");
    for (int size : {0, 1, 15, 16, 17, 1000, 70000}) {
        // Padding adds 1 to 16 bytes, so a full last block is followed by another: 15 bytes become
        // 16, but 16 become 32 and 70000 become 70016.
        const int payload = (size / 16 + 1) * 16;
        QTest::addRow("token mode, %d bytes", size) << kToken << size << 4 + 16 + payload;
        // The 256 extra bytes are the key block, as long as the modulus of the 2048-bit key.
        QTest::addRow("rsa mode, %d bytes", size) << QString() << size << 4 + 256 + 16 + payload;
    }
}

void TestSeal::roundTrips()
{
    QFETCH(QString, token);
    QFETCH(int, size);
    QFETCH(int, containerSize);
    const QByteArray payload = bytesOf(size);
    const QByteArray container = seal(payload, token);
    QCOMPARE(container.size(), containerSize);
    // Sizes under 16 are exempt: an empty payload is contained in anything, and a very short one
    // could turn up by chance.
    QVERIFY(!container.contains(payload.left(64)) || size < 16);
    const Unsealed unsealed = unseal(container, token);
    QVERIFY(unsealed.valid);
    QCOMPARE(unsealed.isPrivate, !token.isEmpty());
    QCOMPARE(unsealed.payload, payload);
    QVERIFY(!unsealed.damaged);
}

void TestSeal::emptyTokenContainerIsEmpty36Bytes()
{
    const QByteArray container = seal(QByteArray(), kToken);
    // Header 4, check block 16, and one block of pure padding, as even an empty payload is padded.
    QCOMPARE(container.size(), 36);
    // Two bytes of version, here 1, and two bytes of key block length, here 0 for token mode.
    QCOMPARE(container.left(4), QByteArray::fromHex("00010000"));
}

void TestSeal::rsaModeReadsWithAnyToken()
{
    const QByteArray container = seal("shared with every reader", QString());
    // The length field is now 0x0100, the 256 bytes of the key block. The header decides the mode,
    // so the reader ignores whatever token it is given.
    QCOMPARE(container.left(4), QByteArray::fromHex("00010100"));
    for (const QString &token : {QString(), kToken, QStringLiteral("anything")}) {
        const Unsealed unsealed = unseal(container, token);
        QVERIFY(unsealed.valid);
        QVERIFY(!unsealed.isPrivate);
        QCOMPARE(unsealed.payload, QByteArray("shared with every reader"));
    }
}

void TestSeal::readingInPiecesMatchesReadingWhole_data()
{
    QTest::addColumn<qint64>("piece");
    // Pieces below, at and just above the block size of 16, and one larger than the whole payload
    // of 1234 bytes.
    for (qint64 piece : {1, 3, 16, 17, 4096})
        QTest::addRow("pieces of %lld", piece) << piece;
}

void TestSeal::readingInPiecesMatchesReadingWhole()
{
    QFETCH(qint64, piece);
    const QByteArray payload = bytesOf(1234);
    const QByteArray container = seal(payload, kToken);
    QCOMPARE(unseal(container, kToken, piece).payload, payload);

    // Unbuffered single-byte reads straight through readData.
    QBuffer buffer;
    buffer.setData(container);
    buffer.open(QIODevice::ReadOnly);
    XSealReader reader(&buffer, kToken);
    QByteArray collected;
    char byte;
    while (reader.getChar(&byte))
        collected += byte;
    QCOMPARE(collected, payload);
    QVERIFY(reader.atEnd());
}

void TestSeal::lastBytesWaitForTheEndOfTheSource()
{
    const QByteArray payload = bytesOf(40);
    const QByteArray container = seal(payload, kToken);
    TrickleDevice source;
    // Just the header and the check block, which is enough for the reader to accept the container.
    source.append(container.left(20));
    XSealReader reader(&source, kToken);
    QVERIFY(reader.isValid());
    // More may come but nothing is decrypted yet: a stream reader must keep asking.
    QCOMPARE(reader.bytesAvailable(), 1);
    QVERIFY(reader.readAll().isEmpty());
    QVERIFY(!reader.atEnd());

    source.append(container.mid(20));
    // The payload's last block could still be padding until the source ends.
    QCOMPARE(reader.readAll(), payload.left(32));
    QVERIFY(!reader.atEnd());
    // Now the third block is known to be the last. Its padding is removed and the remaining 8 of
    // the 40 bytes come out.
    source.finish();
    QCOMPARE(reader.readAll(), payload.mid(32));
    QVERIFY(reader.atEnd());
    QVERIFY(!reader.isDamaged());
}

void TestSeal::pathFormsRoundTrip()
{
    const QString path = m_dir.filePath(QStringLiteral("nested/folder/file.seal"));
    const QByteArray payload = bytesOf(5000);
    // The second round writes over the file of the first, so replacing an existing container is
    // covered as well.
    for (const QString &token : {kToken, QString()}) {
        {
            // The writer's scope must end before the file is read, because its destructor
            // completes the container at the path.
            XSealWriter writer(path, token);
            QVERIFY(writer.isValid());
            QCOMPARE(writer.isPrivate(), !token.isEmpty());
            QCOMPARE(writer.write(payload), qint64(payload.size()));
        }
        QCOMPARE(XSealReader::isPrivate(path), !token.isEmpty());
        XSealReader reader(path, token);
        QVERIFY(reader.isValid());
        QCOMPARE(reader.readAll(), payload);
    }
}

void TestSeal::damagedHeadersAreRefused_data()
{
    QTest::addColumn<QByteArray>("container");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("message");

    const QByteArray good = seal(bytesOf(100), kToken);
    QByteArray badCheck = good;
    // Byte 9 lies in the check block, which covers bytes 4 to 19 in token mode.
    badCheck[9] = char(badCheck.at(9) ^ 0x01);

    QTest::newRow("3 bytes") << good.left(3) << kToken << QStringLiteral("[FAIL] invalid seal file");
    // One byte short of the 20 that header and check block need.
    QTest::newRow("19 bytes") << good.left(19) << kToken << QStringLiteral("[FAIL] invalid seal file");
    // Replaces the two version bytes and keeps the rest of the good container.
    QTest::newRow("version 2") << QByteArray::fromHex("0002") + good.mid(2) << kToken
                               << QStringLiteral("[FAIL] seal file version not supported: 2");
    QTest::newRow("empty token") << good << QString() << QStringLiteral("[FAIL] seal file requires private token");
    // A wrong token gives the same message as a corrupted check block, so the reader does not tell
    // these two cases apart.
    QTest::newRow("wrong token") << good << QStringLiteral("wrong") << QStringLiteral("[FAIL] invalid seal header block");
    QTest::newRow("corrupted check block") << badCheck << kToken << QStringLiteral("[FAIL] invalid seal header block");

    const QByteArray rsa = seal(bytesOf(100), QString());
    QByteArray badKeyBlock = rsa;
    // Byte 100 lies in the key block, which covers bytes 4 to 259.
    badKeyBlock[100] = char(badKeyBlock.at(100) ^ 0x40);
    QTest::newRow("short key block") << rsa.left(200) << QString() << QStringLiteral("[FAIL] invalid seal file");
    QTest::newRow("damaged key block") << badKeyBlock << QString() << QStringLiteral("[FAIL] invalid seal file cipher");
    // The header announces 65535 bytes of key block but 1000 follow, so the reader must not rely
    // on the announced length.
    QTest::newRow("largest key block length")
        << QByteArray::fromHex("0001ffff") + bytesOf(1000) << QString() << QStringLiteral("[FAIL] invalid seal file");
}

void TestSeal::damagedHeadersAreRefused()
{
    QFETCH(QByteArray, container);
    QFETCH(QString, token);
    QFETCH(QString, message);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
    // Here the reader warns twice, first about the token and then about the cipher it could not
    // set up.
    if (message.endsWith(QStringLiteral("requires private token")))
        QTest::ignoreMessage(QtWarningMsg, "[FAIL] invalid seal file cipher");
    const Unsealed unsealed = unseal(container, token);
    QVERIFY(!unsealed.valid);
    QVERIFY(unsealed.payload.isEmpty());
}

void TestSeal::rsaModeNeedsKeys()
{
    // Kept to be put back below, since later tests seal and open in RSA mode with the same pair.
    const XRsaCipherPtr sealing = XSealKeys::sealingKey();
    const XRsaCipherPtr opening = XSealKeys::openingKey();
    // Made while both keys are still set, so the failures below come from the opening side alone.
    const QByteArray container = seal("payload", QString());

    // Without a key the warning says which build setting provides one.
    XSealKeys::setOpeningKey({});
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no public key .* MOVREL_SEAL_PUBLIC_KEY"));
    QVERIFY(!unseal(container, QString()).valid);
    // A container sealed with another key pair does not open either.
    XSealKeys::setOpeningKey(XRsaCipher::generate(2048)->toPublicCipher());
    QTest::ignoreMessage(QtWarningMsg, "[FAIL] invalid seal file cipher");
    QVERIFY(!unseal(container, QString()).valid);
    XSealKeys::setOpeningKey(opening);

    XSealKeys::setSealingKey({});
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QTest::ignoreMessage(QtWarningMsg, "[FAIL] no sealing key set: RSA-mode seal files cannot be written");
    QTest::ignoreMessage(QtWarningMsg, "[FAIL] fail to write seal file header");
    XSealWriter writer(&buffer, QString());
    QVERIFY(!writer.isValid());
    XSealKeys::setSealingKey(sealing);
}

void TestSeal::headerOnlyContainerReportsAnError()
{
    // A valid container has at least one padding block after these 20 bytes, so its absence counts
    // as damage although the header is fine.
    const QByteArray headerOnly = seal(QByteArray(), kToken).left(20);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("fail to finalize aes cipher session"));
    const Unsealed unsealed = unseal(headerOnly, kToken);
    QVERIFY(unsealed.valid);
    QVERIFY(unsealed.payload.isEmpty());
    QVERIFY(unsealed.damaged);
}

void TestSeal::damagedPayloadEndIsReported_data()
{
    QTest::addColumn<QByteArray>("container");
    // The most payload bytes that may come out before the damage is noticed.
    QTest::addColumn<int>("delivered");

    // 48 payload bytes: three data blocks and one block of padding only.
    const QByteArray good = seal(bytesOf(48), kToken);
    QCOMPARE(good.size(), 20 + 64);
    // Of the four blocks the last is now incomplete. The third has no intact one after it and is
    // held back, which leaves at most two, or 32 bytes.
    QTest::newRow("truncated by one byte") << good.left(good.size() - 1) << 32;
    // The third data block is now the last and is taken for padding. Its final byte is 30 (47 *
    // 131 + 17 = 6174, modulo 256), and padding lengths go from 1 to 16, so it is refused.
    QTest::newRow("truncated by one block") << good.left(good.size() - 16) << 32;
    // Flipping a bit of the block before the padding flips the same bit of the
    // padding byte 0x10, which then is never valid.
    for (int bit = 0; bit < 8; ++bit) {
        // Bit 0 turns 0x10 into 0x11, which is 17 and too large; bit 4 turns it into 0, which is
        // too small. The other bits give values above 16 as well.
        QByteArray flipped = good;
        flipped[good.size() - 17] = char(flipped.at(good.size() - 17) ^ (1 << bit));
        QTest::addRow("padding bit %d", bit) << flipped << 32;
    }
}

void TestSeal::damagedPayloadEndIsReported()
{
    QFETCH(QByteArray, container);
    QFETCH(int, delivered);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("fail to finalize aes cipher session"));
    for (qint64 piece : {qint64(0), qint64(1)}) {
        // Each ignoreMessage covers one message, and the container is opened a second time in this
        // round.
        if (piece)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("fail to finalize aes cipher session"));
        const Unsealed unsealed = unseal(container, kToken, piece);
        QVERIFY(unsealed.valid);
        QVERIFY(unsealed.damaged);
        // Only blocks that were followed by an intact one are handed out.
        QVERIFY(unsealed.payload.size() <= delivered);
        QCOMPARE(unsealed.payload, bytesOf(48).left(unsealed.payload.size()));
    }
}

void TestSeal::bitFlipsNeverOverrun()
{
    const QByteArray payload = bytesOf(40);
    const QByteArray good = seal(payload, kToken);
    // Silences all messages, since it is not known beforehand which flips cause a warning. The old
    // handler is put back at the end.
    QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // Starts at 20 to leave the header and check block intact, so the reader must accept each
    // variant. The payload part is 48 bytes, which makes 384 variants.
    for (int byte = 20; byte < good.size(); ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            QByteArray flipped = good;
            flipped[byte] = char(flipped.at(byte) ^ (1 << bit));
            const Unsealed unsealed = unseal(flipped, kToken);
            QVERIFY(unsealed.valid);
            // At least one of the 48 bytes must be padding, so a payload of 48 or more would mean
            // that unwritten bytes were handed out.
            QVERIFY2(unsealed.payload.size() < good.size() - 20, qPrintable(QString::number(byte)));
            // A flip may leave the padding valid. Then no damage is reported, and just the length
            // limit above applies.
            if (!unsealed.damaged)
                continue;
            // A reported failure never comes with bytes of the damaged tail.
            QVERIFY2(unsealed.payload.size() <= 16, qPrintable(QStringLiteral("byte %1 bit %2 size %3").arg(byte).arg(bit).arg(unsealed.payload.size())));
        }
    }
    qInstallMessageHandler(previous);
}

void TestSeal::isPrivateOfPath()
{
    const QString tokenFile = m_dir.filePath(QStringLiteral("token.seal"));
    const QString rsaFile = m_dir.filePath(QStringLiteral("rsa.seal"));
    const QString shortFile = m_dir.filePath(QStringLiteral("short.seal"));
    // Each file is closed at the end of its round, so its content is on disk before isPrivate
    // opens it by path.
    for (const auto &[path, content] : {std::pair{tokenFile, seal("x", kToken)}, std::pair{rsaFile, seal("x", QString())},
                                        std::pair{shortFile, QByteArray::fromHex("000100")}}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QVERIFY(XSealReader::isPrivate(tokenFile));
    QVERIFY(!XSealReader::isPrivate(rsaFile));
    // False does not prove RSA mode: a file too short for the header and a missing file give it
    // too.
    QVERIFY(!XSealReader::isPrivate(shortFile));
    QVERIFY(!XSealReader::isPrivate(m_dir.filePath(QStringLiteral("missing.seal"))));
}

void TestSeal::refusingTargetFailsTheWriter()
{
    {
        SereluxTest::RefusingDevice nothing(0);
        QTest::ignoreMessage(QtWarningMsg, "[FAIL] fail to write seal file header");
        XSealWriter writer(&nothing, kToken);
        QVERIFY(!writer.isValid());
        // After the failed header the writer is not open, so the write is turned away before any
        // encryption.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("device not open"));
        QCOMPARE(writer.write("data"), -1);
    }
    {
        // The 4 bytes of the header fit, but with the 16 of the check block 20 would be needed.
        SereluxTest::RefusingDevice shortOfTheCheckBlock(19);
        QTest::ignoreMessage(QtWarningMsg, "[FAIL] fail to write seal header block");
        XSealWriter writer(&shortOfTheCheckBlock, kToken);
        QVERIFY(!writer.isValid());
    }
    {
        // 4 + 16 + 16 bytes fit, so the setup succeeds and the failure comes in the middle of the
        // payload.
        SereluxTest::RefusingDevice headerAndOneBlock(36);
        XSealWriter writer(&headerAndOneBlock, kToken);
        QVERIFY(writer.isValid());
        // The failing write still returns a positive count, so a caller has to ask isValid() as
        // well to learn of the loss.
        QVERIFY(writer.write(bytesOf(100)) > 0);
        QVERIFY(!writer.isValid());
        QCOMPARE(writer.write("more"), -1);
    }
}

void TestSeal::failedWriterLeavesTheFileAlone()
{
    const QString path = m_dir.filePath(QStringLiteral("kept.seal"));
    const QByteArray kept = seal("the old content", kToken);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kept);
    }
    const XRsaCipherPtr sealing = XSealKeys::sealingKey();
    // Without a sealing key an RSA-mode writer fails while it is being set up.
    XSealKeys::setSealingKey({});
    {
        QTest::ignoreMessage(QtWarningMsg, "[FAIL] fail to write seal file header");
        XSealWriter writer(path, QString());
        QVERIFY(!writer.isValid());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("device not open"));
        QCOMPARE(writer.write("new content"), -1);
    }
    XSealKeys::setSealingKey(sealing);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), kept);
    // The old container must be the one file with this name part: no temporary file may stay
    // beside it, not even a hidden one.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("kept")).size(), 1);
}

void TestSeal::sameTokenDiffersInCheckBlockOnly()
{
    const QByteArray first = seal(bytesOf(100), kToken);
    const QByteArray second = seal(bytesOf(100), kToken);
    QCOMPARE(first.size(), second.size());
    QCOMPARE(first.left(4), second.left(4));
    // The check block is different each time, while the header and the encrypted payload depend on
    // the token and the content alone. Nothing may therefore compare whole containers to find out
    // whether their contents are equal.
    QVERIFY(first.mid(4, 16) != second.mid(4, 16));
    QCOMPARE(first.mid(20), second.mid(20));
}

void TestSeal::dataStreamReadsThrough()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        XSealWriter writer(&buffer, kToken);
        // Declared after the writer, so the stream is gone before the writer's destructor adds the
        // last block.
        QDataStream out(&writer);
        out << QStringLiteral("settings") << qint32(42) << bytesOf(300);
    }
    // Reopening puts the buffer in read mode and back at its start.
    buffer.close();
    buffer.open(QIODevice::ReadOnly);
    XSealReader reader(&buffer, kToken);
    QDataStream in(&reader);
    QString text;
    qint32 number = 0;
    QByteArray data;
    in >> text >> number >> data;
    // Checked first, because a failed read would leave the values below incomplete or at their
    // defaults.
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(text, QStringLiteral("settings"));
    QCOMPARE(number, 42);
    QCOMPARE(data, bytesOf(300));
}

QTEST_GUILESS_MAIN(TestSeal)
#include "tst_seal.moc"
