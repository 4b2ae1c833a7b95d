// The fonts of the text box and the canvas: the font dialog, the four saved-font slots, and what a
// first start leaves in them.

#include <string>
#include <vector>

#include "common/tool_colours.h"
#include "platform/forms/simulation.h"
#include "tools_fixture.h"

namespace tools_test {
namespace {

// A slot lives in two parallel arrays: gSavedFonts holds the text box's font and gSavedFontProps
// the canvas's, both as text. The tests go through the four slot buttons or the menu, with the
// font dialog's answer prepared beforehand.
class Fonts : public ToolsFixture {
protected:
    // Slot k's seven entries of both arrays.
    std::vector<std::string> slot(int k) const
    {
        std::vector<std::string> entries;
        // Slots count from 0 and their entries from 1: slot 0 has entries 1 to 7 and slot 3 has 22
        // to 28. The result alternates text box and canvas, 14 strings in all.
        for (int i = 7 * k + 1; i <= 7 * k + 7; ++i) {
            entries.push_back(state.tools.gSavedFonts[static_cast<std::size_t>(i)]);
            entries.push_back(state.tools.gSavedFontProps[static_cast<std::size_t>(i)]);
        }
        return entries;
    }
    forms::FontChoice courier() const
    {
        forms::FontChoice font;
        font.name = "Courier New";
        font.size = 30;
        font.bold = true;
        font.italic = true;
        return font;
    }
};

TEST_F(Fonts, ChoosingASlotBringsBackOnlyItsFontNames)
{
    // Entry 8 is the first of slot 1 (7 * 1 + 1), the font name. Different names in the two arrays
    // show which one goes to the text box and which to the canvas.
    state.tools.gSavedFonts[8] = "Courier New";
    state.tools.gSavedFontProps[8] = "Times New Roman";
    f.Picture1.setFontBold(true);
    pend("CQ", 30, 40);
    forms::sim::mouseDown(f.Command25, forms::vbLeftButton, 0, 2, 2); // F2

    EXPECT_TRUE(state.tools.mSavedFontSlot.Equals(1));
    EXPECT_EQ(f.Command25.BackColor(), pictavo::ColourFontSlotChosen);
    for (forms::CommandButton* other : {&f.Command21, &f.Command23, &f.Command24})
        EXPECT_EQ(other->BackColor(), pictavo::ColourIdle) << other->Name();
    EXPECT_EQ(f.Text1.FontName(), "Courier New");
    EXPECT_EQ(f.Picture1.FontName(), "Times New Roman");
    // Bold was set before the press and stays, because the slot's style entries are not applied.
    EXPECT_TRUE(f.Picture1.FontBold());
    EXPECT_FLOAT_EQ(f.Picture1.FontSize(), 10);
    EXPECT_FALSE(canvas().inkOf(kTextColour).empty()) << "the text shown in the slot's font";
    EXPECT_TRUE(dialogs_->records().empty());
}

TEST_F(Fonts, TheRightButtonChangesTheFontAndStoresItInTheSlot)
{
    dialogs_->answerFont(courier());
    // This setting gives the dialog its starting size and ends up in the slot as the text box's
    // size. The 30 of the dialog's answer is used nowhere.
    state.tools.gTextSettings[9] = "26";
    forms::sim::mouseDown(f.Command24, forms::vbRightButton, 0, 2, 2); // F4: entries 22 to 28

    ASSERT_EQ(dialogs_->records().size(), 1u);
    EXPECT_EQ(dialogs_->records()[0].font.flags, 0x103 | forms::cdlCFNoSizeSel) << "no size offered";
    EXPECT_FLOAT_EQ(dialogs_->records()[0].font.font.size, 26);
    EXPECT_EQ(f.Text1.FontName(), "Courier New");
    EXPECT_EQ(f.Picture1.FontName(), "Courier New");
    EXPECT_TRUE(f.Picture1.FontItalic());
    EXPECT_FLOAT_EQ(f.Picture1.FontSize(), 10) << "the size is Bigger's and Smaller's";
    // The pairs are the name, the size, four style flags and the colour. The sizes differ, 26 for
    // the box and 10 for the canvas; the first two flags are the bold and italic just chosen.
    EXPECT_EQ(slot(3), (std::vector<std::string>{"Courier New", "Courier New", "26", "10", "True", "True", "True",
                                                 "True", "False", "False", "False", "False",
                                                 std::to_string(kTextColour), std::to_string(kTextColour)}));
    EXPECT_EQ(f.Command24.FontName(), "Courier New");
    EXPECT_TRUE(state.tools.mSavedFontSlot.Equals(3));
}

TEST_F(Fonts, CancelInTheFontDialogChangesAndStoresNothing)
{
    const std::vector<std::string> before = slot(3);
    const std::string boxFont = f.Text1.FontName();
    // Bold on the text box alone makes the two fonts differ, so a cancelled dialog that still
    // copied one to the other would be caught.
    f.Text1.setFontBold(true);
    dialogs_->cancelFont();
    forms::sim::mouseDown(f.Command24, forms::vbRightButton, 0, 2, 2);
    EXPECT_EQ(slot(3), before);

    dialogs_->cancelFont();
    forms::sim::chooseMenu(f.changefont);
    EXPECT_EQ(dialogs_->records().size(), 2u);
    EXPECT_EQ(f.Text1.FontName(), boxFont);
    EXPECT_TRUE(f.Text1.FontBold());
    EXPECT_FALSE(f.Picture1.FontBold());
}

TEST_F(Fonts, ChangeFontGivesBothFontsTheDialogsFaceAndStyle)
{
    f.Frame8.setVisible(true);
    dialogs_->answerFont(courier());
    forms::sim::chooseMenu(f.changefont);
    EXPECT_FALSE(f.Frame8.Visible());
    for (forms::Control* c : {static_cast<forms::Control*>(&f.Text1), static_cast<forms::Control*>(&f.Picture1)}) {
        EXPECT_EQ(c->FontName(), "Courier New") << c->Name();
        EXPECT_TRUE(c->FontBold()) << c->Name();
        EXPECT_TRUE(c->FontItalic()) << c->Name();
    }
    // The sizes stay 10 and 12 although the dialog answered 30: only the face and style are taken
    // over.
    EXPECT_FLOAT_EQ(f.Picture1.FontSize(), 10);
    EXPECT_FLOAT_EQ(f.Text1.FontSize(), 12);
}

TEST_F(Fonts, InDrawModeTheSlotButtonsNeitherChooseNorStore)
{
    f.Option8.setValue(true);
    forms::sim::mouseDown(f.Command25, forms::vbLeftButton, 0, 2, 2);
    forms::sim::mouseDown(f.Command24, forms::vbRightButton, 0, 2, 2);
    EXPECT_TRUE(dialogs_->records().empty());
    // The right press opened no dialog, and the left press neither marked its button nor made slot
    // 1 the current one.
    EXPECT_NE(f.Command25.BackColor(), pictavo::ColourFontSlotChosen);
    EXPECT_FALSE(state.tools.mSavedFontSlot.Equals(1));
}

// These tests start the whole station, not just the tools, because the fonts are loaded at the
// start and saved at the close.
class FirstStart : public shell_test::StationFixture {};

TEST_F(FirstStart, WithoutSavedFontsTheLayoutsFaceStaysAndIsStored)
{
    auto station = startStation();
    EXPECT_EQ(station->main.Text1.FontName(), "Arial");
    EXPECT_EQ(station->main.Picture1.FontName(), "Arial");
    // The state lines are read only after the station has closed, and a failed close ends the test
    // here.
    ASSERT_TRUE(station->close());
    const std::vector<std::string> lines = stateLines();
    // Line index 7 is read below, so at least eight lines must exist.
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0], "\"Arial\"");
    EXPECT_EQ(lines[7], "\"Arial\"");
}

} // namespace
} // namespace tools_test
