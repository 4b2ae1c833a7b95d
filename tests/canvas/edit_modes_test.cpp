// The switches into Overlays and Pic in Pic and the Follow Mouse and 4 pics in 1 boxes on the real
// controls: what each ends and restores, and the cascades that setting the boxes from code raises.

#include <string>

#include "canvas_fixture.h"
#include "platform/forms/simulation.h"

namespace canvas_test {
namespace {

using namespace pictavo::canvas_ops;
namespace sim = forms::sim;

// Each test starts in Text mode on a grey canvas. Tools are switched on by their label's back
// colour, a mode or box is clicked, and the tests read what the switch ended, restored and
// selected.
class EditModes : public CanvasFixture {
protected:
    EditModes()
    {
        setCanvas(plain(320, 256, kGrey));
        sim::click(ui.Option1);
    }
    void on(forms::Label& label) { label.setBackColor(pictavo::ColourToolOn); }
    bool off(const forms::Label& label) const { return label.BackColor() == pictavo::ColourToolOff; }
    bool marked(const forms::Shape& frame) const { return frame.DrawMode() == forms::vbMergePenNot; }
    void pendingPreview()
    {
        // Fills a square from (10, 10) to (19, 19) that is shown but not committed; pixel (15, 15)
        // in its middle tells whether Undo removed it.
        ui.Picture1.Line(10, 10, 19, 19, kRed, forms::LineBox::BF);
        makePending();
    }
};

TEST_F(EditModes, EachSwitchEndsTheToolsUndoesTheItemAndSelectsItsMode)
{
    struct Case {
        const char* name;
        forms::OptionButton& button;
        bool noiseToolEnds;
    };
    for (const Case& c : {Case{"Overlays", ui.Option6, true}, Case{"Pic in Pic", ui.Option7, false}}) {
        // Both cases start from Draw mode, so the second does not inherit the mode that the first
        // selected.
        sim::click(ui.Option8);
        on(ui.Label73);
        // The saved and the current colour differ, so the switch must be seen to put 255 back over
        // 65280 when it ends Fix Col.
        state.tools.gFixColSavedColour = "255";
        state.tools.gTextSettings[7] = "65280";
        on(ui.Label29);
        state.canvas.gRotateSteps = 3;
        pendingPreview();
        sim::click(c.button);

        EXPECT_TRUE(c.button.Value()) << c.name;
        EXPECT_FALSE(ui.Option1.Value() || ui.Option8.Value()) << c.name;
        EXPECT_TRUE(setIsOff()) << c.name;
        EXPECT_EQ(shownPixel(15, 15), kGrey) << c.name << ": Undo cleared the pending item";
        EXPECT_TRUE(off(ui.Label29)) << c.name;
        EXPECT_EQ(state.tools.gTextSettings[7], "255") << c.name << ": the colour from before Fix Col";
        EXPECT_EQ(off(ui.Label73), c.noiseToolEnds) << c.name;
        EXPECT_EQ(state.canvas.gRotateSteps, 0) << c.name;
        // Shape3 is the marked frame for both modes; the option button's Value tells them apart.
        EXPECT_TRUE(marked(ui.Shape3) && !marked(ui.Shape1) && !marked(ui.Shape2)) << c.name;
        EXPECT_EQ(ui.Option6.BackColor(), 0u) << c.name;
    }
}

TEST_F(EditModes, PicInPicKeepsTheCommittedPictureAsBackingCopyAndPutsBackATry)
{
    // The working copy is blue while the canvas is grey, so putting back the Try is visible.
    hold(ui.Image6, plain(320, 256, kBlue));
    state.tools.gTryState = 1;
    pendingPreview();
    sim::click(ui.Option7);
    EXPECT_EQ(state.tools.gTryState, 0);
    EXPECT_EQ(basePixel(100, 100), kBlue) << "the picture from before the Try";
    // Blue here also fixes the order: the Try is put back first and the backing copy taken after
    // it, or Picture2 would be grey.
    EXPECT_TRUE(allOf(ui.Picture2.Picture(), 0, 0, 320, 256, kBlue));
}

TEST_F(EditModes, OverlaysClearsFollowMouseAndFourInOneThroughPicInPic)
{
    for (forms::CheckBox* box : {&ui.Check18, &ui.Check19}) {
        sim::click(ui.Option1);
        // Setting the value from code runs the box's click handler, which selects Pic in Pic.
        box->setValue(forms::vbChecked);
        ASSERT_TRUE(ui.Option7.Value());
        sim::click(ui.Option6);
        // Clearing a box itself switches to Pic in Pic, so the clearing done on the way into
        // Overlays must not have the last word.
        EXPECT_TRUE(ui.Option6.Value());
        EXPECT_FALSE(ui.Option7.Value());
        EXPECT_EQ(ui.Check18.Value(), forms::vbUnchecked);
        EXPECT_EQ(ui.Check19.Value(), forms::vbUnchecked);
        EXPECT_TRUE(setIsOff());
    }
}

TEST_F(EditModes, FollowMouseAndFourInOneExcludeEachOtherAndClearingStillSwitchesToPicInPic)
{
    sim::click(ui.Check18);
    EXPECT_TRUE(ui.Option7.Value());
    sim::click(ui.Check19);
    EXPECT_EQ(ui.Check18.Value(), forms::vbUnchecked);
    // The handler that runs when Check18 is cleared must not clear the box just ticked.
    EXPECT_EQ(ui.Check19.Value(), forms::vbChecked);

    sim::click(ui.Option6);
    ASSERT_TRUE(ui.Option6.Value());
    ui.Check19.setValue(forms::vbChecked);
    sim::click(ui.Check19); // clearing it
    EXPECT_EQ(ui.Check19.Value(), forms::vbUnchecked);
    EXPECT_TRUE(ui.Option7.Value());
}

TEST_F(EditModes, PatFilOnPassesThroughTextModeAndEndsInTheNewMode)
{
    sim::click(ui.Label32);
    ASSERT_FALSE(off(ui.Label32));
    sim::click(ui.Option6);
    EXPECT_TRUE(off(ui.Label32));
    // Ending PatFil goes by way of Text mode, and the mode asked for must still be the one
    // selected at the end.
    EXPECT_TRUE(ui.Option6.Value());
}

} // namespace
} // namespace canvas_test
