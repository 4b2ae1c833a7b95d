// The start-up block: the version check, the engine's creation in order, the TX mode list and the
// restored TX mode.

#include "engine_fixture.h"

#include <algorithm>

namespace engine_test {
namespace {

// Start-up runs here against a scripted library, and the order and arguments of the logged calls
// are compared with what creation requires. The fixture does not start the engine by itself: each
// test first scripts the library's answers and sets the restored mode or the check boxes, because
// start-up reads them while it runs. The tests then look at the prompts, the mode list and the
// state that start-up leaves behind.
class StartUp : public EngineFixture {};

TEST_F(StartUp, NoLibraryShowsTheMessageOnlyAndWritesNothing)
{
    EXPECT_FALSE(start());
    EXPECT_EQ(prompts(), std::vector<std::string>{pictavo::kEngineMissingMessage});
    // A start-up that fails must leave nothing in the folder.
    EXPECT_TRUE(filesOf(folder.path()).empty());
    EXPECT_FALSE(state.engine.engineExists);
}

TEST_F(StartUp, AnEmptyVersionCountsAsAMissingLibrary)
{
    scriptEngine();
    // This replaces the version scripted by scriptEngine, so it has to come after it. The library
    // can be loaded here, yet hvxCreate must not be reached.
    script->setText("hvxGetVersion", "");
    EXPECT_FALSE(start());
    EXPECT_EQ(prompts(), std::vector<std::string>{pictavo::kEngineMissingMessage});
    EXPECT_TRUE(script->calls("hvxCreate").empty());
}

TEST_F(StartUp, CreatesTheEngineAndItsFivePicturesInOrderThenStartsIt)
{
    scriptEngine();
    script->setText("hvxGetVersion", "1.10 with a long build name");
    ASSERT_TRUE(engine->bindAndStart());
    EXPECT_TRUE(prompts().empty());
    // The version is cut to the 20-character buffer (19 characters and its terminator).
    EXPECT_EQ(form.Caption(), "Pictavo+ Beta. 16/AUG/2002.  Halvex-Eng Ver:1.05 or better required. Version installed "
                              "is: 1.10 with a long bu");
    // The log is cut down to the names of the creating, setting and starting calls, so that their
    // order can be compared without arguments.
    std::vector<std::string> order;
    for (const std::string& c : script->calls())
        if (c.rfind("hvxCreate", 0) == 0 || c.rfind("hvxSet", 0) == 0 || c.rfind("hvxStart", 0) == 0)
            order.push_back(c.substr(0, c.find('(')));
    // Ten calls lead up to and include hvxStart. Further settings follow it, such as the tune
    // control word, and are left out.
    const std::vector<std::string> head(order.begin(), order.begin() + 10);
    EXPECT_EQ(head, (std::vector<std::string>{"hvxCreate", "hvxCreateDIB", "hvxCreateDIB", "hvxSetBitmap",
                                              "hvxCreateDIB", "hvxCreateDIB", "hvxCreateDIB", "hvxSetTuneBitmap",
                                              "hvxSetSpecRange", "hvxStart"}));
    EXPECT_EQ(script->calls("hvxCreateDIB")[0], "hvxCreateDIB(800,616)");
    // Only two pictures exist when this call is made, so 1000 and 1001 are those two. The handles
    // 1002 to 1004 in the next check belong to the three created after it.
    EXPECT_EQ(script->calls("hvxSetBitmap"), std::vector<std::string>{"hvxSetBitmap(1001,0,1000)"});
    EXPECT_EQ(script->calls("hvxSetTuneBitmap"), std::vector<std::string>{"hvxSetTuneBitmap(1003,1004,1002)"});
    EXPECT_EQ(script->calls("hvxSetSpecRange")[0], "hvxSetSpecRange(700,2000)");
    EXPECT_EQ(script->calls("hvxFillDIB"), std::vector<std::string>{"hvxFillDIB(1001,0)"});
    EXPECT_EQ(state.engine.gNotchHz, 50);
    // The first 33 characters end with the comma after the rectangle; the arguments behind it are
    // not compared.
    EXPECT_EQ(script->calls("hvxDrawDIBbmp").back().substr(0, 33), "hvxDrawDIBbmp(1000,{0,0,320,256},");
}

TEST_F(StartUp, TheModeListHoldsTheNamedModesUpToFiftyOne)
{
    struct Case {
        int named;
        int listed;
    };
    // With 60 named modes the list stops at 51 entries, positions 0 to 50.
    for (const Case c : {Case{8, 8}, Case{0, 0}, Case{60, 51}}) {
        scriptEngine(c.named);
        // The same form serves all three cases, so entries of the previous one must go first.
        form.Combo2.Clear();
        ASSERT_TRUE(start());
        EXPECT_EQ(form.Combo2.ListCount(), c.listed) << c.named << " named modes";
        // A mode's position in the list is its number, which is what lets the tests below compare
        // ListIndex with a mode.
        for (int p = 0; p < form.Combo2.ListCount(); ++p)
            EXPECT_EQ(form.Combo2.List(p), modeName(p));
        engine->deleteEngine();
    }
}

TEST_F(StartUp, ARestoredTxModeTheListDoesNotHoldFallsBackToSixAndIsSelected)
{
    // Eight named modes are numbered 0 to 7, so the restored 9 is not among them. The fallback
    // applies to the RX mode as well, and the label shows its name.
    scriptEngine(8);
    state.engine.gTxMode = 9;
    ASSERT_TRUE(start());
    EXPECT_EQ(state.engine.gTxMode.Whole(), 6);
    EXPECT_EQ(state.engine.gRxMode.Whole(), 6);
    EXPECT_EQ(form.Combo2.ListIndex(), 6);
    EXPECT_EQ(form.Label37.Caption(), "PD 90");
}

TEST_F(StartUp, ARestoredTxModeInTheListIsSelectedAndShownAsRxMode)
{
    scriptEngine(8);
    state.engine.gTxMode = 2;
    ASSERT_TRUE(start());
    EXPECT_EQ(form.Combo2.ListIndex(), 2);
    EXPECT_EQ(form.Label37.Caption(), "Martin 1");
    EXPECT_EQ(state.engine.gRxMode.Whole(), 2);
}

TEST_F(StartUp, SpectrumKindFollowsNotchAndSpecFft)
{
    scriptEngine();
    script->setWords(0, 0, 0x48, 0); // bits outside the kind survive
    form.Check11.setValue(0);
    form.Check12.setValue(1);
    ASSERT_TRUE(engine->bindAndStart());
    std::vector<std::string> writes;
    for (const std::string& c : script->calls("hvxSetTuneControl"))
        if (c != "hvxSetTuneControl(-1)")
            writes.push_back(c);
    // FM decoder first (0x48 kept, 0x25 set), then FFT (0x12), possibly written twice.
    ASSERT_GE(writes.size(), 2u);
    // 0x48 | 0x25 = 0x6D, which is 109.
    EXPECT_EQ(writes.front(), "hvxSetTuneControl(109)");
    // 0x48 | 0x12 = 0x5A, which is 90. Had both kinds been set together, the word would be 0x7F,
    // or 127.
    for (std::size_t i = 1; i < writes.size(); ++i)
        EXPECT_EQ(writes[i], "hvxSetTuneControl(90)");
}

TEST_F(StartUp, NotchTickedPutsTheNotchAtFiftyHzOverZeroTo3000)
{
    scriptEngine();
    form.Check11.setValue(1);
    ASSERT_TRUE(engine->bindAndStart());
    // The last call is the one that counts, since start-up may set the range more than once.
    EXPECT_EQ(script->calls("hvxSetSpecRange").back(), "hvxSetSpecRange(0,3000)");
    EXPECT_EQ(script->calls("hvxSetNotch").back(), "hvxSetNotch(50)");
}

// A sound device the engine cannot use is told once, when start-up is done, with the way to the
// engine's settings; the pump that follows tells nothing more.
TEST_F(StartUp, ASoundDeviceTheEngineCannotUseIsToldOnceStartUpIsDone)
{
    const std::string problem =
        "No sound device named ALSA: USB Audio CODEC for recording: the loopback device is used";
    scriptEngine();
    script->setText("hvxGetSoundProblem", problem);
    ASSERT_TRUE(engine->bindAndStart());
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_NE(prompts()[0].find(problem), std::string::npos) << prompts()[0];
    EXPECT_NE(prompts()[0].find("does not hear the radio"), std::string::npos) << prompts()[0];
    EXPECT_NE(prompts()[0].find("Setup, \"More Halvex Engine Setup\""), std::string::npos) << prompts()[0];
    // One local copy of the log serves both searches: iterators can only be compared within the
    // same vector, and here their order is the order of the calls.
    const std::vector<std::string> calls = script->calls();
    const auto started = std::find(calls.begin(), calls.end(), "hvxStart()");
    const auto asked = std::find(calls.begin(), calls.end(), "hvxGetSoundProblem()");
    EXPECT_LT(started, asked);
    EXPECT_EQ(asked + 1, calls.end()) << "the last step of start-up";
    // A tick of the pump must not repeat the message.
    form.Timer1.fire();
    EXPECT_EQ(prompts().size(), 1u);
}

} // namespace
} // namespace engine_test
