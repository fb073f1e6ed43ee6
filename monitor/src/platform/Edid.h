#pragma once

#include "MonitorGlobal.h"

#include <QByteArray>
#include <QString>

#include <optional>

// What the base block of a display's EDID says about the display.
struct EdidInfo
{
    QString productName;  // display product name descriptor (0xFC)
    QString serial;       // display serial number descriptor (0xFF)
    quint16 vendorId = 0; // bytes 8-9, big-endian
    quint16 productCode = 0;

    QString vendorLetters() const;
};

namespace Edid {

constexpr int BlockSize = 128;

// True for a complete base block: 128 bytes, the fixed header and bytes that
// add up to 0 modulo 256. Anything else is line noise or a half-read block.
MONITOR_EXPORT bool isValidBaseBlock(const quint8 *data, qsizetype size);
MONITOR_EXPORT bool isValidBaseBlock(const QByteArray &data);

// The three-letter manufacturer id: bits 14-10, 9-5 and 4-0, 1 = 'A' to
// 26 = 'Z'; a group outside that range contributes no letter.
MONITOR_EXPORT QString vendorLetters(quint16 vendorId);

// Parses a base block (extension blocks after it are ignored); nothing for an
// invalid block.
MONITOR_EXPORT std::optional<EdidInfo> parse(const QByteArray &data);

} // namespace Edid
