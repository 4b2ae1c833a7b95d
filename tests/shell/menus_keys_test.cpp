// The menu bar and the keyboard shortcuts: what each runs, wherever the focus is.

#include <gtest/gtest.h>

#include "common/tool_colours.h"
#include "halvexcore/halvexcore.h"
#include "platform/forms/clipboard.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keycodes.h"
#include "platform/forms/simulation.h"
#include "station_fixture.h"

namespace shell_test {
namespace {

// Starts a station for each test, chooses menu items or presses keys through forms::sim, and then
// reads what came of it: the state of the controls, the calls recorded by engine_ or the boxes
// recorded by dialogs_. Both recorders keep adding up within a test, so one that goes through
// several items or keys clears them between steps. Key presses name the control they go to, since
// Ctrl+C and Ctrl+X act differently in the text box and on the canvas.
class MenusKeysTest : public StationFixture {};

TEST_F(MenusKeysTest, EachMenuItemRunsItsHandler)
{
    auto s = startStation();
    pictavo::FormMain& m = s->main;
    forms::sim::chooseMenu(m.copyrx);
    EXPECT_EQ(engine_->calls("hvxCopyDIB(").size(), 1u) << "the RX picture goes to the clipboard";
    // Emptied first, so that a bitmap found afterwards can only come from the canvas copy.
    forms::Clipboard::Clear();
    forms::sim::chooseMenu(m.copye);
    EXPECT_TRUE(forms::Clipboard::GetFormat(forms::vbCFBitmap)) << "the canvas goes to the clipboard";
    EXPECT_FALSE(s->setup.Visible());
    forms::sim::chooseMenu(m.copypaste);
    EXPECT_TRUE(s->setup.Visible()) << "the options window opens";
    // The picture commands open their boxes of the common dialog.
    const std::pair<forms::Menu*, const char*> boxes[] = {{&m.loadpic, "Load Image"}, {&m.savepic, "Save Image"}};
    for (const auto& [item, title] : boxes) {
        // Without this the second box would be record 1, and both the count and the title at index
        // 0 would fail.
        dialogs_->clear();
        forms::sim::chooseMenu(*item);
        ASSERT_EQ(dialogs_->records().size(), 1u) << item->Name();
        EXPECT_EQ(dialogs_->records()[0].title, title);
    }
}

TEST_F(MenusKeysTest, FontMenuOpensTheFontDialogOrOnlyFocusesTheTextBox)
{
    auto s = startStation();
    // Focus starts on the canvas, so finding it on Text1 shows that the menu item moved it.
    s->main.Picture1.SetFocus();
    forms::sim::chooseMenu(s->main.savefontandcolor);
    EXPECT_EQ(s->main.ActiveControl(), &s->main.Text1);
    EXPECT_TRUE(dialogs_->records().empty());
    forms::sim::chooseMenu(s->main.changefont);
    ASSERT_EQ(dialogs_->records().size(), 1u);
    EXPECT_EQ(dialogs_->records()[0].kind, forms::ScriptedDialogs::Kind::Font);
}

TEST_F(MenusKeysTest, CtrlTSwitchesToTextMode)
{
    auto s = startStation();
    // Another option and a lit Command47 are set up first, so the key has both to change.
    s->main.Option8.setValue(true);
    s->main.Command47.setBackColor(pictavo::ColourToolOn);
    forms::sim::pressKey(s->main.Picture1, forms::vbKeyT, forms::vbCtrlMask);
    EXPECT_TRUE(s->main.Option1.Value());
    EXPECT_FALSE(s->main.Option8.Value());
    EXPECT_EQ(s->main.Command47.BackColor(), pictavo::ColourSetOff);
}

TEST_F(MenusKeysTest, AboutShowsTheEngineVersionAsTheEngineGivesIt)
{
    auto s = startStation();
    forms::sim::chooseMenu(s->main.about);
    ASSERT_EQ(dialogs_->records().size(), 1u);
    // The 13 characters and 7 NULs make 20. The NULs are added as a counted string because a
    // literal turned into std::string would end at the first one, and the title must match to its
    // full length.
    const std::string padded = std::string("1.05 scripted") + std::string(7, '\0');
    EXPECT_EQ(dialogs_->records()[0].title, "Pictavo+    16/AUG/2002   Halvex Engine Version:  " + padded);
    EXPECT_EQ(dialogs_->records()[0].buttons, forms::vbOKOnly);
    EXPECT_NE(dialogs_->records()[0].prompt.find('\r'), std::string::npos);
}

TEST_F(MenusKeysTest, HelpOpensThePageBesideTheProgram)
{
    auto s = startStation();
    forms::sim::chooseMenu(s->main.helpp);
    ASSERT_EQ(dialogs_->records().size(), 1u);
    EXPECT_EQ(dialogs_->records()[0].kind, forms::ScriptedDialogs::Kind::Help);
    // The path is built from the fixture's folder, so the page must be looked for there and not in
    // the working directory.
    EXPECT_EQ(dialogs_->records()[0].help.helpFile, folder_.path() + "/sstv.html");
    EXPECT_EQ(dialogs_->records()[0].help.helpCommand, 3);
}

TEST_F(MenusKeysTest, KeysRunTheirShortcutsWhereverTheFocusIs)
{
    struct Case {
        const char* name;
        int key;
        int shift;
        bool inTextBox;         // else the focus is on the canvas
        const char* engineCall; // what the shortcut asks of the engine; nullptr for nothing
    };
    // F5 must send with no modifier, with Shift and with Ctrl. The rows with nullptr expect none
    // of the three engine calls, so a plain T or an edit key in the text box must not start
    // anything.
    const Case cases[] = {
        {"F5", forms::vbKeyF5, 0, false, "hvxSendPic("},
        {"Shift+F5 in the text box", forms::vbKeyF5, forms::vbShiftMask, true, "hvxSendPic("},
        {"Ctrl+F5", forms::vbKeyF5, forms::vbCtrlMask, false, "hvxSendPic("},
        {"F6", forms::vbKeyF6, 0, true, "hvxStartScan("},
        {"Shift+F9", forms::vbKeyF9, forms::vbShiftMask, false, "hvxStopScan("},
        {"Ctrl+C in the text box copies", forms::vbKeyC, forms::vbCtrlMask, true, nullptr},
        {"Ctrl+X in the text box cuts", forms::vbKeyX, forms::vbCtrlMask, true, nullptr},
        {"plain letter", forms::vbKeyT, 0, true, nullptr},
    };
    auto s = startStation();
    // Each pump tick answers idle, so a transmit request is settled before the next key.
    engine_->setAnswer("hvxDoJob", HVX_STATUS_TUNING);
    for (const Case& c : cases) {
        // The tick has to come before clearCalls, so that whatever it asks of the engine is not
        // counted for the key that follows.
        s->main.Timer1.fire();
        engine_->clearCalls();
        // The casts give both branches the common type forms::Control; a text box and a picture
        // box would not otherwise fit one conditional expression.
        forms::Control& target =
            c.inTextBox ? static_cast<forms::Control&>(s->main.Text1) : static_cast<forms::Control&>(s->main.Picture1);
        forms::sim::pressKey(target, c.key, c.shift);
        // All three calls are counted for every key, so a shortcut that also ran another's command
        // would show up: F6 must give one hvxStartScan and no hvxSendPic or hvxStopScan.
        for (const char* call : {"hvxSendPic(", "hvxStartScan(", "hvxStopScan("})
            EXPECT_EQ(engine_->calls(call).size(), c.engineCall && std::string(c.engineCall) == call ? 1u : 0u)
                << c.name << ": " << call;
    }
}

TEST_F(MenusKeysTest, CtrlFSwitchesPatFilAndCtrlCOnTheCanvasColFill)
{
    auto s = startStation();
    pictavo::FormMain& m = s->main;
    forms::sim::pressKey(m.Text1, forms::vbKeyF, forms::vbCtrlMask);
    EXPECT_EQ(m.Label32.BackColor(), pictavo::ColourToolOn);
    forms::sim::pressKey(m.Picture1, forms::vbKeyC, forms::vbCtrlMask);
    EXPECT_EQ(m.Label38.BackColor(), pictavo::ColourToolOn);
    EXPECT_EQ(m.Label32.BackColor(), pictavo::ColourToolOff) << "ColFill ends PatFil";
    // ColFill is a toggle: the same key that lit Label38 now puts it out.
    forms::sim::pressKey(m.Picture1, forms::vbKeyC, forms::vbCtrlMask);
    EXPECT_EQ(m.Label38.BackColor(), pictavo::ColourToolOff);
}

TEST_F(MenusKeysTest, CtrlOAndCtrlPSwitchToOverlaysAndPicInPicAndCtrlXTicksFourInOne)
{
    auto s = startStation();
    pictavo::FormMain& m = s->main;
    forms::sim::pressKey(m.Picture1, forms::vbKeyO, forms::vbCtrlMask);
    EXPECT_TRUE(m.Option6.Value());
    forms::sim::pressKey(m.Picture1, forms::vbKeyP, forms::vbCtrlMask);
    EXPECT_TRUE(m.Option7.Value());
    EXPECT_FALSE(m.Option6.Value());
    // Check18 is ticked beforehand to show that ticking Check19 unticks it, while the choice of
    // Option7 stays.
    m.Check18.setValue(forms::vbChecked);
    forms::sim::pressKey(m.Picture1, forms::vbKeyX, forms::vbCtrlMask);
    EXPECT_EQ(m.Check19.Value(), forms::vbChecked);
    EXPECT_EQ(m.Check18.Value(), forms::vbUnchecked);
    EXPECT_TRUE(m.Option7.Value());
    // Unlike Ctrl+C for ColFill, a second Ctrl+X does not toggle back.
    forms::sim::pressKey(m.Picture1, forms::vbKeyX, forms::vbCtrlMask);
    EXPECT_EQ(m.Check19.Value(), forms::vbChecked) << "a ticked box stays ticked";
}

TEST_F(MenusKeysTest, CtrlCInTheTextBoxStillCopies)
{
    auto s = startStation();
    s->main.Text1.setText("QSL tnx");
    // Selects "QSL". The copy must leave the text and this selection alone, since the cut below
    // works on the same three characters and leaves " tnx" with its leading space.
    s->main.Text1.setSelStart(0);
    s->main.Text1.setSelLength(3);
    forms::sim::pressKey(s->main.Text1, forms::vbKeyC, forms::vbCtrlMask);
    EXPECT_EQ(s->main.Text1.Text(), "QSL tnx");
    forms::sim::pressKey(s->main.Text1, forms::vbKeyX, forms::vbCtrlMask);
    EXPECT_EQ(s->main.Text1.Text(), " tnx");
}

} // namespace
} // namespace shell_test
