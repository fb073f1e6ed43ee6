#include "CapabilityStringReader.h"

#include "DdcCi.h"

#include <algorithm>

bool CapabilityStringReader::addFragment(const quint8 *fragment, qsizetype received)
{
    if (received < DdcCi::CapabilityHeaderSize)
        return false;
    const quint8 length = fragment[1];
    // The empty fragment ends the string; a shorter length byte is not a
    // capability fragment at all, so nothing more can be trusted.
    if (length <= DdcCi::CapabilityEndLength)
        return false;
    const qsizetype announced = length - DdcCi::CapabilityEndLength;
    const qsizetype count = std::min({announced, received - DdcCi::CapabilityHeaderSize, MaxLength - m_bytes.size()});
    if (count <= 0)
        return false;
    m_bytes.append(reinterpret_cast<const char *>(fragment + DdcCi::CapabilityHeaderSize), count);
    return m_bytes.size() < MaxLength;
}
