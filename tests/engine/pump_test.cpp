// The pump: what each status word changes, the end of a reception by its line count, the end of a
// transmission with the canvas's Undo, the large view, and a tick inside a tick.

#include "engine_fixture.h"

#include "platform/forms/dialogs.h"
#include "platform/forms/screen.h"

namespace engine_test {
namespace {

using pictavo::ColourIdle;
using pictavo::ColourRxOn;
using pictavo::ColourTxOn;

class Pump : public EngineFixture {
protected:
    void SetUp() override
    {
        scriptEngine();
        ASSERT_TRUE(start());
        script->setText("hvxGetFSKID", "DL1ABC");
        script->setAnswer("hvxGetMode", 2);
        script->setAnswer("hvxGetImageSize:2", packedSize(320, 256));
        state.engine.gTxLineScale = 1;
    }
    bool linesShown() const { return form.Line1.Visible() || form.Line2.Visible(); }
    // Received pictures so far: the newest history box changes picture each time.
    forms::Picture newest() const { return form.Image12.Picture(); }
};

TEST_F(Pump, EachStatusWordChangesWhatItReports)
{
    struct Case {
        const char* name;
        std::int32_t status;
        bool label56;   // FSK identification in its label
        bool text3;     // and in the call box
        bool sending;   // Command3 red, lines shown
        bool rxStarted; // Command1 green
    };
    const Case cases[] = {
        {"nothing", 0, false, false, false, false},
        {"idle with another bit", 0x21, false, false, false, false},
        {"sending and idle bit", 0x28, false, false, true, false},
        {"FSK while sending", 0x18, true, true, true, false},
        {"FSK at a reception start", 0x14, false, true, false, true},
    };
    for (const Case& c : cases) {
        form.Label56.setCaption("");
        form.Text3.setText("");
        form.Command1.setBackColor(ColourIdle);
        form.Command3.setBackColor(ColourIdle);
        form.Command7.setBackColor(ColourRxOn);
        form.Line1.setVisible(false);
        form.Line2.setVisible(false);
        script->clearCalls();
        tick(c.status);
        EXPECT_EQ(form.Label56.Caption() == "DL1ABC", c.label56) << c.name;
        EXPECT_EQ(form.Text3.Text() == "DL1ABC", c.text3) << c.name;
        EXPECT_EQ(form.Command3.BackColor() == static_cast<forms::Colour>(ColourTxOn), c.sending) << c.name;
        EXPECT_EQ(linesShown(), c.sending) << c.name;
        EXPECT_EQ(form.Command1.BackColor() == static_cast<forms::Colour>(ColourRxOn), c.rxStarted) << c.name;
        // Command7 goes back to idle only on a report of sending or idle.
        EXPECT_EQ(form.Command7.BackColor() == static_cast<forms::Colour>(ColourRxOn), !c.sending) << c.name;
        // Every tick draws the four displays.
        EXPECT_EQ(script->calls("hvxDrawDIBwnd").size(), 3u) << c.name;
        EXPECT_EQ(script->calls("hvxDrawDIBdc").size(), 1u) << c.name;
    }
}

TEST_F(Pump, SendingDisablesTheModeListAndIdleEnablesItUnlessTxEqualsRx)
{
    tick(0x28);
    EXPECT_FALSE(form.Combo2.Enabled());
    EXPECT_FALSE(form.Check7.Enabled());
    script->queueAnswer("hvxGetPos:2", 128);
    script->queueAnswer("hvxGetPos:1", 200);
    tick(0x08);
    EXPECT_FLOAT_EQ(form.Line1.Y2(), 128);
    EXPECT_FLOAT_EQ(form.Line2.Y2(), 200);
    EXPECT_FLOAT_EQ(form.Line1.X1(), 2);
    form.Check7.setValue(1);
    tick(0x20);
    EXPECT_TRUE(form.Check7.Enabled());
    EXPECT_FALSE(form.Combo2.Enabled());
}

TEST_F(Pump, TheEndOfATransmissionHidesTheLinesAndRunsTheCanvasUndo)
{
    tick(0x08);
    form.Command47.setBackColor(255); // an item waits for SET
    tick(0x20);
    EXPECT_EQ(form.Command3.BackColor(), static_cast<forms::Colour>(ColourIdle));
    EXPECT_FALSE(linesShown());
    EXPECT_FLOAT_EQ(form.Line1.Y2(), 0);
    EXPECT_EQ(form.Command47.BackColor(), kButtonFace);
    // Only once: the next idle tick leaves a new pending item alone.
    form.Command47.setBackColor(255);
    tick(0x20);
    EXPECT_EQ(form.Command47.BackColor(), static_cast<forms::Colour>(255));
}

TEST_F(Pump, AReceptionIsKeptOnlyWithMoreThanHalfItsLines)
{
    struct Case {
        std::int32_t lines;
        bool kept;
    };
    form.Check8.setValue(0);
    for (const Case c : {Case{128, false}, Case{129, true}}) {
        const forms::Picture before = newest();
        tick(0x06); // reception starts in mode 2, 256 lines
        EXPECT_EQ(form.Command1.BackColor(), static_cast<forms::Colour>(ColourRxOn));
        EXPECT_EQ(form.Label37.Caption(), "Martin 1");
        EXPECT_EQ(form.Text11.Text(), "Martin 1");
        EXPECT_EQ(state.engine.gPicHeight, 256);
        script->queueAnswer("hvxGetPos:0", c.lines);
        tick(0x20);
        EXPECT_EQ(form.Command1.BackColor(), static_cast<forms::Colour>(ColourIdle));
        EXPECT_EQ(!newest().sameAs(before), c.kept) << c.lines << " lines";
    }
    EXPECT_EQ(filesOf(folder.path()), std::vector<std::string>{"libhalvexcore.so"}); // Auto-Save off
}

TEST_F(Pump, AKeptPictureShiftsTheHistoryByOne)
{
    const forms::Picture a = forms::Picture::create(320, 256, 1);
    const forms::Picture b = forms::Picture::create(320, 256, 2);
    const forms::Picture c = forms::Picture::create(320, 256, 3);
    form.Image12.setPicture(a);
    form.Image17.setPicture(b);
    form.Image18.setPicture(c);
    const forms::Picture image12 = form.Image12.Picture();
    const forms::Picture image17 = form.Image17.Picture();
    const forms::Picture image18 = form.Image18.Picture();
    tick(0x06);
    script->queueAnswer("hvxGetPos:0", 256);
    tick(0x20);
    EXPECT_TRUE(form.Image17.Picture().sameAs(image12));
    EXPECT_TRUE(form.Image18.Picture().sameAs(image17));
    EXPECT_TRUE(form.Image19.Picture().sameAs(image18));
    EXPECT_EQ(script->calls("hvxDrawDIBdc").back(),
              "hvxDrawDIBdc(" + std::to_string(form.Picture19.hDC()) + ",{0,0,320,256},1001,{0,0,320,256},4)");
}

TEST_F(Pump, TxEqualsRxFollowsTheReceivedMode)
{
    for (int ticked : {0, 1}) {
        form.Check7.setValue(ticked);
        state.engine.gTxMode = 0;
        form.Combo2.setText("Scottie 1");
        tick(0x06);
        EXPECT_EQ(state.engine.gRxMode.Whole(), 2);
        EXPECT_EQ(state.engine.gTxMode.Whole(), ticked ? 2 : 0);
        EXPECT_EQ(form.Combo2.Text(), ticked ? "Martin 1" : "Scottie 1");
        tick(0x20);
    }
}

TEST_F(Pump, AReceptionStartingWhileSendingIsNotShownNorKept)
{
    tick(0x08);
    tick(0x0C);
    EXPECT_EQ(form.Command1.BackColor(), static_cast<forms::Colour>(ColourIdle));
}

TEST_F(Pump, TheModeNameIsRewrittenWhenAsked)
{
    state.engine.gTxMode = 4;
    state.engine.gTxModeChanged = 1;
    tick(0);
    EXPECT_EQ(form.Combo2.Text(), "Robot 36");
    EXPECT_EQ(state.engine.gTxModeChanged, 0);
}

TEST_F(Pump, TheLargeViewDrawsOnlyIntoPicture20)
{
    state.engine.gLargeRxView = 1;
    state.engine.rxPicWidth = 320;
    state.engine.rxPicHeight = 240;
    tick(0x20);
    EXPECT_TRUE(script->calls("hvxDrawDIBwnd").empty());
    const auto dc = std::to_string(form.Picture20.hDC());
    EXPECT_EQ(script->calls("hvxDrawDIBdc"),
              (std::vector<std::string>{"hvxDrawDIBdc(" + dc + ",{110,7,730,506},1001,{0,0,320,240},4)",
                                        "hvxDrawDIBdc(" + dc + ",{44,480,110,612},1003,{0,0,320,240},4)"}));
}

TEST_F(Pump, SendingInAnotherModeLeavesTheReceivedPictureShownAndCopiedAtItsOwnSize)
{
    script->setAnswer("hvxGetMode", 4);
    script->setAnswer("hvxGetImageSize:4", packedSize(320, 240));
    script->setAnswer("hvxGetImageSize:7", packedSize(800, 616));
    tick(0x04);
    script->queueAnswer("hvxGetPos:0", 240);
    tick(0x20);
    state.engine.gTxMode = 7;
    forms::sim::click(form.Command3);
    tick(0x08);
    tick(0x20);
    script->clearCalls();
    tick(0x20);
    const auto dc = std::to_string(form.Picture18.hDC());
    EXPECT_EQ(script->calls("hvxDrawDIBdc"),
              (std::vector<std::string>{"hvxDrawDIBdc(" + dc + ",{0,0,320,256},1001,{0,0,320,240},4)"}));
    forms::sim::chooseMenu(form.copyrx);
    const std::vector<std::string> copies = script->calls("hvxDrawDIBbmp");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_NE(copies.front().find(",1001,{0,0,320,240},4)"), std::string::npos) << copies.front();
}

TEST_F(Pump, ATickStartingInsideATickReturnsAtOnce)
{
    // The call-log lookup lets events run: a tick then begins inside the FSK step.
    int inner = 0;
    form.Text3.Change = [&] {
        ++inner;
        tick(0x08);
    };
    script->clearCalls();
    tick(0x10);
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(script->calls("hvxDoJob").size(), 1u);
    EXPECT_EQ(form.Command3.BackColor(), static_cast<forms::Colour>(ColourIdle));
    tick(0x08);
    EXPECT_EQ(form.Command3.BackColor(), static_cast<forms::Colour>(ColourTxOn));
}

TEST_F(Pump, NoEngineMeansNoCalls)
{
    engine->deleteEngine();
    script->clearCalls();
    form.Timer1.setEnabled(true);
    form.Timer1.fire();
    EXPECT_TRUE(script->calls().empty());
}

TEST_F(Pump, TheNotchComesBackWhenAReceptionEndsWithNotchTicked)
{
    form.Check11.setValue(1);
    state.engine.gNotchHz = 1490;
    tick(0x06);
    script->clearCalls();
    script->queueAnswer("hvxGetPos:0", 10);
    tick(0x20);
    EXPECT_EQ(script->calls("hvxSetSpecRange"), std::vector<std::string>{"hvxSetSpecRange(0,3000)"});
    EXPECT_EQ(script->calls("hvxSetNotch"), std::vector<std::string>{"hvxSetNotch(1490)"});
}

// The engine reports the end of a reception in its own job, the new one starting in the next: the
// picture that ended is kept before the new reception clears it, the lines counted of it, whatever
// else the word of that job holds.
TEST_F(Pump, TheEndOfAReceptionIsKeptBeforeTheNextStarts)
{
    struct Case {
        const char* name;
        std::int32_t ended; // the word of the job in which the reception ended
        bool kept;
    };
    const Case cases[] = {
        {"ended and redrawn", 0x61, true},
        {"ended with an FSK ID", 0x71, true},
        {"ended and a report waiting", 0xE0, true},
        {"ended as sending starts: not kept", 0x68, false},
    };
    form.Check8.setValue(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tick(0x06);
        const forms::Picture before = newest();
        script->queueAnswer("hvxGetPos:0", 200);
        script->clearCalls();
        tick(c.ended);
        EXPECT_EQ(form.Command1.BackColor(), static_cast<forms::Colour>(ColourIdle));
        EXPECT_EQ(!newest().sameAs(before), c.kept);
        EXPECT_EQ(script->calls("hvxFillDIB").size(), 0u) << "nothing cleared in the job of the end";
        script->queueAnswer("hvxGetPos:0", 3);
        const forms::Picture kept = newest();
        form.Command3.setBackColor(ColourIdle); // a transmission that broke in has ended
        tick(0x07);                             // the next one starts
        EXPECT_EQ(form.Command1.BackColor(), static_cast<forms::Colour>(ColourRxOn));
        EXPECT_TRUE(newest().sameAs(kept)) << "the start keeps nothing of its own";
        tick(0x20);
    }
}

// What the engine reports is told once, in words, after the tick, each in a box of its own.
TEST_F(Pump, TheEnginesReportsAreToldOnce)
{
    script->queueReport("Cannot key the transmitter: /dev/ttyUSB0 is busy");
    script->queueReport("The sound device is back: ALSA: USB Audio CODEC: - (hw:2,0)");
    tick(0x20);
    EXPECT_TRUE(prompts().empty()) << "only a word with the report bit asks for them";
    form.Check7.setEnabled(false);
    tick(0xA0);
    // The report bit does not keep the idle steps from running.
    EXPECT_TRUE(form.Check7.Enabled());
    EXPECT_EQ(prompts(), (std::vector<std::string>{"Cannot key the transmitter: /dev/ttyUSB0 is busy",
                                                   "The sound device is back: ALSA: USB Audio CODEC: - (hw:2,0)"}));
    ASSERT_EQ(dialogs->records().size(), 2u);
    EXPECT_EQ(dialogs->records()[0].buttons & 0x70, forms::vbExclamation);
    EXPECT_EQ(dialogs->records()[1].buttons & 0x70, forms::vbInformation);
    tick(0xA0);
    EXPECT_EQ(prompts().size(), 2u) << "told once";
}

} // namespace
} // namespace engine_test
