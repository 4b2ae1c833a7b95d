// The setup window: what SET takes and refuses, the folder and maximum boxes, the call sign, and
// the engine's own settings button.

#include "engine_fixture.h"

#include <filesystem>

namespace engine_test {
namespace {

// Simulated typing and clicks drive the setup window while a scripted engine records the calls it
// receives, and each test compares the shared state, the boxes, the prompts and that call log.
// SetUp starts the engine and stores a folder, call sign, time base and offset before opening the
// window, because opening copies them into the boxes. Most tests then go through set(), which
// presses SET with known contents. Some boxes act at once without SET, so the tests for them edit
// the box and look at the state directly.
class Setup : public EngineFixture {
protected:
    void SetUp() override
    {
        scriptEngine();
        ASSERT_TRUE(start());
        autoSave = folder.path() + "/AutoSave/";
        // The folder must exist on disk, since SET refuses one that does not.
        std::filesystem::create_directories(autoSave);
        state.engine.gAutoSaveDir = autoSave;
        state.logbook.gSettings[2] = "DL1ABC";
        state.logbook.gSettings[5] = "UTC";
        state.logbook.gUtcOffset = 2;
        forms::sim::chooseMenu(form.copypaste);
    }
    // Fills the boxes SET reads, then presses it.
    void set(const std::string& quality, const std::string& dir, const std::string& offset = " 0")
    {
        setup.Text5.setText(quality);
        setup.Text3.setText(dir);
        setup.Text2.setText(offset);
        // Clearing comes after the boxes are filled, so that prompts and calls seen afterwards
        // belong to the press alone. Text4 is not filled here: a test that needs a certain maximum
        // types it before calling set().
        dialogs->clear();
        script->clearCalls();
        forms::sim::click(setup.Command1);
    }
    std::string autoSave;
};

TEST_F(Setup, TheSetupMenuFillsTheWindow)
{
    EXPECT_TRUE(setup.Visible());
    EXPECT_EQ(setup.Text1.Text(), "DL1ABC");
    // A positive number shows a blank where a minus would stand.
    EXPECT_EQ(setup.Text2.Text(), " 2");
    EXPECT_TRUE(setup.Option2.Value());
    EXPECT_EQ(setup.Text3.Text(), autoSave);
    EXPECT_EQ(setup.Text4.Text(), "9000");
    EXPECT_EQ(setup.Text5.Text(), "65");
    EXPECT_EQ(state.engine.gRxShowNewest, 1);
}

TEST_F(Setup, QualityOutsideOneTo99IsRefusedAndTheWindowStays)
{
    struct Case {
        const char* typed;
        bool accepted;
        double stored;
    };
    // Both limits are accepted, and so is a fraction between them. The 65 in the refused rows is
    // the value put back before each case, which shows that a refusal leaves the stored quality
    // alone.
    const Case cases[] = {{"1", true, 1},     {"99", true, 99}, {"50.5", true, 50.5}, {"0", false, 65},
                          {"100", false, 65}, {"", false, 65},  {"abc", false, 65}};
    for (const Case& c : cases) {
        state.engine.gAutoSaveQuality = 65;
        // An accepted quality closes the window, so it has to be shown again before the next case
        // can tell closed from left open.
        setup.Show();
        set(c.typed, autoSave);
        EXPECT_DOUBLE_EQ(state.engine.gAutoSaveQuality.NumberOr0(), c.stored) << c.typed;
        EXPECT_EQ(setup.Visible(), !c.accepted) << c.typed;
        EXPECT_EQ(prompts() == std::vector<std::string>{"jpgcompression is invalid"}, !c.accepted) << c.typed;
        // A refused quality sends nothing to the engine.
        EXPECT_EQ(script->calls("hvxSetRxControl").empty(), !c.accepted) << c.typed;
    }
}

TEST_F(Setup, TheOffsetIsReadAsANumberAndShownWithItsSignPlace)
{
    struct Case {
        const char* typed;
        double stored;
        const char* shown;
    };
    // Reading stops at the first character that cannot belong to the number: "5.5h" gives 5.5,
    // while "abc" has no number and gives 0 without being refused.
    for (const Case c : {Case{"abc", 0, " 0"}, Case{"-3.5", -3.5, "-3.5"}, Case{"5.5h", 5.5, " 5.5"}}) {
        set("65", autoSave, c.typed);
        EXPECT_DOUBLE_EQ(state.logbook.gUtcOffset.NumberOr0(), c.stored) << c.typed;
        // Opening the window again rewrites the box from the stored number, so this checks the
        // format and not the typed text.
        forms::sim::chooseMenu(form.copypaste);
        EXPECT_EQ(setup.Text2.Text(), c.shown) << c.typed;
    }
}

TEST_F(Setup, TheFolderGetsItsSeparatorAndIsComparedAsTheSameFolder)
{
    const std::string plain = folder.path() + "/AutoSave";
    set("65", plain);
    EXPECT_EQ(setup.Text3.Text(), plain + "/");
    EXPECT_EQ(state.engine.gAutoSaveDir, plain + "/");
    // The typed text lacks the slash of the stored folder, and the flag is still 1 after SET. The
    // next press repeats the stored spelling exactly and leaves it 0.
    EXPECT_EQ(state.engine.gRxShowNewest, 1);
    EXPECT_EQ(form.Dir1.Path(), plain);
    EXPECT_TRUE(prompts().empty());

    set("65", plain + "/");
    EXPECT_EQ(state.engine.gRxShowNewest, 0);

    // Another spelling of the same folder is the same folder, kept as typed; and the root.
    set("65", folder.path() + "//AutoSave/../AutoSave/");
    EXPECT_TRUE(prompts().empty());
    EXPECT_EQ(state.engine.gAutoSaveDir, folder.path() + "//AutoSave/../AutoSave/");
    set("65", "/");
    // The root already ends in its separator, so no second one is added.
    EXPECT_TRUE(prompts().empty());
    EXPECT_EQ(state.engine.gAutoSaveDir, "/");
}

TEST_F(Setup, AMissingOrEmptyFolderIsRefusedButTheOptionsAreStillSent)
{
    for (const std::string& typed : {folder.path() + "/nowhere/", std::string()}) {
        setup.Show();
        set("65", typed);
        // Unlike a refused quality, a refused folder still lets SET finish: the old folder stays,
        // both option words are sent once, and the window closes.
        EXPECT_EQ(prompts(), std::vector<std::string>{"No such Directory, create and try again"}) << typed;
        EXPECT_EQ(state.engine.gAutoSaveDir, autoSave);
        EXPECT_EQ(script->calls("hvxSetRxControl").size(), 1u);
        EXPECT_EQ(script->calls("hvxSetTxControl").size(), 1u);
        EXPECT_FALSE(setup.Visible());
    }
}

TEST_F(Setup, SetPrunesTheSurplusOfAutoSavedPicturesOnly)
{
    // "_10" was written after "_9", though its name sorts first.
    for (const char* name : {"!keep.jpg", "010101000000.jpg", "010101000001.jpg", "010101000002.jpg",
                             "010101000002_9.jpg", "010101000002_10.jpg"})
        touch(autoSave + name);
    // Five of the six files have auto-save names, so a maximum of 1 removes four. If "!keep.jpg"
    // counted towards the maximum, "_10" would be deleted too.
    setup.Text4.setText("1");
    set("65", autoSave);
    EXPECT_EQ(filesOf(autoSave), (std::vector<std::string>{"!keep.jpg", "010101000002_10.jpg"}));
}

TEST_F(Setup, AMaximumBelowOneIsRefusedAndDeletesNothing)
{
    for (const char* name : {"010101000000.jpg", "010101000001.jpg"})
        touch(autoSave + name);
    for (const char* typed : {"0", "", "abc", "-4"}) {
        setup.Show();
        setup.Text4.setText(typed);
        set("65", autoSave);
        EXPECT_EQ(prompts(), std::vector<std::string>{"Max Number Auto Save Files is invalid"}) << typed;
        EXPECT_TRUE(setup.Visible()) << typed;
        // Used as a real limit, 0 would have removed both pictures.
        EXPECT_EQ(filesOf(autoSave).size(), 2u) << typed;
    }
}

TEST_F(Setup, AKeyInTheFolderBoxResetsTheMaximumAndEditingItTurnsItWhite)
{
    setup.Text4.setText("12");
    EXPECT_DOUBLE_EQ(state.engine.gAutoSaveMax.NumberOr0(), 12);
    // Typing sends a key, which setText does not. That is why set() can fill the folder box in the
    // pruning test without losing the maximum of 1.
    forms::sim::typeText(setup.Text3, "x");
    EXPECT_EQ(setup.Text4.Text(), "9000");
    EXPECT_DOUBLE_EQ(state.engine.gAutoSaveMax.NumberOr0(), 9000);
    EXPECT_EQ(setup.Text4.BackColor(), static_cast<forms::Colour>(255));
    setup.Text4.setText("30");
    EXPECT_EQ(setup.Text4.BackColor(), static_cast<forms::Colour>(0xFFFFFF));
    EXPECT_DOUBLE_EQ(state.engine.gAutoSaveMax.NumberOr0(), 30);
}

TEST_F(Setup, TheCallSignFollowsEachChangeIntoTheEngine)
{
    script->clearCalls();
    setup.Text1.setText("DL1AB");
    setup.Text1.setText("DL1ABD");
    // Two changes give two calls, with no press of SET in between.
    EXPECT_EQ(script->calls("hvxSetFSKID").size(), 2u);
    EXPECT_EQ(state.logbook.gSettings[2], "DL1ABD");
    setup.Option1.setValue(true);
    EXPECT_EQ(state.logbook.gSettings[5], "LCL");
}

TEST_F(Setup, TheEngineSettingsButtonSendsTheWordsButNotTheLmsMode)
{
    setup.Check29.setValue(1);
    // An argument of -1 asks for the current mode instead of setting one. The answer 1 differs
    // from the mode 2 that Check29 stands for, so the ticks checked below can only come from
    // reading back.
    script->setAnswer("hvxSetLMS:-1", 1);
    script->setText("hvxSetFSKID", "DK0XYZ");
    script->clearCalls();
    forms::sim::click(setup.Command3);
    EXPECT_TRUE(script->calls("hvxSetLMS(2)").empty());
    // The first call has to write the word, not read it with -1.
    EXPECT_EQ(script->calls("hvxSetRxControl").front().find("(-1)"), std::string::npos);
    EXPECT_EQ(script->calls("hvxOption").size(), 1u);
    EXPECT_EQ(setup.Check28.Value(), 1); // the engine's mode, read back
    EXPECT_EQ(setup.Check29.Value(), 0);
    EXPECT_EQ(setup.Text1.Text(), "DK0XYZ");
    EXPECT_TRUE(setup.Visible());
}

} // namespace
} // namespace engine_test
