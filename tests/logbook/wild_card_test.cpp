// The wild-card search: the words, the windows it scans, the list and its end notes, switching it
// off and ending it from the call box.

#include <gtest/gtest.h>

#include <QTimer>

#include "common/tool_colours.h"
#include "platform/forms/simulation.h"
#include "station_fixture.h"

namespace shell_test {
namespace {

using pictavo::ColourToolOff;
using pictavo::ColourToolOn;
using pictavo::ColourWildCard;

// A log of exactly 1000 characters (windows of 50) that begins with these lines.
std::string logBeginningWith(const std::string& lines)
{
    std::string log = lines;
    while (log.size() + 13 <= 1000)
        log += "\r\nZZ9 fill up";
    log += std::string(1000 - log.size(), 'z');
    return log;
}

class WildCardTest : public StationFixture {
protected:
    void SetUp() override { s = startStation(); }
    void setLog(const std::string& text)
    {
        s->state.logbook.gLogText = text;
        s->state.logbook.gLogTextUpper = pictavo::UpperCaseText(text);
        s->state.logbook.gLogSearchPos = static_cast<double>(text.size()) / 20;
    }
    // The list the search leaves for the call-box text.
    std::string searchFor(const std::string& words)
    {
        s->main.Text3.setText(words);
        s->logbook.Label48_Click();
        return s->main.Text1.Text();
    }
    std::unique_ptr<Station> s;
};

TEST_F(WildCardTest, ListsTheLinesHoldingAllWords)
{
    const std::string log = logBeginningWith("\r\nQQ1ABC first station\r\nQQ2 first first\r\n");
    struct Case {
        std::string words;
        std::string list;
    };
    const Case cases[] = {
        {"first", "Matches for:-    FIRST\r\n\r\nQQ1ABC first station\r\n\r\nQQ2 first first"
                  // The second hit's window begins inside its line.
                  "\r\n\r\nrst first\r\n\r\n  ---no more matches---"},
        {"QQ1,first", "Matches for:-    QQ1,FIRST\r\n\r\nQQ1ABC first station\r\n\r\n  ---no more matches---"},
        {"station,QQ2", "Matches for:-    STATION,QQ2\r\n\r\n  ---no matches found---"},
        // The longest word leads; a one-letter one finds nothing.
        {"Q", "Matches for:-    Q\r\n\r\n  ---no matches found---"},
        {"", "Matches for:-    \r\n\r\n  ---no matches found---"},
        // Blanks belong to the words.
        {"QQ1, first", "Matches for:-    QQ1, FIRST\r\n\r\nQQ1ABC first station\r\n\r\n  ---no more matches---"},
        {"QQ1,  first", "Matches for:-    QQ1,  FIRST\r\n\r\n  ---no matches found---"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        setLog(log);
        EXPECT_EQ(searchFor(c.words), c.list);
        s->logbook.Label48_Click();
    }
}

TEST_F(WildCardTest, WordsAreSplitAtCommasWithTheLongestFirst)
{
    setLog(logBeginningWith(""));
    searchFor("QQ1,SECOND,AB,C,D,E,F");
    const auto& words = s->state.logbook.gWildWords;
    EXPECT_EQ(words[1], "SECOND");
    EXPECT_EQ(words[2], "QQ1");
    EXPECT_EQ(words[3], "AB");
    EXPECT_EQ(words[5], "D");
    EXPECT_EQ(words[6], "E,F");
}

TEST_F(WildCardTest, SmallLogsHaveWindowsTooShortForTheWord)
{
    // 40 characters: windows of 2.
    setLog("\r\nQQ1 a\r\nQQ2 b\r\nQQ3 c\r\nQQ4 d\r\nQQ5 ee1234");
    ASSERT_EQ(s->state.logbook.gLogText.size(), 40u);
    EXPECT_EQ(searchFor("QQ1"), "Matches for:-    QQ1\r\n\r\n  ---no matches found---");
}

TEST_F(WildCardTest, SwitchingOffRestoresTheTextBox)
{
    setLog(logBeginningWith("\r\nQQ1ABC first station\r\n"));
    s->main.Text1.setText("my text");
    s->main.Text1.setFontName("Courier New");
    s->main.Text1.setFontSize(14);
    searchFor("first");
    EXPECT_EQ(s->main.Label48.BackColor(), ColourToolOn);
    EXPECT_EQ(s->main.Text1.BackColor(), ColourWildCard);
    EXPECT_EQ(s->main.Text1.Height(), 243);
    EXPECT_EQ(s->main.Text1.FontSize(), 8);
    s->logbook.Label48_Click();
    EXPECT_EQ(s->main.Label48.BackColor(), ColourToolOff);
    EXPECT_EQ(s->main.Text1.Text(), "my text");
    EXPECT_EQ(s->main.Text1.FontName(), "Courier New");
    EXPECT_EQ(s->main.Text1.FontSize(), 14);
    EXPECT_EQ(s->main.Text1.BackColor(), 0u);
    EXPECT_EQ(s->main.Text1.Height(), 43);

    // A change of the call box ends it too, leaving a light grey box.
    searchFor("first");
    s->main.Text3.setText("QQ");
    EXPECT_EQ(s->main.Label48.BackColor(), ColourToolOff);
    EXPECT_EQ(s->main.Text1.Text(), "my text");
    EXPECT_EQ(s->main.Text1.BackColor(), 0xC0C0C0u);
    EXPECT_EQ(s->main.Text1.Height(), 43);
}

TEST_F(WildCardTest, EnterInTheCallBoxTogglesTheSearch)
{
    setLog(logBeginningWith("\r\nQQ1ABC first station\r\n"));
    s->main.Text3.setText("first");
    forms::sim::pressKey(s->main.Text3, 13);
    EXPECT_EQ(s->main.Label48.BackColor(), ColourToolOn);
    forms::sim::pressKey(s->main.Text3, 13);
    EXPECT_EQ(s->main.Label48.BackColor(), ColourToolOff);
}

TEST_F(WildCardTest, SearchEndedMeanwhileAddsNothingToTheRestoredText)
{
    setLog(logBeginningWith("\r\nQQ1ABC first station\r\nQQ2 first\r\n"));
    s->main.Text1.setText("my text");
    s->main.Text3.setText("first");
    // The operator clicks Wild Card again as soon as the first hit shows; the click is handled
    // at the search's next pending-events point.
    s->main.Text1.Change = [&, change = s->main.Text1.Change] {
        change();
        if (s->main.Text1.Text().ends_with("QQ1ABC first station"))
            QTimer::singleShot(0, [&] { s->logbook.Label48_Click(); });
    };
    s->logbook.Label48_Click();
    EXPECT_EQ(s->main.Label48.BackColor(), ColourToolOff);
    EXPECT_EQ(s->main.Text1.Text(), "my text");
}

} // namespace
} // namespace shell_test
