#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_qt.h"

using namespace gdi;

TEST(GdiHandles, MemoryDcStartsWithMonochromeBitmapSoCompatibleBitmapsAreMonochrome)
{
    const HDC dc = CreateCompatibleDC(0);
    ASSERT_NE(dc, 0);
    EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 1);
    const HBITMAP bitmap = CreateCompatibleBitmap(dc, 4, 3);
    EXPECT_TRUE(qt::isMonochrome(bitmap));
    EXPECT_EQ(GetBitmapSize(bitmap).cx, 4);
    EXPECT_EQ(GetBitmapSize(bitmap).cy, 3);
    DeleteObject(bitmap);
    DeleteDC(dc);
}
