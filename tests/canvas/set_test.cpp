// SET on the real controls: each branch on a small fixture, with the pixels it must leave on the
// canvas and in the engine's TX picture, and what it must leave alone.

#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "canvas_fixture.h"
#include "platform/forms/simulation.h"

namespace canvas_test {
namespace {

using namespace pictavo::canvas_ops;

// Each test picks a tool or drag kind, arranges the preview, and calls makePending where SET
// should act. It then clicks SET and compares the picture layers and the state. Every test starts
// from a grey 320 x 256 canvas with the text position at (30, 40), so a pixel that is no longer
// grey was put there by the test or by SET.
class Set : public CanvasFixture {
protected:
    Set()
    {
        setCanvas(plain(320, 256, kGrey));
        state.canvas.gTextX = 30;
        state.canvas.gTextY = 40;
    }
    // The click goes through the simulated button, so the tests run the handler as the form has it
    // wired, including its check of the button's own colour.
    void pressSet() { forms::sim::click(ui.Command47); }
    enum class Layer { Base, Image, Tx };
    // Whatever is neither Base nor Image is read from the TX picture, so a new Layer value would
    // silently land there until this chain is extended.
    gdi::COLORREF pixelIn(Layer layer, int x, int y) const
    {
        return layer == Layer::Base ? basePixel(x, y) : layer == Layer::Image ? imagePixel(x, y) : txPixel(x, y);
    }
    // The rectangle is a corner plus counts, unlike Line, which takes two inclusive corners: (100,
    // 90, 41, 1) checks x from 100 to 140 on row 90. It stops at the first wrong pixel, and a zero
    // width or height gives true.
    bool inRect(Layer layer, int left, int top, int width, int height, gdi::COLORREF colour) const
    {
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x)
                if (pixelIn(layer, x, y) != colour)
                    return false;
        return true;
    }
};

// There is no makePending here, so SET is pressed while its button still has the resting colour.
// The preview must stay on screen and out of the base and TX pictures, and the text position must
// not move.
TEST_F(Set, AtTheButtonFaceNothingHappens)
{
    ui.Picture1.Line(10, 10, 19, 19, kRed, forms::LineBox::BF); // an unset preview
    pressSet();
    EXPECT_EQ(shownPixel(15, 15), kRed);
    EXPECT_EQ(basePixel(15, 15), kGrey);
    EXPECT_EQ(txPixel(15, 15), kBlack);
    EXPECT_EQ(state.canvas.gTextX, 30);
}

// The pixel at (15, 15) lies inside the red trail, so one point is enough to follow the trail into
// Picture2 and the base picture, and to show that it did not reach the TX picture.
TEST_F(Set, FollowMouseKeepsTheBackingCopyAndMakesTheTrailPermanentWithoutTxCopy)
{
    ui.Option7.setValue(true);
    ui.Check18.setValue(forms::vbChecked);
    // An item has to be held in Image6 beforehand, because the test expects SET to empty that
    // control.
    hold(ui.Image6, plain(64, 48, kBlue));
    persistenceOn(ui.Picture1); // the trail is stamped into the image
    ui.Picture1.Line(10, 10, 19, 19, kRed, forms::LineBox::BF);
    persistenceOff(ui.Picture1);

    // No makePending comes before this press, yet the trail must still be committed. The Follow
    // Mouse branch therefore has to be decided before the button-face check that ends the press in
    // the first test.
    pressSet(); // at the button face too
    EXPECT_EQ(pixelOf(ui.Picture2.Picture(), 15, 15), kRed) << "the canvas image as it was when pressed";
    EXPECT_FALSE(ui.Image6.Picture());
    EXPECT_EQ(basePixel(15, 15), kRed);
    EXPECT_TRUE(setIsOff());
    EXPECT_EQ(txPixel(15, 15), kBlack);
}

// The value 40 is the full side of the square: half of it goes to each side of the centre, so x
// runs from 120 - 20 = 100 to 120 + 20 = 140. Both end pixels belong to the outline, which is why
// the edges are checked over 41 pixels.
TEST_F(Set, ThingsShapeIsDrawnIntoTheImageAndKeepsItsDragKindAndDirtyBox)
{
    // The drag kind alone selects the Things branch here; no tool option is set. The dirty limits
    // get values that a reset would visibly change.
    state.canvas.gDragKind = pictavo::DragThing;
    state.canvas.gDirtyMinX = 10;
    state.canvas.gDirtyMaxX = 50;
    // A 40-pixel square pending about (120, 110): its outline runs from (100, 90) to (140, 130).
    state.canvas.gTextX = 120;
    state.canvas.gTextY = 110;
    state.tools.gShapeRadius = 40.0;
    ui.Combo1.setText("Box");
    ui.VScroll4.setValue(9);
    ui.VScroll4.setVisible(true);
    ui.Picture1.setForeColor(kBlue);
    makePending();
    pressSet();

    EXPECT_TRUE(inRect(Layer::Base, 100, 90, 41, 1, kBlue)) << "the top edge";
    EXPECT_TRUE(inRect(Layer::Base, 140, 90, 1, 41, kBlue)) << "the right edge";
    // The checked area runs from 103 to 137, leaving two columns and rows next to each edge
    // unchecked, so the test does not depend on the exact thickness of the outline.
    EXPECT_TRUE(inRect(Layer::Base, 103, 93, 35, 35, kGrey)) << "the inside";
    EXPECT_EQ(basePixel(145, 110), kGrey);
    EXPECT_TRUE(inRect(Layer::Tx, 100, 90, 41, 1, kBlue));
    EXPECT_FALSE(ui.Picture1.AutoRedraw());
    EXPECT_TRUE(setIsOff());
    EXPECT_EQ(ui.Combo1.Text(), "  Things");
    EXPECT_FALSE(ui.VScroll4.Visible());
    // A committed drawing resets gDirtyMinX to 340 and a committed text changes the drag kind to
    // DragMainPicture. The Things branch must do neither, so the values set above have to survive
    // the press.
    EXPECT_EQ(state.canvas.gDragKind, pictavo::DragThing);
    EXPECT_EQ(state.canvas.gDirtyMinX, 10);
    EXPECT_EQ(state.canvas.gDirtyMaxX, 50);
    // The point (120, 90) is on the shape's top edge. Finding grey there proves that the copy for
    // OOPS was taken before the shape was drawn; taken later, it would be blue.
    EXPECT_EQ(pixelOf(ui.Image13.Picture(), 120, 90), kGrey) << "OOPS keeps the picture before the shape";
    EXPECT_FALSE(ui.Image14.Picture());
}

// A paste size of 60 gives a drawing area 56 wide and 44 high. The key half takes 28 columns, so
// from x = 30 the canvas shows through up to 57 and red runs from 58 to 85. Column 86 and row 84
// are the first ones outside.
TEST_F(Set, FloatingOverlayIsDrawnKeyedIntoTheCanvasAndTheTxPicture)
{
    ui.Option6.setValue(true);
    state.canvas.gOverlayPlaced = 0;
    state.canvas.gPasteSize = 60;
    // Red with a white (key) left half: only the right half of the 56 x 44 overlay shows.
    ui.Picture2.setPicture(withPatch(320, 256, kRed, 0, 0, 160, 256, kWhite));
    makePending();
    pressSet();

    EXPECT_TRUE(inRect(Layer::Base, 30, 40, 28, 44, kGrey));
    EXPECT_TRUE(inRect(Layer::Base, 58, 40, 28, 44, kRed));
    EXPECT_EQ(basePixel(86, 40), kGrey);
    EXPECT_EQ(basePixel(60, 84), kGrey);
    EXPECT_TRUE(inRect(Layer::Tx, 58, 40, 28, 44, kRed));
    EXPECT_FALSE(ui.Picture1.AutoRedraw());
    EXPECT_TRUE(setIsOff());
}

// The key middle starts at 16 and is 288 x 224, so the border returns at x = 304 and y = 240. Two
// canvas colours are used so that the middle must show the matching canvas pixel and not just some
// single colour.
TEST_F(Set, OverlayFrameIsLaidOverTheWholeCanvasKeyedOnItsCentre)
{
    ui.Option6.setValue(true);
    state.canvas.gOverlayPlaced = 1;
    // The canvas: red left half, green right half. The frame: a blue border 16 pixels wide
    // around a white (key) middle.
    setCanvas(withPatch(320, 256, kRed, 160, 0, 160, 256, kGreen));
    hold(ui.Image6, withPatch(320, 256, kBlue, 16, 16, 288, 224, kWhite));
    makePending();
    pressSet();

    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 320; ++x) {
            const bool border = x < 16 || x >= 304 || y < 16 || y >= 240;
            const gdi::COLORREF expected = border ? kBlue : x < 160 ? kRed : kGreen;
            // An ASSERT ends the test at the first wrong pixel; an EXPECT could report up to 81920
            // failures for one misplaced frame.
            ASSERT_EQ(basePixel(x, y), expected) << x << "," << y;
        }
    EXPECT_EQ(txPixel(0, 0), kBlue);
    EXPECT_EQ(txPixel(100, 100), kRed);
    // The flag goes from 1 back to 0, so the next SET with this tool takes the floating overlay
    // branch unless a frame is placed again.
    EXPECT_EQ(state.canvas.gOverlayPlaced, 0);
    EXPECT_EQ(pixelOf(ui.Picture2.Picture(), 0, 0), kBlue) << "the frame went through Picture2";
    EXPECT_FALSE(ui.Picture1.AutoRedraw());
    EXPECT_TRUE(setIsOff());
}

// The back colour of the OOPS button is the state that chooses the slot. White means that the
// picture after the drop is showing, so the commit replaces Image14; in the other two states it
// replaces Image13.
TEST_F(Set, DrawingIsCommittedIntoTheOopsSlotThatItsStateNames)
{
    struct Case {
        const char* name;
        forms::Colour oops;
        bool expectAfterSlot;
    };
    const Case cases[] = {
        {"OOPS white: the after slot", pictavo::OopsShowingAfter, true},
        {"OOPS grey, no drop yet: the before slot", pictavo::OopsUnarmed, false},
        {"OOPS black: the before slot", pictavo::OopsShowingBefore, false},
    };
    // The controls are shared by the passes, so both slots, the TX picture and the position are
    // set afresh each time. Without that, a picture left by the previous case could satisfy or
    // spoil the checks on the slots.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setCanvas(plain(320, 256, kGrey));
        ui.Image13.setPicture(forms::Picture());
        ui.Image14.setPicture(forms::Picture());
        fillTx(kBlack);
        ui.Option8.setValue(true);
        ui.Command31.setBackColor(c.oops);
        // The commit adds 1000 to the position, so a second pass without this line would start at
        // 1030 and end at 2030.
        state.canvas.gTextX = 30;
        state.canvas.gDirtyMinX = 5;
        persistenceOn(ui.Picture1); // strokes leave persistence on
        ui.Picture1.Line(5, 5, 14, 14, kRed, forms::LineBox::BF);
        makePending();
        pressSet();

        EXPECT_TRUE(inRect(Layer::Base, 5, 5, 10, 10, kRed));
        EXPECT_TRUE(inRect(Layer::Tx, 5, 5, 10, 10, kRed));
        const forms::Picture slot = c.expectAfterSlot ? ui.Image14.Picture() : ui.Image13.Picture();
        const forms::Picture other = c.expectAfterSlot ? ui.Image13.Picture() : ui.Image14.Picture();
        EXPECT_EQ(pixelOf(slot, 7, 7), kRed);
        EXPECT_FALSE(other);
        EXPECT_EQ(pixelOf(ui.Image6.Picture(), 7, 7), kRed);
        EXPECT_FALSE(ui.Picture1.AutoRedraw());
        EXPECT_TRUE(setIsOff());
        // The minimum is put back to 340, which lies beyond the last canvas column, 319.
        EXPECT_EQ(state.canvas.gDirtyMinX, 340);
        EXPECT_EQ(state.canvas.gTextX, 1030);
    }
}

// The height is four fifths of the width. After a resize, 120 grows to 120 x 1.05 = 126 and the
// height is 100.8, painted as 101. With four pictures in one the item takes half of each canvas
// side, 160 x 128, whatever the paste size was.
TEST_F(Set, PicInPicPaintsTheItemAtItsSize)
{
    struct Case {
        const char* name;
        int resizeState;
        bool fourInOne;
        bool headerMaker;
        int width, height; // painted size
        float pasteSizeAfter;
        bool inBase;
    };
    const Case cases[] = {
        {"unresized item", 0, false, false, 120, 96, 120, true},
        {"after Bigger or Smaller: one twentieth more", 100, false, false, 126, 101, 126, true},
        {"4 pics in 1: a quarter", 0, true, false, 160, 128, 160, true},
        {"header maker open: only in the persistent layer", 0, false, true, 120, 96, 120, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setCanvas(plain(320, 256, kGrey));
        // Black tells two outcomes apart in the header maker case: a TX picture that was never
        // copied stays black, while a copy of the untouched base picture is grey.
        fillTx(kBlack);
        ui.Option7.setValue(true);
        ui.Check19.setValue(c.fourInOne ? forms::vbChecked : forms::vbUnchecked);
        ui.makeheader.setChecked(c.headerMaker);
        hold(ui.Image6, plain(64, 48, kBlue));
        // SET writes the painted width back to gPasteSize, so the previous case leaves 126 or 160
        // here and the size has to be set again.
        state.canvas.gPasteSize = 120;
        state.canvas.gResizeState = c.resizeState;
        state.canvas.gTextX = 10;
        state.canvas.gTextY = 20;
        makePending();
        pressSet();

        EXPECT_EQ(state.canvas.gPasteSize, c.pasteSizeAfter);
        EXPECT_TRUE(inRect(Layer::Image, 10, 20, c.width, c.height, kBlue));
        // These are the first column to the right of the item and the first row below it. With the
        // filled rectangle above they pin the painted size to the pixel.
        EXPECT_EQ(imagePixel(10 + c.width, 20), kGrey);
        EXPECT_EQ(imagePixel(10, 20 + c.height), kGrey);
        EXPECT_EQ(basePixel(10, 20), c.inBase ? kBlue : kGrey);
        EXPECT_EQ(txPixel(10, 20), c.inBase ? kBlue : kGrey) << "the TX copy sends the base picture";
        EXPECT_TRUE(setIsOff());
    }
    // A second commit without a new resize does not grow the item again.
    state.canvas.gResizeState = 0;
    // The last case leaves the header maker checked, so it is switched off again before the
    // repeated commit.
    ui.makeheader.setChecked(false);
    ui.Check19.setValue(forms::vbUnchecked);
    state.canvas.gPasteSize = 126;
    makePending();
    pressSet();
    // Had the growth been applied again, the size would be about 132.
    EXPECT_EQ(state.canvas.gPasteSize, 126);
}

// The pen colour 238 is a red of 238 with no green or blue. The committed text must have each
// channel raised by 1 to 5, giving red 239 to 243 and green and blue 1 to 5, while the control and
// the stored setting must read 238 again afterwards.
TEST_F(Set, TextIsCommittedInANudgedColourAndTheColourIsPutBack)
{
    struct Case {
        const char* style;
        forms::Colour colour;
        bool patterned; // the text's pixels take the style's pattern instead of the pen colour
    };
    const Case cases[] = {
        {"Normal Text", pictavo::StyleNormalText, false},
        {"Grad Text", pictavo::StyleGradText, true},
        {"Striped Text", pictavo::StyleStripedText, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        setCanvas(plain(320, 256, kGrey));
        ui.Label34.setCaption(c.style);
        ui.Label34.setBackColor(c.colour);
        ui.Command31.setBackColor(pictavo::OopsUnarmed);
        ui.Text1.setText("CQ DE TEST");
        ui.Timer2.setEnabled(true);
        state.canvas.gTextX = 30;
        state.canvas.gTextY = 40;
        // Only two letters are marked, so the printed pixels must fit into a box of 40 x 20 at the
        // text position. The pending text still has to be the full content of Text1 afterwards.
        state.canvas.gSelText = "CQ";
        state.canvas.gDragKind = pictavo::DragCallSign;
        makePending();
        pressSet();

        // The marked part only, printed at the text position.
        std::vector<std::pair<int, int>> text;
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 320; ++x)
                if (basePixel(x, y) != kGrey)
                    text.emplace_back(x, y);
        // The later checks take the first element of the list and of the colour set, so the test
        // must stop here when nothing was printed.
        ASSERT_FALSE(text.empty());
        std::set<gdi::COLORREF> colours;
        for (const auto& [x, y] : text) {
            EXPECT_GE(x, 30);
            EXPECT_LT(x, 30 + 40);
            EXPECT_GE(y, 40);
            EXPECT_LT(y, 40 + 20);
            const gdi::COLORREF pixel = basePixel(x, y);
            colours.insert(pixel);
            EXPECT_EQ(txPixel(x, y), pixel);
            EXPECT_EQ(pixelOf(ui.Image6.Picture(), x, y), pixel);
        }
        if (c.patterned) {
            // A pattern gives no single colour to compare with, so more than one colour among the
            // text pixels is the proof that it was applied.
            EXPECT_GT(colours.size(), 1u);
        } else {
            ASSERT_EQ(colours.size(), 1u);
            const gdi::COLORREF mark = *colours.begin();
            EXPECT_GE(gdi::GetRValue(mark), 239);
            EXPECT_LE(gdi::GetRValue(mark), 243);
            EXPECT_GE(gdi::GetGValue(mark), 1);
            EXPECT_LE(gdi::GetGValue(mark), 5);
            EXPECT_GE(gdi::GetBValue(mark), 1);
            EXPECT_LE(gdi::GetBValue(mark), 5);
            const auto [x, y] = text.front();
            EXPECT_EQ(pixelOf(ui.Image13.Picture(), x, y), mark) << "OOPS grey: the before slot";
        }
        EXPECT_EQ(ui.Picture1.ForeColor(), 238u);
        EXPECT_EQ(state.tools.gTextSettings[7], "238");
        // Both coordinates move by 1000, from (30, 40) to (1030, 1040), which puts the position
        // outside the canvas.
        EXPECT_EQ(state.canvas.gTextX, 1030);
        EXPECT_EQ(state.canvas.gTextY, 1040);
        EXPECT_EQ(state.canvas.gPendingText, "CQ DE TEST");
        EXPECT_EQ(state.tools.gTextAngle, 0);
        EXPECT_TRUE(state.canvas.gSelText.empty());
        EXPECT_FALSE(ui.Timer2.Enabled());
        EXPECT_FALSE(ui.Picture1.AutoRedraw());
        EXPECT_TRUE(setIsOff());
        EXPECT_EQ(state.canvas.gDragKind, pictavo::DragMainPicture);
    }
}

// The line is drawn on canvas row 255. Scaled by 240 / 256 that is 239.06, so it must show on TX
// row 239. Row 240 is below the mode's rectangle and has to keep its black.
TEST_F(Set, ACommitReachesTheTxPictureAtTheModeSize)
{
    // A 320 x 240 mode: the whole canvas, bottom row included, is squeezed into its rectangle.
    state.engine.gPicWidth = 320;
    state.engine.gPicHeight = 240;
    ui.Option8.setValue(true);
    // The width must be set after Option8, since choosing Draw mode sets it to 3 and the line
    // would then cover more than the bottom row.
    ui.Picture1.setDrawWidth(1); // Draw mode starts at 3
    persistenceOn(ui.Picture1);
    ui.Picture1.Line(0, 255, 319, 255, kRed);
    makePending();
    pressSet();
    EXPECT_EQ(txPixel(100, 239), kRed);
    EXPECT_EQ(txPixel(100, 238), kGrey);
    EXPECT_EQ(txPixel(100, 240), kBlack);
}

TEST_F(Set, ACommitWithoutAnEngineLeavesTheTxPictureAlone)
{
    // The shutdown wait: the engine is deleted but SET can still be pressed.
    state.engine.engineExists = false;
    ui.Option8.setValue(true);
    persistenceOn(ui.Picture1);
    // The whole canvas is filled, so a copy of any size that covers (100, 100) would turn the
    // black pixel red.
    ui.Picture1.Line(0, 0, 319, 255, kRed, forms::LineBox::BF);
    makePending();
    pressSet();
    EXPECT_EQ(txPixel(100, 100), kBlack);
}

TEST_F(Set, RotatedGradTextIsRefusedWithoutAnyChange)
{
    ui.Label34.setBackColor(pictavo::StyleGradText);
    state.tools.gTextAngle = 100;
    ui.Picture1.Line(30, 40, 39, 49, kRed, forms::LineBox::BF); // the unset preview
    makePending();
    pressSet();

    // The complete list of recorded boxes is compared, so a second message would fail as well as a
    // missing one.
    EXPECT_EQ(dialogs.messageBoxes(),
              std::vector<std::string>{"Does not work correctly with rotated texts. Will exit without change.|0"});
    EXPECT_EQ(ui.Command47.BackColor(), pictavo::ColourToolOn) << "the text is still pending";
    EXPECT_EQ(ui.Picture1.ForeColor(), 238u);
    EXPECT_EQ(state.tools.gTextSettings[7], "238");
    EXPECT_FALSE(ui.Picture1.AutoRedraw());
    // The preview was drawn with persistence off. It must remain on screen and stay out of the
    // base and TX pictures, which shows that the refusal neither commits nor clears it.
    EXPECT_EQ(basePixel(35, 45), kGrey);
    EXPECT_EQ(shownPixel(35, 45), kRed);
    EXPECT_EQ(txPixel(35, 45), kBlack);
    EXPECT_EQ(state.canvas.gTextX, 30);
}

// Each entry sets just what picks its branch, and the lambda runs after the common reset in the
// loop. The refused text is included because a branch that ends early must bring the lines back
// too.
TEST_F(Set, TxPositionLinesComeBackAfterEveryBranchWhileSending)
{
    struct Case {
        const char* name;
        std::function<void()> select;
    };
    const Case cases[] = {
        {"text", [&] { ui.Option1.setValue(true); }},
        {"refused rotated grad text",
         [&] {
             ui.Option1.setValue(true);
             ui.Label34.setBackColor(pictavo::StyleGradText);
             state.tools.gTextAngle = 100;
         }},
        {"drawing", [&] { ui.Option8.setValue(true); }},
        {"pic in pic", [&] { ui.Option7.setValue(true); }},
        {"floating overlay", [&] { ui.Option6.setValue(true); }},
        {"overlay frame",
         [&] {
             ui.Option6.setValue(true);
             state.canvas.gOverlayPlaced = 1;
         }},
        {"things", [&] { state.canvas.gDragKind = pictavo::DragThing; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These four values are what the select functions and SET itself change. The refused case,
        // for example, leaves an angle of 100, which must not leak into the next branch.
        ui.Label34.setBackColor(pictavo::StyleNormalText);
        state.tools.gTextAngle = 0;
        state.canvas.gOverlayPlaced = 0;
        state.canvas.gDragKind = pictavo::DragNone;
        c.select();
        ui.Command3.setBackColor(pictavo::ColourToolOn);
        ui.Line1.setVisible(true);
        ui.Line2.setVisible(true);
        makePending();
        pressSet();
        EXPECT_TRUE(ui.Line1.Visible());
        EXPECT_TRUE(ui.Line2.Visible());
    }
    // Not sending: SET leaves the hidden lines hidden.
    ui.Command3.setBackColor(0x8080);
    // The lines start hidden here, so finding one visible afterwards would mean that SET showed it
    // without a transmission.
    ui.Line1.setVisible(false);
    ui.Line2.setVisible(false);
    ui.Option1.setValue(true);
    makePending();
    pressSet();
    EXPECT_FALSE(ui.Line1.Visible());
    EXPECT_FALSE(ui.Line2.Visible());
}

} // namespace
} // namespace canvas_test
