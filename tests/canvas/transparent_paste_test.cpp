// The two colour-keyed composites: the mask composite on bare gdi bitmaps, and the floating overlay
// drawn by turntransparent onto the canvas.

#include <string>
#include <vector>

#include "canvas_fixture.h"
#include "picture/mask_bitmap.h"

namespace canvas_test {
namespace {

// A bitmap in a memory DC, drawn from rows of letters: K key colour, R red, B blue, G green, W white.
struct Bitmap {
    // The first row gives the width, so there must be at least one row and the others must be no
    // shorter. The bitmap has to be selected into the DC before SetPixel can write to it, and the
    // object it replaces is kept for the destructor.
    explicit Bitmap(const std::vector<std::string>& rows)
        : width(static_cast<int>(rows[0].size())),
          height(static_cast<int>(rows.size()))
    {
        dc = gdi::CreateCompatibleDC(0);
        // No initial bits are passed, so the content is undefined until the loop below has set
        // each pixel.
        bitmap = gdi::CreateBitmap(width, height, 1, 32, nullptr);
        old = gdi::SelectObject(dc, bitmap);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                gdi::SetPixel(dc, x, y, colourOf(rows[y][x]));
    }
    // The order matters: GDI does not delete a bitmap that is still selected into a DC, so the old
    // object goes back first.
    ~Bitmap()
    {
        gdi::SelectObject(dc, old);
        gdi::DeleteObject(bitmap);
        gdi::DeleteDC(dc);
    }
    // The struct owns its GDI handles, and a copy would release the same ones a second time.
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    // Letters other than K, R, B and G give white, so a mistyped letter in a table becomes a white
    // pixel and not an error.
    static gdi::COLORREF colourOf(char c)
    {
        switch (c) {
        case 'K': return gdi::RGB(1, 1, 1);
        case 'R': return kRed;
        case 'B': return kBlue;
        case 'G': return kGreen;
        default: return kWhite;
        }
    }
    // The reverse of colourOf, which lets a failed comparison print the picture as letters. A
    // colour outside the five, such as a blended one, appears as a question mark and can never
    // match an expected row.
    std::vector<std::string> rows() const
    {
        std::vector<std::string> out;
        for (int y = 0; y < height; ++y) {
            std::string row;
            for (int x = 0; x < width; ++x) {
                const gdi::COLORREF c = gdi::GetPixel(dc, x, y);
                row += c == colourOf('K') ? 'K'
                       : c == kRed        ? 'R'
                       : c == kBlue       ? 'B'
                       : c == kGreen      ? 'G'
                       : c == kWhite      ? 'W'
                                          : '?';
            }
            out.push_back(row);
        }
        return out;
    }

    int width, height;
    gdi::HDC dc = 0;
    gdi::HBITMAP bitmap = 0;
    gdi::HGDIOBJ old = 0;
};

// The key must equal the colour that the letter K draws; if one is changed without the other, the
// K pixels would be copied like any other colour.
constexpr gdi::COLORREF kKey = gdi::RGB(1, 1, 1);

TEST(MaskComposite, KeyColouredSourcePixelsShowTheBackground)
{
    struct Case {
        const char* name;
        std::vector<std::string> source;
        // Both corners count, so {0, 0, 3, 2} takes 4 x 3 pixels. In the moved case {1, 1, 3, 2}
        // takes KKB and BBK. Placed at (2, 1), the first row leaves a B at column 4 and the second
        // leaves two at columns 2 and 3.
        gdi::RECT rect; // inclusive
        float x, y;
        std::vector<std::string> expected;
    };
    const std::vector<std::string> background = {
        "GGGGGG",
        "GGGGGG",
        "GGGGGG",
        "GGGGGG",
    };
    // A position of (2.5, 0.5) rounds to (2, 0), not (3, 1). At x = -1 the first source column
    // falls off the canvas, so on row 3 just the B of RB arrives, at column 0; the source's second
    // row would be row 4 and is lost.
    const Case cases[] = {
        {"whole source at the origin",
         {"KRRK", "RKKB", "KBBK"},
         {0, 0, 3, 2},
         0,
         0,
         {"GRRGGG", "RGGBGG", "GBBGGG", "GGGGGG"}},
        {"part of the source, moved",
         {"KRRK", "RKKB", "KBBK"},
         {1, 1, 3, 2},
         2,
         1,
         {"GGGGGG", "GGGGBG", "GGBBGG", "GGGGGG"}},
        {"no key colour in the source: a plain copy",
         {"RB", "BR"},
         {0, 0, 1, 1},
         4,
         2,
         {"GGGGGG", "GGGGGG", "GGGGRB", "GGGGBR"}},
        {"destination x rounds half to even",
         {"R"},
         {0, 0, 0, 0},
         2.5f,
         0.5f,
         {"GGRGGG", "GGGGGG", "GGGGGG", "GGGGGG"}},
        // The inclusive rectangle one past the source's edge: nothing from outside the source lands.
        {"rectangle past the source's edge",
         {"RR", "RR"},
         {0, 0, 2, 2},
         1,
         1,
         {"GGGGGG", "GRRGGG", "GRRGGG", "GGGGGG"}},
        {"destination partly off the canvas",
         {"RB", "BR"},
         {0, 0, 1, 1},
         -1,
         3,
         {"GGGGGG", "GGGGGG", "GGGGGG", "BGGGGG"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bitmap canvas(background);
        Bitmap source(c.source);
        // Blue differs from the key colour, so a composite that set the source's background colour
        // for its mask and left it there would be noticed. SetBkColor returns the former colour,
        // which is put back at the end of the pass.
        const gdi::COLORREF before = gdi::SetBkColor(source.dc, kBlue);
        // The canvas DC is given as both the first and the second argument, so the function has to
        // work when the two are the same DC.
        pictavo::MakeMaskBitmap(canvas.dc, canvas.dc, source.dc, c.rect, c.x, c.y, kKey);
        EXPECT_EQ(canvas.rows(), c.expected);
        EXPECT_EQ(gdi::GetBkColor(source.dc), kBlue) << "the source's background colour is put back";
        gdi::SetBkColor(source.dc, before);
    }
}

// These tests call turntransparent directly, without SET. It takes the overlay from Picture2,
// scales it into Picture22 by gPasteSize and draws it on Picture1 at the text position.
// Persistence decides where the result goes: when on, it enters the image; when off, it is just
// shown.
class FloatingOverlay : public CanvasFixture {
protected:
    // An overlay of the canvas's shape: red, with its top-left quarter in the key colour white.
    void setOverlay(gdi::COLORREF colour)
    {
        ui.Picture2.setPicture(withPatch(320, 256, colour, 0, 0, 160, 128, kWhite));
    }
};

// The height is four fifths of 120, that is 96, and 4 pixels less on each side measure gives 116 x
// 92. The key quarter covers half of the painted 112 x 96, so columns 0 to 55 and rows 0 to 47
// stay grey.
TEST_F(FloatingOverlay, IsScaledIntoPicture22AndDrawnKeyedAtThePlacementPoint)
{
    setCanvas(plain(320, 256, kGrey));
    setOverlay(kRed);
    state.canvas.gPasteSize = 120;
    state.canvas.gTextX = 100;
    state.canvas.gTextY = 50;
    pictavo::canvas_ops::persistenceOn(ui.Picture1);
    picture->turntransparent();
    pictavo::canvas_ops::persistenceOff(ui.Picture1);

    // 120 x 96 outside, 116 x 92 inside; the overlay is painted 112 x 96 into it.
    EXPECT_EQ(ui.Picture22.Picture().pixelWidth(), 116);
    EXPECT_EQ(ui.Picture22.Picture().pixelHeight(), 92);
    const int x = 100, y = 50;
    EXPECT_EQ(imagePixel(x, y), kGrey) << "key-coloured quarter left out";
    // Offset (55, 47) is the last key pixel. The next two checks step to column 56 and to row 48,
    // the first red ones in each direction.
    EXPECT_EQ(imagePixel(x + 55, y + 47), kGrey);
    EXPECT_EQ(imagePixel(x + 56, y), kRed);
    EXPECT_EQ(imagePixel(x, y + 48), kRed);
    EXPECT_EQ(imagePixel(x + 111, y + 91), kRed);
    EXPECT_EQ(imagePixel(x + 60, y + 92), kGrey) << "the bottom four rows are cut";
    EXPECT_EQ(imagePixel(x - 1, y + 60), kGrey);
    EXPECT_EQ(imagePixel(x + 116, y + 60), kGrey);
}

TEST_F(FloatingOverlay, ColumnsPastTheStretchedOverlayShowNoEarlierOverlay)
{
    setCanvas(plain(320, 256, kGrey));
    state.canvas.gTextX = 100;
    state.canvas.gTextY = 50;
    pictavo::canvas_ops::persistenceOn(ui.Picture1);
    // A wide overlay first fills all of Picture22; a later one covers only 112 of its 116 columns.
    state.canvas.gPasteSize = 130;
    ui.Picture2.setPicture(plain(320, 256, kBlue));
    picture->turntransparent();
    // The blue overlay was drawn with persistence on, so the canvas must be made grey again;
    // otherwise its blue would be mistaken for a remainder in Picture22.
    ui.Picture1.setPicture(plain(320, 256, kGrey));
    state.canvas.gPasteSize = 120;
    setOverlay(kRed);
    picture->turntransparent();
    // Row 70 is 20 rows into the overlay. The second overlay does not reach columns 112 to 115, so
    // blue there would be left over from the first one.
    for (int column = 112; column < 116; ++column)
        EXPECT_EQ(imagePixel(100 + column, 70), kGrey) << "column " << column;
    EXPECT_EQ(imagePixel(100 + 111, 70), kRed);
}

// The halves 150.5 and 151.5 go to the even neighbours 150 and 152, where rounding halves up would
// give 151 for the first. The red part reaches the overlay's right edge, so offsets 55 and 56 mark
// exactly where the drawing ends.
TEST_F(FloatingOverlay, PlacementPointRoundsHalfToEven)
{
    struct Case {
        float x;
        int left;
    };
    const Case cases[] = {{150.5f, 150}, {151.5f, 152}, {10.4f, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        setCanvas(plain(320, 256, kGrey));
        ui.Picture2.setPicture(withPatch(320, 256, kWhite, 8, 8, 312, 240, kRed));
        state.canvas.gPasteSize = 60;
        state.canvas.gTextX = c.x;
        state.canvas.gTextY = 20;
        pictavo::canvas_ops::persistenceOn(ui.Picture1);
        picture->turntransparent();
        pictavo::canvas_ops::persistenceOff(ui.Picture1);
        // 60 wide: a 56 x 44 drawing area, the overlay painted 56 x 48 into it.
        EXPECT_EQ(ui.Picture22.Picture().pixelWidth(), 56);
        EXPECT_EQ(imagePixel(c.left + 10, 40), kRed);
        EXPECT_EQ(imagePixel(c.left + 55, 40), kRed);
        EXPECT_EQ(imagePixel(c.left + 56, 40), kGrey);
        EXPECT_EQ(imagePixel(c.left - 1, 40), kGrey);
    }
}

// The area would reach x = 280 + 116 = 396 and y = 230 + 92 = 322, so 40 columns and 26 rows are
// visible. The canvas corner is at offset (39, 25), well past the thin key margin at the overlay's
// left and top. The image must not grow to hold the rest.
TEST_F(FloatingOverlay, PastTheCanvasEdgesOnlyTheVisiblePartIsDrawn)
{
    setCanvas(plain(320, 256, kGrey));
    ui.Picture2.setPicture(withPatch(320, 256, kWhite, 8, 8, 312, 248, kRed));
    state.canvas.gPasteSize = 120;
    state.canvas.gTextX = 280;
    state.canvas.gTextY = 230;
    pictavo::canvas_ops::persistenceOn(ui.Picture1);
    picture->turntransparent();
    pictavo::canvas_ops::persistenceOff(ui.Picture1);
    EXPECT_EQ(imagePixel(319, 255), kRed);
    EXPECT_EQ(imagePixel(279, 255), kGrey);
    EXPECT_EQ(ui.Picture1.Image().pixelWidth(), 320);
    EXPECT_EQ(ui.Picture1.Image().pixelHeight(), 256);
}

TEST_F(FloatingOverlay, APreviewWithPersistenceOffVanishesWithClear)
{
    setCanvas(plain(320, 256, kGrey));
    setOverlay(kRed);
    state.canvas.gTextX = 100;
    state.canvas.gTextY = 50;
    // Persistence was not switched on, so the overlay is on screen but not in the image, and clear
    // can wipe it. The checked point is at offset (80, 60), outside the key quarter.
    picture->turntransparent();
    EXPECT_EQ(shownPixel(100 + 80, 50 + 60), kRed);
    EXPECT_EQ(imagePixel(100 + 80, 50 + 60), kGrey);
    pictavo::canvas_ops::clear(ui.Picture1);
    EXPECT_EQ(shownPixel(100 + 80, 50 + 60), kGrey);
}

} // namespace
} // namespace canvas_test
