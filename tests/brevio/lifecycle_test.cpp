/*
 * Follows the program from loading the engine, through polling and receptions, to shutdown, and
 * checks the order of engine calls, the message boxes and the state of the controls. The scripted
 * engine logs its calls and answers from values set by the test, while the recorded dialogs show
 * what the user was told. Each tick is one poll with a given status word, and since the window
 * compares a word with the one before, the sequence of ticks is part of what is tested. The tests
 * of a broken engine put their own library file in the program folder instead.
 */
#include "brevio_fixture.h"
#include "devkit/program_folder.h"
#include "support/devkit_names.h"

#include "platform/forms/clipboard.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/simulation.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace brevio_test {
namespace {

using Calls = std::vector<std::string>;

// The engine calls of a run, leaving out the picture copies and mode-name questions that
// come between them.
Calls withoutDrawingAndNames(const Calls& calls)
{
    Calls kept;
    for (const std::string& c : calls) {
        // rfind with position 0 can match only at the start, so this tests for a prefix without
        // searching the whole call.
        if (c.rfind("hvxDrawDIBdc", 0) != 0 && c.rfind("hvxGetModeName", 0) != 0) {
            kept.push_back(c);
        }
    }
    return kept;
}

TEST_F(BrevioTest, StartUpCallsTheEngineInOrder)
{
    scriptEngine();
    // A recognisable colour: 0x102030 is the 1056816 that the fill of picture 1000 must receive
    // below.
    script->setAnswer("hvxGetClearColor", 0x102030);
    start();

    const std::string window_ = std::to_string(window->hWnd());
    // The order carries dependencies. The engine exists before it is configured, pictures are
    // created before their handles 1000 to 1005 are passed on, and hvxStart comes after both
    // bitmap calls, so the engine has its pictures when it begins to run. The sound problem is
    // asked for last, once the start has been tried.
    const Calls expected = {
        "hvxCreate(" + window_ + ",0)",
        "hvxSetSpecRange(700,2000)",
        "hvxSetTxControl(-1)",
        "hvxSetRxControl(-1)",
        "hvxSetTuneControl(-1)",
        "hvxGetVersion()",
        "hvxCreateDIB(800,616)",
        "hvxGetClearColor()",
        "hvxFillDIB(1000,1056816)",
        "hvxCreateDIB(800,616)",
        "hvxCreateDIB(320,256)",
        "hvxCreateDIB(249,87)",
        "hvxCreateDIB(249,33)",
        "hvxCreateDIB(33,121)",
        "hvxSetBitmap(1000,1002,1001)",
        "hvxSetTuneBitmap(1003,1004,1005)",
        "hvxGetImageSize(0)", // UpdateRxMode
        "hvxGetImageSize(0)", // UpdateTxMode
        "hvxGetModeSize(0)",
        "hvxGetModeLength(0)",
        "hvxGetSampleFreq(0)",
        "hvxGetSampleFreq(2)",
        "hvxGetSampleFreq(1)",
        "hvxStart()",
        "hvxGetSoundProblem()",
    };
    EXPECT_EQ(withoutDrawingAndNames(script->calls()), expected);

    Calls names = script->calls("hvxGetModeName");
    // One pass over the numbers 0 to 99 serves both mode lists; a pass for each list would show
    // 200 questions here.
    ASSERT_EQ(names.size(), 100u);
    EXPECT_EQ(names.front(), "hvxGetModeName(0)");
    EXPECT_EQ(names.back(), "hvxGetModeName(99)");

    EXPECT_EQ(window->Caption(), "BREVIO SSTV Ver 1.03 (with Halvexcore.DLL Ver 0.9)");
    EXPECT_EQ(state().PicTab, 2);
    EXPECT_TRUE(window->TabStrip.TabSelected(2));
    EXPECT_EQ(state().PicViewRect.left, 7);
    EXPECT_EQ(state().PicViewRect.top, 3);
    EXPECT_EQ(window->LSTX.Caption(), "320x256 (110s)");
    EXPECT_EQ(window->BTUNE.Caption(), "1750");
    // The slant button has nothing to work on before a reception.
    EXPECT_FALSE(window->TB.Buttons(3).Enabled());
    EXPECT_TRUE(dialogs->records().empty());
}

// A sound device the engine cannot use is told once at start, with the way to its settings; the
// program goes on, on the engine's loopback device.
TEST_F(BrevioTest, ASoundDeviceTheEngineCannotUseIsToldOnceAtStart)
{
    const std::string problem =
        "JACK Audio Connection Kit: system: the sound server is not running: the loopback device is used";
    scriptEngine();
    script->setText("hvxGetSoundProblem", problem);
    start();
    EXPECT_FALSE(terminal->ended());
    ASSERT_EQ(dialogs->records().size(), 1u);
    EXPECT_EQ(dialogs->records()[0].title, "Brevio");
    // The prompt is searched rather than compared, because the box wraps the engine's text in
    // advice of its own.
    EXPECT_NE(dialogs->records()[0].prompt.find(problem), std::string::npos) << dialogs->records()[0].prompt;
    EXPECT_NE(dialogs->records()[0].prompt.find("Option, \"Setup SSTV engine\""), std::string::npos);
    // A poll after the start must not bring the same problem up again.
    window->Timer.fire();
    EXPECT_EQ(dialogs->records().size(), 1u);
}

// What the engine reports as it happens is told once, each in a box of its own.
TEST_F(BrevioTest, TheEnginesReportsAreToldOnce)
{
    scriptEngine();
    start();
    // Two reports wait before one poll, so that poll has to empty the queue and not take just the
    // first.
    script->queueReport("Cannot key the transmitter: /dev/ttyUSB0 is busy");
    script->queueReport("ALSA: USB Audio CODEC: - (hw:1,0): the sound card stopped: the loopback device is used");
    tick(0x20);
    EXPECT_TRUE(dialogs->records().empty()) << "only a word with the report bit asks for them";
    // 0xA0 is 0x20 with the report bit 0x80 added, so the bit alone makes the difference to the
    // tick before.
    tick(0xA0);
    ASSERT_EQ(dialogs->records().size(), 2u);
    EXPECT_EQ(dialogs->records()[0].prompt, "Cannot key the transmitter: /dev/ttyUSB0 is busy");
    EXPECT_EQ(dialogs->records()[1].prompt,
              "ALSA: USB Audio CODEC: - (hw:1,0): the sound card stopped: the loopback device is used");
    EXPECT_EQ(dialogs->records()[1].title, "Brevio");
    script->queueReport("The sound device is back: ALSA: USB Audio CODEC: - (hw:2,0)");
    // The word is the same as at the last tick, yet the new report must appear: the report bit is
    // acted on at each poll, unlike the parts of the word that count only when they change.
    tick(0xA0);
    ASSERT_EQ(dialogs->records().size(), 3u);
    EXPECT_EQ(dialogs->records()[2].prompt, "The sound device is back: ALSA: USB Audio CODEC: - (hw:2,0)");
    // The mask 0x70 picks the icon out of the box's style value. Good news carries the information
    // icon.
    EXPECT_EQ(dialogs->records()[2].buttons & 0x70, forms::vbInformation);
    tick(0xA0);
    EXPECT_EQ(dialogs->records().size(), 3u) << "told once";
}

TEST_F(BrevioTest, ShutdownDeletesTheEngineBeforeItsPictures)
{
    scriptEngine();
    start();
    // Drops the start-up calls, so the comparison below covers the shutdown alone.
    script->clearCalls();
    forms::Unload(*window);
    // The engine was given these handles at start and may draw into the pictures while it exists.
    // Deleting it first ensures that no picture disappears while still in use.
    EXPECT_EQ(script->calls(), (Calls{"hvxDelete()", "hvxDeleteDIB(1000)", "hvxDeleteDIB(1001)", "hvxDeleteDIB(1002)",
                                      "hvxDeleteDIB(1003)", "hvxDeleteDIB(1004)", "hvxDeleteDIB(1005)"}));
}

TEST_F(BrevioTest, ModeListsOpenAtScottie1OrAtTheFirstMode)
{
    struct Case {
        const char* name;
        std::map<std::int32_t, std::string> modes;
        int position;
        std::int32_t mode;
    };
    // The gaps in the numbers keep position and mode distinct: Scottie 1 is mode 3 but the third
    // entry, position 2. A mix-up of the two would pass with a list that has no gaps.
    const Case cases[] = {
        {"Scottie 1 is mode 3", {{0, "Martin 1"}, {1, "Martin 2"}, {3, "Scottie 1"}, {40, "PD90"}}, 2, 3},
        {"no Scottie 1", {{0, "Martin 1"}, {1, "Martin 2"}, {40, "PD90"}}, 0, 0},
    };
    for (const Case& c : cases) {
        scriptEngine(c.modes);
        script->setAnswer("hvxGetModeLength:3", 109624);
        start();
        ASSERT_EQ(window->CbTX.ListCount(), static_cast<int>(c.modes.size())) << c.name;
        EXPECT_EQ(window->CbRX.ListCount(), window->CbTX.ListCount()) << c.name;
        EXPECT_EQ(window->CbTX.List(window->CbTX.ListCount() - 1), "PD90") << c.name;
        EXPECT_EQ(window->CbTX.ListIndex(), c.position) << c.name;
        EXPECT_EQ(window->CbRX.ListIndex(), c.position) << c.name;
        EXPECT_EQ(state().TxMode, c.mode) << c.name;
        EXPECT_EQ(state().RxMode, c.mode) << c.name;
        // The last length asked for must belong to the mode finally selected, by its number and
        // not its position.
        EXPECT_EQ(script->calls("hvxGetModeLength").back(), "hvxGetModeLength(" + std::to_string(c.mode) + ")");
        // The next case needs a new engine script and a new window.
        TearDown();
    }
}

TEST_F(BrevioTest, AMissingOrBrokenEngineIsReportedAndEndsTheProgram)
{
    struct Case {
        const char* name;
        std::size_t keep; // bytes of the library kept; 0: none there
        const char* said;
    };
    // The order counts, as the cases share one program folder: the first needs it without a
    // library, the second leaves a text file there, and the third replaces that file. npos is no
    // length here but marks the case that writes text.
    const Case cases[] = {
        {"no library", 0, "Halvexcore.DLL missing. Please install in Application Directory."},
        {"not a library", std::string::npos, "Halvexcore.DLL cannot be loaded: "},
        {"CutEngine, its first 1,000 bytes", 1000, "it is cut off"},
    };
    for (const Case& c : cases) {
        // The recorded boxes outlive a case, and each case expects exactly one.
        dialogs->clear();
        if (c.keep == std::string::npos) {
            std::FILE* f = std::fopen(folder.file("libhalvexcore.so").c_str(), "w");
            std::fputs("not a library", f);
            std::fclose(f);
        } else if (c.keep > 0) {
            // Starts from the library as built, so the file begins like a genuine one and is wrong
            // only in its length. That must give the more precise message.
            std::ifstream in(test_support::builtProgramFolder() / "libhalvexcore.so", std::ios::binary);
            std::string bytes(c.keep, '\0');
            in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            std::filesystem::remove(folder.file("libhalvexcore.so"));
            folder.write("libhalvexcore.so", bytes);
        }
        start();
        EXPECT_TRUE(terminal->ended()) << c.name;
        ASSERT_EQ(dialogs->records().size(), 1u) << c.name << ": " << dialogs->records().back().prompt;
        EXPECT_NE(dialogs->records()[0].prompt.find(c.said), std::string::npos)
            << c.name << ": " << dialogs->records()[0].prompt;
        EXPECT_FALSE(window->Timer.running()) << c.name << ": no poll runs after the report";
        // Fires the timer by hand although it is stopped, then unloads: neither path may reach for
        // an engine that was never loaded, which would add a second box.
        window->Timer.fire();
        forms::Unload(*window);
        EXPECT_EQ(dialogs->records().size(), 1u) << c.name << ": nothing more is tried once the program ended";
    }
}

TEST_F(BrevioTest, AFunctionTheEngineLacksIsReportedWhenFirstCalledAndEndsTheProgram)
{
    // The start succeeds without the function, so a missing one shows only when it is needed. The
    // tone button is the first to need it here.
    scriptEngine(defaultModes(), testing_support::ScriptedEngine::Variant::WithoutSendTone);
    start();
    ASSERT_FALSE(terminal->ended());
    tick(Idle);

    script->clearCalls();
    forms::sim::click(window->BTUNE);
    EXPECT_TRUE(terminal->ended());
    ASSERT_EQ(dialogs->records().size(), 1u);
    EXPECT_EQ(
        dialogs->records()[0].prompt,
        "Halvexcore.DLL has no function hvxSendTone. Please install a matching version in Application Directory.");
    EXPECT_EQ(dialogs->records()[0].title, "Brevio");

    // The log holds just the shutdown, in the same order as a normal unload: the failed call never
    // reached the engine.
    EXPECT_EQ(script->calls(), (Calls{"hvxDelete()", "hvxDeleteDIB(1000)", "hvxDeleteDIB(1001)", "hvxDeleteDIB(1002)",
                                      "hvxDeleteDIB(1003)", "hvxDeleteDIB(1004)", "hvxDeleteDIB(1005)"}))
        << "the engine is still shut down";

    script->clearCalls();
    // A poll, a button and the unload each lead to engine calls in a running program. After the
    // end they must do nothing; above all, the unload must not delete the engine and its pictures
    // a second time.
    window->Timer.fire();
    forms::sim::click(window->BTX);
    forms::Unload(*window);
    EXPECT_TRUE(script->calls().empty()) << "the engine is left alone once the program ends";
    EXPECT_EQ(dialogs->records().size(), 1u);
}

TEST_F(BrevioTest, AReceptionIsCopiedAndFollowedOnlyBeyondSixtyFivePercent)
{
    struct Case {
        const char* name;
        std::int32_t imageSize;
        std::int32_t lastLine;
        bool copied;
        bool txFollows;
    };
    const Case cases[] = {
        {"166 of 256 lines", size(320, 256), 166, false, false},
        {"167 of 256 lines", size(320, 256), 167, true, true},
        // A mode without a picture size is followed but has nothing to copy.
        {"no picture size", 0, 5, false, true},
    };
    for (const Case& c : cases) {
        scriptEngine();
        script->setAnswer("hvxGetImageSize:2", c.imageSize);
        start();
        script->setAnswer("hvxGetMode", 2);
        script->setAnswer("hvxGetPos:0", c.lastLine);
        // The three words play one whole reception: its start selects the mode, then it runs, and
        // the change to idle ends it and triggers the copy.
        tick(ReceptionStarts);
        EXPECT_EQ(window->CbRX.ListIndex(), 2) << c.name;
        EXPECT_EQ(window->BRX.Caption(), "Stop") << c.name;
        tick(Receiving);
        // Keeps the pictures created at start out of the comparison.
        script->clearCalls();
        tick(Idle);
        EXPECT_EQ(window->BRX.Caption(), "RX") << c.name;
        // The copy goes through a temporary picture: 1006 is the next handle after the six made at
        // start. The RX picture 1000 is drawn into it, it is handed to the clipboard call, and
        // then it is deleted so that receptions do not pile up pictures.
        const Calls copy = {"hvxCreateDIB(320,256)", "hvxDrawDIBbmp(1006,{0,0,320,256},1000,{0,0,320,256},4)",
                            "hvxCopyDIB(1006)", "hvxDeleteDIB(1006)"};
        Calls seen;
        for (const std::string& call : script->calls()) {
            if (call.rfind("hvxCreateDIB", 0) == 0 || call.rfind("hvxDrawDIBbmp", 0) == 0 ||
                call.rfind("hvxCopyDIB", 0) == 0 || call.rfind("hvxDeleteDIB", 0) == 0) {
                seen.push_back(call);
            }
        }
        EXPECT_EQ(seen, c.copied ? copy : Calls{}) << c.name;
        EXPECT_EQ(window->CbTX.ListIndex(), c.txFollows ? 2 : 0) << c.name;
        EXPECT_EQ(state().TxMode, c.txFollows ? 2 : 0) << c.name;
        TearDown();
    }
}

TEST_F(BrevioTest, AReceivedModeTheListsDoNotHoldLeavesThemAsTheyAre)
{
    scriptEngine();
    start();
    // Moves the RX list off its opening entry, so a fall back to position 0 would be noticed.
    forms::sim::chooseItem(window->CbRX, 2);
    script->setAnswer("hvxGetMode", 77);
    // 250 lines make the reception long enough for the TX mode to follow; a short one would leave
    // the TX list alone and prove nothing.
    script->setAnswer("hvxGetPos:0", 250);
    tick(ReceptionStarts);
    tick(Idle);
    EXPECT_FALSE(terminal->ended());
    EXPECT_EQ(window->CbRX.ListIndex(), 2);
    EXPECT_EQ(state().RxMode, 2);
    EXPECT_EQ(window->CbTX.ListIndex(), 2) << "the TX mode follows the mode the RX list shows";
}

TEST_F(BrevioTest, PollFollowsTheStatusWordOnlyWhenItChanges)
{
    scriptEngine();
    // Set before start() because the window takes its settings from these words while starting;
    // the label is enabled before any poll.
    script->setWords(0x01 | 0x100000, 0, 0, 0);
    script->setText("hvxGetFSKID", "DL0ABC");
    script->setAnswer("hvxGetMode", 2);
    start();
    EXPECT_TRUE(window->LID.Enabled());

    // 17 is the first line past the limit of 16; the same limit is tried from the other side
    // further down.
    script->setAnswer("hvxGetPos:0", 17);
    tick(ReceptionStarts | 0x10);
    EXPECT_EQ(window->LID.Caption(), "DL0ABC");
    EXPECT_TRUE(window->BRESYNC.Enabled());
    EXPECT_TRUE(window->TB.Buttons(3).Enabled()) << "past line 16 into an RX buffer";

    // The engine now has a different answer ready. If the repeated word were processed again, the
    // label would change to it.
    script->setText("hvxGetFSKID", "DL0XYZ");
    script->clearCalls();
    tick(ReceptionStarts | 0x10);
    EXPECT_TRUE(script->calls("hvxGetMode").empty()) << "a repeated word selects the RX mode once";
    EXPECT_TRUE(script->calls("hvxGetFSKID").empty());
    EXPECT_EQ(window->LID.Caption(), "DL0ABC");

    script->setAnswer("hvxGetPos:0", 100);
    tick(Receiving);
    // Going idle must not recompute the button, since the slant of a finished picture can still be
    // corrected.
    tick(Idle);
    EXPECT_TRUE(window->TB.Buttons(3).Enabled()) << "the slant button keeps its state after the reception";
    script->setAnswer("hvxGetPos:0", 16);
    tick(Receiving);
    EXPECT_FALSE(window->TB.Buttons(3).Enabled());
    EXPECT_FALSE(window->BTX.Caption() == "Stop");

    // Sending locks what would disturb it, and the idle word that follows must release the TX list
    // and the tone button.
    tick(Sending);
    EXPECT_EQ(window->BTX.Caption(), "Stop");
    EXPECT_FALSE(window->CbTX.Enabled());
    EXPECT_FALSE(window->BTUNE.Enabled());
    EXPECT_FALSE(window->BRESYNC.Enabled());
    tick(Idle);
    EXPECT_EQ(window->BTX.Caption(), "TX");
    EXPECT_TRUE(window->CbTX.Enabled());
    EXPECT_TRUE(window->BTUNE.Enabled());
}

TEST_F(BrevioTest, PollAsksTheClipboardOnTheFirstTickThenEveryFifth)
{
    scriptEngine();
    // Emptied before the start, so that a picture left by another test cannot enable the button on
    // the first tick.
    forms::Clipboard::Clear();
    start();
    const forms::Picture picture = forms::Picture::create(8, 8, 0xFF);
    std::string seen;
    for (int t = 0; t < 11; ++t) {
        // The clipboard is asked on ticks 0, 5 and 10. A picture placed before tick 1 is therefore
        // noticed on tick 5, and its removal before tick 6 only on tick 10, which gives five
        // dashes, five E and a dash.
        if (t == 1) {
            ASSERT_TRUE(forms::Clipboard::SetData(picture.Handle()));
        }
        if (t == 6) {
            forms::Clipboard::Clear();
        }
        tick(Idle);
        seen += window->BPASTE.Enabled() ? 'E' : '-';
    }
    EXPECT_EQ(seen, "-----EEEEE-");
}

} // namespace
} // namespace brevio_test
