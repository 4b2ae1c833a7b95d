/*
 * A patterned bitmap is put on the clipboard through forms::Clipboard and fetched back, to show
 * that the clipboard keeps and hands out copies of its own. The Clipboard calls are static, so
 * what one test leaves there is still there for the next; each test therefore starts by setting
 * its own picture. The tests delete the bitmaps they make and those that GetData gives them.
 */
#include <gtest/gtest.h>

#include "platform/forms/clipboard.h"
#include "platform/gdi/gdi.h"
#include "support/pixels.h"

namespace {

// Gives each position its own colour, so shifted or swapped pixels are noticed: (31, 19) becomes
// RGB(217, 95, 50). Red stays within a byte up to a width of 37. The caller deletes the bitmap.
gdi::HBITMAP makePicture(int width, int height)
{
    const gdi::HDC screen = gdi::CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    const gdi::HBITMAP bitmap = gdi::CreateCompatibleBitmap(screen, width, height);
    const gdi::HDC dc = gdi::CreateCompatibleDC(screen);
    gdi::SelectObject(dc, bitmap);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            gdi::SetPixel(dc, x, y, gdi::RGB(x * 7, y * 5, (x + y) & 0xFF));
    gdi::DeleteDC(dc);
    gdi::DeleteDC(screen);
    return bitmap;
}

using test_support::bitmapPixel;

TEST(ClipboardTest, PictureRoundTripGivesANewEqualBitmap)
{
    const gdi::HBITMAP original = makePicture(32, 20);
    ASSERT_NE(original, 0);
    ASSERT_TRUE(forms::Clipboard::SetData(original));
    EXPECT_TRUE(forms::Clipboard::GetFormat(forms::vbCFBitmap));

    const gdi::HBITMAP copy = forms::Clipboard::GetData(forms::vbCFBitmap);
    ASSERT_NE(copy, 0);
    EXPECT_NE(copy, original);
    ASSERT_EQ(gdi::GetBitmapSize(copy).cx, 32);
    ASSERT_EQ(gdi::GetBitmapSize(copy).cy, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(bitmapPixel(copy, x, y), bitmapPixel(original, x, y)) << x << "," << y;

    // The clipboard holds its own copy: freeing the original does not empty it.
    gdi::DeleteObject(original);
    const gdi::HBITMAP again = forms::Clipboard::GetData();
    EXPECT_NE(again, 0);
    gdi::DeleteObject(again);
    gdi::DeleteObject(copy);
}

TEST(ClipboardTest, ClearedClipboardHoldsNoPicture)
{
    const gdi::HBITMAP picture = makePicture(4, 4);
    forms::Clipboard::SetData(picture);
    forms::Clipboard::Clear();
    EXPECT_FALSE(forms::Clipboard::GetFormat(forms::vbCFBitmap));
    EXPECT_EQ(forms::Clipboard::GetData(), 0);
    gdi::DeleteObject(picture);
}

TEST(ClipboardTest, NoBitmapLeavesTheClipboardAlone)
{
    const gdi::HBITMAP picture = makePicture(4, 4);
    forms::Clipboard::SetData(picture);
    EXPECT_FALSE(forms::Clipboard::SetData(0));
    // A number that no call here returned as a bitmap. A refused SetData must not empty the
    // clipboard first, which the next check shows.
    EXPECT_FALSE(forms::Clipboard::SetData(987654));
    EXPECT_TRUE(forms::Clipboard::GetFormat(forms::vbCFBitmap));
    gdi::DeleteObject(picture);
}

} // namespace
