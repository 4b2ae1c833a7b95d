#include "platform/picbuf/picture_header.h"

#include "platform/picbuf/le_bytes.h"

#include <cstdint>
#include <cstdlib>

namespace picbuf::detail {
namespace {

unsigned long bigEndian(std::span<const unsigned char> b, std::size_t at, int bytes)
{
    unsigned long value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | b[at + static_cast<std::size_t>(i)];
    return value;
}

// The first chunk after the signature is IHDR: width and height, four bytes each.
std::optional<ClaimedSize> pngSize(std::span<const unsigned char> b)
{
    if (b.size() < 24 || b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R')
        return std::nullopt;
    return ClaimedSize{bigEndian(b, 16, 4), bigEndian(b, 20, 4)};
}

// The first start-of-frame marker: height, then width, two bytes each.
std::optional<ClaimedSize> jpegSize(std::span<const unsigned char> b)
{
    std::size_t at = 2;
    while (at + 9 <= b.size() && b[at] == 0xFF) {
        const unsigned marker = b[at + 1];
        const std::size_t length = bigEndian(b, at + 2, 2);
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame)
            return ClaimedSize{bigEndian(b, at + 7, 2), bigEndian(b, at + 5, 2)};
        if (length < 2)
            return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

// The info header's width and height (a negative height is a top-down picture).
std::optional<ClaimedSize> bmpSize(std::span<const unsigned char> bytes)
{
    const LittleEndianBytes b(bytes);
    if (b.size() < 26 || b.u32(14) < 40)
        return std::nullopt;
    const std::int32_t width = b.i32(18);
    const std::int32_t height = b.i32(22);
    return ClaimedSize{static_cast<unsigned long long>(std::llabs(width)),
                       static_cast<unsigned long long>(std::llabs(height))};
}

} // namespace

std::optional<ClaimedSize> sizeInHeader(std::span<const unsigned char> bytes, const std::string& decoder)
{
    if (decoder == "PNG")
        return pngSize(bytes);
    if (decoder == "JPEG")
        return jpegSize(bytes);
    if (decoder == "BMP")
        return bmpSize(bytes);
    return std::nullopt;
}

} // namespace picbuf::detail
