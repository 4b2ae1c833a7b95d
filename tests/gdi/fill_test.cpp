/*
 * Checks flood fills: the table tests paint small pictures from letters, fill from a seed and read
 * the surface back as letters. Brushed sets up a surface with a selected brush and undoes the
 * selection on leaving, so the table cases share nothing. Two ways of ending a fill are compared:
 * at a border colour, or at the edge of an area of one colour. Further tests cover refused seeds,
 * brushes set without SelectObject, a very long corridor and monochrome surfaces.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "surfaces.h"

using namespace gdi;
using gdi_test::Surface;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBorder = RGB(0, 0, 128);
constexpr COLORREF kSurface = RGB(200, 200, 0);
constexpr COLORREF kOther = RGB(0, 160, 0);
constexpr COLORREF kPaint = RGB(255, 0, 0);

// One table serves painting and reading, so input and expected rows compare as plain text. Any
// letter not listed counts as white.
COLORREF legend(char c)
{
    switch (c) {
    case '#': return kBorder;
    case 's': return kSurface;
    case 'o': return kOther;
    case '*': return kPaint;
    default: return kWhite;
    }
}

std::vector<std::string> rowsOf(const Surface& surface, int width, int height)
{
    return surface.read(width, height, "#so*.", legend);
}

// The members are initialised in this order: old needs both the surface's DC and the brush.
struct Brushed {
    Surface surface;
    HBRUSH brush;
    HBRUSH old;
    Brushed(const std::vector<std::string>& picture)
        : surface(static_cast<int>(picture[0].size()), static_cast<int>(picture.size()), false, kWhite),
          brush(CreateSolidBrush(kPaint)),
          old(SelectObject(surface.dc, brush))
    {
        surface.paint(picture, legend);
    }
    ~Brushed()
    {
        // The former brush goes back first, so that the DC no longer uses the one being deleted.
        SelectObject(surface.dc, old);
        DeleteObject(brush);
    }
};

} // namespace

TEST(GdiFloodFill, FillsFourConnectedAreasUpToTheBorderOrOverTheSurface)
{
    // In the diagonal cases the areas touch only at a corner: the wall shifts from column 2 to 3
    // between rows 1 and 2, and a fill that stepped diagonally would slip through.
    const struct {
        const char* name;
        UINT type;
        COLORREF colour;
        int x, y;
        std::vector<std::string> picture;
        std::vector<std::string> expected;
    } cases[] = {
        {"border stops at the border colour and crosses other colours",
         FLOODFILLBORDER,
         kBorder,
         1,
         1,
         {"#####.", "#.o..#", "#.#..#", "######"},
         {"#####.", "#****#", "#*#**#", "######"}},
        {"border does not leak through a diagonal gap",
         FLOODFILLBORDER,
         kBorder,
         0,
         0,
         {"..#...", "..#...", "...#..", "...#.."},
         {"**#...", "**#...", "***#..", "***#.."}},
        {"surface fills only the connected area of that colour",
         FLOODFILLSURFACE,
         kSurface,
         0,
         0,
         {"ss.sss", "s.ssss", "ss.o..", "sssss."},
         {"**.sss", "*.ssss", "**.o..", "*****."}},
        {"surface does not leak through a diagonal gap",
         FLOODFILLSURFACE,
         kSurface,
         3,
         3,
         {"ss..", "ss..", "..ss", "..ss"},
         {"ss..", "ss..", "..**", "..**"}},
    };
    for (const auto& c : cases) {
        Brushed b(c.picture);
        EXPECT_NE(ExtFloodFill(b.surface.dc, c.x, c.y, c.colour, c.type), 0) << c.name;
        EXPECT_EQ(rowsOf(b.surface, static_cast<int>(c.picture[0].size()), static_cast<int>(c.picture.size())),
                  c.expected)
            << c.name;
    }
}

TEST(GdiFloodFill, FloodFillIsTheBorderFill)
{
    Brushed b({".#.", ".#.", "##."});
    EXPECT_NE(FloodFill(b.surface.dc, 0, 0, kBorder), 0);
    EXPECT_EQ(rowsOf(b.surface, 3, 3), (std::vector<std::string>{"*#.", "*#.", "##."}));
}

TEST(GdiFloodFill, RefusesSeedsThatCannotFill)
{
    const struct {
        const char* name;
        UINT type;
        COLORREF colour;
        int x, y;
    } cases[] = {
        {"seed on the border", FLOODFILLBORDER, kBorder, 1, 0},
        {"seed not of the surface colour", FLOODFILLSURFACE, kSurface, 0, 0},
        {"seed outside", FLOODFILLBORDER, kBorder, 3, 0},
        {"seed far outside", FLOODFILLSURFACE, kWhite, -1, -1},
        {"unknown fill type", 7, kBorder, 0, 0},
    };
    for (const auto& c : cases) {
        Brushed b({".#."});
        EXPECT_EQ(ExtFloodFill(b.surface.dc, c.x, c.y, c.colour, c.type), 0) << c.name;
        EXPECT_EQ(rowsOf(b.surface, 3, 1)[0], ".#.") << c.name;
    }
}

TEST(GdiFloodFill, BrushOfTheSurfaceColourEnds)
{
    // Painted pixels still match the surface colour here, so the fill cannot tell by colour alone
    // where it has been.
    Surface s(3, 1, false, kPaint);
    const HBRUSH brush = CreateSolidBrush(kPaint);
    const HBRUSH old = SelectObject(s.dc, brush);
    EXPECT_NE(ExtFloodFill(s.dc, 0, 0, kPaint, FLOODFILLSURFACE), 0);
    EXPECT_EQ(s.at(2, 0), kPaint);
    SelectObject(s.dc, old);
    DeleteObject(brush);
}

TEST(GdiFloodFill, BridgeBrushIsUsedAndHollowPaintsNothing)
{
    Surface s(2, 1, false, kWhite);
    // The third argument makes the brush hollow: the fill succeeds and the pixel stays white.
    ASSERT_TRUE(qt::setBrush(s.dc, kOther, true));
    EXPECT_NE(ExtFloodFill(s.dc, 0, 0, kWhite, FLOODFILLSURFACE), 0);
    EXPECT_EQ(s.at(1, 0), kWhite);
    ASSERT_TRUE(qt::setBrush(s.dc, kOther));
    EXPECT_NE(ExtFloodFill(s.dc, 0, 0, kWhite, FLOODFILLSURFACE), 0);
    EXPECT_EQ(s.at(1, 0), kOther);
}

TEST(GdiFloodFill, WholeCanvasSpiralFillsWithoutDeepRecursion)
{
    // A one-pixel corridor winding through the whole picture: the worst case for a recursive fill.
    constexpr int W = 800, H = 616;
    Surface s(W, H, false, kBorder);
    for (int y = 0; y < H; y += 2)
        for (int x = 0; x < W; ++x)
            s.set(x, y, kWhite);
    // Each odd row opens at one end, in turn right and left: row 1 at column 799, row 3 at column
    // 0.
    for (int y = 1; y < H; y += 2)
        s.set((y / 2) % 2 ? 0 : W - 1, y, kWhite);
    qt::setBrush(s.dc, kPaint);
    EXPECT_NE(FloodFill(s.dc, 0, 0, kBorder), 0);
    EXPECT_EQ(s.at(W - 1, H - 2), kPaint);
    EXPECT_EQ(s.at(W - 1, 1), kPaint);
    EXPECT_EQ(s.at(0, 1), kBorder);
    std::size_t painted = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            painted += s.at(x, y) == kPaint;
    // 308 full rows of 800 and 308 connectors make 246708 pixels; the last connector, in row 615,
    // is a dead end and is filled too.
    EXPECT_EQ(painted, static_cast<std::size_t>(W) * (H / 2) + H / 2) << "every row and every connector";
}

TEST(GdiFloodFill, MonochromeBitmapsFillWithTheNearestOfBlackAndWhite)
{
    Surface s(3, 1, true);
    s.set(1, 0, RGB(255, 255, 255));
    // Brush 250 is nearest to white. Pixel 1 is the white border, so pixel 2 behind it stays
    // black.
    qt::setBrush(s.dc, RGB(250, 250, 250));
    EXPECT_NE(FloodFill(s.dc, 0, 0, RGB(255, 255, 255)), 0);
    EXPECT_EQ(s.at(0, 0), RGB(255, 255, 255));
    EXPECT_EQ(s.at(2, 0), RGB(0, 0, 0));
}
