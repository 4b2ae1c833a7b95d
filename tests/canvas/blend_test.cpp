// Blend on the real controls: the pending Pic in Pic picture or overlay mixed into the canvas by the
// slider's weights, the ranges of both modes, and when it refuses.

#include "canvas_fixture.h"
#include "platform/forms/simulation.h"

namespace canvas_test {
namespace {

using namespace pictavo::canvas_ops;
namespace sim = forms::sim;

constexpr gdi::COLORREF grey(int level) { return gdi::RGB(level, level, level); }

class Blend : public CanvasFixture {
protected:
    // Every test starts from black and equal weights. The item is 120 wide and, at 5:4, 96 high,
    // so from 100, 80 it covers x 100 to 219 and y 80 to 175.
    Blend()
    {
        setCanvas(plain(320, 256, kBlack));
        state.canvas.gBlendPercent1 = 50;
        state.canvas.gBlendPercent2 = 50;
        state.canvas.gPasteSize = 120;
        state.canvas.gTextX = 100;
        state.canvas.gTextY = 80;
    }
    // The mode is chosen before the item is stored and made pending, because Blend acts by the
    // mode that is on.
    void pendingPicInPic()
    {
        sim::click(ui.Option7);
        hold(ui.Image6, plain(320, 256, kWhite));
        makePending();
    }
    void blend() { sim::click(ui.Label14); }
};

TEST_F(Blend, PicInPicMixesTheItemWithTheCanvasByTheWeights)
{
    struct Case {
        int itemPercent;
        gdi::COLORREF mixed;
    };
    // Halves are cut off, not rounded up: 255 at 50 percent is 127.5 and gives 127, and at 10
    // percent 25.5 gives 25.
    for (const Case& c : {Case{50, grey(127)}, Case{10, grey(25)}}) {
        // A blend is committed to the canvas, so the next case needs a fresh black one.
        setCanvas(plain(320, 256, kBlack));
        state.canvas.gBlendPercent1 = c.itemPercent;
        state.canvas.gBlendPercent2 = 100 - c.itemPercent;
        pendingPicInPic();
        blend();
        EXPECT_EQ(basePixel(100, 80), c.mixed) << c.itemPercent;
        EXPECT_EQ(basePixel(219, 175), c.mixed) << c.itemPercent;
        EXPECT_EQ(basePixel(220, 176), kBlack) << c.itemPercent << ": the extra column mixes black with itself";
        EXPECT_EQ(basePixel(99, 80), kBlack) << c.itemPercent;
        EXPECT_TRUE(setIsOff());
        EXPECT_EQ(ui.Label14.BackColor(), pictavo::ColourToolOff);
    }
}

TEST_F(Blend, OverlaysMixesOnlyTheOverlayAndLeavesItsKeyColourOut)
{
    sim::click(ui.Option6);
    // The overlay: white with its corner colour red, which is left out.
    hold(ui.Picture2, withPatch(320, 256, kRed, 40, 40, 240, 176, kWhite));
    makePending();
    blend();
    // The point is 60, 40 into the item, about 160, 107 of the overlay and so white. The point
    // 102, 82 falls at about 5, 5 of the overlay, in the red surround.
    EXPECT_EQ(basePixel(160, 120), grey(127));
    EXPECT_EQ(basePixel(102, 82), kBlack) << "the left-out corner shows the canvas unmixed";
    EXPECT_EQ(basePixel(5, 5), kBlack) << "outside the item the canvas from before";
    EXPECT_EQ(basePixel(190, 150), grey(127));
}

TEST_F(Blend, NothingHappensOutsideThePictureModesOrWithTheTrailBoxes)
{
    pendingPicInPic();
    ui.Check19.setValue(forms::vbChecked);
    makePending();
    blend();
    // SET still being on shows that the item stayed pending: a blend that ran would have committed
    // it.
    EXPECT_FALSE(setIsOff());
    sim::click(ui.Option1);
    makePending();
    blend();
    EXPECT_FALSE(setIsOff());
    EXPECT_EQ(basePixel(150, 120), kBlack);
}

} // namespace
} // namespace canvas_test
