// The TX mode list, TX=RX, and the two clipboard copies.

#include "engine_fixture.h"

#include "platform/forms/clipboard.h"

namespace engine_test {
namespace {

// Drives the mode list, the TX=RX box and the two copy menus against a scripted engine, then
// checks the global state, the form and the logged engine calls. SetUp scripts the answers before
// it starts the engine, and a test changes single answers afterwards. Where a correction is left
// to the pump, the test fires it with tick(0).
class Modes : public EngineFixture {
protected:
    void SetUp() override
    {
        scriptEngine(8);
        ASSERT_TRUE(start());
    }
};

TEST_F(Modes, ChoosingAModeSetsTheTxModeAndAnUnnamedOneGivesSix)
{
    forms::sim::chooseItem(form.Combo2, 3);
    EXPECT_EQ(state.engine.gTxMode.Whole(), 3);
    // The engine has lost the name of mode 5 since the list was filled.
    script->setText("hvxGetModeName:5", "");
    forms::sim::chooseItem(form.Combo2, 5);
    EXPECT_EQ(state.engine.gTxMode.Whole(), 6);
}

TEST_F(Modes, WithTxEqualsRxTheListFollowsTheReceivedModeAndAChoiceIsUndoneByThePump)
{
    // The answer is set before the click because the click itself reads the mode: gTxMode is 4
    // with no tick in between.
    script->setAnswer("hvxGetMode", 4);
    forms::sim::click(form.Check7);
    EXPECT_FALSE(form.Combo2.Enabled());
    EXPECT_EQ(state.engine.gTxMode.Whole(), 4);
    EXPECT_EQ(state.engine.gRxMode.Whole(), 4);
    EXPECT_EQ(form.Combo2.Text(), "Robot 36");
    // A choice made in code reaches the list although it is disabled. It raises gTxModeChanged and
    // leaves gTxMode at 4; the next tick puts the text back.
    form.Combo2.setListIndex(1);
    EXPECT_EQ(state.engine.gTxModeChanged, 1);
    EXPECT_EQ(state.engine.gTxMode.Whole(), 4);
    tick(0);
    EXPECT_EQ(form.Combo2.Text(), "Robot 36");
    // Unticking keeps the mode.
    forms::sim::click(form.Check7);
    EXPECT_TRUE(form.Combo2.Enabled());
    EXPECT_EQ(state.engine.gTxMode.Whole(), 4);
}

TEST_F(Modes, TxEqualsRxRestoredBeforeTheEngineExistsShowsTheModeThatIsSent)
{
    // Back to the state before binding: no engine and an empty list, so the restored 3 has to
    // stand until start().
    engine->deleteEngine();
    form.Combo2.Clear();
    state.engine.gTxMode = 3;
    form.Check7.setValue(0);
    form.Check7.setValue(1); // the state file's switch, applied before the engine is bound
    EXPECT_EQ(state.engine.gTxMode.Whole(), 3);
    // The engine's own RX mode after a fresh start is not the restored one.
    script->setAnswer("hvxGetMode", 4);
    ASSERT_TRUE(start());
    EXPECT_EQ(form.Combo2.Text(), "Robot 36");
    EXPECT_EQ(state.engine.gTxMode.Whole(), 4);
    tick(0);
    EXPECT_EQ(form.Combo2.Text(), "Robot 36");
    script->clearCalls();
    forms::sim::click(form.Command3);
    // The number sent is the 4 shown in the list, not the restored 3.
    EXPECT_EQ(calls("hvxSendPic"), (std::vector<std::string>{"hvxSendPic(4)"}));
}

TEST_F(Modes, CopyRxImageScalesTheLastModesAreaIntoATransientPicture)
{
    state.engine.rxPicWidth = 320;
    state.engine.rxPicHeight = 240;
    script->clearCalls();
    forms::sim::chooseMenu(form.copyrx);
    // The source is the last mode's 320x240, stretched to the full 320x256. Picture 1005 is
    // deleted after the copy, so none is left behind.
    EXPECT_EQ(script->calls(), (std::vector<std::string>{"hvxCreateDIB(320,256)",
                                                         "hvxDrawDIBbmp(1005,{0,0,320,256},1001,{0,0,320,240},4)",
                                                         "hvxCopyDIB(1005)", "hvxDeleteDIB(1005)"}));
}

TEST_F(Modes, CopyTxImageCopiesTheCommittedCanvasAndDropsWhatIsNotSet)
{
    form.Picture1.setPicture(forms::Picture::create(320, 256, 0x0000FF));
    form.Picture1.setAutoRedraw(true);
    form.Picture1.Line(0, 0, 40, 40, 0x00FF00, forms::LineBox::BF); // placed, not SET
    form.Command47.setBackColor(255);
    forms::sim::chooseMenu(form.copye);
    EXPECT_EQ(form.Command47.BackColor(), kButtonFace);
    const gdi::HBITMAP copied = forms::Clipboard::GetData();
    ASSERT_NE(copied, 0);
    const gdi::PixelView v = gdi::LockBitmap(copied);
    // Point (5,5) lies inside the green box, so red here shows that the unset drawing was not
    // copied.
    EXPECT_EQ(gdi::PixelToColour(v.pixels[5 * v.stride + 5]), static_cast<gdi::COLORREF>(0x0000FF));
    gdi::DeleteObject(copied);
    // Row 0, column 5 is inside the box too: the canvas itself has lost it.
    EXPECT_EQ(gdi::PixelToColour(gdi::LockBitmap(form.Picture1.Image().Handle()).pixels[5]),
              static_cast<gdi::COLORREF>(0x0000FF));
    EXPECT_FALSE(form.Picture1.AutoRedraw());
}

} // namespace
} // namespace engine_test
