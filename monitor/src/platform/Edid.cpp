#include "Edid.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace {

constexpr std::array<quint8, 8> Header = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
constexpr int DescriptorOffsets[] = {54, 72, 90, 108};
constexpr int DescriptorSize = 18;
constexpr int DescriptorTextOffset = 5;
constexpr int DescriptorTextSize = DescriptorSize - DescriptorTextOffset;
constexpr quint8 SerialTag = 0xFF;
constexpr quint8 ProductNameTag = 0xFC;

// A display descriptor (not a detailed timing) starts with a zero pixel
// clock and a zero byte, and carries its tag in byte 3. Its 13 bytes of text
// end at a line feed and are padded after it. Displays in the field pad with 0xFF or
// control bytes and put bytes of other code pages in names; the name is the
// printable ASCII prefix, so such bytes never reach a label, a setting or a file name.
QString descriptorText(const QByteArray &block, quint8 tag)
{
    for (const int offset : DescriptorOffsets) {
        const auto *descriptor = reinterpret_cast<const quint8 *>(block.constData()) + offset;
        if (descriptor[0] != 0 || descriptor[1] != 0 || descriptor[2] != 0 || descriptor[3] != tag)
            continue;
        const auto *text = descriptor + DescriptorTextOffset;
        const auto *end = std::find_if(text, text + DescriptorTextSize, [](quint8 c) { return c < 0x20 || c > 0x7e; });
        return QString::fromLatin1(reinterpret_cast<const char *>(text), end - text).trimmed();
    }
    return {};
}

} // namespace

QString EdidInfo::vendorLetters() const
{
    return Edid::vendorLetters(vendorId);
}

namespace Edid {

bool isValidBaseBlock(const quint8 *data, qsizetype size)
{
    if (!data || size != BlockSize)
        return false;
    if (!std::equal(Header.begin(), Header.end(), data))
        return false;
    return std::accumulate(data, data + BlockSize, 0u) % 256 == 0;
}

bool isValidBaseBlock(const QByteArray &data)
{
    // Extension blocks may follow the base block; only the base block counts.
    return data.size() >= BlockSize
        && isValidBaseBlock(reinterpret_cast<const quint8 *>(data.constData()), BlockSize);
}

QString vendorLetters(quint16 vendorId)
{
    QString letters;
    for (const int shift : {10, 5, 0}) {
        const int group = (vendorId >> shift) & 0x1F;
        if (group >= 1 && group <= 26)
            letters += QChar(u'A' + group - 1);
    }
    return letters;
}

std::optional<EdidInfo> parse(const QByteArray &data)
{
    if (!isValidBaseBlock(data))
        return std::nullopt;
    const auto *bytes = reinterpret_cast<const quint8 *>(data.constData());
    EdidInfo info;
    info.vendorId = quint16(bytes[8] << 8 | bytes[9]);
    info.productCode = quint16(bytes[11] << 8 | bytes[10]);
    info.productName = descriptorText(data, ProductNameTag);
    info.serial = descriptorText(data, SerialTag);
    return info;
}

} // namespace Edid
