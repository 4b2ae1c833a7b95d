// Outline and shadow as copies of the text around it, pixel for pixel; and BkGnd, which keeps the
// text level and without effects while it is on.

#include <cstdlib>
#include <functional>

#include "common/tool_colours.h"
#include "platform/forms/simulation.h"
#include "tools_fixture.h"

namespace tools_test {
namespace {

// Builds the expected canvas from the pixels of the plain text and compares it with what the
// effect handlers draw. A test ticks the boxes while drawing is idle, makes the text pending with
// pend, and then calls a box's click handler directly. inkAlone gives the text's pixels as a set,
// which shifted and joined turn into the outline or shadow copies. expectLayers then checks these
// layer by layer against the canvas. The last tests cover Check16, whose change handler suspends
// the effects and the angle and brings them back.
class OutlineShadow : public ToolsFixture {
protected:
    // Ticks a box with SET idle, so that its click draws nothing yet.
    void tick(forms::CheckBox& box)
    {
        // Has to come before setValue, which raises the box's click at once. It also leaves SET
        // idle afterwards, so pend belongs after tick and not before it.
        f.Command47.setBackColor(pictavo::ColourSetOff);
        box.setValue(forms::vbChecked);
    }
    // What the canvas must show: the text over copies, a later copy over an earlier one.
    struct Layer {
        Ink ink;
        gdi::COLORREF colour;
    };
    // Layers are given from the bottom up and the last one that holds a pixel decides its colour.
    // Pixels in no layer must still be kGrey, so stray drawing is caught too. The assertion leaves
    // this helper at the first wrong pixel, but the calling test goes on.
    static void expectLayers(const Canvas& shown, const std::vector<Layer>& bottomToTop)
    {
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 320; ++x) {
                gdi::COLORREF expected = kGrey;
                for (const Layer& layer : bottomToTop)
                    if (layer.ink.count({x, y}))
                        expected = layer.colour;
                ASSERT_EQ(shown.at(x, y), expected) << "at " << x << "," << y;
            }
    }
};

TEST_F(OutlineShadow, EachOutlineWeightStampsItsRingOfNeighbours)
{
    struct Case {
        const char* name;
        int weight;
        // Says whether a copy moved by (dx, dy) belongs to the outline. The rings have 4, 8 and 20
        // members: for Bold, (2, 1) is in and (2, 2) is out.
        std::function<bool(int dx, int dy)> inRing;
    };
    const Case cases[] = {
        {"Fine: the four next to it", pictavo::OutlineFine,
         [](int dx, int dy) { return std::abs(dx) + std::abs(dy) == 1; }},
        {"Thin: all eight around it", pictavo::OutlineThin,
         [](int dx, int dy) { return std::max(std::abs(dx), std::abs(dy)) == 1; }},
        {"Bold: two out, without the corners", pictavo::OutlineBold,
         [](int dx, int dy) { return !(dx == 0 && dy == 0) && !(std::abs(dx) == 2 && std::abs(dy) == 2); }},
    };
    tick(f.Check15);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the previous weight drew; its wider or narrower ring would otherwise show
        // up as wrong pixels.
        f.Picture1.Cls();
        state.tools.gOutlineWeight = c.weight;
        // The fraction is deliberate: the text is expected at row 50, which is where inkAlone
        // measures it and where gTextY must stand at the end.
        pend("Hi", 40, 50.4f);
        const Ink text = inkAlone("Hi", 40, 50);
        pend("Hi", 40, 50.4f);
        tools.Check15_Click();

        Ink ring;
        // Two pixels each way cover Bold, the widest ring. The joined copies also run over the
        // text itself, which does no harm since the text is the upper layer.
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (c.inRing(dx, dy))
                    ring = joined(ring, shifted(text, dx, dy));
        expectLayers(canvas(), {{ring, kOutlineColour}, {text, kTextColour}});
        EXPECT_EQ(state.canvas.gTextY, 50) << "the outline leaves the text on a whole pixel";
        EXPECT_EQ(f.Text8.BackColor(), kOutlineColour) << "the colour of Label1, slider at 0";
    }
}

// With the stamp tool chosen, the outline handler draws although SET is off. The shadow handler is
// called first, while the canvas is still empty, because after the outline an empty canvas could
// no longer prove that it drew nothing.
TEST_F(OutlineShadow, OutlineOfQslTextRunsWithoutSetButShadowDoesNot)
{
    tick(f.Check15);
    tick(f.Check17);
    pend("Hi", 40, 50);
    f.Command47.setBackColor(pictavo::ColourSetOff);
    state.tools.gToolState = pictavo::ToolStampText;
    tools.Check17_Click();
    EXPECT_TRUE(canvas().otherThan(kGrey).empty());
    tools.Check15_Click();
    EXPECT_FALSE(canvas().inkOf(kOutlineColour).empty());
    EXPECT_FALSE(canvas().inkOf(kTextColour).empty());
}

TEST_F(OutlineShadow, ShadowRunsBackFromTheTextInItsDirection)
{
    struct Case {
        forms::OptionButton* direction;
        int sx, sy; // where the copies lie, seen from the text
    };
    const Case cases[] = {
        {&f.Option2, -1, -1},
        {&f.Option3, 1, -1},
        {&f.Option4, -1, 1},
        {&f.Option5, 1, 1},
    };
    // Depth 9 gives nine copies, at 8 x 0.2 = 1.6 pixels down to 0. Only 1.6 rounds to two pixels;
    // 1.4 to 0.6 round to one, and 0.4 and less fall under the text.
    setFontSize(12); // steps of 0.2 pixel
    state.tools.gShadowDepth = 9;
    tick(f.Check17);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction->Name());
        f.Picture1.Cls();
        c.direction->setValue(true);
        pend("Hi", 60, 60);
        const Ink text = inkAlone("Hi", 60, 60);
        pend("Hi", 60, 60);
        tools.Check17_Click();
        // Copies from 1.6 to 0 pixels behind: rounded, two pixels, one pixel, and under the text.
        expectLayers(canvas(), {{shifted(text, 2 * c.sx, 2 * c.sy), kShadowColour},
                                {shifted(text, c.sx, c.sy), kShadowColour},
                                {text, kTextColour}});
        // The handler moves the text position for its copies, so it must put it back, or the next
        // drawing would start displaced.
        EXPECT_EQ(state.canvas.gTextX, 60);
        EXPECT_EQ(state.canvas.gTextY, 60);
    }
}

// Copies are drawn from the farthest to the nearest, so where several round to the same pixel the
// nearest one's colour stays. Copies 8 to 4 all lie one pixel behind, hence copy 4 shows there.
TEST_F(OutlineShadow, GradedShadowColoursEachCopyByItsDistance)
{
    setFontSize(12);
    state.tools.gShadowDepth = 9;
    state.tools.gShadowEffect = 1;
    state.tools.gShadowEffectColour = 0x0000FF;
    f.Option2.setValue(true);
    tick(f.Check17);
    pend("Hi", 60, 60);
    const Ink text = inkAlone("Hi", 60, 60);
    pend("Hi", 60, 60);
    tools.Check17_Click();
    // Copy k of 9 (from the farthest) takes the effect colour plus 64000 x (36k / 9 + 1): the
    // copy two pixels behind is k = 9, the last one a pixel behind k = 4.
    auto copyColour = [](int k) { return static_cast<gdi::COLORREF>(0x0000FF + 64000 * (36 * k / 9 + 1)); };
    expectLayers(canvas(),
                 {{shifted(text, -2, -2), copyColour(9)}, {shifted(text, -1, -1), copyColour(4)}, {text, kTextColour}});
}

TEST_F(OutlineShadow, ShadowLeavesTheToolStateAlone)
{
    state.tools.gShadowDepth = 9;
    tick(f.Check17);
    pend("Hi", 60, 60);
    // Set after pend, so that no preparation can replace it before the handler runs.
    state.tools.gToolState = pictavo::ToolColourDrag;
    tools.Check17_Click();
    // Shows that the shadow was really drawn; an unchanged tool state would prove nothing if the
    // handler had returned early.
    EXPECT_FALSE(canvas().inkOf(kShadowColour).empty());
    EXPECT_EQ(state.tools.gToolState, pictavo::ToolColourDrag);
}

TEST_F(OutlineShadow, UntickingOutlineLeavesTheTextWithItsShadow)
{
    state.tools.gShadowDepth = 9;
    tick(f.Check15);
    tick(f.Check17);
    pend("Hi", 60, 60);
    // The shadow's handler draws the outline as well when Check15 is ticked, which the assertion
    // below makes sure of before the outline is taken away.
    tools.Check17_Click();
    ASSERT_FALSE(canvas().inkOf(kOutlineColour).empty());
    forms::sim::click(f.Check15);
    EXPECT_EQ(f.Check15.Value(), forms::vbUnchecked);
    EXPECT_TRUE(canvas().inkOf(kOutlineColour).empty());
    EXPECT_FALSE(canvas().inkOf(kShadowColour).empty());
    EXPECT_FALSE(canvas().inkOf(kTextColour).empty());
}

// Ticking Check16 moves the angle of 30 degrees into gTextAngleSaved and draws level text on a
// filled box. Check15 and Check17 stay ticked all the while, but their handlers add nothing.
// Unticking restores the angle and draws both effects again from those ticks.
TEST_F(OutlineShadow, BackgroundKeepsTheTextLevelWithoutEffectsUntilItGoesOff)
{
    state.tools.gShadowDepth = 9;
    tick(f.Check15);
    tick(f.Check17);
    pend("Hi", 60, 60);
    state.tools.gTextAngle = 300;
    f.Check16.setValue(forms::vbChecked);
    EXPECT_EQ(state.tools.gTextAngle, 0);
    EXPECT_EQ(state.tools.gTextAngleSaved, 300);
    Canvas shown = canvas();
    EXPECT_FALSE(shown.inkOf(kBackColour).empty()) << "the text on its box";
    EXPECT_TRUE(shown.inkOf(kOutlineColour).empty());
    EXPECT_TRUE(shown.inkOf(kShadowColour).empty());
    tools.Check15_Click();
    tools.Check17_Click();
    EXPECT_TRUE(canvas().inkOf(kShadowColour).empty());

    f.Check16.setValue(forms::vbUnchecked);
    EXPECT_EQ(state.tools.gTextAngle, 300);
    shown = canvas();
    EXPECT_TRUE(shown.inkOf(kBackColour).empty());
    EXPECT_FALSE(shown.inkOf(kShadowColour).empty());
    EXPECT_FALSE(shown.inkOf(kOutlineColour).empty());
}

TEST_F(OutlineShadow, BackgroundOnPrintsOnlyThePendingText)
{
    // The line printed last may be a text committed long ago.
    const std::string stale = " A STALE LINE OF TEXT";
    // Leaves a text and a position behind but SET idle, so a handler that looks only at the last
    // printed line would print it here.
    state.tools.gWorkText = stale;
    state.canvas.gTextX = 20;
    state.canvas.gTextY = 30;
    f.Command47.setBackColor(pictavo::ColourSetOff);
    f.Check16.setValue(forms::vbChecked);
    EXPECT_TRUE(canvas().otherThan(kGrey).empty()) << "nothing pending, nothing printed";
    f.Check16.setValue(forms::vbUnchecked);

    pend("AB", 20, 30);
    // With no leftover line at all, this run gives the reference picture for the pending text.
    state.tools.gWorkText.clear();
    f.Check16.setValue(forms::vbChecked);
    const Canvas pendingOnly = canvas();
    f.Check16.setValue(forms::vbUnchecked);
    // The same steps again with the leftover line in place. Were it used, its greater length would
    // show as pixels that differ from the reference.
    state.tools.gWorkText = stale;
    f.Check16.setValue(forms::vbChecked);
    const Canvas shown = canvas();
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 320; ++x)
            ASSERT_EQ(shown.at(x, y), pendingOnly.at(x, y)) << "at " << x << "," << y;
}

} // namespace
} // namespace tools_test
