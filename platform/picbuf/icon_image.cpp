/*
 * Reads one icon picture in either of its two stored forms, telling them apart by the PNG
 * signature. For a bitmap, bitmapLayoutOf checks the header and works out where palette, colour
 * rows and mask lie, and both public functions rely on it: iconImageInfo to report size and depth,
 * decodeIconImage to turn the rows into top-down ARGB words. A PNG has its header read by hand for
 * the info and goes through the picture codec for decoding. Bad input gives an empty result from
 * the first function and an exception from the second.
 */
#include "platform/picbuf/icon_image.h"

#include <algorithm>
#include <array>

#include "platform/picbuf/le_bytes.h"
#include "platform/picbuf/picture_codec.h"

namespace picbuf::detail {
namespace {

constexpr std::array<unsigned char, 8> kPngSignature = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

bool isPng(std::span<const unsigned char> bytes)
{
    // The length is compared first because std::equal would read eight bytes whatever the span
    // holds.
    return bytes.size() >= kPngSignature.size() &&
           std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin());
}

// PNG numbers have their high byte first, unlike the fields LittleEndianBytes reads. The span must
// hold at least four bytes; nothing here checks it.
std::uint32_t bigEndian32(std::span<const unsigned char> b)
{
    return (static_cast<std::uint32_t>(b[0]) << 24) | (static_cast<std::uint32_t>(b[1]) << 16) |
           (static_cast<std::uint32_t>(b[2]) << 8) | b[3];
}

// Takes 64 bits so that an unsigned 32-bit PNG side such as 0x80000000 arrives as a large positive
// number and is refused, not wrapped to a negative int.
bool sideAllowed(std::int64_t side) { return side >= 1 && side <= kMaxIconSide; }

// The bitmap form: where each part lies.
struct BitmapLayout {
    IconImageInfo info;
    std::uint64_t paletteOffset = 0;
    std::uint64_t paletteColours = 0;
    std::uint64_t colourOffset = 0;
    std::uint64_t colourStride = 0;
    std::uint64_t maskOffset = 0;
    std::uint64_t maskStride = 0;
};

// Computes the offsets in storage order: header, palette, colour rows, mask. The mask comes last,
// so the single range check at the end covers every part before it, and the decoder's reads stay
// inside the bytes. A header cut short throws Malformed; an unsupported one gives nullopt.
std::optional<BitmapLayout> bitmapLayoutOf(const LittleEndianBytes& b)
{
    const std::uint32_t headerSize = b.u32(0);
    // The plain bitmap header and its two longer versions.
    if (headerSize != 40 && headerSize != 108 && headerSize != 124)
        return std::nullopt;
    const std::int64_t width = b.i32(4), doubledHeight = b.i32(8);
    const int bits = b.u16(14);
    const bool knownBits = bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32;
    // The stored height counts the colour rows and the mask rows together: 64 stands for an icon
    // 32 high. A negative height, which marks top-down rows, fails the side check.
    if (!sideAllowed(width) || doubledHeight % 2 != 0 || !sideAllowed(doubledHeight / 2) || b.u16(12) != 1 ||
        !knownBits || b.u32(16) != 0) // uncompressed only
        return std::nullopt;
    BitmapLayout l;
    l.info = {static_cast<int>(width), static_cast<int>(doubledHeight / 2), bits};
    const std::uint64_t used = b.u32(32);
    const std::uint64_t fullPalette = bits <= 8 ? (1u << bits) : 0u;
    // A count of 0 means the full palette, 16 colours at 4 bits. At 24 and 32 bits a palette may
    // still be present; it is not used for colours but shifts the rows that follow.
    l.paletteColours = used == 0 ? fullPalette : used;
    if (l.paletteColours > 256 || (bits <= 8 && l.paletteColours > fullPalette))
        return std::nullopt;
    l.paletteOffset = headerSize;
    l.colourOffset = l.paletteOffset + 4 * l.paletteColours;
    // Rows are padded to whole 4-byte units. At 20 pixels of 4 bits, 80 bits round up to 3 units,
    // 12 bytes; the 1-bit mask row of the same width takes 4 bytes.
    l.colourStride = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
    l.maskOffset = l.colourOffset + l.colourStride * static_cast<std::uint64_t>(l.info.height);
    l.maskStride = (static_cast<std::uint64_t>(width) + 31) / 32 * 4;
    if (!b.has(l.maskOffset, l.maskStride * static_cast<std::uint64_t>(l.info.height)))
        return std::nullopt;
    return l;
}

std::uint32_t paletteColour(const LittleEndianBytes& b, const BitmapLayout& l, std::uint64_t index)
{
    // An index past a short palette shows black, as the system draws it.
    if (index >= l.paletteColours)
        return 0;
    // The fourth byte of a palette entry is not part of the colour, so it is cleared.
    return b.u32(l.paletteOffset + 4 * index) & 0x00FFFFFFu;
}

std::uint32_t colourAt(const LittleEndianBytes& b, const BitmapLayout& l, std::uint64_t row, int x)
{
    const std::uint64_t line = l.colourOffset + row * l.colourStride;
    const auto ux = static_cast<std::uint64_t>(x);
    switch (l.info.bitsPerPixel) {
    // The leftmost pixel sits in the highest bit: x = 10 reads byte 1 and shifts by 5.
    case 1: return paletteColour(b, l, (b.u8(line + ux / 8) >> (7 - ux % 8)) & 1u);
    // Two pixels share a byte, the even x in the upper half.
    case 4: return paletteColour(b, l, (b.u8(line + ux / 2) >> (ux % 2 == 0 ? 4 : 0)) & 0xFu);
    case 8: return paletteColour(b, l, b.u8(line + ux));
    case 24: {
        const std::uint64_t p = line + 3 * ux;
        return b.u8(p) | (std::uint32_t{b.u8(p + 1)} << 8) | (std::uint32_t{b.u8(p + 2)} << 16);
    }
    // The top byte is kept, since decodeBitmap looks there for alpha.
    default: return b.u32(line + 4 * ux);
    }
}

Icon decodeBitmap(const LittleEndianBytes& b, const BitmapLayout& l)
{
    Icon icon;
    icon.width = l.info.width;
    icon.height = l.info.height;
    icon.argb.resize(static_cast<std::size_t>(icon.width) * static_cast<std::size_t>(icon.height));
    // Becomes true when a single pixel has a non-zero top byte. That is known only after the whole
    // picture has been read, so the mask is applied in a second pass.
    bool ownAlpha = false;
    for (int y = 0; y < icon.height; ++y) {
        const std::uint64_t row = static_cast<std::uint64_t>(icon.height - 1 - y); // rows are stored bottom-up
        for (int x = 0; x < icon.width; ++x) {
            const std::uint32_t colour = colourAt(b, l, row, x);
            ownAlpha = ownAlpha || (l.info.bitsPerPixel == 32 && (colour >> 24) != 0);
            icon.argb[static_cast<std::size_t>(y) * icon.width + x] = colour;
        }
    }
    // A 32-bit picture that uses its alpha channel is blended by it; the others by the mask, whose
    // set bits are the clear pixels.
    for (int y = 0; y < icon.height; ++y) {
        const std::uint64_t maskLine = l.maskOffset + static_cast<std::uint64_t>(icon.height - 1 - y) * l.maskStride;
        for (int x = 0; x < icon.width; ++x) {
            std::uint32_t& pixel = icon.argb[static_cast<std::size_t>(y) * icon.width + x];
            if (ownAlpha)
                continue;
            const auto ux = static_cast<std::uint64_t>(x);
            const bool clear = (b.u8(maskLine + ux / 8) >> (7 - ux % 8)) & 1u;
            // A clear pixel loses its colour as well and becomes 0; the others become fully
            // opaque.
            pixel = clear ? 0u : (pixel | 0xFF000000u);
        }
    }
    return icon;
}

} // namespace

std::optional<IconImageInfo> iconImageInfo(std::span<const unsigned char> bytes)
{
    try {
        if (isPng(bytes)) {
            // The first chunk is the header: its length 13, "IHDR", width, height, bit depth, colour type.
            if (bytes.size() < 33 || bigEndian32(bytes.subspan(8, 4)) != 13 ||
                !std::equal(bytes.begin() + 12, bytes.begin() + 16, "IHDR"))
                return std::nullopt;
            const std::int64_t width = bigEndian32(bytes.subspan(16, 4)), height = bigEndian32(bytes.subspan(20, 4));
            if (!sideAllowed(width) || !sideAllowed(height))
                return std::nullopt;
            // PNG pictures are taken as full colour with transparency.
            return IconImageInfo{static_cast<int>(width), static_cast<int>(height), 32};
        }
        const std::optional<BitmapLayout> layout = bitmapLayoutOf(LittleEndianBytes(bytes));
        if (!layout)
            return std::nullopt;
        return layout->info;
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

Icon decodeIconImage(std::span<const unsigned char> bytes)
{
    if (isPng(bytes)) {
        std::vector<std::uint8_t> alpha;
        // An alpha list left empty makes the loop below set every pixel opaque; otherwise alpha[i]
        // becomes the top byte of word i.
        Pixels pixels = decodePicture(bytes, "PNG", "icon", &alpha);
        Icon icon{pixels.width, pixels.height, std::move(pixels.words)};
        for (std::size_t i = 0; i < icon.argb.size(); ++i)
            icon.argb[i] = (icon.argb[i] & 0x00FFFFFFu) | (alpha.empty() ? 0xFF000000u : std::uint32_t{alpha[i]} << 24);
        return icon;
    }
    const LittleEndianBytes b(bytes);
    const std::optional<BitmapLayout> layout = bitmapLayoutOf(b);
    if (!layout)
        throw Malformed{};
    return decodeBitmap(b, *layout);
}

} // namespace picbuf::detail
