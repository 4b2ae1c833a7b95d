#pragma once

// Reading single pixels of the raster layer's bitmaps in tests.

#include "platform/forms/picture.h"
#include "platform/gdi/gdi.h"

namespace test_support {

// One pixel of a bitmap; CLR_INVALID outside it or for a handle that is no bitmap.
inline gdi::COLORREF bitmapPixel(gdi::HBITMAP bitmap, int x, int y)
{
    const gdi::PixelView view = gdi::LockBitmap(bitmap);
    if (!view || x < 0 || y < 0 || x >= view.width || y >= view.height)
        return gdi::CLR_INVALID;
    if (view.monochrome) {
        // Read as a DC reads it, through the monochrome colour rule.
        const gdi::HDC dc = gdi::CreateCompatibleDC(0);
        const gdi::HGDIOBJ previous = gdi::SelectObject(dc, bitmap);
        const gdi::COLORREF colour = gdi::GetPixel(dc, x, y);
        gdi::SelectObject(dc, previous);
        gdi::DeleteDC(dc);
        return colour;
    }
    return gdi::PixelToColour(view.pixels[y * view.stride + x]);
}

inline gdi::COLORREF pixelOf(const forms::Picture& picture, int x, int y)
{
    return bitmapPixel(picture.Handle(), x, y);
}

} // namespace test_support
