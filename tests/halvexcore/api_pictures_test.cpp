// Engine pictures through the C interface: creation, fills, sizes and every drawing call, with
// engine pictures and plain bitmaps of the raster layer as sources.

#include "engine_library.h"
#include "platform/forms/forms.h"
#include "platform/gdi/gdi.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Gives each test its own engine library and interface, then looks at the results through the
// raster layer: the helpers lock a bitmap and read its pixels directly, so a drawing call is
// judged by what it wrote and not only by its return value. An engine picture and a plain bitmap
// share one kind of handle, which is why both can go to the helpers. The tests here call neither
// hvxCreate nor hvxStart, as the picture calls work without them.
class Pictures : public testing::Test {
protected:
    EngineLibrary lib;
    // Built from lib, so it has to stay declared after it: members are initialised in declaration
    // order and destroyed in reverse.
    Hvx hvx{lib};

    static gdi::COLORREF pixel(gdi::HBITMAP bitmap, int x, int y)
    {
        // The stride counts pixels, not bytes, since it indexes the pixel array. Nothing checks x
        // and y here, so callers must stay inside the bitmap.
        const gdi::PixelView v = gdi::LockBitmap(bitmap);
        return gdi::PixelToColour(v.pixels[y * v.stride + x]);
    }
    // A bitmap as a picture box holds it: left half red, right half blue.
    static gdi::HBITMAP halves(int w, int h)
    {
        // The bitmap belongs to the raster layer and not to the engine, so hvxDeleteDIB refuses
        // it. With w = 40, columns 0 to 19 are red and 20 to 39 blue; an odd width gives the extra
        // column to blue.
        const gdi::HBITMAP b = gdi::CreateBitmap(w, h, 1, 32, nullptr);
        const gdi::PixelView v = gdi::LockBitmap(b);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                v.pixels[y * v.stride + x] = gdi::ColourToPixel(x < w / 2 ? gdi::RGB(255, 0, 0) : gdi::RGB(0, 0, 255));
        return b;
    }
    static bool uniform(gdi::HBITMAP b, gdi::COLORREF c)
    {
        // Compares colours rather than stored pixels, so callers can pass a gdi::RGB value or the
        // engine's clear colour as it is. The first differing pixel ends the search.
        const gdi::PixelView v = gdi::LockBitmap(b);
        for (int y = 0; y < v.height; ++y)
            for (int x = 0; x < v.width; ++x)
                if (gdi::PixelToColour(v.pixels[y * v.stride + x]) != c)
                    return false;
        return true;
    }
};

constexpr gdi::COLORREF kRed = gdi::RGB(255, 0, 0), kBlue = gdi::RGB(0, 0, 255), kGreen = gdi::RGB(0, 255, 0);

} // namespace

TEST_F(Pictures, CreateFillSizeAndDelete)
{
    const int32_t dib = hvx.hvxCreateDIB(800, 616);
    ASSERT_NE(dib, 0);
    // A new picture holds the clear colour. The tests below rely on it being 0 when they take a
    // pixel of 0 as never drawn on.
    EXPECT_TRUE(uniform(dib, hvx.hvxGetClearColor()));
    EXPECT_EQ(hvx.hvxFillDIB(dib, kGreen), 1);
    EXPECT_TRUE(uniform(dib, kGreen));

    // Starts at 9 everywhere, so that the zeros expected in left and top prove that the call wrote
    // them.
    HvxRect size{9, 9, 9, 9};
    EXPECT_NE(hvx.hvxGetDIBSize(&size, dib), 0);
    EXPECT_EQ(size.left, 0);
    EXPECT_EQ(size.top, 0);
    EXPECT_EQ(size.right, 800);
    EXPECT_EQ(size.bottom, 616);

    // Only the first element names std::pair; the braced ones after it take their type from it.
    // Each pair has just one bad dimension, so each refusal has a single cause.
    for (auto [w, h] : {std::pair{0, 10}, {10, 0}, {-5, 10}, {100000, 10}})
        EXPECT_EQ(hvx.hvxCreateDIB(w, h), 0) << w << " x " << h;

    EXPECT_EQ(hvx.hvxDeleteDIB(dib), 1);
    // Once deleted, the handle is unknown to the engine: a second delete, a fill and a size query
    // all return 0 instead of touching freed pixels.
    EXPECT_EQ(hvx.hvxDeleteDIB(dib), 0);
    EXPECT_EQ(hvx.hvxFillDIB(dib, kRed), 0);
    EXPECT_EQ(hvx.hvxGetDIBSize(&size, dib), 0);
    // The picture is a valid one, so the 0 can only come from the missing rectangle.
    EXPECT_EQ(hvx.hvxGetDIBSize(nullptr, hvx.hvxCreateDIB(4, 4)), 0);
}

// The raster layer refuses to delete a bitmap selected into a DC; the picture stays the
// engine's, so the delete succeeds once it is deselected.
TEST_F(Pictures, ADeleteRefusedWhileSelectedCanBeRetried)
{
    const int32_t dib = hvx.hvxCreateDIB(8, 8);
    const gdi::HDC dc = gdi::CreateCompatibleDC(0);
    const gdi::HGDIOBJ previous = gdi::SelectObject(dc, dib);
    EXPECT_EQ(hvx.hvxDeleteDIB(dib), 0);
    // The fill succeeds only if the refused delete left the picture registered with the engine.
    EXPECT_EQ(hvx.hvxFillDIB(dib, kGreen), 1);
    // Selecting the earlier object back is what releases the picture; without it the delete below
    // would be refused again.
    gdi::SelectObject(dc, previous);
    gdi::DeleteDC(dc);
    EXPECT_EQ(hvx.hvxDeleteDIB(dib), 1);
    // Asks the raster layer too, so the bitmap itself must be gone and not just the engine's
    // record of it.
    EXPECT_FALSE(gdi::IsBitmap(dib));
}

TEST_F(Pictures, APictureBoxBitmapIsMeasuredButNotDeletedByTheEngine)
{
    const gdi::HBITMAP box = halves(40, 20);
    HvxRect size{};
    EXPECT_NE(hvx.hvxGetDIBSize(&size, box), 0);
    EXPECT_EQ(size.right, 40);
    EXPECT_EQ(size.bottom, 20);
    // Measuring accepts a bitmap of either origin, but deleting is limited to pictures the engine
    // created, so a picture box cannot lose its bitmap this way.
    EXPECT_EQ(hvx.hvxDeleteDIB(box), 0);
    EXPECT_TRUE(gdi::IsBitmap(box));
    EXPECT_EQ(hvx.hvxGetDIBSize(&size, 123456), 0);
}

// Both kinds of source, whole or a part, scaled into a rectangle of an engine picture.
TEST_F(Pictures, DrawIntoAnEnginePictureFromEitherKindOfSource)
{
    const gdi::HBITMAP box = halves(40, 20);
    const int32_t engineSource = hvx.hvxCreateDIB(40, 20);
    // Null rectangles stand for the whole picture on both sides. The sizes match, so this gives an
    // engine picture with the same red and blue halves as the box.
    ASSERT_EQ(hvx.hvxDrawDIBbmp(engineSource, nullptr, box, nullptr, 4), 1);
    for (const int32_t source : {static_cast<int32_t>(box), engineSource}) {
        const int32_t dib = hvx.hvxCreateDIB(100, 100);
        // Right and bottom are exclusive. The 40 x 20 source fills 80 x 40, a factor of 2: column
        // 11 shows source column (11 - 10) / 2 = 0, red, and column 88 shows column 39, blue.
        // Pixel (90, 50) is the first one outside.
        const HvxRect dst{10, 10, 90, 50};
        ASSERT_EQ(hvx.hvxDrawDIBbmp(dib, &dst, source, nullptr, 4), 1);
        EXPECT_EQ(pixel(dib, 11, 11), kRed);
        EXPECT_EQ(pixel(dib, 88, 48), kBlue);
        EXPECT_EQ(pixel(dib, 9, 9), 0u) << "outside the rectangle stays";
        EXPECT_EQ(pixel(dib, 90, 50), 0u);

        // Only the right half of the source: all blue.
        const HvxRect right{20, 0, 40, 20};
        const HvxRect all{0, 0, 100, 100};
        // Covers the whole destination, so any red left from the draw before, or taken from the
        // wrong half of the source, makes the check fail.
        ASSERT_EQ(hvx.hvxDrawDIBbmp(dib, &all, source, &right, 4), 1);
        EXPECT_TRUE(uniform(dib, kBlue));
    }
}

TEST_F(Pictures, EmptyReversedAndUnknownArgumentsDrawNothing)
{
    const gdi::HBITMAP box = halves(40, 20);
    const int32_t dib = hvx.hvxCreateDIB(50, 50);
    const HvxRect good{0, 0, 50, 50};
    // In turn: no width, no height, left and right swapped, top and bottom swapped. A swapped
    // rectangle is refused, not drawn mirrored. Each one is tried as destination and as source,
    // with the other side valid.
    const HvxRect bad[] = {{10, 10, 10, 40}, {10, 10, 40, 10}, {40, 10, 10, 40}, {10, 40, 40, 10}};
    for (const HvxRect& r : bad) {
        EXPECT_EQ(hvx.hvxDrawDIBbmp(dib, &r, box, nullptr, 4), 0);
        EXPECT_EQ(hvx.hvxDrawDIBbmp(dib, &good, box, &r, 4), 0);
    }
    EXPECT_EQ(hvx.hvxDrawDIBbmp(dib, &good, 987654, nullptr, 4), 0);
    EXPECT_EQ(hvx.hvxDrawDIBbmp(987654, &good, box, nullptr, 4), 0);
    EXPECT_EQ(hvx.hvxDrawDIBdc(987654, &good, box, nullptr, 4), 0);
    EXPECT_EQ(hvx.hvxDrawDIBwnd(987654, nullptr, box, nullptr, 4), 0);
    EXPECT_EQ(hvx.hvxDrawTransDIBbmp(dib, 0, 0, 987654, -1), 0);
    // All the calls above share this picture, so one check at the end shows that no refused call
    // drew even a part.
    EXPECT_TRUE(uniform(dib, 0));
}

// A source rectangle reaching beyond its picture (the large view draws the small spectrum with
// the RX picture's rectangle): only the part inside is drawn, at its own scale.
TEST_F(Pictures, SourceRectangleBeyondTheSourceIsClipped)
{
    const gdi::HBITMAP box = halves(40, 20);
    const int32_t dib = hvx.hvxCreateDIB(80, 80);
    const HvxRect dst{0, 0, 80, 80};
    const HvxRect src{0, 0, 80, 80}; // twice the source in both directions
    // Both rectangles are 80 x 80, so the scale stays 1 and the picture lands in columns 0 to 39
    // and rows 0 to 19. Stretching the clipped part over the destination instead would turn (35,
    // 15) red and colour (45, 5) and (5, 25).
    ASSERT_EQ(hvx.hvxDrawDIBbmp(dib, &dst, box, &src, 4), 1);
    EXPECT_EQ(pixel(dib, 5, 5), kRed);
    EXPECT_EQ(pixel(dib, 35, 15), kBlue);
    EXPECT_EQ(pixel(dib, 45, 5), 0u);
    EXPECT_EQ(pixel(dib, 5, 25), 0u);
}

// Rectangles and positions whose sizes outgrow the int range: what lies inside is drawn, and a
// visible part too wide for one transfer is refused, without overflowing on the way.
TEST_F(Pictures, RectanglesBeyondTheIntRangeDrawWhatLiesInside)
{
    // The rectangle below is 2 x 2147483000 = 4294966000 wide, about twice what an int32_t holds,
    // so its width cannot be worked out in 32 bits.
    constexpr int32_t kFar = 2147483000;
    const gdi::HBITMAP box = halves(40, 20);
    const HvxRect huge{-kFar, 0, kFar, 20};
    struct Case {
        const char* name;
        const HvxRect* dst;
        const HvxRect* src;
        int32_t drawn;
        gdi::COLORREF at5, at35, at45; // row 5
    };
    // In the first case column x of the source falls on column x of the destination: 5 is red, 35
    // is blue, and 45 lies past the 40 source columns. In the second, 40 columns would be
    // stretched over some 4.3 thousand million.
    const Case cases[] = {
        {"huge source onto the same huge destination: drawn unscaled", &huge, &huge, 1, kRed, kBlue, 0u},
        {"whole source over a huge destination: refused", &huge, nullptr, 0, 0u, 0u, 0u},
    };
    for (const Case& c : cases) {
        const int32_t dib = hvx.hvxCreateDIB(50, 50);
        EXPECT_EQ(hvx.hvxDrawDIBbmp(dib, c.dst, box, c.src, 4), c.drawn) << c.name;
        EXPECT_EQ(pixel(dib, 5, 5), c.at5) << c.name;
        EXPECT_EQ(pixel(dib, 35, 5), c.at35) << c.name;
        EXPECT_EQ(pixel(dib, 45, 5), c.at45) << c.name;
    }
    const int32_t extremes[] = {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
    for (const int32_t x : extremes)
        for (const int32_t y : extremes) {
            const int32_t dib = hvx.hvxCreateDIB(50, 50);
            // At the largest position, adding the box's width of 40 would overflow an int. A draw
            // that is clipped away entirely still returns 1, unlike one with bad arguments.
            EXPECT_EQ(hvx.hvxDrawTransDIBbmp(dib, x, y, box, 0x123456), 1) << x << ", " << y;
            EXPECT_TRUE(uniform(dib, 0)) << x << ", " << y;
        }
}

TEST_F(Pictures, DrawIntoADeviceContext)
{
    const gdi::HBITMAP target = gdi::CreateBitmap(60, 30, 1, 32, nullptr);
    const gdi::HDC dc = gdi::CreateCompatibleDC(0);
    gdi::SelectObject(dc, target);
    const int32_t dib = hvx.hvxCreateDIB(10, 10);
    hvx.hvxFillDIB(dib, kGreen);
    const HvxRect dst{30, 0, 60, 30};
    ASSERT_EQ(hvx.hvxDrawDIBdc(dc, &dst, dib, nullptr, 4), 1);
    // Columns 29 and 30 lie on either side of the destination's left edge, so a draw shifted by
    // one pixel shows up.
    EXPECT_EQ(gdi::GetPixel(dc, 29, 10), 0u);
    EXPECT_EQ(gdi::GetPixel(dc, 30, 10), kGreen);
    EXPECT_EQ(gdi::GetPixel(dc, 59, 29), kGreen);
    // The destination rectangle hangs over the edge of the DC's bitmap: drawn clipped.
    const HvxRect over{50, 20, 200, 200};
    // Pixel (59, 29) is green from the first draw, so the colour has to change for the clipped
    // draw to be seen. Of its rectangle only columns 50 to 59 and rows 20 to 29 lie on the bitmap.
    hvx.hvxFillDIB(dib, kRed);
    ASSERT_EQ(hvx.hvxDrawDIBdc(dc, &over, dib, nullptr, 4), 1);
    EXPECT_EQ(gdi::GetPixel(dc, 59, 29), kRed);
    gdi::DeleteDC(dc);
}

// At its own size a picture is copied pixel for pixel, the part outside the target clipped
// away; a picture drawn onto itself at its own size reads its unchanged pixels.
TEST_F(Pictures, UnscaledDrawsCopyEveryPixel)
{
    const int32_t source = hvx.hvxCreateDIB(40, 30);
    const gdi::PixelView s = gdi::LockBitmap(source);
    // Red grows with x and green with y, up to 39 * 6 = 234 and 29 * 8 = 232, so nothing wraps and
    // no two pixels are alike: a copy that is off by one row or column cannot pass.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            s.pixels[y * s.stride + x] = gdi::ColourToPixel(gdi::RGB(x * 6, y * 8, (x + y) & 0xFF));
    struct Case {
        const char* name;
        HvxRect dst, src;
    };
    // Source and destination have equal sizes in each case, which keeps the draw unscaled. A
    // destination of -7, -5 starts the visible part at source pixel (7, 5).
    const Case cases[] = {
        {"whole picture inside", {5, 4, 45, 34}, {0, 0, 40, 30}},
        {"part of the picture", {0, 0, 10, 12}, {20, 10, 30, 22}},
        {"over the left and top edges", {-7, -5, 33, 25}, {0, 0, 40, 30}},
        {"over the right and bottom edges", {30, 20, 70, 50}, {0, 0, 40, 30}},
    };
    for (const Case& c : cases) {
        const gdi::HBITMAP target = gdi::CreateBitmap(50, 40, 1, 32, nullptr);
        const gdi::HDC dc = gdi::CreateCompatibleDC(0);
        gdi::SelectObject(dc, target);
        ASSERT_EQ(hvx.hvxDrawDIBdc(dc, &c.dst, source, &c.src, 4), 1) << c.name;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 50; ++x) {
                const int sx = x - c.dst.left + c.src.left, sy = y - c.dst.top + c.src.top;
                const bool inside = x >= c.dst.left && x < c.dst.right && y >= c.dst.top && y < c.dst.bottom;
                // The source is read only for pixels inside the rectangle. Outside it sx and sy
                // can leave the picture, as with x = 0 in the first case, where sx is -5, and
                // pixel() does not check them.
                const gdi::COLORREF expected = inside ? pixel(source, sx, sy) : 0u;
                ASSERT_EQ(gdi::GetPixel(dc, x, y), expected) << c.name << " at " << x << ", " << y;
            }
        // The DC goes first, because a bitmap still selected into one is not deleted.
        gdi::DeleteDC(dc);
        gdi::DeleteObject(target);
    }

    const gdi::HDC own = gdi::CreateCompatibleDC(0);
    const int32_t copy = hvx.hvxCreateDIB(40, 30);
    ASSERT_EQ(hvx.hvxDrawDIBbmp(copy, nullptr, source, nullptr, 4), 1);
    gdi::SelectObject(own, copy);
    // Columns 10 to 29 are both read and written. Copying in place from left to right would give
    // column 20 the colour of column 0, already moved to column 10, instead of its own source
    // column 10.
    const HvxRect shifted{10, 0, 40, 30}, from{0, 0, 30, 30};
    ASSERT_EQ(hvx.hvxDrawDIBdc(own, &shifted, copy, &from, 4), 1);
    // Compared with the untouched source picture, since the copy has just been drawn over.
    for (int x = 10; x < 40; ++x)
        EXPECT_EQ(gdi::GetPixel(own, x, 7), pixel(source, x - 10, 7)) << x;
    gdi::DeleteDC(own);
}

TEST_F(Pictures, TransparentDrawsKeepTheDestinationWhereTheKeyColourIs)
{
    const gdi::HBITMAP box = halves(10, 4); // red left, blue right
    struct Case {
        const char* name;
        int32_t key;
        gdi::COLORREF left, right; // what the destination shows under each half
    };
    // Drawn at (5, 3), the red half covers columns 5 to 9 and the blue half 10 to 14. Where the
    // source has the key colour the green fill stays: the top left pixel is red, so -1 keeps green
    // on the left.
    const Case cases[] = {
        {"blue is the key", static_cast<int32_t>(kBlue), kRed, kGreen},
        {"-1 takes the top left pixel", -1, kGreen, kBlue},
        {"a colour the source lacks", 0x123456, kRed, kBlue},
    };
    for (const Case& c : cases) {
        const int32_t dib = hvx.hvxCreateDIB(20, 10);
        hvx.hvxFillDIB(dib, kGreen);
        ASSERT_EQ(hvx.hvxDrawTransDIBbmp(dib, 5, 3, box, c.key), 1) << c.name;
        EXPECT_EQ(pixel(dib, 6, 4), c.left) << c.name;
        EXPECT_EQ(pixel(dib, 13, 4), c.right) << c.name;
        EXPECT_EQ(pixel(dib, 4, 4), kGreen) << c.name;
    }
    // Hanging off every edge: clipped, nothing outside written.
    const int32_t small = hvx.hvxCreateDIB(4, 4);
    // Pixel (x, y) shows source pixel (x + 3, y + 1): (0, 0) takes (3, 1), which is red, and (3,
    // 2) takes (6, 3), which is blue.
    EXPECT_EQ(hvx.hvxDrawTransDIBbmp(small, -3, -1, box, 0x123456), 1);
    EXPECT_EQ(pixel(small, 0, 0), kRed);
    EXPECT_EQ(pixel(small, 3, 2), kBlue);

    const gdi::HBITMAP target = gdi::CreateBitmap(20, 10, 1, 32, nullptr);
    const gdi::HDC dc = gdi::CreateCompatibleDC(0);
    gdi::SelectObject(dc, target);
    ASSERT_EQ(hvx.hvxDrawTransDIBdc(dc, 0, 0, box, static_cast<int32_t>(kRed)), 1);
    EXPECT_EQ(gdi::GetPixel(dc, 1, 1), 0u);
    EXPECT_EQ(gdi::GetPixel(dc, 8, 1), kBlue);
    gdi::DeleteDC(dc);
}

TEST_F(Pictures, ClipboardCopyAndPaste)
{
    const int32_t dib = hvx.hvxCreateDIB(32, 16);
    hvx.hvxFillDIB(dib, kGreen);
    ASSERT_EQ(hvx.hvxCopyDIB(dib), 1);
    // The refused copy comes between the good one and the paste, so the paste also shows that a
    // failure leaves the clipboard's picture in place.
    EXPECT_EQ(hvx.hvxCopyDIB(987654), 0);
    const int32_t pasted = hvx.hvxPasteDIB();
    ASSERT_NE(pasted, 0);
    HvxRect size{};
    ASSERT_NE(hvx.hvxGetDIBSize(&size, pasted), 0);
    EXPECT_EQ(size.right, 32);
    EXPECT_EQ(size.bottom, 16);
    EXPECT_TRUE(uniform(pasted, kGreen));
    EXPECT_EQ(hvx.hvxDeleteDIB(pasted), 1) << "the pasted picture is the engine's to free";
}

// The level, spectrum and waterfall boxes are drawn by window handle: the whole picture scaled
// into the box's inside, or into a rectangle of it.
TEST_F(Pictures, DrawIntoAWindowByItsHandle)
{
    // Without a border the inside of the box is its full 60 x 30 pixels, which makes (59, 29) the
    // last pixel drawn.
    const forms::FormLayout layout{"F",
                                   "",
                                   {{"ClientWidth", 6000}, {"ClientHeight", 6000}, {"ScaleMode", forms::vbPixels}},
                                   {{forms::Kind::PictureBox,
                                     "Picture16",
                                     -1,
                                     "F",
                                     10,
                                     10,
                                     60,
                                     30,
                                     "",
                                     {{"BorderStyle", 0}, {"AutoRedraw", true}, {"ScaleMode", forms::vbPixels}}}}};
    forms::Form form(layout);
    auto& box = form.control<forms::PictureBox>("Picture16");
    const int32_t dib = hvx.hvxCreateDIB(10, 10);
    hvx.hvxFillDIB(dib, kGreen);
    // Positions count from the box's own corner, not the form's: (0, 0) is drawn although the box
    // sits at (10, 10) on the form.
    ASSERT_EQ(hvx.hvxDrawDIBwnd(box.hWnd(), nullptr, dib, nullptr, 4), 1);
    EXPECT_EQ(gdi::GetPixel(box.hDC(), 0, 0), kGreen);
    EXPECT_EQ(gdi::GetPixel(box.hDC(), 59, 29), kGreen);
    const HvxRect left{0, 0, 30, 30};
    hvx.hvxFillDIB(dib, kBlue);
    ASSERT_EQ(hvx.hvxDrawDIBwnd(box.hWnd(), &left, dib, nullptr, 4), 1);
    EXPECT_EQ(gdi::GetPixel(box.hDC(), 29, 15), kBlue);
    // Column 30 is the first outside the rectangle and keeps the green of the first draw, so
    // drawing a part does not clear the rest of the box.
    EXPECT_EQ(gdi::GetPixel(box.hDC(), 30, 15), kGreen);
    EXPECT_EQ(hvx.hvxDrawDIBwnd(box.hWnd(), nullptr, 987654, nullptr, 4), 0);
}
