#pragma once

#include "DdcMessages.h"
#include "I2CBus.h"
#include "MonitorGlobal.h"
#include "MonitorInfo.h"

#include <QSharedPointer>
#include <QString>
#include <QtGlobal>

// A Get VCP Feature exchange: the caller fills in `code`; the read fills in
// whether a valid reply arrived and the reply as received (maximum value in
// bytes 6-7, current value in bytes 8-9, both big-endian; all zero after a
// failure).
struct DDCReadCommand
{
    quint8 code = 0;
    bool success = false;
    quint8 reply[DdcMessages::GetVcpReplySize] = {};
};

// A Set VCP Feature message: the feature and its 16-bit value, high byte first.
struct DDCWriteCommand
{
    quint8 code = 0;
    quint8 valueHigh = 0;
    quint8 valueLow = 0;
};

// The EDID base block.
struct EDID
{
    quint8 data[128] = {};
};

// DDC/CI and EDID over the I2C buses of a display. Every call blocks its caller
// for the transfer and the pause the display needs after it, holding that
// display's lock throughout, so calls may come from any number of threads.
namespace MacDDC {

// Get VCP Feature for `command->code`, up to 10 tries.
MONITOR_EXPORT bool read(const QSharedPointer<MonitorInfo> &monitor, DDCReadCommand *command);
// Set VCP Feature, sent once; nothing is read back.
MONITOR_EXPORT bool write(const QSharedPointer<MonitorInfo> &monitor, const DDCWriteCommand *command);
// Reads the EDID base block; `edid` is changed only when a valid block arrived.
MONITOR_EXPORT bool getEDID(const QSharedPointer<MonitorInfo> &monitor, EDID *edid);
// The capability string, assembled from fragments; empty when nothing arrived.
MONITOR_EXPORT QString getCapabilityString(const QSharedPointer<MonitorInfo> &monitor);
// Performs one prepared request under the display's lock, trying the
// display's buses in order, then pauses: 40 ms after a request with a reply,
// 50 ms after one without.
MONITOR_EXPORT bool sendRequest(quint32 displayId, I2CRequest *request);
MONITOR_EXPORT quint32 i2CAddressMask(const QSharedPointer<MonitorInfo> &monitor);

} // namespace MacDDC

// The reply transaction type for requests that expect a reply: 0 while the
// I2C interfaces cannot be looked up, then 1 (simple) or 2 (DDC/CI reply) for
// the rest of the process.
MONITOR_EXPORT int supportedTransactionType();

// XOR of `seed` and `count` bytes: the DDC/CI checksum.
MONITOR_EXPORT quint8 ddcChecksum(quint8 seed, const quint8 *data, quint8 count);

// A debug trace of one exchange; `reply` is null for a write.
MONITOR_EXPORT void dumpRequest(bool success, const quint8 *sent, quint32 sentCount, const quint8 *reply,
                                quint32 replyCount);
