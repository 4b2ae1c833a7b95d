// Creating, selecting and deleting DCs, bitmaps and brushes, and the state a DC carries.

#include "platform/gdi/objects.h"

#include <strings.h>

namespace gdi {

using namespace detail;

namespace {

// Larger bitmaps are refused rather than left to exhaust memory.
constexpr long long kMaxBitmapPixels = 1LL << 27;
constexpr int kMaxBitmapSide = 32767;

HBITMAP newBitmap(int width, int height, bool monochrome)
{
    // The area is computed in 64 bits and limits more than the sides do: 16384 x 8192 is exactly
    // the maximum, while 32767 x 32767 passes the side test and fails here.
    if (width <= 0 || height <= 0 || width > kMaxBitmapSide || height > kMaxBitmapSide ||
        static_cast<long long>(width) * height > kMaxBitmapPixels)
        return 0;
    auto bitmap = std::make_unique<Bitmap>();
    bitmap->image = QImage(width, height, QImage::Format_RGB32);
    if (bitmap->image.isNull())
        return 0;
    // QImage leaves new pixels uninitialised, so a bitmap created without bits gets its black
    // content from this fill.
    bitmap->image.fill(kBlackPixel);
    bitmap->monochrome = monochrome;
    return addBitmap(std::move(bitmap));
}

// Rows of monochrome bits are padded to 16 bits; the most significant bit is the leftmost pixel.
void copyMonochromeBits(QImage& image, const std::uint8_t* bits)
{
    // For example, a width of 16 gives 2 bytes a row and a width of 17 gives 4.
    const int rowBytes = ((image.width() + 15) / 16) * 2;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        const std::uint8_t* source = bits + static_cast<std::size_t>(y) * rowBytes;
        for (int x = 0; x < image.width(); ++x)
            row[x] = (source[x / 8] & (0x80 >> (x % 8))) ? kWhitePixel : kBlackPixel;
    }
}

// Rows of 32-bit source pixels follow each other without padding. The high byte is forced to 0xFF,
// so stored pixels have the same form as kBlackPixel and kWhitePixel whatever the caller left
// there.
void copyColourBits(QImage& image, const std::uint32_t* bits)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        const std::uint32_t* source = bits + static_cast<std::size_t>(y) * image.width();
        for (int x = 0; x < image.width(); ++x)
            row[x] = source[x] | 0xFF000000u;
    }
}

// Puts handle into a DC's slot and moves the selection count from the old object to the new one.
// Selecting the object that is already there lowers and raises the same count, so it ends
// unchanged. The previous handle is returned so that the caller can select it back later.
template <typename Object>
HANDLE swapSelection(HANDLE& slot, HANDLE handle, Object& object, Object* (*lookup)(HANDLE))
{
    const HANDLE previous = slot;
    if (Object* old = lookup(previous))
        --old->selections;
    ++object.selections;
    slot = handle;
    return previous;
}

template <typename Object>
BOOL deleteUnselected(HANDLE handle, Object& object)
{
    // Deleting a stock object reports success but leaves it in the table, since fresh DCs go on
    // sharing it.
    if (object.stock)
        return 1;
    if (object.selections > 0)
        return 0; // still selected into a DC: refused, as it always was
    removeObject(handle);
    return 1;
}

// A DC colour is kept without the high byte and read back as it was kept.
COLORREF setDcColour(HDC hdc, COLORREF Dc::*slot, COLORREF colour)
{
    Lock lock(tableMutex());
    Dc* dc = findDc(hdc);
    if (!dc)
        return CLR_INVALID;
    const COLORREF previous = dc->*slot;
    dc->*slot = colour & 0x00FFFFFFu;
    return previous;
}

// Stored colours have a zero high byte, so CLR_INVALID cannot be mistaken for a real one. The
// member pointer lets the background and text colours share this code.
COLORREF dcColour(HDC hdc, COLORREF Dc::*slot)
{
    Lock lock(tableMutex());
    const Dc* dc = findDc(hdc);
    return dc ? dc->*slot : CLR_INVALID;
}

} // namespace

// hdc is only checked for being known, with 0 accepted; no state is copied from it. The new DC
// counts as a user of each stock object, which DeleteDC and swapSelection rely on when they lower
// the counts again.
HDC CreateCompatibleDC(HDC hdc)
{
    Lock lock(tableMutex());
    if (hdc != 0 && !findDc(hdc))
        return 0;
    auto dc = std::make_unique<Dc>();
    dc->bitmap = stockBitmap();
    dc->brush = stockBrush();
    dc->font = stockFont();
    ++findBitmap(dc->bitmap)->selections;
    ++findBrush(dc->brush)->selections;
    ++findFont(dc->font)->selections;
    return addDc(std::move(dc));
}

HDC CreateDCA(const char* driver, const char*, const char*, const void*)
{
    if (!driver || strcasecmp(driver, "DISPLAY") != 0)
        return 0;
    Lock lock(tableMutex());
    auto dc = std::make_unique<Dc>();
    // A display DC has no bitmap: dcBitmap gives nullptr for it, so transfers, pixel access and
    // text drawing fail on it, while measuring text still works.
    dc->kind = DcKind::Display;
    dc->brush = stockBrush();
    dc->font = stockFont();
    ++findBrush(dc->brush)->selections;
    ++findFont(dc->font)->selections;
    return addDc(std::move(dc));
}

BOOL DeleteDC(HDC hdc)
{
    Lock lock(tableMutex());
    Dc* dc = findDc(hdc);
    if (!dc)
        return 0;
    // The selections are released before the own brush is looked at. If that brush is the selected
    // one, its count must first drop to 0 or it would not be freed here. When another DC still has
    // it selected, it stays in the table.
    if (Bitmap* bitmap = findBitmap(dc->bitmap))
        --bitmap->selections;
    if (Brush* brush = findBrush(dc->brush))
        --brush->selections;
    if (Font* font = findFont(dc->font))
        --font->selections;
    if (const Brush* own = findBrush(dc->ownBrush); own && own->selections == 0)
        removeObject(dc->ownBrush);
    removeObject(hdc);
    return 1;
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height)
{
    Lock lock(tableMutex());
    Dc* dc = findDc(hdc);
    if (!dc || width < 0 || height < 0)
        return 0;
    // An empty size yields the shared stock bitmap rather than a failure, so the caller may get a
    // handle that DeleteObject does not really delete.
    if (width == 0 || height == 0)
        return stockBitmap();
    const Bitmap* selected = dcBitmap(*dc);
    // The kind follows the bitmap selected now. A fresh memory DC holds the monochrome stock
    // bitmap, so asking it gives a monochrome result; a colour bitmap needs a display DC or a
    // memory DC with a colour bitmap selected.
    const bool monochrome = dc->kind == DcKind::Memory && (!selected || selected->monochrome);
    return newBitmap(width, height, monochrome);
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    if (planes != 1 || (bitsPerPixel != 1 && bitsPerPixel != 32))
        return 0;
    Lock lock(tableMutex());
    const bool monochrome = bitsPerPixel == 1;
    const HBITMAP handle = newBitmap(width, height, monochrome);
    // Without bits the bitmap keeps the black fill from newBitmap. Given bits must cover the full
    // height, as the copy has no length to check against.
    if (handle && bits) {
        QImage& image = findBitmap(handle)->image;
        if (monochrome)
            copyMonochromeBits(image, static_cast<const std::uint8_t*>(bits));
        else
            copyColourBits(image, static_cast<const std::uint32_t*>(bits));
    }
    return handle;
}

HBRUSH CreateSolidBrush(COLORREF colour)
{
    Lock lock(tableMutex());
    auto brush = std::make_unique<Brush>();
    brush->colour = colour & 0x00FFFFFFu;
    return addBrush(std::move(brush));
}

// Handles are unique across all kinds, so at most one of these lookups succeeds and their order
// does not matter. A bitmap may be selected into several DCs at once; each adds to its count.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ obj)
{
    Lock lock(tableMutex());
    Dc* dc = findDc(hdc);
    if (!dc)
        return 0;
    if (Bitmap* bitmap = findBitmap(obj)) {
        if (dc->kind != DcKind::Memory)
            return 0;
        return swapSelection(dc->bitmap, obj, *bitmap, findBitmap);
    }
    if (Brush* brush = findBrush(obj))
        return swapSelection(dc->brush, obj, *brush, findBrush);
    if (Font* font = findFont(obj))
        return swapSelection(dc->font, obj, *font, findFont);
    return 0;
}

BOOL DeleteObject(HGDIOBJ obj)
{
    Lock lock(tableMutex());
    if (Bitmap* bitmap = findBitmap(obj))
        return deleteUnselected(obj, *bitmap);
    if (Brush* brush = findBrush(obj))
        return deleteUnselected(obj, *brush);
    if (Font* font = findFont(obj))
        return deleteUnselected(obj, *font);
    return 0;
}

COLORREF SetBkColor(HDC hdc, COLORREF colour) { return setDcColour(hdc, &Dc::bkColour, colour); }
COLORREF GetBkColor(HDC hdc) { return dcColour(hdc, &Dc::bkColour); }
COLORREF SetTextColor(HDC hdc, COLORREF colour) { return setDcColour(hdc, &Dc::textColour, colour); }
COLORREF GetTextColor(HDC hdc) { return dcColour(hdc, &Dc::textColour); }

// 0 means failure; otherwise the result is the mode that was replaced. An unknown mode leaves the
// DC unchanged.
int SetBkMode(HDC hdc, int mode)
{
    Lock lock(tableMutex());
    Dc* dc = findDc(hdc);
    if (!dc || (mode != TRANSPARENT && mode != OPAQUE))
        return 0;
    const int previous = dc->bkMode;
    dc->bkMode = mode;
    return previous;
}

// The lock covers only the filling of the view, not the later use of its pixels. The pointer holds
// until the bitmap is deleted or its image is replaced by resizeBitmap or setBitmapImage; after
// that the caller must ask again.
PixelView LockBitmap(HBITMAP handle)
{
    Lock lock(tableMutex());
    Bitmap* bitmap = findBitmap(handle);
    if (!bitmap)
        return {};
    PixelView view;
    view.pixels = reinterpret_cast<std::uint32_t*>(bitmap->image.bits());
    view.width = bitmap->image.width();
    view.height = bitmap->image.height();
    // The stride counts pixels, not bytes: 4 bytes each in Format_RGB32.
    view.stride = static_cast<int>(bitmap->image.bytesPerLine() / 4);
    view.monochrome = bitmap->monochrome;
    return view;
}

SIZE GetBitmapSize(HBITMAP handle)
{
    Lock lock(tableMutex());
    const Bitmap* bitmap = findBitmap(handle);
    if (!bitmap)
        return {};
    return {bitmap->image.width(), bitmap->image.height()};
}

HBITMAP GetCurrentBitmap(HDC hdc)
{
    Lock lock(tableMutex());
    const Dc* dc = findDc(hdc);
    return dc && dc->kind == DcKind::Memory ? dc->bitmap : 0;
}

// The stock font is reported as 0, the same as an unknown DC, so callers cannot tell these two
// apart. GetCurrentBitmap differs: it does return the stock bitmap's handle.
HFONT GetCurrentFont(HDC hdc)
{
    Lock lock(tableMutex());
    const Dc* dc = findDc(hdc);
    if (!dc || dc->font == stockFont())
        return 0;
    return dc->font;
}

bool IsBitmap(HGDIOBJ obj)
{
    Lock lock(tableMutex());
    return findBitmap(obj) != nullptr;
}

bool IsDC(HDC hdc)
{
    Lock lock(tableMutex());
    return findDc(hdc) != nullptr;
}

} // namespace gdi
