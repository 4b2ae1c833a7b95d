// The canvas mouse on the real controls: which tool each press, move and release reaches, freehand
// drawing with its dirty box and Fix Col, the noise-line repair, the Things preview, the crop by
// rubber band and the placement of Pic in Pic items, pixel for pixel.

#include <string>

#include "canvas_fixture.h"
#include "platform/forms/simulation.h"

namespace canvas_test {
namespace {

using namespace pictavo::canvas_ops;
namespace sim = forms::sim;

constexpr int kLeft = forms::vbLeftButton;
constexpr int kRight = forms::vbRightButton;
constexpr int kMiddle = forms::vbMiddleButton;

// Each row of the canvas its own colour, so a copied row shows where it came from.
forms::Picture rowStripes()
{
    forms::Picture p = plain(320, 256, kBlack);
    const gdi::PixelView v = gdi::LockBitmap(p.Handle());
    // The red part is y and the green part 255 - y, so row 99 is (99, 156, 7) and row 100 is (100,
    // 155, 7). With 256 rows both parts just fit a byte and no two rows share a colour.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 320; ++x)
            v.pixels[y * v.stride + x] = gdi::ColourToPixel(gdi::RGB(y, 255 - y, 7));
    return p;
}

// The helpers send simulated mouse events to the real Picture1, so a test drives the program's own
// handlers. Each test starts on a plain grey 320 x 256 canvas.
class MouseTools : public CanvasFixture {
protected:
    MouseTools() { setCanvas(plain(320, 256, kGrey)); }
    void press(int button, float x, float y) { sim::mouseDown(ui.Picture1, button, 0, x, y); }
    // Takes the set of buttons held during the move, not the one that changed: 0 means none, and
    // kLeft | kRight means both.
    void move(int buttons, float x, float y) { sim::mouseMove(ui.Picture1, buttons, 0, x, y); }
    void release(int button, float x, float y) { sim::mouseUp(ui.Picture1, button, 0, x, y); }
    // The colour is written after the click, so the test's colour stands whatever the mode switch
    // does to that setting. It is kept as decimal text.
    void drawMode(gdi::COLORREF colour)
    {
        sim::click(ui.Option8);
        state.tools.gTextSettings[7] = std::to_string(colour);
    }
    // The back colour of a tool label is its on/off state, so setting it turns the tool on without
    // a click and without anything else a click would do.
    void on(forms::Label& label) { label.setBackColor(pictavo::ColourToolOn); }
    // The order is both x bounds, then both y bounds, not two corner points. A box that nothing
    // has grown reads (340, 0, 256, 0), its minimum above its maximum.
    bool dirtyBoxIs(int minX, int maxX, int minY, int maxY) const
    {
        return state.canvas.gDirtyMinX == minX && state.canvas.gDirtyMaxX == maxX && state.canvas.gDirtyMinY == minY &&
               state.canvas.gDirtyMaxY == maxY;
    }
};

TEST_F(MouseTools, FreehandDrawsFromThePressPointAndGrowsTheBoxOnlyByMoves)
{
    drawMode(kRed);
    ui.Text6.setText(" 1");
    press(kLeft, 10, 20);
    move(kLeft, 30, 20);
    move(kLeft, 30, 5);
    release(kLeft, 30, 5);

    // Only the two move points count: x is 30 in both, and y runs from 5 to 20. The press at (10,
    // 20) is drawn from but leaves no mark in the box.
    EXPECT_TRUE(dirtyBoxIs(30, 30, 5, 20));
    EXPECT_EQ(ui.HScroll1.Value(), 1);
    EXPECT_EQ(imagePixel(10, 20), kRed) << "the first segment starts at the press point";
    EXPECT_EQ(imagePixel(20, 20), kRed);
    EXPECT_EQ(imagePixel(30, 12), kRed);
    EXPECT_EQ(imagePixel(20, 21), kGrey) << "one pixel wide";
    EXPECT_EQ(basePixel(20, 20), kGrey) << "the stroke is pending";
    EXPECT_FALSE(setIsOff());

    // The commit is seen in two places, the base picture and the TX copy, where a moment ago the
    // base still showed grey.
    press(kLeft, 100, 100); // the next stroke commits this one
    EXPECT_EQ(basePixel(20, 20), kRed);
    EXPECT_EQ(txPixel(20, 20), kRed);
}

TEST_F(MouseTools, FreehandPenWidthFromTheTextIsKeptInTheBarsRange)
{
    drawMode(kRed);
    // A width that is no number keeps the one before.
    for (const auto& [written, width] : {std::pair{" 4", 4}, {" 40", 9}, {"-3", 1}, {"thick", 1}}) {
        // The order of the cases matters. 40 is cut to 9 and -3 raised to 1, and "thick" then
        // gives 1 only because the case before it left 1 behind.
        ui.Text6.setText(written);
        press(kLeft, 50, 50);
        EXPECT_EQ(ui.HScroll1.Value(), width) << written;
        EXPECT_EQ(ui.Picture1.DrawWidth(), width) << written;
        release(kLeft, 50, 50);
    }
}

TEST_F(MouseTools, FixColDrawsInTheColourUnderThePress)
{
    setCanvas(withPatch(320, 256, kGrey, 40, 40, 20, 20, kGreen));
    drawMode(kRed);
    sim::click(ui.Label29);
    ui.Text6.setText(" 1");
    // The press lies inside the green patch, which covers 40 to 59 both ways, so green replaces
    // the red that drawMode() had set.
    press(kLeft, 50, 50);
    move(kLeft, 90, 50);

    EXPECT_EQ(state.tools.gTextSettings[7], std::to_string(kGreen));
    // Column 80 is outside the patch, so green here can only come from the stroke.
    EXPECT_EQ(imagePixel(80, 50), kGreen);
}

TEST_F(MouseTools, NoiseRepairCopiesTheRowAboveOrBelowAndLeavesTheEdgeRows)
{
    struct Case {
        int row;
        int button;
        int copiedFrom;
    };
    // Left copies from the row above, right from the row below, and middle changes nothing. Row 0
    // has no row above and row 255 none below, so there the row keeps its own colour, while the
    // other button still works.
    for (const Case& c : {Case{100, kLeft, 99}, Case{100, kRight, 101}, Case{100, kMiddle, 100}, Case{0, kLeft, 0},
                          Case{255, kRight, 255}, Case{0, kRight, 1}, Case{255, kLeft, 254}}) {
        const forms::Picture stripes = rowStripes();
        setCanvas(stripes);
        drawMode(kRed);
        on(ui.Label73);
        press(c.button, 5, static_cast<float>(c.row));
        EXPECT_EQ(ui.Picture1.MousePointer(), forms::vbCrosshair);
        // The move stays on the pressed row, so the row ends the same whether or not its neighbour
        // is copied a second time.
        move(c.button, 8, static_cast<float>(c.row));
        release(c.button, 8, static_cast<float>(c.row));

        // The whole row is checked although the mouse went only from x 5 to 8: a repair covers all
        // 320 columns. It is looked up in Picture, not in the image, so the repair is already in
        // the base.
        EXPECT_TRUE(allOf(ui.Picture1.Picture(), 0, c.row, 320, 1, pixelOf(stripes, 0, c.copiedFrom)))
            << "row " << c.row << " button " << c.button;
        EXPECT_TRUE(samePixels(ui.Picture3.Picture(), stripes)) << "Undo's copy is from before";
        EXPECT_FALSE(setIsOff());
        EXPECT_EQ(ui.Picture1.MousePointer(), forms::vbDefault);
    }
}

TEST_F(MouseTools, ThingsPreviewFollowsTheDragAndOnlyMovesGrowTheBox)
{
    state.tools.gShapeRadius = 100.0;
    state.tools.gEllipseAspect = 0.5;
    ui.Combo1.setText("Circle");
    press(kRight, 150, 120); // any button draws the shape
    // The press shows a shape but leaves the box at its empty values.
    EXPECT_TRUE(dirtyBoxIs(340, 0, 256, 0));
    EXPECT_EQ(state.canvas.gTextX, 150);
    EXPECT_EQ(state.canvas.gDragKind, pictavo::DragThing);

    state.canvas.resetDirtyBox();
    ui.Combo1.setText("Ellipse");
    press(kLeft, 10, 10);
    move(kLeft, 160, 128);
    // The box takes the radius of 100 both ways about the pointer: 160 - 100 to 160 + 100, and 128
    // - 100 to 128 + 100. The aspect of 0.5 does not narrow it vertically.
    EXPECT_TRUE(dirtyBoxIs(60, 260, 28, 228));
    EXPECT_EQ(shownPixel(60, 128), 238u) << "the ellipse at the pointer in the current colour";
    // The preview drawn at the press had its centre at (10, 10) and radius 100, so (110, 10) was
    // its rightmost point.
    EXPECT_EQ(shownPixel(110, 10), kGrey) << "the preview at the press is gone";

    state.canvas.resetDirtyBox();
    ui.Combo1.setText("Box");
    // At 0 the Box has no height, so y gives 128 to 128 while x still spans 60 to 260.
    ui.VScroll4.setValue(0);
    press(kLeft, 10, 10);
    move(kLeft, 160, 128);
    EXPECT_TRUE(dirtyBoxIs(60, 260, 128, 128)) << "a flat box grows the box by nothing vertically";
}

// The same right press is sent three times, and the state it finds decides what it does. With
// PatFil on it clears the pending drawing, with a Things entry open it ends that entry, and with
// neither left it begins to drag the canvas.
TEST_F(MouseTools, RightPressesClearOrUndoOrDragTheCanvas)
{
    ui.Picture1.Line(10, 10, 19, 19, kRed, forms::LineBox::BF);
    makePending();
    on(ui.Label32);
    press(kRight, 15, 15);
    EXPECT_TRUE(setIsOff());
    EXPECT_EQ(shownPixel(15, 15), kGrey);
    EXPECT_NE(state.canvas.gDragKind, pictavo::DragMainPicture) << "PatFil starts no drag";
    release(kRight, 15, 15);

    ui.Label32.setBackColor(pictavo::ColourToolOff);
    state.canvas.gDragKind = pictavo::DragThing;
    ui.VScroll4.setVisible(true);
    press(kRight, 15, 15);
    EXPECT_FALSE(ui.VScroll4.Visible());
    EXPECT_EQ(state.canvas.gDragKind, pictavo::DragNone) << "Undo ended the Things entry";
    release(kRight, 15, 15);

    press(kRight, 15, 15);
    EXPECT_EQ(state.canvas.gDragKind, pictavo::DragMainPicture);
    // The drop ends the drag that the last press began, so none is still running when the test
    // finishes.
    sim::dropOn(ui.Picture1, 15, 15);
}

TEST_F(MouseTools, PatFilLeftPressPicksTheColourUnderThePointer)
{
    setCanvas(withPatch(320, 256, kGrey, 40, 40, 20, 20, kBlue));
    on(ui.Label32);
    press(kLeft, 45, 45);
    EXPECT_EQ(static_cast<gdi::COLORREF>(state.tools.gPickedColour), kBlue);
    // The press also starts a colour drag, which lasts until the drop at the end of the test.
    EXPECT_EQ(state.tools.gToolState, pictavo::ToolColourDrag);
    EXPECT_TRUE(setIsOff());
    sim::dropOn(ui.Picture1, 100, 100);
}

TEST_F(MouseTools, TextModeMiddlePressOnlyTurnsSetRedAndRightReleaseOnlyFocuses)
{
    sim::click(ui.Option1);
    ui.Text1.setText("W");
    press(kMiddle, 100, 100);
    EXPECT_FALSE(setIsOff());
    EXPECT_EQ(state.canvas.gPendingText, "W");
    // The text is taken over as pending and SET lights up, but nothing is painted on the canvas
    // yet.
    EXPECT_TRUE(samePixels(image(ui.Picture1), plain(320, 256, kGrey)));
    release(kMiddle, 100, 100);

    ui.Text1.setText("X");
    ui.Text1.setSelStart(0);
    press(kLeft, 100, 100);
    move(kLeft, 50, 40);
    EXPECT_EQ(state.canvas.gTextX, 50);
    EXPECT_EQ(state.canvas.gTextY, 40);
    move(0, 200, 200);
    EXPECT_EQ(state.canvas.gTextX, 50) << "a move without a button moves nothing";
}

TEST_F(MouseTools, MovesInPictureModesWithNoItemOnlyFocusTheTextBox)
{
    sim::click(ui.Option7);
    // An empty picture in Image6 means there is no item to place. The 7 set next is a marker: a
    // move that placed something at the pointer would overwrite it.
    ui.Image6.setPicture(forms::Picture{});
    state.canvas.gTextX = 7;
    move(kLeft, 100, 100);
    EXPECT_EQ(state.canvas.gTextX, 7);
}

struct CropCase {
    const char* name;
    float fromX, fromY, toX, toY;
};

TEST_F(MouseTools, CropStretchesTheMarkedAreaOverTheCanvasInEitherDirection)
{
    for (const CropCase& c : {CropCase{"down right", 40, 32, 200, 160}, CropCase{"up left", 200, 160, 40, 32}}) {
        // The marked area from (40, 32) to (200, 160) is 160 x 128, so it is doubled to fill the
        // canvas. The red 80 x 64 in its corner becomes 160 x 128.
        const forms::Picture before = withPatch(320, 256, kGrey, 40, 32, 80, 64, kRed);
        setCanvas(before);
        // The click toggles the crop, so the label must be off first for it to end up on.
        ui.Label24.setBackColor(pictavo::ColourToolOff);
        sim::click(ui.Label24);
        ASSERT_EQ(ui.Label24.BackColor(), pictavo::ColourToolOn);
        press(kLeft, c.fromX, c.fromY);
        move(kLeft, 120, 100);
        move(kLeft | kRight, 130, 100); // both buttons: no band
        // The release point fixes the second corner. Both moves stop elsewhere, so a crop that
        // used the last move would give another area.
        release(kLeft, c.toX, c.toY);

        EXPECT_TRUE(allOf(ui.Picture1.Picture(), 0, 0, 160, 128, kRed)) << c.name;
        // Column 160 and row 128 are left out, as the stretch may put the colour edge on either
        // side of them.
        EXPECT_TRUE(allOf(ui.Picture1.Picture(), 161, 129, 159, 127, kGrey)) << c.name;
        EXPECT_TRUE(samePixels(ui.Image13.Picture(), before)) << c.name;
        EXPECT_TRUE(samePixels(ui.Image6.Picture(), ui.Picture1.Picture())) << c.name;
        EXPECT_EQ(ui.Label24.BackColor(), pictavo::ColourToolOff) << c.name;
        EXPECT_EQ(state.canvas.gActionCode, pictavo::ActionNone) << c.name;
    }
}

TEST_F(MouseTools, CropOfNoWidthOrHeightLeavesTheCropOn)
{
    // A point has neither width nor height and a row has no height. In the last case both x values
    // lie beyond column 319, so no part of the area is on the canvas.
    for (const CropCase& c : {CropCase{"point", 40, 32, 40, 32}, CropCase{"row", 40, 32, 200, 32},
                              CropCase{"off the canvas", 330, 10, 400, 100}}) {
        setCanvas(plain(320, 256, kGrey));
        ui.Label24.setBackColor(pictavo::ColourToolOn);
        press(kLeft, c.fromX, c.fromY);
        release(kLeft, c.toX, c.toY);
        EXPECT_EQ(ui.Label24.BackColor(), pictavo::ColourToolOn) << c.name;
        EXPECT_EQ(state.canvas.gActionCode, pictavo::ActionCropping) << c.name;
    }
}

TEST_F(MouseTools, CropToggleIsRefusedWhileTheProcessingPanelIsOpen)
{
    ui.Label24.setBackColor(pictavo::ColourToolOff);
    ui.Frame9.setVisible(true);
    sim::click(ui.Label24);
    EXPECT_EQ(ui.Label24.BackColor(), pictavo::ColourToolOff);
}

TEST_F(MouseTools, PicInPicItemIsCentredOnThePointerAndFollowsTheDrag)
{
    sim::click(ui.Option7);
    hold(ui.Image6, plain(320, 256, kBlue));
    hold(ui.Picture2, plain(320, 256, kBlue));
    state.canvas.gPasteSize = 120;
    press(kLeft, 160, 128);
    // A size of 120 is the width, and the height is 4/5 of it, 96. Centred on (160, 128) the
    // corner is 160 - 60 = 100 and 128 - 48 = 80, and the last pixel is (219, 175).
    EXPECT_EQ(state.canvas.gTextX, 100);
    EXPECT_EQ(state.canvas.gTextY, 80);
    EXPECT_EQ(shownPixel(100, 80), kBlue);
    EXPECT_EQ(shownPixel(219, 175), kBlue);
    EXPECT_EQ(shownPixel(220, 176), kGrey);
    EXPECT_FALSE(setIsOff());

    state.canvas.gResizeState = 1;
    move(kLeft, 60, 48);
    EXPECT_EQ(state.canvas.gTextX, 0);
    EXPECT_EQ(state.canvas.gResizeState, 0);
    // The item now covers 0 to 119 by 0 to 95. Row 50 lies above the first copy, so blue here
    // proves the new one, and (200, 100) lay only in the first.
    EXPECT_EQ(shownPixel(100, 50), kBlue);
    EXPECT_EQ(shownPixel(200, 100), kGrey) << "the copy at the press is gone";
}

TEST_F(MouseTools, FollowMouseTrailStartsAtOnePixelAndGrowsOnEveryMove)
{
    sim::click(ui.Option7);
    hold(ui.Image6, plain(320, 256, kBlue));
    ui.Check18.setValue(forms::vbChecked);
    press(kLeft, 100, 100);
    EXPECT_EQ(state.canvas.gPasteSize, 1);
    EXPECT_EQ(state.canvas.gFollowX, 100);
    move(kLeft, 101, 100);
    EXPECT_EQ(state.canvas.gPasteSize, 2);
    // The stamp is centred with the size from before it grows: at size 1 the corner is 101 - 0.5 =
    // 100.5 and 100 - 0.4 = 99.6. Only then does the size become 2.
    EXPECT_FLOAT_EQ(state.canvas.gFollowX, 100.5f);
    EXPECT_FLOAT_EQ(state.canvas.gFollowY, 99.6f);
    move(kLeft, 101, 100); // too close: nothing stamped, still grows
    EXPECT_EQ(state.canvas.gPasteSize, 3);
    EXPECT_FLOAT_EQ(state.canvas.gFollowX, 100.5f);
    release(kLeft, 101, 100);
    EXPECT_TRUE(samePixels(ui.Image13.Picture(), image(ui.Picture1)));
}

} // namespace
} // namespace canvas_test
