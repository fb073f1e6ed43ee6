/*
 * Pins down the behaviour of the simulated monitor itself, which other tests build on. Raw DDC/CI
 * frames go through exchange() onto one of the monitor's buses, and the reply bytes are compared
 * with frames written out in hexadecimal, checksums included. SimulatedMonitorTest holds a
 * platform, one monitor and its working bus; tests make a fresh one, so faults and changed values
 * do not carry over. The last test leaves that fixture aside and has the platform built from an
 * environment variable.
 */
#include "DdcCi.h"
#include "DisplayPlatform.h"
#include "SimulatedDisplayPlatform.h"
#include "SimulatedProfiles.h"

#include <QTest>

#include <thread>

using namespace std::chrono_literals;
using Fault = SimulatedMonitor::ReplyFault;

namespace {

struct Exchange
{
    I2CStatus status;
    QByteArray reply;
};

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// One write-pause-read exchange on a bus, as the transport makes it.
Exchange exchange(I2CBus &bus, quint8 address, const QByteArray &send, quint32 replySize,
                  std::chrono::milliseconds delay = 0ms)
{
    // The filler 0x5A shows up in a comparison if a byte is reported as received but was not
    // written.
    QByteArray reply(replySize, '\x5A');
    I2CRequest request;
    request.sendTransactionType = I2CTransaction::Simple;
    // With a replySize of 0 the exchange ends after the write, as a VCP set does. Otherwise the
    // read address is the write address with bit 0 set, for example 0x6F for 0x6E.
    request.replyTransactionType = replySize ? I2CTransaction::DDCciReply : I2CTransaction::None;
    request.sendAddress = address;
    request.replyAddress = replySize ? quint8(address | 1) : 0;
    request.minReplyDelay = delay;
    request.sendBuffer = reinterpret_cast<const quint8 *>(send.constData());
    request.sendBytes = quint32(send.size());
    request.replyBuffer = reinterpret_cast<quint8 *>(reply.data());
    request.replyBytes = replySize;
    bus.transfer(request);
    // transfer() sets replyBytes to what arrived, so a refused exchange gives an empty reply and
    // not a buffer full of filler.
    return {request.result, reply.left(request.replyBytes)};
}

// The members are initialised in the order they are declared, and they depend on it: adding the
// monitor to the platform gives the id, and the id gives the buses. Reordering them would use a
// member before it is set. The last bus is taken because dead ones are listed first.
class SimulatedMonitorTest
{
public:
    explicit SimulatedMonitorTest(const char *profile = "sensors")
        : monitor(std::make_shared<SimulatedMonitor>(*SimulatedProfiles::profile(QString::fromLatin1(profile))))
        , id(platform.addMonitor(monitor))
        , bus(platform.i2cBuses(id).constLast())
    {
        // No waiting times, so a read may follow its write at once; the test of early reads sets
        // its own.
        monitor->setTiming({0ms, 0ms});
    }

    Exchange ddc(const char *requestHex, quint32 replySize = DdcCi::GetVcpReplySize)
    {
        return exchange(*bus, DdcCi::DisplayWriteAddress, hex(requestHex), replySize);
    }

    SimulatedDisplayPlatform platform;
    std::shared_ptr<SimulatedMonitor> monitor;
    quint32 id;
    std::shared_ptr<I2CBus> bus;
};

} // namespace

class TestSimulatedMonitor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A request is source 0x51, length with the top bit set, opcode, arguments and checksum. The
    // checksum is the XOR of all bytes and of the address 0x6E, which is not in the buffer:
    // 6E^51^82^01^10 = AC. A reply starts its XOR at 0x50 instead. The brightness reply carries
    // maximum 0x64 = 100 and current value 0x32 = 50.
    void answersRequestsByteForByte_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("get brightness") << hex("518201 10 ac") << hex("6e880200 10 00 0064 0032 f2");
        QTest::newRow("get VCP version") << hex("518201 df 63") << hex("6e880200 df 00 0000 0202 6b");
        QTest::newRow("unsupported code") << hex("518201 99 25") << hex("6e880201 99 00 0000 0000 2c");
        // Length 0x9D is 0x80 + 29: the opcode, two offset bytes and 26 characters of text.
        QTest::newRow("first capability fragment")
            << hex("5183f3 0000 4f")
            << hex("6e9de3 0000") + QByteArray("(prot(monitor)type(lcd)mod") + hex("08");
        // At offset 0x92 = 146 the text has ended, so the length is just 3, for opcode and offset;
        // the lack of text tells the reader to stop.
        QTest::newRow("capability end") << hex("5183f3 0092 dd") << hex("6e83e3 0092 cc");
    }
    void answersRequestsByteForByte()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, reply);
        SimulatedMonitorTest sim;
        const Exchange got = exchange(*sim.bus, DdcCi::DisplayWriteAddress, request, quint32(reply.size()));
        QCOMPARE(got.status, I2CStatus::Success);
        QCOMPARE(got.reply.toHex(' '), reply.toHex(' '));
    }

    void setAppliesAndClamps_data()
    {
        QTest::addColumn<QByteArray>("set");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("brightness 75") << hex("518403 10 004b e3") << hex("6e880200 10 00 0064 004b 8b");
        QTest::newRow("brightness 200 clamps") << hex("518403 10 00c8 60") << hex("6e880200 10 00 0064 0064 a4");
        QTest::newRow("bad checksum ignored") << hex("518403 10 004b e4") << hex("6e880200 10 00 0064 0032 f2");
    }
    void setAppliesAndClamps()
    {
        QFETCH(QByteArray, set);
        QFETCH(QByteArray, reply);
        SimulatedMonitorTest sim;
        // A bare write returns Success even for the frame with the bad checksum, so the read after
        // it has to show whether the value moved. A set to 0xC8 = 200 ends up as the maximum, 100.
        QCOMPARE(exchange(*sim.bus, DdcCi::DisplayWriteAddress, set, 0).status, I2CStatus::Success);
        QCOMPARE(sim.ddc("518201 10 ac").reply.toHex(' '), reply.toHex(' '));
    }

    void setOfBrightness50IsTheDocumentedFrame()
    {
        SimulatedMonitorTest sim;
        // The profile starts at 50, so the value is moved to 10 first; otherwise a set to 50 that
        // did nothing would pass.
        sim.monitor->pressButtons(0x10, 10);
        QCOMPARE(sim.ddc("518403 10 0032 9a", 0).status, I2CStatus::Success);
        QCOMPARE(sim.monitor->feature(0x10)->current, quint16(50));
        QCOMPARE(sim.monitor->transfers().constLast().sent, hex("5184031000329a"));
    }

    void badRequestsGetNoAnswer_data()
    {
        // Apart from the first and the last row, the checksum is right for the bytes given, so it
        // cannot be the reason for the refusal. With source 0x50, for example, it is
        // 6E^50^82^01^10 = AD.
        QTest::addColumn<QByteArray>("request");
        QTest::newRow("bad checksum") << hex("518201 10 ad");
        QTest::newRow("wrong host source") << hex("508201 10 ad");
        QTest::newRow("length byte without flag") << hex("510201 10 2c");
        QTest::newRow("length disagrees") << hex("518301 10 ad");
        QTest::newRow("unknown opcode") << hex("518207 10 aa");
        QTest::newRow("too short") << hex("5180");
    }
    void badRequestsGetNoAnswer()
    {
        QFETCH(QByteArray, request);
        SimulatedMonitorTest sim;
        const Exchange got = exchange(*sim.bus, DdcCi::DisplayWriteAddress, request, DdcCi::GetVcpReplySize);
        QCOMPARE(got.status, I2CStatus::NotAcknowledged);
        QVERIFY(got.reply.isEmpty());
    }

    void readTooSoonGetsTheNullMessage()
    {
        SimulatedMonitorTest sim;
        sim.monitor->setTiming({30ms, 30ms});
        const Exchange early = exchange(*sim.bus, DdcCi::DisplayWriteAddress, hex("518201 10 ac"), 11, 0ms);
        // The null message has length 0x80, meaning no data, and checksum 50^6E^80 = BE; the other
        // eight bytes are zero. It arrives as reply bytes, so a reader has to tell it from an
        // answer.
        QCOMPARE(early.reply.toHex(' '), hex("6e80be 0000000000000000").toHex(' '));
        const Exchange patient = exchange(*sim.bus, DdcCi::DisplayWriteAddress, hex("518201 10 ac"), 11, 30ms);
        QCOMPARE(patient.reply.toHex(' '), hex("6e880200 10 00 0064 0032 f2").toHex(' '));
    }

    void corruptsReplies_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QByteArray>("reply");
        // 0D is F2 with all bits inverted. In the next three rows the checksum matches the altered
        // bytes, so a reader finds those faults only by checking the fields.
        QTest::newRow("bad checksum") << Fault::BadChecksum << hex("6e880200 10 00 0064 0032 0d");
        QTest::newRow("wrong source") << Fault::WrongSource << hex("6f880200 10 00 0064 0032 f3");
        QTest::newRow("wrong opcode") << Fault::WrongOpcode << hex("6e880300 10 00 0064 0032 f3");
        QTest::newRow("wrong code") << Fault::WrongCode << hex("6e880200 11 00 0064 0032 f3");
        QTest::newRow("all ones") << Fault::AllOnes << QByteArray(11, '\xff');
    }
    void corruptsReplies()
    {
        QFETCH(Fault, fault);
        QFETCH(QByteArray, reply);
        SimulatedMonitorTest sim;
        sim.monitor->corruptNextReplies(fault, 1);
        QCOMPARE(sim.ddc("518201 10 ac").reply.toHex(' '), reply.toHex(' '));
        QCOMPARE(sim.ddc("518201 10 ac").reply.toHex(' '), hex("6e880200 10 00 0064 0032 f2").toHex(' '));
    }

    void busFaultsLastForTheGivenCount_data()
    {
        QTest::addColumn<SimulatedMonitor::BusFault>("fault");
        QTest::addColumn<I2CStatus>("status");
        QTest::newRow("NACK") << SimulatedMonitor::BusFault::NotAcknowledged << I2CStatus::NotAcknowledged;
        QTest::newRow("I/O error") << SimulatedMonitor::BusFault::IoError << I2CStatus::IoError;
    }
    void busFaultsLastForTheGivenCount()
    {
        QFETCH(SimulatedMonitor::BusFault, fault);
        QFETCH(I2CStatus, status);
        SimulatedMonitorTest sim;
        sim.monitor->failNextTransfers(fault, 2);
        // The set and the read each use up one of the two faults, so the third exchange gets
        // through.
        QCOMPARE(sim.ddc("518403 10 004b e3", 0).status, status);
        QCOMPARE(sim.ddc("518201 10 ac").status, status);
        QCOMPARE(sim.monitor->feature(0x10)->current, quint16(50)); // the failed set never arrived
        QCOMPARE(sim.ddc("518201 10 ac").status, I2CStatus::Success);
    }

    void capabilityFaults()
    {
        SimulatedMonitorTest sim;
        sim.monitor->setCapabilityFault(SimulatedMonitor::CapabilityFault::NeverEnds);
        // 0xFFE6 + 26 is 65510 + 26 = 65536, so this is the last full fragment that a 16-bit
        // offset can address, and the monitor still sends text there.
        const Exchange far = sim.ddc("5183f3 ffe6 56", DdcCi::CapabilityFragmentSize);
        QCOMPARE(quint8(far.reply.at(1)), quint8(0x83 + 26));

        sim.monitor->setCapabilityFault(SimulatedMonitor::CapabilityFault::OverrunsFragment);
        const Exchange overrun = sim.ddc("5183f3 0000 4f", DdcCi::CapabilityFragmentSize);
        QCOMPARE(overrun.reply.size(), DdcCi::CapabilityFragmentSize);
        // 0x83 is the length flag plus three bytes for opcode and offset. What lies above it is
        // the claimed text length, which exceeds what the reply can hold.
        QVERIFY(quint8(overrun.reply.at(1)) - 0x83 > DdcCi::CapabilityFragmentSize - DdcCi::CapabilityHeaderSize);
        QCOMPARE(overrun.reply.mid(5), QByteArray("(prot(monitor)type(lcd)mode")); // 27 bytes, no checksum room
    }

    void servesEdidAt0x50()
    {
        SimulatedMonitorTest sim;
        const Exchange whole = exchange(*sim.bus, DdcCi::EdidWriteAddress, hex("00"), 128);
        QCOMPARE(whole.status, I2CStatus::Success);
        QVERIFY(Edid::isValidBaseBlock(whole.reply));
        QCOMPARE(Edid::parse(whole.reply)->productName, QStringLiteral("Corvane E27SX"));
        const Exchange tail = exchange(*sim.bus, DdcCi::EdidWriteAddress, hex("08"), 2);
        QCOMPARE(tail.reply, whole.reply.mid(8, 2));
        // The EDID answers at its own read address only.
        QCOMPARE(exchange(*sim.bus, 0x70, hex("00"), 128).status, I2CStatus::NotAcknowledged);
    }

    void unplugAndReplug()
    {
        SimulatedMonitorTest sim;
        sim.monitor->setConnected(false);
        QVERIFY(sim.platform.onlineDisplays().ids.isEmpty());
        QVERIFY(sim.platform.edid(sim.id).isEmpty());
        // The bus obtained before the unplugging stays usable: it refuses while the monitor is
        // away and works again afterwards, under the same id.
        QCOMPARE(sim.ddc("518201 10 ac").status, I2CStatus::NotAcknowledged);
        sim.monitor->setConnected(true);
        QCOMPARE(sim.platform.onlineDisplays().ids, QList<quint32>{sim.id});
        QCOMPARE(sim.ddc("518201 10 ac").status, I2CStatus::Success);
    }

    void buttonsChangeWhatIsRead()
    {
        SimulatedMonitorTest sim;
        sim.monitor->pressButtons(0x10, 75);
        QCOMPARE(sim.ddc("518201 10 ac").reply.toHex(' '), hex("6e880200 10 00 0064 004b 8b").toHex(' '));
    }

    void serialRegisterServesOneCharacterPerIndex()
    {
        SimulatedMonitorTest sim;
        QCOMPARE(sim.ddc("518403 d2 0003 69", 0).status, I2CStatus::Success);
        // The set stores an index and the read returns that character. Index 3, counted from 0, is
        // the '2' (0x32) in CVE27SX00451, the serial number in this profile's EDID.
        QCOMPARE(sim.ddc("518201 d2 6e").reply.toHex(' '), hex("6e880200 d2 00 00ff 0032 ab").toHex(' '));
    }

    void hdrFollowsSupport()
    {
        SimulatedMonitorTest withHdr("sensors");
        withHdr.platform.hdr().setHdrEnabled(withHdr.id, true);
        QVERIFY(withHdr.platform.hdr().supportsHdr(withHdr.id));
        QVERIFY(withHdr.platform.hdr().isHdrEnabled(withHdr.id));

        SimulatedMonitorTest without("lowblue");
        without.platform.hdr().setHdrEnabled(without.id, true);
        QVERIFY(!without.platform.hdr().supportsHdr(without.id));
        QVERIFY(!without.platform.hdr().isHdrEnabled(without.id));
    }

    void deadBusesComeFirst()
    {
        SimulatedMonitorTest sim;
        sim.monitor->setDeadBusesAhead(1);
        const auto buses = sim.platform.i2cBuses(sim.id);
        QCOMPARE(buses.size(), 2);
        QCOMPARE(exchange(*buses.at(0), DdcCi::DisplayWriteAddress, hex("518201 10 ac"), 11).status,
                 I2CStatus::NotAcknowledged);
        QCOMPARE(exchange(*buses.at(1), DdcCi::DisplayWriteAddress, hex("518201 10 ac"), 11).status,
                 I2CStatus::Success);
    }

    void recordsTimesAndOverlaps()
    {
        SimulatedMonitorTest sim;
        sim.ddc("518201 10 ac");
        sim.ddc("518201 10 ac");
        auto log = sim.monitor->transfers();
        QCOMPARE(log.size(), 2);
        QVERIFY(log.at(0).start <= log.at(0).end && log.at(0).end <= log.at(1).start);
        QVERIFY(!log.at(0).overlapped && !log.at(1).overlapped);

        // Two exchanges at once on one monitor: the second to start is marked.
        sim.monitor->clearTransfers();
        // The 500 ms pause has to outlast the polling of isBusy() below, so that the short
        // exchange starts while this one is still waiting for its reply. The log is in order of
        // finishing, and join() makes sure that both entries are in it.
        std::thread other([&] { exchange(*sim.bus, DdcCi::DisplayWriteAddress, hex("518201 10 ac"), 11, 500ms); });
        QTRY_VERIFY(sim.monitor->isBusy());
        exchange(*sim.bus, DdcCi::DisplayWriteAddress, hex("518201 10 ac"), 11, 0ms);
        other.join();
        log = sim.monitor->transfers();
        QCOMPARE(log.size(), 2);
        QCOMPARE(log.at(0).overlapped, true); // the short one finished first
        QCOMPARE(log.at(1).overlapped, false);
    }

    void environmentSelectsProfiles()
    {
        qputenv("SERELUX_SIMULATED_MONITORS", "sensors, othermaker,unknown-profile");
        // Drops the current platform, so that current() builds a new one from the variable.
        DisplayPlatform::setCurrent(nullptr);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unknown-profile")));
        const auto platform = std::dynamic_pointer_cast<SimulatedDisplayPlatform>(DisplayPlatform::current());
        // Cleans up before the first check, because a failing QVERIFY returns at once and would
        // leave the variable and the platform behind. The local pointer keeps the platform alive
        // for the checks.
        qunsetenv("SERELUX_SIMULATED_MONITORS");
        DisplayPlatform::setCurrent(nullptr);
        QVERIFY(platform);
        const auto ids = platform->onlineDisplays().ids;
        QCOMPARE(ids.size(), 2);
        QCOMPARE(platform->monitor(ids.at(0))->profileName(), QStringLiteral("sensors"));
        QCOMPARE(platform->monitor(ids.at(1))->profileName(), QStringLiteral("othermaker"));
    }
};

QTEST_APPLESS_MAIN(TestSimulatedMonitor)
#include "tst_simulatedmonitor.moc"
