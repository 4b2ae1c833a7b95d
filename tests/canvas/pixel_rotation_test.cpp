// The pixel rotation on small pictures whose every pixel differs, so that each pixel's way can be
// followed: quarter turns land exactly where the turn puts them, and places no source pixel reaches
// keep the background.

#include <functional>
#include <optional>

#include "canvas_fixture.h"
#include "picture/pixel_rotation.h"

namespace canvas_test {
namespace {

constexpr gdi::COLORREF kBackground = gdi::RGB(1, 2, 3);

// Every pixel its own colour.
gdi::COLORREF colourAt(int x, int y) { return gdi::RGB(20 + 30 * x, 20 + 30 * y, 200); }

forms::Picture numbered(int width, int height)
{
    forms::Picture p = forms::Picture::create(width, height, 0);
    const gdi::PixelView v = gdi::LockBitmap(p.Handle());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            v.pixels[y * v.stride + x] = gdi::ColourToPixel(colourAt(x, y));
    return p;
}

class PixelRotation : public CanvasFixture {
protected:
    // Source and destination take the pictures' sizes.
    void rotate(int width, int height, int destWidth, int destHeight, double angle)
    {
        forms::PictureBox& source = window.Picture3;
        forms::PictureBox& destination = window.Picture13;
        source.setPicture(numbered(width, height));
        destination.setPicture(plain(destWidth, destHeight, kBackground));
        source.setAutoRedraw(true);
        destination.setAutoRedraw(true);
        pictavo::bmp_rotate(source, destination, static_cast<float>(angle));
    }
    gdi::COLORREF result(int x, int y) const { return pixelOf(window.Picture13.Image(), x, y); }
};

TEST_F(PixelRotation, QuarterTurnsOfAPictureWiderThanTall)
{
    using Source = std::function<std::optional<std::pair<int, int>>(int x, int y)>;
    constexpr int w = 6, h = 4; // centre (3, 2)
    auto inside = [](int x, int y) -> std::optional<std::pair<int, int>> {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return std::nullopt;
        return std::make_pair(x, y);
    };
    struct Case {
        const char* name;
        double angle;
        Source source; // the source pixel that destination pixel (x, y) shows
    };
    const Case cases[] = {
        {"no turn: an exact copy", 0, [&](int x, int y) { return inside(x, y); }},
        // Anticlockwise on the screen: what lay right of the centre comes up above it.
        {"quarter turn anticlockwise", pictavo::kPi / 2, [&](int x, int y) { return inside(5 - y, x - 1); }},
        {"half turn", pictavo::kPi, [&](int x, int y) { return inside(6 - x, 4 - y); }},
        {"quarter turn clockwise", -pictavo::kPi / 2, [&](int x, int y) { return inside(y + 1, 5 - x); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rotate(w, h, w, h, c.angle);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const auto from = c.source(x, y);
                EXPECT_EQ(result(x, y), from ? colourAt(from->first, from->second) : kBackground)
                    << "at " << x << "," << y;
            }
    }
}

TEST_F(PixelRotation, ATallDestinationKeepsTheRowsBeyondItsReach)
{
    // 4 x 6: centre (2, 3), reach 2, so rows 1 to 5 are written; 4 x 7 leaves the last row too.
    for (const int height : {6, 7}) {
        SCOPED_TRACE(height);
        rotate(4, height, 4, height, 0);
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(result(x, 0), kBackground);
            for (int y = 1; y <= 5; ++y) {
                EXPECT_EQ(result(x, y), colourAt(x, y));
            }
            if (height == 7) {
                EXPECT_EQ(result(x, 6), kBackground);
            }
        }
    }
}

TEST_F(PixelRotation, AnEighthTurnTakesEachPixelFromTheTurnedPlace)
{
    // Far from the centre an eighth of a turn moves every pixel; near it the nearest source pixel
    // is the one the turn points at.
    rotate(9, 9, 9, 9, pictavo::kPi / 4);
    EXPECT_EQ(result(4, 4), colourAt(4, 4));
    // One to the right of the centre in the result comes from up-right of it in the source,
    // rounded: (4 + 0.71, 4 + 0.71) -> (5, 5).
    EXPECT_EQ(result(5, 4), colourAt(5, 5));
    // Two up: from (4 + 1.41, 4 - 1.41) -> (5, 3).
    EXPECT_EQ(result(4, 2), colourAt(5, 3));
    // The corners' sources lie outside the source.
    EXPECT_EQ(result(0, 0), kBackground);
    EXPECT_EQ(result(8, 8), kBackground);
}

} // namespace
} // namespace canvas_test
