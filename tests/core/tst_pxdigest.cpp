/*
 * Checks the PX CRC-32, MD5 and HMAC functions against fixed values, then uses the in-memory
 * digests as the reference for the stream and file forms. QTest runs a slot's _data partner first
 * and then the slot once for each row. The stream tests mostly go through digestOfStream, which
 * gives MD5 and CRC-32 one success-or-failure result, and read from a ScriptedDevice that can
 * cancel, fail or pause at a chosen read. ProgressLog collects the reported values, so a missing
 * or extra report fails the comparison.
 */
#include "PX.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <functional>

namespace {

// The expected progress values, such as 22 * Piece, hold only while the stream functions read 8192
// bytes at a time.
constexpr qint64 Piece = 8192;

// The i / 251 term keeps pieces from being alike. i * 31 alone repeats after 256 bytes, and 8192
// is a multiple of that. With it, byte 0 is 0 and byte 8192 is 32, so a piece read twice or out of
// order changes the digest.
QByteArray sampleData(qint64 size)
{
    QByteArray data(size, '\0');
    for (qint64 i = 0; i < size; ++i)
        data[i] = char((i * 31 + i / 251) & 0xFF);
    return data;
}

// Serves bytes from memory one read at a time and lets a test step in before a
// given read: to set the cancel flag, to fail the read, or to let time pass.
class ScriptedDevice : public QIODevice
{
public:
    explicit ScriptedDevice(QByteArray data)
        : m_data(std::move(data))
    {
        // Unbuffered makes the calls of readData match the reads of the code under test. With
        // QIODevice's own buffer, the read numbers in the tests would mean nothing.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    // Gets the number of the read about to happen, counted from 1.
    std::function<bool(int read)> beforeRead; // false fails the read
    int reads = 0;

    qint64 size() const override { return m_data.size(); }
    bool isSequential() const override { return false; }

protected:
    // Copies from pos(), which QIODevice moves on after each read because the device is not
    // sequential. At the end of the data count is 0, which is returned as it is; -1 is kept for
    // the scripted failure. A failed read is counted in reads as well.
    qint64 readData(char *data, qint64 maxSize) override
    {
        ++reads;
        if (beforeRead && !beforeRead(reads)) {
            setErrorString(QStringLiteral("scripted failure"));
            return -1;
        }
        const qint64 count = qMin(maxSize, m_data.size() - pos());
        memcpy(data, m_data.constData() + pos(), size_t(count));
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
};

struct ProgressLog
{
    QList<double> values;
    // The returned function holds a pointer to this log, so the log must outlive the digest call
    // it is passed to.
    PX::Progress callback()
    {
        return [this](double value) { values.append(value); };
    }
};

enum class Digest { Md5, Crc32 };

// The failure result of each digest is "empty": no text, or 0.
bool digestOfStream(Digest digest, QIODevice *device, qint64 size, const PX::CancelFlag &cancel,
                    const PX::Progress &progress, QByteArray *result)
{
    if (digest == Digest::Md5) {
        *result = PX::md5OfStream(device, size, cancel, progress);
        return !result->isEmpty();
    }
    // A CRC of 0 is taken as failure, so data whose real CRC is 0, such as empty data, can't be
    // tested through this function.
    const quint32 crc = PX::crc32OfStream(device, size, cancel, progress);
    *result = QByteArray::number(crc, 16);
    return crc != 0;
}

// Gives the same text form as digestOfStream: MD5 as PX::md5 returns it, CRC-32 as hexadecimal
// without leading zeros.
QByteArray expectedDigest(Digest digest, const QByteArray &data)
{
    return digest == Digest::Md5 ? PX::md5(data) : QByteArray::number(PX::crc32(data), 16);
}

} // namespace

// Lets QTest store a Digest in a data column and fetch it again. The macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(Digest)

class tst_PXDigest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void crc32_data();
    void crc32();
    void crc32Continues();
    void md5_data();
    void md5();
    void hmac_data();
    void hmac();

    void streamDigest_data();
    void streamDigest();
    void shortInputReportsOnce_data();
    void shortInputReportsOnce();
    void negativeSizeReadsNothing();
    void unknownSizeReportsByteCount();
    void alreadyCancelled_data();
    void alreadyCancelled();
    void cancelledMidway_data();
    void cancelledMidway();
    void readErrorFails_data();
    void readErrorFails();
    void progressIsThrottled();
    void files();
};

void tst_PXDigest::crc32_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<quint32>("expected");
    QTest::newRow("check value") << QByteArray("123456789") << quint32(0xCBF43926);
    QTest::newRow("empty") << QByteArray() << quint32(0);
    QTest::newRow("pangram") << QByteArray("The quick brown fox jumps over the lazy dog") << quint32(0x414FA339);
    QTest::newRow("UTF-8 of e-acute") << QStringLiteral("\u00e9").toUtf8() << quint32(0x0E048D3E);
}

void tst_PXDigest::crc32()
{
    QFETCH(QByteArray, data);
    QFETCH(quint32, expected);
    QCOMPARE(PX::crc32(data), expected);
    QCOMPARE(PX::crc32(data.constData(), data.size(), 0), expected);
    // A size of -1 means up to the terminating zero, so no row may hold a zero byte inside its
    // data.
    QCOMPARE(PX::crc32(data.constData(), -1, 0), expected);
    // The text form must hash the UTF-8 bytes: the e-acute row is one character but two bytes, C3
    // A9.
    QCOMPARE(PX::crc32(QString::fromUtf8(data)), expected);
}

void tst_PXDigest::crc32Continues()
{
    // The second argument is the CRC so far. Going on from "12345" with "6789" must give the check
    // value of "123456789".
    QCOMPARE(PX::crc32(QByteArray("6789"), PX::crc32(QByteArray("12345"))), quint32(0xCBF43926));
    // Size 4 stops before "xyz"; reading on to the terminating zero would give another CRC.
    QCOMPARE(PX::crc32("6789xyz", 4, PX::crc32("12345", 5, 0)), quint32(0xCBF43926));
}

void tst_PXDigest::md5_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("expected");
    // Empty input has a real MD5 text, so an empty result can only mean failure. CRC-32 has no
    // such distinction.
    QTest::newRow("empty") << QByteArray() << QByteArray("d41d8cd98f00b204e9800998ecf8427e");
    QTest::newRow("abc") << QByteArray("abc") << QByteArray("900150983cd24fb0d6963f7d28e17f72");
    QTest::newRow("message digest") << QByteArray("message digest") << QByteArray("f96b697d7cb7938d525a2f31aaf161d0");
    QTest::newRow("UTF-8 of e-acute") << QStringLiteral("\u00e9").toUtf8() << QByteArray("66ddcd97cfdeabb2f6fb8a999b4bc76f");
}

void tst_PXDigest::md5()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, expected);
    QCOMPARE(PX::md5(data), expected);
    QCOMPARE(PX::md5(data.constData(), data.size()), expected);
    QCOMPARE(PX::md5(data.constData(), -1), expected);
    QCOMPARE(PX::md5(QString::fromUtf8(data)), expected);
}

void tst_PXDigest::hmac_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("sha1");
    QTest::addColumn<QByteArray>("sha256");
    QTest::newRow("short key") << QByteArray("what do ya want for nothing?") << QByteArray("Jefe")
                               << QByteArray("7/zfauXrL6LSdBbV8YTfnCWafHk=")
                               << QByteArray("W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM=");
    // Without a SHA-256 value in the row, hmac() checks SHA-1 alone.
    QTest::newRow("UTF-8 text") << QStringLiteral("gr\u00fc\u00dfe").toUtf8()
                                << QStringLiteral("schl\u00fcssel").toUtf8()
                                << QByteArray("1LvK8BUbG1ylzzDlN6rQKXyPtlU=") << QByteArray();
}

void tst_PXDigest::hmac()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, sha1);
    QFETCH(QByteArray, sha256);

    QCOMPARE(PX::hmacSha1(message, key), sha1);
    // The size belongs to the message only. The key comes as a bare pointer and ends at its
    // terminating zero.
    QCOMPARE(PX::hmacSha1(message.constData(), key.constData(), message.size()), sha1);
    QCOMPARE(PX::hmacSha1(message.constData(), key.constData(), -1), sha1);
    QCOMPARE(PX::hmacSha1(QString::fromUtf8(message), QString::fromUtf8(key)), sha1);
    if (!sha256.isEmpty()) {
        QCOMPARE(PX::hmacSha256(message, key), sha256);
        QCOMPARE(PX::hmacSha256(message.constData(), key.constData(), -1), sha256);
        QCOMPARE(PX::hmacSha256(QString::fromUtf8(message), QString::fromUtf8(key)), sha256);
    }
}

void tst_PXDigest::streamDigest_data()
{
    QTest::addColumn<Digest>("digest");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("digested");
    // 3 * 8192 + 100 = 24676 bytes: three full pieces and a short last one.
    const qint64 length = 3 * Piece + 100;
    for (const auto &[name, digest] : {std::pair{"md5", Digest::Md5}, std::pair{"crc32", Digest::Crc32}}) {
        QTest::addRow("%s, whole", name) << digest << length << length;
        // Size 0 stands for "unknown" and digests all that is left in the device.
        QTest::addRow("%s, up to the end", name) << digest << qint64(0) << length;
        // 8193 bytes take one full piece and a single byte of the next, so the last read must be
        // cut to what remains.
        QTest::addRow("%s, part across pieces", name) << digest << Piece + 1 << Piece + 1;
        // Asking for 24681 bytes of 24676 is no error: the digest covers what there is.
        QTest::addRow("%s, more than there is", name) << digest << length + 5 << length;
    }
}

void tst_PXDigest::streamDigest()
{
    QFETCH(Digest, digest);
    QFETCH(qint64, size);
    QFETCH(qint64, digested);

    const QByteArray data = sampleData(3 * Piece + 100);
    QBuffer buffer;
    buffer.setData(data);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const PX::CancelFlag cancel{false};
    QByteArray result;
    QVERIFY(digestOfStream(digest, &buffer, size, cancel, {}, &result));
    QCOMPARE(result, expectedDigest(digest, data.left(digested)));
    // The position shows that nothing past the requested part was consumed, so a caller can go on
    // reading from there.
    QCOMPARE(buffer.pos(), digested);
}

void tst_PXDigest::shortInputReportsOnce_data()
{
    QTest::addColumn<Digest>("digest");
    QTest::newRow("md5") << Digest::Md5;
    QTest::newRow("crc32") << Digest::Crc32;
}

void tst_PXDigest::shortInputReportsOnce()
{
    QFETCH(Digest, digest);
    ScriptedDevice device(sampleData(5 * Piece));
    const PX::CancelFlag cancel{false};
    ProgressLog progress;
    QByteArray result;
    QVERIFY(digestOfStream(digest, &device, device.size(), cancel, progress.callback(), &result));
    // Five fast pieces end before any report is due, which leaves only the closing 1.0.
    QCOMPARE(progress.values, QList<double>{1.0});
}

void tst_PXDigest::negativeSizeReadsNothing()
{
    QBuffer buffer;
    buffer.setData("data");
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const PX::CancelFlag cancel{false};
    ProgressLog progress;

    // Calls the PX functions directly, since digestOfStream would take the correct CRC of 0 for a
    // failure.
    QCOMPARE(PX::md5OfStream(&buffer, -1, cancel, progress.callback()), PX::md5(QByteArray()));
    QCOMPARE(PX::crc32OfStream(&buffer, -1, cancel, progress.callback()), quint32(0));
    QCOMPARE(buffer.pos(), 0);
    // One 1.0 from each of the two calls: even an empty digest reports its end.
    QCOMPARE(progress.values, (QList<double>{1.0, 1.0}));
}

void tst_PXDigest::unknownSizeReportsByteCount()
{
    // Without a size the report is the byte count, which is at least 1 for any
    // data: no final 1.0 follows a report of a count.
    ScriptedDevice device(sampleData(30 * Piece));
    // The pause makes a report due; without it this input would be read too fast to bring one.
    device.beforeRead = [](int read) {
        if (read == 2)
            QThread::msleep(3100);
        return true;
    };
    const PX::CancelFlag cancel{false};
    ProgressLog progress;
    QCOMPARE(PX::md5OfStream(&device, 0, cancel, progress.callback()), PX::md5(sampleData(30 * Piece)));
    // The pause falls before read 2, yet the report comes only after piece 22, at 22 * 8192 =
    // 180224 bytes. The remaining eight pieces are too few and too fast for another.
    QCOMPARE(progress.values, QList<double>{double(22 * Piece)});
}

void tst_PXDigest::alreadyCancelled_data()
{
    shortInputReportsOnce_data();
}

void tst_PXDigest::alreadyCancelled()
{
    QFETCH(Digest, digest);
    ScriptedDevice device(sampleData(Piece));
    const PX::CancelFlag cancel{true};
    ProgressLog progress;
    QByteArray result;
    QVERIFY(!digestOfStream(digest, &device, device.size(), cancel, progress.callback(), &result));
    // The flag must be looked at before the first read, not only between reads.
    QCOMPARE(device.reads, 0);
    QVERIFY(progress.values.isEmpty());
}

void tst_PXDigest::cancelledMidway_data()
{
    shortInputReportsOnce_data();
}

void tst_PXDigest::cancelledMidway()
{
    QFETCH(Digest, digest);
    ScriptedDevice device(sampleData(10 * Piece));
    PX::CancelFlag cancel{false};
    // Captures the flag by reference, so the running digest sees the change. That is also why the
    // flag isn't const here.
    device.beforeRead = [&cancel](int read) {
        if (read == 3)
            cancel = true; // as another thread would, while this piece is read
        return true;
    };
    ProgressLog progress;
    QByteArray result;
    QVERIFY(!digestOfStream(digest, &device, device.size(), cancel, progress.callback(), &result));
    // Read 3 still delivers its piece, but no fourth read follows. The digest of the first three
    // pieces must not come out as a result, nor may a closing 1.0 be reported.
    QCOMPARE(device.reads, 3);
    QVERIFY(progress.values.isEmpty());
}

void tst_PXDigest::readErrorFails_data()
{
    shortInputReportsOnce_data();
}

void tst_PXDigest::readErrorFails()
{
    QFETCH(Digest, digest);
    ScriptedDevice device(sampleData(10 * Piece));
    // Reads 1 to 3 succeed and read 4 returns -1.
    device.beforeRead = [](int read) { return read != 4; };
    const PX::CancelFlag cancel{false};
    QByteArray result;
    QVERIFY(!digestOfStream(digest, &device, device.size(), cancel, {}, &result));
    // Exactly four reads: the failed one is not tried again, and the three good pieces don't count
    // as a result.
    QCOMPARE(device.reads, 4);
}

void tst_PXDigest::progressIsThrottled()
{
    // The reads pause once, early on: the first report waits for more than 21 pieces
    // and then comes once, and the rest of the fast input brings only the final 1.0.
    const qint64 pieces = 100;
    ScriptedDevice device(sampleData(pieces * Piece));
    device.beforeRead = [](int read) {
        if (read == 10)
            QThread::msleep(3100);
        return true;
    };
    const PX::CancelFlag cancel{false};
    ProgressLog progress;
    QCOMPARE(PX::crc32OfStream(&device, device.size(), cancel, progress.callback()),
             PX::crc32(sampleData(pieces * Piece)));
    // 22 of 100 pieces gives 0.22. Pieces 23 to 100 pass without another report because hardly any
    // time goes by, so the test relies on the other reads being quick.
    QCOMPARE(progress.values, (QList<double>{22.0 / pieces, 1.0}));
}

void tst_PXDigest::files()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // 2 * 8192 + 3 = 16387 bytes, so the file ends in a short piece.
    const QByteArray data = sampleData(2 * Piece + 3);
    const QString path = dir.filePath(QStringLiteral("f.bin"));
    QVERIFY(PX::saveData(path, data));
    const QString missing = dir.filePath(QStringLiteral("missing"));
    const PX::CancelFlag cancel{false};
    const PX::CancelFlag cancelled{true};
    ProgressLog progress;

    QCOMPARE(PX::md5OfFile(path), PX::md5(data));
    QCOMPARE(PX::md5OfFile(path, cancel, progress.callback()), PX::md5(data));
    QCOMPARE(PX::md5OfFile(path, cancelled, {}), QByteArray());
    QCOMPARE(PX::md5OfFile(missing), QByteArray());
    // Shares the log with the successful calls: a report for a file that can't be opened would
    // show up in the final comparison.
    QCOMPARE(PX::md5OfFile(missing, cancel, progress.callback()), QByteArray());

    QCOMPARE(PX::crc32OfFile(path), PX::crc32(data));
    QCOMPARE(PX::crc32OfFile(path, cancel, progress.callback()), PX::crc32(data));
    QCOMPARE(PX::crc32OfFile(path, cancelled, {}), quint32(0));
    QCOMPARE(PX::crc32OfFile(missing), quint32(0));

    // One 1.0 from the MD5 call and one from the CRC-32 call on the existing file.
    QCOMPARE(progress.values, (QList<double>{1.0, 1.0}));
}

// Runs without an application object; nothing here needs an event loop.
QTEST_APPLESS_MAIN(tst_PXDigest)
#include "tst_pxdigest.moc"
