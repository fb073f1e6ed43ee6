#pragma once

#include "MonitorGlobal.h"

#include <QByteArray>
#include <QString>

// Assembles a display's capability string from the fragments of successive
// Capabilities Replies. Only the length byte of a fragment is trusted; the
// data taken never reaches past the bytes actually received, and the whole
// string is capped so that a display that never sends the closing empty
// fragment cannot keep its caller busy for long.
class MONITOR_EXPORT CapabilityStringReader
{
public:
    // Real capability strings are a few hundred bytes.
    static constexpr qsizetype MaxLength = 4096;

    // The offset to ask for next: the number of bytes taken so far.
    quint16 offset() const { return quint16(m_bytes.size()); }

    // Takes one fragment of `received` bytes. False when the string is
    // complete or the read must end (a fragment outside the format, or the cap).
    bool addFragment(const quint8 *fragment, qsizetype received);

    // The bytes taken so far, decoded as UTF-8 in one go so that a character
    // split across two fragments stays whole.
    QString text() const { return QString::fromUtf8(m_bytes); }

private:
    QByteArray m_bytes;
};
