// Feeds arbitrary bytes to the EDID parser, as a connector's edid file or a
// monitor on the bus could.
#include "Edid.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const auto info = Edid::parse(bytes)) {
        // Descriptor text is at most 13 characters.
        if (info->productName.size() > 13 || info->serial.size() > 13)
            __builtin_trap();
        (void)info->vendorLetters();
    }
    return 0;
}
