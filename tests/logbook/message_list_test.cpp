// The message list: taking a message around the caret or the marked text, opening and closing, and
// the file "messages" read back as it was written.

#include <gtest/gtest.h>

#include "common/tool_colours.h"
#include "logbook/message_text.h"
#include "platform/forms/simulation.h"
#include "station_fixture.h"

namespace shell_test {
namespace {

namespace sim = forms::sim;
using pictavo::ColourToolOn;
using pictavo::MessageAround;

// Tests how one message is cut out of a list whose messages are divided by lines of dashes, first
// on the bare function and then through the list box on the main form. In the form, a double-click
// takes the message around the caret and a mouse release takes the marked text, and either one
// closes the list. The last test closes and restarts the station to compare the file with the text
// read back.
const std::string kList = "Hello all\r\n---\r\nCQ CQ\r\nde QQ1ABC\r\n---\r\n73";

TEST(MessageAround, TakesTheMessageBetweenSeparators)
{
    struct Case {
        std::string list;
        std::string word; // the caret at its first character
        std::string message;
    };
    // With the caret at 1800 there are 2000 letters before the separator, but the result stops at
    // 1500 of them.
    const std::string longList = std::string(2000, 'a') + "\r\n---\r\nend";
    const Case cases[] = {
        {kList, "CQ", "CQ CQ\r\nde QQ1ABC"},
        {kList, "de", "CQ CQ\r\nde QQ1ABC"},
        {kList, "Hello", "Hello all"},
        {kList, "73", "73"},
        {"one\r\n-----\r\ntwo\r\n-----\r\nthree\r\n", "two", "two"},
        {"one\r\n-----\r\ntwo\r\n-----\r\nthree\r\n", "three", "three"},
        {"no separator at all", "at", "no separator at all"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        // The position of the word stands for the caret: in kList "CQ" is at 16, after "Hello
        // all", the dashes and two line ends.
        EXPECT_EQ(MessageAround(c.list, static_cast<int>(c.list.find(c.word))), c.message);
    }
    // Each scan reaches 1500 characters.
    EXPECT_EQ(MessageAround(longList, 1800), std::string(1500, 'a'));
}

class MessageListTest : public StationFixture {
protected:
    void SetUp() override { s = startStation(); }
    void openList()
    {
        s->main.Text2.setText(kList);
        sim::click(s->main.Command8);
    }
    // Closed means more than hidden: the button must also have its caption, colour and plain font
    // back.
    bool listIsClosed() const
    {
        return !s->main.Text2.Visible() && s->main.Command8.Caption() == "Load Msg" &&
               s->main.Command8.BackColor() == 0x8080 && !s->main.Command8.FontBold();
    }
    std::unique_ptr<Station> s;
};

TEST_F(MessageListTest, LoadMsgOpensAndExitClosesTheList)
{
    EXPECT_TRUE(listIsClosed());
    sim::click(s->main.Command8);
    EXPECT_TRUE(s->main.Text2.Visible());
    EXPECT_EQ(s->main.Command8.Caption(), "Exit  Msg");
    EXPECT_EQ(s->main.Command8.BackColor(), ColourToolOn);
    EXPECT_TRUE(s->main.Command8.FontBold());
    sim::click(s->main.Command8);
    EXPECT_TRUE(listIsClosed());
    // With the processing panel open it only focuses the text box.
    s->main.Frame9.setVisible(true);
    sim::click(s->main.Command8);
    EXPECT_TRUE(listIsClosed());
}

TEST_F(MessageListTest, DoubleClickTakesTheWholeMessageAndClosesTheList)
{
    openList();
    s->main.Label31.setBackColor(ColourToolOn);
    // The double-click's caret, at the start of the word it marks.
    s->main.Text2.setSelStart(static_cast<int>(kList.find("CQ")));
    s->main.Text2.DblClick();
    EXPECT_EQ(s->main.Text1.Text(), "CQ CQ\r\nde QQ1ABC");
    EXPECT_TRUE(listIsClosed());
    EXPECT_EQ(s->main.Label31.Caption(), "Horiz");
    EXPECT_EQ(s->main.Label31.BackColor(), pictavo::ColourToolOff);
    // The release after the double-click takes nothing more.
    sim::mouseUp(s->main.Text2, 1, 0, 5, 5);
    EXPECT_EQ(s->main.Text1.Text(), "CQ CQ\r\nde QQ1ABC");
}

TEST_F(MessageListTest, MarkedTextIsTakenExactly)
{
    openList();
    s->main.Text2.setSelStart(static_cast<int>(kList.find("QQ1ABC")));
    s->main.Text2.setSelLength(6);
    sim::mouseUp(s->main.Text2, 1, 0, 5, 5);
    EXPECT_EQ(s->main.Text1.Text(), "QQ1ABC");
    EXPECT_TRUE(listIsClosed());
}

TEST_F(MessageListTest, WhileTheWildCardListShowsADoubleClickOnlyClosesTheList)
{
    openList();
    s->main.Text1.setText("kept");
    // The lit label is how the form shows that the wild card list is open.
    s->main.Label48.setBackColor(ColourToolOn);
    s->main.Text2.setSelStart(0);
    sim::dblClick(s->main.Text2);
    EXPECT_EQ(s->main.Text1.Text(), "kept");
    EXPECT_TRUE(listIsClosed());
}

TEST_F(MessageListTest, TheListComesBackFromItsFileUnchanged)
{
    // Saving adds one line end and loading removes exactly one. A list that already ends in a line
    // end therefore keeps it, and an empty list is stored as a lone line end.
    for (const std::string& list : {kList, kList + "\r\n", std::string()}) {
        s->main.Text2.setText(list);
        ASSERT_TRUE(s->close());
        EXPECT_EQ(contents("messages"), list + "\r\n");
        s = startStation();
        EXPECT_EQ(s->main.Text2.Text(), list);
    }
}

} // namespace
} // namespace shell_test
