/*
 * Draws three 16 by 16 pictures in code, two as text through GDI and one pixel by pixel, and
 * appends them to the caller's image list. Both drawing functions start from a grey picture and
 * return it by value, so nothing is kept here between calls.
 */
#include "brevio/toolbar_images.h"

#include <cstring>

#include "platform/forms/picture.h"
#include "platform/gdi/gdi.h"

namespace brevio {

namespace {

constexpr int kSize = 16;
constexpr gdi::COLORREF kBackground = gdi::RGB(192, 192, 192);

forms::Picture lettersPicture(const char* letters)
{
    forms::Picture picture = forms::Picture::create(kSize, kSize, kBackground);
    gdi::HDC dc = gdi::CreateCompatibleDC(0);
    // The negative height asks for 8 pixel characters, not an 8 pixel cell with its leading.
    gdi::HFONT font =
        gdi::CreateFontA(-8, 0, 0, 0, gdi::FW_BOLD, 0, 0, 0, gdi::DEFAULT_CHARSET, 0, 0, 0, 0, "DejaVu Sans Condensed");
    gdi::HGDIOBJ oldBitmap = gdi::SelectObject(dc, picture.Handle());
    gdi::HGDIOBJ oldFont = gdi::SelectObject(dc, font);
    gdi::SetBkMode(dc, gdi::TRANSPARENT);
    gdi::SetTextColor(dc, gdi::RGB(0, 0, 128));
    const int length = static_cast<int>(std::strlen(letters));
    gdi::SIZE extent;
    gdi::GetTextExtentPoint32A(dc, letters, length, &extent);
    // Text 12 pixels wide starts at column 2; text wider than the picture gets a negative start
    // and is cut on both sides.
    gdi::TextOutA(dc, (kSize - extent.cx) / 2, (kSize - extent.cy) / 2, letters, length);
    // The old objects go back first: GDI wants a font or bitmap out of the context before it is
    // deleted, and the bitmap lives on in the returned picture.
    gdi::SelectObject(dc, oldFont);
    gdi::SelectObject(dc, oldBitmap);
    gdi::DeleteObject(font);
    gdi::DeleteDC(dc);
    return picture;
}

forms::Picture facePicture()
{
    forms::Picture picture = forms::Picture::create(kSize, kSize, kBackground);
    gdi::PixelView view = gdi::LockBitmap(picture.Handle());
    // Without pixel access the plain grey picture is returned, so the list still gets its third
    // entry.
    if (!view) {
        return picture;
    }
    auto put = [&](int x, int y, gdi::COLORREF colour) {
        if (x >= 0 && y >= 0 && x < view.width && y < view.height) {
            view.pixels[y * view.stride + x] = gdi::ColourToPixel(colour);
        }
    };
    // Half way between columns 0 and 15, so the disc is symmetric. Pixel 0, 7 gives 56.5, between
    // 43.56 and 57.76, and turns black; pixel 1, 7 gives 42.5 and turns yellow.
    const double centre = 7.5;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const double dx = x - centre;
            const double dy = y - centre;
            const double r2 = dx * dx + dy * dy;
            if (r2 <= 7.6 * 7.6) {
                put(x, y, r2 >= 6.6 * 6.6 ? gdi::RGB(0, 0, 0) : gdi::RGB(255, 255, 0));
            }
        }
    }
    // Columns 5 and 10 mirror each other about 7.5. Eyes and mouth come after the disc, which
    // would paint over them.
    for (int y : {5, 6}) {
        put(5, y, 0);
        put(10, y, 0);
    }
    const int smile[][2] = {{4, 9}, {5, 10}, {6, 11}, {7, 11}, {8, 11}, {9, 11}, {10, 10}, {11, 9}};
    for (const auto& p : smile) {
        put(p[0], p[1], 0);
    }
    return picture;
}

} // namespace

// The order of the calls fixes each picture's place in the list, so a new one belongs at the end.
void addToolbarImages(forms::ImageList& list)
{
    list.addImage(lettersPicture("AFC"));
    list.addImage(lettersPicture("LMS"));
    list.addImage(facePicture());
}

} // namespace brevio
