/*
 * Plays the monitor's side of DDC/CI. transfer() is the way in: it applies an injected bus fault
 * or lets receive() and receiveDdc() decode the request and prepare a reply, then waits the
 * requested delay and delivers that reply, a null message or a corrupted copy. The reply is built
 * when the request arrives; the delay only decides whether it may be read yet. One mutex guards
 * the state and is released during the wait, so overlapping transfers can happen and be recorded.
 * The private helpers that use this state expect the caller to hold the mutex.
 */
#include "SimulatedMonitor.h"

#include "DdcCi.h"
#include "Edid.h"

#include <algorithm>
#include <initializer_list>
#include <numeric>
#include <thread>

namespace {

constexpr quint8 SerialRegister = 0xD2;

QByteArray bytesOf(std::initializer_list<quint8> bytes)
{
    QByteArray array;
    array.reserve(qsizetype(bytes.size()));
    for (const quint8 b : bytes)
        array.append(char(b));
    return array;
}

quint8 checksumOf(const QByteArray &bytes, quint8 seed)
{
    return DdcCi::checksum(seed, reinterpret_cast<const quint8 *>(bytes.constData()), bytes.size());
}

// Appends the reply checksum over everything before it.
QByteArray sealedReply(QByteArray reply)
{
    reply.append(char(checksumOf(reply, DdcCi::ReplyChecksumSeed)));
    return reply;
}

// The null message: the monitor has no reply ready yet.
QByteArray nullMessage()
{
    // A length of zero: with the checksum the message is three bytes long.
    return sealedReply(bytesOf({DdcCi::DisplayWriteAddress, DdcCi::LengthFlag}));
}

void putDescriptorText(QByteArray &edid, int offset, quint8 tag, const QString &text)
{
    // The text field is 13 bytes from offset 5 of the descriptor. Shorter text ends with a line
    // feed and is padded with spaces, so 10 characters get one line feed and two spaces; 13
    // characters fill the field and get no line feed.
    edid[offset + 3] = char(tag);
    QByteArray bytes = text.toLatin1().left(13);
    if (bytes.size() < 13)
        bytes.append('\n');
    bytes = bytes.leftJustified(13, ' ');
    edid.replace(offset + 5, 13, bytes);
}

quint16 vendorIdOf(const QString &letters)
{
    // Five bits per letter with A as 1: "CVN" is 3, 22, 14, which packs to 0x0ECE. makeEdid()
    // stores this high byte first, but the product code low byte first.
    quint16 id = 0;
    for (const QChar c : letters.left(3))
        id = quint16(id << 5 | ((c.toUpper().unicode() - u'A' + 1) & 0x1F));
    return id;
}

// A 128-byte base block with one 1920x1080 60 Hz timing, the product name,
// the serial and range limits.
QByteArray makeEdid(const SimulatedMonitorProfile &profile)
{
    // Starting from zeros leaves the extension count in byte 126 at 0, so readers expect no
    // further block.
    QByteArray edid(Edid::BlockSize, '\0');
    const QByteArray header = QByteArray::fromHex("00ffffffffffff00");
    edid.replace(0, header.size(), header);
    const quint16 vendor = vendorIdOf(profile.vendor);
    edid[8] = char(vendor >> 8);
    edid[9] = char(vendor & 0xFF);
    edid[10] = char(profile.productCode & 0xFF);
    edid[11] = char(profile.productCode >> 8);
    edid[16] = 12; // week
    edid[17] = 34; // 2024
    edid[18] = 1;
    edid[19] = 4;
    edid[20] = char(0xA5);
    edid[21] = 60;
    edid[22] = 34;
    edid[23] = 0x78;
    for (int i = 38; i < 54; ++i)
        edid[i] = 0x01; // unused standard timings
    const QByteArray timing = QByteArray::fromHex("023a801871382d40582c450058542100001e");
    // The four 18-byte descriptors start at 54, 72, 90 and 108 and must keep their size, or they
    // would run into each other or into the last two bytes.
    edid.replace(54, timing.size(), timing);
    putDescriptorText(edid, 72, 0xFC, profile.productName);
    putDescriptorText(edid, 90, 0xFF, profile.serial);
    const QByteArray limits = QByteArray::fromHex("000000fd00384c1e5311000a202020202020");
    edid.replace(108, limits.size(), limits);
    // Must come last, as it covers the 127 bytes before it. The cast to quint8 matters where char
    // is signed. A sum of 0x1234 gives 0xCC, which brings the block's total to a multiple of 256;
    // the outer modulo turns 256 into 0 when the sum already is one.
    const int sum = std::accumulate(edid.cbegin(), edid.cend() - 1, 0, [](int s, char c) { return s + quint8(c); });
    edid[127] = char((256 - sum % 256) % 256);
    return edid;
}

} // namespace

SimulatedMonitor::SimulatedMonitor(SimulatedMonitorProfile profile)
    : m_profileName(profile.profileName)
    , m_edid(makeEdid(profile))
    , m_capabilities(profile.capabilities)
    , m_features(profile.features)
    , m_serialRegister(profile.serial.toUtf8())
    , m_hdrSupported(profile.hdrSupported)
{
}

QByteArray SimulatedMonitor::edid() const
{
    QMutexLocker lock(&m_mutex);
    return m_edid;
}

void SimulatedMonitor::setEdid(const QByteArray &edid)
{
    QMutexLocker lock(&m_mutex);
    // Neither length nor checksum is checked, so a malformed EDID is served as it is.
    m_edid = edid;
}

SimulatedMonitor::Timing SimulatedMonitor::timing() const
{
    QMutexLocker lock(&m_mutex);
    return m_timing;
}

void SimulatedMonitor::setTiming(Timing timing)
{
    QMutexLocker lock(&m_mutex);
    m_timing = timing;
}

std::optional<SimulatedVcpFeature> SimulatedMonitor::feature(quint8 code) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_features.constFind(code);
    // Returns a copy, which stays valid once the lock is gone. For the serial register it holds
    // the stored value, not the character that vcpReply() would send.
    return it == m_features.constEnd() ? std::nullopt : std::optional(*it);
}

void SimulatedMonitor::pressButtons(quint8 code, quint16 value)
{
    QMutexLocker lock(&m_mutex);
    auto it = m_features.find(code);
    // Ignores `writable` and the maximum, unlike applySet(), so it can also move a read-only value
    // such as a sensor reading.
    if (it != m_features.end())
        it->current = value;
}

bool SimulatedMonitor::supportsHdr() const
{
    QMutexLocker lock(&m_mutex);
    return m_hdrSupported;
}

bool SimulatedMonitor::isHdrEnabled() const
{
    QMutexLocker lock(&m_mutex);
    return m_hdrSupported && m_hdrEnabled;
}

void SimulatedMonitor::setHdrEnabled(bool on)
{
    QMutexLocker lock(&m_mutex);
    if (m_hdrSupported)
        m_hdrEnabled = on;
}

bool SimulatedMonitor::isConnected() const
{
    QMutexLocker lock(&m_mutex);
    return m_connected;
}

void SimulatedMonitor::setConnected(bool connected)
{
    QMutexLocker lock(&m_mutex);
    m_connected = connected;
}

void SimulatedMonitor::failNextTransfers(BusFault fault, int count)
{
    QMutexLocker lock(&m_mutex);
    // Replaces what is left of an earlier call instead of adding to it.
    m_busFault = fault;
    m_busFaultsLeft = count;
}

void SimulatedMonitor::corruptNextReplies(ReplyFault fault, int count)
{
    QMutexLocker lock(&m_mutex);
    m_replyFault = fault;
    m_replyFaultsLeft = count;
}

void SimulatedMonitor::setCapabilityFault(CapabilityFault fault)
{
    QMutexLocker lock(&m_mutex);
    m_capabilityFault = fault;
}

int SimulatedMonitor::deadBusesAhead() const
{
    QMutexLocker lock(&m_mutex);
    return m_deadBusesAhead;
}

void SimulatedMonitor::setDeadBusesAhead(int count)
{
    QMutexLocker lock(&m_mutex);
    m_deadBusesAhead = count;
}

QList<SimulatedMonitor::Transfer> SimulatedMonitor::transfers() const
{
    QMutexLocker lock(&m_mutex);
    // A copy of its own: a shared one could still be read while the bus thread's next
    // transfer grows the list in place.
    return QList<Transfer>(m_transfers.cbegin(), m_transfers.cend());
}

void SimulatedMonitor::clearTransfers()
{
    QMutexLocker lock(&m_mutex);
    m_transfers.clear();
}

void SimulatedMonitor::transfer(I2CRequest &request)
{
    Transfer record;
    record.start = Clock::now();
    // fetch_add() returns the count before this transfer, so of two overlapping transfers only the
    // later one is marked. Each path from here must end in finish(), which takes the count back;
    // otherwise isBusy() would stay true.
    record.overlapped = m_inFlight.fetch_add(1) > 0;
    record.sendAddress = request.sendAddress;
    record.replyAddress = request.replyAddress;
    record.sent = QByteArray(reinterpret_cast<const char *>(request.sendBuffer), request.sendBytes);
    // replyBytes carries the wanted size in and the delivered size out. Clearing it now makes each
    // failure path report zero bytes.
    const quint32 wanted = request.replyBytes;
    request.replyBytes = 0;

    // Locks the mutex itself, so callers must have released it. Records are therefore in order of
    // completion, not of start. The count drops after the append, so once isBusy() turns false the
    // record is in the list.
    const auto finish = [&](I2CStatus status) {
        request.result = status;
        record.status = status;
        record.end = Clock::now();
        QMutexLocker lock(&m_mutex);
        m_transfers.append(record);
        m_inFlight.fetch_sub(1);
    };

    Reply reply;
    I2CStatus busStatus = I2CStatus::Success;
    {
        QMutexLocker lock(&m_mutex);
        // Tested before the faults, so transfers to an unplugged monitor don't use up the injected
        // count.
        if (!m_connected) {
            busStatus = I2CStatus::NotAcknowledged;
        } else if (m_busFaultsLeft > 0) {
            --m_busFaultsLeft;
            busStatus = m_busFault == BusFault::IoError ? I2CStatus::IoError : I2CStatus::NotAcknowledged;
        } else {
            // A Set takes effect here, before any wait.
            reply = receive(request.sendAddress, record.sent);
        }
    }
    if (busStatus != I2CStatus::Success)
        return finish(busStatus);

    // A write without a read succeeds even when receiveDdc() rejected the message: the monitor
    // just stays silent, and the host can notice only by reading the value back.
    if (!request.expectsReply() || wanted == 0)
        return finish(I2CStatus::Success);

    std::this_thread::sleep_for(request.minReplyDelay);
    // Measured from the start of the transfer. With a reply delay of 40 ms, a request that waits
    // 40 ms gets its reply, since sleep_for() never returns early; one that waits 10 ms normally
    // gets the null message.
    const bool tooSoon = Clock::now() - record.start < reply.delay;

    QMutexLocker lock(&m_mutex);
    // The read address is the write address with the lowest bit set, 0x6F for 0x6E. Bytes are
    // empty after a Set, a malformed request or an unknown opcode.
    if (reply.bytes.isEmpty() || request.replyAddress != (request.sendAddress | 1)) {
        lock.unlock();
        return finish(I2CStatus::NotAcknowledged);
    }
    QByteArray bytes = tooSoon ? nullMessage() : reply.bytes;
    // EDID reads and null messages are neither corrupted nor counted, so the fault waits for the
    // next real DDC reply.
    if (reply.isDdc && !tooSoon && m_replyFaultsLeft > 0) {
        --m_replyFaultsLeft;
        bytes = corrupted(bytes);
    }
    lock.unlock();

    // An I2C read always delivers what was asked for; past the message the
    // monitor sends zeros.
    bytes = bytes.leftJustified(wanted, '\0', true);
    // Longer replies were cut to size too, so exactly `wanted` bytes are copied and replyBuffer
    // must have room for them.
    std::copy(bytes.cbegin(), bytes.cend(), request.replyBuffer);
    request.replyBytes = wanted;
    record.reply = bytes;
    finish(I2CStatus::Success);
}

// The EDID offset comes with each request and isn't remembered: 0 yields the whole EDID, 8 the
// rest from byte 8. An offset at or past the end yields nothing, which transfer() reports as
// NotAcknowledged.
SimulatedMonitor::Reply SimulatedMonitor::receive(quint8 address, const QByteArray &sent)
{
    // The EDID device takes one byte, the offset to read from.
    if (address == DdcCi::EdidWriteAddress && sent.size() == 1)
        return {m_edid.mid(quint8(sent.at(0))), std::chrono::milliseconds(0), false};
    if (address == DdcCi::DisplayWriteAddress)
        return receiveDdc(sent);
    return {};
}

SimulatedMonitor::Reply SimulatedMonitor::receiveDdc(const QByteArray &sent)
{
    const auto *bytes = reinterpret_cast<const quint8 *>(sent.constData());
    const qsizetype size = sent.size();
    // Framing: source, 0x80 + length, length bytes, checksum over the
    // destination address and everything before it.
    if (size < 4 || bytes[0] != DdcCi::HostSource || !(bytes[1] & DdcCi::LengthFlag)
        || (bytes[1] & ~DdcCi::LengthFlag) + 3 != size
        || DdcCi::checksum(DdcCi::DisplayWriteAddress, bytes, size - 1) != bytes[size - 1])
        return {};

    const quint8 opcode = bytes[2];
    // Equals the announced length after the check above. A Get request has 5 bytes, so 2 here:
    // opcode and code. Each branch tests the length before it reads past the opcode.
    const qsizetype length = size - 3;
    if (opcode == DdcCi::GetVcpOpcode && length == 2)
        return {vcpReply(bytes[3]), m_timing.vcpReplyDelay, true};
    if (opcode == DdcCi::SetVcpOpcode && length == 4) {
        applySet(bytes[3], quint16(bytes[4] << 8 | bytes[5]));
        return {};
    }
    if (opcode == DdcCi::CapabilitiesRequestOpcode && length == 3)
        return {capabilityFragment(quint16(bytes[3] << 8 | bytes[4])), m_timing.capabilityReplyDelay, true};
    return {};
}

QByteArray SimulatedMonitor::vcpReply(quint8 code) const
{
    // The 8 announced bytes are opcode, result, code, type, maximum and current, the last two high
    // byte first. A maximum of 100 and a current of 50 end in 00 64 00 32.
    QByteArray reply = bytesOf({DdcCi::DisplayWriteAddress, DdcCi::LengthFlag | 8, DdcCi::GetVcpReplyOpcode});
    const auto it = m_features.constFind(code);
    if (it == m_features.constEnd()) {
        // An unsupported code gets a reply of the same length with zeros for the values, not
        // silence.
        reply.append(bytesOf({DdcCi::ResultUnsupportedCode, code, 0, 0, 0, 0, 0}));
        return sealedReply(reply);
    }
    quint16 current = it->current;
    // The register serves one character per read, at the index last set. For the serial
    // "CVE27SX00451" index 3 reads '2', and an index past the end reads 0. Reading doesn't advance
    // the index.
    if (code == SerialRegister)
        current = m_serialIndex < m_serialRegister.size() ? quint8(m_serialRegister.at(m_serialIndex)) : 0;
    reply.append(bytesOf({DdcCi::ResultNoError, code, 0, quint8(it->maximum >> 8), quint8(it->maximum & 0xFF),
                          quint8(current >> 8), quint8(current & 0xFF)}));
    return sealedReply(reply);
}

void SimulatedMonitor::applySet(quint8 code, quint16 value)
{
    auto it = m_features.find(code);
    // The host gets no sign that the Set was dropped.
    if (it == m_features.end() || !it->writable)
        return;
    if (code == SerialRegister) {
        // Only the low byte counts, and the feature's stored value stays as it was.
        m_serialIndex = quint8(value);
        return;
    }
    // Setting 150 on a continuous feature with maximum 100 stores 100; other features keep the
    // value as sent, even above their maximum.
    it->current = it->continuous ? std::min(value, it->maximum) : value;
}

QByteArray SimulatedMonitor::capabilityFragment(quint16 offset) const
{
    QByteArray data;
    qsizetype announced = 0;
    switch (m_capabilityFault) {
    case CapabilityFault::None:
        // A 60-character string goes out as 26, 26 and 8 bytes, and offset 60 gets an empty
        // fragment, which marks the end.
        data = m_capabilities.mid(offset, CapabilityFragmentData);
        announced = data.size();
        break;
    case CapabilityFault::NeverEnds:
        // The modulo wraps round to the start of the string, so no offset ever produces the empty
        // end fragment.
        for (int i = 0; i < CapabilityFragmentData; ++i)
            data.append(m_capabilities.isEmpty() ? ' ' : m_capabilities.at((offset + i) % m_capabilities.size()));
        announced = data.size();
        break;
    case CapabilityFault::OverrunsFragment:
        // Fills the whole fragment, checksum place included, and claims more.
        data = m_capabilities.mid(offset, DdcCi::CapabilityFragmentSize - DdcCi::CapabilityHeaderSize);
        // Past the end of the string nothing extra is claimed, so this fault still lets the string
        // end.
        announced = data.isEmpty() ? 0 : data.size() + 14;
        break;
    }
    // CapabilityEndLength is the length byte of a fragment without data; the announced data is
    // added to it.
    QByteArray reply = bytesOf({DdcCi::DisplayWriteAddress, quint8(DdcCi::CapabilityEndLength + announced),
                                DdcCi::CapabilitiesReplyOpcode, quint8(offset >> 8), quint8(offset & 0xFF)});
    reply.append(data);
    return sealedReply(reply);
}

QByteArray SimulatedMonitor::corrupted(QByteArray reply)
{
    if (m_replyFault == ReplyFault::AllOnes)
        return QByteArray(reply.size(), char(0xFF));
    if (m_replyFault == ReplyFault::BadChecksum) {
        // Flipping all bits guarantees a value that differs from the right checksum.
        reply.back() = char(reply.back() ^ 0xFF);
        return reply;
    }
    // One field wrong, the checksum right for it: only the field check can notice.
    reply.chop(1);
    switch (m_replyFault) {
    case ReplyFault::WrongSource:
        reply[0] = char(DdcCi::DisplayReadAddress);
        break;
    case ReplyFault::WrongOpcode:
        reply[2] = char(DdcCi::SetVcpOpcode);
        break;
    case ReplyFault::WrongCode:
        // Byte 4 is the feature code in a VCP reply but the low offset byte in a capability reply,
        // so the same fault makes 0x10 into 0x11 or offset 0 into 1.
        if (reply.size() > 4)
            reply[4] = char(reply.at(4) ^ 0x01);
        break;
    default:
        break;
    }
    return sealedReply(reply);
}
