/*
 * Builds the program's small pictures in memory from formulas and character drawings. All of them
 * pass through paintPicture, which asks a function for the colour of each pixel and packs the
 * answers into a 32-bit bitmap. The drag and fill icons go through iconFromRows first, which turns
 * rows of characters into colours and works out which blanks lie outside the drawing. Icons and
 * the bin mark their see-through pixels with one reserved colour, which is made transparent as the
 * last step. In the painters the first matching test decides a pixel, so the order of the tests is
 * the order of the layers.
 */
#include "windows/builtin_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/gdi/gdi.h"

namespace pictavo {

// The tables and pixel rows are laid out by hand to be read.
// clang-format off
namespace {

// Each part must lie in 0 to 255. paintPicture shifts the parts without masking them, so a green
// of 256 would spill into red.
struct Rgb {
    int r, g, b;
};

// A picture painted pixel by pixel: paint returns the colour of (x, y).
forms::Picture paintPicture(int width, int height, const std::function<Rgb(int x, int y)>& paint)
{
    // No starting pixels are given, so the bitmap's contents are undefined until the loops below
    // have written every pixel.
    const gdi::HBITMAP bitmap = gdi::CreateBitmap(width, height, 1, 32, nullptr);
    const gdi::PixelView view = gdi::LockBitmap(bitmap);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgb c = paint(x, y);
            // The high byte is full opacity, then red, green and blue: {255, 128, 0} becomes
            // 0xFFFF8000. The stride counts pixels here, not bytes, and rows are found through it
            // and not through the width.
            view.pixels[y * view.stride + x] = 0xFF000000u | (static_cast<std::uint32_t>(c.r) << 16) |
                                               (static_cast<std::uint32_t>(c.g) << 8) |
                                               static_cast<std::uint32_t>(c.b);
        }
    return forms::Picture::adoptBitmap(bitmap);
}

// Rounds first, with halves going away from zero, then limits: 127.5 gives 128, -3 gives 0 and 300
// gives 255. The result is fit for Rgb.
int clampByte(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

// Shown as icons, pixels of this colour are left out.
constexpr Rgb kTransparent{255, 0, 255};
// Derived from kTransparent, so the colour that is painted and the colour that is taken out cannot
// drift apart.
constexpr gdi::COLORREF kTransparentRef = gdi::RGB(kTransparent.r, kTransparent.g, kTransparent.b);

// A 32 x 32 icon from rows of characters, one colour each. The blank ('.') reaching the edge is
// left out; blanks enclosed by the drawing are white.
forms::Picture iconFromRows(std::initializer_list<std::string_view> rows)
{
    // The pointer is good only while the caller's list lives, which covers this call; the rows
    // must not be kept for later.
    const std::string_view* lines = rows.begin();
    const int height = static_cast<int>(rows.size());
    auto at = [&](int x, int y) {
        // A row shorter than 32 characters is read as if filled up with blanks, and characters
        // past the 32nd are never asked for.
        const std::string_view line = lines[y];
        return x < static_cast<int>(line.size()) ? line[x] : '.';
    };
    // One flag per pixel, row by row, set for blanks that a flood fill from the border can reach.
    // The fill starts from every edge pixel; corners are queued twice, which costs one skipped
    // turn.
    std::vector<bool> outside(32 * height, false);
    std::vector<std::pair<int, int>> todo;
    for (int x = 0; x < 32; ++x)
        todo.insert(todo.end(), {{x, 0}, {x, height - 1}});
    for (int y = 0; y < height; ++y)
        todo.insert(todo.end(), {{0, y}, {31, y}});
    while (!todo.empty()) {
        // The pair is copied before pop_back removes it; a reference would point at an element
        // that is gone.
        const auto [x, y] = todo.back();
        todo.pop_back();
        // The range tests must stand before the lookups, since neighbours are queued without
        // checking them. The outside test ends the fill, as each pixel is marked once at most, and
        // any character but a blank acts as a wall.
        if (x < 0 || y < 0 || x >= 32 || y >= height || outside[y * 32 + x] || at(x, y) != '.')
            continue;
        outside[y * 32 + x] = true;
        // Only the four straight neighbours are followed, so an outline whose pixels touch just at
        // their corners still holds the fill back.
        todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    const forms::Picture icon = paintPicture(32, height, [&](int x, int y) -> Rgb {
        switch (at(x, y)) {
        case '#': return {0, 0, 0};
        case 'g': return {128, 128, 128};
        case 's': return {255, 200, 150};   // skin
        case 'S': return {192, 128, 64};    // skin shadow
        case 'r': return {255, 0, 0};
        case 'b': return {0, 0, 255};
        // An unlisted character also lands here. As the fill never marks it, it comes out white,
        // like an enclosed blank.
        default: return outside[y * 32 + x] ? kTransparent : Rgb{255, 255, 255};
        }
    });
    // No character maps to the transparent colour, so what is left out is exactly what the fill
    // reached.
    return icon.withTransparentColour(kTransparentRef);
}

} // namespace

// Paints a 320 by 256 test card. The bars and the ramp are tested first and so lie on top of the
// circles and the grid.
forms::Picture TestCardPicture()
{
    const double pi = 3.141592653589793;
    const int bars[][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}, {0, 255, 255}, {255, 0, 255}};
    return paintPicture(320, 256, [&](int x, int y) -> Rgb {
        // Colour bars at the upper left.
        if (y >= 8 && y < 56 && x >= 8 && x < 8 + 6 * 12) {
            // Each bar is 12 pixels wide: x = 8 to 19 is red, x = 20 starts green, and x = 79 is
            // still in the sixth bar.
            const int* c = bars[(x - 8) / 12];
            return {c[0], c[1], c[2]};
        }
        // A grey ramp along the bottom edge.
        if (y >= 232 && y < 248 && x >= 16 && x < 304) {
            // Dividing by 287, one less than the ramp's 288 columns, makes both ends exact: x = 16
            // gives 0 and x = 303 gives 255.
            const int v = clampByte((x - 16) * 255.0 / 287.0);
            return {v, v, v};
        }
        const double dx = x - 160.0, dy = y - 128.0;
        const double radius = std::sqrt(dx * dx + dy * dy);
        // Grey rings in the middle, radial wedges around them, a white circle between.
        if (radius < 60) {
            // Rings are 6 pixels wide, light first: a radius of 5.9 gives 200 and 6.0 gives 60.
            // The tenth ring, from 54 up to 60, is dark.
            const int v = (static_cast<int>(radius) / 6) % 2 == 0 ? 200 : 60;
            return {v, v, v};
        }
        if (radius < 63)
            return {255, 255, 255};
        if (radius < 100) {
            const double angle = std::atan2(dy, dx) + pi;
            // Adding pi moves the angle into 0 to 2 pi, which is cut into 48 wedges of 7.5
            // degrees, black and white in turn. Exactly 2 pi gives index 48, which is even and so
            // black like wedge 0, and the seam on the left does not show.
            const int v = static_cast<int>(angle / (2 * pi) * 48) % 2 == 0 ? 0 : 255;
            return {v, v, v};
        }
        if (radius < 102)
            return {255, 255, 255};
        // A grid on mid grey fills the rest.
        if (x % 32 == 0 || y % 32 == 0 || x == 319 || y == 255)
            return {230, 230, 230};
        // The ground between the grid lines. The lines repeat every 32 pixels from 0; columns 319
        // and 255 for rows are tested by name above because the next multiples, 320 and 256, fall
        // just outside the card.
        return {110, 110, 120};
    });
}

forms::Picture QslLabelPicture()
{
    const int width = 250, height = 96;
    const Rgb orange{255, 128, 0}, frameBlue{0, 0, 213}, lineRed{213, 0, 0};
    // Distance of (x, y) outside a rounded rectangle inset by `inset` with corner radius `r`.
    auto onRoundedLine = [&](int x, int y, int inset, int r) {
        const double left = inset + r, right = width - 1 - inset - r;
        const double top = inset + r, bottom = height - 1 - inset - r;
        // The nearest point of the inner rectangle, whose corners are the centres of the rounded
        // corners. A pixel is on the line when its distance from that point is close to r.
        const double cx = std::clamp<double>(x, left, right), cy = std::clamp<double>(y, top, bottom);
        const double d = std::hypot(x - cx, y - cy);
        // With inset 3 and radius 8, the pixel at x = 3 halfway down is 8 from the inner edge at
        // 11 and is drawn; x = 2 and x = 4 are off by 1 and are not. Straight sides are thus one
        // pixel wide, while the 0.75 lets the corners join up.
        return std::fabs(d - r) < 0.75;
    };
    return paintPicture(width, height, [&](int x, int y) -> Rgb {
        if (x == 0 || y == 0 || x == width - 1 || y == height - 1)
            return frameBlue;
        if (onRoundedLine(x, y, 3, 8))
            return lineRed;
        // Orange at the edges, white at the centre.
        const double ex = (x - (width - 1) / 2.0) / ((width - 1) / 2.0);
        // Both offsets run from -1 to 1 across the label, so the shading follows an ellipse that
        // fits the label and not a circle.
        const double ey = (y - (height - 1) / 2.0) / ((height - 1) / 2.0);
        // 1 at the centre and 0 on the ellipse through the middles of the sides. Corners would
        // give about -0.41 and are held at 0, which is plain orange.
        const double whiteness = std::clamp(1.0 - std::sqrt(ex * ex + ey * ey), 0.0, 1.0);
        // Each part moves from orange towards 255 by the whiteness: 0.5 gives {255, 192, 128}.
        return {clampByte(orange.r + (255 - orange.r) * whiteness), clampByte(orange.g + (255 - orange.g) * whiteness),
                clampByte(orange.b + (255 - orange.b) * whiteness)};
    });
}

// The hand closes the page's lower edge. A gap in that outline would let the fill into the page
// and make its white paper see-through.
forms::Picture DragIconCarry()
{
    return iconFromRows({
        "................................",
        ".........###########............",
        ".........#.........##...........",
        ".........#.ggggg...#.#..........",
        ".........#.........####.........",
        ".........#.gggggggg...#.........",
        ".........#............#.........",
        ".........#.gggggggg...#.........",
        ".........#............#.........",
        ".........#.ggggggg....#.........",
        ".........#............#.........",
        ".........#.gggggggg...#.........",
        ".........#............#.........",
        ".......##s##.##.##....#.........",
        "......#ss#ss#ss#ss#...#.........",
        "......#ss#ss#ss#ss#####.........",
        "......#ss#ss#ss#ss#.............",
        "...##.#ssssssssssS#.............",
        "..#ss##ssssssssssS#.............",
        "..#sss#ssssssssssS#.............",
        "...#sssssssssssssS#.............",
        "....#ssssssssssssS#.............",
        ".....#sssssssssssS#.............",
        "......#sssssssssS#..............",
        ".......#sssssssS#...............",
        "........#ssssssS#...............",
        "........#ssssssS#...............",
        "........#ssssssS#...............",
        "........#########...............",
        "................................",
        "................................",
        "................................",
    });
}

// The page has its own bottom line here, as the hand no longer touches it. The blank row between
// the two and the gaps between the fingers are open to the border and are left out.
forms::Picture DragIconRelease()
{
    return iconFromRows({
        "..............###########.......",
        "..............#.........##......",
        "..............#.ggggg...#.#.....",
        "..............#.........####....",
        "..............#.gggggggg...#....",
        "..............#............#....",
        "..............#.gggggggg...#....",
        "..............#............#....",
        "..............#.ggggggg....#....",
        "..............##############....",
        "................................",
        "....##..##..##..................",
        "...#ss##ss##ss#.##..............",
        "...#ss#ss#ss#ss#ss#.............",
        "...#ss#ss#ss#ss#ss#.............",
        "...#ss#ss#ss#ss#ss#.............",
        "...#ss#ss#ss#ss#ss#.............",
        "...#ssssssssssssssS#............",
        "...#sssssssssssssssS#.##........",
        "...#sssssssssssssssS#sss#.......",
        "...#sssssssssssssssSsss#........",
        "....#sssssssssssssssss#.........",
        ".....#ssssssssssssssS#..........",
        "......#sssssssssssSS#...........",
        ".......#sssssssssS#.............",
        "........#ssssssssS#.............",
        "........#ssssssssS#.............",
        "........#ssssssssS#.............",
        "........###########.............",
        "................................",
        "................................",
        "................................",
    });
}

// The frame is closed all round, so the blanks between the letters and the blue lines come out
// white, while the ground around the frame and the red arrow is left out.
forms::Picture DragIconText()
{
    return iconFromRows({
        "................................",
        "................................",
        "....########################....",
        "....#......................#....",
        "....#.####..#...#..####....#....",
        "....#..#....#...#..#.......#....",
        "....#..#.....#.#...###.....#....",
        "....#..#......#....#.......#....",
        "....#..#......#....####....#....",
        "....#......................#....",
        "....#.bbbbbbbbbbbbbbbbbbbb.#....",
        "....#......................#....",
        "....#.bbbbbbbbbbbbbbb......#....",
        "....#......................#....",
        "....########################....",
        "................................",
        "...............#................",
        "...............##...............",
        "...............#r#..............",
        "...............#rr#.............",
        "...............#rrr#............",
        "...............#rrrr#...........",
        "...............#rrrrr#..........",
        "...............#rrrrrr#.........",
        "...............#rrr####.........",
        "...............#r#r#............",
        "...............##.#r#...........",
        "...................#r#..........",
        "....................##..........",
        "................................",
        "................................",
        "................................",
    });
}

// The handle's opening is enclosed and turns white, though its sides meet only at corners. The gap
// between the bucket and the blue stream is open below, so it is left out.
forms::Picture FillPointerIcon()
{
    return iconFromRows({
        "................................",
        "..........####..................",
        ".........#....#.................",
        "........#......#................",
        ".......##########...............",
        "......#ggggggggg#...............",
        ".....#ggggggggggg#..............",
        "....#ggggggggggggg#.............",
        "...#ggggggggggggggg#............",
        "...#gggggggggggggggg#...........",
        "....#ggggggggggggggbb#..........",
        ".....#gggggggggggggbbb#.........",
        "......#gggggggggggg#bbb#........",
        ".......#gggggggggg#..bbb#.......",
        "........#gggggggg#....bb#.......",
        ".........#gggggg#.....bb#.......",
        "..........######......bb#.......",
        "......................bb#.......",
        ".....................bbbb#......",
        ".....................bbbb#......",
        "......................##........",
        "................................",
        "................................",
        "................................",
        "................................",
        "................................",
        "................................",
        "................................",
        "................................",
        "................................",
        "................................",
        "................................",
    });
}

forms::Picture DeleteTargetPicture()
{
    // A grey bin with a lid and ribs; the rest is left out.
    const forms::Picture bin = paintPicture(24, 24, [](int x, int y) -> Rgb {
        const Rgb clear = kTransparent, dark{40, 40, 40}, grey{150, 150, 150};
        if (y == 2 && x >= 9 && x <= 14)
            return dark;   // handle
        if (y >= 3 && y <= 5 && x >= 3 && x <= 20)
            return (y == 3 || x == 3 || x == 20 || y == 5) ? dark : grey;   // lid
        if (y >= 6 && y <= 21) {
            // Whole-number division gives inset 5 for rows 6 to 13 and 6 for rows 14 to 21. The
            // right side is mirrored at 23 - inset, so the body spans 5 to 18 and then 6 to 17.
            const int inset = (y - 6) / 8 + 5;   // the bin narrows downwards
            if (x < inset || x > 23 - inset)
                return clear;
            if (x == inset || x == 23 - inset || y == 21)
                return dark;
            // Ribs are counted from the left side, so they move in with it: columns 9, 13 and 17
            // above, 10 and 14 below.
            return (x - inset) % 4 == 0 ? dark : grey;   // ribs
        }
        return clear;
    });
    return bin.withTransparentColour(kTransparentRef);
}

// clang-format on

} // namespace pictavo
