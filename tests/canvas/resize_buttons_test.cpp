// Bigger and Smaller on the real controls: the steps of a pasted picture, a Things shape and the
// text font, what a press refuses, the bounds of the paste size, and the Things size bar.

#include "canvas_fixture.h"
#include "platform/forms/simulation.h"

namespace canvas_test {
namespace {

using namespace pictavo::canvas_ops;
namespace sim = forms::sim;

class ResizeButtons : public CanvasFixture {
protected:
    ResizeButtons() { setCanvas(plain(320, 256, kGrey)); }
    void bigger() { step(ui.Command6); }
    void smaller() { step(ui.Command10); }
    // Sends the press together with its release, so that the button does not count as held when
    // the next step begins.
    void step(forms::CommandButton& button)
    {
        sim::mouseDown(button, forms::vbLeftButton, 0, 1, 1);
        sim::mouseUp(button, forms::vbLeftButton, 0, 1, 1);
    }
    // Sets up an item of 120 x 96 with its corner at (100, 50). The size and place are written
    // after the mode click, so that they stand whatever the click does, and SET is lit last.
    void pendingPicInPic()
    {
        sim::click(ui.Option7);
        hold(ui.Picture2, plain(320, 256, kBlue));
        state.canvas.gPasteSize = 120;
        state.canvas.gTextX = 100;
        state.canvas.gTextY = 50;
        makePending();
    }
};

TEST_F(ResizeButtons, PastedPictureGrowsAndShrinksAboutItsCentre)
{
    struct Case {
        bool grow;
        float size, x, y;
        int lastColumn, lastRow; // of the preview, painted 21/20 of the size
    };
    // One press changes the size by 10 and moves the corner by 5 the other way. The preview is
    // larger than the size: 130 x 21/20 = 136.5 gives 136 columns, the last at offset 135, and 104
    // x 21/20 = 109.2 gives 109 rows, the last at 108.
    for (const Case& c : {Case{true, 130, 95, 45, 95 + 135, 45 + 108}, Case{false, 110, 105, 55, 105 + 114, 55 + 91}}) {
        pendingPicInPic();
        c.grow ? bigger() : smaller();
        EXPECT_FLOAT_EQ(state.canvas.gPasteSize, c.size);
        EXPECT_FLOAT_EQ(state.canvas.gTextX, c.x);
        EXPECT_FLOAT_EQ(state.canvas.gTextY, c.y);
        EXPECT_EQ(state.canvas.gResizeState, 100);
        EXPECT_EQ(shownPixel(static_cast<int>(c.x) + 1, static_cast<int>(c.y) + 1), kBlue);
        EXPECT_EQ(shownPixel(c.lastColumn, c.lastRow), kBlue) << c.grow;
        // Three pixels beyond the last column and row leave room for rounding in the stretch.
        EXPECT_EQ(shownPixel(c.lastColumn + 3, c.lastRow + 3), kGrey) << c.grow;
    }
}

TEST_F(ResizeButtons, PasteSizeStaysBetweenAPixelAndThreeCanvasWidths)
{
    pendingPicInPic();
    // At 10 a press, 12 presses take 120 down to the lower bound, so 40 go well past it.
    for (int i = 0; i < 40; ++i)
        smaller();
    EXPECT_FLOAT_EQ(state.canvas.gPasteSize, 1);
    // From 1, 96 presses of 10 reach the upper bound of 960, which is 3 x 320. The rest must
    // change nothing.
    for (int i = 0; i < 200; ++i)
        bigger();
    EXPECT_FLOAT_EQ(state.canvas.gPasteSize, 960);
    EXPECT_FALSE(setIsOff());
}

TEST_F(ResizeButtons, APressWithNothingToResizeOnlyFocuses)
{
    pendingPicInPic();
    ui.Check18.setValue(forms::vbChecked); // Follow Mouse runs the Pic in Pic switch: nothing pending
    // SET is lit again after the switch, so that it is Follow Mouse and not a dark SET that
    // refuses the press.
    makePending();
    bigger();
    EXPECT_FLOAT_EQ(state.canvas.gPasteSize, 120);

    sim::click(ui.Option6);
    state.canvas.gOverlayPlaced = 1;
    makePending();
    smaller();
    EXPECT_FLOAT_EQ(state.canvas.gPasteSize, 120);

    // The placed flag is cleared before SET goes dark, so this last press has only the dark SET as
    // its reason to do nothing.
    state.canvas.gOverlayPlaced = 0;
    ui.Command47.setBackColor(pictavo::ColourSetOff);
    bigger();
    EXPECT_FLOAT_EQ(state.canvas.gPasteSize, 120);
}

TEST_F(ResizeButtons, ThingsShapeScalesByANinth)
{
    state.tools.gShapeRadius = 100.0;
    ui.Combo1.setText("Circle");
    state.canvas.gTextX = 160;
    state.canvas.gTextY = 128;
    makePending();
    bigger();
    // Growing multiplies by 10/9 and shrinking by 9/10, so one step each way comes back to 100.
    EXPECT_NEAR(state.tools.gShapeRadius.NumberOr0(), 111.111111, 1e-5);
    // The circle's rightmost point: the centre's x of 160 plus the new radius, cut to 111.
    EXPECT_EQ(shownPixel(160 + 111, 128), 238u);
    smaller();
    EXPECT_NEAR(state.tools.gShapeRadius.NumberOr0(), 100, 1e-9);
}

TEST_F(ResizeButtons, TextFontStepsByOneAndAFortiethAndStopsBelowTwoPoints)
{
    sim::click(ui.Option1);
    ui.Text1.setText("AB");
    ui.Picture1.setFontSize(12);
    state.tools.gTextSettings[9] = "12";
    state.tools.gTextStretch = 20;
    makePending();
    bigger();
    EXPECT_NEAR(ui.Picture1.FontSize(), 13.3, 0.3) << "the font's nearest size";
    // The step is worked out from the old size: 12 + 1 + 12/40 = 13.3. The setting is text with
    // the six decimals of std::to_string, so the expected value has to be built the same way to
    // match.
    EXPECT_EQ(state.tools.gTextSettings[9], std::to_string(12 + 1 + 12.0 / 40));
    EXPECT_GT(state.tools.gTextStretch, 21);

    // The control's font size and the size kept as text are separate values, so both are set to
    // 1.5 before the press.
    ui.Picture1.setFontSize(1.5f);
    state.tools.gTextSettings[9] = "1.5";
    smaller();
    EXPECT_EQ(state.tools.gTextSettings[9], "1.5") << "below two points nothing changes";
}

TEST_F(ResizeButtons, TextTimerRunsOnlyAfterTheReleaseInTextMode)
{
    sim::click(ui.Option1);
    makePending();
    ui.Timer2.setEnabled(true);
    // The press and release are sent apart, as step() would hide the state between them: timer
    // stopped and gRepeatHeld at 1.
    sim::mouseDown(ui.Command6, forms::vbLeftButton, 0, 1, 1);
    EXPECT_FALSE(ui.Timer2.Enabled());
    EXPECT_EQ(state.canvas.gRepeatHeld, 1);
    sim::mouseUp(ui.Command6, forms::vbLeftButton, 0, 1, 1);
    EXPECT_TRUE(ui.Timer2.Enabled());
    EXPECT_EQ(state.canvas.gRepeatHeld, 0);
}

TEST_F(ResizeButtons, SizeBarChangesTheEllipseAspectOnceAPerChange)
{
    ui.Combo1.setText("Ellipse");
    state.tools.gEllipseAspect = 0.5;
    state.tools.gShapePrevSize = 9.0;
    // Only the direction of the change counts. 10 is above the earlier 9, so 0.5 x 10/9 = 5/9, and
    // the far larger jump to 30 multiplies by 10/9 just once more. Going down to 2 takes back one
    // step with 9/10.
    ui.VScroll4.setValue(10);
    EXPECT_NEAR(state.tools.gEllipseAspect.NumberOr0(), 5.0 / 9, 1e-12);
    ui.VScroll4.setValue(30);
    EXPECT_NEAR(state.tools.gEllipseAspect.NumberOr0(), 50.0 / 81, 1e-12);
    ui.VScroll4.setValue(2);
    EXPECT_NEAR(state.tools.gEllipseAspect.NumberOr0(), 5.0 / 9, 1e-12);

    ui.Combo1.setText("Circle");
    state.tools.gShapeRadius = 50.0;
    state.canvas.gTextX = 160;
    state.canvas.gTextY = 128;
    ui.Picture1.Circle(160, 128, 50, kRed);
    ui.VScroll4.setValue(5);
    // (210, 128) was the rightmost point of the circle drawn above, at 160 + 50.
    EXPECT_EQ(shownPixel(210, 128), kGrey) << "a circle preview is cleared";
}

} // namespace
} // namespace canvas_test
