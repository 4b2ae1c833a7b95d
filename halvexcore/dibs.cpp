#include "halvexcore/dibs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <set>
#include <vector>

namespace halvex::dibs {
namespace {

std::mutex& tableMutex()
{
    static std::mutex m;
    return m;
}

std::set<gdi::HBITMAP>& table()
{
    static std::set<gdi::HBITMAP> t;
    return t;
}

// A memory DC with the bitmap selected, freed at the end of the scope.
class BitmapDc {
public:
    explicit BitmapDc(gdi::HBITMAP bitmap) : dc_(gdi::CreateCompatibleDC(0))
    {
        if (dc_)
            previous_ = gdi::SelectObject(dc_, bitmap);
    }
    ~BitmapDc()
    {
        if (dc_) {
            if (previous_)
                gdi::SelectObject(dc_, previous_);
            gdi::DeleteDC(dc_);
        }
    }
    BitmapDc(const BitmapDc&) = delete;
    BitmapDc& operator=(const BitmapDc&) = delete;
    gdi::HDC get() const { return previous_ ? dc_ : 0; }

private:
    gdi::HDC dc_;
    gdi::HGDIOBJ previous_ = 0;
};

// A 1:1 copy of the source's [sx, sx + w) x [sy, sy + h) to (x, y) of the DC's bitmap, row by
// row, where the general stretch would look up every pixel's source. Only between two distinct
// colour bitmaps: anything else (monochrome, a picture onto itself) is left to the stretch.
bool copiedUnscaled(gdi::HDC dc, int x, int y, gdi::HBITMAP source, int sx, int sy, int w, int h)
{
    const gdi::PixelView to = gdi::LockBitmap(gdi::GetCurrentBitmap(dc));
    const gdi::PixelView from = gdi::LockBitmap(source);
    if (!to || !from || to.monochrome || from.monochrome || to.pixels == from.pixels)
        return false;
    // In 64 bits: the destination may lie far outside.
    const std::int64_t x0 = std::max<std::int64_t>(x, 0), x1 = std::min<std::int64_t>(std::int64_t{x} + w, to.width);
    const std::int64_t y0 = std::max<std::int64_t>(y, 0), y1 = std::min<std::int64_t>(std::int64_t{y} + h, to.height);
    for (std::int64_t row = y0; row < y1; ++row) {
        const std::uint32_t* in = from.pixels + (row - y + sy) * from.stride + (x0 - x + sx);
        std::uint32_t* out = to.pixels + row * to.stride + x0;
        for (std::int64_t i = 0; i < x1 - x0; ++i)
            out[i] = in[i] | 0xFF000000u;
    }
    return true;
}

} // namespace

gdi::HBITMAP create(int width, int height)
{
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        return 0;
    const gdi::HBITMAP dib = gdi::CreateBitmap(width, height, 1, 32, nullptr);
    if (dib) {
        fill(dib, 0);
        std::lock_guard lock(tableMutex());
        table().insert(dib);
    }
    return dib;
}

bool owned(gdi::HBITMAP dib)
{
    std::lock_guard lock(tableMutex());
    return table().contains(dib) && gdi::IsBitmap(dib);
}

bool destroy(gdi::HBITMAP dib)
{
    // Still an engine picture when the raster layer refuses (selected into a DC), so it can be
    // deleted later.
    std::lock_guard lock(tableMutex());
    if (!table().contains(dib) || gdi::DeleteObject(dib) == 0)
        return false;
    table().erase(dib);
    return true;
}

void adopt(gdi::HBITMAP bitmap)
{
    if (!gdi::IsBitmap(bitmap))
        return;
    std::lock_guard lock(tableMutex());
    table().insert(bitmap);
}

bool isColourBitmap(gdi::HBITMAP bitmap)
{
    if (!gdi::IsBitmap(bitmap))
        return false;
    const gdi::PixelView view = gdi::LockBitmap(bitmap);
    return view && !view.monochrome;
}

std::optional<Rect> sizeOf(gdi::HBITMAP bitmap)
{
    if (!gdi::IsBitmap(bitmap))
        return std::nullopt;
    const gdi::SIZE size = gdi::GetBitmapSize(bitmap);
    if (size.cx <= 0 || size.cy <= 0)
        return std::nullopt;
    return Rect{0, 0, size.cx, size.cy};
}

bool fill(gdi::HBITMAP dib, gdi::COLORREF colour)
{
    if (!isColourBitmap(dib))
        return false;
    const gdi::PixelView view = gdi::LockBitmap(dib);
    const std::uint32_t pixel = gdi::ColourToPixel(colour & 0xFFFFFF);
    for (int y = 0; y < view.height; ++y)
        std::fill_n(view.pixels + static_cast<std::ptrdiff_t>(y) * view.stride, view.width, pixel);
    return true;
}

std::optional<Rect> rectOrWhole(const std::int32_t* ltrb, gdi::HBITMAP of)
{
    if (ltrb == nullptr)
        return sizeOf(of);
    const Rect r{ltrb[0], ltrb[1], ltrb[2], ltrb[3]};
    if (r.right <= r.left || r.bottom <= r.top)
        return std::nullopt;
    return r;
}

bool stretch(gdi::HDC dc, const Rect& dst, gdi::HBITMAP source, const Rect& src)
{
    const auto bounds = sizeOf(source);
    if (!bounds || !gdi::IsDC(dc) || dst.width() <= 0 || dst.height() <= 0 || src.width() <= 0 || src.height() <= 0)
        return false;
    // Clip the source rectangle to the source and move the destination edges in proportion.
    const double sx = static_cast<double>(dst.width()) / src.width();
    const double sy = static_cast<double>(dst.height()) / src.height();
    const int l = std::max(src.left, 0), t = std::max(src.top, 0);
    const int r = std::min(src.right, bounds->right), b = std::min(src.bottom, bounds->bottom);
    if (r <= l || b <= t)
        return false;
    // The edges stay inside the destination rectangle; only their distance may outgrow an int.
    const auto edge = [](int from, double offset) { return static_cast<int>(std::lround(from + offset)); };
    const int dl = edge(dst.left, (static_cast<double>(l) - src.left) * sx);
    const int dt = edge(dst.top, (static_cast<double>(t) - src.top) * sy);
    const int dr = edge(dst.left, (static_cast<double>(r) - src.left) * sx);
    const int db = edge(dst.top, (static_cast<double>(b) - src.top) * sy);
    constexpr std::int64_t kMaxExtent = std::numeric_limits<int>::max();
    if (dr <= dl || db <= dt || std::int64_t{dr} - dl > kMaxExtent || std::int64_t{db} - dt > kMaxExtent)
        return false;
    // The RX picture shown at its own size, several times a second.
    if (dr - dl == r - l && db - dt == b - t && copiedUnscaled(dc, dl, dt, source, l, t, r - l, b - t))
        return true;
    const BitmapDc from(source);
    if (!from.get())
        return false;
    return gdi::StretchBlt(dc, dl, dt, dr - dl, db - dt, from.get(), l, t, r - l, b - t, gdi::SRCCOPY) != 0;
}

bool stretchInto(gdi::HBITMAP dib, const Rect& dst, gdi::HBITMAP source, const Rect& src)
{
    if (!isColourBitmap(dib))
        return false;
    const BitmapDc to(dib);
    return to.get() && stretch(to.get(), dst, source, src);
}

bool drawTransparent(gdi::HBITMAP dib, int x, int y, gdi::HBITMAP source, gdi::COLORREF transparent)
{
    if (!isColourBitmap(dib) || !gdi::IsBitmap(source))
        return false;
    const gdi::PixelView to = gdi::LockBitmap(dib);
    const gdi::PixelView from = gdi::LockBitmap(source);
    if (!to || !from)
        return false;
    const std::uint32_t key = gdi::ColourToPixel(transparent & 0xFFFFFF) & 0xFFFFFF;
    // In 64 bits, so that a position far outside cannot overflow.
    const std::int64_t x0 = std::max<std::int64_t>(0, -std::int64_t{x});
    const std::int64_t y0 = std::max<std::int64_t>(0, -std::int64_t{y});
    const std::int64_t x1 = std::min<std::int64_t>(from.width, std::int64_t{to.width} - x);
    const std::int64_t y1 = std::min<std::int64_t>(from.height, std::int64_t{to.height} - y);
    // A bitmap drawn onto itself reads a copy of its unchanged pixels.
    std::vector<std::uint32_t> copy;
    const std::uint32_t* fromPixels = from.pixels;
    if (from.pixels == to.pixels) {
        copy.assign(from.pixels, from.pixels + static_cast<std::ptrdiff_t>(from.height) * from.stride);
        fromPixels = copy.data();
    }
    for (std::int64_t sy = y0; sy < y1; ++sy) {
        const std::uint32_t* srcRow = fromPixels + sy * from.stride;
        std::uint32_t* dstRow = to.pixels + (sy + y) * to.stride;
        for (std::int64_t sx = x0; sx < x1; ++sx) {
            const std::uint32_t p = from.monochrome ? (srcRow[sx] & 0xFFFFFF ? 0xFFFFFFFFu : 0xFF000000u) : srcRow[sx];
            if ((p & 0xFFFFFF) != key)
                dstRow[sx + x] = p | 0xFF000000u;
        }
    }
    return true;
}

} // namespace halvex::dibs
