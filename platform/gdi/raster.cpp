// Block transfers with raster operations, and single pixels.

#include "platform/gdi/objects.h"

#include <vector>

namespace gdi {

using namespace detail;

namespace {

// The operation index of a ternary raster operation: bit (P << 2 | S << 1 | D) of it is the result
// for those pattern, source and destination bits.
std::uint8_t operationIndex(DWORD rop) { return static_cast<std::uint8_t>((rop >> 16) & 0xFF); }
bool usesSource(std::uint8_t index) { return (((index >> 2) ^ index) & 0x33) != 0; }
bool usesPattern(std::uint8_t index) { return (((index >> 4) ^ index) & 0x0F) != 0; }

std::uint32_t combine(std::uint8_t index, std::uint32_t p, std::uint32_t s, std::uint32_t d)
{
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
    std::uint32_t backgroundPixel = 0;   // colour to monochrome: this source colour becomes white
    std::uint32_t blackTo = 0;           // monochrome to colour
    std::uint32_t whiteTo = 0;

    std::uint32_t operator()(std::uint32_t pixel) const
    {
        switch (kind) {
        case Kind::ColourToMonochrome:
            return (pixel | 0xFF000000u) == backgroundPixel ? kWhitePixel : kBlackPixel;
        case Kind::MonochromeToColour:
            return (pixel & 0x00FFFFFFu) ? whiteTo : blackTo;
        case Kind::None:
            break;
        }
        return pixel;
    }
};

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

// A rectangle with a negative extent covers the pixels from pos + size up to pos - 1.
bool normalise(int& pos, int& size)
{
    if (size >= 0)
        return false;
    pos += size;
    size = -size;
    return true;
}

// Destination offset to source offset, nearest neighbour, optionally mirrored.
std::vector<int> sampleMap(int destinationSize, int sourceSize, bool mirrored)
{
    std::vector<int> map(static_cast<std::size_t>(destinationSize));
    for (int i = 0; i < destinationSize; ++i) {
        const long long offset = (2LL * i + 1) * sourceSize / (2LL * destinationSize);
        map[static_cast<std::size_t>(i)] = mirrored ? sourceSize - 1 - static_cast<int>(offset)
                                                    : static_cast<int>(offset);
    }
    return map;
}

struct Transfer {
    int x, y, width, height;
    int srcX, srcY, srcWidth, srcHeight;
};

BOOL transfer(HDC dstHandle, Transfer t, HDC srcHandle, DWORD rop)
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
        if (brush->hollow)
            return 1;
        pattern = pixelFor(brush->colour, dstBitmap->monochrome);
    }

    const bool mirrorX = normalise(t.x, t.width) != normalise(t.srcX, t.srcWidth);
    const bool mirrorY = normalise(t.y, t.height) != normalise(t.srcY, t.srcHeight);
    if (t.width == 0 || t.height == 0)
        return 1;

    QImage& destination = dstBitmap->image;
    if (!srcBitmap) {
        for (int dy = 0; dy < t.height; ++dy) {
            const int ty = t.y + dy;
            if (ty < 0 || ty >= destination.height())
                continue;
            auto* row = reinterpret_cast<std::uint32_t*>(destination.scanLine(ty));
            for (int dx = 0; dx < t.width; ++dx) {
                const int tx = t.x + dx;
                if (tx >= 0 && tx < destination.width())
                    row[tx] = combine(index, pattern, 0, row[tx]);
            }
        }
        return 1;
    }
    if (t.srcWidth == 0 || t.srcHeight == 0)
        return 1;

    // A transfer within one bitmap reads from a copy, so overlapping areas come out right.
    const QImage sourceCopy = srcBitmap == dstBitmap ? srcBitmap->image.copy() : QImage();
    const QImage& source = srcBitmap == dstBitmap ? sourceCopy : srcBitmap->image;
    const SourceConversion convert =
        conversionBetween(*srcDc, srcBitmap->monochrome, *dstDc, dstBitmap->monochrome);
    const std::vector<int> columns = sampleMap(t.width, t.srcWidth, mirrorX);
    const std::vector<int> rows = sampleMap(t.height, t.srcHeight, mirrorY);

    for (int dy = 0; dy < t.height; ++dy) {
        const int ty = t.y + dy;
        const int sy = t.srcY + rows[static_cast<std::size_t>(dy)];
        if (ty < 0 || ty >= destination.height() || sy < 0 || sy >= source.height())
            continue;
        auto* dstRow = reinterpret_cast<std::uint32_t*>(destination.scanLine(ty));
        const auto* srcRow = reinterpret_cast<const std::uint32_t*>(source.constScanLine(sy));
        for (int dx = 0; dx < t.width; ++dx) {
            const int tx = t.x + dx;
            const int sx = t.srcX + columns[static_cast<std::size_t>(dx)];
            if (tx < 0 || tx >= destination.width() || sx < 0 || sx >= source.width())
                continue;
            dstRow[tx] = combine(index, pattern, convert(srcRow[sx]), dstRow[tx]);
        }
    }
    return 1;
}

} // namespace

BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop)
{
    return transfer(dst, {x, y, width, height, srcX, srcY, width, height}, src, rop);
}

BOOL StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth,
                int srcHeight, DWORD rop)
{
    return transfer(dst, {x, y, width, height, srcX, srcY, srcWidth, srcHeight}, src, rop);
}

BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop)
{
    if (usesSource(operationIndex(rop)))
        return 0;
    return transfer(hdc, {x, y, width, height, 0, 0, width, height}, 0, rop);
}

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
    return PixelToColour(pixel);
}

} // namespace gdi
