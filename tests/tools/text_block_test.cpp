// The text block: which text is printed, where each line and each character of a column lands, and
// when nothing is printed at all.

#include <string>

#include "common/tool_colours.h"
#include "tools_fixture.h"

namespace tools_test {
namespace {

// Checks the pixels that DrawTextBlock leaves and the line positions it records. pend() supplies a
// text with its position and arms SET, inkAlone() gives the ink of one piece printed by itself,
// and the expected block is built by shifting and joining that ink. Font size, angle and direction
// must therefore be set before the sample is taken, or sample and block would differ. The block's
// start in gTextX and gTextY has to survive printing, because later redraws begin there.
class TextBlock : public ToolsFixture {};

TEST_F(TextBlock, PrintsOnlyWhileATextIsPendingInTextMode)
{
    struct Case {
        const char* name;
        bool armed;
        int toolState;
        bool wildCard;
        bool drawMode;
        bool printed;
    };
    // Two rules cross here. ToolStampText prints although SET is idle, while the wild-card list
    // and Draw mode hold back a text for which SET was armed.
    const Case cases[] = {
        {"pending", true, pictavo::ToolIdle, false, false, true},
        {"SET idle", false, pictavo::ToolIdle, false, false, false},
        {"SET idle while QSL text is laid out", false, pictavo::ToolStampText, false, false, true},
        {"wild-card list in the text box", true, pictavo::ToolIdle, true, false, false},
        {"Draw mode", true, pictavo::ToolIdle, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pend("CQ", 40, 50);
        // pend() has armed SET, so the idle rows take that back.
        if (!c.armed)
            f.Command47.setBackColor(pictavo::ColourSetOff);
        state.tools.gToolState = c.toolState;
        f.Label48.setBackColor(c.wildCard ? pictavo::ColourToolOn : pictavo::ColourToolOff);
        if (c.drawMode)
            f.Option8.setValue(true);
        tools.DrawTextBlock();

        EXPECT_EQ(canvas().inkOf(kTextColour).empty(), !c.printed);
        if (c.drawMode) {
            EXPECT_EQ(f.Command47.BackColor(), pictavo::ColourSetOff) << "Undo instead";
        }
        // Holds for each row, printed or not: the block's start is never moved on.
        EXPECT_EQ(state.canvas.gTextX, 40);
        EXPECT_EQ(state.canvas.gTextY, 50);
        // Leaves Draw mode again, which would otherwise stay on for any row added after it.
        f.Option1.setValue(true);
        f.Picture1.Cls();
    }
}

TEST_F(TextBlock, LinesFollowEachOther1Point9TimesTheFontSizeApart)
{
    setFontSize(10);
    pend("AB", 20, 30);
    // One line at the block's start serves as the pattern. The step of 1.9 x 10 = 19 is a whole
    // number of pixels, so shifted copies can be compared exactly.
    const Ink line = inkAlone("AB", 20, 30);
    ASSERT_FALSE(line.empty());
    pend("AB\r\nAB\r\nAB", 20, 30);
    tools.DrawTextBlock();

    EXPECT_EQ(canvas().inkOf(kTextColour), joined(joined(line, shifted(line, 0, 19)), shifted(line, 0, 38)));
    EXPECT_FLOAT_EQ(state.tools.gTextLineTops[1], 30);
    EXPECT_FLOAT_EQ(state.tools.gTextLineTops[2], 49);
    EXPECT_FLOAT_EQ(state.tools.gTextLineTops[3], 68);
    // The tops count from 1, and the entry behind the last line is 0. Three lines fill entries 1
    // to 3.
    EXPECT_FLOAT_EQ(state.tools.gTextLineTops[4], 0);
    EXPECT_DOUBLE_EQ(state.tools.gTextStretch, 19);
    EXPECT_EQ(state.tools.gTextLines[1], "AB");
    EXPECT_EQ(state.tools.gTextLines[3], "AB");
    EXPECT_EQ(state.canvas.gTextX, 20);
    EXPECT_EQ(state.canvas.gTextY, 30);
}

TEST_F(TextBlock, AtMostTwentyLinesAndAnEmptyLastLineAfterALineEnd)
{
    setFontSize(5); // lines 9.5 pixels apart
    std::string text;
    // Five lines more than the block takes, each with its own line end.
    for (int n = 1; n <= 25; ++n)
        text += "L" + std::to_string(n) + "\r\n";
    pend(text, 10, 0);
    tools.DrawTextBlock();
    EXPECT_EQ(state.tools.gTextLines[20], "L20");
    const Ink ink = canvas().inkOf(kTextColour);
    ASSERT_FALSE(ink.empty());
    int lowest = 0;
    for (const auto& point : ink)
        lowest = std::max(lowest, point.second);
    EXPECT_GT(lowest, 19 * 9.5);
    EXPECT_LT(lowest, 20 * 9.5 + 6) << "line 21 is not printed";

    // With a background each line shows its box, the empty one behind the last line end too.
    f.Picture1.Cls();
    // Back to a step of 19, which puts the empty second line at 30 + 19 = 49.
    setFontSize(10);
    f.Check16.setValue(forms::vbChecked);
    pend("AB\r\n", 20, 30);
    tools.DrawTextBlock();
    EXPECT_FLOAT_EQ(state.tools.gTextLineTops[2], 49);
    const Canvas shown = canvas();
    bool boxOnLine2 = false;
    for (int x = 20; x < 40; ++x)
        boxOnLine2 = boxOnLine2 || shown.at(x, 55) == kBackColour;
    EXPECT_TRUE(boxOnLine2);
}

TEST_F(TextBlock, TheMarkedPartIsPrintedAndStaysPending)
{
    pend("CQ", 20, 30);
    const Ink marked = inkAlone("CQ", 20, 30);
    pend("CQ CQ DE TEST", 20, 30);
    // The mark stands in for the whole text: it is printed at the block's start, not at its place
    // within the line, and gPendingText is cut down to it.
    state.canvas.gSelText = "CQ";
    tools.DrawTextBlock();
    EXPECT_EQ(canvas().inkOf(kTextColour), marked);
    EXPECT_EQ(state.canvas.gPendingText, "CQ");
}

TEST_F(TextBlock, VerticalTextRunsInColumnsOfCharacters)
{
    pend("A", 20, 30);
    f.Label31.setBackColor(pictavo::ColourToolOn); // "Vert"
    const Ink a = inkAlone("A", 20, 30);
    ASSERT_FALSE(a.empty());
    // Without a background the vertical step is this value unchanged, so 15 gives rows at 30, 45
    // and 60.
    state.tools.gTextStretch = 15;
    pend("AAA\r\nAA", 20, 30);
    tools.DrawTextBlock();

    // Column 1 at 30, 45, 60; column 2 two steps right.
    Ink expected;
    for (int row = 0; row < 3; ++row)
        expected = joined(expected, shifted(a, 0, 15 * row));
    // The second column starts at the top again, 2 x 15 = 30 pixels to the right.
    for (int row = 0; row < 2; ++row)
        expected = joined(expected, shifted(a, 30, 15 * row));
    EXPECT_EQ(canvas().inkOf(kTextColour), expected);
    EXPECT_FLOAT_EQ(state.tools.gTextLineTops[1], 30);
    // In vertical text the tops belong to the rows of a column. Entry 3 still holds the first
    // column's third row, although the second column has only two.
    EXPECT_FLOAT_EQ(state.tools.gTextLineTops[3], 60);
    EXPECT_DOUBLE_EQ(state.tools.gTextStretch, 15) << "kept: the line step is the stretch setting's";
}

TEST_F(TextBlock, VerticalTextWithABackgroundStepsByTheFontSize)
{
    setFontSize(10);
    f.Label31.setBackColor(pictavo::ColourToolOn);
    f.Check16.setValue(forms::vbChecked);
    pend("AB\r\nC", 20, 30);
    tools.DrawTextBlock();
    // With a background the step is worked out from the font, here 1.5 x 10, and replaces the
    // stored stretch.
    EXPECT_DOUBLE_EQ(state.tools.gTextStretch, 15);
    EXPECT_FLOAT_EQ(state.tools.gTextLineTops[2], 45);
    // Each character on its box; the second column 1.3 steps right: 19.5 pixels.
    const Canvas shown = canvas();
    EXPECT_EQ(shown.at(21, 32), kBackColour);
    EXPECT_EQ(shown.at(21, 47), kBackColour);
    // The second column starts at 20 + 19.5 = 39.5, so x = 41 lies on its box and x = 39 still
    // shows the picture.
    EXPECT_EQ(shown.at(41, 32), kBackColour);
    EXPECT_EQ(shown.at(39, 32), kGrey);
    EXPECT_EQ(shown.at(41, 47), kGrey) << "no second row in the second column";
}

TEST_F(TextBlock, ATurnedBlockStepsEachLineAlongTheAngle)
{
    setFontSize(12);
    // Set before the sample, so that the single line is turned as well.
    state.tools.gTextAngle = 450;
    pend("I", 100, 100);
    const Ink line = inkAlone("I", 100, 100);
    ASSERT_FALSE(line.empty());
    pend("I\r\nI", 100, 100);
    tools.DrawTextBlock();
    // 450 x 12 / 470 = 11.49 sideways; 22.8 - 11.49 = 11.31 down: (11, 11) pixels.
    EXPECT_NEAR(state.tools.gTextLineTops[2], 111.31, 0.01);
    // 11.49 sideways and 11.31 down both come to 11 whole pixels.
    EXPECT_EQ(canvas().inkOf(kTextColour), joined(line, shifted(line, 11, 11)));
    EXPECT_EQ(state.canvas.gTextX, 100);
}

TEST_F(TextBlock, BoldAsksForTheHeaviestWeight)
{
    pend("W", 20, 30);
    const Ink normal = inkAlone("W", 20, 30);
    f.Check6.setValue(forms::vbChecked);
    pend("W", 20, 30);
    const Ink bold = inkAlone("W", 20, 30);
    // Whole-number arithmetic: a normal W of 100 pixels asks for more than 125 in bold.
    EXPECT_GT(bold.size(), normal.size() * 5 / 4);
    // Underline and italic come from their boxes too, on the line printed, not on the canvas font.
    f.Check6.setValue(forms::vbUnchecked);
    f.Check13.setValue(forms::vbChecked);
    pend("W", 20, 30);
    const Ink underlined = inkAlone("W", 20, 30);
    // Bold is off again, so the extra ink is the underline's alone.
    EXPECT_GT(underlined.size(), normal.size());
    EXPECT_FALSE(f.Picture1.FontUnderline());
}

TEST_F(TextBlock, TextIsPrintedWithoutInBetweenColours)
{
    setFontSize(26);
    pend("DL1ABC", 20, 30);
    tools.DrawTextBlock();
    const Canvas shown = canvas();
    // Without this check an empty canvas would pass the loop below, which would have no pixel to
    // look at.
    EXPECT_FALSE(shown.inkOf(kTextColour).empty());
    for (const auto& [x, y] : shown.otherThan(kGrey))
        EXPECT_EQ(shown.at(x, y), kTextColour) << x << "," << y;
}

} // namespace
} // namespace tools_test
