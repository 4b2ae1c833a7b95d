/*
 * Exercises the handle table and the bitmaps behind it: creating, selecting, deleting and
 * refusing. A DC and the objects selected into it depend on each other, so the tests keep an
 * order: select, draw or read, select the former object back or delete the DC, and only then
 * delete the object. Refusals show in return values, which are checked together with the state
 * left behind. The Qt bridge tests look at the same bitmaps as QImage, and the last ones read
 * device capabilities and the tick count.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "surfaces.h"

using namespace gdi;
using gdi_test::Surface;

TEST(GdiHandles, CompatibleBitmapsTakeTheFormatOfTheBitmapSelectedInTheDc)
{
    const HDC display = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    // A fresh memory DC holds a 1 x 1 monochrome bitmap, which is why a bitmap compatible with it
    // comes out monochrome.
    const HDC fresh = CreateCompatibleDC(0);
    const HDC picture = qt::createBitmapDC(qt::createColourBitmap(8, 8));
    Surface mono(2, 2, true);
    const struct {
        const char* name;
        HDC dc;
        bool monochrome;
    } cases[] = {
        {"fresh memory DC", fresh, true},
        {"display", display, false},
        {"DC on a colour bitmap", picture, false},
        {"DC on a monochrome bitmap", mono.dc, true},
    };
    for (const auto& c : cases) {
        const HBITMAP bitmap = CreateCompatibleBitmap(c.dc, 5, 3);
        ASSERT_NE(bitmap, 0) << c.name;
        EXPECT_EQ(qt::isMonochrome(bitmap), c.monochrome) << c.name;
        EXPECT_EQ(GetBitmapSize(bitmap).cx, 5) << c.name;
        EXPECT_EQ(GetBitmapSize(bitmap).cy, 3) << c.name;
        EXPECT_NE(DeleteObject(bitmap), 0) << c.name;
    }
    const HBITMAP empty = CreateCompatibleBitmap(display, 0, 7);
    EXPECT_TRUE(qt::isMonochrome(empty)) << "a zero size gives the 1 x 1 monochrome bitmap";
    EXPECT_EQ(GetBitmapSize(empty).cx, 1);
    EXPECT_EQ(CreateCompatibleBitmap(display, -1, 7), 0);

    // The bitmap was created inside the call above and its handle kept nowhere, so it is fetched
    // before the DC goes. Deleting the DC first releases the bitmap for its own deletion.
    const HBITMAP pictureBitmap = GetCurrentBitmap(picture);
    DeleteDC(picture);
    DeleteObject(pictureBitmap);
    DeleteDC(fresh);
    DeleteDC(display);
}

TEST(GdiHandles, SelectObjectReturnsThePreviousObjectOfTheSameKind)
{
    const HDC dc = CreateCompatibleDC(0);
    const HBITMAP first = CreateBitmap(2, 2, 1, 1, nullptr), second = CreateBitmap(3, 3, 1, 32, nullptr);
    const HFONT font = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    const HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));

    // Keeps the bitmap the DC was born with; it is needed at the end to release second.
    const HBITMAP stock = SelectObject(dc, first);
    EXPECT_TRUE(IsBitmap(stock));
    EXPECT_EQ(GetBitmapSize(stock).cx, 1);
    EXPECT_EQ(SelectObject(dc, second), first);
    EXPECT_EQ(GetCurrentBitmap(dc), second);

    // The default font has two faces: GetCurrentFont reports it as 0, yet SelectObject hands out a
    // real handle, since a 0 could not be told from a failure.
    EXPECT_EQ(GetCurrentFont(dc), 0) << "the default font reads as 0";
    const HFONT defaultFont = SelectObject(dc, font);
    EXPECT_NE(defaultFont, 0) << "but can be selected back";
    EXPECT_EQ(GetCurrentFont(dc), font);
    EXPECT_EQ(SelectObject(dc, defaultFont), font);
    EXPECT_EQ(GetCurrentFont(dc), 0);

    const HBRUSH defaultBrush = SelectObject(dc, brush);
    EXPECT_NE(defaultBrush, 0);
    EXPECT_EQ(SelectObject(dc, defaultBrush), brush);

    EXPECT_EQ(SelectObject(dc, 0x7FFFFFF0), 0) << "unknown object";
    EXPECT_EQ(SelectObject(dc, dc), 0) << "a DC is not selectable";
    EXPECT_EQ(GetCurrentBitmap(dc), second);
    EXPECT_EQ(SelectObject(0x7FFFFFF0, first), 0) << "unknown DC";

    // first, font and brush were already replaced in the DC; only second is still selected, so it
    // has to come out before the deletions can succeed.
    SelectObject(dc, stock);
    for (HGDIOBJ obj : {first, second, font, brush})
        EXPECT_NE(DeleteObject(obj), 0);
    DeleteDC(dc);
}

TEST(GdiHandles, SelectedObjectsCannotBeDeletedUntilReleased)
{
    // The objects can be released in two ways: by selecting the former ones back, or by deleting
    // the DC that holds them.
    for (bool releaseByDeletingTheDc : {false, true}) {
        const HDC dc = CreateCompatibleDC(0);
        const HBITMAP bitmap = CreateBitmap(4, 4, 1, 32, nullptr);
        const HFONT font = CreateFontA(-12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
        const HBITMAP oldBitmap = SelectObject(dc, bitmap);
        const HFONT oldFont = SelectObject(dc, font);
        EXPECT_EQ(DeleteObject(bitmap), 0);
        EXPECT_EQ(DeleteObject(font), 0);
        EXPECT_TRUE(IsBitmap(bitmap));
        EXPECT_NE(SetPixel(dc, 1, 1, RGB(9, 9, 9)), CLR_INVALID) << "the refused delete left the DC working";
        if (releaseByDeletingTheDc) {
            DeleteDC(dc);
        } else {
            SelectObject(dc, oldBitmap);
            SelectObject(dc, oldFont);
        }
        EXPECT_NE(DeleteObject(bitmap), 0);
        EXPECT_NE(DeleteObject(font), 0);
        EXPECT_FALSE(IsBitmap(bitmap));
        if (!releaseByDeletingTheDc)
            DeleteDC(dc);
    }
}

TEST(GdiHandles, TheInitialBitmapOfAMemoryDcSurvivesDeletion)
{
    const HDC a = CreateCompatibleDC(0), b = CreateCompatibleDC(0);
    // Both fresh memory DCs share one initial bitmap. Deleting it reports success but does
    // nothing, else DC b would lose the bitmap it draws on.
    const HBITMAP initial = GetCurrentBitmap(a);
    EXPECT_EQ(GetCurrentBitmap(b), initial);
    EXPECT_NE(DeleteObject(initial), 0);
    EXPECT_TRUE(IsBitmap(initial));
    EXPECT_EQ(SetPixel(b, 0, 0, RGB(255, 255, 255)), RGB(255, 255, 255));
    DeleteDC(a);
    DeleteDC(b);
}

TEST(GdiHandles, HandlesAreNeverReused)
{
    std::set<HBITMAP> seen;
    HBITMAP last = 0;
    // A handle that came back after its deletion would let an old copy reach a new object; the set
    // catches any value seen before.
    for (int i = 0; i < 1000; ++i) {
        last = CreateBitmap(1, 1, 1, 1, nullptr);
        EXPECT_TRUE(seen.insert(last).second);
        DeleteObject(last);
    }
    EXPECT_FALSE(IsBitmap(last));
    EXPECT_EQ(GetBitmapSize(last).cx, 0);
    EXPECT_EQ(DeleteObject(last), 0);
}

TEST(GdiHandles, UnknownAndStaleHandlesAreRefusedWithoutHarm)
{
    const HDC deletedDc = CreateCompatibleDC(0);
    DeleteDC(deletedDc);
    const HBITMAP bitmap = CreateBitmap(2, 2, 1, 32, nullptr);
    // Zero, a negative number, a number not handed out, a DC already deleted and a live handle of
    // the wrong kind.
    for (HDC bad : {HDC(0), HDC(-1), HDC(0x7FFFFFF0), deletedDc, HDC(bitmap)}) {
        SIZE size{7, 7};
        if (bad != 0) { // 0 stands for the screen here
            EXPECT_EQ(CreateCompatibleDC(bad), 0) << bad;
        }
        // Zero is acceptable for creating a DC but not here, where a DC is needed to give the
        // format.
        EXPECT_EQ(CreateCompatibleBitmap(bad, 2, 2), 0) << bad;
        EXPECT_EQ(DeleteDC(bad), 0) << bad;
        EXPECT_EQ(SetBkColor(bad, 1), CLR_INVALID) << bad;
        EXPECT_EQ(GetBkColor(bad), CLR_INVALID) << bad;
        EXPECT_EQ(SetTextColor(bad, 1), CLR_INVALID) << bad;
        EXPECT_EQ(GetTextColor(bad), CLR_INVALID) << bad;
        EXPECT_EQ(SetBkMode(bad, OPAQUE), 0) << bad;
        EXPECT_EQ(GetPixel(bad, 0, 0), CLR_INVALID) << bad;
        EXPECT_EQ(SetPixel(bad, 0, 0, 1), CLR_INVALID) << bad;
        EXPECT_EQ(PatBlt(bad, 0, 0, 1, 1, WHITENESS), 0) << bad;
        EXPECT_EQ(FloodFill(bad, 0, 0, 0), 0) << bad;
        EXPECT_EQ(TextOutA(bad, 0, 0, "x", 1), 0) << bad;
        EXPECT_EQ(GetTextExtentPoint32A(bad, "x", 1, &size), 0) << bad;
        EXPECT_EQ(GetDeviceCaps(bad, LOGPIXELSX), 0) << bad;
        EXPECT_EQ(GetCurrentBitmap(bad), 0) << bad;
        EXPECT_EQ(GetCurrentFont(bad), 0) << bad;
        EXPECT_FALSE(IsDC(bad)) << bad;
        EXPECT_EQ(qt::dcImage(bad), nullptr) << bad;
        EXPECT_FALSE(qt::setBrush(bad, 0)) << bad;

        // A blit needs two valid DCs, so the bad one is tried as target and as source.
        Surface good(2, 2, false);
        EXPECT_EQ(BitBlt(bad, 0, 0, 1, 1, good.dc, 0, 0, SRCCOPY), 0) << bad;
        EXPECT_EQ(BitBlt(good.dc, 0, 0, 1, 1, bad, 0, 0, SRCCOPY), 0) << bad;
        EXPECT_EQ(StretchBlt(good.dc, 0, 0, 2, 2, bad, 0, 0, 1, 1, SRCAND), 0) << bad;
    }
    for (HGDIOBJ bad : {HGDIOBJ(0), HGDIOBJ(-1), HGDIOBJ(0x7FFFFFF0), HGDIOBJ(deletedDc)}) {
        EXPECT_EQ(DeleteObject(bad), 0) << bad;
        EXPECT_FALSE(IsBitmap(bad)) << bad;
        EXPECT_FALSE(LockBitmap(bad)) << bad;
        EXPECT_EQ(GetBitmapSize(bad).cx, 0) << bad;
        EXPECT_EQ(qt::bitmapImage(bad), nullptr) << bad;
        EXPECT_EQ(qt::createBitmapDC(bad), 0) << bad;
        EXPECT_FALSE(qt::resizeBitmap(bad, 2, 2, 0)) << bad;
    }
    EXPECT_EQ(CreateFontIndirectA(nullptr), 0);
    EXPECT_EQ(CreateDCA("PRINTER", nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(CreateDCA(nullptr, nullptr, nullptr, nullptr), 0);
    DeleteObject(bitmap);
}

TEST(GdiHandles, TheDisplayDcIsAReferenceNotADrawingSurface)
{
    const HDC display = CreateDCA("display", nullptr, nullptr, nullptr);
    ASSERT_NE(display, 0);
    const HBITMAP bitmap = CreateBitmap(2, 2, 1, 32, nullptr);
    // No bitmap can be selected into the display DC, so there is nothing to read from or draw on.
    EXPECT_EQ(SelectObject(display, bitmap), 0);
    EXPECT_EQ(GetPixel(display, 0, 0), CLR_INVALID);
    EXPECT_EQ(PatBlt(display, 0, 0, 1, 1, BLACKNESS), 0);
    SIZE size;
    EXPECT_NE(GetTextExtentPoint32A(display, "Hi", 2, &size), 0) << "text can still be measured";
    EXPECT_GT(size.cx, 0);
    DeleteObject(bitmap);
    DeleteDC(display);
}

TEST(GdiBitmaps, CreateBitmapReadsMonochromeRowsPaddedTo16BitsAndColourWords)
{
    // The leftmost pixel is the highest bit and each row fills 16 bits, hence a second byte that
    // holds no pixels for 3 columns. 0b101 reads white, black, white.
    const std::uint8_t monoBits[] = {0b10100000, 0, 0b01000000, 0};
    Surface mono(1, 1, true);
    const HBITMAP m = CreateBitmap(3, 2, 1, 1, monoBits);
    const HBITMAP oldMono = SelectObject(mono.dc, m);
    const COLORREF W = RGB(255, 255, 255), B = RGB(0, 0, 0);
    EXPECT_EQ((std::vector<COLORREF>{GetPixel(mono.dc, 0, 0), GetPixel(mono.dc, 1, 0), GetPixel(mono.dc, 2, 0),
                                     GetPixel(mono.dc, 0, 1), GetPixel(mono.dc, 1, 1), GetPixel(mono.dc, 2, 1)}),
              (std::vector<COLORREF>{W, B, W, B, W, B}));
    SelectObject(mono.dc, oldMono);
    DeleteObject(m);

    // The words hold red in the high colour byte, 0x00RRGGBB, the reverse of a COLORREF:
    // 0x00FF0000 is red here and would be blue there.
    const std::uint32_t colourBits[] = {0x00102030, 0x00FF0000};
    const HBITMAP c = CreateBitmap(2, 1, 1, 32, colourBits);
    const PixelView view = LockBitmap(c);
    ASSERT_TRUE(view);
    EXPECT_FALSE(view.monochrome);
    EXPECT_EQ(PixelToColour(view.pixels[0]), RGB(0x10, 0x20, 0x30));
    EXPECT_EQ(PixelToColour(view.pixels[1]), RGB(255, 0, 0));
    DeleteObject(c);

    EXPECT_EQ(CreateBitmap(2, 2, 1, 24, nullptr), 0) << "only 1 and 32 bits per pixel";
    EXPECT_EQ(CreateBitmap(2, 2, 3, 1, nullptr), 0);
    EXPECT_EQ(CreateBitmap(0, 2, 1, 32, nullptr), 0);
    // 10^10 pixels at 4 bytes each come to 40 GB, and the count alone overflows 32 bits.
    EXPECT_EQ(CreateBitmap(100000, 100000, 1, 32, nullptr), 0) << "too large to hold";
}

TEST(GdiBitmaps, LockedPixelsAreTheBitmap)
{
    Surface s(3, 2, false);
    const PixelView view = LockBitmap(s.bitmap);
    ASSERT_TRUE(view);
    EXPECT_EQ(view.width, 3);
    EXPECT_EQ(view.height, 2);
    EXPECT_GE(view.stride, 3);
    // stride + 2 is column 2 of row 1; stride, not width, leads from row to row.
    view.pixels[view.stride + 2] = ColourToPixel(RGB(7, 8, 9));
    EXPECT_EQ(s.at(2, 1), RGB(7, 8, 9));
    // The other direction: drawing through the DC shows in the view taken earlier, with the top
    // byte set to FF.
    SetPixel(s.dc, 0, 1, RGB(1, 2, 3));
    EXPECT_EQ(view.pixels[view.stride], 0xFF010203u);
    EXPECT_TRUE(LockBitmap(Surface(1, 1, true).bitmap).monochrome);
}

TEST(GdiBridge, ResizingKeepsHandleSelectionAndTopLeftPixels)
{
    const HBITMAP bitmap = qt::createColourBitmap(2, 2, RGB(10, 10, 10));
    const HDC dc = qt::createBitmapDC(bitmap);
    // The pointer is kept to show that resizing changes the image in place: code holding it, and
    // the DC, go on seeing the same object.
    QImage* image = qt::bitmapImage(bitmap);
    SetPixel(dc, 1, 1, RGB(200, 0, 0));
    // Growing keeps the 2 x 2 old pixels at the top left and fills the added ones with the given
    // colour.
    ASSERT_TRUE(qt::resizeBitmap(bitmap, 4, 3, RGB(0, 0, 90)));
    EXPECT_EQ(qt::bitmapImage(bitmap), image);
    EXPECT_EQ(qt::dcImage(dc), image);
    EXPECT_EQ(GetCurrentBitmap(dc), bitmap);
    EXPECT_EQ(GetPixel(dc, 1, 1), RGB(200, 0, 0));
    EXPECT_EQ(GetPixel(dc, 3, 2), RGB(0, 0, 90));
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 4);
    ASSERT_TRUE(qt::resizeBitmap(bitmap, 1, 1, 0));
    EXPECT_EQ(GetPixel(dc, 1, 0), CLR_INVALID);
    EXPECT_FALSE(qt::resizeBitmap(bitmap, 0, 5, 0));
    const HDC fresh = CreateCompatibleDC(0);
    EXPECT_FALSE(qt::resizeBitmap(GetCurrentBitmap(fresh), 5, 5, 0)) << "the shared 1 x 1 bitmap";
    DeleteDC(fresh);

    QImage replacement(3, 1, QImage::Format_ARGB32);
    // The fill has alpha 0. The bitmap must keep the colour as it stands and come out opaque in
    // RGB32, so the transparency is dropped instead of blended in.
    replacement.fill(QColor(0, 50, 100, 0));
    ASSERT_TRUE(qt::setBitmapImage(bitmap, replacement));
    EXPECT_EQ(GetPixel(dc, 2, 0), RGB(0, 50, 100));
    EXPECT_EQ(image->format(), QImage::Format_RGB32);
    EXPECT_EQ(image->pixel(2, 0) >> 24, 0xFFu);

    DeleteDC(dc);
    EXPECT_NE(DeleteObject(bitmap), 0) << "the DC's bitmap outlives the DC";
}

TEST(GdiBridge, AdoptedMonochromeImagesHoldOnlyBlackAndWhite)
{
    QImage grey(3, 1, QImage::Format_RGB32);
    grey.setPixel(0, 0, qRgb(20, 20, 20));
    grey.setPixel(1, 0, qRgb(200, 200, 200));
    grey.setPixel(2, 0, qRgb(255, 255, 255));
    // Grey 20 becomes black and 200 white. The second adoption takes the same image and still
    // finds 200 in it, so the first one must not alter the caller's copy.
    const HBITMAP mono = qt::adoptImage(grey, true);
    const HBITMAP colour = qt::adoptImage(grey);
    EXPECT_TRUE(qt::isMonochrome(mono));
    EXPECT_FALSE(qt::isMonochrome(colour));
    EXPECT_EQ(qt::bitmapImage(mono)->pixel(0, 0), 0xFF000000u);
    EXPECT_EQ(qt::bitmapImage(mono)->pixel(1, 0), 0xFFFFFFFFu);
    EXPECT_EQ(qt::bitmapImage(colour)->pixel(1, 0), qRgb(200, 200, 200));
    EXPECT_EQ(qt::adoptImage(QImage()), 0);
    DeleteObject(mono);
    DeleteObject(colour);
}

TEST(GdiHandles, ManyThreadsDrawingAtOnceKeepTheTableWhole)
{
    // Guards the set and both flags, which the four threads share. The drawing calls run outside
    // the lock so that they really overlap.
    std::mutex seenMutex;
    std::set<HANDLE> seen;
    bool duplicate = false, wrongPixel = false;
    auto worker = [&](COLORREF colour) {
        for (int i = 0; i < 200; ++i) {
            const HDC dc = CreateCompatibleDC(0);
            const HBITMAP bitmap = CreateBitmap(8, 8, 1, 32, nullptr);
            const HBITMAP old = SelectObject(dc, bitmap);
            qt::setBrush(dc, colour);
            PatBlt(dc, 0, 0, 8, 8, PATCOPY);
            const bool right = GetPixel(dc, 7, 7) == colour;
            SelectObject(dc, old);
            DeleteObject(bitmap);
            DeleteDC(dc);
            std::lock_guard lock(seenMutex);
            wrongPixel |= !right;
            // DCs and bitmaps go into one set, because a handle has to be unique across both
            // kinds.
            duplicate |= !seen.insert(dc).second || !seen.insert(bitmap).second;
        }
    };
    std::vector<std::thread> threads;
    for (COLORREF colour : {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(9, 9, 9)})
        threads.emplace_back(worker, colour);
    // The flags are read without the lock afterwards, which is allowed only once the threads have
    // ended.
    for (auto& t : threads)
        t.join();
    EXPECT_FALSE(duplicate);
    EXPECT_FALSE(wrongPixel);
}

TEST(GdiDeviceCaps, ReportTheScreenOrTheSelectedBitmap)
{
    const HDC display = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    Surface colour(30, 20, false);
    Surface mono(7, 5, true);
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const struct {
        const char* name;
        HDC dc;
        int horz, vert, bits;
    } cases[] = {
        {"display", display, screen.width(), screen.height(), 32},
        {"colour bitmap", colour.dc, 30, 20, 32},
        {"monochrome bitmap", mono.dc, 7, 5, 1},
    };
    // The resolution is 96 for screen and bitmaps alike, and an index that is not known gives 0.
    for (const auto& c : cases) {
        EXPECT_EQ(GetDeviceCaps(c.dc, HORZRES), c.horz) << c.name;
        EXPECT_EQ(GetDeviceCaps(c.dc, VERTRES), c.vert) << c.name;
        EXPECT_EQ(GetDeviceCaps(c.dc, BITSPIXEL), c.bits) << c.name;
        EXPECT_EQ(GetDeviceCaps(c.dc, PLANES), 1) << c.name;
        EXPECT_EQ(GetDeviceCaps(c.dc, LOGPIXELSX), 96) << c.name;
        EXPECT_EQ(GetDeviceCaps(c.dc, LOGPIXELSY), 96) << c.name;
        EXPECT_EQ(GetDeviceCaps(c.dc, 9999), 0) << c.name;
    }
    DeleteDC(display);
}

TEST(GdiDeviceCaps, TickCountCountsMilliseconds)
{
    const DWORD before = GetTickCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const DWORD elapsed = GetTickCount() - before; // unsigned: right across the wrap too
    // One millisecond of slack allows for a tick that had already begun; the wide upper limit
    // leaves room for a slow machine.
    EXPECT_GE(elapsed, 29u);
    EXPECT_LT(elapsed, 60000u);
}
