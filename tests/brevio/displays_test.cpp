/*
 * Runs the main window against a scripted engine and checks what the user would see: pixels,
 * captions, and the engine calls behind drawing and the notch. A test scripts the engine's
 * answers, calls start(), then acts through simulated input or a poll with a chosen status word.
 * Answers the window reads at start must therefore be set before start(). The steps of a table
 * mostly share one window, so each begins in the state the last one left.
 */
#include "brevio_fixture.h"

#include <cstdlib>

#include "platform/forms/simulation.h"

namespace brevio_test {
namespace {

using Calls = std::vector<std::string>;

TEST_F(BrevioTest, FrequencyScaleCentresEachMarkOverItsFrequency)
{
    scriptEngine();
    start();
    forms::PictureBox& scale = window->PBFQ;
    // The bottom left pixel lies outside the labels and serves as the reference for "no text".
    const long background = scale.Point(0, 16);
    // Columns that hold text, grouped into one run per label.
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < 249; ++x) {
        bool ink = false;
        for (int y = 0; y < 17 && !ink; ++y) {
            ink = scale.Point(static_cast<float>(x), static_cast<float>(y)) != background;
        }
        if (!ink) {
            continue;
        }
        // Up to two blank columns between letters still belong to one label: after ink at 40, ink
        // at 43 extends the run and ink at 44 starts a new one.
        if (runs.empty() || x > runs.back().second + 3) {
            runs.push_back({x, x});
        } else {
            runs.back().second = x;
        }
    }
    // (f - 700) * 249 \ 2000 for 1200, 1500, 1900 and 2300 Hz.
    const int centres[] = {62, 99, 149, 199};
    ASSERT_EQ(runs.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // Compares the middle of the inked run with the expected centre. Two pixels of slack allow
        // for glyphs that do not fill their cell evenly.
        EXPECT_LE(std::abs((runs[i].first + runs[i].second) / 2 - centres[i]), 2) << "mark " << i;
    }
}

TEST_F(BrevioTest, NotchFollowsTheMouseWithinTheSpectrum)
{
    scriptEngine();
    start();
    struct Step {
        const char* what;
        bool waterfall;
        bool press; // else a move
        int button;
        float x;
        Calls calls;
    };
    // The order matters. Frequencies are 700 + x * 2000 / 249 cut to whole hertz, so x = 100 gives
    // 1503 and x = 75 gives 1302. The last row expects 1302 because the drag on the waterfall was
    // the last to set a frequency; the first right press has none to return to and sends 0.
    const Step steps[] = {
        {"right press before any left, notch off", false, true, 2, 50, {"hvxSetNotch(-1)", "hvxSetNotch(0)"}},
        {"left press", false, true, 1, 100, {"hvxSetNotch(1503)"}},
        {"left press at the left edge", false, true, 1, 0, {"hvxSetNotch(700)"}},
        {"left press at the right edge", true, true, 1, 249, {"hvxSetNotch(2700)"}},
        {"left drag out to the left", true, false, 1, -40, {"hvxSetNotch(700)"}},
        {"left drag out to the right", false, false, 1, 400, {"hvxSetNotch(2700)"}},
        {"left drag on the waterfall", true, false, 1, 75, {"hvxSetNotch(1302)"}},
        {"move with left and right", false, false, 3, 10, {}},
        {"move with right", true, false, 2, 10, {}},
        {"middle press, notch on", true, true, 4, 10, {"hvxSetNotch(-1)", "hvxSetNotch(0)"}},
        {"right press, notch off", false, true, 2, 10, {"hvxSetNotch(-1)", "hvxSetNotch(1302)"}},
    };
    for (const Step& s : steps) {
        script->clearCalls();
        forms::PictureBox& box = s.waterfall ? window->PBWATER : window->PBSPEC;
        // A press is followed by its release, so the expected calls also show that the release
        // sends nothing. The button of a move is a mask: 3 is left and right together, which does
        // not drag.
        if (s.press) {
            forms::sim::mouseDown(box, s.button, 0, s.x, 10);
            forms::sim::mouseUp(box, s.button, 0, s.x, 10);
        } else {
            forms::sim::mouseMove(box, s.button, 0, s.x, 10);
        }
        EXPECT_EQ(script->calls("hvxSetNotch"), s.calls) << s.what;
    }
}

// The view row of the white XOR line, or -1 when none is drawn.
int lineRow(forms::PictureBox& view, const brevio::RECT& at)
{
    for (int row = 0; row < 256; ++row) {
        // One column, five pixels inside the view, is enough because the line runs across it. The
        // row returned counts from the top of the view, not of the box, so it can be compared with
        // TxCursorRow.
        if (view.Point(static_cast<float>(at.left + 5), static_cast<float>(at.top + row)) == 0xFFFFFF) {
            return row;
        }
    }
    return -1;
}

TEST_F(BrevioTest, TxProgressLineFollowsTheLineSent)
{
    scriptEngine();
    start();
    forms::sim::chooseItem(window->CbTX, 4); // Robot 36: 240 lines
    forms::sim::clickTab(window->TabStrip, 3);
    forms::sim::click(window->BTX);
    ASSERT_EQ(script->calls("hvxSendPic"), Calls{"hvxSendPic(4)"});

    struct Step {
        std::int32_t status;
        std::int32_t line;
        int row;
    };
    const Step steps[] = {{Sending, 120, 128}, {Sending, 239, 254}, {Sending, 239, 254}, {Idle, 239, -1}};
    for (const Step& s : steps) {
        script->setAnswer("hvxGetPos:1", s.line);
        script->clearCalls();
        tick(s.status);
        EXPECT_EQ(state().TxCursorRow, s.row) << "line " << s.line;
        if (s.status == Sending) {
            EXPECT_EQ(lineRow(window->PBPIC, state().PicViewRect), s.row) << "line " << s.line;
        } else {
            // The text stops after the device context's number, so this counts the draws into the
            // picture box whatever their other arguments are.
            EXPECT_EQ(script->calls("hvxDrawDIBdc(" + std::to_string(window->PBPIC.hDC())).size(), 1u)
                << "the end of the transmission repaints the view";
        }
    }
}

TEST_F(BrevioTest, NoProgressLineForAToneOrAModeWithoutPictureHeight)
{
    struct Case {
        const char* name;
        bool tone;
        std::int32_t imageSize;
    };
    // The tone case has a normal picture height, so only the tone itself can keep the line away;
    // the other case is a real transmission with height 0.
    const Case cases[] = {{"tone", true, size(320, 256)}, {"no picture height", false, size(320, 0)}};
    for (const Case& c : cases) {
        scriptEngine();
        script->setAnswer("hvxGetImageSize:1", c.imageSize);
        start();
        forms::sim::chooseItem(window->CbTX, 1);
        forms::sim::clickTab(window->TabStrip, 3);
        forms::sim::click(c.tone ? window->BTUNE : window->BTX);
        script->setAnswer("hvxGetPos:1", 100);
        tick(Sending);
        tick(Sending);
        EXPECT_EQ(state().TxCursorRow, -1) << c.name;
        EXPECT_EQ(lineRow(window->PBPIC, state().PicViewRect), -1) << c.name;
        // Each case needs a fresh window, so the fixture is taken down here. GoogleTest calls
        // TearDown once more after the body, which therefore has to work when repeated.
        TearDown();
    }
}

TEST_F(BrevioTest, ClockCaptionsShowTheSampleRates)
{
    scriptEngine();
    // Rates come in hundredths of a hertz. Argument 0 is the master clock and 2 the RX clock, but
    // 1 is an offset to the master: 1102500 - 13 = 1102487, shown as 11024.87.
    script->setAnswer("hvxGetSampleFreq:0", 1102500);
    script->setAnswer("hvxGetSampleFreq:1", -13);
    script->setAnswer("hvxGetSampleFreq:2", 1102537);
    script->setWords(0x40, 0, 0, 0);
    start();
    EXPECT_EQ(window->FrameRX.Caption(), "RX-11025.37  Mas-11025.00");
    EXPECT_EQ(window->FrameTX.Caption(), "TX-11024.87");

    // With automatic slant a new RX clock shows at the next poll that redrew the RX picture.
    script->setAnswer("hvxGetSampleFreq:2", 1102405);
    tick(Idle);
    EXPECT_EQ(window->FrameRX.Caption(), "RX-11025.37  Mas-11025.00");
    tick(Idle | 0x01);
    EXPECT_EQ(window->FrameRX.Caption(), "RX-11024.05  Mas-11025.00");

    // Without it the caption stays: the engine's settings dialog switched it off.
    script->setWords(0x02, 0, 0, 0);
    script->setAnswer("hvxOption", 1);
    forms::sim::chooseMenu(window->KS);
    // A refreshed caption would read 11026.00, so the old 11024.05 below shows that the poll left
    // it alone.
    script->setAnswer("hvxGetSampleFreq:2", 1102600);
    tick(Idle | 0x01);
    EXPECT_EQ(window->FrameRX.Caption(), "RX-11024.05  Mas-11025.00");
}

TEST_F(BrevioTest, PictureViewShowsTheChosenTab)
{
    scriptEngine();
    start();
    struct Step {
        int tab;
        const char* draw;
    };
    // The window opens on tab 2, so ending with 2 makes each click a real change of tab. Handles
    // count up from 1000 in the order the pictures were created: 1000 is the RX picture, 1001 the
    // TX picture.
    const Step steps[] = {
        {1, "hvxDrawDIBdc(%d,{7,3,327,259},1002,{0,0,320,256},4)"},
        {3, "hvxDrawDIBdc(%d,{7,3,327,259},1001,{0,0,320,256},4)"},
        {2, "hvxDrawDIBdc(%d,{7,3,327,259},1000,{0,0,320,256},4)"},
    };
    for (const Step& s : steps) {
        script->clearCalls();
        forms::sim::clickTab(window->TabStrip, s.tab);
        EXPECT_EQ(state().PicTab, s.tab);
        char expected[100];
        // The table text is itself the format; its %d takes the device context, which is known
        // only once the window exists.
        std::snprintf(expected, sizeof expected, s.draw, window->PBPIC.hDC());
        EXPECT_EQ(script->calls("hvxDrawDIBdc"), Calls{expected}) << "tab " << s.tab;
    }

    // Pictures received while the TX view shows are not painted into it.
    forms::sim::clickTab(window->TabStrip, 3);
    script->clearCalls();
    // The same word with bit 0x01 reports a redrawn RX picture, which would cause a repaint if the
    // RX view were showing.
    tick(Idle | 0x01);
    EXPECT_TRUE(script->calls("hvxDrawDIBdc(" + std::to_string(window->PBPIC.hDC())).empty());
}

} // namespace
} // namespace brevio_test
