#pragma once

#include "MonitorGlobal.h"

#include <QtGlobal>

#include <chrono>

// How one I2C exchange ended. The transport only needs to know success from
// failure, but the distinctions are kept so that logs and tests can tell a
// monitor that does not answer from a bus that cannot be opened.
enum class I2CStatus {
    Success = 0,
    NoDevice,          // the bus (or its device node) does not exist
    NotAcknowledged,   // nobody answered at the address
    IoError,           // the transfer broke off
    PermissionDenied,  // the device node exists but may not be opened
    Busy,              // another program holds the bus
    Timeout,
    Unsupported,       // the adapter cannot do this kind of transaction
};

// Transaction types, as the transport names them: a request with reply type
// None expects no reply.
namespace I2CTransaction {
constexpr quint8 None = 0;
constexpr quint8 Simple = 1;
constexpr quint8 DDCciReply = 2;
} // namespace I2CTransaction

// One prepared exchange: send `sendBytes` bytes to `sendAddress`, release the
// bus, wait `minReplyDelay`, then read `replyBytes` bytes from `replyAddress`.
// Addresses are in the 8-bit form (write address even, read address odd).
struct I2CRequest
{
    quint8 sendTransactionType = I2CTransaction::None;
    quint8 replyTransactionType = I2CTransaction::None;
    quint8 sendAddress = 0;
    quint8 replyAddress = 0;
    std::chrono::milliseconds minReplyDelay{0};
    const quint8 *sendBuffer = nullptr;
    quint32 sendBytes = 0;
    quint8 *replyBuffer = nullptr;
    quint32 replyBytes = 0; // in: bytes wanted; out: bytes received
    I2CStatus result = I2CStatus::Success;

    bool expectsReply() const { return replyTransactionType != I2CTransaction::None; }
};

// One I2C bus that reaches a display.
class MONITOR_EXPORT I2CBus
{
public:
    virtual ~I2CBus();

    // Performs the request and stores the outcome in `request.result`.
    virtual void transfer(I2CRequest &request) = 0;

    // A short name for log lines ("i2c-4").
    virtual QString name() const = 0;
};
