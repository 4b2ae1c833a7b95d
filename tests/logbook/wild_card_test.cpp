// The wild-card search: the words, the lines of the log it lists, whole and once each, the end
// notes, the list lying readable over the text tools, switching it off and ending it from the call
// box.

#include <gtest/gtest.h>

#include <QPoint>
#include <QTimer>
#include <QWidget>

#include "common/tool_colours.h"
#include "platform/forms/control_impl.h"
#include "platform/forms/simulation.h"
#include "station_fixture.h"

namespace shell_test {
namespace {

using pictavo::ColourToolOff;
using pictavo::ColourToolOn;
using pictavo::ColourWildCard;

// A log of fifteen calls, as an operator's log starts.
constexpr const char* kFifteenCalls = "DL1ABC Hans, Munich, IC-7300 100W\r\n"
                                      "G4XYZ Peter, Leeds\r\n"
                                      "K1AA Bob, Boston\r\n"
                                      "F5ZZZ Marc, Lyon\r\n"
                                      "I2BBB Luca, Milano\r\n"
                                      "OE3CCC Karl, Wien\r\n"
                                      "SM5DDD Lars, Uppsala\r\n"
                                      "OH2EEE Mika, Espoo\r\n"
                                      "EA4HHH Jose, Madrid\r\n"
                                      "ON4FFF Jan, Gent, IC-7300\r\n"
                                      "PA3GGG Piet, Delft\r\n"
                                      "HB9III Urs, Bern\r\n"
                                      "OK1JJJ Jan, Praha\r\n"
                                      "SP5KKK Adam, Warszawa, first first\r\n"
                                      "VK2LLL Bruce, Sydney";

class CallLogSearch : public StationFixture {
protected:
    void SetUp() override { s = startStation(); }
    void setLog(const std::string& text)
    {
        s->state.logbook.gLogText = text;
        s->state.logbook.gLogTextUpper = pictavo::UpperCaseText(text);
    }
    // The list the search leaves for the call-box text.
    std::string searchFor(const std::string& words)
    {
        s->main.Text3.setText(words);
        forms::sim::click(s->main.Label48);
        return s->main.Text1.Text();
    }
    std::unique_ptr<Station> s;
};

TEST_F(CallLogSearch, WildCardLinesFindEveryCallWholeWithItsCallSign)
{
    struct Case {
        std::string log;
        std::string words;
        std::string list;
    };
    const Case cases[] = {
        {"PA3ABC Jan, Utrecht\r\n", "utrecht",
         "Matches for:-    UTRECHT\r\n\r\nPA3ABC Jan, Utrecht\r\n\r\n  ---no more matches---"},
        // The last line needs no line end.
        {"PA3ABC Jan, Utrecht", "PA3",
         "Matches for:-    PA3\r\n\r\nPA3ABC Jan, Utrecht\r\n\r\n  ---no more matches---"},
        {kFifteenCalls, "MADRID", "Matches for:-    MADRID\r\n\r\nEA4HHH Jose, Madrid\r\n\r\n  ---no more matches---"},
        {kFifteenCalls, "IC-7300",
         "Matches for:-    IC-7300\r\n\r\nDL1ABC Hans, Munich, IC-7300 100W\r\n\r\nON4FFF Jan, Gent, IC-7300"
         "\r\n\r\n  ---no more matches---"},
        // Every word must be in the line, in any order; the log's case is kept.
        {kFifteenCalls, "jan,ic-7300",
         "Matches for:-    JAN,IC-7300\r\n\r\nON4FFF Jan, Gent, IC-7300\r\n\r\n  ---no more matches---"},
        {kFifteenCalls, "Leeds,K1AA", "Matches for:-    LEEDS,K1AA\r\n\r\n  ---no matches found---"},
        // A line holding a word twice is listed once.
        {kFifteenCalls, "first",
         "Matches for:-    FIRST\r\n\r\nSP5KKK Adam, Warszawa, first first\r\n\r\n  ---no more matches---"},
        // Blanks belong to the words.
        {kFifteenCalls, "jan, gent",
         "Matches for:-    JAN, GENT\r\n\r\nON4FFF Jan, Gent, IC-7300\r\n\r\n  ---no more matches---"},
        {kFifteenCalls, "jan,  gent", "Matches for:-    JAN,  GENT\r\n\r\n  ---no matches found---"},
        // The longest word leads; one letter finds nothing, nor does an empty box or an empty log.
        {kFifteenCalls, "J", "Matches for:-    J\r\n\r\n  ---no matches found---"},
        {kFifteenCalls, "", "Matches for:-    \r\n\r\n  ---no matches found---"},
        {"", "MADRID", "Matches for:-    MADRID\r\n\r\n  ---no matches found---"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        setLog(c.log);
        EXPECT_EQ(searchFor(c.words), c.list);
        forms::sim::click(s->main.Label48);
    }
}

TEST_F(CallLogSearch, WildCardLinesStopWhenTheBoxIsFull)
{
    std::string log;
    for (int i = 0; i < 2000; ++i)
        log += "QQ" + std::to_string(i) + " Madrid club station\r\n";
    setLog(log);
    const std::string list = searchFor("madrid");
    EXPECT_TRUE(list.ends_with("\r\n\r\n---Text box full. List to big to show more---"))
        << list.substr(list.size() - 80);
    EXPECT_LT(list.size(), 30100u);
    EXPECT_NE(list.find("\r\n\r\nQQ0 Madrid club station\r\n\r\nQQ1 Madrid club station\r\n"), std::string::npos);
}

// Every point of the enlarged list shows the list, not a text-tool control laid over it, in black
// on its light background.
TEST_F(CallLogSearch, WildCardLinesListLiesOverTheTextToolsInBlack)
{
    setLog(kFifteenCalls);
    searchFor("jan");
    EXPECT_EQ(s->main.Text1.ForeColor(), 0u);
    QWidget* list = s->main.Text1.impl().widget();
    QWidget* window = s->main.impl().widget();
    ASSERT_TRUE(list && window);
    const QPoint topLeft = list->mapTo(window, QPoint(0, 0));
    ASSERT_GT(list->height(), 200);
    int covered = 0;
    for (int y = 4; y < list->height() - 4; y += 8)
        for (int x = 4; x < list->width() - 4; x += 8) {
            QWidget* shown = window->childAt(topLeft + QPoint(x, y));
            covered += shown != list && !list->isAncestorOf(shown) ? 1 : 0;
        }
    EXPECT_EQ(covered, 0) << "points of the list lying under other controls";
}

TEST_F(CallLogSearch, WordsAreSplitAtCommasWithTheLongestFirst)
{
    setLog(kFifteenCalls);
    searchFor("QQ1,SECOND,AB,C,D,E,F");
    const auto& words = s->state.logbook.gWildWords;
    EXPECT_EQ(words[1], "SECOND");
    EXPECT_EQ(words[2], "QQ1");
    EXPECT_EQ(words[3], "AB");
    EXPECT_EQ(words[5], "D");
    EXPECT_EQ(words[6], "E,F");
}

TEST_F(CallLogSearch, SwitchingOffRestoresTheTextBox)
{
    setLog(kFifteenCalls);
    s->main.Text1.setText("my text");
    s->main.Text1.setFontName("Courier New");
    s->main.Text1.setFontSize(14);
    const forms::Colour typing = s->main.Text1.ForeColor();
    searchFor("first");
    EXPECT_EQ(s->main.Label48.BackColor(), ColourToolOn);
    EXPECT_EQ(s->main.Text1.BackColor(), ColourWildCard);
    EXPECT_EQ(s->main.Text1.Height(), 243);
    EXPECT_EQ(s->main.Text1.FontSize(), 8);
    forms::sim::click(s->main.Label48);
    EXPECT_EQ(s->main.Label48.BackColor(), ColourToolOff);
    EXPECT_EQ(s->main.Text1.Text(), "my text");
    EXPECT_EQ(s->main.Text1.FontName(), "Courier New");
    EXPECT_EQ(s->main.Text1.FontSize(), 14);
    EXPECT_EQ(s->main.Text1.ForeColor(), typing);
    EXPECT_EQ(s->main.Text1.BackColor(), 0u);
    EXPECT_EQ(s->main.Text1.Height(), 43);

    // A change of the call box ends it too, leaving a light grey box.
    searchFor("first");
    s->main.Text3.setText("QQ");
    EXPECT_EQ(s->main.Label48.BackColor(), ColourToolOff);
    EXPECT_EQ(s->main.Text1.Text(), "my text");
    EXPECT_EQ(s->main.Text1.BackColor(), 0xC0C0C0u);
    EXPECT_EQ(s->main.Text1.ForeColor(), typing);
    EXPECT_EQ(s->main.Text1.Height(), 43);
}

TEST_F(CallLogSearch, EnterInTheCallBoxTogglesTheSearch)
{
    setLog(kFifteenCalls);
    s->main.Text3.setText("first");
    forms::sim::pressKey(s->main.Text3, 13);
    EXPECT_EQ(s->main.Label48.BackColor(), ColourToolOn);
    forms::sim::pressKey(s->main.Text3, 13);
    EXPECT_EQ(s->main.Label48.BackColor(), ColourToolOff);
}

TEST_F(CallLogSearch, SearchEndedMeanwhileAddsNothingToTheRestoredText)
{
    setLog(kFifteenCalls);
    s->main.Text1.setText("my text");
    s->main.Text3.setText("jan");
    // The operator clicks Wild Card again as soon as the first line shows; the click is handled
    // at the search's next pending-events point.
    s->main.Text1.Change = [&, change = s->main.Text1.Change] {
        change();
        if (s->main.Text1.Text().ends_with("ON4FFF Jan, Gent, IC-7300"))
            QTimer::singleShot(0, [&] { forms::sim::click(s->main.Label48); });
    };
    forms::sim::click(s->main.Label48);
    EXPECT_EQ(s->main.Label48.BackColor(), ColourToolOff);
    EXPECT_EQ(s->main.Text1.Text(), "my text");
}

} // namespace
} // namespace shell_test
