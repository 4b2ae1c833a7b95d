#pragma once

// Engine pictures: colour bitmaps of the platform's raster layer, so that a bitmap handle taken
// from a picture box is as good a source as an engine picture. Every draw clips to both bitmaps.

#include "platform/gdi/gdi.h"

#include <cstdint>
#include <optional>

namespace halvex::dibs {

constexpr int kMaxSide = 4096;

// Sizes are 64-bit: a caller's rectangle may span more than the int range.
struct Rect {
    int left, top, right, bottom;
    std::int64_t width() const { return std::int64_t{right} - left; }
    std::int64_t height() const { return std::int64_t{bottom} - top; }
};

gdi::HBITMAP create(int width, int height); // 0 for a size outside 1 .. kMaxSide
bool owned(gdi::HBITMAP dib);               // made by create() and not yet destroyed
bool destroy(gdi::HBITMAP dib);             // only pictures made by create()
void adopt(gdi::HBITMAP bitmap);            // a bitmap made elsewhere (the clipboard's) becomes an engine picture

bool isColourBitmap(gdi::HBITMAP bitmap);
std::optional<Rect> sizeOf(gdi::HBITMAP bitmap);
bool fill(gdi::HBITMAP dib, gdi::COLORREF colour);

// A rectangle as the caller gave it: null means the whole picture; empty or reversed is refused.
std::optional<Rect> rectOrWhole(const std::int32_t* ltrb, gdi::HBITMAP of);

// Scales the source rectangle of source into the destination rectangle of the bitmap selected
// into dc; the parts of the source rectangle outside the source are left out, with the
// destination shrunk in proportion.
bool stretch(gdi::HDC dc, const Rect& dst, gdi::HBITMAP source, const Rect& src);
bool stretchInto(gdi::HBITMAP dib, const Rect& dst, gdi::HBITMAP source, const Rect& src);

// Unscaled copy with the top left at (x, y), keeping the destination where the source has the
// transparent colour.
bool drawTransparent(gdi::HBITMAP dib, int x, int y, gdi::HBITMAP source, gdi::COLORREF transparent);

} // namespace halvex::dibs
