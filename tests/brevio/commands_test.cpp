/*
 * Drives Brevio's menus, buttons, lists and toolbar and compares the engine calls they cause, as
 * recorded text, with the expected ones. The call record is cleared just before an action, so that
 * calls from start-up or an earlier step do not count. The poll runs when a test calls tick, which
 * also sets the engine status the next action sees. Tests that build a new window for each case
 * close the old one with TearDown first.
 */
#include "brevio_fixture.h"

#include "platform/forms/clipboard.h"
#include "platform/forms/simulation.h"

namespace brevio_test {
namespace {

using Calls = std::vector<std::string>;

TEST_F(BrevioTest, ViewMenuSetsTheSpectrumKindAndItsCheckMark)
{
    scriptEngine();
    script->setWords(0, 0, 0x1F0, 0); // bits 4-5 hold 3: shown as "Spectram OFF"
    start();
    EXPECT_TRUE(window->KV1.Checked());

    struct Step {
        forms::Menu* item;
        const char* sent;
        int checked;
    };
    // The start word 0x1F0 without the bits of 0x37 is 0x1C0, or 448. KV2 adds 0x12 for 466, KV3
    // adds 0x25 for 485 and KV1 adds 0x05 for 453. The mask covers all bits the three entries set,
    // so each step falls back to 0x1C0 and the results do not depend on the order of the steps.
    const Step steps[] = {
        {&window->KV2, "hvxSetTuneControl(466)", 2}, // 0x1C0 | 0x12 after clearing 0x37
        {&window->KV3, "hvxSetTuneControl(485)", 3},
        {&window->KV1, "hvxSetTuneControl(453)", 1},
        {&window->KV1, "hvxSetTuneControl(453)", 1}, // the same word again
    };
    for (const Step& s : steps) {
        script->clearCalls();
        forms::sim::chooseMenu(*s.item);
        EXPECT_EQ(script->calls("hvxSetTuneControl"), Calls{s.sent}) << s.item->Caption();
        EXPECT_EQ(window->KV1.Checked(), s.checked == 1) << s.item->Caption();
        EXPECT_EQ(window->KV2.Checked(), s.checked == 2) << s.item->Caption();
        EXPECT_EQ(window->KV3.Checked(), s.checked == 3) << s.item->Caption();
    }
}

TEST_F(BrevioTest, PasteStretchesTheClipboardPictureOntoTheTxMode)
{
    struct Case {
        const char* name;
        std::int32_t pasted; // the engine picture hvxPasteDIB makes, 0 for none
        std::int32_t width, height;
        Calls calls;
        int tab;
    };
    // The three cases stop at different depths. Without a pasted picture there is one call and the
    // tab stays at 2. A picture of size 0 by 0 is deleted undrawn, yet the TX tab already shows. A
    // usable one is stretched from 640 by 480 to 320 by 256 in picture 1001, copied to the new
    // picture 1006, and deleted last, once nothing draws from it.
    const Case cases[] = {
        {"nothing on the clipboard", 0, 0, 0, {"hvxPasteDIB()"}, 2},
        {"a picture the engine rejects", 2000, 0, 0, {"hvxPasteDIB()", "hvxGetDIBSize(2000)", "hvxDeleteDIB(2000)"}, 3},
        {"a picture of another size",
         2000,
         640,
         480,
         // The composed picture is kept for a change of TX mode.
         {"hvxPasteDIB()", "hvxGetDIBSize(2000)", "hvxDrawDIBbmp(1001,{0,0,320,256},2000,{0,0,640,480},4)",
          "hvxCreateDIB(800,616)", "hvxDrawDIBbmp(1006,{0,0,320,256},1001,{0,0,320,256},4)", "hvxDeleteDIB(2000)"},
         3},
    };
    for (const Case& c : cases) {
        scriptEngine();
        start();
        script->setAnswer("hvxPasteDIB", c.pasted);
        script->setDibSize(2000, c.width, c.height);
        script->clearCalls();
        forms::sim::click(window->BPASTE);
        Calls seen;
        // Calls that paint to the screen are left out, so that the comparison covers the handling
        // of the picture and not the repainting.
        for (const std::string& call : script->calls()) {
            if (call.rfind("hvxDrawDIBdc", 0) != 0) {
                seen.push_back(call);
            }
        }
        EXPECT_EQ(seen, c.calls) << c.name;
        EXPECT_EQ(state().PicTab, c.tab) << c.name;
        EXPECT_TRUE(window->TabStrip.TabSelected(c.tab)) << c.name;
        // The pointer belongs to the screen, not to the window, so it must be restored on the
        // early exits too.
        EXPECT_EQ(forms::Screen().MousePointer(), forms::vbDefault) << c.name;
        // Closes this window while its own scripted engine is still there; the next round replaces
        // both.
        TearDown();
    }
}

TEST_F(BrevioTest, EditMenuEnablesPasteByTheClipboard)
{
    scriptEngine();
    start();
    const forms::Picture picture = forms::Picture::create(4, 4, 0);
    // Filled comes first and empty second, so the entry and the button are seen to go on and off
    // again in one window. Opening the Edit menu is the step that brings both up to date with the
    // clipboard.
    for (bool filled : {true, false}) {
        if (filled) {
            forms::Clipboard::SetData(picture.Handle());
        } else {
            forms::Clipboard::Clear();
        }
        forms::sim::chooseMenu(window->KE);
        EXPECT_EQ(window->KP.Enabled(), filled);
        EXPECT_EQ(window->BPASTE.Enabled(), filled);
    }
}

// A picture file of the given size in the test's folder.
std::string pictureFile(const TempFolder& folder, int width, int height)
{
    const std::string path = folder.file(std::to_string(width) + "x" + std::to_string(height) + ".bmp");
    forms::SavePicture(forms::Picture::create(width, height, 0x00FF00), path);
    return path;
}

TEST_F(BrevioTest, OverlayIsCentredUnscaledOnTheTxPicture)
{
    struct Case {
        int width, height;
        std::int32_t x, y;
    };
    // The offset is half the difference to the 320 by 256 TX picture: (320 - 640) / 2 is -160 and
    // (256 - 496) / 2 is -120, so a larger overlay starts outside the picture. For 100 by 51 it is
    // 110 and 102, the odd half row being dropped.
    const Case cases[] = {{640, 496, -160, -120}, {100, 51, 110, 102}};
    for (const Case& c : cases) {
        scriptEngine();
        start();
        dialogs->answerFile(pictureFile(folder, c.width, c.height));
        script->clearCalls();
        forms::sim::chooseMenu(window->KLO);
        const Calls drawn = script->calls("hvxDrawTransDIBbmp");
        ASSERT_EQ(drawn.size(), 1u) << c.width;
        // Cuts the text at the last comma but one, which leaves out the overlay's picture number;
        // the final argument is checked on its own below.
        EXPECT_EQ(drawn[0].substr(0, drawn[0].rfind(',', drawn[0].rfind(',') - 1)),
                  "hvxDrawTransDIBbmp(1001," + std::to_string(c.x) + "," + std::to_string(c.y))
            << drawn[0];
        EXPECT_EQ(drawn[0].substr(drawn[0].rfind(',')), ",-1)");
        EXPECT_EQ(state().PicTab, 3);
        TearDown();
    }
}

TEST_F(BrevioTest, LoadStretchesAPictureFileOntoTheTxModeAndFailsQuietly)
{
    scriptEngine();
    start();

    dialogs->answerFile(pictureFile(folder, 640, 480));
    script->clearCalls();
    forms::sim::click(window->BOPEN);
    ASSERT_EQ(dialogs->records().size(), 1u);
    EXPECT_EQ(dialogs->records()[0].title, "Load image");
    EXPECT_EQ(dialogs->records()[0].file.filter, "Picture files(bmp, jpg)|*.bmp;*.jpg");
    Calls drawn = script->calls("hvxDrawDIBbmp");
    ASSERT_EQ(drawn.size(), 2u);
    // The source picture's number is not compared: this checks the start of the call, and the next
    // check its source rectangle and last argument.
    EXPECT_EQ(drawn[0].substr(0, 30), "hvxDrawDIBbmp(1001,{0,0,320,25");
    EXPECT_NE(drawn[0].find(",{0,0,640,480},4)"), std::string::npos) << drawn[0];
    EXPECT_EQ(drawn[1], "hvxDrawDIBbmp(1006,{0,0,320,256},1001,{0,0,320,256},4)") << "the composed picture kept";
    EXPECT_EQ(state().PicTab, 3);

    // Cancelled: nothing happens, the tab stays.
    forms::sim::clickTab(window->TabStrip, 2);
    dialogs->cancelFile();
    script->clearCalls();
    forms::sim::chooseMenu(window->KL);
    EXPECT_TRUE(script->calls("hvxDrawDIBbmp").empty());
    // The tab was moved from 3 to 2 before the dialog, so a cancelled load that still switched to
    // the TX tab would show here.
    EXPECT_EQ(state().PicTab, 2);

    // A file that is no picture: the TX tab shows, the TX picture stays, nothing is reported.
    const std::string notAPicture = folder.file("notes.bmp");
    std::FILE* f = std::fopen(notAPicture.c_str(), "w");
    std::fputs("no picture", f);
    std::fclose(f);
    dialogs->answerFile(notAPicture);
    script->clearCalls();
    forms::sim::chooseMenu(window->KL);
    EXPECT_TRUE(script->calls("hvxDrawDIBbmp").empty());
    EXPECT_EQ(state().PicTab, 3);
    EXPECT_EQ(forms::Screen().MousePointer(), forms::vbDefault);
    EXPECT_FALSE(terminal->ended());
    // One box each for the load, the cancel and the unreadable file; an error message would add a
    // fourth record.
    EXPECT_EQ(dialogs->records().size(), 3u) << "only the three open boxes";
}

TEST_F(BrevioTest, ReceiveAndTransmitButtonsFollowTheEngine)
{
    scriptEngine();
    start();
    forms::sim::chooseItem(window->CbRX, 2);
    forms::sim::chooseItem(window->CbTX, 3);
    struct Step {
        const char* what;
        std::int32_t status; // the engine's word before the action
        std::function<void()> act;
        Calls calls;
    };
    // The steps share one window and build on each other, so their order matters. RX mode 2 and TX
    // mode 3 were chosen above. The third step changes the RX mode to 1, which is why the fourth,
    // choosing 1 again, causes no call, and the fifth has a real change to 0 that stops the
    // running scan and starts another.
    const Step steps[] = {
        {"RX idle", Idle, [&] { forms::sim::click(window->BRX); }, {"hvxStartScan(2)"}},
        {"RX receiving", Receiving, [&] { forms::sim::click(window->BRX); }, {"hvxStopScan(-1)"}},
        {"other RX mode while idle", Idle, [&] { forms::sim::chooseItem(window->CbRX, 1); }, {"hvxGetImageSize(1)"}},
        {"same RX mode", Idle, [&] { forms::sim::chooseItem(window->CbRX, 1); }, {}},
        {"other RX mode while receiving",
         Receiving,
         [&] { forms::sim::chooseItem(window->CbRX, 0); },
         {"hvxGetImageSize(0)", "hvxStopScan(1)", "hvxStartScan(0)"}},
        {"resync", Receiving, [&] { forms::sim::click(window->BRESYNC); }, {"hvxReSync()"}},
        {"TX idle", Idle, [&] { forms::sim::click(window->BTX); }, {"hvxSendPic(3)"}},
        {"TX sending", Sending, [&] { forms::sim::click(window->BTX); }, {"hvxSendStop()"}},
        {"tune idle", Idle, [&] { forms::sim::click(window->BTUNE); }, {"hvxSendTone(1750)"}},
    };
    for (const Step& s : steps) {
        // The poll comes before the clearing, so the window knows the new status but the poll's
        // own calls are not counted.
        tick(s.status);
        script->clearCalls();
        s.act();
        Calls seen;
        // Drawing, sample frequency and position calls are dropped, as the steps are about the
        // commands alone.
        for (const std::string& call : script->calls()) {
            if (call.rfind("hvxDraw", 0) != 0 && call.rfind("hvxGetSampleFreq", 0) != 0 &&
                call.rfind("hvxGetPos", 0) != 0) {
                seen.push_back(call);
            }
        }
        EXPECT_EQ(seen, s.calls) << s.what;
    }
}

TEST_F(BrevioTest, TuneButtonWhileSendingStopsAndStartsTheToneOnlyAfterAPicture)
{
    scriptEngine();
    start();
    struct Case {
        const char* name;
        bool pictureSent;
        Calls calls;
    };
    // Both cases press the tune button while the engine sends. If a picture was going out, it is
    // stopped and the tone follows; if the tone itself was sounding, the press just stops it.
    const Case cases[] = {
        {"after a picture", true, {"hvxSendStop()", "hvxSendTone(1750)"}},
        {"a tone sounding", false, {"hvxSendStop()"}},
    };
    for (const Case& c : cases) {
        // Ends the sending of the case before, so that the next click starts something instead of
        // stopping it.
        tick(Idle);
        if (c.pictureSent) {
            terminal->BTX_Click();
        } else {
            terminal->BTUNE_Click();
        }
        tick(Sending);
        script->clearCalls();
        terminal->BTUNE_Click(); // the moment before the poll disables the button
        // The name matches as a prefix, so stop and tone arrive in one list and their order is
        // checked too.
        EXPECT_EQ(script->calls("hvxSend"), c.calls) << c.name;
        EXPECT_FALSE(state().TxIsPicture) << c.name;
    }

    tick(Idle);
    // The right button swaps the tone between 1750 and 1200 without sending; the caption shows the
    // choice, and the next left click sends it.
    forms::sim::mouseDown(window->BTUNE, forms::vbRightButton, 0, 5, 5);
    EXPECT_EQ(window->BTUNE.Caption(), "1200");
    script->clearCalls();
    forms::sim::click(window->BTUNE);
    EXPECT_EQ(script->calls("hvxSendTone"), Calls{"hvxSendTone(1200)"});
    forms::sim::mouseDown(window->BTUNE, forms::vbRightButton, 0, 5, 5);
    EXPECT_EQ(window->BTUNE.Caption(), "1750");
}

TEST_F(BrevioTest, ToolbarSwitchesAfcAndLmsAndCorrectsSlant)
{
    scriptEngine();
    script->setWords(0x04 | 0x40, 0, 0, 0);
    start();
    EXPECT_EQ(window->TB.Buttons(1).Value(), forms::tbrUnpressed);
    EXPECT_EQ(window->TB.Buttons(2).Value(), forms::tbrPressed);

    struct Step {
        int button;
        Calls calls;
    };
    // The start word is 0x44. Button 1 flips bit 0x02 and button 2 bit 0x04, so the word goes 0x46
    // (70), 0x42 (66), 0x40 (64). Each step starts from the word the last one left, and bit 0x40
    // is carried through unchanged.
    const Step steps[] = {
        {1, {"hvxSetRxControl(70)"}}, // AFC in: 0x46
        {2, {"hvxSetRxControl(66)"}}, // LMS out: 0x42
        {1, {"hvxSetRxControl(64)"}},
    };
    for (const Step& s : steps) {
        script->clearCalls();
        forms::sim::clickButton(window->TB, s.button);
        EXPECT_EQ(script->calls("hvxSetRxControl"), s.calls) << "button " << s.button;
    }

    // Enabled by hand, so that the click reaches the button without a reception first.
    window->TB.Buttons(3).setEnabled(true);
    // The frequency is in hundredths: 1102399 must show as 11023.99, with neither rounding nor
    // lost digits.
    script->setAnswer("hvxGetSampleFreq:2", 1102399);
    script->clearCalls();
    forms::sim::clickButton(window->TB, 3);
    EXPECT_EQ(script->calls("hvxCorrectSlant"), Calls{"hvxCorrectSlant()"});
    EXPECT_EQ(window->FrameRX.Caption().substr(0, 11), "RX-11023.99");
}

TEST_F(BrevioTest, EngineSetupReadsTheWordsBackOnlyWhenAccepted)
{
    scriptEngine();
    start();
    // Set after start, so the window still holds the words it read before, with a TX word of 0,
    // until the setup is accepted.
    script->setWords(0x01, 0x02, 0, 0);
    // The refused round must come first: once accepted, the new words stay in the window and a
    // refusal could no longer be told from them.
    for (std::int32_t accepted : {0, 1}) {
        script->setAnswer("hvxOption", accepted);
        script->clearCalls();
        forms::sim::chooseMenu(window->KS);
        EXPECT_EQ(script->calls("hvxSetTxControl").size(), accepted ? 1u : 0u);
        EXPECT_EQ(window->LID.Enabled(), accepted != 0) << "FSK ID reception comes with the new RX word";
        EXPECT_EQ(state().TxControl, accepted ? 0x02 : 0);
    }
}

} // namespace
} // namespace brevio_test
