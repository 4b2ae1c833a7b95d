// The colour buttons: the pen colours with their offsets, the right press's back colour, the
// colour drag of the fills, and the Save Color frame with its slots.

#include "common/tool_colours.h"
#include "platform/forms/simulation.h"
#include "tools_fixture.h"

namespace tools_test {
namespace {

// The tests press a button or tick a slot through the simulation, then read where a colour can
// land: the pen (ForeColor), its decimal text in gTextSettings[7] and the swatch. Colours hold
// blue, green and red from the high byte down, so 0xFF is pure red.
class ColourButtons : public ToolsFixture {
protected:
    // The index counts from 0 and the labels from 1, so button(2) is Label3. It must lie in 0 to
    // 11.
    forms::Label& button(int index)
    {
        forms::Label* all[] = {&f.Label1, &f.Label2, &f.Label3, &f.Label4,  &f.Label5,  &f.Label6,
                               &f.Label7, &f.Label8, &f.Label9, &f.Label10, &f.Label11, &f.Label12};
        return *all[index];
    }
    // The defaults make a plain left press. mouseButton 2 is the right button, and shift is a bit
    // mask with 1 for Shift and 2 for Ctrl.
    void press(int index, int mouseButton = 1, int shift = 0)
    {
        forms::sim::mouseDown(button(index), mouseButton, shift, 2, 2);
    }
};

TEST_F(ColourButtons, LeftPressGivesThePenTheColourLessItsOffset)
{
    // The pen is the shown colour less an offset for the bright colours: 0xFF becomes 0xEE (0x11
    // less), 0xFFFF becomes 0xEFFF (0x1000 less) and white loses 0x101011. The near-black first
    // button and the last four keep their colour.
    struct Case {
        int index;
        forms::Colour shown;
        forms::Colour pen;
    } cases[] = {
        {0, 0x010101, 0x010101}, {1, 0xFFFFFF, 0xEFEFEE}, {2, 0xFF, 0xEE},         {3, 0x80FF, 0x80EE},
        {4, 0xFFFF, 0xEFFF},     {5, 0xFF00, 0xEF00},     {6, 0xFFFF00, 0xFFEF00}, {7, 0xFF00FF, 0xFF00EE},
        {8, 0x80, 0x80},         {9, 0x808080, 0x808080}, {10, 0x8080, 0x8080},    {11, 0x800080, 0x800080},
    };
    f.Label1.setBackColor(0x010101); // the fixture lent it to the outline
    for (const Case& c : cases) {
        press(c.index);
        EXPECT_EQ(f.Picture1.ForeColor(), c.pen) << c.index;
        EXPECT_EQ(state.tools.gTextSettings[7], std::to_string(c.pen)) << c.index;
        EXPECT_EQ(f.Label25.BackColor(), c.shown) << c.index << ": the swatch shows the button";
    }
}

TEST_F(ColourButtons, LeftPressPrintsThePendingTextAgainInTheNewPen)
{
    pend("I", 100, 100);
    // Button 2 shows 0xFF, so its pen is 0xEE. Checking both inks proves that the text changed
    // colour and left nothing of the old print behind.
    press(2);
    EXPECT_FALSE(canvas().inkOf(0xEE).empty());
    EXPECT_TRUE(canvas().inkOf(kTextColour).empty());
}

TEST_F(ColourButtons, RightPressSetsTheBackAndShadowColourUnchanged)
{
    // The box is drawn on the canvas without becoming part of its picture. Setting BackColor
    // clears such drawing, so (15, 15) shows the grey picture again.
    f.Picture1.Line(10, 10, 20, 20, kTextColour, forms::LineBox::BF); // unset drawing
    press(2, 2);
    EXPECT_EQ(f.Picture1.BackColor(), 0xFFu);
    EXPECT_EQ(f.Label45.BackColor(), 0xFFu);
    EXPECT_EQ(state.tools.gShadowColour, 0xFF);
    EXPECT_EQ(f.Picture1.ForeColor(), kTextColour) << "the pen stays";
    EXPECT_EQ(canvas().at(15, 15), kGrey) << "the unset drawing goes";
}

TEST_F(ColourButtons, WithPatFilOnAPressOnlyStartsTheDragOfThePureColour)
{
    f.Option1.setValue(true);
    f.Label32.setBackColor(pictavo::ColourToolOn);
    press(2, 2);
    EXPECT_EQ(f.Picture1.BackColor(), kBackColour) << "a right press changes nothing";
    press(2);
    EXPECT_EQ(state.tools.gPickedColour, 0xFF);
    EXPECT_EQ(state.tools.gToolState, pictavo::ToolColourDrag);
    EXPECT_EQ(f.Picture1.ForeColor(), kTextColour);
    EXPECT_EQ(state.tools.gTextSettings[7], std::to_string(kTextColour));
    // The press left a drag running, and cancelling ends it without a drop.
    button(2).Drag(forms::vbDragCancel);
}

TEST_F(ColourButtons, WithColFillOnALeftPressDragsAndSetsTheOffsetPen)
{
    f.Option1.setValue(true);
    f.Label38.setBackColor(pictavo::ColourToolOn);
    press(2);
    EXPECT_EQ(state.tools.gPickedColour, 0xFF);
    // 238 is 0xEE, the offset pen, while the colour picked for the fill stays the full 0xFF.
    EXPECT_EQ(state.tools.gTextSettings[7], "238");
    EXPECT_EQ(f.Picture1.ForeColor(), 0xEEu);
    EXPECT_EQ(f.Label25.BackColor(), 0xFFu);
    button(2).Drag(forms::vbDragCancel);
}

TEST_F(ColourButtons, CtrlPressWhileTheHeaderMakerIsOpenLeavesThePen)
{
    f.makeheader16.setChecked(true);
    press(1, 1, 2);
    // The setting takes the new colour although the pen does not, so the two differ after a Ctrl
    // press.
    EXPECT_EQ(state.tools.gTextSettings[7], std::to_string(0xEFEFEE));
    EXPECT_EQ(f.Picture1.ForeColor(), kTextColour);
    press(1, 2, 2);
    EXPECT_EQ(f.Picture1.BackColor(), kBackColour);
    press(1, 1, 3); // Ctrl with Shift is an ordinary press
    EXPECT_EQ(f.Picture1.ForeColor(), 0xEFEFEEu);
}

TEST_F(ColourButtons, SaveColorStoresTheChosenColourIntoTheTickedSlot)
{
    dialogs_->answerColour(0x123456);
    forms::sim::chooseMenu(f.savecolor);
    EXPECT_TRUE(f.Frame8.Visible());
    EXPECT_EQ(state.tools.gTextSettings[7], std::to_string(0x123456));
    EXPECT_EQ(f.Picture1.ForeColor(), kTextColour) << "the chosen colour is not the pen yet";

    forms::sim::click(f.Check22);
    EXPECT_EQ(f.Label11.BackColor(), 0x123456u);
    EXPECT_EQ(f.Check22.Value(), forms::vbUnchecked);
    EXPECT_FALSE(f.Frame8.Visible());
}

// With the message list open, Save Color closes it as Load Msg does: the next click on Load Msg
// opens it again.
TEST_F(ColourButtons, SaveColorClosesListAsLoadMsgDoes)
{
    forms::sim::click(f.Command8);
    ASSERT_TRUE(f.Text2.Visible());
    ASSERT_EQ(f.Command8.Caption(), "Exit  Msg");
    dialogs_->answerColour(0x123456);
    forms::sim::chooseMenu(f.savecolor);
    EXPECT_TRUE(f.Frame8.Visible());
    EXPECT_FALSE(f.Text2.Visible());
    EXPECT_EQ(f.Command8.Caption(), "Load Msg");
    EXPECT_EQ(f.Command8.BackColor(), 0x8080u);
    EXPECT_FALSE(f.Command8.FontBold());

    // If the list still counted as open behind its reset caption, this click would close it
    // instead of opening it.
    forms::sim::click(f.Command8);
    EXPECT_TRUE(f.Text2.Visible());
    EXPECT_EQ(f.Command8.Caption(), "Exit  Msg");
}

TEST_F(ColourButtons, SaveColorCancelledOrOnThePenColourOpensNothing)
{
    dialogs_->cancelColour();
    forms::sim::chooseMenu(f.savecolor);
    EXPECT_FALSE(f.Frame8.Visible());
    dialogs_->answerColour(kTextColour);
    forms::sim::chooseMenu(f.savecolor);
    EXPECT_FALSE(f.Frame8.Visible());
}

TEST_F(ColourButtons, AnEmptyCurrentColourLeavesTheSlotUnchanged)
{
    state.tools.gTextSettings[7].clear();
    f.Frame8.setVisible(true);
    // The frame closes even though nothing is stored.
    forms::sim::click(f.Check20);
    EXPECT_EQ(f.Label9.BackColor(), 0x80u);
    EXPECT_FALSE(f.Frame8.Visible());
}

TEST_F(ColourButtons, SaveColorTakesTheCurrentColourOnlyAsAnRgbValue)
{
    struct Case {
        const char* text;
        forms::Colour slot; // what the slot shows afterwards
    };
    // A slot of 0x80 means the text was refused. The accepted range is 0 to 16777215 (0xFFFFFF),
    // so 16777216 is one too many. Halves round to the even number: 4660.5 gives 4660 (0x1234) and
    // 4661.5 gives 4662 (0x1236).
    const Case cases[] = {
        {"   ", 0x80},        {"red", 0x80},          {"-1", 0x80}, {"16777216", 0x80}, {"1e300", 0x80},
        {"2147483663", 0x80}, {"16777215", 0xFFFFFF}, {"0", 0},     {"4660.5", 0x1234}, {"4661.5", 0x1236},
    };
    for (const Case& c : cases) {
        // The slot and the frame are set up anew for each case, because the tick before may have
        // changed the one and closed the other.
        f.Label9.setBackColor(0x80);
        state.tools.gTextSettings[7] = c.text;
        f.Frame8.setVisible(true);
        forms::sim::click(f.Check20);
        EXPECT_EQ(f.Label9.BackColor(), c.slot) << '"' << c.text << '"';
    }
}

TEST_F(ColourButtons, SavedWhiteKeepsItsOffsetAndTakesNoFurtherOne)
{
    press(1);
    f.Frame8.setVisible(true);
    forms::sim::click(f.Check21);
    EXPECT_EQ(f.Label10.BackColor(), 0xEFEFEEu);
    // Button 9 is Label10, the slot just filled. Taking white's offset a second time would give
    // 0xEFEFEE - 0x101011 = 0xDFDFDD.
    press(9);
    EXPECT_EQ(f.Picture1.ForeColor(), 0xEFEFEEu);
}

TEST_F(ColourButtons, FskIdentificationDragsOnlyInTextMode)
{
    f.Option8.setValue(true);
    forms::sim::mouseDown(f.Label56, 1, 0, 1, 1);
    EXPECT_EQ(state.canvas.gDragKind, pictavo::DragNone);
    f.Option1.setValue(true);
    // The mode decides here: the press in draw mode started nothing, and in text mode even the
    // right button starts the drag.
    forms::sim::mouseDown(f.Label56, 2, 0, 1, 1);
    EXPECT_EQ(state.canvas.gDragKind, pictavo::DragFskId);
    f.Label56.Drag(forms::vbDragCancel);
}

} // namespace
} // namespace tools_test
