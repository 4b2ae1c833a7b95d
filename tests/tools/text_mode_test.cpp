// Text mode, the shadow direction steps, the text box's events and the click that places the text.

#include "common/tool_colours.h"
#include "platform/forms/simulation.h"
#include "tools_fixture.h"

namespace tools_test {
namespace {

// Follows a text from typing to placing: entering Text mode, stepping its position, marking a part
// of it and clicking it onto the canvas. Most steps go through simulated input, so the form's own
// handlers do the work. They meet in three pieces of shared state: the back colour of Command47
// for a pending text, gSelText for the marked part, and gTextX and gTextY for the position. Events
// that change the text have to reset the first two and wipe the unset preview.
class TextMode : public ToolsFixture {};

TEST_F(TextMode, TextModeEndsTheOtherToolsAndLeavesNothingPending)
{
    // Starts from Draw mode, so that the click on Option1 is a real change of mode.
    f.Option8.setValue(true);
    f.Label73.setBackColor(pictavo::ColourToolOn);
    f.Label29.setBackColor(pictavo::ColourToolOn); // Fix Col put the colour aside
    state.tools.gFixColSavedColour = "12345";
    state.canvas.gRotateSteps = 1;
    state.tools.gTextAngle = 200;
    pend("CQ", 30, 40);
    f.Picture1.Line(10, 10, 20, 20, kTextColour, forms::LineBox::BF); // an unset preview
    forms::sim::click(f.Option1);

    EXPECT_TRUE(f.Option1.Value());
    EXPECT_FALSE(f.Option8.Value());
    EXPECT_EQ(f.Label73.BackColor(), pictavo::ColourToolOff);
    EXPECT_EQ(f.Label29.BackColor(), pictavo::ColourToolOff);
    // Ending Fix Col also puts the saved colour back among the text settings. Switching off the
    // label alone would lose it.
    EXPECT_EQ(state.tools.gTextSettings[7], "12345");
    EXPECT_EQ(state.canvas.gRotateSteps, 0);
    EXPECT_EQ(state.tools.gTextAngle, 0);
    EXPECT_EQ(f.Command47.BackColor(), pictavo::ColourSetOff);
    EXPECT_TRUE(canvas().otherThan(kGrey).empty());
    // The preview is thrown away and not committed, so the picture behind it is still plain grey.
    EXPECT_EQ(test_support::pixelOf(f.Image6.Picture(), 15, 15), kGrey) << "the committed picture";
    EXPECT_EQ(f.Shape2.DrawMode(), forms::vbMergePenNot);
    EXPECT_EQ(f.Shape2.BorderStyle(), 2);
    EXPECT_EQ(f.Shape1.BorderStyle(), 1);
}

TEST_F(TextMode, TextModeWithAStyleKeepsTheTrialGoing)
{
    f.Label34.setCaption("Grad Text");
    // Caption and back colour together stand for a chosen style.
    f.Label34.setBackColor(pictavo::StyleGradText);
    tools.Option1_Click();
    EXPECT_EQ(state.tools.gTryState, 1);
}

TEST_F(TextMode, EachDirectionStepsTheTextBySixtiethsOfTheFontSize)
{
    struct Case {
        forms::OptionButton* option;
        float dx, dy;
    };
    // Font size 30 gives steps of 30 / 60 = 0.5. Positive values go right and down, so each option
    // stands for one diagonal.
    const Case cases[] = {
        {&f.Option2, 0.5f, 0.5f}, {&f.Option3, -0.5f, 0.5f}, {&f.Option4, 0.5f, -0.5f}, {&f.Option5, -0.5f, -0.5f}};
    setFontSize(30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option->Name());
        // All four are cleared first, so that selecting the option below is a change and raises
        // its event.
        f.Option2.setValue(false);
        f.Option3.setValue(false);
        f.Option4.setValue(false);
        f.Option5.setValue(false);
        // Reset after the options are cleared, so only the step of the option under test is
        // measured.
        state.canvas.gTextX = 100;
        state.canvas.gTextY = 100;
        c.option->setValue(true);
        EXPECT_FLOAT_EQ(state.canvas.gTextX, 100 + c.dx);
        EXPECT_FLOAT_EQ(state.canvas.gTextY, 100 + c.dy);
    }
}

TEST_F(TextMode, PickingADirectionShowsTheShadowThere)
{
    state.tools.gShadowDepth = 9;
    f.Command47.setBackColor(pictavo::ColourSetOff);
    f.Check17.setValue(forms::vbChecked);
    pend("Hi", 60, 60);
    forms::sim::click(f.Option2);
    EXPECT_FALSE(canvas().inkOf(kShadowColour).empty());
    // The focus returns to the text box, so typing can go on after a direction is picked.
    EXPECT_EQ(f.ActiveControl(), &f.Text1);
}

TEST_F(TextMode, TypingDiscardsTheUnsetTextAndTheMarkedPart)
{
    pend("CQ", 30, 40);
    tools.DrawTextBlock();
    // Marked after printing, so the typed character has a preview, a mark and an armed SET to undo
    // at once.
    state.canvas.gSelText = "C";
    forms::sim::typeText(f.Text1, "X");
    EXPECT_TRUE(canvas().otherThan(kGrey).empty());
    EXPECT_TRUE(state.canvas.gSelText.empty());
    EXPECT_EQ(f.Command47.BackColor(), pictavo::ColourSetOff);
}

TEST_F(TextMode, ADoubleClickEmptiesTheTextBox)
{
    pend("CQ", 30, 40);
    tools.DrawTextBlock();
    forms::sim::dblClick(f.Text1);
    EXPECT_EQ(f.Text1.Text(), "");
    EXPECT_EQ(f.Command47.BackColor(), pictavo::ColourSetOff);
    EXPECT_TRUE(canvas().otherThan(kGrey).empty());
}

TEST_F(TextMode, AWordMarkedInTheTextBoxIsWhatIsPrinted)
{
    f.Text1.setText("CQ DE TEST");
    f.Text1.SetFocus();
    // Positions count from 0: start 3 and length 2 in "CQ DE TEST" give "DE". The mark is taken
    // over when the mouse button is released.
    f.Text1.setSelStart(3);
    f.Text1.setSelLength(2);
    forms::sim::mouseUp(f.Text1, forms::vbLeftButton, 0, 5, 5);
    EXPECT_EQ(state.canvas.gSelText, "DE");
    // Releasing with nothing selected drops the old mark; otherwise "DE" would still be printed in
    // place of the whole text.
    f.Text1.setSelLength(0);
    forms::sim::mouseUp(f.Text1, forms::vbLeftButton, 0, 5, 5);
    EXPECT_EQ(state.canvas.gSelText, "");
}

TEST_F(TextMode, AClickIntoTheTextBoxEndsPatFilOrTheWildCardList)
{
    f.Label32.setBackColor(pictavo::ColourToolOn);
    forms::sim::mouseDown(f.Text1, forms::vbLeftButton, 0, 5, 5);
    EXPECT_EQ(f.Label32.BackColor(), pictavo::ColourToolOff);

    int wildCardToggles = 0;
    // Replaces the label's handler by a counter, so the request to end the list is seen without
    // the list really closing.
    f.Label48.Click = [&] { ++wildCardToggles; };
    f.Label32.setBackColor(pictavo::ColourToolOn);
    f.Text1.setBackColor(pictavo::ColourWildCard);
    forms::sim::mouseDown(f.Text1, forms::vbLeftButton, 0, 5, 5);
    EXPECT_EQ(wildCardToggles, 1);
    EXPECT_EQ(f.ActiveControl(), &f.Text3);
    // The wild-card list goes first: while it is shown, the press ends the list and leaves Pat Fil
    // on.
    EXPECT_EQ(f.Label32.BackColor(), pictavo::ColourToolOn);
}

TEST_F(TextMode, AClickIntoTheCanvasPlacesTheTextThere)
{
    f.Text1.setText("DL1ABC");
    // Runs at once and samples the expected ink at the place where the click will land.
    const Ink there = [&] {
        pend("DL1ABC", 50, 60);
        return inkAlone("DL1ABC", 50, 60);
    }();
    // Taking the sample armed SET, so it is disarmed here and the press has to arm it itself.
    f.Command47.setBackColor(pictavo::ColourSetOff);
    forms::sim::mouseDown(f.Picture1, forms::vbLeftButton, 0, 50, 60);
    EXPECT_EQ(f.Command47.BackColor(), pictavo::ColourToolOn);
    EXPECT_EQ(state.canvas.gTextX, 50);
    EXPECT_EQ(state.canvas.gTextY, 60);
    EXPECT_EQ(state.canvas.gPendingText, "DL1ABC");
    EXPECT_EQ(canvas().inkOf(kTextColour), there);

    // The right button places nothing.
    f.Picture1.Cls();
    forms::sim::mouseDown(f.Picture1, forms::vbRightButton, 0, 100, 100);
    EXPECT_EQ(state.canvas.gTextX, 50);
    forms::sim::dropOn(f.Picture1, 100, 100);
}

} // namespace
} // namespace tools_test
