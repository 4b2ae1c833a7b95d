// The tool-tip switch: hide, show, and the choice surviving a restart.

#include <gtest/gtest.h>

#include "platform/forms/simulation.h"
#include "shell/tool_tips.h"
#include "station_fixture.h"

namespace shell_test {
namespace {

class ToolTipsTest : public StationFixture {
protected:
    // Every table control shows its own initial tip, or every one shows none.
    static void expectTips(Station& s, bool shown)
    {
        // The ASSERT below leaves only this helper, not the test that called it. It also needs the
        // helper to return void.
        for (const pictavo::ToolTipRow& row : pictavo::ToolTipRows()) {
            const forms::Control* c = s.main.findControl(row.control);
            ASSERT_NE(c, nullptr) << row.control;
            // The expected tip comes from the copy kept in the state, picked by the row's own
            // index and not its position in the table. The copy keeps its text while the controls
            // show none.
            const std::string& initial = s.state.shell.gToolTipText[static_cast<std::size_t>(row.index)];
            EXPECT_EQ(c->ToolTipText(), shown ? initial : "") << row.control;
        }
        EXPECT_EQ(s.main.tooltipson.Checked(), shown);
    }
};

TEST_F(ToolTipsTest, TableHoldsTheInitialTips)
{
    auto s = startStation();
    const auto& tips = s->state.shell.gToolTipText;
    EXPECT_EQ(pictavo::ToolTipRows().size(), 88u);
    EXPECT_EQ(tips[17], "Erase Unset Text or Drawing");
    EXPECT_EQ(tips[25], "Style of text. ");
    EXPECT_EQ(tips[87], "Bold text on/off");
    for (int empty : {0, 10, 12, 40, 82, 83, 85, 86, 92, 95})
        EXPECT_EQ(tips[static_cast<std::size_t>(empty)], "") << empty;
    expectTips(*s, true);
}

TEST_F(ToolTipsTest, MenuEntryHidesAndShowsThem)
{
    auto s = startStation();
    forms::sim::chooseMenu(s->main.tooltipson);
    expectTips(*s, false);
    // The stored value runs opposite to the menu's check mark: 1 means hidden, 0 means shown.
    EXPECT_TRUE(s->state.shell.gToolTipsState.Equals(1));
    forms::sim::chooseMenu(s->main.tooltipson);
    expectTips(*s, true);
    EXPECT_TRUE(s->state.shell.gToolTipsState.Equals(0));
}

TEST_F(ToolTipsTest, HiddenTipsStayHiddenAfterARestart)
{
    {
        // The inner block destroys the first station before the second starts in the same folder.
        auto s = startStation();
        forms::sim::chooseMenu(s->main.tooltipson);
        ASSERT_TRUE(s->close());
    }
    EXPECT_EQ(stateLines()[75], "1");
    auto s = startStation();
    expectTips(*s, false);
    // The copies were taken before hiding, so one click brings every tip back.
    forms::sim::chooseMenu(s->main.tooltipson);
    expectTips(*s, true);
    // A literal is needed here. Had the copies been taken after hiding, they would be empty too,
    // and expectTips would pass by comparing empty with empty.
    EXPECT_EQ(s->main.Command12.ToolTipText(), "Erase Unset Text or Drawing");
}

TEST_F(ToolTipsTest, OnlyTheNumberOneHidesThem)
{
    runOnceAndClose();
    // The last two are an empty line and a quoted text "1", which must not count as the number 1.
    for (const char* saved : {"0", "2", "", "\"1\""}) {
        setStateLine(76, saved);
        auto s = startStation();
        SCOPED_TRACE(saved);
        expectTips(*s, true);
    }
}

} // namespace
} // namespace shell_test
