#pragma once

#include "MonitorGlobal.h"

#include <QtGlobal>

#include <array>

// The DDC/CI messages the host sends and the checks its replies must pass.
// Requests are the bytes written after the device address 0x6E.
namespace DdcMessages {

constexpr int GetVcpRequestSize = 5;
constexpr int SetVcpRequestSize = 7;
constexpr int CapabilitiesRequestSize = 6;
constexpr int GetVcpReplySize = 11;

MONITOR_EXPORT std::array<quint8, GetVcpRequestSize> getVcpRequest(quint8 code);
MONITOR_EXPORT std::array<quint8, SetVcpRequestSize> setVcpRequest(quint8 code, quint8 valueHigh, quint8 valueLow);
// `offset` is the number of capability bytes already received.
MONITOR_EXPORT std::array<quint8, CapabilitiesRequestSize> capabilitiesRequest(quint16 offset);

// A Get VCP Feature reply is taken only when it comes from the display, is a
// Get VCP Feature Reply for the requested code, its checksum holds and the
// display did not answer that it does not know the code: such a reply carries
// zeros, not the feature's value.
MONITOR_EXPORT bool isValidVcpReply(const std::array<quint8, GetVcpReplySize> &reply, quint8 code);

} // namespace DdcMessages
