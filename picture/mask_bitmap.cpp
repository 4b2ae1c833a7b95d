/*
 * Composes the keyed overlay off-screen and copies only the finished result to the destination.
 * The rectangle is first cut to what the three selected bitmaps can hold; then a mask and its
 * inverse black out the background and the source where the other one shows, and XOR joins them.
 * The scratch contexts and bitmaps live for one call.
 */
#include "picture/mask_bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/forms/units.h"

namespace pictavo {
namespace {

gdi::SIZE selectedBitmapSize(gdi::HDC dc) { return gdi::GetBitmapSize(gdi::GetCurrentBitmap(dc)); }

struct Transfer {
    int srcX, srcY, dstX, dstY, width, height;
};

// The part of the rectangle that lies inside every picture it touches.
Transfer clipped(gdi::HDC destination, gdi::HDC background, gdi::HDC source, const gdi::RECT& r, int dx, int dy)
{
    const gdi::SIZE src = selectedBitmapSize(source);
    const gdi::SIZE dst = selectedBitmapSize(destination);
    const gdi::SIZE bg = selectedBitmapSize(background);
    std::int64_t sx = r.left, sy = r.top, x = dx, y = dy;
    // Both edges belong to r, hence the + 1: left 0 and right 319 give 320. The sums run in 64
    // bits so that extreme coordinates cannot overflow an int.
    std::int64_t w = std::int64_t{r.right} - r.left + 1;
    std::int64_t h = std::int64_t{r.bottom} - r.top + 1;
    // One shift moves source and destination together, so their pixels stay aligned. With sx 0, x
    // -10 and w 50 it is 10, leaving sx 10, x 0 and w 40.
    const std::int64_t shiftX = std::max<std::int64_t>({0, -sx, -x});
    const std::int64_t shiftY = std::max<std::int64_t>({0, -sy, -y});
    sx += shiftX, x += shiftX, w -= shiftX;
    sy += shiftY, y += shiftY, h -= shiftY;
    // Measured from the shifted origins, so it has to follow the shift.
    w = std::min<std::int64_t>({w, src.cx - sx, dst.cx - x, bg.cx - x});
    h = std::min<std::int64_t>({h, src.cy - sy, dst.cy - y, bg.cy - y});
    if (w <= 0 || h <= 0)
        return {0, 0, 0, 0, 0, 0};
    return {static_cast<int>(sx), static_cast<int>(sy), static_cast<int>(x),
            static_cast<int>(y),  static_cast<int>(w),  static_cast<int>(h)};
}

} // namespace

void MakeMaskBitmap(gdi::HDC destination, gdi::HDC background, gdi::HDC source, const gdi::RECT& srcRect, float destX,
                    float destY, const gdi::COLORREF& keyColour)
{
    const Transfer t =
        clipped(destination, background, source, srcRect, forms::roundHalfEven(destX), forms::roundHalfEven(destY));
    // Leaves before any context exists, so nothing needs releasing. Testing the width is enough,
    // since clipped returns both sizes positive or both zero.
    if (t.width == 0)
        return;
    const int w = t.width, h = t.height;

    const gdi::HDC maskA = gdi::CreateCompatibleDC(background);
    const gdi::HDC maskB = gdi::CreateCompatibleDC(background);
    const gdi::HBITMAP oldA = gdi::SelectObject(maskA, gdi::CreateBitmap(w, h, 1, 1, nullptr));
    const gdi::HBITMAP oldB = gdi::SelectObject(maskB, gdi::CreateBitmap(w, h, 1, 1, nullptr));
    const gdi::HDC workC = gdi::CreateCompatibleDC(background);
    const gdi::HDC workD = gdi::CreateCompatibleDC(background);
    // Made compatible with background, not with workC: a new memory context holds a monochrome
    // bitmap and would yield another one.
    const gdi::HBITMAP oldC = gdi::SelectObject(workC, gdi::CreateCompatibleBitmap(background, w, h));
    const gdi::HBITMAP oldD = gdi::SelectObject(workD, gdi::CreateCompatibleBitmap(background, w, h));

    // Colour to monochrome: pixels of the source's background colour become 1.
    const gdi::COLORREF oldBk = gdi::SetBkColor(source, keyColour);
    gdi::BitBlt(maskA, 0, 0, w, h, source, t.srcX, t.srcY, gdi::SRCCOPY); // 1 where transparent
    gdi::SetBkColor(source, oldBk);
    gdi::BitBlt(maskB, 0, 0, w, h, maskA, 0, 0, gdi::NOTSRCCOPY); // 1 where opaque

    gdi::BitBlt(workC, 0, 0, w, h, background, t.dstX, t.dstY, gdi::SRCCOPY);
    // Blitted to colour, mask bits of 1 turn white and bits of 0 black by the default colours, so
    // AND keeps a pixel or clears it.
    gdi::BitBlt(workC, 0, 0, w, h, maskA, 0, 0, gdi::SRCAND); // background, black under the overlay
    gdi::BitBlt(workD, 0, 0, w, h, source, t.srcX, t.srcY, gdi::SRCCOPY);
    gdi::BitBlt(workD, 0, 0, w, h, maskB, 0, 0, gdi::SRCAND);    // overlay, black elsewhere
    gdi::BitBlt(workC, 0, 0, w, h, workD, 0, 0, gdi::SRCINVERT); // each pixel is black in one of them
    gdi::BitBlt(destination, t.dstX, t.dstY, w, h, workC, 0, 0, gdi::SRCCOPY);

    // Selecting the old bitmap back returns the scratch one, which may be deleted only once no
    // context holds it.
    gdi::DeleteObject(gdi::SelectObject(maskA, oldA));
    gdi::DeleteObject(gdi::SelectObject(maskB, oldB));
    gdi::DeleteObject(gdi::SelectObject(workC, oldC));
    gdi::DeleteObject(gdi::SelectObject(workD, oldD));
    gdi::DeleteDC(maskA);
    gdi::DeleteDC(maskB);
    gdi::DeleteDC(workC);
    gdi::DeleteDC(workD);
}

} // namespace pictavo
