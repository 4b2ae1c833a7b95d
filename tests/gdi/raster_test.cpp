/*
 * Checks the gdi bitmap calls pixel by pixel: raster operations, monochrome and colour conversion,
 * stretching, clipping and single-pixel access. Pictures are written as rows of letters; legend
 * turns a letter into a colour when a Surface is painted, and rowsOf turns pixels back into
 * letters to compare. The MaskComposite tests chain these operations into three ways of pasting a
 * picture with a key colour, which must all match what expected works out letter by letter. They
 * build on the conversion rules tested before them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "surfaces.h"

using namespace gdi;
using gdi_test::Surface;

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
// Differs from black by one step per channel, so a key pixel that survives a paste reads back as
// 'k' and not as 'B'.
constexpr COLORREF kKey = RGB(1, 1, 1);

// Letters without a case of their own, 'B' among them, give black, so a mistyped letter in a
// picture paints black without any warning.
COLORREF legend(char c)
{
    switch (c) {
    case 'r': return kRed;
    case 'g': return kGreen;
    case 'b': return kBlue;
    case 'k': return kKey;
    case 'W': return kWhite;
    case 'y': return RGB(255, 255, 0);
    case 'c': return RGB(0, 255, 255);
    case 'm': return RGB(255, 0, 255);
    default: return kBlack;
    }
}

std::vector<std::string> rowsOf(const Surface& surface, int width, int height)
{
    return surface.read(width, height, "rgbkWycmB", legend);
}

} // namespace

TEST(GdiRasterOps, EachOperationCombinesPatternSourceAndDestinationBitwise)
{
    // The low bytes 0x0F and 0x55 hold every pairing of source and destination bits: SRCERASE
    // gives 0x0F & ~0x55 = 0x0A, and MERGEPAINT gives ~0x0F | 0x55 = 0xF5.
    constexpr COLORREF source = 0xC3330F, destination = 0x81F055, brush = 0x123456;
    const struct {
        const char* name;
        DWORD rop;
        COLORREF expected;
    } cases[] = {
        {"SRCCOPY", SRCCOPY, source},           {"SRCPAINT", SRCPAINT, 0xC3F35F},
        {"SRCAND", SRCAND, 0x813005},           {"SRCINVERT", SRCINVERT, 0x42C35A},
        {"SRCERASE", SRCERASE, 0x42030A},       {"NOTSRCCOPY", NOTSRCCOPY, 0x3CCCF0},
        {"NOTSRCERASE", NOTSRCERASE, 0x3C0CA0}, {"MERGEPAINT", MERGEPAINT, 0xBDFCF5},
        {"DSTINVERT", DSTINVERT, 0x7E0FAA},     {"BLACKNESS", BLACKNESS, 0x000000},
        {"WHITENESS", WHITENESS, 0xFFFFFF},     {"PATCOPY", PATCOPY, brush},
    };
    for (const auto& c : cases) {
        Surface src(2, 1, false, source);
        Surface dst(2, 1, false, destination);
        const HBRUSH solid = CreateSolidBrush(brush);
        const HBRUSH old = SelectObject(dst.dc, solid);
        EXPECT_NE(BitBlt(dst.dc, 0, 0, 1, 1, src.dc, 0, 0, c.rop), 0) << c.name;
        EXPECT_EQ(dst.at(0, 0), c.expected) << c.name;
        EXPECT_EQ(dst.at(1, 0), destination) << c.name << ": outside the rectangle";
        // SRCINVERT over all 32 bits would turn the alpha byte into 0xFF ^ 0xFF = 0. The expected
        // colours carry no alpha, so the image itself is read.
        EXPECT_EQ(qt::dcImage(dst.dc)->pixel(0, 0) >> 24, 0xFFu) << c.name << ": alpha byte kept";
        SelectObject(dst.dc, old);
        DeleteObject(solid);
    }
}

TEST(GdiRasterOps, MonochromeResultsStayBlackAndWhite)
{
    // Source bits B B W W over destination bits B W B W give every combination.
    const struct {
        const char* name;
        DWORD rop;
        const char* expected;
    } cases[] = {
        {"SRCCOPY", SRCCOPY, "BBWW"},         {"SRCPAINT", SRCPAINT, "BWWW"},     {"SRCAND", SRCAND, "BBBW"},
        {"SRCINVERT", SRCINVERT, "BWWB"},     {"SRCERASE", SRCERASE, "BBWB"},     {"NOTSRCCOPY", NOTSRCCOPY, "WWBB"},
        {"NOTSRCERASE", NOTSRCERASE, "WBBB"}, {"MERGEPAINT", MERGEPAINT, "WWBW"}, {"DSTINVERT", DSTINVERT, "WBWB"},
    };
    for (const auto& c : cases) {
        Surface src(4, 1, true);
        Surface dst(4, 1, true);
        src.paint({"BBWW"}, legend);
        dst.paint({"BWBW"}, legend);
        // With white as 1, SRCERASE computes source & ~destination: 0011 & ~0101 = 0010, which
        // reads back as BBWB.
        BitBlt(dst.dc, 0, 0, 4, 1, src.dc, 0, 0, c.rop);
        EXPECT_EQ(rowsOf(dst, 4, 1)[0], c.expected) << c.name;
    }
}

TEST(GdiRasterOps, PatBltPaintsWithTheSelectedBrushAndRefusesSourceOperations)
{
    Surface dst(3, 1, false, kBlue);
    const HBRUSH brush = CreateSolidBrush(kRed);
    const HBRUSH old = SelectObject(dst.dc, brush);
    // Five columns from x = 1 reach past the three-pixel surface; the call clips to columns 1 and
    // 2 and still reports success.
    EXPECT_NE(PatBlt(dst.dc, 1, 0, 5, 1, PATCOPY), 0);
    EXPECT_EQ(rowsOf(dst, 3, 1)[0], "brr");
    EXPECT_EQ(PatBlt(dst.dc, 0, 0, 3, 1, SRCCOPY), 0);
    EXPECT_EQ(rowsOf(dst, 3, 1)[0], "brr");
    SelectObject(dst.dc, old);
    DeleteObject(brush);
}

TEST(GdiMonochromeConversion, ColourToMonochromeMakesTheSourceBackgroundWhite)
{
    Surface colour(4, 1, false);
    colour.paint({"krkg"}, legend);
    colour.set(3, 0, RGB(1, 1, 2)); // one step off the key is not the key
    Surface mono(4, 1, true);
    SetBkColor(colour.dc, kKey);
    SetBkColor(mono.dc, kRed); // the destination's colours play no part here
    SetTextColor(mono.dc, kKey);
    // Pixels in the source DC's background colour turn white, all others black. With the mono DC's
    // red as the key, the row would read BWBB.
    BitBlt(mono.dc, 0, 0, 4, 1, colour.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(rowsOf(mono, 4, 1)[0], "WBWB");
}

TEST(GdiMonochromeConversion, MonochromeToColourUsesTheDestinationTextAndBackgroundColours)
{
    Surface mono(4, 1, true);
    mono.paint({"BWWB"}, legend);
    SetTextColor(mono.dc, kGreen); // the source's colours play no part here
    SetBkColor(mono.dc, kGreen);
    Surface colour(4, 1, false, kWhite);
    SetTextColor(colour.dc, kRed);
    SetBkColor(colour.dc, kBlue);
    // A 0 bit takes the text colour of the destination and a 1 bit its background, so B W W B
    // becomes red, blue, blue, red.
    BitBlt(colour.dc, 0, 0, 4, 1, mono.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(rowsOf(colour, 4, 1)[0], "rbbr");
}

TEST(GdiMonochromeConversion, SameKindsCopyUnchangedWhateverTheColours)
{
    Surface from(3, 1, false);
    from.paint({"rgb"}, legend);
    Surface to(3, 1, false);
    SetBkColor(from.dc, kRed);
    SetTextColor(to.dc, kGreen);
    BitBlt(to.dc, 0, 0, 3, 1, from.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(rowsOf(to, 3, 1)[0], "rgb");
}

// The transparent paste: key-coloured source pixels show the background, all others the source.
class MaskComposite : public ::testing::Test {
protected:
    const std::vector<std::string> source{"rkkg", "kbbk", "ykkc"};
    const std::vector<std::string> background{"WWWm", "mmmm", "cccc"};
    static constexpr int W = 4, H = 3;

    // Starts from the source and replaces only key letters: rkkg over WWWm becomes rWWg. A key
    // that no letter stands for returns the source unchanged.
    std::vector<std::string> expected(COLORREF key) const
    {
        std::vector<std::string> rows = source;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (legend(source[y][x]) == key)
                    rows[y][x] = background[y][x];
        return rows;
    }
};

TEST_F(MaskComposite, TwoMasksThroughWorkBitmaps)
{
    for (COLORREF key : {kKey, RGB(9, 9, 9)}) { // the second key does not occur: a plain copy
        Surface src(W, H, false);
        src.paint(source, legend);
        Surface dst(W + 2, H + 2, false, kBlack); // the composite lands at (1, 1)
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                dst.set(x + 1, y + 1, legend(background[y][x]));

        const HDC maskA = CreateCompatibleDC(dst.dc), maskB = CreateCompatibleDC(dst.dc);
        const HBITMAP oldA = SelectObject(maskA, CreateBitmap(W, H, 1, 1, nullptr));
        const HBITMAP oldB = SelectObject(maskB, CreateBitmap(W, H, 1, 1, nullptr));
        const HDC workC = CreateCompatibleDC(dst.dc), workD = CreateCompatibleDC(dst.dc);
        // Made from dst.dc, which holds a colour bitmap. A new GDI memory DC starts with a
        // monochrome one, so workC itself would be the wrong model.
        const HBITMAP oldC = SelectObject(workC, CreateCompatibleBitmap(dst.dc, W, H));
        const HBITMAP oldD = SelectObject(workD, CreateCompatibleBitmap(dst.dc, W, H));
        // Conversion to monochrome turns the source's background colour white, so the key must be
        // that background while maskA is filled.
        const COLORREF oldBk = SetBkColor(src.dc, key);
        BitBlt(maskA, 0, 0, W, H, src.dc, 0, 0, SRCCOPY);
        SetBkColor(src.dc, oldBk);
        BitBlt(maskB, 0, 0, W, H, maskA, 0, 0, NOTSRCCOPY);
        BitBlt(workC, 0, 0, W, H, dst.dc, 1, 1, SRCCOPY);
        // The mask expands with the default colours of workC, black text on white: white keeps a
        // background pixel, black clears it. Only key pixels keep their background.
        BitBlt(workC, 0, 0, W, H, maskA, 0, 0, SRCAND);
        BitBlt(workD, 0, 0, W, H, src.dc, 0, 0, SRCCOPY);
        BitBlt(workD, 0, 0, W, H, maskB, 0, 0, SRCAND);
        // At each pixel one of the two is black, and x ^ 0 = x, so the halves merge without
        // mixing. For the second key workC is all black.
        BitBlt(workC, 0, 0, W, H, workD, 0, 0, SRCINVERT);
        BitBlt(dst.dc, 1, 1, W, H, workC, 0, 0, SRCCOPY);
        // SelectObject puts the old bitmap back and returns the work bitmap, which can then be
        // deleted; the DC goes last.
        for (auto [dc, old] : {std::pair{maskA, oldA}, {maskB, oldB}, {workC, oldC}, {workD, oldD}}) {
            EXPECT_NE(DeleteObject(SelectObject(dc, old)), 0);
            EXPECT_NE(DeleteDC(dc), 0);
        }

        const std::vector<std::string> rows = rowsOf(dst, W + 2, H + 2);
        const std::vector<std::string> want = expected(key);
        for (int y = 0; y < H; ++y)
            EXPECT_EQ(rows[y + 1].substr(1, W), want[y]) << "row " << y;
        EXPECT_EQ(rows[0], "BBBBBB") << "nothing outside the rectangle changes";
        EXPECT_EQ(GetBkColor(src.dc), RGB(255, 255, 255));
    }
}

TEST_F(MaskComposite, InvertAndInvertAgain)
{
    Surface src(W, H, false);
    src.paint(source, legend);
    Surface dst(W, H, false);
    dst.paint(background, legend);
    Surface mask(W, H, true);
    SetBkColor(src.dc, kKey);
    BitBlt(mask.dc, 0, 0, W, H, src.dc, 0, 0, SRCCOPY);

    // Each pixel becomes ((D ^ S) & M) ^ S. A white mask lets the two inversions cancel and leaves
    // D; a black one gives 0 ^ S = S. White under the key goes 0xFFFFFF, 0xFEFEFE, 0xFEFEFE,
    // 0xFFFFFF.
    BitBlt(dst.dc, 0, 0, W, H, src.dc, 0, 0, SRCINVERT);
    BitBlt(dst.dc, 0, 0, W, H, mask.dc, 0, 0, SRCAND); // fresh DC: 1 -> white, 0 -> black
    BitBlt(dst.dc, 0, 0, W, H, src.dc, 0, 0, SRCINVERT);
    EXPECT_EQ(rowsOf(dst, W, H), expected(kKey));
}

TEST_F(MaskComposite, AndThenPaintWithAKeyBlackedSource)
{
    Surface src(W, H, false);
    src.paint(source, legend);
    Surface dst(W, H, false);
    dst.paint(background, legend);
    Surface mask(W, H, true);
    SetBkColor(src.dc, kKey);
    BitBlt(mask.dc, 0, 0, W, H, src.dc, 0, 0, SRCCOPY);

    BitBlt(dst.dc, 0, 0, W, H, mask.dc, 0, 0, SRCAND);
    // Black out the key in the source: mask 1 expands to this DC's background, 0 to its text colour.
    SetBkColor(src.dc, kBlack);
    // These colours may change only after the mask is made, since the background colour of this
    // same DC selected the key pixels.
    SetTextColor(src.dc, kWhite);
    BitBlt(src.dc, 0, 0, W, H, mask.dc, 0, 0, SRCAND);
    // Each pixel is now black on one side, so OR passes the other through. Key pixels left at
    // 0x010101 would tint the magenta background to 0xFF01FF.
    BitBlt(dst.dc, 0, 0, W, H, src.dc, 0, 0, SRCPAINT);
    EXPECT_EQ(rowsOf(dst, W, H), expected(kKey));
}

TEST(GdiStretchBlt, MirrorsWithNegativeExtentsAndScalesByNearestPixel)
{
    const struct {
        const char* name;
        // A negative extent runs back from the start, which itself is left out: x = 3 with width
        // -3 covers columns 2, 1 and 0, and column 2 reads the first source column.
        int x, y, width, height, srcX, srcY, srcWidth, srcHeight;
        std::vector<std::string> expected;
    } cases[] = {
        {"copy", 0, 0, 3, 2, 0, 0, 3, 2, {"rgbB", "ycmB"}},
        {"mirrored destination width", 3, 0, -3, 2, 0, 0, 3, 2, {"bgrB", "mcyB"}},
        {"mirrored source width", 0, 0, 3, 2, 3, 0, -3, 2, {"bgrB", "mcyB"}},
        {"both negative do not mirror", 3, 0, -3, 2, 3, 0, -3, 2, {"rgbB", "ycmB"}},
        {"mirrored height", 0, 2, 3, -2, 0, 0, 3, 2, {"ycmB", "rgbB"}},
        {"doubled width", 0, 0, 4, 1, 0, 0, 2, 1, {"rrgg", "BBBB"}},
        {"sub-rectangle", 1, 1, 2, 1, 1, 0, 2, 1, {"BBBB", "BgbB"}},
    };
    for (const auto& c : cases) {
        Surface src(3, 2, false);
        src.paint({"rgb", "ycm"}, legend);
        Surface dst(4, 2, false);
        // When sizes differ, a column reads the source at its scaled position: for four columns
        // from two, 0 and 1 read source 0, and 2 and 3 read source 1.
        StretchBlt(dst.dc, c.x, c.y, c.width, c.height, src.dc, c.srcX, c.srcY, c.srcWidth, c.srcHeight, SRCCOPY);
        EXPECT_EQ(rowsOf(dst, 4, 2), c.expected) << c.name;
    }
}

TEST(GdiStretchBlt, ClipsToBothBitmaps)
{
    Surface src(4, 4, false);
    src.paint({"rrrr", "rrrr", "gbbb", "yccc"}, legend);
    Surface dst(4, 4, false);
    // Destination column 3 maps to source column 0; rows 0 and 1 map to source rows 2 and 3.
    // Everything else falls outside the destination or the source and stays as it was.
    EXPECT_NE(BitBlt(dst.dc, 2, -1, 4, 4, src.dc, -1, 1, SRCCOPY), 0);
    EXPECT_EQ(rowsOf(dst, 4, 4), (std::vector<std::string>{"BBBg", "BBBy", "BBBB", "BBBB"}));

    const struct {
        // Sums and products here leave the int range: INT_MAX - 1 + 4 overflows, and in the third
        // case pixel 0 lies 1000000000 into the rectangle, which times the source width 4 exceeds
        // 32 bits.
        int x, y, width, height, srcX, srcY, srcWidth, srcHeight;
    } farOutside[] = {
        {INT_MAX - 1, 0, 4, 4, 0, 0, 4, 4},
        {0, 0, 4, 4, INT_MIN + 1, INT_MIN + 1, 4, 4},
        {-1000000000, -1000000000, 2000000000, 2000000000, 0, 0, 4, 4},
        {0, 0, INT_MIN + 1, 4, 0, 0, INT_MAX, 4},
    };
    for (const auto& c : farOutside) {
        Surface target(4, 4, false, kBlue);
        StretchBlt(target.dc, c.x, c.y, c.width, c.height, src.dc, c.srcX, c.srcY, c.srcWidth, c.srcHeight, SRCCOPY);
        // Blue also stands for untouched pixels. Black is not in the set, so a read beyond the
        // source that gave zero would be noticed.
        const std::set<COLORREF> sourceColours{kBlue, kRed, kGreen, legend('y'), legend('c')};
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_TRUE(sourceColours.count(target.at(x, y))) << "only source colours may land";
    }
}

TEST(GdiStretchBlt, OverlappingCopyWithinOneBitmapReadsTheOriginal)
{
    Surface s(5, 1, false);
    s.paint({"rgbyc"}, legend);
    // Copying in place from left to right would read pixels already overwritten and spread the
    // first one as rrrrr.
    BitBlt(s.dc, 1, 0, 4, 1, s.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(rowsOf(s, 5, 1)[0], "rrgby");
}

TEST(GdiPixels, GetAndSetPixelInsideAndOutside)
{
    Surface colour(2, 2, false);
    Surface mono(2, 2, true);
    EXPECT_EQ(SetPixel(colour.dc, 1, 1, RGB(10, 20, 30)), RGB(10, 20, 30));
    EXPECT_EQ(GetPixel(colour.dc, 1, 1), RGB(10, 20, 30));
    // A monochrome bitmap cannot hold the colour asked for, so the call returns the one stored,
    // and GetPixel must agree.
    EXPECT_EQ(SetPixel(mono.dc, 0, 1, RGB(250, 240, 230)), kWhite) << "nearest of black and white";
    EXPECT_EQ(GetPixel(mono.dc, 0, 1), kWhite);
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}, {INT_MIN, INT_MAX}}) {
        EXPECT_EQ(GetPixel(colour.dc, x, y), CLR_INVALID);
        EXPECT_EQ(SetPixel(colour.dc, x, y, kRed), CLR_INVALID);
    }
}
