/*
 * Checks the EDID parser against a block built by the simulated monitor and against altered copies
 * of it. The rows for readable blocks change a descriptor or a few bytes and then recompute the
 * checksum, so that the parser gets as far as the changed part. The rows for rejected blocks break
 * the length, the header or the checksum instead. The vendor tests cover how three letters are
 * packed into 16 bits and in which order the two bytes are stored.
 */
#include "Edid.h"
#include "SimulatedMonitor.h"
#include "SimulatedProfiles.h"

#include <QTest>

#include <numeric>

namespace {

// Pass only names that SimulatedProfiles knows, since the result of the lookup is dereferenced
// directly.
QByteArray profileEdid(const char *profile)
{
    return SimulatedMonitor(*SimulatedProfiles::profile(QString::fromLatin1(profile))).edid();
}

// Sets the last byte so that the block adds up to 0 again.
QByteArray resealed(QByteArray block)
{
    const int sum = std::accumulate(block.cbegin(), block.cbegin() + 127, 0,
                                    [](int s, char c) { return s + quint8(c); });
    // For a sum of 1000, 1000 % 256 is 232 and the byte becomes 24. A sum that is already a
    // multiple of 256 gives 256 - 0, which the outer % 256 turns into 0.
    block[127] = char((256 - sum % 256) % 256);
    return block;
}

// Writes three zero bytes, the tag at offset + 3 and the text from offset + 5; the byte at offset
// + 4 keeps its value. text13 has to be exactly 13 bytes long, as replace would otherwise resize
// the block and shift everything after it, the checksum byte included.
QByteArray withDescriptor(QByteArray block, int offset, quint8 tag, const QByteArray &text13)
{
    block[offset] = 0;
    block[offset + 1] = 0;
    block[offset + 2] = 0;
    block[offset + 3] = char(tag);
    block.replace(offset + 5, 13, text13);
    return resealed(block);
}

} // namespace

class TestEdid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parsesDescriptors_data()
    {
        QTest::addColumn<QByteArray>("edid");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("vendor");

        const QByteArray sensors = profileEdid("sensors");
        QTest::newRow("brand monitor") << sensors << "Corvane E27SX" << "CVE27SX00451" << "CVN";
        QTest::newRow("other maker") << profileEdid("othermaker") << "Norvex 24F" << "NX24F7731" << "NVX";
        QTest::newRow("extension block follows") << sensors + QByteArray(128, '\x55') << "Corvane E27SX"
                                                 << "CVE27SX00451" << "CVN";
        QTest::newRow("name fills all 13 bytes, no line feed")
            << withDescriptor(sensors, 72, 0xFC, "ABCDEFGHIJKLM") << "ABCDEFGHIJKLM" << "CVE27SX00451" << "CVN";
        // The explicit length keeps the zero inside the text, where a plain C string would end.
        QTest::newRow("text padded with blanks and a zero")
            << withDescriptor(sensors, 72, 0xFC, QByteArray("  X 1\0      ", 13)) << "X 1" << "CVE27SX00451" << "CVN";
        QTest::newRow("line feed, then 0xFF padding")
            << withDescriptor(sensors, 72, 0xFC, QByteArray("P24\n\xff\xff\xff\xff\xff\xff\xff\xff\xff", 13)) << "P24"
            << "CVE27SX00451" << "CVN";
        QTest::newRow("0xFF padding without a line feed")
            << withDescriptor(sensors, 90, 0xFF, QByteArray("SN42\xff\xff\xff\xff\xff\xff\xff\xff\xff", 13))
            << "Corvane E27SX" << "SN42" << "CVN";
        // The literal is split because a hex escape takes in every hex digit that follows it, so
        // the C, D, E and F would become part of \x01.
        QTest::newRow("control byte ends the text")
            << withDescriptor(sensors, 72, 0xFC, QByteArray("AB\x01" "CDEFGHIJK\n", 13)) << "AB" << "CVE27SX00451" << "CVN";
        QTest::newRow("byte of another code page ends the text")
            << withDescriptor(sensors, 72, 0xFC, QByteArray("Mon\xe9tor 27\n  ", 13)) << "Mon" << "CVE27SX00451" << "CVN";
        QTest::newRow("nothing printable: no name")
            << withDescriptor(sensors, 72, 0xFC, QByteArray("\xff\xfe\x80 NAME\n     ", 13)) << "" << "CVE27SX00451"
            << "CVN";
        QTest::newRow("delete character ends the text")
            << withDescriptor(sensors, 90, 0xFF, QByteArray("12\x7f" "34\n       ", 13)) << "Corvane E27SX" << "12" << "CVN";
        QTest::newRow("no serial descriptor")
            << withDescriptor(sensors, 90, 0xFE, "unused text\n ") << "Corvane E27SX" << "" << "CVN";
        // A detailed timing whose bytes 3 happens to be 0xFF is no descriptor.
        QByteArray timingLike = sensors;
        // A first byte other than 0 marks a timing, so the 0xFF still at byte 93 must not be read
        // as the serial's tag.
        timingLike[90] = 0x12;
        QTest::newRow("timing with tag-like byte") << resealed(timingLike) << "Corvane E27SX" << "" << "CVN";
    }
    void parsesDescriptors()
    {
        QFETCH(QByteArray, edid);
        QFETCH(QString, name);
        QFETCH(QString, serial);
        QFETCH(QString, vendor);
        const auto info = Edid::parse(edid);
        QVERIFY(info);
        QCOMPARE(info->productName, name);
        QCOMPARE(info->serial, serial);
        QCOMPARE(info->vendorLetters(), vendor);
    }

    void rejectsInvalidBlocks_data()
    {
        QTest::addColumn<QByteArray>("edid");
        const QByteArray good = profileEdid("sensors");
        QByteArray badChecksum = good;
        badChecksum[127] = char(badChecksum.at(127) + 1);
        QByteArray badHeader = good;
        badHeader[0] = 0x01;
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("all zero") << QByteArray(128, '\0');
        QTest::newRow("garbage") << QByteArray("not an EDID at all").repeated(8);
        QTest::newRow("bad checksum") << badChecksum;
        // The checksum is right again here, so the header alone has to cause the rejection.
        QTest::newRow("bad header, sum fixed") << resealed(badHeader);
        QTest::newRow("one byte short") << good.left(127);
    }
    void rejectsInvalidBlocks()
    {
        QFETCH(QByteArray, edid);
        QVERIFY(!Edid::isValidBaseBlock(edid));
        QVERIFY(!Edid::parse(edid));
    }

    void vendorLetters_data()
    {
        QTest::addColumn<int>("vendorId");
        QTest::addColumn<QString>("letters");
        // Each letter takes five bits, with A as 1: 0x0421 is 1 << 10 | 1 << 5 | 1.
        QTest::newRow("AAA") << 0x0421 << "AAA";
        QTest::newRow("ZZZ") << (26 << 10 | 26 << 5 | 26) << "ZZZ";
        QTest::newRow("zero gives none") << 0x0000 << "";
        // 31 and 27 lie above 26, the value of Z, so the middle group alone yields a letter.
        QTest::newRow("out of range groups are left out") << (31 << 10 | 1 << 5 | 27) << "A";
    }
    void vendorLetters()
    {
        QFETCH(int, vendorId);
        QFETCH(QString, letters);
        QCOMPARE(Edid::vendorLetters(quint16(vendorId)), letters);
    }

    void vendorBytesAreBigEndian()
    {
        QByteArray edid = profileEdid("sensors");
        // With the high byte first these two give 0x0421; read the other way round they would give
        // 0x2104.
        edid[8] = 0x04;
        edid[9] = 0x21;
        const auto info = Edid::parse(resealed(edid));
        QVERIFY(info);
        QCOMPARE(info->vendorId, quint16(0x0421));
    }
};

QTEST_APPLESS_MAIN(TestEdid)
#include "tst_edid.moc"
