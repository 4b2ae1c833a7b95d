// Picture boxes: the persistent image and the transient layer, Cls, committing the drawn image,
// exact pixels, PaintPicture with mirroring and clipping, and Print with a selected font.

#include <algorithm>

#include "fixture.h"
#include "platform/gdi/gdi.h"

namespace formstest {
namespace {

// Red sits in the low byte of a colour and blue in the high one, so 0x0000FF is red and 0xFF0000
// is blue.
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kRed = 0x0000FF;
constexpr Colour kBlue = 0xFF0000;

class Box : public EveryKind {
protected:
    PictureBox& pic = c<PictureBox>("Picture1"); // 164 x 132 with a 2-pixel border: 160 x 128 inside

    // Reads the persistent image through the device context, while Point() reads what shows on the
    // box. Comparing the two tells which layer a drawing went to.
    Colour imagePixel(int x, int y) { return gdi::GetPixel(pic.hDC(), x, y); }
};

TEST_F(Box, InsideSizeAndScaleFollowTheBorder)
{
    EXPECT_FLOAT_EQ(pic.ScaleWidth(), 160);
    EXPECT_FLOAT_EQ(pic.ScaleHeight(), 128);
    EXPECT_EQ(pic.Image().pixelWidth(), 160);
    // Without a border its 2 pixels on either side join the inside: 160 + 2 * 2 = 164.
    pic.setBorderStyle(0);
    EXPECT_FLOAT_EQ(pic.ScaleWidth(), 164);
    pic.setScaleWidth(320);
    EXPECT_EQ(pic.ScaleMode(), vbUser);
    EXPECT_FLOAT_EQ(pic.ScaleWidth(), 320);
    pic.setScaleMode(vbTwips);
    EXPECT_FLOAT_EQ(pic.ScaleWidth(), 164 * 15);
}

TEST_F(Box, PersistentDrawingStaysAndTransientDrawingVanishes)
{
    pic.setAutoRedraw(true);
    pic.PSet(5, 5, kRed);
    EXPECT_EQ(pic.Point(5, 5), static_cast<long>(kRed));
    EXPECT_EQ(imagePixel(5, 5), kRed) << "persistent drawing is in the image";

    pic.setAutoRedraw(false);
    int paints = 0;
    // Drawing and reading back a pixel must not raise Paint; the one event counted below belongs
    // to Refresh.
    pic.Paint = [&] { ++paints; };
    pic.PSet(6, 6, kBlue);
    EXPECT_EQ(pic.Point(6, 6), static_cast<long>(kBlue)) << "seen on the screen";
    EXPECT_EQ(imagePixel(6, 6), kWhite) << "but not in the image";
    pic.Refresh();
    EXPECT_EQ(pic.Point(6, 6), static_cast<long>(kWhite)) << "a repaint shows the image again";
    EXPECT_EQ(pic.Point(5, 5), static_cast<long>(kRed));
    EXPECT_EQ(paints, 1);

    pic.PSet(7, 7, kBlue);
    pic.setCurrentX(40);
    pic.Cls(); // with AutoRedraw off, only the transient drawing goes
    EXPECT_EQ(pic.Point(7, 7), static_cast<long>(kWhite));
    EXPECT_EQ(pic.Point(5, 5), static_cast<long>(kRed));
    EXPECT_FLOAT_EQ(pic.CurrentX(), 0);

    // With AutoRedraw on, Cls reaches the image as well, so the red pixel that outlived the last
    // Cls goes too.
    pic.setAutoRedraw(true);
    pic.Cls();
    EXPECT_EQ(pic.Point(5, 5), static_cast<long>(kWhite));
    EXPECT_EQ(imagePixel(5, 5), kWhite);
}

TEST_F(Box, CommittingTheImageMakesItTheBackgroundThatClsKeeps)
{
    pic.setAutoRedraw(true);
    pic.Line(0, 0, 9, 0, kRed);
    // The image as it is now, with only row 0 drawn, becomes the background. What is drawn later
    // goes to the live image alone.
    pic.setPicture(pic.Image());
    const gdi::HBITMAP committed = pic.Picture().Handle();
    EXPECT_NE(committed, pic.Image().Handle()) << "the background is a copy, not the live image";
    pic.Line(0, 1, 9, 1, kBlue);
    EXPECT_EQ(gdi::GetPixel(pic.hDC(), 3, 1), kBlue);
    pic.Cls();
    EXPECT_EQ(pic.Point(3, 0), static_cast<long>(kRed)) << "committed drawing survives Cls";
    EXPECT_EQ(pic.Point(3, 1), static_cast<long>(kWhite)) << "uncommitted drawing does not";

    auto& image = c<ImageBox>("Image1");
    image.setPicture(pic.Picture());
    EXPECT_EQ(image.Picture().Handle(), committed) << "assigning a picture shares it";
    pic.PSet(50, 50, kRed);
    pic.setBackColor(kBlue);
    EXPECT_EQ(pic.Point(50, 50), static_cast<long>(kWhite)) << "a new BackColor clears, the picture stays";
    // An empty picture takes the background away. BackColor is blue already, yet after these two
    // calls the blue must show.
    pic.setPicture(Picture());
    pic.setBackColor(kBlue);
    EXPECT_EQ(pic.Point(50, 50), static_cast<long>(kBlue)) << "without a picture it clears to the colour";
    EXPECT_EQ(pic.BackColor(), kBlue);
}

TEST_F(Box, PointOutsideIsMinusOne)
{
    // Valid pixels run from 0 to 159 and 0 to 127, so 160 and 128 are the first ones outside.
    // Naming the first pair's type lets the others be bare braces.
    for (auto [x, y] : {std::pair{-1.0f, 0.0f}, {0.0f, -1.0f}, {160.0f, 0.0f}, {0.0f, 128.0f}, {1e9f, 1e9f}})
        EXPECT_EQ(pic.Point(x, y), -1) << x << "," << y;
    EXPECT_NE(pic.Point(159, 127), -1);
}

TEST_F(Box, LinesAndBoxesAreExactAndInclusive)
{
    pic.setAutoRedraw(true);
    // Both corners belong to the box: columns 10 to 14 and rows 10 to 12 give 5 * 3 = 15 pixels.
    pic.Line(10, 10, 14, 12, kRed, LineBox::BF);
    int red = 0;
    for (int y = 8; y < 16; ++y)
        for (int x = 8; x < 18; ++x)
            red += imagePixel(x, y) == kRed;
    EXPECT_EQ(red, 5 * 3);
    EXPECT_FLOAT_EQ(pic.CurrentX(), 14);

    pic.Cls();
    pic.Line(20, 20, 24, 24, kRed, LineBox::B);
    EXPECT_EQ(imagePixel(20, 20), kRed);
    EXPECT_EQ(imagePixel(24, 24), kRed);
    EXPECT_EQ(imagePixel(22, 22), kWhite);
    EXPECT_EQ(imagePixel(25, 24), kWhite);

    // XOR drawn twice restores; invert ignores the colour.
    pic.setDrawMode(vbXorPen);
    // White 0xFFFFFF xor red 0x0000FF gives 0xFFFF00, and xor with red once more gives white
    // again.
    pic.Line(30, 30, 40, 30, kRed);
    EXPECT_EQ(imagePixel(35, 30), 0xFFFF00u);
    pic.Line(30, 30, 40, 30, kRed);
    EXPECT_EQ(imagePixel(35, 30), kWhite);
    pic.setDrawMode(vbInvert);
    pic.PSet(50, 50, kRed);
    EXPECT_EQ(imagePixel(50, 50), 0x000000u);
    EXPECT_THROW(pic.setDrawMode(17), Error);
}

TEST_F(Box, DrawingNeverLeavesTheImage)
{
    pic.setAutoRedraw(true);
    pic.Line(-1000, -1000, 1000, 1000, kRed);
    pic.Circle(80, 64, 5000, kRed);
    pic.PSet(-5, 400, kRed);
    // The box is drawn last and covers the entire image after clipping, so both far corners must
    // be blue whatever the calls before left.
    pic.Line(-50, -50, 500, 500, kBlue, LineBox::BF);
    EXPECT_EQ(imagePixel(0, 0), kBlue);
    EXPECT_EQ(imagePixel(159, 127), kBlue);
    EXPECT_EQ(pic.Image().pixelWidth(), 160);
}

// A 4 x 2 source whose every pixel differs.
Picture numberedPicture()
{
    Picture p = Picture::create(4, 2, 0);
    const gdi::PixelView v = gdi::LockBitmap(p.Handle());
    // Row 0 holds the colours 1 to 4 and row 1 holds 11 to 14; the pixel at x 2, y 1 gets 1 + 2 +
    // 10 = 13.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            v.pixels[y * v.stride + x] = gdi::ColourToPixel(static_cast<Colour>(1 + x + 10 * y));
    return p;
}

TEST_F(Box, PaintPictureMirrorsWithNegativeSizesAndClips)
{
    pic.setAutoRedraw(true);
    const Picture src = numberedPicture();
    struct Case {
        const char* name;
        float x, y, w, h;
        // Where a source value is empty, the whole picture counts: the plain copy passes none of
        // the four and gets all 4 x 2 pixels.
        std::optional<float> sx, sy, sw, sh;
        int atX, atY;     // where to read back
        const char* row0; // colour numbers of the 4 pixels from atX on row atY ("." = background)
    };
    // A negative size runs back from the given edge: x 4 with width -4 covers columns 3 to 0, so
    // the row reads 4321, and mirroring both source and target cancels out. Clipping drops pixels
    // without shifting the rest: at x -2 the colours 1 and 2 fall off and 3 and 4 land on columns
    // 0 and 1.
    const Case cases[] = {
        {"copy", 0, 0, 4, 2, {}, {}, {}, {}, 0, 0, "1234"},
        {"second row", 0, 0, 4, 2, {}, {}, {}, {}, 0, 1, "ABCD"},
        {"mirror across", 4, 0, -4, 2, {}, {}, {}, {}, 0, 0, "4321"},
        {"mirror down", 0, 2, 4, -2, {}, {}, {}, {}, 0, 0, "ABCD"},
        {"mirrored source", 0, 0, 4, 2, 4, {}, -4, {}, 0, 0, "4321"},
        {"both mirrored is plain", 4, 0, -4, 2, 4, {}, -4, {}, 0, 0, "1234"},
        {"stretched twice", 0, 0, 8, 2, {}, {}, {}, {}, 0, 0, "1122"},
        {"source part", 0, 0, 2, 1, 1, 1, 2, 1, 0, 0, "BC.."},
        {"clipped left", -2, 0, 4, 2, {}, {}, {}, {}, 0, 0, "34.."},
        {"clipped right", 158, 0, 4, 2, {}, {}, {}, {}, 156, 0, "..12"},
    };
    // Colour 3 becomes '3' and 13 becomes 'C', the third letter from 11 on. White must be tested
    // first, because it is also above 11.
    const auto decode = [](Colour colour) -> char {
        if (colour == kWhite)
            return '.';
        return colour >= 11 ? static_cast<char>('A' + colour - 11) : static_cast<char>('0' + colour);
    };
    for (const Case& pc : cases) {
        // Without clearing, pixels of the case before would stand where this one expects
        // background.
        pic.Cls();
        pic.PaintPicture(src, pc.x, pc.y, pc.w, pc.h, pc.sx, pc.sy, pc.sw, pc.sh);
        std::string row;
        for (int i = 0; i < 4; ++i)
            row += decode(imagePixel(pc.atX + i, pc.atY));
        EXPECT_EQ(row, pc.row0) << pc.name;
    }
    EXPECT_THROW(pic.PaintPicture(Picture(), 0, 0), Error) << "no picture";
    // The last case painted only columns 158 and 159, so the pixel at 0,0 is still white when
    // colour 1 is xored into it.
    pic.PaintPicture(src, 0, 0, 4, 2, {}, {}, {}, {}, gdi::SRCINVERT);
    EXPECT_EQ(imagePixel(0, 0), kWhite ^ 1u);
}

TEST_F(Box, PaintPictureOfItsOwnImage)
{
    pic.setAutoRedraw(true);
    pic.PSet(0, 0, kRed);
    // Source columns 0 and 1 overlap target columns 1 and 2. Reading a column after it was written
    // would carry the red on to column 2.
    pic.PaintPicture(pic.Image(), 1, 0, 2, 1, 0, 0, 2, 1);
    EXPECT_EQ(imagePixel(1, 0), kRed);
    EXPECT_EQ(imagePixel(2, 0), kWhite);
}

// The height in pixels of the ink in rows [top, bottom).
int inkHeight(PictureBox& pic, int top, int bottom)
{
    // Both stay -1 when no row has ink, which gives a height of 0.
    int first = -1, last = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < 160; ++x)
            if (gdi::GetPixel(pic.hDC(), x, y) != kWhite) {
                // One inked pixel settles a row. Blank rows between the first and the last inked
                // one still count towards the height.
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return first < 0 ? 0 : last - first + 1;
}

TEST_F(Box, PrintUsesTheFontSelectedIntoItsDeviceContextElseItsOwn)
{
    pic.setAutoRedraw(true);
    pic.setForeColor(0);
    pic.setFontSize(8);
    pic.Print("H");
    const int small = inkHeight(pic, 0, 64);
    EXPECT_GT(small, 3);
    EXPECT_NEAR(pic.CurrentY(), pic.TextHeight("H"), 0.01) << "Print moves to the next line";
    EXPECT_FLOAT_EQ(pic.CurrentX(), 0);

    const gdi::HFONT big =
        gdi::CreateFontA(-40, 0, 0, 0, gdi::FW_NORMAL, 0, 0, 0, gdi::DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
    const gdi::HGDIOBJ old = gdi::SelectObject(pic.hDC(), big);
    pic.setCurrentX(0);
    // The large text starts at row 64, below the small one, so the two heights can be measured
    // apart.
    pic.setCurrentY(64);
    pic.Print("H", PrintEnd::StayOnLine);
    const int large = inkHeight(pic, 64, 128);
    EXPECT_GT(large, 2 * small) << "the selected font wins";
    EXPECT_NEAR(pic.CurrentX(), pic.TextWidth("H"), 0.01) << "a trailing ; stays on the line";

    // The box's font has to be back before the next Print, and a font still selected could not be
    // deleted.
    gdi::SelectObject(pic.hDC(), old);
    pic.Cls();
    pic.Print("H");
    EXPECT_EQ(inkHeight(pic, 0, 64), small) << "back to the box's font";
    gdi::DeleteObject(big);
}

TEST_F(Box, AFontSelectedForTransientPrintingCanBeDeletedAfterwards)
{
    pic.setAutoRedraw(false);
    // The 900 is an angle in tenths of a degree, so the text runs upwards.
    const gdi::HFONT font =
        gdi::CreateFontA(-20, 0, 900, 0, gdi::FW_BOLD, 0, 0, 0, gdi::DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
    const gdi::HGDIOBJ old = gdi::SelectObject(pic.hDC(), font);
    pic.setCurrentX(60);
    pic.setCurrentY(60);
    pic.Print("Rotated");
    gdi::SelectObject(pic.hDC(), old);
    // A selected font cannot be deleted, so success shows that printing on the transient layer
    // left it selected nowhere.
    EXPECT_NE(gdi::DeleteObject(font), 0);
    pic.setFontSize(14); // a new box font replaces the old one in both layers
    pic.Print("again");
}

TEST_F(Box, PrintWithAnOpaqueBackgroundFillsTheTextCellWithBackColor)
{
    pic.setAutoRedraw(true);
    pic.setBackColor(kBlue); // clears to blue
    pic.Line(0, 0, 159, 127, kWhite, LineBox::BF);
    pic.setForeColor(kRed);
    pic.setFontTransparent(false);
    pic.setCurrentX(0); // Line moved the print position to its end
    pic.setCurrentY(0);
    pic.Print("     "); // five blanks paint a box in the back colour
    EXPECT_EQ(imagePixel(3, 3), kBlue);
    const int cellRight = static_cast<int>(pic.TextWidth("     "));
    EXPECT_EQ(imagePixel(cellRight + 2, 3), kWhite) << "only the text cell";

    pic.Line(0, 0, 159, 127, kWhite, LineBox::BF);
    pic.setFontTransparent(true);
    pic.setCurrentX(0);
    pic.setCurrentY(0);
    pic.Print("     W");
    EXPECT_EQ(imagePixel(3, 3), kWhite) << "a transparent print leaves the background";
    bool anyRed = false;
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 20; ++y)
            anyRed |= imagePixel(x, y) == kRed;
    EXPECT_TRUE(anyRed) << "in the fore colour";
}

TEST_F(Box, FloodFillOnTheDeviceContextPaintsWithTheFillColourAndStyle)
{
    pic.setAutoRedraw(true);
    pic.Line(0, 0, 159, 127, kWhite, LineBox::BF);
    pic.Line(10, 10, 20, 20, kBlue, LineBox::B);
    struct Case {
        const char* name;
        int style;
        Colour fill;
        Colour inside;
    } cases[] = {
        {"solid paints the fill colour", vbFSSolid, kRed, kRed},
        {"a new colour is the new brush", vbFSSolid, 0x00FF00, 0x00FF00},
        {"transparent paints nothing", vbFSTransparent, kRed, kWhite},
    };
    for (const Case& c : cases) {
        // The fill below starts from white, so the inside is made white again after the case
        // before. Only 11 to 19 is redrawn; the blue border at 10 and 20 stays.
        pic.Line(11, 11, 19, 19, kWhite, LineBox::BF);
        pic.setFillStyle(c.style);
        pic.setFillColor(c.fill);
        EXPECT_NE(gdi::ExtFloodFill(pic.hDC(), 15, 15, kWhite, gdi::FLOODFILLSURFACE), 0) << c.name;
        EXPECT_EQ(imagePixel(15, 15), c.inside) << c.name;
        EXPECT_EQ(imagePixel(11, 19), c.inside) << c.name;
        EXPECT_EQ(imagePixel(10, 10), kBlue) << c.name << ": the border stays";
        EXPECT_EQ(imagePixel(5, 5), kWhite) << c.name << ": outside the border stays";
    }
}

TEST_F(Box, AHatchedBoxLeavesThePictureBetweenItsLines)
{
    pic.setAutoRedraw(true);
    pic.Line(0, 0, 159, 127, kWhite, LineBox::BF);
    pic.setFillStyle(vbCross);
    pic.setFillColor(kBlue);
    pic.Line(10, 10, 60, 60, kRed, LineBox::B);
    int blue = 0;
    int white = 0;
    // Row 30 has to run between two horizontal lines of the cross pattern: on such a line every
    // pixel would be blue.
    for (int x = 11; x < 60; ++x) {
        blue += imagePixel(x, 30) == kBlue;
        white += imagePixel(x, 30) == kWhite;
    }
    EXPECT_GT(blue, 0);
    EXPECT_GT(white, blue) << "the gaps keep the white beneath";
    EXPECT_EQ(imagePixel(10, 30), kRed);
}

} // namespace
} // namespace formstest
