/*
 * Carries DDC/CI and EDID exchanges to a display, one at a time per display. The public calls
 * check the monitor, build an I2CRequest around local buffers and pass it to sendRequest, which
 * takes the display's lock, tries its buses and pauses before letting go. Retries sit above that
 * level, so each try takes the lock anew and other callers may get in between. The map of locks
 * and the detected reply transaction type are shared by the whole process.
 */
#include "MacDDC.h"

#include "CapabilityStringReader.h"
#include "DdcCi.h"
#include "DisplayPlatform.h"
#include "Edid.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QtDebug>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

using namespace std::chrono_literals;

namespace {

// The quiet time a display needs after an exchange before the next one.
constexpr auto PauseAfterReply = 40ms;
constexpr auto PauseAfterWrite = 50ms;
// How long a display may take to prepare a reply.
constexpr auto ReplyDelay = 50ms;
// Each try includes the 40 ms pause, so a read that keeps failing blocks for at least 400 ms.
constexpr int MaxReadTries = 10;
// Counts failures in a row: a fragment that arrives sets the count back to 0.
constexpr int MaxCapabilityFailures = 10;
constexpr quint8 EdidOffset = 0x00;

// One lock per display, so that a display is never addressed by two transfers
// at once while different displays are served in parallel. Entries stay until
// the application ends; then each is taken once more, which waits for a
// transfer still running.
class DisplayLocks
{
public:
    // m_guard protects the map only and is free again before the caller locks the returned mutex,
    // so a slow display does not hold up the lookup for another one.
    std::shared_ptr<QMutex> lockFor(quint32 displayId)
    {
        QMutexLocker guard(&m_guard);
        if (m_locks.isEmpty())
            qAddPostRoutine(&DisplayLocks::release);
        std::shared_ptr<QMutex> &lock = m_locks[displayId];
        if (!lock)
            lock = std::make_shared<QMutex>();
        return lock;
    }

    static DisplayLocks &instance()
    {
        static DisplayLocks locks;
        return locks;
    }

private:
    static void release()
    {
        // m_guard stays held while waiting, so no new entry can appear during the loop. Clearing
        // the map drops only its own share of each mutex; a caller still holding the pointer keeps
        // its mutex alive.
        DisplayLocks &self = instance();
        QMutexLocker guard(&self.m_guard);
        for (const auto &lock : std::as_const(self.m_locks))
            QMutexLocker wait(lock.get());
        self.m_locks.clear();
    }

    QMutex m_guard;
    QHash<quint32, std::shared_ptr<QMutex>> m_locks;
};

std::atomic_int supportedType = I2CTransaction::None;

// Logs once per graphics card when it is an AMD one, so that a log of DDC/CI
// trouble says which driver served the display; the card is looked up once.
void noteGraphicsCard(DisplayPlatform &platform, const QString &card, quint32 displayId)
{
    static QMutex mutex;
    static QSet<QString> checked;
    {
        // The card is marked as checked under the lock, but the lock is released before the
        // platform is asked, so other threads need not wait for that lookup.
        QMutexLocker lock(&mutex);
        if (checked.contains(card))
            return;
        checked.insert(card);
    }
    if (platform.isAmdGraphics(card))
        qInfo() << "[MacDDC] using AMD framebuffers:" << card << "displayID:" << displayId;
}

bool transferOnAnyBus(quint32 displayId, I2CRequest &request)
{
    const std::shared_ptr<DisplayPlatform> platform = DisplayPlatform::current();
    const QString card = platform->graphicsCard(displayId);
    if (card.isEmpty())
        return false;
    noteGraphicsCard(*platform, card, displayId);
    // replyBytes goes in as the size wanted and comes back as the size received, so it is restored
    // before each bus. If one bus left 3 there, the next would otherwise be asked for 3 bytes
    // instead of 11.
    const quint32 wanted = request.replyBytes;
    for (const std::shared_ptr<I2CBus> &bus : platform->i2cBuses(displayId)) {
        request.replyBytes = wanted;
        bus->transfer(request);
        if (request.result == I2CStatus::Success)
            return true;
    }
    return false;
}

// A DDC/CI request to the display; with a reply buffer it waits the reply delay and reads.
template<std::size_t SendSize, std::size_t ReplySize = 0>
I2CRequest ddcRequest(const std::array<quint8, SendSize> &send, std::array<quint8, ReplySize> *reply = nullptr)
{
    // The request stores bare pointers to the send and reply arrays, so both must outlive the
    // transfer; the callers keep them as local variables.
    I2CRequest request;
    request.sendTransactionType = I2CTransaction::Simple;
    request.sendAddress = DdcCi::DisplayWriteAddress;
    request.sendBuffer = send.data();
    request.sendBytes = SendSize;
    if (reply) {
        request.replyTransactionType = quint8(supportedTransactionType());
        request.replyAddress = DdcCi::DisplayReadAddress;
        request.minReplyDelay = ReplyDelay;
        request.replyBuffer = reply->data();
        request.replyBytes = ReplySize;
    }
    return request;
}

bool hasTarget(const QSharedPointer<MonitorInfo> &monitor)
{
    return monitor && monitor->handler != 0;
}

QByteArray hexBytes(const quint8 *bytes, quint32 count)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(bytes), qsizetype(count)).toHex('-').toUpper();
}

} // namespace

namespace MacDDC {

bool sendRequest(quint32 displayId, I2CRequest *request)
{
    if (displayId == 0 || !request)
        return false;
    const std::shared_ptr<QMutex> lock = DisplayLocks::instance().lockFor(displayId);
    // Declared after the shared pointer and therefore destroyed before it, so the mutex is
    // unlocked while it surely still exists. The lock also spans the pause below.
    QMutexLocker locker(lock.get());
    const bool success = transferOnAnyBus(displayId, *request);
    // The pause belongs to the exchange, failed or not: the display must have
    // its quiet time before anyone addresses it again.
    std::this_thread::sleep_for(request->expectsReply() ? PauseAfterReply : PauseAfterWrite);
    return success;
}

bool read(const QSharedPointer<MonitorInfo> &monitor, DDCReadCommand *command)
{
    if (!hasTarget(monitor) || !command) {
        qInfo() << "[MacDDC] invalid handler in read";
        return false;
    }
    const auto message = DdcMessages::getVcpRequest(command->code);
    std::array<quint8, DdcMessages::GetVcpReplySize> reply{};
    bool success = false;
    for (int attempt = 0; attempt < MaxReadTries && !success; ++attempt) {
        // Built anew for each try, because the transfer writes its result and byte count into the
        // request.
        I2CRequest request = ddcRequest(message, &reply);
        success = sendRequest(monitor->handler, &request) && DdcMessages::isValidVcpReply(reply, command->code);
        if (success) {
            if (attempt >= 2)
                qInfo() << "[MacDDC]" << attempt << "Tries required to get data";
        } else {
            if (request.result == I2CStatus::Unsupported)
                qInfo() << "[MacDDC] Unsupported Transaction Type!";
            // Removes the bytes of a rejected reply, so that after the last failure the caller
            // receives zeros and not a damaged value.
            reply.fill(0);
        }
    }
    if (!success)
        qInfo() << "[MacDDC] No data after" << MaxReadTries << "tries!";
    // From here the command is filled in on success and failure alike; the early return above
    // leaves it untouched.
    command->success = success;
    std::copy(reply.cbegin(), reply.cend(), command->reply);
    return success;
}

bool write(const QSharedPointer<MonitorInfo> &monitor, const DDCWriteCommand *command)
{
    if (!hasTarget(monitor) || !command) {
        qInfo() << "[MacDDC] invalid handler in write";
        return false;
    }
    const auto message = DdcMessages::setVcpRequest(command->code, command->valueHigh, command->valueLow);
    I2CRequest request = ddcRequest(message);
    // True means that a bus reported success, not that the display has adopted the value.
    return sendRequest(monitor->handler, &request);
}

bool getEDID(const QSharedPointer<MonitorInfo> &monitor, EDID *edid)
{
    if (!edid || !hasTarget(monitor))
        return false;
    // One byte is written to select where reading starts, then the block is read from there. This
    // exchange uses the EDID addresses and carries no DDC/CI checksum.
    const quint8 offset = EdidOffset;
    std::array<quint8, Edid::BlockSize> block{};
    I2CRequest request;
    request.sendTransactionType = I2CTransaction::Simple;
    request.replyTransactionType = I2CTransaction::Simple;
    request.sendAddress = DdcCi::EdidWriteAddress;
    request.replyAddress = DdcCi::EdidReadAddress;
    request.sendBuffer = &offset;
    request.sendBytes = 1;
    request.replyBuffer = block.data();
    request.replyBytes = quint32(block.size());
    if (!sendRequest(monitor->handler, &request)) {
        qInfo() << "[MacDDC] getEDID failed";
        return false;
    }
    // A short or damaged block would leave the caller with noise where it
    // expects the display's identity, so only a whole, valid block is kept.
    if (!Edid::isValidBaseBlock(block.data(), request.replyBytes))
        return false;
    // Edid::BlockSize must not exceed the 128 bytes of edid->data, or this copy would run past its
    // end.
    std::copy(block.cbegin(), block.cend(), edid->data);
    return true;
}

QString getCapabilityString(const QSharedPointer<MonitorInfo> &monitor)
{
    if (!hasTarget(monitor))
        return {};
    qInfo() << "[MacDDC] query capability string:" << monitor->name;
    CapabilityStringReader reader;
    std::array<quint8, DdcCi::CapabilityFragmentSize> fragment{};
    int failures = 0;
    while (failures < MaxCapabilityFailures) {
        // The offset follows from the bytes already taken: after a first fragment with 32 bytes of
        // text the next request asks for 32. A failed transfer adds nothing, so the same offset is
        // asked for again.
        const auto message = DdcMessages::capabilitiesRequest(reader.offset());
        I2CRequest request = ddcRequest(message, &fragment);
        if (!sendRequest(monitor->handler, &request)) {
            ++failures;
            continue;
        }
        if (failures > 0)
            qInfo() << "[MacDDC]" << failures << "Tries required to get capability fragment";
        failures = 0;
        // False covers the normal end as well as a malformed fragment or the length cap; in each
        // case the text gathered so far is returned.
        if (!reader.addFragment(fragment.data(), request.replyBytes))
            break;
    }
    return reader.text();
}

quint32 i2CAddressMask(const QSharedPointer<MonitorInfo> &)
{
    return 0;
}

} // namespace MacDDC

int supportedTransactionType()
{
    const int known = supportedType.load();
    if (known != I2CTransaction::None)
        return known;
    // Without an answer nothing is stored, so a later call looks again.
    const std::optional<quint32> types = DisplayPlatform::current()->transactionTypes();
    if (!types) {
        qWarning() << "[MacDDC] No matching IOFramebufferI2CInterface";
        return I2CTransaction::None;
    }
    int type = I2CTransaction::Simple;
    if (*types == 0)
        qInfo() << "[MacDDC] No Transaction Types supported";
    // The types form a bit mask indexed by transaction type. With DDCciReply as 2 the mask is 4: a
    // value of 6 contains it and selects 2, while a value of 2 does not and leaves the simple
    // type.
    if (*types & (1u << I2CTransaction::DDCciReply)) {
        type = I2CTransaction::DDCciReply;
        qInfo() << "[MacDDC] kIOI2CDDCciReplyTransactionType supported";
    } else {
        qInfo() << "[MacDDC] fallback to kIOSimpleTransactionType";
    }
    // Several threads may ask at once; the first answer stays.
    int expected = I2CTransaction::None;
    supportedType.compare_exchange_strong(expected, type);
    // Read back instead of returning type, because another thread may have stored its answer
    // first.
    return supportedType.load();
}

quint8 ddcChecksum(quint8 seed, const quint8 *data, quint8 count)
{
    return DdcCi::checksum(seed, data, count);
}

void dumpRequest(bool success, const quint8 *sent, quint32 sentCount, const quint8 *reply, quint32 replyCount)
{
    // A null reply selects the write form, and replyCount is then ignored.
    const char *status = success ? "success" : "failed";
    if (reply)
        qDebug().noquote() << "[MacDDC] read" << status << "data:" << hexBytes(sent, sentCount)
                           << "replyData:" << hexBytes(reply, replyCount);
    else
        qDebug().noquote() << "[MacDDC] write" << status << "data:" << hexBytes(sent, sentCount);
}
