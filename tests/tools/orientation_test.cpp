// Which way the text runs, and the rotation steps: pending text by 10 degrees up to a quarter turn,
// a picture by eighths of a half turn, always from its unturned base.

#include <functional>
#include <string>
#include <vector>

#include "common/tool_colours.h"
#include "picture/pixel_rotation.h"
#include "platform/forms/simulation.h"
#include "tools_fixture.h"

namespace tools_test {
namespace {

// Drives the rotation tools through the form and checks the result in pixels, tool state and
// recorded messages. The picture tests start from commitPicture, which puts one image on Picture1
// and a separate copy in Image6, and then compare both after each turn. The text tests start from
// pend instead, so the same two rotate calls act on the pending text. Which of the two gets turned
// hangs on the back colour of Command47, so each test settles that before its first step.
constexpr gdi::COLORREF kBlue = gdi::RGB(0, 0, 255);

// A grey picture with a blue block right of the centre, so that a turn moves it.
forms::Picture markedPicture()
{
    // The size must stay 320 by 256, because samePixels reads exactly that area of both pictures.
    forms::Picture p = forms::Picture::create(320, 256, kGrey);
    // The view writes straight into the bitmap behind p, so nothing has to be stored back. Stride
    // counts pixels here: (200, 120) lies at 120 * stride + 200.
    const gdi::PixelView v = gdi::LockBitmap(p.Handle());
    // The block covers x 200 to 239 and y 120 to 135. Seen from the centre (160, 128) it lies 40
    // to 79 pixels to the right and level with it, so even one step moves it visibly.
    for (int y = 120; y < 136; ++y)
        for (int x = 200; x < 240; ++x)
            v.pixels[y * v.stride + x] = gdi::ColourToPixel(kBlue);
    return p;
}

// Compares every pixel and stops at the first difference. Both pictures must cover 320 by 256;
// their sizes are not compared.
bool samePixels(const forms::Picture& a, const forms::Picture& b)
{
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 320; ++x)
            if (test_support::pixelOf(a, x, y) != test_support::pixelOf(b, x, y))
                return false;
    return true;
}

class Orientation : public ToolsFixture {
protected:
    // The committed canvas with nothing pending, its copy kept as the base.
    void commitPicture(const forms::Picture& picture)
    {
        f.Picture1.setPicture(picture);
        f.Image6.setPicture(picture.copy());
        // This colour is what marks the text as no longer pending. Without it a rotate call would
        // turn the text and not the picture.
        f.Command47.setBackColor(pictavo::ColourSetOff);
    }
    // Returns the prompts in the order they were shown, so comparing the whole vector also catches
    // a second message or a lacking one.
    std::vector<std::string> messages() const
    {
        std::vector<std::string> prompts;
        for (const auto& r : dialogs_->records())
            prompts.push_back(r.prompt);
        return prompts;
    }
};

// Two clicks go to vertical and back, and caption, colour and slider visibility have to change
// together. The first click also takes the text from Text1 and makes it pending, without a call to
// pend.
TEST_F(Orientation, TheLabelTurnsTheTextBoxTextUpOrBackAcross)
{
    f.Text1.setText("AB");
    f.VScroll3.setValue(5);
    forms::sim::click(f.Label31);
    EXPECT_EQ(f.Label31.Caption(), "Vert");
    EXPECT_EQ(f.Label31.BackColor(), pictavo::ColourToolOn);
    EXPECT_TRUE(f.VScroll3.Visible());
    EXPECT_EQ(f.Command47.BackColor(), pictavo::ColourToolOn);
    EXPECT_EQ(state.canvas.gPendingText, "AB");
    EXPECT_DOUBLE_EQ(state.tools.gTextStretch, 15);
    EXPECT_FALSE(canvas().inkOf(kTextColour).empty());

    forms::sim::click(f.Label31);
    EXPECT_EQ(f.Label31.Caption(), "Horiz");
    EXPECT_EQ(f.Label31.BackColor(), pictavo::ColourToolOff);
    EXPECT_FALSE(f.VScroll3.Visible());

    // While PatFil is on the click only ends it.
    f.Label32.setBackColor(pictavo::ColourToolOn);
    forms::sim::click(f.Label31);
    EXPECT_EQ(f.Label32.BackColor(), pictavo::ColourToolOff);
    EXPECT_EQ(f.Label31.Caption(), "Horiz");
}

// Angles count tenths of a degree, anticlockwise positive. Eleven clockwise steps would reach
// -1100 but stop at -900. From there 18 steps lead to 900, and the nineteenth must change nothing.
TEST_F(Orientation, PendingTextTurnsTenDegreesAStepAndStopsAtAQuarterTurn)
{
    pend("AB", 100, 100);
    for (int step = 1; step <= 11; ++step)
        tools.rotateclockwise();
    EXPECT_EQ(state.tools.gTextAngle, -900);
    for (int step = 1; step <= 19; ++step)
        tools.rotateanticlockwise();
    EXPECT_EQ(state.tools.gTextAngle, 900);
    EXPECT_FALSE(canvas().inkOf(kTextColour).empty());
    EXPECT_EQ(f.Command47.BackColor(), pictavo::ColourToolOn) << "still pending";
}

TEST_F(Orientation, VerticalAndStyledTextAreNotTurned)
{
    struct Case {
        const char* name;
        // Run after pend, so that the state which forbids turning is set on text that is already
        // pending.
        std::function<void()> choose;
        const char* message;
    };
    const Case cases[] = {
        {"vertical", [&] { f.Label31.setBackColor(pictavo::ColourToolOn); }, "Cannot rotate vertical text"},
        {"striped",
         [&] {
             f.Label34.setCaption("Striped Text");
             f.Label34.setBackColor(pictavo::StyleStripedText);
         },
         "Cannot rotate graduated or striped text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous case's message; otherwise the comparison with a single prompt would
        // fail in the second round.
        dialogs_->clear();
        pend("AB", 100, 100);
        c.choose();
        tools.rotateanticlockwise();
        EXPECT_EQ(messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(state.tools.gTextAngle, 0);
        // Setting text pending draws nothing by itself, so an all-grey canvas shows that the
        // refusal did not render it either.
        EXPECT_TRUE(canvas().otherThan(kGrey).empty());
        // Back to horizontal, normal text, so that the striped case is refused for its style and
        // not for the direction left over from the case before.
        f.Label31.setBackColor(pictavo::ColourToolOff);
        f.Label34.setCaption("Normal Text");
        f.Label34.setBackColor(pictavo::StyleNormalText);
    }
}

TEST_F(Orientation, WithNothingPendingTheWholePictureTurnsAndTheStyleGoesBackToNormal)
{
    commitPicture(markedPicture());
    f.Label34.setCaption("Striped Text");
    f.Label34.setBackColor(pictavo::StyleStripedText);
    // Starts as if a styled trial were showing, so that the 0 expected below has to come from the
    // rotation.
    state.tools.gTryState = 1;
    tools.rotateanticlockwise();
    EXPECT_EQ(f.Label34.Caption(), "Normal Text");
    EXPECT_EQ(state.tools.gTryState, 0);
    EXPECT_EQ(state.canvas.gActionCode, pictavo::ActionRotatedCcw);
    EXPECT_NEAR(state.canvas.gRotateSteps, pictavo::kPi / 8, 1e-9);
    // An eighth of a half turn anticlockwise lifts the block right of the centre.
    const forms::Picture turned = f.Picture1.Picture();
    // A step is 22.5 degrees. Traced back around (160, 128), (205, 121) comes from about (204,
    // 139), below the block, and is grey now though it was blue before. (220, 110) comes from
    // about (222, 134), inside the block.
    EXPECT_EQ(test_support::pixelOf(turned, 205, 121), kGrey);
    EXPECT_EQ(test_support::pixelOf(turned, 220, 110), kBlue);
    EXPECT_TRUE(samePixels(f.Image6.Picture(), markedPicture())) << "the base stays unturned";
}

// Sixteen steps of 22.5 degrees make 360. The last one must set the sum to exactly 0, whereas
// fifteen are compared with a tolerance for the rounding of repeated additions. The pixels can
// match exactly only because no step resamples an already turned picture.
TEST_F(Orientation, SixteenStepsMakeAFullTurnBackToThePicture)
{
    commitPicture(markedPicture());
    for (int step = 1; step <= 15; ++step)
        tools.rotateanticlockwise();
    EXPECT_NEAR(state.canvas.gRotateSteps, 15 * pictavo::kPi / 8, 1e-6);
    EXPECT_FALSE(samePixels(f.Picture1.Picture(), markedPicture()));
    tools.rotateanticlockwise();
    EXPECT_EQ(state.canvas.gRotateSteps, 0);
    EXPECT_EQ(state.canvas.gActionCode, pictavo::ActionNone);
    EXPECT_TRUE(samePixels(f.Picture1.Picture(), markedPicture()));
}

// gRotateSteps counts in the current direction only. After two steps left and one right it holds
// -22.5 degrees, while the picture stands at +22.5, the same as after the first step. One more
// step right brings the picture back to level.
TEST_F(Orientation, AStepTheOtherWayTurnsBackFromTheTurnSoFar)
{
    commitPicture(markedPicture());
    tools.rotateanticlockwise();
    // Copied, so that the later steps cannot alter the picture kept for comparison.
    const forms::Picture oneStep = f.Picture1.Picture().copy();
    tools.rotateanticlockwise();
    tools.rotateclockwise();
    EXPECT_NEAR(state.canvas.gRotateSteps, -pictavo::kPi / 8, 1e-9);
    EXPECT_EQ(state.canvas.gActionCode, pictavo::ActionRotatedCw);
    EXPECT_TRUE(samePixels(f.Picture1.Picture(), oneStep));
    tools.rotateclockwise();
    EXPECT_TRUE(samePixels(f.Picture1.Picture(), markedPicture()));
}

TEST_F(Orientation, ACanvasChangedSinceTheLastStepTurnsAsItIsNow)
{
    // The kept base is an older picture than the canvas: another tool has committed since.
    commitPicture(markedPicture());
    // A plain grey base has no block at all, so any blue after the turn must come from the canvas.
    f.Image6.setPicture(forms::Picture::create(320, 256, kGrey));
    tools.rotateanticlockwise();
    EXPECT_EQ(test_support::pixelOf(f.Picture1.Picture(), 220, 110), kBlue) << "the block turned with the canvas";
    // The step first took the canvas over as the new base and only then turned it.
    EXPECT_TRUE(samePixels(f.Image6.Picture(), markedPicture()));

    // The next step turns the same base further; a new commit starts the turn again from it.
    tools.rotateclockwise();
    EXPECT_TRUE(samePixels(f.Picture1.Picture(), markedPicture()));
    tools.rotateanticlockwise();
    forms::Picture drawnOn = f.Picture1.Picture().copy();
    {
        const gdi::PixelView v = gdi::LockBitmap(drawnOn.Handle());
        // Marks the centre pixel, which a turn leaves in place, so the mark can be looked up at
        // the same coordinates afterwards.
        v.pixels[128 * v.stride + 160] = gdi::ColourToPixel(kTextColour);
    }
    f.Picture1.setPicture(drawnOn);
    tools.rotateanticlockwise();
    EXPECT_EQ(test_support::pixelOf(f.Picture1.Picture(), 160, 128), test_support::pixelOf(drawnOn, 160, 128));
    // Had the turn gone on from the earlier base, the sum would be two steps, 45 degrees, and the
    // mark would be lost.
    EXPECT_NEAR(state.canvas.gRotateSteps, pictavo::kPi / 8, 1e-9) << "one step from the new base";
}

// The picture is committed first, so a turn would be possible; only Check16 stands in its way. The
// step must leave both the sum and the pixels as they were.
TEST_F(Orientation, NothingTurnsWhileTheBackgroundIsOn)
{
    commitPicture(markedPicture());
    f.Check16.setValue(forms::vbChecked);
    tools.rotateclockwise();
    EXPECT_EQ(state.canvas.gRotateSteps, 0);
    EXPECT_TRUE(samePixels(f.Picture1.Picture(), markedPicture()));
}

} // namespace
} // namespace tools_test
