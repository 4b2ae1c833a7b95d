// The automatic header and its switch on the setup window.

#include <gtest/gtest.h>

#include "common/tool_colours.h"
#include "platform/forms/simulation.h"
#include "station_fixture.h"

namespace shell_test {
namespace {

// Checks that the chosen header strip is painted into the right rows of the canvas, that the
// canvas then goes on to the TX picture, and that the setup switch paints or blacks out the band.
// The fixture gives a white canvas and blue strips, so one pixel per row tells whether that row
// was painted. Drawing is also judged by the calls the test engine records, which are cleared just
// before the step under test so that the counts cover that step alone.
constexpr gdi::COLORREF kBlue = 0xFF0000;
constexpr gdi::COLORREF kWhite = 0xFFFFFF;

class HeadersTest : public StationFixture {
protected:
    void SetUp() override
    {
        s = startStation();
        // The TX mode's picture size, as choosing a mode sets it.
        s->state.engine.gPicWidth = 320;
        s->state.engine.gPicHeight = 256;
        // A white canvas and blue header strips.
        s->main.Picture1.setPicture(forms::Picture::create(320, 256, kWhite));
        // Picture4 is a 32-row strip, while Picture7 and Picture12 have 16 rows, matching the
        // heights of the bands they fill.
        for (forms::PictureBox* strip : {&s->main.Picture4, &s->main.Picture7, &s->main.Picture12})
            strip->setPicture(forms::Picture::create(320, strip == &s->main.Picture4 ? 32 : 16, kBlue));
        engine_->clearCalls();
    }
    gdi::COLORREF canvas(int x, int y) const { return pixelOf(s->main.Picture1.Picture(), x, y); }

    std::unique_ptr<Station> s;
};

TEST_F(HeadersTest, ChosenStripIsPaintedIntoItsBand)
{
    struct Case {
        int index;
        int firstRow, lastRow; // -1: nothing painted
    };
    // Index 13 fills the bottom 32 rows, 16 the bottom 16, 12 the top 16 and 4 the top 32. Index
    // 22 paints nothing, yet the canvas is still sent to the TX picture once.
    const Case cases[] = {{13, 224, 255}, {16, 240, 255}, {12, 0, 15}, {4, 0, 31}, {22, -1, -1}};
    s->setup.Check27.setValue(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        s->main.Picture1.setPicture(forms::Picture::create(320, 256, kWhite));
        s->state.logbook.gHeaderIndex = c.index;
        engine_->clearCalls();
        s->logbook.ShowHeaders();
        // The rows on both sides of every band edge, so a band that is off by a single row is
        // caught.
        for (int y : {0, 15, 16, 31, 32, 223, 224, 239, 240, 255}) {
            const bool inBand = c.firstRow >= 0 && y >= c.firstRow && y <= c.lastRow;
            EXPECT_EQ(canvas(10, y), inBand ? kBlue : kWhite) << "row " << y;
        }
        EXPECT_EQ(engine_->calls("hvxDrawDIBbmp").size(), 1u);
        EXPECT_EQ(pixelOf(s->main.Image6.Picture(), 10, 250), canvas(10, 250));
    }
}

TEST_F(HeadersTest, NothingHappensWithoutTheSwitchOrAHeader)
{
    // One pair has the switch off with a valid header, the other two have it on with an index that
    // stands for no header. In all three even the TX drawing is left out.
    const std::pair<int, int> cases[] = {{0, 13}, {1, 3}, {1, 0}};
    for (const auto& [ticked, index] : cases) {
        s->state.logbook.gHeaderIndex = index;
        s->setup.Check27.setValue(ticked);
        engine_->clearCalls();
        s->logbook.ShowHeaders();
        EXPECT_EQ(canvas(10, 250), kWhite);
        EXPECT_TRUE(engine_->calls("hvxDrawDIBbmp").empty());
    }
}

TEST_F(HeadersTest, SwitchRecordsItsStateAndUntickingBlacksOutTheBand)
{
    s->state.logbook.gHeaderIndex = 13;
    forms::sim::click(s->setup.Check27);
    EXPECT_TRUE(s->state.logbook.gUseHeaderAlways.Equals(1));
    EXPECT_EQ(canvas(10, 240), kBlue);
    forms::sim::click(s->setup.Check27);
    EXPECT_TRUE(s->state.logbook.gUseHeaderAlways.Equals(0));
    // Unticking does not bring back the white canvas: the band turns black while the rows above it
    // stay untouched.
    EXPECT_EQ(canvas(10, 240), 0u);
    EXPECT_EQ(canvas(10, 100), kWhite);
}

TEST_F(HeadersTest, UntickingKeepsTheHeaderedPictureForOops)
{
    s->state.logbook.gHeaderIndex = 13;
    forms::sim::click(s->setup.Check27);
    forms::sim::click(s->setup.Check27);
    ASSERT_EQ(canvas(10, 240), 0u);
    // The button colour shows that the blackened picture is the one on view, so the next click
    // must go back to the headered one.
    EXPECT_EQ(s->main.Command31.BackColor(), pictavo::OopsShowingAfter);
    forms::sim::click(s->main.Command31);
    EXPECT_EQ(canvas(10, 240), kBlue);
    EXPECT_EQ(canvas(10, 100), kWhite);
}

TEST_F(HeadersTest, UntickingRedrawsOnlyACropWindowThatHoldsAPicture)
{
    for (const bool cropPicture : {false, true}) {
        SCOPED_TRACE(cropPicture);
        if (cropPicture)
            s->crop.Picture1.setPicture(forms::Picture::create(640, 512, kWhite));
        // Ticked first so that the zero below is a real change of value, with the calls cleared in
        // between.
        s->setup.Check27.setValue(1);
        engine_->clearCalls();
        s->setup.Check27.setValue(0);
        EXPECT_EQ(engine_->calls("hvxDrawDIBdc").size(), cropPicture ? 1u : 0u);
    }
}

TEST_F(HeadersTest, TheHeaderedCanvasReachesTheTxPictureWithinItsSize)
{
    s->setup.Check27.setValue(1);
    s->state.logbook.gHeaderIndex = 13;
    // A mode larger than the engine's 800 x 616 TX picture.
    s->state.engine.gPicWidth = 1200;
    s->state.engine.gPicHeight = 900;
    engine_->clearCalls();
    s->logbook.ShowHeaders();
    const std::vector<std::string> draws = engine_->calls("hvxDrawDIBbmp");
    ASSERT_EQ(draws.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    // The rectangle must be cut to 800 by 616 although the mode asks for 1200 by 900.
    EXPECT_EQ(draws[0].rfind("hvxDrawDIBbmp(" + std::to_string(s->state.engine.hDibTx) + ",{0,0,800,616},", 0), 0u)
        << draws[0];
}

} // namespace
} // namespace shell_test
