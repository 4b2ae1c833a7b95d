// The QSL block and the date stamp: their texts, the UTC date-time, and the layouts pixel for pixel
// on a canvas of a known picture and a fixed clock.

#include <gtest/gtest.h>

#include <functional>

#include "common/tool_colours.h"
#include "logbook/stamp_text.h"
#include "platform/forms/simulation.h"
#include "station_fixture.h"

namespace shell_test {
namespace {

namespace sim = forms::sim;
using pictavo::LocalDateTime;
using pictavo::StampTime;
using pictavo::StampTimeFor;

// Checks the two stamps in layers: the UTC conversion, the cutting and joining of the texts, and
// then the finished canvas. For the canvas, a test repeats the expected drawing steps on the same
// control, copies the result and compares it with what the program drew, so the fonts of the
// machine do not matter. The clock, offset, call sign and label picture are all fixed in the
// set-up. The canvas font is set to something the stamps do not use, which shows whether they put
// it back.
constexpr gdi::COLORREF kWhite = 0xFFFFFF;
constexpr gdi::COLORREF kLabel = 0x0080FF; // orange

TEST(StampTime, UtcIsLocalTimePlusTheOffsetAsOneDateTime)
{
    struct Case {
        LocalDateTime local;
        const char* label;
        double offset;
        const char* time;
        const char* date;
    };
    // The offset is added to local time, and the date follows the sum: 08:10 with -10 becomes
    // 22:10 on the day before. Halves are allowed, so 00:10 with -9.5 gives 14:40 on the last day
    // of July. With the label LCL the offset is ignored.
    const Case cases[] = {
        {{2002, 8, 5, 14, 5}, "LCL", -10, "14:05", "Aug 05 2002"},
        {{2002, 8, 5, 8, 10}, "UTC", -10, "22:10", "Aug 04 2002"},
        {{2002, 8, 5, 21, 30}, "UTC", 5, "02:30", "Aug 06 2002"}, // the date moves forward too
        {{2002, 8, 5, 10, 0}, "UTC", 5.5, "15:30", "Aug 05 2002"},
        {{2002, 8, 1, 0, 10}, "UTC", -9.5, "14:40", "Jul 31 2002"},
        {{2026, 12, 31, 23, 30}, "UTC", 2, "01:30", "Jan 01 2027"},
        {{2024, 2, 28, 22, 0}, "UTC", 3, "01:00", "Feb 29 2024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.time) + " " + c.date);
        const StampTime t = StampTimeFor(c.local, c.label, c.offset);
        EXPECT_EQ(t.time, c.time);
        EXPECT_EQ(t.date, c.date);
    }
}

TEST(StampText, CallSignsAreCutForPrinting)
{
    // In these rows the QSL cut keeps the blank or slash that ends it, and the date stamp takes at
    // most the first six characters of that cut. "QQ1ABC/P" thus gives "QQ1ABC/" and "QQ1ABC",
    // while "QQ1 " stays whole in both. An empty call stays empty in one and becomes NOCALL in the
    // other.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        // own call, QSL block, date stamp
        {"QQ1ABC", "QQ1ABC", "QQ1ABC"}, {"QQ1ABC /P", "QQ1ABC ", "QQ1ABC"},          {"QQ1ABC/P", "QQ1ABC/", "QQ1ABC"},
        {"QQ1 AB", "QQ1 ", "QQ1 "},     {"SETUP YOUR CALLSIGN", "SETUP ", "SETUP "}, {"", "", "NOCALL"},
    };
    for (const auto& [own, qsl, date] : cases) {
        EXPECT_EQ(pictavo::QslCallSign(own), qsl) << own;
        EXPECT_EQ(pictavo::DateStampCallSign(own), date) << own;
    }
    // The report is passed with its padding to three characters, which is why eight blanks follow
    // 59 in the expected line: one from the report and seven from the layout.
    const pictavo::QslLines lines =
        pictavo::QslLinesFor("QQ9QQQ", "59 ", "20M", StampTime{"22:10", "Aug 04 2002"}, "UTC");
    EXPECT_EQ(lines.confirms, "Confirms  QQ9QQQ   2xSSTV");
    EXPECT_EQ(lines.report, "RSV -  59        Band - 20M");
    EXPECT_EQ(lines.when, "Aug 04 2002    22:10 UTC");
    EXPECT_EQ(pictavo::QslLinesFor("", "", "", {}, "").confirms, "Confirms  NOTHING   2xSSTV");
    EXPECT_EQ(pictavo::DateStampText(StampTime{"14:05", "Aug 05 2002"}, "LCL"), "14:05 LCL  Aug 05 2002");
}

class StampsTest : public StationFixture {
protected:
    void SetUp() override
    {
        s = startStation();
        // Replaces the clock of this station, so the printed time is known: 08:10 with the offset
        // below gives 22:10 UTC on August 4.
        s->logbook.clock = [] { return LocalDateTime{2002, 8, 5, 8, 10}; };
        s->main.Picture14.setPicture(forms::Picture::create(250, 96, kLabel));
        whiteCanvas();
        forms::PictureBox& canvas = s->main.Picture1;
        canvas.setFontName("Courier New");
        canvas.setFontSize(10);
        canvas.setFontBold(false);
        canvas.setFontItalic(true);
        canvas.setFontUnderline(false);
        canvas.setForeColor(0x00FF00);
        auto& settings = s->state.logbook.gSettings;
        settings[2] = "QQ1ABC /P";
        settings[5] = "UTC";
        s->state.logbook.gUtcOffset = -10;
    }
    void whiteCanvas() { s->main.Picture1.setPicture(forms::Picture::create(320, 256, kWhite)); }

    // The canvas as these drawing steps leave a white one, for comparison.
    forms::Picture drawn(const std::function<void(forms::PictureBox&)>& steps)
    {
        forms::PictureBox& canvas = s->main.Picture1;
        const forms::Picture kept = canvas.Picture();
        const std::string name = canvas.FontName();
        const float size = canvas.FontSize();
        const bool bold = canvas.FontBold(), italic = canvas.FontItalic(), underline = canvas.FontUnderline();
        const forms::Colour colour = canvas.ForeColor();
        whiteCanvas();
        // Auto-redraw makes the steps draw into the lasting image that is read afterwards.
        canvas.setAutoRedraw(true);
        steps(canvas);
        canvas.setAutoRedraw(false);
        // A separate copy is needed, as the canvas gets its former picture back on the next line.
        const forms::Picture result = canvas.Image().copy();
        canvas.setPicture(kept);
        canvas.setFontName(name);
        canvas.setFontSize(size);
        canvas.setFontBold(bold);
        canvas.setFontItalic(italic);
        canvas.setFontUnderline(underline);
        canvas.setForeColor(colour);
        return result;
    }
    static void print(forms::PictureBox& canvas, float x, float y, const std::string& text)
    {
        canvas.setCurrentX(x);
        canvas.setCurrentY(y);
        canvas.Print(text);
    }
    static void font(forms::PictureBox& canvas, float size, bool underline = false)
    {
        // Sets every attribute, italic included, so the reference does not inherit the odd font
        // from the set-up.
        canvas.setFontName("arial");
        canvas.setFontBold(true);
        canvas.setFontItalic(false);
        canvas.setFontUnderline(underline);
        canvas.setFontSize(size);
        canvas.setForeColor(0);
    }
    // Every pixel of the two pictures, with the first difference named.
    static void expectSamePixels(const forms::Picture& actual, const forms::Picture& expected)
    {
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 320; ++x)
                if (pixelOf(actual, x, y) != pixelOf(expected, x, y)) {
                    // Stops at the first difference. Reporting every pixel could give up to 81920
                    // failures for one shifted line.
                    ADD_FAILURE() << "first difference at " << x << ", " << y;
                    return;
                }
    }
    // The right and bottom limits are included in the count.
    static int blackIn(const forms::Picture& picture, int left, int top, int right, int bottom)
    {
        int count = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                count += pixelOf(picture, x, y) == 0 ? 1 : 0;
        return count;
    }
    // Follows the operator's order: the call is typed, the label opens the QSL frame and takes the
    // call over in capitals, and only then are report and band filled in. The assertions leave
    // this helper alone, so the calling test goes on after a failure here.
    void layQsl(bool top)
    {
        s->main.Text3.setText("qq9qqq");
        sim::click(s->main.Label54);
        ASSERT_TRUE(s->main.Frame5.Visible());
        ASSERT_EQ(s->main.Text15.Text(), "QQ9QQQ");
        s->main.Text10.setText("59");
        s->main.Text9.setText("20M");
        sim::click(top ? s->main.Command4 : s->main.Command32);
    }

    std::unique_ptr<Station> s;
};

TEST_F(StampsTest, QslBlockIsLaidOutAtTheBottomOrTheTop)
{
    for (const bool top : {false, true}) {
        SCOPED_TRACE(top ? "top" : "bottom");
        whiteCanvas();
        layQsl(top);
        // The top layout is the bottom one moved up by 127 rows, for the label, the call and the
        // lines alike.
        const float labelTop = top ? 16 : 143;
        const float callTop = top ? 18 : 145;
        const float linesTop = top ? 51 : 178;
        const forms::Picture expected = drawn([&](forms::PictureBox& canvas) {
            canvas.PaintPicture(s->main.Picture14.Picture(), 34, labelTop, 250, 96);
            font(canvas, 24);
            print(canvas, 100, callTop, "QQ1ABC ");
            font(canvas, 12);
            // Read after the size is set, as the spacing follows the font: at size 12 the lines
            // lie 19.2 apart, at 178, 197.2 and 216.4 for the bottom block.
            const float step = 1.6f * canvas.FontSize();
            print(canvas, 50, linesTop, "Confirms  QQ9QQQ   2xSSTV");
            print(canvas, 50, linesTop + step, "RSV -  59        Band - 20M");
            print(canvas, 50, linesTop + 2 * step, "Aug 04 2002    22:10 UTC");
        });
        const forms::Picture canvas = s->main.Picture1.Picture();
        expectSamePixels(canvas, expected);
        // The label's corners, and the rows just outside it.
        const int first = static_cast<int>(labelTop);
        EXPECT_EQ(pixelOf(canvas, 34, first), kLabel);
        EXPECT_EQ(pixelOf(canvas, 283, first + 95), kLabel);
        EXPECT_EQ(pixelOf(canvas, 33, first), kWhite);
        EXPECT_EQ(pixelOf(canvas, 284, first + 95), kWhite);
        EXPECT_EQ(pixelOf(canvas, 150, first - 1), kWhite);
        EXPECT_EQ(pixelOf(canvas, 150, first + 96), kWhite);
        // Two drawings without any text would also match each other, so this makes sure that ink
        // was really printed.
        EXPECT_GT(blackIn(canvas, 100, first + 2, 283, first + 30), 0);
        // Committed, with the picture before it kept for OOPS.
        EXPECT_EQ(pixelOf(s->main.Image6.Picture(), 34, first), kLabel);
        EXPECT_EQ(pixelOf(s->main.Image13.Picture(), 34, first), kWhite);
        // The choice of the top holds for one block only and must be back at 0, or the next block
        // would go to the wrong place.
        EXPECT_EQ(s->state.logbook.gQslAtTop, 0);
        EXPECT_FALSE(s->main.Frame5.Visible());
    }
}

TEST_F(StampsTest, QslBlockKeepsTheSettingsCallAndTheCanvasFont)
{
    layQsl(false);
    const auto& book = s->state.logbook;
    EXPECT_EQ(book.gSettings[2], "QQ1ABC /P");
    // Band and report are remembered in the settings, the report with its padding blank.
    EXPECT_EQ(book.gSettings[3], "20M");
    EXPECT_EQ(book.gSettings[4], "59 ");
    EXPECT_EQ(s->state.tools.gTextLines[3], "Aug 04 2002    22:10 UTC");
    EXPECT_EQ(s->state.canvas.gTextX, 50);
    EXPECT_EQ(s->state.canvas.gTextY, 178);
    EXPECT_EQ(s->state.tools.gToolState, pictavo::ToolIdle);
    const forms::PictureBox& canvas = s->main.Picture1;
    // These are the values from the set-up, all of which the block changed while printing.
    EXPECT_EQ(canvas.FontName(), "Courier New");
    EXPECT_EQ(canvas.FontSize(), 10);
    EXPECT_FALSE(canvas.FontBold());
    EXPECT_TRUE(canvas.FontItalic());
    EXPECT_EQ(canvas.ForeColor(), 0x00FF00u);
}

TEST_F(StampsTest, ClickingTheBandOrReportBoxEmptiesIt)
{
    sim::click(s->main.Label54);
    s->main.Text9.setText("20M");
    s->main.Text10.setText("59");
    // The boxes are filled before the clicks, so empty texts afterwards can only come from the
    // clicks.
    sim::click(s->main.Text9);
    sim::click(s->main.Text10);
    EXPECT_EQ(s->main.Text9.Text(), "");
    EXPECT_EQ(s->main.Text10.Text(), "");
    // The block prints an empty band and a report of three blanks.
    sim::click(s->main.Command32);
    EXPECT_EQ(s->state.tools.gTextLines[2], "RSV -  " + std::string(3, ' ') + "       Band - ");
}

TEST_F(StampsTest, QslBlockDrawsNothingWhileTheWildCardListShows)
{
    s->main.Label48.setBackColor(pictavo::ColourToolOn);
    sim::click(s->main.Label54);
    EXPECT_FALSE(s->main.Frame5.Visible());
    sim::click(s->main.Command32);
    // This is the label's first pixel in the bottom layout, which would be orange if the block had
    // been drawn.
    EXPECT_EQ(pixelOf(s->main.Picture1.Picture(), 34, 143), kWhite);
}

TEST_F(StampsTest, DateStampIsPrintedOnABandAtTheBottom)
{
    struct Case {
        const char* label;
        double offset;
        LocalDateTime local;
        std::string own;
        std::string call; // as printed
        std::string when;
    };
    const Case cases[] = {
        {"LCL", 5, {2002, 8, 5, 14, 5}, "QQ1ABC", "QQ1ABC", "14:05 LCL  Aug 05 2002"},
        {"UTC", -10, {2002, 8, 5, 8, 10}, "QQ1ABC/P", "QQ1ABC", "22:10 UTC  Aug 04 2002"},
        {"UTC", 5, {2002, 8, 5, 21, 30}, "", "NOCALL", "02:30 UTC  Aug 06 2002"},
        {"UTC", 5.5, {2002, 8, 5, 10, 0}, "QQ1 AB", "QQ1 ", "15:30 UTC  Aug 05 2002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        whiteCanvas();
        s->state.logbook.gSettings[2] = c.own;
        s->state.logbook.gSettings[5] = c.label;
        s->state.logbook.gUtcOffset = c.offset;
        // The time is copied into the lambda, so the clock the station keeps does not refer to the
        // table row.
        s->logbook.clock = [local = c.local] { return local; };
        // The stamp leaves italic as the canvas font has it.
        s->main.Picture1.setFontItalic(false);
        // The press alone lights the button, and the click that follows lays the stamp and puts
        // the light out again.
        sim::mouseDown(s->main.Label53, 1, 0, 2, 2);
        EXPECT_EQ(s->main.Label53.BackColor(), pictavo::ColourToolOn);
        sim::click(s->main.Label53);
        const forms::Picture expected = drawn([&](forms::PictureBox& canvas) {
            // The 250 by 96 label is squeezed into 270 by 16. It has a single colour, so scaling
            // cannot blur the comparison.
            canvas.PaintPicture(s->main.Picture14.Picture(), 25, 240, 270, 16);
            font(canvas, 12);
            print(canvas, 33, 239, c.call);
            print(canvas, 110, 239, c.when);
        });
        const forms::Picture canvas = s->main.Picture1.Picture();
        expectSamePixels(canvas, expected);
        EXPECT_EQ(pixelOf(canvas, 25, 255), kLabel);
        EXPECT_EQ(pixelOf(canvas, 294, 240), kLabel);
        EXPECT_EQ(pixelOf(canvas, 24, 250), kWhite);
        EXPECT_EQ(pixelOf(canvas, 295, 250), kWhite);
        // The text starts at row 239, one above the band, but this spot in that row must stay
        // white.
        EXPECT_EQ(pixelOf(canvas, 150, 239), kWhite);
        EXPECT_GT(blackIn(canvas, 110, 240, 294, 255), 0);
        // The picture from before the stamp is kept here, so the band's corner is still white in
        // it.
        EXPECT_EQ(pixelOf(s->main.Image13.Picture(), 25, 255), kWhite);
        // The setting keeps the full call; the font and the button are as before.
        EXPECT_EQ(s->state.logbook.gSettings[2], c.own);
        EXPECT_EQ(s->state.canvas.gPendingText, c.when);
        EXPECT_EQ(s->main.Picture1.FontName(), "Courier New");
        EXPECT_FALSE(s->main.Picture1.FontBold());
        EXPECT_EQ(s->main.Label53.BackColor(), pictavo::ColourToolOff);
    }
}

} // namespace
} // namespace shell_test
