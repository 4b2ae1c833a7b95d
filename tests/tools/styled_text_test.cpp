// The text styles: the gradient's bands, the stripes and gradient a styled text's pixels take, the
// style cycle, Try, and the re-render after a held button is let go.

#include "common/tool_colours.h"
#include "platform/forms/simulation.h"
#include "tools/gradient.h"
#include "tools_fixture.h"

namespace tools_test {
namespace {

// Renders text in the striped and graded styles and checks the colour of every text pixel by its
// row. Label36_Click makes a trial that leaves the text pending, while RenderStyledText makes it
// part of the picture; both take the style from Label34. chooseStyle sets that label without its
// click, so nothing is drawn before the test asks for it. Expected colours are compared through
// within, because styled pixels lie slightly above the nominal value. The gradient and the release
// timer are also tested on their own.
class StyledText : public ToolsFixture {
protected:
    void chooseStyle(const char* caption, forms::Colour colour)
    {
        f.Label34.setCaption(caption);
        f.Label34.setBackColor(colour);
    }
    // Each channel must lie 1 to 5 above its nominal value, capped at 255: 200 allows 201 to 205,
    // 0 allows 1 to 5, and 255 only itself. Plain text colour therefore does not pass as styled.
    static bool within(gdi::COLORREF c, int r, int g, int b)
    {
        auto near = [](int value, int base) {
            return value >= std::min(base + 1, 255) && value <= std::min(base + 5, 255);
        };
        return near(gdi::GetRValue(c), r) && near(gdi::GetGValue(c), g) && near(gdi::GetBValue(c), b);
    }
};

TEST_F(StyledText, TheGradientKeepsItsStartColourFor21BandsThenStepsDownToItsFloor)
{
    forms::PictureBox& box = f.Picture3;
    box.setPicture(forms::Picture::create(10, 126, 0)); // 63 bands of 2 rows
    box.setAutoRedraw(true);
    int r = 200, g = 100, b = 50;
    // The three channels are passed as variables and changed by the call, which is why they are
    // set again before the second one.
    pictavo::DrawGradient(box, 0, r, g, b, true);
    auto band = [&](int n) { return test_support::pixelOf(box.Image(), 5, 2 * (n - 1)); };
    EXPECT_EQ(band(1), gdi::RGB(200, 100, 50));
    EXPECT_EQ(band(21), gdi::RGB(200, 100, 50));
    // From band 22 on, each band is 7 lower. Band 35 is the fourteenth step: 200 - 98 = 102 and
    // 100 - 98 = 2.
    EXPECT_EQ(band(22), gdi::RGB(193, 93, 43));
    EXPECT_EQ(band(35), gdi::RGB(102, 2, 8));
    // A channel that would fall below the floor of 0 goes up by 7 and down again in turn: green 2,
    // 9, 2 and blue 1, 8, 1. Red reaches that point at band 49 with 4.
    EXPECT_EQ(band(36), gdi::RGB(95, 9, 1));
    EXPECT_EQ(band(63), gdi::RGB(4, 2, 8));
    EXPECT_EQ(test_support::pixelOf(box.Image(), 5, 125), gdi::RGB(4, 2, 8));
    // The variables come back one step past the last band: 4, 2, 8 become 11, 9, 1.
    EXPECT_EQ(r, 11);
    EXPECT_EQ(g, 9);
    EXPECT_EQ(b, 1);

    // From the bottom: the first band at the foot.
    r = 200, g = 100, b = 50;
    pictavo::DrawGradient(box, 0, r, g, b, false);
    EXPECT_EQ(test_support::pixelOf(box.Image(), 5, 125), gdi::RGB(200, 100, 50));
    EXPECT_EQ(test_support::pixelOf(box.Image(), 5, 0), gdi::RGB(4, 2, 8));
}

TEST_F(StyledText, StripedTextTakesFiveRowsOfTextColourAndFourOfBackColourEveryNine)
{
    setFontSize(26);
    forms::Picture base = forms::Picture::create(320, 256, kGrey);
    {
        // A spot of the canvas that happens to have the text colour.
        const gdi::PixelView v = gdi::LockBitmap(base.Handle());
        // Styling picks pixels by their colour, so this spot is striped like the text. Row 200 is
        // 2 past a multiple of 9 and takes the text colour.
        v.pixels[200 * v.stride + 300] = gdi::ColourToPixel(kTextColour);
    }
    f.Picture1.setPicture(base);
    pend("HH", 10, 2);
    const Ink text = inkAlone("HH", 10, 2);
    chooseStyle("Striped Text", pictavo::StyleStripedText);
    tools.Label36_Click();

    const Canvas shown = canvas();
    for (const auto& [x, y] : joined(text, {{300, 200}})) {
        const gdi::COLORREF c = shown.at(x, y);
        // Counted from the top of the canvas and not from the text: rows 0 to 4 of each nine take
        // the text colour, 5 to 8 the back colour.
        if (y % 9 <= 4) {
            EXPECT_TRUE(within(c, 200, 0, 0)) << x << "," << y << ": " << std::hex << c;
        } else {
            EXPECT_TRUE(within(c, 255, 255, 0)) << x << "," << y << ": " << std::hex << c;
        }
    }
    EXPECT_EQ(shown.otherThan(kGrey), joined(text, {{300, 200}})) << "everything else stays";
    EXPECT_EQ(state.tools.gTryState, 1);
    EXPECT_EQ(f.Command47.BackColor(), pictavo::ColourToolOn) << "a trial: still pending";
}

TEST_F(StyledText, GradTextRunsFromTheTextColourDownTheLineIntoTheBackColour)
{
    setFontSize(26);
    f.Picture1.setBackColor(0); // the floor of the gradient
    pend("HH", 10, 40);
    const Ink text = inkAlone("HH", 10, 40);
    chooseStyle("Grad Text", pictavo::StyleGradText);
    tools.Label36_Click();

    // The band is 1.2 x 26 rows from the line's top; the back-colour box starts 3.95 rows above its end.
    const Canvas shown = canvas();
    int lastRed = 255;
    for (const auto& [x, y] : text) {
        const gdi::COLORREF c = shown.at(x, y);
        ASSERT_NE(c, kTextColour);
        // The band is 31.2 rows from row 40, about half a row for each of 63 steps. The first 21
        // keep the start colour for some 10.4 rows, so to row 50. The box begins at 71.2 - 3.95,
        // about row 67.
        if (y <= 50) {
            EXPECT_TRUE(within(c, 200, 0, 0)) << x << "," << y << ": " << std::hex << c;
        } else if (y >= 67) {
            EXPECT_TRUE(within(c, 0, 0, 0)) << x << "," << y << ": " << std::hex << c;
        }
    }
    // One text pixel per row is enough, as colour depends on the row alone. Red drops about 14 a
    // row, more than the spread of 1 to 5 can hide.
    for (int y = 51; y <= 60; ++y)
        for (int x = 0; x < 320; ++x)
            if (text.count({x, y})) {
                const int red = gdi::GetRValue(shown.at(x, y));
                EXPECT_LE(red, lastRed) << "row " << y;
                lastRed = red;
                break;
            }
    EXPECT_LT(lastRed, 190);
}

// Grad Text is shown level, so its step sets the angle to 0; the 300 must return with Normal Text.
// Each click starts from the style the last one left, so the order of the steps matters.
TEST_F(StyledText, TheStyleCyclesNormalStripedGradAndEachStepShowsIt)
{
    pend("HH", 10, 40);
    state.tools.gTextAngle = 300;
    struct Step {
        const char* caption;
        forms::Colour colour;
        int tryState;
        int angle;
    };
    const Step steps[] = {
        {"Striped Text", pictavo::StyleStripedText, 1, 300},
        {"Grad Text", pictavo::StyleGradText, 1, 0},
        {"Normal Text", pictavo::StyleNormalText, 0, 300},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.caption);
        forms::sim::click(f.Label34);
        EXPECT_EQ(f.Label34.Caption(), step.caption);
        EXPECT_EQ(f.Label34.BackColor(), step.colour);
        EXPECT_EQ(state.tools.gTryState, step.tryState);
        EXPECT_EQ(state.tools.gTextAngle, step.angle);
        EXPECT_EQ(f.Command47.BackColor(), pictavo::ColourToolOn);
        EXPECT_EQ(state.tools.gTextSettings[7], std::to_string(kTextColour));
        EXPECT_FALSE(canvas().otherThan(kGrey).empty()) << "the text shown in the new style";
    }
    EXPECT_FALSE(canvas().inkOf(kTextColour).empty()) << "plain text again";
}

TEST_F(StyledText, TryDoesNothingForNormalTextAndRefusesTurnedGradText)
{
    pend("HH", 10, 40);
    tools.Label36_Click();
    EXPECT_TRUE(canvas().otherThan(kGrey).empty());
    EXPECT_EQ(state.tools.gTryState, 0);

    chooseStyle("Grad Text", pictavo::StyleGradText);
    state.tools.gTextAngle = 100;
    tools.Label36_Click();
    // Asserted before the first record is read, since indexing an empty list would be undefined.
    ASSERT_EQ(dialogs_->records().size(), 1u);
    EXPECT_EQ(dialogs_->records()[0].prompt, "Does not work correctly with rotated texts. Will exit without change.");
    EXPECT_TRUE(canvas().otherThan(kGrey).empty());
    EXPECT_EQ(state.tools.gTryState, 0);
}

TEST_F(StyledText, EachTryStartsFromThePictureBeforeTheFirst)
{
    chooseStyle("Striped Text", pictavo::StyleStripedText);
    pend("HH", 10, 40);
    tools.Label36_Click();
    const Ink first = canvas().otherThan(kGrey);
    ASSERT_FALSE(first.empty());
    // Far enough from the first place that the two trials share no pixels, so any left over from
    // the first is noticed.
    pend("HH", 150, 150);
    tools.Label36_Click();
    const Ink second = canvas().otherThan(kGrey);
    EXPECT_FALSE(second.empty());
    for (const Point& p : first)
        EXPECT_EQ(second.count(p), 0u) << "the first trial is gone";
    EXPECT_TRUE(Canvas(f.Picture1).inkOf(kTextColour).empty());
    // This point lies where the first trial was drawn; a trial stored in the base would come back
    // with each later one.
    EXPECT_EQ(test_support::pixelOf(f.Image6.Picture(), 20, 50), kGrey) << "the base stays clean";
}

TEST_F(StyledText, AFinalRenderMakesTheStyledTextPartOfThePicture)
{
    chooseStyle("Striped Text", pictavo::StyleStripedText);
    pend("HH", 10, 40);
    tools.RenderStyledText();
    EXPECT_EQ(f.Command47.BackColor(), pictavo::ColourSetOff);
    const Ink styled = canvas().otherThan(kGrey);
    ASSERT_FALSE(styled.empty());
    // Any styled pixel will do. The assertion before it ensures that there is one to take.
    const auto [x, y] = *styled.begin();
    EXPECT_EQ(test_support::pixelOf(f.Picture1.Picture(), x, y), canvas().at(x, y));
    EXPECT_EQ(test_support::pixelOf(f.Image6.Picture(), x, y), canvas().at(x, y));
    EXPECT_EQ(test_support::pixelOf(f.Image13.Picture(), x, y), kGrey) << "Undo's copy from before";
}

TEST_F(StyledText, TheReleaseTimerShowsTheShadowAgainUnlessTheButtonIsPressedAgain)
{
    state.tools.gShadowDepth = 9;
    // SET goes idle before the box is ticked, so the shadow is first drawn by the timer and not by
    // the tick.
    f.Command47.setBackColor(pictavo::ColourSetOff);
    f.Check17.setValue(forms::vbChecked);
    pend("HH", 40, 40);

    // Pressed again during the wait: nothing yet, and the timer keeps running.
    f.Timer1.TimerEvent = [&] { state.canvas.gRepeatHeld = 1; };
    f.Timer1.setInterval(20);
    f.Timer1.setEnabled(true);
    f.Timer2.setEnabled(true);
    f.Timer2.fire();
    // Stopped before the second round, where it would otherwise set gRepeatHeld again during the
    // wait.
    f.Timer1.setEnabled(false);
    EXPECT_TRUE(canvas().otherThan(kGrey).empty());
    EXPECT_TRUE(f.Timer2.Enabled());

    // Not held any more: this time the handler draws the text with its shadow and switches its own
    // timer off.
    state.canvas.gRepeatHeld = 0;
    f.Timer2.fire();
    EXPECT_FALSE(canvas().inkOf(kShadowColour).empty());
    EXPECT_FALSE(f.Timer2.Enabled());
}

} // namespace
} // namespace tools_test
