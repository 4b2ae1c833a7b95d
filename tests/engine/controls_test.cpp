// Transmit, stop, Force RX, RE Sync, Fix Slant, the tone button and the hidden button column.

#include "engine_fixture.h"

namespace engine_test {
namespace {

using pictavo::ColourIdle;
using pictavo::ColourRxOn;
using pictavo::ColourTxOn;

// Tests of the main window's buttons against the scripted engine. The canvas is 320 x 256 while
// the chosen mode 4 is scripted as 320 x 240, so a picture sent without stretching would show in
// the expected sizes.
class Controls : public EngineFixture {
protected:
    void SetUp() override
    {
        // The script has to be in the program folder before start() binds the library; start()
        // then clears the log, so start-up calls do not show in a test's expectations.
        scriptEngine();
        ASSERT_TRUE(start());
        state.engine.gTxMode = 4; // Robot 36, 320 x 240
        form.Picture1.setPicture(forms::Picture::create(320, 256, 0x00FF00));
    }
    std::string canvasHandle() const { return std::to_string(form.Picture1.Picture().Handle()); }
};

TEST_F(Controls, TransmitStretchesTheCanvasToTheModeAndSendsIt)
{
    form.Check11.setValue(1);
    script->clearCalls();
    forms::sim::click(form.Command3);
    EXPECT_EQ(state.engine.gPicWidth, 320);
    EXPECT_EQ(state.engine.gPicHeight, 240);
    // 256 canvas lines go into 240 sent ones, about 1.067 canvas lines for each line sent.
    EXPECT_DOUBLE_EQ(state.engine.gTxLineScale, 256.0 / 240);
    EXPECT_EQ(script->calls("hvxDrawDIBbmp"),
              std::vector<std::string>{"hvxDrawDIBbmp(1000,{0,0,320,240}," + canvasHandle() + ",null,4)"});
    EXPECT_EQ(script->calls("hvxSetSpecRange"), std::vector<std::string>{"hvxSetSpecRange(700,2000)"});
    EXPECT_EQ(script->calls("hvxSetNotch"), std::vector<std::string>{"hvxSetNotch(0)"});
    EXPECT_EQ(script->calls("hvxSendPic"), std::vector<std::string>{"hvxSendPic(4)"});
    EXPECT_TRUE(script->calls("hvxFillDIB").empty()); // no loopback: the RX picture stays
    EXPECT_EQ(form.Check11.Value(), 1);
    // Command3 turns red only when the pump sees the engine sending.
    EXPECT_EQ(form.Command3.BackColor(), static_cast<forms::Colour>(ColourIdle));
}

TEST_F(Controls, WithLoopbackTheRxPictureIsClearedFirst)
{
    // Either value in the second word counts as loopback. The tick(0x20) at the end of a pass
    // finishes the sending; without it the second click would be refused as a repeat.
    for (std::int32_t loopback : {0x10000, 0x20000}) {
        script->setWords(0, loopback, 0, 0);
        script->clearCalls();
        forms::sim::click(form.Command3);
        EXPECT_EQ(script->calls("hvxFillDIB"), std::vector<std::string>{"hvxFillDIB(1001,0)"}) << loopback;
        tick(0x20);
    }
}

// Right after a click the button is not red yet, so the request itself must block a repeat; after
// tick(0x08) the sending still does. Only tick(0x20) lets the next click through.
TEST_F(Controls, ASecondRequestBeforeThePumpHasSeenTheFirstIsRefused)
{
    forms::sim::click(form.Command3);
    forms::sim::click(form.Command3);
    EXPECT_EQ(script->calls("hvxSendPic").size(), 1u);
    tick(0x08); // the pump sees the sending: the button is red
    forms::sim::click(form.Command3);
    EXPECT_EQ(script->calls("hvxSendPic").size(), 1u);
    tick(0x20); // done: the canvas may be sent again
    forms::sim::click(form.Command3);
    EXPECT_EQ(script->calls("hvxSendPic").size(), 2u);
}

TEST_F(Controls, TxEqualsRxTakesTheModeFirstSoThePictureHasItsSize)
{
    // SetUp chose mode 4, but with Check7 set the scripted answer 2 replaces it before the size is
    // asked. Mode 2 has no size answer of its own and gets the general 320 x 256, so the scale is
    // 256 / 256 = 1. The draw's last argument stays 4, so it is not the mode.
    form.Check7.setValue(1);
    script->setAnswer("hvxGetMode", 2); // Martin 1, 320 x 256
    script->clearCalls();
    forms::sim::click(form.Command3);
    EXPECT_EQ(script->calls("hvxGetImageSize"), std::vector<std::string>{"hvxGetImageSize(2)"});
    EXPECT_EQ(script->calls("hvxDrawDIBbmp"),
              std::vector<std::string>{"hvxDrawDIBbmp(1000,{0,0,320,256}," + canvasHandle() + ",null,4)"});
    EXPECT_EQ(script->calls("hvxSendPic"), std::vector<std::string>{"hvxSendPic(2)"});
    EXPECT_DOUBLE_EQ(state.engine.gTxLineScale, 1.0);
}

TEST_F(Controls, WhileTheToneIsHeldTransmitSendsNothing)
{
    forms::sim::mouseDown(form.Command48, 1, 0, 0, 0);
    script->clearCalls();
    forms::sim::click(form.Command3);
    EXPECT_EQ(state.engine.gPicHeight, 240);
    EXPECT_FLOAT_EQ(form.Line1.X1(), 2);
    EXPECT_TRUE(script->calls("hvxSendPic").empty());
    EXPECT_TRUE(script->calls("hvxDrawDIBbmp").empty());
}

TEST_F(Controls, TransmitClosesAnOpenProcessingPanelFirst)
{
    form.Frame9.setVisible(true);
    form.PicbufVisible.setVisible(true);
    forms::sim::click(form.Command3);
    EXPECT_FALSE(form.Frame9.Visible());
    EXPECT_FALSE(form.PicbufVisible.Visible());
    // Ends the first sending, so the second click really transmits; a click that toggled the panel
    // instead of closing it would show it again now.
    tick(0x20);
    forms::sim::click(form.Command3);
    EXPECT_FALSE(form.Frame9.Visible()) << "a closed panel is not opened";
}

TEST_F(Controls, StopForceRxAndReSyncMakeTheirRequests)
{
    struct Case {
        forms::CommandButton* button;
        std::vector<std::string> calls;
    };
    // The whole log is compared, so the order counts and no further call may appear: Stop and
    // Force RX both end a sending before they touch the scan.
    const Case cases[] = {
        {&form.Command1, {"hvxSendStop()", "hvxStopScan(1)"}},
        {&form.Command7, {"hvxSendStop()", "hvxStartScan(4)"}},
        {&form.Command45, {"hvxReSync()"}},
    };
    for (const Case& c : cases) {
        form.Line1.setVisible(true);
        form.Command3.setBackColor(ColourTxOn);
        script->clearCalls();
        forms::sim::click(*c.button);
        EXPECT_EQ(script->calls(), c.calls) << c.button->Name();
    }
    // Force RX: Command7 green, Command3 idle at once, lines hidden.
    forms::sim::click(form.Command7);
    EXPECT_EQ(form.Command7.BackColor(), static_cast<forms::Colour>(ColourRxOn));
    EXPECT_EQ(form.Command3.BackColor(), static_cast<forms::Colour>(ColourIdle));
    EXPECT_FALSE(form.Line1.Visible());
}

TEST_F(Controls, FixSlantNeedsAnRxBuffer)
{
    struct Case {
        std::int32_t rxWord;
        bool corrects;
    };
    // The accepted words have 1 to 4 in bits 20 to 23. 0x30000000 and 0x200FF have 0 there and are
    // refused, and so is -1, where those bits read 15, so finding some bit set in that place is
    // not enough.
    const Case cases[] = {
        {0, false},          {0x100000, true}, {0x200000, true}, {0x300000 | 0x3000000, true},
        {0x30000000, false}, {0x400000, true}, {-1, false},      {0x20000 | 0xFF, false},
    };
    for (const Case& c : cases) {
        script->setWords(c.rxWord, 0, 0, 0);
        dialogs->clear();
        script->clearCalls();
        forms::sim::click(form.Command11);
        EXPECT_EQ(!script->calls("hvxCorrectSlant").empty(), c.corrects) << std::hex << c.rxWord;
        EXPECT_EQ(prompts().empty(), c.corrects) << std::hex << c.rxWord;
        if (!c.corrects && !prompts().empty()) {
            EXPECT_EQ(prompts()[0], "Disabled, please select 'buffer to RAM' or 'buffer to File', in settings.");
        }
    }
}

TEST_F(Controls, TheToneSoundsWhileTheLeftButtonIsHeld)
{
    state.engine.gToneHz = 1234.5;
    form.Command3.setBackColor(ColourTxOn);
    form.Command1.setBackColor(ColourRxOn);
    script->clearCalls();
    forms::sim::mouseDown(form.Command48, 1, 0, 0, 0);
    // 1234.5 Hz reaches the engine as the whole number 1234; rounding a half up would give 1235.
    // The stop has to come first, because on release the same call ends the tone.
    EXPECT_EQ(script->calls(), (std::vector<std::string>{"hvxSendStop()", "hvxSendTone(1234)"}));
    EXPECT_EQ(state.engine.gToneOn, 1);
    EXPECT_EQ(form.Command48.BackColor(), static_cast<forms::Colour>(255));
    EXPECT_EQ(form.Command3.BackColor(), static_cast<forms::Colour>(ColourIdle));
    EXPECT_EQ(form.Command1.BackColor(), static_cast<forms::Colour>(ColourIdle));
    script->clearCalls();
    forms::sim::mouseUp(form.Command48, 1, 0, 0, 0);
    EXPECT_EQ(script->calls(), std::vector<std::string>{"hvxSendStop()"});
    EXPECT_EQ(state.engine.gToneOn, 0);
    EXPECT_EQ(form.Command48.BackColor(), static_cast<forms::Colour>(ColourIdle));
    // Other buttons do nothing.
    script->clearCalls();
    forms::sim::mouseUp(form.Command48, 2, 0, 0, 0);
    forms::sim::mouseDown(form.Command48, 4, 0, 0, 0);
    EXPECT_TRUE(script->calls().empty());
}

TEST_F(Controls, TheToneFrequencyIsTypedWithTheRightButton)
{
    struct Case {
        const char* typed; // nullptr: Cancel
        double hz;
        const char* caption;
        bool refused;
    };
    // 2700 is the highest value taken. Text is read as far as it makes a number: 12abc gives 12,
    // and abc is refused just as 0 is. &H6D6 is hexadecimal, 6 x 256 + 13 x 16 + 6 = 1750. Where
    // the result equals the starting 1750, the refused column tells an accepted entry from a
    // rejected one.
    const Case cases[] = {
        {"2700", 2700, "2700", false},       {"2700.5", 1750, "1750", true}, {"0", 1750, "1750", true},
        {"abc", 1750, "1750", true},         {"12abc", 12, "12", false},     {"1 750", 1750, "1750", false},
        {"&H6D6", 1750, "1750", false},      {"", 1750, "1750", false},      {nullptr, 1750, "1750", false},
        {"1234.5", 1234.5, "1234.5", false},
    };
    for (const Case& c : cases) {
        // An accepted value from the previous pass would otherwise carry over into the dialog's
        // default text, which must read 1750.
        state.engine.gToneHz = 1750;
        form.Command48.setCaption("1750");
        dialogs->clear();
        if (c.typed == nullptr)
            dialogs->cancelInputBox();
        else
            dialogs->answerInputBox(c.typed);
        script->clearCalls();
        forms::sim::mouseDown(form.Command48, 2, 0, 0, 0);
        const std::string typed = c.typed ? c.typed : "(cancel)";
        EXPECT_DOUBLE_EQ(state.engine.gToneHz.NumberOr0(), c.hz) << typed;
        EXPECT_EQ(form.Command48.Caption(), c.caption) << typed;
        ASSERT_GE(dialogs->records().size(), 1u);
        EXPECT_EQ(dialogs->records()[0].prompt, "Type Tone Freq  1-2700");
        EXPECT_EQ(dialogs->records()[0].title, "Set Tone Freq");
        EXPECT_EQ(dialogs->records()[0].defaultText, "1750");
        // Refused means exactly two boxes, the input box and then the complaint. The size is
        // tested first, so records()[1] is read only when it exists.
        EXPECT_EQ(dialogs->records().size() == 2 && dialogs->records()[1].prompt == "Not a valid value", c.refused)
            << typed;
        EXPECT_TRUE(script->calls("hvxSendTone").empty());
    }
}

TEST_F(Controls, HideButtonsHidesTheColumnAndLeavingTheLargePanelBringsItBack)
{
    form.HideButtons();
    for (forms::CommandButton* b : {&form.Command3, &form.Command48, &form.Command11, &form.Command26, &form.Command45,
                                    &form.Command7, &form.Command1})
        EXPECT_FALSE(b->Visible()) << b->Name();
    form.Picture20.setVisible(true);
    // One press on the visible large view has to bring back the same seven buttons that
    // HideButtons hid.
    forms::sim::mouseDown(form.Picture20, 1, 0, 10, 10);
    for (forms::CommandButton* b : {&form.Command3, &form.Command48, &form.Command11, &form.Command26, &form.Command45,
                                    &form.Command7, &form.Command1})
        EXPECT_TRUE(b->Visible()) << b->Name();
}

} // namespace
} // namespace engine_test
