// The option words: built from the setup window's boxes, sent, and decoded top-down back into them.

#include "engine_fixture.h"

namespace engine_test {
namespace {

// Checks both directions between the setup window's boxes and the engine's RX word, TX word and
// LMS mode. For decoding, readBack scripts the words, runs CheckRxTxSettings and ticked lists the
// outcome; for encoding, a click on setup.Command1 is followed by a look at the logged calls. The
// round trip joins the two.
class OptionWords : public EngineFixture {
protected:
    void SetUp() override
    {
        scriptEngine();
        ASSERT_TRUE(start());
    }
    // The numbers of the setup boxes ticked now.
    std::vector<int> ticked()
    {
        std::vector<int> numbers;
        // Box 27 is left out, so its state cannot affect a comparison.
        for (int n = 1; n <= 29; ++n)
            if (n != 27 && setup.control<forms::CheckBox>("Check" + std::to_string(n)).Value() == 1)
                numbers.push_back(n);
        return numbers;
    }
    void untickAll()
    {
        for (int n = 1; n <= 29; ++n)
            setup.control<forms::CheckBox>("Check" + std::to_string(n)).setValue(0);
    }
    void readBack(std::int32_t rx, std::int32_t tx, std::int32_t lms)
    {
        // Without this, a tick left from the previous case could pass for a decoded one.
        untickAll();
        script->setWords(rx, tx, 0, 0);
        script->setAnswer("hvxSetLMS:-1", lms);
        engine->CheckRxTxSettings();
    }
};

TEST_F(OptionWords, DecodingFollowsTheTableTopDown)
{
    struct Case {
        const char* name;
        std::int32_t rx, tx, lms;
        std::vector<int> ticked;
    };
    // Boxes 9, 12, 15, 18 and 21 are what clear bits give, one for each group of alternatives.
    // 0x300000 holds both 0x100000 and 0x200000 and ticks 13, not the 14 that 0x200000 alone gives
    // in the last row. LMS 1 ticks 28 there, but not in the row of every flag, where bit 0x4 is
    // set as well.
    const Case cases[] = {
        {"zero words, LMS 0 without its bit: no LMS box", 0, 0, 0, {9, 12, 15, 18, 21}},
        {"every flag", 0xFF, 0x3, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 15, 18, 19, 20, 21}},
        {"negative", static_cast<std::int32_t>(0x80000000u), 0, 9, {9, 12, 15, 18, 21}},
        {"outside bit ends with BROAD", 0x40000000, 0, 9, {9, 12, 15, 21, 24}},
        {"both buffer values: RAM wins", 0x300000, 0, 9, {9, 13, 15, 18, 21}},
        {"both demodulators: zero-crossing wins", 0x3000000, 0, 9, {9, 12, 16, 18, 21}},
        {"both sync levels: level 1 wins", 0x30000, 0, 9, {10, 12, 15, 18, 21}},
        {"both loopbacks: internal wins", 0, 0x30000, 9, {9, 12, 15, 18, 22}},
        {"auto-notch with the smoothing bit", 0x4, 0, 2, {3, 9, 12, 15, 18, 21}},
        {"very sharp, file buffer, Hilbert, level 2, external",
         0x30000000 | 0x200000 | 0x2000000 | 0x20000,
         0x20000,
         1,
         {11, 14, 17, 23, 26, 28}},
    };
    for (const Case& c : cases) {
        readBack(c.rx, c.tx, c.lms);
        EXPECT_EQ(ticked(), c.ticked) << c.name;
    }
}

TEST_F(OptionWords, TheRxBufferDecidesWhetherAutoSlantCanBeChanged)
{
    readBack(0x40, 0, 0); // Auto-Slant ticked, buffer off
    EXPECT_EQ(setup.Check7.Value(), 1);
    EXPECT_FALSE(setup.Check7.Enabled());
    setup.Text5.setText("65");
    setup.Text3.setText(folder.path() + "/");
    script->clearCalls();
    forms::sim::click(setup.Command1);
    // 64 is 0x40: the box is disabled but still ticked, and its bit is still sent.
    EXPECT_EQ(script->calls("hvxSetRxControl"), std::vector<std::string>{"hvxSetRxControl(64)"});
    readBack(0x100000, 0, 0);
    EXPECT_TRUE(setup.Check7.Enabled());
}

TEST_F(OptionWords, WhatSetSendsReadsBackAsTheSameBoxes)
{
    // Each list takes one box from every group, such as 10, 11 or 9 for the sync level, because a
    // group left empty would read back with a box ticked.
    const std::vector<std::vector<int>> choices = {
        {1, 2, 4, 5, 6, 8, 10, 13, 16, 24, 19, 22},
        {3, 11, 14, 17, 25, 20, 23},
        {7, 9, 12, 15, 26, 21, 29},
    };
    setup.Text5.setText("65");
    setup.Text3.setText(folder.path() + "/");
    for (const std::vector<int>& boxes : choices) {
        untickAll();
        for (int n : boxes)
            setup.control<forms::CheckBox>("Check" + std::to_string(n)).setValue(1);
        // Taken from the boxes, not from the list, since ticked() returns ascending numbers and
        // the lists are not sorted.
        const std::vector<int> before = ticked();
        script->clearCalls();
        forms::sim::click(setup.Command1);
        // The scripted engine keeps the two words; the LMS mode is read as sent.
        const std::string lms = script->calls("hvxSetLMS").empty() ? "0" : script->calls("hvxSetLMS").back();
        const std::int32_t mode = lms.find("(1)") != std::string::npos   ? 1
                                  : lms.find("(2)") != std::string::npos ? 2
                                                                         : 0;
        script->setAnswer("hvxSetLMS:-1", mode);
        untickAll();
        engine->CheckRxTxSettings();
        EXPECT_EQ(ticked(), before);
    }
}

TEST_F(OptionWords, TheLmsModeIsSentOnlyForATickedLmsBox)
{
    setup.Text5.setText("65");
    setup.Text3.setText(folder.path() + "/");
    untickAll();
    script->clearCalls();
    forms::sim::click(setup.Command1);
    EXPECT_TRUE(script->calls("hvxSetLMS").empty());
    setup.Check29.setValue(1);
    forms::sim::click(setup.Command1);
    // The log was not cleared between the clicks, so a single entry also confirms that the first
    // click sent nothing.
    EXPECT_EQ(script->calls("hvxSetLMS"), std::vector<std::string>{"hvxSetLMS(2)"});
}

TEST_F(OptionWords, StartUpOnlyReadsTheRxWord)
{
    script->clearCalls();
    engine->CheckRxSettings();
    // The log is compared unfiltered: one call in all, and its -1 asks for the word without
    // setting it.
    EXPECT_EQ(script->calls(), std::vector<std::string>{"hvxSetRxControl(-1)"});
}

} // namespace
} // namespace engine_test
