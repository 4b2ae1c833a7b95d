// The rotate and flip buttons on the real controls: the mirrored canvas and pending item pixel for
// pixel, what a flip refuses, and the held-button state of the rotate buttons.

#include <cmath>

#include "canvas_fixture.h"
#include "platform/forms/simulation.h"

namespace canvas_test {
namespace {

using namespace pictavo::canvas_ops;
namespace sim = forms::sim;

// An eighth of a half turn, 22.5 degrees: what one press of a rotate button adds or takes away.
constexpr double kStep = 3.14159265359 / 8;

class RotateFlip : public CanvasFixture {
protected:
    RotateFlip() { canvasWithCorner(); }
    // Grey with a red block in the top-left corner, committed with Image6 as its working copy.
    void canvasWithCorner()
    {
        setCanvas(withPatch(320, 256, kGrey, 0, 0, 32, 16, kRed));
        hold(ui.Image6, ui.Picture1.Picture());
    }
    // A flip happens on the press, so no release is sent. The other helper uses the right button,
    // and both flips work the same way.
    void flipUpsideDown() { sim::mouseDown(ui.Command28, forms::vbLeftButton, 0, 1, 1); }
    void flipLeftToRight() { sim::mouseDown(ui.Command29, forms::vbRightButton, 0, 1, 1); }
};

TEST_F(RotateFlip, FlipsMirrorTheCommittedCanvas)
{
    flipUpsideDown();
    // Rows 0 to 15 become rows 255 to 240, so the block keeps its size and its columns.
    EXPECT_TRUE(allOf(ui.Picture1.Picture(), 0, 240, 32, 16, kRed));
    EXPECT_EQ(basePixel(0, 0), kGrey);
    EXPECT_TRUE(samePixels(ui.Image6.Picture(), ui.Picture1.Picture()));
    EXPECT_EQ(txPixel(0, 240), kBlack) << "no TX copy until the next commit";

    flipUpsideDown();
    EXPECT_TRUE(samePixels(ui.Picture1.Picture(), withPatch(320, 256, kGrey, 0, 0, 32, 16, kRed)));

    flipUpsideDown();
    flipLeftToRight();
    // The block's new corner is 320 - 32 = 288 and 256 - 16 = 240.
    EXPECT_TRUE(samePixels(ui.Picture1.Picture(), withPatch(320, 256, kGrey, 288, 240, 32, 16, kRed)))
        << "both flips give half a turn";
}

TEST_F(RotateFlip, APendingPicInPicItemIsMirroredInPlace)
{
    sim::click(ui.Option7);
    // The top 8 of 80 rows are red, a tenth of the height. Stretched over 256 rows that is about
    // 25 rows, which the flip takes to the bottom, so row 250 is red and row 2 blue.
    hold(ui.Image6, withPatch(100, 80, kBlue, 0, 0, 100, 8, kRed));
    state.canvas.gPasteSize = 100;
    state.canvas.gTextX = 50;
    state.canvas.gTextY = 60;
    makePending();
    flipUpsideDown();

    // The mirror always spans the canvas: the item is stretched over Picture2's 320 x 256.
    EXPECT_EQ(pixelOf(ui.Image6.Picture(), 5, 250), kRed);
    EXPECT_EQ(pixelOf(ui.Image6.Picture(), 5, 2), kBlue);
    EXPECT_TRUE(samePixels(ui.Picture2.Picture(), ui.Image6.Picture()));
    // At size 100 the item is painted 100 x 80 from (50, 60), so it ends at row 139 and the red
    // band fills about its last 8 rows. Row 141 is already outside: this preview has the plain
    // size, not the 21/20 of the Bigger and Smaller preview.
    EXPECT_EQ(shownPixel(55, 62), kBlue);
    EXPECT_EQ(shownPixel(55, 138), kRed);
    EXPECT_EQ(shownPixel(55, 141), kGrey) << "painted gPasteSize x 4/5";
    EXPECT_EQ(basePixel(55, 138), kGrey) << "still pending";
    EXPECT_FALSE(setIsOff());
    EXPECT_EQ(state.canvas.gTextX, 50);
}

TEST_F(RotateFlip, FlipRefusesWhatItCannotMirror)
{
    struct Case {
        const char* name;
        bool followMouse;
        bool cropStaysOn;
    };
    // Both cases leave the canvas as it was but differ in the crop. Follow Mouse stops the flip
    // before the crop is touched, while with pending text the crop has been switched off by the
    // end.
    for (const Case& c : {Case{"Follow Mouse", true, true}, Case{"pending text", false, false}}) {
        canvasWithCorner();
        ui.Label24.setBackColor(pictavo::ColourToolOn);
        if (c.followMouse) {
            sim::click(ui.Check18);
        } else {
            sim::click(ui.Option1);
            makePending();
        }
        flipUpsideDown();
        EXPECT_EQ(basePixel(0, 0), kRed) << c.name;
        EXPECT_EQ(ui.Label24.BackColor() == pictavo::ColourToolOn, c.cropStaysOn) << c.name;
        // Follow Mouse is switched off again, or it would also be what refuses the flip in the
        // next case.
        ui.Check18.setValue(forms::vbUnchecked);
    }
}

TEST_F(RotateFlip, FlipWithTheProcessingPanelOpenOnlyAcceptsIt)
{
    sim::click(window.Command13); // the panel over the canvas
    ASSERT_TRUE(ui.Frame9.Visible());
    // The first press is used up by closing the panel, and the red corner has not moved. Only the
    // second press mirrors the canvas, which brings red to row 250.
    flipUpsideDown();
    EXPECT_FALSE(ui.Frame9.Visible());
    EXPECT_EQ(basePixel(0, 0), kRed);
    flipUpsideDown();
    EXPECT_EQ(basePixel(0, 250), kRed);
}

TEST_F(RotateFlip, FlipAfterARotationDrawsTheSameTurnAgain)
{
    sim::click(ui.Option1);
    sim::mouseDown(ui.Command44, forms::vbLeftButton, 0, 1, 1);
    sim::mouseUp(ui.Command44, forms::vbLeftButton, 0, 1, 1);
    ASSERT_EQ(state.canvas.gActionCode, pictavo::ActionRotatedCw);
    ASSERT_NEAR(state.canvas.gRotateSteps, kStep, 1e-9);
    flipUpsideDown();
    // The flip neither adds to the turn nor resets it: the angle is still one step.
    EXPECT_NEAR(state.canvas.gRotateSteps, kStep, 1e-9);
    EXPECT_EQ(pixelOf(ui.Image6.Picture(), 0, 250), kRed) << "the unrotated item is mirrored";

    // The second half needs a fresh canvas, no angle and no action code. Otherwise the
    // anticlockwise step would be taken from the clockwise one and end at 0 instead of -kStep.
    canvasWithCorner();
    state.canvas.gRotateSteps = 0;
    state.canvas.gActionCode = pictavo::ActionNone;
    sim::mouseDown(ui.Command46, forms::vbLeftButton, 0, 1, 1);
    sim::mouseUp(ui.Command46, forms::vbLeftButton, 0, 1, 1);
    ASSERT_EQ(state.canvas.gActionCode, pictavo::ActionRotatedCcw);
    flipUpsideDown();
    EXPECT_NEAR(state.canvas.gRotateSteps, -kStep, 1e-9);
    // The code reads clockwise after the flip although the angle is still -kStep, so here the sign
    // of gRotateSteps tells the direction.
    EXPECT_EQ(state.canvas.gActionCode, pictavo::ActionRotatedCw);
}

TEST_F(RotateFlip, RotateButtonsStopTheTextTimerUntilReleasedInTextMode)
{
    sim::click(ui.Option1);
    // The timer is started by hand so that the press can be seen to stop it.
    ui.Timer2.setEnabled(true);
    sim::mouseDown(ui.Command44, forms::vbLeftButton, 0, 1, 1);
    EXPECT_FALSE(ui.Timer2.Enabled());
    sim::mouseUp(ui.Command44, forms::vbLeftButton, 0, 1, 1);
    EXPECT_EQ(state.canvas.gRepeatHeld, 0);
    EXPECT_TRUE(ui.Timer2.Enabled());

    sim::click(ui.Option8);
    // In Draw mode the timer starts out stopped, so a release that restarted it regardless of the
    // mode would show.
    ui.Timer2.setEnabled(false);
    sim::mouseDown(ui.Command46, forms::vbLeftButton, 0, 1, 1);
    sim::mouseUp(ui.Command46, forms::vbLeftButton, 0, 1, 1);
    EXPECT_FALSE(ui.Timer2.Enabled()) << "the timer is Text mode's";
}

} // namespace
} // namespace canvas_test
