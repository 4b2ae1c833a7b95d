// The Things list: the shape previews and their sizes, the Globe's chords, X-Hatch, the colour
// fills and the test card, with the pixels each leaves on the canvas.

#include <algorithm>

#include "common/tool_colours.h"
#include "platform/forms/simulation.h"
#include "tools_fixture.h"

namespace tools_test {
namespace {

// Chooses entries of the Things list and looks at the pixels they leave. Shapes stay previews:
// they lie on the canvas only, arm SET and start a drag, and can still be resized or recoloured.
// Colour fills, X-Hatch and the Globe go into the committed picture straight away. Whether a new
// shape starts at the centre or at gTextX and gTextY depends on gDragKind, so tests that care
// about the place set it first. The fixture's radius, aspect and picture size are the basis of the
// expected extents.
constexpr gdi::COLORREF kRed = gdi::RGB(255, 0, 0);
constexpr gdi::COLORREF kBlue = gdi::RGB(0, 0, 255);
// A COLORREF holds blue, green and red from high to low byte, so this is red 0x30, green 0x1C and
// no blue.
constexpr gdi::COLORREF kGlobeBackground = 0x001C30;

class Things : public ToolsFixture {
protected:
    Things()
    {
        f.Command47.setBackColor(pictavo::ColourSetOff);
        // Radius 100 with aspect 0.5 makes the ellipse 200 x 100.
        state.tools.gShapeRadius = 100.0;
        state.tools.gEllipseAspect = 0.5;
        state.tools.gShapePrevSize = 9;
        state.engine.gPicWidth = 320; // the TX mode's picture
        state.engine.gPicHeight = 256;
    }
    // Calls the list's handler directly, so the same entry can be chosen twice running without
    // depending on a change of the text.
    void choose(const std::string& thing)
    {
        f.Combo1.setText(thing);
        tools.Combo1_Click();
    }
    // Counts the recorded engine calls that begin with this name; whatever follows it is ignored.
    // The count only grows, so tests compare it before and after a step.
    int txDrawings() const
    {
        const auto calls = engine_->calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                              [](const std::string& c) { return c.rfind("hvxDrawDIBbmp", 0) == 0; }));
    }
    // Reads the picture behind the canvas, where an unset preview does not appear.
    gdi::COLORREF committed(int x, int y) const { return test_support::pixelOf(f.Picture1.Picture(), x, y); }
    // The outermost columns and rows of ink of colour.
    struct Extent {
        int left, top, right, bottom;
    };
    Extent extentOf(gdi::COLORREF colour) const
    {
        const Ink ink = canvas().inkOf(colour);
        // Starts inside out, so the first pixel sets all four sides. With no ink it stays at 320,
        // 256, -1, -1, and right less left is then negative.
        Extent e{320, 256, -1, -1};
        for (const auto& [x, y] : ink) {
            e.left = std::min(e.left, x);
            e.right = std::max(e.right, x);
            e.top = std::min(e.top, y);
            e.bottom = std::max(e.bottom, y);
        }
        return e;
    }
};

TEST_F(Things, ReadableControlsEachArrowClickOfTheSizeBarReshapesTheEllipse)
{
    forms::sim::chooseItem(f.Combo1, 2); // Ellipse, 200 x 100
    ASSERT_EQ(f.Combo1.Text(), "Ellipse");
    ASSERT_TRUE(f.VScroll4.Visible());
    EXPECT_GE(f.VScroll4.Width(), f.VScroll1.Width()) << "as wide as the other bars";
    const int height = extentOf(kTextColour).bottom - extentOf(kTextColour).top;
    forms::sim::clickArrow(f.VScroll4, true);
    const int taller = extentOf(kTextColour).bottom - extentOf(kTextColour).top;
    // The drawn height goes from about 100 to 111. The tolerance of 2 takes up rounding and the
    // outline.
    EXPECT_NEAR(taller, height * 10.0 / 9, 2) << "one click down: ten ninths as high";
    forms::sim::clickArrow(f.VScroll4, false);
    forms::sim::clickArrow(f.VScroll4, false);
    const int flatter = extentOf(kTextColour).bottom - extentOf(kTextColour).top;
    // 0.9 x 0.9 = 0.81, measured from the taller ellipse, so about 111 goes down to 90.
    EXPECT_NEAR(flatter, taller * 0.81, 2) << "two clicks up: nine tenths, twice";
    // The diameter of 200 and the outline's extra pixel, the same as 260 - 59 in the circle's
    // extent.
    EXPECT_EQ(extentOf(kTextColour).right - extentOf(kTextColour).left, 201) << "the width stays";
}

TEST_F(Things, ShapesArePreviewsOfTheirSizeAboutTheCentre)
{
    // The centre is (160, 128). The circle reaches from 160 - 100 = 60 to 260, and the outline
    // adds a pixel on the left: 59. The ellipse has half that height, and the box has sides of
    // 100, from 110 to 210, with a pixel of outline all round.
    struct Case {
        const char* shape;
        Extent extent;
        bool sizeBarShown;
    } cases[] = {
        {"Circle", {59, 27, 260, 228}, false},
        {"Ellipse", {59, 77, 260, 178}, true},
        {"Box", {109, 77, 211, 179}, false},
    };
    for (const Case& c : cases) {
        // The row before left a drag going, which would keep the next shape at its place; DragNone
        // sends it to the centre again.
        state.canvas.gDragKind = pictavo::DragNone;
        // The box takes its height from the bar, so each row starts from the same position.
        f.VScroll4.setValue(9);
        choose(c.shape);
        const Extent e = extentOf(kTextColour);
        EXPECT_EQ(e.left, c.extent.left) << c.shape;
        EXPECT_EQ(e.top, c.extent.top) << c.shape;
        EXPECT_EQ(e.right, c.extent.right) << c.shape;
        EXPECT_EQ(e.bottom, c.extent.bottom) << c.shape;
        EXPECT_EQ(canvas().at(160, 128), kGrey) << c.shape << ": no fill";
        EXPECT_EQ(committed(160, 27 + 1), kGrey) << c.shape << ": only a preview";
        EXPECT_EQ(f.VScroll4.Visible(), c.sizeBarShown) << c.shape;
        EXPECT_EQ(f.Command47.BackColor(), pictavo::ColourToolOn) << c.shape;
        EXPECT_EQ(state.canvas.gDragKind, pictavo::DragThing) << c.shape;
    }
}

TEST_F(Things, AShapeKeepsItsPlaceWhileItIsPendingAndTheBoxHeightFollowsTheBar)
{
    // With a drag already going, the shape is drawn at the position below and not at the picture's
    // centre.
    state.canvas.gDragKind = pictavo::DragThing;
    state.canvas.gTextX = 100;
    state.canvas.gTextY = 100;
    state.tools.gShapeRadius = 20.0;
    f.VScroll4.setValue(0);
    choose("Box");
    const Extent flat = extentOf(kTextColour);
    // The top edge is at 100 - 20 / 2 = 90, and a height of 0 puts the bottom edge there too. The
    // 3-pixel outline then covers rows 89 to 91.
    EXPECT_EQ(flat.top, 89);
    EXPECT_EQ(flat.bottom, 91) << "height 0 is a line";
}

TEST_F(Things, ColourFillsReplaceThePictureAndGoToTheTxPicture)
{
    struct Case {
        const char* thing;
        gdi::COLORREF colour;
    } cases[] = {{"Red", kRed}, {"White", 0xFFFFFF}, {"Black", 0}, {"Green", 0xFF00}, {"Blue", kBlue}};
    for (const Case& c : cases) {
        // An unset text lies on the canvas before each fill. The fill has to cover it and disarm
        // SET as well.
        pend("I", 100, 100);
        tools.DrawTextBlock();
        const int before = txDrawings();
        choose(c.thing);
        EXPECT_EQ(canvas().otherThan(c.colour), Ink{}) << c.thing;
        EXPECT_EQ(committed(0, 0), c.colour) << c.thing;
        EXPECT_EQ(committed(319, 255), c.colour) << c.thing;
        EXPECT_EQ(test_support::pixelOf(f.Image14.Picture(), 5, 5), c.colour) << c.thing;
        EXPECT_EQ(f.Command47.BackColor(), pictavo::ColourSetOff) << c.thing;
        // Exactly one more: each fill is sent to the TX picture once.
        EXPECT_EQ(txDrawings(), before + 1) << c.thing;
    }
    // After the last fill, Blue, the undo picture is Green, the one just before it and not the
    // grey at the start.
    EXPECT_EQ(test_support::pixelOf(f.Image13.Picture(), 5, 5), 0xFF00u) << "OOPS keeps the picture before";
}

TEST_F(Things, CrossHatchOutlinesInBlackAndHatchesInTheFillColour)
{
    // Blue differs from both the black outline and the grey picture, so the three can be told
    // apart below.
    f.Picture1.setFillColor(kBlue);
    choose("X-Hatch");
    const Canvas shown = canvas();
    // The 3-pixel outline is centred on the picture's edge: two of its pixels lie inside.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(shown.at(i, 128), 0u);
        EXPECT_EQ(shown.at(160, i), 0u);
    }
    EXPECT_FALSE(shown.inkOf(kBlue).empty());
    EXPECT_FALSE(shown.inkOf(kGrey).empty()) << "the picture shows between the lines";
    EXPECT_EQ(committed(0, 128), 0u);
}

TEST_F(Things, UserColourFillsWithTheChosenColourAndCancelOnlyCommits)
{
    dialogs_->answerColour(0x336699);
    choose("User Color");
    EXPECT_EQ(canvas().otherThan(0x336699), Ink{});

    // Puts grey back, so a colour left over from the first choice would show up after the cancel.
    f.Picture1.setPicture(forms::Picture::create(320, 256, kGrey));
    dialogs_->cancelColour();
    const int before = txDrawings();
    choose("User Color");
    EXPECT_EQ(canvas().otherThan(kGrey), Ink{});
    // Cancelling changes no pixel, yet the picture still goes to the TX picture once.
    EXPECT_EQ(txDrawings(), before + 1);
    EXPECT_EQ(test_support::pixelOf(f.Image14.Picture(), 5, 5), kGrey);
}

TEST_F(Things, TestCardIsTheBuiltInPicture)
{
    // The spelling matters, as choose() hands this text to the handler as it stands.
    choose("Test Patern");
    for (const auto& [x, y] : {Point{0, 0}, Point{40, 20}, Point{160, 128}, Point{300, 240}})
        EXPECT_EQ(canvas().at(x, y), test_support::pixelOf(f.Image1.Picture(), x, y)) << x << "," << y;
}

TEST_F(Things, TheBigHeaderMakerBlocksEveryThing)
{
    f.makeheader.setChecked(true);
    choose("Red");
    EXPECT_EQ(canvas().at(10, 10), kGrey);
    f.makeheader.setChecked(false);
    // The second header entry is ticked with the first one off, and the fill works: only
    // makeheader blocks the list.
    f.makeheader16.setChecked(true);
    choose("Red");
    EXPECT_EQ(canvas().at(10, 10), kRed);
}

TEST_F(Things, GlobeSqueezesEachRowIntoTheCircleChord)
{
    // Left half red, right half blue.
    forms::Picture halves = forms::Picture::create(320, 256, kRed);
    f.Picture1.setPicture(halves);
    // With AutoRedraw on, the line goes into the control's lasting image. The copy below makes
    // that image the picture, so the Globe has two halves to work on.
    f.Picture1.setAutoRedraw(true);
    f.Picture1.Line(160, 0, 319, 255, kBlue, forms::LineBox::BF);
    f.Picture1.setPicture(f.Picture1.Image().copy());
    f.Picture1.setAutoRedraw(false);

    choose("Globe");
    const Canvas shown = canvas();
    // Row 128: the chord runs across the full diameter, about 32 to 288.
    EXPECT_EQ(shown.at(20, 128), kGlobeBackground);
    // The whole row of 320 is squeezed into 256 pixels around x = 160. The middle stays where it
    // was, so red still meets blue there.
    EXPECT_EQ(shown.at(40, 128), kRed);
    EXPECT_EQ(shown.at(155, 128), kRed);
    EXPECT_EQ(shown.at(165, 128), kBlue);
    EXPECT_EQ(shown.at(280, 128), kBlue);
    EXPECT_EQ(shown.at(300, 128), kGlobeBackground);
    // Row 30 (98 above the centre): the chord is narrow, 2 x sqrt(128^2 - 98^2) = about 165.
    EXPECT_EQ(shown.at(70, 30), kGlobeBackground);
    // Half the chord is about 82, so the row runs from 78 to 242: 90 and 230 lie inside, 70 and
    // 250 outside. Both colours appear because the row is squeezed and not cut off.
    EXPECT_EQ(shown.at(90, 30), kRed);
    EXPECT_EQ(shown.at(230, 30), kBlue);
    EXPECT_EQ(shown.at(250, 30), kGlobeBackground);
    // The top row starts on the outline: nothing is copied there.
    EXPECT_EQ(shown.at(160, 0), kGlobeBackground);
    // Only the picture and the background, nothing read from below the canvas.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 320; ++x)
            ASSERT_TRUE(shown.at(x, y) == kRed || shown.at(x, y) == kBlue || shown.at(x, y) == kGlobeBackground)
                << x << "," << y;
    // Unlike the shapes, the result is committed without SET.
    EXPECT_EQ(committed(40, 128), kRed);
    EXPECT_EQ(test_support::pixelOf(f.Image14.Picture(), 40, 128), kRed);
    EXPECT_EQ(f.MousePointer(), forms::vbDefault);
}

TEST_F(Things, GotFocusResetsTheShapeAndLostFocusKeepsOnlyAShapeName)
{
    // Both values differ from what the reset gives, so the checks at the end can tell that it ran.
    state.tools.gShapeRadius = 50.0;
    state.canvas.gTextX = 10;
    f.Combo1.setText("Red");
    tools.Combo1_LostFocus();
    // A fill is finished once chosen, so its name gives way to the heading. A shape's name stays
    // while the shape can still be placed.
    EXPECT_EQ(f.Combo1.Text(), "  Things");
    f.Combo1.setText("Circle");
    tools.Combo1_LostFocus();
    EXPECT_EQ(f.Combo1.Text(), "Circle");
    tools.Combo1_GotFocus();
    EXPECT_EQ(f.Combo1.Text(), "  Things");
    EXPECT_EQ(state.tools.gShapeRadius.NumberOr0(), 100);
    // Half the picture's width of 320, so the next shape starts in the middle.
    EXPECT_EQ(state.canvas.gTextX, 160);
    EXPECT_EQ(f.Command47.BackColor(), pictavo::ColourSetOff);
}

TEST_F(Things, AColourButtonRedrawsAPendingShapeInPlace)
{
    state.canvas.gDragKind = pictavo::DragNone;
    choose("Circle");
    forms::sim::mouseDown(f.Label3, 1, 0, 1, 1);
    // No pixel of the old colour may remain: the first outline is wiped before the new one is
    // drawn.
    EXPECT_TRUE(canvas().inkOf(kTextColour).empty());
    EXPECT_FALSE(canvas().inkOf(0xEE).empty());
    // The same left edge as the first circle, 160 - 100 - 1, so the new colour has not moved it.
    EXPECT_EQ(extentOf(0xEE).left, 59);
}

} // namespace
} // namespace tools_test
