// Make overlay on the real controls: the object inside a freehand outline, cut out and centred on
// the key colour, and what it refuses.

#include <string>

#include "canvas_fixture.h"
#include "platform/forms/simulation.h"

namespace canvas_test {
namespace {

using namespace pictavo::canvas_ops;
namespace sim = forms::sim;

constexpr gdi::COLORREF kKey = 0x010101;

class MakeOverlay : public CanvasFixture {
protected:
    MakeOverlay()
    {
        // A green object with a black pixel in it, on grey.
        forms::Picture picture = withPatch(320, 256, kGrey, 40, 40, 60, 40, kGreen);
        const gdi::PixelView v = gdi::LockBitmap(picture.Handle());
        v.pixels[50 * v.stride + 50] = gdi::ColourToPixel(kBlack);
        setCanvas(picture);
        sim::click(ui.Option8);
        state.tools.gTextSettings[7] = std::to_string(kRed);
        ui.Text6.setText(" 1");
    }
    // A closed red outline around the object, drawn with the mouse: its box is 100 x 60 from (20, 30).
    void drawOutline()
    {
        sim::mouseDown(ui.Picture1, forms::vbLeftButton, 0, 20, 30);
        for (auto [x, y] : {std::pair{120, 30}, {120, 90}, {20, 90}, {20, 30}})
            sim::mouseMove(ui.Picture1, forms::vbLeftButton, 0, static_cast<float>(x), static_cast<float>(y));
        sim::mouseUp(ui.Picture1, forms::vbLeftButton, 0, 20, 30);
    }
    void makeOverlay() { sim::mouseDown(ui.Label30, forms::vbLeftButton, 0, 1, 1); }
};

TEST_F(MakeOverlay, TheOutlinedObjectIsCentredOnTheKeyColour)
{
    drawOutline();
    makeOverlay();

    // The 100 x 60 box lands at (110, 98); the object at (40, 40) of the box's (20, 30) moves by (90, 68).
    EXPECT_EQ(basePixel(130 + 1, 108 + 1), kGreen);
    EXPECT_EQ(basePixel(189, 147), kGreen);
    EXPECT_EQ(basePixel(140, 118), kBlack) << "black in the object stays black, not the key";
    EXPECT_EQ(basePixel(0, 0), kKey);
    EXPECT_EQ(basePixel(110, 120), kKey) << "the outline ring joined to the background is gone";
    EXPECT_EQ(basePixel(125, 105), kGrey) << "inside the outline the picture stays";
    EXPECT_TRUE(samePixels(ui.Image6.Picture(), ui.Picture1.Picture()));
    EXPECT_TRUE(setIsOff());
    EXPECT_EQ(state.tools.gTextSettings[7], std::to_string(kRed));
}

TEST_F(MakeOverlay, WithNothingDrawnOrOutsideDrawModeOnlyFocuses)
{
    const forms::Picture before = ui.Picture1.Picture().copy();
    makePending();
    state.canvas.resetDirtyBox();
    makeOverlay();
    EXPECT_TRUE(samePixels(ui.Picture1.Picture(), before)) << "an empty dirty box cuts nothing out";
    EXPECT_FALSE(setIsOff());

    drawOutline();
    sim::click(ui.Option1);
    makePending();
    makeOverlay();
    EXPECT_EQ(basePixel(0, 0), kGrey);
}

} // namespace
} // namespace canvas_test
