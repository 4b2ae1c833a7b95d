// The Qt objects behind gdi handles, for the other layers of the platform.

#include "platform/gdi/gdi_qt.h"
#include "platform/gdi/objects.h"

#include <QPainter>

namespace gdi::qt {

using namespace gdi::detail;

namespace {

// The non-const scanLine detaches first, so the caller's image is not changed even if the
// conversion shares its pixels. Monochrome uses the weighted qGray, whereas pixelFor uses a plain
// sum: magenta has a grey of 127 and becomes black here, but pixelFor makes it white.
QImage asStoredImage(const QImage& image, bool monochrome)
{
    QImage stored = image.convertToFormat(QImage::Format_RGB32);
    if (stored.isNull())
        return stored;
    for (int y = 0; y < stored.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(stored.scanLine(y));
        for (int x = 0; x < stored.width(); ++x)
            row[x] = monochrome ? (qGray(row[x]) >= 128 ? kWhitePixel : kBlackPixel) : (row[x] | 0xFF000000u);
    }
    return stored;
}

} // namespace

QImage* bitmapImage(HBITMAP handle)
{
    Lock lock(tableMutex());
    Bitmap* bitmap = findBitmap(handle);
    return bitmap ? &bitmap->image : nullptr;
}

bool isMonochrome(HBITMAP handle)
{
    Lock lock(tableMutex());
    const Bitmap* bitmap = findBitmap(handle);
    return bitmap && bitmap->monochrome;
}

// The conversion runs before the lock is taken, so a large image does not hold up drawing on other
// threads.
HBITMAP adoptImage(const QImage& image, bool monochrome)
{
    if (image.isNull())
        return 0;
    auto bitmap = std::make_unique<Bitmap>();
    bitmap->image = asStoredImage(image, monochrome);
    if (bitmap->image.isNull())
        return 0;
    bitmap->monochrome = monochrome;
    Lock lock(tableMutex());
    return addBitmap(std::move(bitmap));
}

HBITMAP createColourBitmap(int width, int height, COLORREF fill)
{
    if (width <= 0 || height <= 0)
        return 0;
    // Going through CreateBitmap applies the same size limits as for any other new bitmap.
    const HBITMAP handle = CreateBitmap(width, height, 1, 32, nullptr);
    if (handle)
        bitmapImage(handle)->fill(ColourToPixel(fill));
    return handle;
}

bool resizeBitmap(HBITMAP handle, int width, int height, COLORREF fill)
{
    if (width <= 0 || height <= 0)
        return false;
    Lock lock(tableMutex());
    Bitmap* bitmap = findBitmap(handle);
    // The stock bitmap is shared by every fresh memory DC, so changing it would show in all of
    // them.
    if (!bitmap || bitmap->stock)
        return false;
    // At an unchanged size fill is not used and the pixels stay where they are.
    if (bitmap->image.width() == width && bitmap->image.height() == height)
        return true;
    QImage resized(width, height, QImage::Format_RGB32);
    if (resized.isNull())
        return false;
    resized.fill(pixelFor(fill, bitmap->monochrome));
    // The temporary painter ends with this statement, before resized is assigned below. Parts of
    // the old image beyond the new size are clipped.
    QPainter(&resized).drawImage(0, 0, bitmap->image);
    // Assigning to the same QImage object keeps pointers from bitmapImage valid, while pixel
    // pointers from LockBitmap now refer to the old data.
    bitmap->image = resized;
    return true;
}

bool setBitmapImage(HBITMAP handle, const QImage& image)
{
    Lock lock(tableMutex());
    Bitmap* bitmap = findBitmap(handle);
    if (!bitmap || bitmap->stock || image.isNull())
        return false;
    QImage stored = asStoredImage(image, bitmap->monochrome);
    if (stored.isNull())
        return false;
    bitmap->image = stored;
    return true;
}

HDC createBitmapDC(HBITMAP bitmap)
{
    Lock lock(tableMutex());
    if (!findBitmap(bitmap))
        return 0;
    const HDC hdc = CreateCompatibleDC(0);
    if (hdc)
        SelectObject(hdc, bitmap);
    return hdc;
}

QImage* dcImage(HDC hdc)
{
    Lock lock(tableMutex());
    const Dc* dc = findDc(hdc);
    Bitmap* bitmap = dc ? dcBitmap(*dc) : nullptr;
    return bitmap ? &bitmap->image : nullptr;
}

bool setBrush(HDC hdc, COLORREF colour, bool hollow)
{
    Lock lock(tableMutex());
    Dc* dc = findDc(hdc);
    if (!dc)
        return false;
    // The program may have selected the brush out and deleted it; then the DC gets a new one.
    Brush* brush = findBrush(dc->ownBrush);
    // The DC keeps one brush of its own and recolours it on later calls, instead of adding a brush
    // to the table each time.
    if (!brush) {
        dc->ownBrush = CreateSolidBrush(colour);
        brush = findBrush(dc->ownBrush);
        if (!brush)
            return false;
    }
    brush->colour = colour & 0x00FFFFFFu;
    brush->hollow = hollow;
    // Needed even when the brush already existed, as the program may have selected another one
    // since; if it is still selected, the count does not change.
    SelectObject(hdc, dc->ownBrush);
    return true;
}

} // namespace gdi::qt
