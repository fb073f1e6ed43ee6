/*
 * Tests the DDC/CI code in MacDDC, together with CapabilityStringReader and a few helpers, against
 * a simulated monitor instead of real hardware. A test builds a SimulatedDisplay, which installs a
 * simulated platform as the process-wide current one, then calls MacDDC with its MonitorInfo and
 * checks both the result and the monitor's log of transfers. Faults, timing and served data are
 * set on the monitor before the call, because they shape the transfers that follow. The log shows
 * exact bytes, the number of tries and the quiet time between transfers. GatedBus and
 * GatedPlatform wrap the simulation so that one display can be held inside a transfer while
 * another is read.
 */
#include "CapabilityStringReader.h"
#include "DdcCi.h"
#include "MacDDC.h"
#include "SimulatedDisplayPlatform.h"
#include "SimulatedProfiles.h"

#include <QSemaphore>
#include <QTest>

#include <algorithm>
#include <functional>
#include <thread>

using namespace std::chrono_literals;
using Transfers = QList<SimulatedMonitor::Transfer>;

namespace {

// QByteArray::fromHex skips characters that are not hex digits, so the spaces in the expected
// messages only group the fields.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Copies a C array or container into a QByteArray for comparison. The length is the element count,
// so the elements must be one byte wide.
QByteArray bytes(const auto &array)
{
    return QByteArray(reinterpret_cast<const char *>(std::data(array)), qsizetype(std::size(array)));
}

// The result is dereferenced unchecked, so the name must be one that SimulatedProfiles knows.
SimulatedMonitorProfile profileNamed(const char *name)
{
    return *SimulatedProfiles::profile(QString::fromLatin1(name));
}

// The simulated platform installed as the current one, with one monitor.
class SimulatedDisplay
{
public:
    // The members initialise in declaration order, and each needs the ones before it: the platform
    // hands out the id for the monitor, and the record carries that id. The platform becomes
    // current only once the monitor is on it.
    explicit SimulatedDisplay(const SimulatedMonitorProfile &profile = profileNamed("sensors"))
        : platform(std::make_shared<SimulatedDisplayPlatform>())
        , monitor(std::make_shared<SimulatedMonitor>(profile))
        , id(platform->addMonitor(monitor))
        , info(QSharedPointer<MonitorInfo>::create(nullptr, id, profile.productName, id, id))
    {
        DisplayPlatform::setCurrent(platform);
    }
    // The current platform is global, so it is cleared here; otherwise the next test would start
    // with this one still installed.
    ~SimulatedDisplay() { DisplayPlatform::setCurrent(nullptr); }

    std::shared_ptr<SimulatedDisplayPlatform> platform;
    std::shared_ptr<SimulatedMonitor> monitor;
    quint32 id;
    QSharedPointer<MonitorInfo> info;
};

// The monitor needs `pause` of quiet after each transfer before the next one.
void verifyPacing(Transfers transfers, std::chrono::milliseconds pause)
{
    // The log may hold transfers from several threads, so it is put in order of start time first;
    // the parameter is a copy and the caller's log keeps its order. Each start is then measured
    // against the end of the transfer before it.
    std::sort(transfers.begin(), transfers.end(), [](const auto &a, const auto &b) { return a.start < b.start; });
    // Starts at 1 because the first transfer has no predecessor; an empty log or a single transfer
    // passes. A failed check returns from this helper only: the failure is recorded, but the
    // calling test runs on.
    for (qsizetype i = 1; i < transfers.size(); ++i) {
        QVERIFY2(!transfers.at(i).overlapped, qPrintable(QStringLiteral("transfer %1 overlapped").arg(i)));
        QVERIFY2(transfers.at(i).start - transfers.at(i - 1).end >= pause,
                 qPrintable(QStringLiteral("transfer %1 came too soon").arg(i)));
    }
}

// Nack and IoError make the transfer itself fail, the kinds from BadChecksum to AllOnes let it
// through but spoil the reply, and Slow changes the monitor's timing.
enum class Fault { None, Nack, IoError, BadChecksum, WrongSource, WrongOpcode, WrongCode, AllOnes, Slow };

// Arms the monitor for the coming transfers. The count limits how many are hit, after which the
// monitor answers normally again; Slow ignores the count and lasts as long as the timing stays
// set.
void inject(SimulatedMonitor &monitor, Fault fault, int count)
{
    using Reply = SimulatedMonitor::ReplyFault;
    switch (fault) {
    case Fault::None:
        break;
    case Fault::Nack:
        return monitor.failNextTransfers(SimulatedMonitor::BusFault::NotAcknowledged, count);
    case Fault::IoError:
        return monitor.failNextTransfers(SimulatedMonitor::BusFault::IoError, count);
    case Fault::BadChecksum:
        return monitor.corruptNextReplies(Reply::BadChecksum, count);
    case Fault::WrongSource:
        return monitor.corruptNextReplies(Reply::WrongSource, count);
    case Fault::WrongOpcode:
        return monitor.corruptNextReplies(Reply::WrongOpcode, count);
    case Fault::WrongCode:
        return monitor.corruptNextReplies(Reply::WrongCode, count);
    case Fault::AllOnes:
        return monitor.corruptNextReplies(Reply::AllOnes, count);
    case Fault::Slow:
        // Never ready within the reply delay: every read gets the null message.
        return monitor.setTiming({500ms, 500ms});
    }
}

// A bus that stops each transfer at a gate until the test opens it.
class GatedBus final : public I2CBus
{
public:
    explicit GatedBus(std::shared_ptr<I2CBus> bus)
        : m_bus(std::move(bus))
    {
    }
    void transfer(I2CRequest &request) override
    {
        // Signals the arrival before waiting, so a test that acquires `entered` knows that a
        // caller is now inside a transfer.
        entered.release();
        // Each transfer uses up one permit of the gate. The wait ends after 60 seconds so that a
        // failing test cannot hang for good; the request is then not passed on. The limit is
        // longer than the 30 seconds the test gives the other display, so the gate does not give
        // way while that wait is still running.
        if (gate.tryAcquire(1, 60000))
            m_bus->transfer(request);
    }
    QString name() const override { return m_bus->name(); }

    QSemaphore entered;
    QSemaphore gate;

private:
    std::shared_ptr<I2CBus> m_bus;
};

// The simulated platform, with the buses of one display behind a gate.
class GatedPlatform final : public DisplayPlatform
{
public:
    // `bus` is built from m_inner, and members initialise in declaration order, so `bus` has to
    // stay declared after m_inner. The gated display must have at least one bus already, since
    // constLast needs a non-empty list.
    GatedPlatform(std::shared_ptr<SimulatedDisplayPlatform> inner, quint32 gatedId)
        : m_inner(std::move(inner))
        , m_gatedId(gatedId)
        , bus(std::make_shared<GatedBus>(m_inner->i2cBuses(gatedId).constLast()))
    {
    }
    DisplayList onlineDisplays() override { return m_inner->onlineDisplays(); }
    QByteArray edid(quint32 id) override { return m_inner->edid(id); }
    QString connectorName(quint32 id) override { return m_inner->connectorName(id); }
    QList<std::shared_ptr<I2CBus>> i2cBuses(quint32 id) override
    {
        // The gated display offers only the one shared gated bus, so the code under test and the
        // test use the same two semaphores. Other displays keep their own buses and are not
        // slowed.
        return id == m_gatedId ? QList<std::shared_ptr<I2CBus>>{bus} : m_inner->i2cBuses(id);
    }
    std::optional<quint32> transactionTypes() override { return m_inner->transactionTypes(); }
    QString graphicsCard(quint32 id) override { return m_inner->graphicsCard(id); }
    bool isAmdGraphics(const QString &card) override { return m_inner->isAmdGraphics(card); }
    quint32 mirroredPrimary(quint32 id) override { return m_inner->mirroredPrimary(id); }
    QString machineModel() override { return m_inner->machineModel(); }
    HdrControl &hdr() override { return m_inner->hdr(); }

private:
    std::shared_ptr<SimulatedDisplayPlatform> m_inner;
    quint32 m_gatedId;

public:
    std::shared_ptr<GatedBus> bus;
};

} // namespace

class TestMacDDC : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs first: the transaction type, once known, stays for the process.
    void transactionTypeIsLookedUpUntilKnown()
    {
        // The three steps build on each other. With no types reported the answer is 0 and is not
        // kept, so the next call asks again. The Simple bit then gives 1, and that answer stays
        // even when the platform later reports only DDCciReply.
        SimulatedDisplay display;
        display.platform->setTransactionTypes(std::nullopt);
        // An announced message that does not arrive fails the test, so these calls also check that
        // the log line is written.
        QTest::ignoreMessage(QtWarningMsg, "[MacDDC] No matching IOFramebufferI2CInterface");
        QCOMPARE(supportedTransactionType(), 0);

        display.platform->setTransactionTypes(1u << I2CTransaction::Simple);
        QTest::ignoreMessage(QtInfoMsg, "[MacDDC] fallback to kIOSimpleTransactionType");
        QCOMPARE(supportedTransactionType(), 1);

        display.platform->setTransactionTypes(1u << I2CTransaction::DDCciReply);
        QCOMPARE(supportedTransactionType(), 1);
    }

    void requestsAreByteExact_data()
    {
        QTest::addColumn<std::function<void(const QSharedPointer<MonitorInfo> &)>>("operation");
        QTest::addColumn<int>("sendAddress");
        QTest::addColumn<int>("replyAddress");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QByteArray>("reply");

        // The last byte sent is the XOR of the destination address and the bytes before it:
        // 6E^51^82^01^10 = AC. In the reply, 0064 is the maximum of 100 and 0032 the current value
        // of 50.
        QTest::newRow("get brightness")
            << std::function([](const QSharedPointer<MonitorInfo> &m) {
                   DDCReadCommand read{0x10};
                   QVERIFY(MacDDC::read(m, &read));
                   QCOMPARE(bytes(read.reply), hex("6e880200 10 00 0064 0032 f2"));
               })
            << 0x6E << 0x6F << hex("51820110ac") << hex("6e880200 10 00 0064 0032 f2");
        QTest::newRow("set brightness 50")
            << std::function([](const QSharedPointer<MonitorInfo> &m) {
                   const DDCWriteCommand write{0x10, 0x00, 0x32};
                   // A write asks for no reply, so the reply address is 0. The null QByteArray in
                   // the last column tells the test to skip the comparison of reply bytes.
                   QVERIFY(MacDDC::write(m, &write));
               })
            << 0x6E << 0 << hex("5184031000329a") << QByteArray();
        // The length byte 9D is 80 plus 29: the opcode E3, two offset bytes and 26 characters of
        // text. With the two leading bytes and the checksum 08, the message is 32 bytes long.
        QTest::newRow("first capability fragment")
            << std::function([](const QSharedPointer<MonitorInfo> &m) { MacDDC::getCapabilityString(m); }) << 0x6E
            << 0x6F << hex("5183f300004f") << hex("6e9de30000") + QByteArray("(prot(monitor)type(lcd)mod") + hex("08");
        // The EDID is read at its own address pair, A0 and A1, after sending the single start
        // offset 00, with no DDC/CI framing or checksum.
        QTest::newRow("EDID") << std::function([](const QSharedPointer<MonitorInfo> &m) {
            EDID edid{};
            QVERIFY(MacDDC::getEDID(m, &edid));
        }) << 0xA0 << 0xA1 << hex("00")
                              << QByteArray();
    }
    void requestsAreByteExact()
    {
        QFETCH(std::function<void(const QSharedPointer<MonitorInfo> &)>, operation);
        QFETCH(int, sendAddress);
        QFETCH(int, replyAddress);
        QFETCH(QByteArray, sent);
        QFETCH(QByteArray, reply);
        SimulatedDisplay display;
        operation(display.info);
        // Only the first transfer is compared, since an operation such as reading the capability
        // string goes on to make more.
        const SimulatedMonitor::Transfer first = display.monitor->transfers().constFirst();
        QCOMPARE(first.sendAddress, sendAddress);
        QCOMPARE(first.replyAddress, replyAddress);
        QCOMPARE(first.sent.toHex(' '), sent.toHex(' '));
        // Tests for null rather than empty: a row that gives no reply leaves it unchecked.
        if (!reply.isNull())
            QCOMPARE(first.reply.toHex(' '), reply.toHex(' '));
    }

    // A read makes at most ten tries, so the expected number of transfers is the number of faults
    // plus one, up to ten. Nine I/O errors still succeed on the tenth transfer, while ten NACKs
    // leave no try over.
    void readsRetryRejectedReplies_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<int>("faults");
        QTest::addColumn<quint8>("code");
        QTest::addColumn<int>("transfers");
        QTest::addColumn<QString>("logLine");

        const quint8 brightness = 0x10;
        // After a single failed try no log line is expected; the rows with two or more failures
        // that still succeed name the number of failed tries.
        const QString secondTry;
        QTest::newRow("clean") << Fault::None << 0 << brightness << 1 << QString();
        QTest::newRow("one NACK") << Fault::Nack << 1 << brightness << 2 << secondTry;
        QTest::newRow("two bad checksums") << Fault::BadChecksum << 2 << brightness << 3
                                           << "[MacDDC] 2 Tries required to get data";
        QTest::newRow("three from the wrong source")
            << Fault::WrongSource << 3 << brightness << 4 << "[MacDDC] 3 Tries required to get data";
        QTest::newRow("wrong opcode") << Fault::WrongOpcode << 1 << brightness << 2 << secondTry;
        QTest::newRow("another code, right checksum") << Fault::WrongCode << 2 << brightness << 3
                                                      << "[MacDDC] 2 Tries required to get data";
        QTest::newRow("all 0xFF") << Fault::AllOnes << 1 << brightness << 2 << secondTry;
        QTest::newRow("nine I/O errors") << Fault::IoError << 9 << brightness << 10
                                         << "[MacDDC] 9 Tries required to get data";
        QTest::newRow("ten NACKs") << Fault::Nack << 10 << brightness << 10 << "[MacDDC] No data after 10 tries!";
        QTest::newRow("null message every time")
            << Fault::Slow << 0 << brightness << 10 << "[MacDDC] No data after 10 tries!";
        // The monitor is not disturbed here, yet a code it does not support uses up all ten tries
        // just as a faulty bus does.
        QTest::newRow("unsupported code") << Fault::None << 0 << quint8(0x99) << 10
                                          << "[MacDDC] No data after 10 tries!";
    }
    void readsRetryRejectedReplies()
    {
        QFETCH(Fault, fault);
        QFETCH(int, faults);
        QFETCH(quint8, code);
        QFETCH(int, transfers);
        QFETCH(QString, logLine);
        SimulatedDisplay display;
        inject(*display.monitor, fault, faults);
        if (!logLine.isEmpty())
            QTest::ignoreMessage(QtInfoMsg, qPrintable(logLine));

        DDCReadCommand read{code};
        // Fills the buffer with a pattern that is neither a real reply nor zero, so the checks
        // below prove that read wrote it: the full message on success, zeros after the last failed
        // try.
        std::fill(std::begin(read.reply), std::end(read.reply), 0x5A);
        // The expected result is taken from the log line, so a row cannot announce the failure
        // message and still expect success.
        const bool expected = !logLine.contains(QLatin1String("No data"));
        QCOMPARE(MacDDC::read(display.info, &read), expected);
        QCOMPARE(read.success, expected);
        if (expected)
            QCOMPARE(bytes(read.reply), hex("6e880200 10 00 0064 0032 f2"));
        else
            QCOMPARE(bytes(read.reply), QByteArray(DdcMessages::GetVcpReplySize, '\0'));
        const Transfers log = display.monitor->transfers();
        QCOMPARE(log.size(), transfers);
        // Failed tries count as well: a retry must leave the same 40 ms of quiet as a new request.
        verifyPacing(log, 40ms);
    }

    // A zero display id or a null record is turned down before the bus is used. Unlike a read that
    // ran out of tries, such a read leaves the caller's reply buffer as it was, so 0x5A is still
    // there.
    void readsWithoutTargetTouchNothing()
    {
        SimulatedDisplay display;
        DDCReadCommand read{0x10};
        std::fill(std::begin(read.reply), std::end(read.reply), 0x5A);
        QTest::ignoreMessage(QtInfoMsg, "[MacDDC] invalid handler in read");
        QVERIFY(!MacDDC::read(QSharedPointer<MonitorInfo>::create(nullptr, 0, QString(), 0, 0), &read));
        QCOMPARE(read.reply[0], quint8(0x5A));
        QTest::ignoreMessage(QtInfoMsg, "[MacDDC] invalid handler in write");
        const DDCWriteCommand write{0x10, 0, 1};
        QVERIFY(!MacDDC::write(nullptr, &write));
        QVERIFY(MacDDC::getCapabilityString(nullptr).isEmpty());
        QVERIFY(!MacDDC::sendRequest(0, nullptr));
        QVERIFY(display.monitor->transfers().isEmpty());
    }

    void writesAreSentOnceThenPause_data()
    {
        QTest::addColumn<int>("nacks");
        QTest::addColumn<bool>("expected");
        QTest::newRow("acknowledged") << 0 << true;
        QTest::newRow("not acknowledged") << 1 << false;
    }
    void writesAreSentOnceThenPause()
    {
        QFETCH(int, nacks);
        QFETCH(bool, expected);
        SimulatedDisplay display;
        // The single fault is used up by the write, so the read further down meets a healthy
        // monitor.
        display.monitor->failNextTransfers(SimulatedMonitor::BusFault::NotAcknowledged, nacks);
        const DDCWriteCommand write{0x10, 0x00, 0x4B};
        QCOMPARE(MacDDC::write(display.info, &write), expected);
        // A write is not repeated, whatever its outcome. With one NACK the log still holds one
        // transfer and the brightness stays at 50; otherwise it becomes 0x4B, which is 75.
        QCOMPARE(display.monitor->transfers().size(), 1);
        QCOMPARE(display.monitor->feature(0x10)->current, quint16(expected ? 75 : 50));

        // This read exists to produce a second transfer: the pause after a write can only be
        // measured by what follows it. It must be at least 50 ms, longer than the 40 ms checked
        // after reads, and holds for a refused write too.
        DDCReadCommand read{0x12};
        QVERIFY(MacDDC::read(display.info, &read));
        verifyPacing(display.monitor->transfers(), 50ms);
    }

    void edidIsKeptOnlyWhenValid_data()
    {
        QTest::addColumn<QByteArray>("served");
        QTest::addColumn<int>("nacks");
        QTest::addColumn<bool>("valid");

        const QByteArray good = SimulatedMonitor(profileNamed("sensors")).edid();
        QByteArray badSum = good;
        // Changes one byte without adjusting the last one, so the sum of the 128 bytes is off by
        // one.
        badSum[20] = char(badSum.at(20) + 1);
        QByteArray badHeader = good;
        badHeader[0] = 0x01;
        // The first header byte goes up from 0 to 1 and the checksum byte goes down by 1, so the
        // sum still comes out right and only the header check can reject this block.
        badHeader[127] = char(badHeader.at(127) - 1);
        QTest::newRow("valid") << good << 0 << true;
        QTest::newRow("checksum off") << badSum << 0 << false;
        QTest::newRow("header off, checksum right") << badHeader << 0 << false;
        // The sum of 128 zeros is zero, so this block passes the checksum as well and has to be
        // caught by its header.
        QTest::newRow("all zero") << QByteArray(128, '\0') << 0 << false;
        QTest::newRow("no answer") << good << 1 << false;
    }
    void edidIsKeptOnlyWhenValid()
    {
        QFETCH(QByteArray, served);
        QFETCH(int, nacks);
        QFETCH(bool, valid);
        SimulatedDisplay display;
        display.monitor->setEdid(served);
        display.monitor->failNextTransfers(SimulatedMonitor::BusFault::NotAcknowledged, nacks);
        if (nacks)
            QTest::ignoreMessage(QtInfoMsg, "[MacDDC] getEDID failed");

        EDID edid{};
        // The pattern shows whether the caller's buffer was touched: a rejected block must leave
        // all 128 bytes at 0x5A.
        std::fill(std::begin(edid.data), std::end(edid.data), 0x5A);
        QCOMPARE(MacDDC::getEDID(display.info, &edid), valid);
        QCOMPARE(bytes(edid.data), valid ? served : QByteArray(128, '\x5A'));
        // An EDID read is tried once only, even when the monitor does not acknowledge it. The
        // count is taken before the call with a null target.
        QCOMPARE(display.monitor->transfers().size(), 1);
        QVERIFY(!MacDDC::getEDID(display.info, nullptr));
    }

    void capabilityStringIsAssembled_data()
    {
        using CapabilityFault = SimulatedMonitor::CapabilityFault;
        QTest::addColumn<QByteArray>("capabilities");
        QTest::addColumn<CapabilityFault>("fault");
        QTest::addColumn<int>("nacks");
        QTest::addColumn<QString>("expected");
        // Characters after the expected text that a faulty fragment may bring along.
        QTest::addColumn<int>("noise");

        const QByteArray real = profileNamed("sensors").capabilities;
        // "é" straddles the end of the first 26-byte fragment.
        const QByteArray split = QByteArray(25, 'x') + "\xc3\xa9" + "(vcp(10))";
        QTest::newRow("many fragments") << real << CapabilityFault::None << 0 << QString::fromUtf8(real) << 0;
        QTest::newRow("immediate end") << QByteArray() << CapabilityFault::None << 0 << QString() << 0;
        QTest::newRow("character split across fragments")
            << split << CapabilityFault::None << 0 << QString::fromUtf8(split) << 0;
        // The length byte claims more than the text holds, so extra characters may follow the real
        // text. They are limited to what one fragment can carry after its header.
        QTest::newRow("overlong length byte")
            << real << CapabilityFault::OverrunsFragment << 0 << QString::fromUtf8(real)
            << DdcCi::CapabilityFragmentSize - DdcCi::CapabilityHeaderSize;
        // The faults hit the first transfers, so the first fragment is asked for again until it
        // arrives. With ten failures the reader gives up and the result is empty.
        QTest::newRow("three failed fragments") << real << CapabilityFault::None << 3 << QString::fromUtf8(real) << 0;
        QTest::newRow("ten failed fragments") << real << CapabilityFault::None << 10 << QString() << 0;
    }
    void capabilityStringIsAssembled()
    {
        QFETCH(QByteArray, capabilities);
        QFETCH(SimulatedMonitor::CapabilityFault, fault);
        QFETCH(int, nacks);
        QFETCH(QString, expected);
        QFETCH(int, noise);
        SimulatedMonitorProfile profile = profileNamed("sensors");
        profile.capabilities = capabilities;
        SimulatedDisplay display(profile);
        display.monitor->setCapabilityFault(fault);
        display.monitor->failNextTransfers(SimulatedMonitor::BusFault::NotAcknowledged, nacks);
        if (nacks == 3)
            QTest::ignoreMessage(QtInfoMsg, "[MacDDC] 3 Tries required to get capability fragment");

        const QString received = MacDDC::getCapabilityString(display.info);
        // The two checks work as a pair. With a noise of 0 they demand exact equality; for an
        // empty expected text the first one always holds, and the size check is what proves the
        // result empty.
        QCOMPARE(received.left(expected.size()), expected);
        QVERIFY(received.size() <= expected.size() + noise);
        if (capabilities.isEmpty())
            QCOMPARE(display.monitor->transfers().size(), 1);
        verifyPacing(display.monitor->transfers(), 40ms);
    }

    void fragmentsAreTakenWithinBounds_data()
    {
        QTest::addColumn<QByteArray>("fragment");
        QTest::addColumn<int>("received");
        QTest::addColumn<bool>("more");
        QTest::addColumn<QByteArray>("taken");
        // The length 86 means 6 bytes: the opcode, two offset bytes and three of data. Two leading
        // bytes and a checksum bring the total received to 9.
        QTest::newRow("three data bytes") << hex("6e86e30000 616263 00") << 9 << true << QByteArray("abc");
        // A length of 3 covers the opcode and offset only. No data is the sign that the string has
        // ended, so no further fragment is wanted.
        QTest::newRow("end marker") << hex("6e83e30000 00") << 6 << false << QByteArray();
        QTest::newRow("null message") << hex("6e80be") << 32 << false << QByteArray();
        // The length byte announces 124 data bytes, but only 9 bytes arrived. After the 5-byte
        // header that leaves 4, so the number received limits what is taken.
        QTest::newRow("length beyond what arrived") << hex("6effe30000 61626364") << 9 << true << QByteArray("abcd");
        QTest::newRow("data announced, none arrived") << hex("6e90e30000") << 5 << false << QByteArray();
        QTest::newRow("shorter than the header") << hex("6e86e3") << 3 << false << QByteArray();
    }
    void fragmentsAreTakenWithinBounds()
    {
        QFETCH(QByteArray, fragment);
        QFETCH(int, received);
        QFETCH(bool, more);
        QFETCH(QByteArray, taken);
        // Pads the fragment with zeros to full size, as in a real receive buffer. The reader
        // therefore has to rely on the received count to tell data from padding.
        const QByteArray buffer = fragment.leftJustified(DdcCi::CapabilityFragmentSize, '\0');
        CapabilityStringReader reader;
        QCOMPARE(reader.addFragment(reinterpret_cast<const quint8 *>(buffer.constData()), received), more);
        QCOMPARE(reader.text().toUtf8(), taken);
        // The offset is where the next request starts, so it must move on by exactly the number of
        // bytes taken.
        QCOMPARE(reader.offset(), quint16(taken.size()));
    }

    // A monitor that never sends the end marker must not keep the reader looping: reading stops at
    // 4096 characters, and the text gathered up to then is returned.
    void neverEndingCapabilityStringIsCapped()
    {
        SimulatedDisplay display;
        display.monitor->setCapabilityFault(SimulatedMonitor::CapabilityFault::NeverEnds);
        const QString capabilities = MacDDC::getCapabilityString(display.info);
        QCOMPARE(capabilities.size(), 4096);
        QVERIFY(capabilities.startsWith(QString::fromUtf8(profileNamed("sensors").capabilities)));
    }

    void secondBusServesWhenTheFirstFails()
    {
        SimulatedDisplay display;
        // Two buses that do not work come before the good one. The read has to move on past them,
        // and the monitor then sees a single transfer.
        display.monitor->setDeadBusesAhead(2);
        DDCReadCommand read{0x10};
        QVERIFY(MacDDC::read(display.info, &read));
        QCOMPARE(display.monitor->transfers().size(), 1);
    }

    // Three threads each make four reads and four writes on one display, at least 24 transfers in
    // all. They must queue up: the log may show neither an overlap nor a gap under 40 ms, the
    // shorter of the two pauses.
    void oneDisplayIsNeverAddressedTwiceAtOnce()
    {
        SimulatedDisplay display;
        std::atomic_int failures = 0;
        std::vector<std::thread> threads;
        for (int t = 0; t < 3; ++t) {
            threads.emplace_back([&, t] {
                for (int i = 0; i < 4; ++i) {
                    DDCReadCommand read{0x10};
                    const DDCWriteCommand write{0x12, 0, quint8(t * 10 + i)};
                    // The threads only count failures; the comparison is made on the test's own
                    // thread after they have been joined.
                    if (!MacDDC::read(display.info, &read) || !MacDDC::write(display.info, &write))
                        ++failures;
                }
            });
        }
        for (std::thread &thread : threads)
            thread.join();
        QCOMPARE(failures.load(), 0);
        verifyPacing(display.monitor->transfers(), 40ms);
    }

    void displaysAreServedInParallel()
    {
        SimulatedDisplay display;
        const auto other = std::make_shared<SimulatedMonitor>(profileNamed("lowblue"));
        const quint32 otherId = display.platform->addMonitor(other);
        const auto gated = std::make_shared<GatedPlatform>(display.platform, display.id);
        // Installed only after both monitors were added to the inner platform, to which the
        // wrapper forwards its calls.
        DisplayPlatform::setCurrent(gated);

        bool heldRead = false;
        std::thread holder([&] {
            DDCReadCommand read{0x10};
            heldRead = MacDDC::read(display.info, &read);
        });
        // Waits until the first read is really inside its transfer. Without this the second read
        // could finish before the first one began, and the test would prove nothing.
        QVERIFY(gated->bus->entered.tryAcquire(1, 30000));

        // The first display is held inside a transfer; the second must not wait for it.
        std::atomic_bool otherDone = false;
        std::thread reader([&] {
            DDCReadCommand read{0x10};
            otherDone = MacDDC::read(QSharedPointer<MonitorInfo>::create(nullptr, otherId, QString(), otherId, otherId),
                                     &read);
        });
        QTRY_VERIFY_WITH_TIMEOUT(otherDone.load(), 30000);
        // Opened only after the second read is done. Ten permits are enough for the ten tries a
        // read may make, as each transfer takes one.
        gated->bus->gate.release(10);
        reader.join();
        holder.join();
        // heldRead is a plain bool, so it may be looked at only after the join; otherDone is
        // polled while its thread runs and is therefore atomic.
        QVERIFY(heldRead);
    }

    // Checks the exact log text: upper-case hex bytes joined by dashes, with the reply part left
    // out when there is no reply. The checksum covers the first four bytes and starts from the
    // display's write address, which gives the AC that ends the message.
    void dumpRequestWritesHexBytes()
    {
        const quint8 sent[] = {0x51, 0x82, 0x01, 0x10, 0xAC};
        const quint8 reply[] = {0x6E, 0x88};
        QTest::ignoreMessage(QtDebugMsg, "[MacDDC] read success data: 51-82-01-10-AC replyData: 6E-88");
        dumpRequest(true, sent, 5, reply, 2);
        QTest::ignoreMessage(QtDebugMsg, "[MacDDC] write failed data: 51-82");
        dumpRequest(false, sent, 2, nullptr, 0);
        QCOMPARE(ddcChecksum(DdcCi::DisplayWriteAddress, sent, 4), quint8(0xAC));
    }
};

// Runs with a plain QCoreApplication, as nothing here needs a screen. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestMacDDC)
#include "tst_macddc.moc"
