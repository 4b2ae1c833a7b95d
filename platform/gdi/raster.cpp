// Block transfers with raster operations, and single pixels.

#include "platform/gdi/objects.h"

#include <algorithm>

namespace gdi {

using namespace detail;

namespace {

// The operation index of a ternary raster operation: bit (P << 2 | S << 1 | D) of it is the result
// for those pattern, source and destination bits.
std::uint8_t operationIndex(DWORD rop) { return static_cast<std::uint8_t>((rop >> 16) & 0xFF); }
// Compares each result bit for S = 0 (terms 0, 1, 4, 5, mask 0x33) with its partner for S = 1, two
// places higher. Any difference means the source matters. 0xCC differs in all four pairs; 0xF0 in
// none, so it needs no source DC.
bool usesSource(std::uint8_t index) { return (((index >> 2) ^ index) & 0x33) != 0; }
// The same test for P, whose partner bits are four places apart: 0xF0 depends on the pattern, 0xCC
// does not.
bool usesPattern(std::uint8_t index) { return (((index >> 4) ^ index) & 0x0F) != 0; }

// Applies the operation to all 32 bits at once by joining the terms whose index bit is set. For
// 0x5A these are terms 1, 3, 4 and 6, which together make P ^ D. The high byte is set again at the
// end because the inversions can clear it.
std::uint32_t combine(std::uint8_t index, std::uint32_t p, std::uint32_t s, std::uint32_t d)
{
    // The copies and masks that whole-picture work uses, without the general sum of terms.
    switch (index) {
    case 0xCC: return s | 0xFF000000u;
    case 0x88: return (s & d) | 0xFF000000u;
    case 0xEE: return (s | d) | 0xFF000000u;
    case 0x66: return (s ^ d) | 0xFF000000u;
    default: break;
    }
    std::uint32_t result = 0;
    for (int term = 0; term < 8; ++term) {
        if (index & (1u << term))
            result |= ((term & 4) ? p : ~p) & ((term & 2) ? s : ~s) & ((term & 1) ? d : ~d);
    }
    return result | 0xFF000000u;
}

// How source pixels change when they meet a destination of the other kind.
struct SourceConversion {
    enum class Kind { None, ColourToMonochrome, MonochromeToColour } kind = Kind::None;
    std::uint32_t backgroundPixel = 0; // colour to monochrome: this source colour becomes white
    std::uint32_t blackTo = 0;         // monochrome to colour
    std::uint32_t whiteTo = 0;

    std::uint32_t operator()(std::uint32_t pixel) const
    {
        switch (kind) {
        // Only an exact match with the background colour becomes white; a nearly equal colour
        // turns black, unlike the nearest choice in pixelFor.
        case Kind::ColourToMonochrome: return (pixel | 0xFF000000u) == backgroundPixel ? kWhitePixel : kBlackPixel;
        case Kind::MonochromeToColour: return (pixel & 0x00FFFFFFu) ? whiteTo : blackTo;
        case Kind::None: break;
        }
        return pixel;
    }
};

// The two directions take their colours from different DCs: colour to monochrome uses the source's
// background colour, monochrome to colour the destination's text and background colours. Bitmaps
// of the same kind pass through unchanged.
SourceConversion conversionBetween(const Dc& source, bool sourceMonochrome, const Dc& destination,
                                   bool destinationMonochrome)
{
    SourceConversion conversion;
    if (!sourceMonochrome && destinationMonochrome) {
        conversion.kind = SourceConversion::Kind::ColourToMonochrome;
        conversion.backgroundPixel = ColourToPixel(source.bkColour);
    } else if (sourceMonochrome && !destinationMonochrome) {
        conversion.kind = SourceConversion::Kind::MonochromeToColour;
        conversion.blackTo = ColourToPixel(destination.textColour);
        conversion.whiteTo = ColourToPixel(destination.bkColour);
    }
    return conversion;
}

// A rectangle with a negative extent covers the pixels from pos + size up to pos - 1. Sizes are
// widened so that no rectangle, however far outside, overflows.
struct Span {
    long long pos;
    long long size;
    bool flipped;
};

// For example, pos 10 with size -4 becomes pos 6, size 4, flipped, covering pixels 6 to 9.
Span normalised(int pos, int size)
{
    if (size >= 0)
        return {pos, size, false};
    return {static_cast<long long>(pos) + size, -static_cast<long long>(size), true};
}

// Destination offsets that land inside [0, limit), and for each the source offset it samples:
// nearest neighbour at the pixel centre, optionally mirrored.
class Sampling {
public:
    // Mirrors only if exactly one of the two spans is flipped; two flips cancel out.
    Sampling(const Span& destination, const Span& source, int limit)
        : destinationSize_(destination.size),
          sourceSize_(source.size),
          mirrored_(destination.flipped != source.flipped)
    {
        // With pos -3, size 10 and limit 5 the offsets run from 3 up to 8, which land on pixels 0
        // to 4. A span wholly outside gives an end not above first, so the loops do nothing.
        first_ = std::max(0LL, -destination.pos);
        end_ = std::min(destination.size, static_cast<long long>(limit) - destination.pos);
    }
    long long first() const { return first_; }
    long long end() const { return end_; }
    long long sourceOffset(long long i) const
    {
        // Doubling keeps the half-pixel centre in integers. Stretching 2 pixels to 4 samples 0, 0,
        // 1, 1; shrinking 4 to 2 samples 1 and 3; equal sizes give i itself. The destination size
        // must not be 0, which transfer rules out before it samples.
        const long long offset = (2 * i + 1) * sourceSize_ / (2 * destinationSize_);
        return mirrored_ ? sourceSize_ - 1 - offset : offset;
    }

private:
    long long destinationSize_;
    long long sourceSize_;
    bool mirrored_;
    long long first_ = 0;
    long long end_ = 0;
};

struct Transfer {
    int x, y, width, height;
    int srcX, srcY, srcWidth, srcHeight;
};

// Shared by all block transfers. It returns 0 if a needed DC, bitmap or brush is missing, and 1
// when there is merely nothing to paint. srcHandle is looked at only if the operation depends on
// the source.
BOOL transfer(HDC dstHandle, const Transfer& t, HDC srcHandle, DWORD rop)
{
    Lock lock(tableMutex());
    const Dc* dstDc = findDc(dstHandle);
    if (!dstDc)
        return 0;
    Bitmap* dstBitmap = dcBitmap(*dstDc);
    if (!dstBitmap)
        return 0;
    const std::uint8_t index = operationIndex(rop);

    const Dc* srcDc = nullptr;
    const Bitmap* srcBitmap = nullptr;
    if (usesSource(index)) {
        srcDc = findDc(srcHandle);
        srcBitmap = srcDc ? dcBitmap(*srcDc) : nullptr;
        if (!srcBitmap)
            return 0;
    }

    std::uint32_t pattern = 0;
    if (usesPattern(index)) {
        const Brush* brush = findBrush(dstDc->brush);
        if (!brush)
            return 0;
        // A hollow brush skips the whole transfer and counts as success, even for an operation
        // that also reads the source.
        if (brush->hollow)
            return 1;
        pattern = pixelFor(brush->colour, dstBitmap->monochrome);
    }

    const Span dstX = normalised(t.x, t.width), dstY = normalised(t.y, t.height);
    const Span srcX = normalised(t.srcX, t.srcWidth), srcY = normalised(t.srcY, t.srcHeight);
    // Must come before the sampling, which divides by the destination size. The source extent
    // counts only when a source is used.
    if (dstX.size == 0 || dstY.size == 0 || (srcBitmap && (srcX.size == 0 || srcY.size == 0)))
        return 1;

    QImage& destination = dstBitmap->image;
    // Without a source the destination span stands in for it, as only the clipped range is used
    // then.
    const Sampling columns(dstX, srcBitmap ? srcX : dstX, destination.width());
    const Sampling rows(dstY, srcBitmap ? srcY : dstY, destination.height());

    if (!srcBitmap) {
        for (long long dy = rows.first(); dy < rows.end(); ++dy) {
            auto* row = reinterpret_cast<std::uint32_t*>(destination.scanLine(static_cast<int>(dstY.pos + dy)));
            for (long long dx = columns.first(); dx < columns.end(); ++dx) {
                std::uint32_t& pixel = row[dstX.pos + dx];
                // The 0 for the source has no effect on the result, because usesSource found that
                // the operation ignores it.
                pixel = combine(index, pattern, 0, pixel);
            }
        }
        return 1;
    }

    // A transfer within one bitmap reads from a copy, so overlapping areas come out right.
    const QImage sourceCopy = srcBitmap == dstBitmap ? srcBitmap->image.copy() : QImage();
    const QImage& source = srcBitmap == dstBitmap ? sourceCopy : srcBitmap->image;
    const SourceConversion convert = conversionBetween(*srcDc, srcBitmap->monochrome, *dstDc, dstBitmap->monochrome);

    for (long long dy = rows.first(); dy < rows.end(); ++dy) {
        const long long sy = srcY.pos + rows.sourceOffset(dy);
        // Only the destination was clipped in advance. Where the sample falls outside the source,
        // the destination pixel keeps its value rather than being filled.
        if (sy < 0 || sy >= source.height())
            continue;
        auto* dstRow = reinterpret_cast<std::uint32_t*>(destination.scanLine(static_cast<int>(dstY.pos + dy)));
        const auto* srcRow = reinterpret_cast<const std::uint32_t*>(source.constScanLine(static_cast<int>(sy)));
        for (long long dx = columns.first(); dx < columns.end(); ++dx) {
            const long long sx = srcX.pos + columns.sourceOffset(dx);
            if (sx < 0 || sx >= source.width())
                continue;
            std::uint32_t& pixel = dstRow[dstX.pos + dx];
            // The source is converted to the destination's kind before the operation, so combine
            // works on pixels that are already comparable.
            pixel = combine(index, pattern, convert(srcRow[sx]), pixel);
        }
    }
    return 1;
}

} // namespace

BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop)
{
    return transfer(dst, {x, y, width, height, srcX, srcY, width, height}, src, rop);
}

BOOL StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth, int srcHeight,
                DWORD rop)
{
    return transfer(dst, {x, y, width, height, srcX, srcY, srcWidth, srcHeight}, src, rop);
}

BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop)
{
    // There is no source DC here, so an operation that needs one is refused; the source rectangle
    // passed below is never sampled.
    if (usesSource(operationIndex(rop)))
        return 0;
    return transfer(hdc, {x, y, width, height, 0, 0, width, height}, 0, rop);
}

// An unknown DC, a display DC and a point outside the bitmap all give CLR_INVALID.
COLORREF GetPixel(HDC hdc, int x, int y)
{
    Lock lock(tableMutex());
    const Dc* dc = findDc(hdc);
    const Bitmap* bitmap = dc ? dcBitmap(*dc) : nullptr;
    if (!bitmap || !bitmap->image.valid(x, y))
        return CLR_INVALID;
    return PixelToColour(reinterpret_cast<const std::uint32_t*>(bitmap->image.constScanLine(y))[x]);
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF colour)
{
    Lock lock(tableMutex());
    const Dc* dc = findDc(hdc);
    Bitmap* bitmap = dc ? dcBitmap(*dc) : nullptr;
    if (!bitmap || !bitmap->image.valid(x, y))
        return CLR_INVALID;
    const std::uint32_t pixel = pixelFor(colour, bitmap->monochrome);
    reinterpret_cast<std::uint32_t*>(bitmap->image.scanLine(y))[x] = pixel;
    // Returns the colour as stored, not as asked for: RGB(200, 200, 200) on a monochrome bitmap
    // comes back as white.
    return PixelToColour(pixel);
}

} // namespace gdi
