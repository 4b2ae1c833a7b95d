// The tuning displays: the notch by mouse, the notch switch, the spectrum kind and the large view.

#include "engine_fixture.h"

#include "engine/engine_values.h"

namespace engine_test {
namespace {

// Mouse presses, drags and check box changes are played on the tuning displays, and the resulting
// notch, spectrum word and large view are read from the shared state and the call log. SetUp
// starts the engine and ticks Check11, because the mouse moves the notch only while that box is
// ticked, then clears the log so that start-up calls do not count. The colour of Command3 tells
// the handlers whether a transmission is running.
class Tuning : public EngineFixture {
protected:
    void SetUp() override
    {
        scriptEngine();
        ASSERT_TRUE(start());
        form.Check11.setValue(1);
        script->clearCalls();
    }
};

TEST_F(Tuning, ALeftPressOrDragPutsTheNotchUnderThePointer)
{
    const float width = form.Picture16.ScaleWidth();
    struct Case {
        const char* name;
        forms::PictureBox* box;
        bool move;
        int button;
        float x;
        bool set;
    };
    // The button is a bit mask, so 3 means left and right together; only exactly 1 sets the notch.
    // The accepted positions run from 1 to 302, both included, while 0.5 and 303 are ignored.
    const Case cases[] = {
        {"press on the spectrum", &form.Picture16, false, 1, 151, true},
        {"drag on the waterfall", &form.Picture17, true, 1, 200, true},
        {"right button", &form.Picture16, false, 2, 151, false},
        {"left and right held", &form.Picture17, true, 3, 151, false},
        {"left edge", &form.Picture16, false, 1, 1, true},
        {"right edge", &form.Picture16, false, 1, 302, true},
        {"beyond the right edge", &form.Picture16, false, 1, 303, false},
        {"before the left edge", &form.Picture16, false, 1, 0.5f, false},
    };
    for (const Case& c : cases) {
        // Starting each case from 50 shows that an ignored press leaves the notch as it was.
        state.engine.gNotchHz = 50;
        script->clearCalls();
        if (c.move)
            forms::sim::mouseMove(*c.box, c.button, 0, c.x, 5);
        else
            forms::sim::mouseDown(*c.box, c.button, 0, c.x, 5);
        // The expected value comes from the conversion function itself, so this test covers which
        // events count, not the arithmetic. The numbers are checked in values_test.cpp.
        const std::int32_t expected = pictavo::NotchFromX(c.x, width);
        EXPECT_EQ(state.engine.gNotchHz, c.set ? expected : 50) << c.name;
        EXPECT_EQ(script->calls("hvxSetNotch").size(), c.set ? 1u : 0u) << c.name;
    }
}

TEST_F(Tuning, NoNotchByMouseWhileSendingOrWithNotchOff)
{
    form.Command3.setBackColor(pictavo::ColourTxOn);
    forms::sim::mouseDown(form.Picture16, 1, 0, 151, 5);
    form.Command3.setBackColor(pictavo::ColourIdle);
    form.Check11.setValue(0);
    // Unticking Check11 logs an hvxSetNotch(0) of its own, which must not be counted against the
    // second press. The press made while sending is judged by gNotchHz, which has to be 50 still.
    script->clearCalls();
    forms::sim::mouseDown(form.Picture16, 1, 0, 151, 5);
    EXPECT_TRUE(script->calls("hvxSetNotch").empty());
    EXPECT_EQ(state.engine.gNotchHz, 50);
}

TEST_F(Tuning, TheNotchSwitchSetsRangeAndNotch)
{
    state.engine.gNotchHz = 1490;
    form.Check11.setValue(0);
    // Switching off sends 0 to the engine but keeps 1490 in gNotchHz, which is how ticking the box
    // again can restore it.
    EXPECT_EQ(script->calls(), (std::vector<std::string>{"hvxSetSpecRange(700,2000)", "hvxSetNotch(0)"}));
    script->clearCalls();
    form.Check11.setValue(1);
    EXPECT_EQ(script->calls(), (std::vector<std::string>{"hvxSetSpecRange(0,3000)", "hvxSetNotch(1490)"}));
}

TEST_F(Tuning, SpecFftAndSpecFmStayAnExclusivePairKeepingTheUpperBits)
{
    script->setWords(0, 0, static_cast<std::int32_t>(0xFFFFFF08u), 0);
    form.Check12.setValue(1);
    EXPECT_EQ(form.Check25.Value(), 0);
    // 0x08 | 0x12 = 0x1A in the lowest byte, with the upper bytes unchanged. Going back to the
    // other kind replaces 0x12 by 0x25, giving 0x2D.
    EXPECT_EQ(script->calls("hvxSetTuneControl").back(),
              "hvxSetTuneControl(" + std::to_string(static_cast<std::int32_t>(0xFFFFFF1Au)) + ")");
    form.Check12.setValue(0);
    EXPECT_EQ(form.Check25.Value(), 1);
    EXPECT_EQ(script->calls("hvxSetTuneControl").back(),
              "hvxSetTuneControl(" + std::to_string(static_cast<std::int32_t>(0xFFFFFF2Du)) + ")");
    // Unticking either box ticks the other, so one of the two is always chosen.
    form.Check25.setValue(0);
    EXPECT_EQ(form.Check12.Value(), 1);
}

TEST_F(Tuning, TheLargeViewOpensAndClosesWithTheProcessingPanelsPicture)
{
    form.Frame9.setVisible(true);
    // The picture must be visible beforehand, or its hiding and its return could not be seen.
    form.PicbufVisible.setVisible(true);
    forms::sim::mouseDown(form.Picture18, 4, 0, 5, 5); // middle button: nothing
    EXPECT_EQ(state.engine.gLargeRxView, 0);
    forms::sim::mouseDown(form.Picture18, 1, 0, 5, 5);
    EXPECT_EQ(state.engine.gLargeRxView, 1);
    EXPECT_TRUE(form.Picture20.Visible());
    EXPECT_FALSE(form.PicbufVisible.Visible());
    EXPECT_FALSE(form.Command3.Enabled());
    EXPECT_FALSE(form.Command48.Enabled());
    // The right button closes the view too.
    forms::sim::mouseDown(form.Picture20, 2, 0, 5, 5);
    EXPECT_EQ(state.engine.gLargeRxView, 0);
    EXPECT_FALSE(form.Picture20.Visible());
    EXPECT_TRUE(form.PicbufVisible.Visible());
    EXPECT_TRUE(form.Command3.Enabled());

    form.Picture21.setVisible(true);
    // The flag is set directly, without opening the view, to check that a press on Picture21 hides
    // that box and ends the large view as well.
    state.engine.gLargeRxView = 1;
    forms::sim::mouseDown(form.Picture21, 1, 0, 5, 5);
    EXPECT_FALSE(form.Picture21.Visible());
    EXPECT_EQ(state.engine.gLargeRxView, 0);
}

} // namespace
} // namespace engine_test
