// Text boxes: MaxLength also for text set from code, and the selection properties.

#include "fixture.h"

namespace formstest {
namespace {

TEST_F(EveryKind, MaxLengthCutsTextFromCodeAndFromTheOperator)
{
    for (const char* name : {"Text1", "Text2"}) {
        auto& t = c<TextBox>(name);
        t.setMaxLength(5);
        int changes = 0;
        t.Change = [&] { ++changes; };
        // Eight characters are cut to five, and that one cut text counts as one Change.
        t.setText("abcdefgh");
        EXPECT_EQ(t.Text(), "abcde") << name;
        t.setText("abcdefXYZ"); // the same after cutting: no change
        EXPECT_EQ(changes, 1) << name;
        sim::typeText(t, "z");
        EXPECT_EQ(t.Text(), "abcde") << name << ": typing beyond the limit is refused";
        // Zero lifts the limit, so the same key now gets through.
        t.setMaxLength(0);
        sim::typeText(t, "z");
        EXPECT_EQ(t.Text(), "abcdez") << name;
        EXPECT_THROW(t.setMaxLength(-1), Error);
    }
}

TEST_F(EveryKind, AClickOnATextBoxRaisesClickAndADoubleClickDblClick)
{
    for (const char* name : {"Text1", "Text2"}) {
        auto& t = c<TextBox>(name);
        std::vector<std::string> events;
        t.Click = [&] { events.push_back("Click"); };
        t.DblClick = [&] { events.push_back("DblClick"); };
        sim::click(t);
        // The click with argument 2 must raise neither event, which leaves one Click in the list.
        sim::click(t, 2);
        EXPECT_EQ(events, std::vector<std::string>{"Click"}) << name;
        events.clear();
        sim::dblClick(t);
        EXPECT_EQ(events, (std::vector<std::string>{"Click", "DblClick"})) << name;
    }
}

TEST_F(EveryKind, SelectionPropertiesCountCarriageReturnLineFeedAsTwo)
{
    struct Case {
        const char* box;
        const char* text;
        int start;
        int length;
        const char* selected;
        const char* replacement;
        const char* after;
        int caretAfter;
    };
    // Positions count the line end as two characters: in line1\r\nline2, start 5 and length 3 take
    // CR, LF and the l. The caret then stands behind the replacement, at 5 + 1 = 6.
    const Case cases[] = {
        {"Text1", "hello world", 6, 5, "world", "there", "hello there", 11},
        {"Text1", "abc", 10, 2, "", "d", "abcd", 4}, // SelStart beyond the end goes to the end
        {"Text2", "line1\r\nline2", 5, 3, "\r\nl", "-", "line1-ine2", 6},
        {"Text2", "a\r\nb\r\nc", 6, 1, "c", "C", "a\r\nb\r\nC", 7},
    };
    for (const Case& sc : cases) {
        auto& t = c<TextBox>(sc.box);
        t.setText(sc.text);
        // The start comes first because the length is counted from it; with a start cut to the
        // end, 2 more characters find nothing to select.
        t.setSelStart(sc.start);
        t.setSelLength(sc.length);
        EXPECT_EQ(t.SelText(), sc.selected) << sc.text;
        t.setSelText(sc.replacement);
        EXPECT_EQ(t.Text(), sc.after) << sc.text;
        EXPECT_EQ(t.SelStart(), sc.caretAfter) << sc.text;
        EXPECT_EQ(t.SelLength(), 0) << sc.text;
    }
}

TEST_F(EveryKind, SelTextRespectsMaxLength)
{
    auto& t = c<TextBox>("Text1");
    t.setMaxLength(6);
    t.setText("abcd");
    t.setSelStart(2);
    // Four of the six characters are in use, so only XY fits and the Z is dropped; the text behind
    // the caret stays.
    t.setSelText("XYZ");
    EXPECT_EQ(t.Text(), "abXYcd");
}

TEST_F(EveryKind, MultiLineTextKeepsItsLineEnds)
{
    auto& t = c<TextBox>("Text2");
    t.setText("one\r\ntwo\r\nthree");
    EXPECT_EQ(t.Text(), "one\r\ntwo\r\nthree");
    // The caret goes to the end so that Return adds its CR and LF after the last line.
    t.setSelStart(static_cast<int>(t.Text().size()));
    sim::pressKey(t, vbKeyReturn);
    sim::typeText(t, "4");
    EXPECT_EQ(t.Text(), "one\r\ntwo\r\nthree\r\n4");
}

} // namespace
} // namespace formstest
