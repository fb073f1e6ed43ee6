// Feeds arbitrary bytes to the checks of DDC/CI replies, as a monitor on the
// bus could send them: the first byte picks the VCP code, the rest is cut into
// capability fragments of varying length and read as Get VCP Feature replies.
#include "CapabilityStringReader.h"
#include "DdcCi.h"
#include "DdcMessages.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const quint8 code = data[0];
    // The received size of each fragment, as a bus may deliver less than asked.
    const auto received = qsizetype(data[1] % (DdcCi::CapabilityFragmentSize + 1));
    data += 2;
    size -= 2;

    CapabilityStringReader reader;
    for (size_t at = 0; at < size; at += DdcCi::CapabilityFragmentSize) {
        std::array<quint8, DdcCi::CapabilityFragmentSize> fragment{};
        std::memcpy(fragment.data(), data + at, std::min<size_t>(fragment.size(), size - at));
        const quint16 before = reader.offset();
        const bool more = reader.addFragment(fragment.data(), received);
        if (reader.offset() - before > std::max<qsizetype>(0, received - DdcCi::CapabilityHeaderSize)
            || reader.offset() > CapabilityStringReader::MaxLength || (more && reader.offset() == before))
            __builtin_trap();
        if (!more)
            break;
    }
    (void)reader.text();

    std::array<quint8, DdcMessages::GetVcpReplySize> reply{};
    std::memcpy(reply.data(), data, std::min(reply.size(), size));
    if (DdcMessages::isValidVcpReply(reply, code) && reply[4] != code)
        __builtin_trap();
    return 0;
}
