#pragma once

#include <QtGlobal>

// Constants of the DDC/CI protocol shared by the host side and the simulated monitor.
namespace DdcCi {

constexpr quint8 DisplayWriteAddress = 0x6E; // device 0x37, 8-bit write form
constexpr quint8 DisplayReadAddress = 0x6F;
constexpr quint8 EdidWriteAddress = 0xA0; // device 0x50
constexpr quint8 EdidReadAddress = 0xA1;
constexpr quint8 HostSource = 0x51;
// Replies are checksummed as if sent to this virtual host address.
constexpr quint8 ReplyChecksumSeed = 0x50;
constexpr quint8 LengthFlag = 0x80;

constexpr quint8 GetVcpOpcode = 0x01;
constexpr quint8 GetVcpReplyOpcode = 0x02;
constexpr quint8 SetVcpOpcode = 0x03;
constexpr quint8 CapabilitiesRequestOpcode = 0xF3;
constexpr quint8 CapabilitiesReplyOpcode = 0xE3;

constexpr quint8 ResultNoError = 0x00;
constexpr quint8 ResultUnsupportedCode = 0x01;

constexpr int GetVcpReplySize = 11;
constexpr int CapabilityFragmentSize = 32;
constexpr int CapabilityHeaderSize = 5;
// The length byte of a capability fragment without data: the end of the string.
constexpr quint8 CapabilityEndLength = LengthFlag + 3;

// XOR of the seed and `count` bytes: the DDC/CI checksum.
constexpr quint8 checksum(quint8 seed, const quint8 *bytes, qsizetype count)
{
    for (qsizetype i = 0; i < count; ++i)
        seed ^= bytes[i];
    return seed;
}

} // namespace DdcCi
