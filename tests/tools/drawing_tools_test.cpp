// Draw mode and its pen width, Fix Col, noise-line removal, the PatFil and ColFill switches, the
// PatFil scan and Dejag, on small patches of the grey canvas.

#include "common/tool_colours.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/simulation.h"
#include "platform/picbuf/picbuf.h"
#include "tools_fixture.h"

namespace tools_test {
namespace {

using pictavo::ColourToolOff;
using pictavo::ColourToolOn;

// gdi::RGB puts red in the lowest byte, so kRed is 0xFF, kGreen 0xFF00 and kBlue 0xFF0000.
constexpr gdi::COLORREF kRed = gdi::RGB(255, 0, 0);
constexpr gdi::COLORREF kBlue = gdi::RGB(0, 0, 255);
constexpr gdi::COLORREF kGreen = gdi::RGB(0, 255, 0);

// The tests set the tool labels' back colours and the shared tool state, run a tool by a click or
// a direct call, and compare single pixels of the canvas and of the OOPS pictures. Back colours
// serve as the on and off switches of the tools, so setting one is enough to put a tool in that
// state.
class DrawingTools : public ToolsFixture {
protected:
    // Command47 in this colour means that no item waits to be set. Dejag refuses to run otherwise,
    // as the last test shows.
    DrawingTools() { f.Command47.setBackColor(pictavo::ColourSetOff); }
    // The grey canvas with a red patch from (10, 10) to (19, 19) and a red pixel at (0, 0).
    void redPatches()
    {
        forms::Picture picture = forms::Picture::create(320, 256, kGrey);
        f.Picture1.setPicture(picture);
        // With AutoRedraw on, the drawing goes into the lasting image, which is then copied and
        // set as the picture. The patches so count as committed content and not as unset drawing
        // that a clear would remove.
        f.Picture1.setAutoRedraw(true);
        f.Picture1.Line(10, 10, 19, 19, kRed, forms::LineBox::BF);
        // This second patch lies below row 220, where the header case of the fill scan still
        // paints. The pixel at (0, 0) is blue, unlike both the patches and the canvas, so a scan
        // that changes it can be noticed.
        f.Picture1.Line(10, 230, 19, 239, kRed, forms::LineBox::BF);
        f.Picture1.PSet(0, 0, kBlue);
        f.Picture1.setPicture(f.Picture1.Image().copy());
        f.Picture1.setAutoRedraw(false);
    }
};

TEST_F(DrawingTools, DrawModeStartsWithPenWidthThreeAndTheSliderSetsIt)
{
    // PatFil is switched on first so that the check below proves that entering draw mode switches
    // it off.
    f.Label32.setBackColor(ColourToolOn);
    forms::sim::click(f.Option8);
    EXPECT_TRUE(f.Option8.Value());
    EXPECT_FALSE(f.Option1.Value());
    EXPECT_EQ(f.Picture1.DrawWidth(), 3);
    // The number is shown with a leading space, the place Str$ keeps for a sign.
    EXPECT_EQ(f.Text6.Text(), " 3");
    EXPECT_EQ(f.Label32.BackColor(), ColourToolOff);
    EXPECT_TRUE(state.canvas.gPendingText.empty());
    f.HScroll1.setValue(7);
    EXPECT_EQ(f.Picture1.DrawWidth(), 7);
    EXPECT_EQ(f.Text6.Text(), " 7");
}

TEST_F(DrawingTools, FixColPutsTheColoursItSavedBack)
{
    state.tools.gTextSettings[7] = "1234";
    forms::sim::click(f.Label29);
    EXPECT_EQ(f.Label29.BackColor(), ColourToolOn);
    EXPECT_EQ(state.tools.gFixColSavedColour, "1234");
    // Both the setting and the pen are changed between the two clicks, since the second click has
    // to restore each of them: the setting to 1234 and the pen to the colour it had at the start.
    state.tools.gTextSettings[7] = "999"; // a colour picked on the canvas
    f.Picture1.setForeColor(kGreen);
    forms::sim::click(f.Label29);
    EXPECT_EQ(f.Label29.BackColor(), ColourToolOff);
    EXPECT_EQ(state.tools.gTextSettings[7], "1234");
    EXPECT_EQ(f.Picture1.ForeColor(), kTextColour);
}

TEST_F(DrawingTools, NoiseLinesToggleAndLeaveFixColsLastColour)
{
    forms::sim::click(f.Label29);
    state.tools.gTextSettings[7] = "999";
    // Switching noise-line removal on also ends Fix Col, but without the restore that a second
    // click on Fix Col makes. The setting therefore stays 999.
    forms::sim::click(f.Label73);
    EXPECT_EQ(f.Label73.BackColor(), ColourToolOn);
    EXPECT_EQ(f.Label29.BackColor(), ColourToolOff);
    EXPECT_EQ(state.tools.gTextSettings[7], "999");
    forms::sim::click(f.Label73);
    EXPECT_EQ(f.Label73.BackColor(), ColourToolOff);
}

TEST_F(DrawingTools, PatFilAndColFillExcludeEachOtherAndColFillKeepsThePen)
{
    forms::sim::click(f.Label32);
    EXPECT_EQ(f.Label32.BackColor(), ColourToolOn);
    EXPECT_TRUE(f.Option1.Value());
    forms::sim::click(f.Label38);
    EXPECT_EQ(f.Label38.BackColor(), ColourToolOn);
    EXPECT_EQ(f.Label32.BackColor(), ColourToolOff);
    // ColFill saves the pen when it comes on, because a colour button pressed for a drop replaces
    // it. Leaving ColFill through PatFil brings the saved pen back to the canvas and the swatch.
    EXPECT_EQ(state.tools.gSavedForeColour, static_cast<std::int32_t>(kTextColour));
    f.Picture1.setForeColor(0xEE); // a colour button's pen for the drop
    forms::sim::click(f.Label32);
    EXPECT_EQ(f.Label32.BackColor(), ColourToolOn);
    EXPECT_EQ(f.Label38.BackColor(), ColourToolOff);
    EXPECT_EQ(f.Picture1.ForeColor(), kTextColour);
    EXPECT_EQ(f.Label25.BackColor(), kTextColour);
    forms::sim::click(f.Label32);
    EXPECT_EQ(f.Label32.BackColor(), ColourToolOff);
}

TEST_F(DrawingTools, ColFillResetsTheStyleToNormalWithTheSavedAngle)
{
    f.Label34.setCaption("Grad Text");
    f.Label34.setBackColor(pictavo::StyleGradText);
    state.tools.gTryState = 1;
    tools.Label38_Click();
    EXPECT_EQ(f.Label34.Caption(), "Normal Text");
    EXPECT_EQ(state.tools.gTryState, 0);
    EXPECT_EQ(state.tools.gTextSettings[7], std::to_string(kTextColour));
}

TEST_F(DrawingTools, FillScanReplacesEveryPixelOfTheTargetColour)
{
    // A colour drag fills with gPickedColour, and otherwise the pixels come from the pattern in
    // Picture2. In the header case the rows above 220 are left alone, so the patch at rows 10 to
    // 19 stays red while the one at rows 230 to 239 turns blue.
    struct Case {
        const char* name;
        bool colourDrag;
        bool header;
        gdi::COLORREF top;    // the patch at (10, 10)
        gdi::COLORREF bottom; // the patch at (10, 230)
    } cases[] = {
        {"a dragged colour", true, false, kBlue, kBlue},
        {"the pattern picture", false, false, kGreen, kGreen},
        {"rows from 220 while a header is made", true, true, kRed, kBlue},
    };
    for (const Case& c : cases) {
        redPatches();
        f.Picture2.setPicture(forms::Picture::create(340, 256, kGreen));
        f.makeheader16.setChecked(c.header);
        f.Label32.setBackColor(ColourToolOn);
        // The target is the current colour setting, here red, read as decimal text.
        state.tools.gTextSettings[7] = std::to_string(kRed);
        state.tools.gToolState = c.colourDrag ? pictavo::ToolColourDrag : pictavo::ToolIdle;
        state.tools.gPickedColour = static_cast<std::int32_t>(kBlue);
        tools.FillPickedColour();
        const Canvas shown = canvas();
        // (10, 10) and (19, 19) are opposite corners of the patch and (20, 20) lies just outside
        // it, so a scan that stops a pixel early or runs one too far fails here.
        EXPECT_EQ(shown.at(10, 10), c.top) << c.name;
        EXPECT_EQ(shown.at(19, 19), c.top) << c.name;
        EXPECT_EQ(shown.at(15, 235), c.bottom) << c.name;
        EXPECT_EQ(shown.at(20, 20), kGrey) << c.name;
        EXPECT_EQ(shown.at(0, 0), kBlue) << c.name << ": the probe pixel keeps its colour";
        EXPECT_EQ(test_support::pixelOf(f.Image13.Picture(), 10, 10), kRed) << c.name << ": OOPS before";
        EXPECT_EQ(test_support::pixelOf(f.Image14.Picture(), 10, 10), c.top) << c.name << ": OOPS after";
        EXPECT_EQ(f.Label32.BackColor(), ColourToolOff) << c.name;
        EXPECT_EQ(state.tools.gToolState, pictavo::ToolIdle) << c.name;
        EXPECT_FALSE(f.Label33.Visible()) << c.name;
        EXPECT_EQ(f.Label33.Caption(), "") << c.name;
        EXPECT_FALSE(f.Picture1.AutoRedraw()) << c.name;
        EXPECT_FALSE(f.Picture2.AutoRedraw()) << c.name;
    }
}

TEST_F(DrawingTools, FillScanLeavesThePatternColumnsBeyondThePictureAlone)
{
    // The scan stays inside the 320 columns of the picture; the canvas keeps its size.
    redPatches();
    f.Picture2.setPicture(forms::Picture::create(340, 256, kGreen));
    // Grey as the target makes nearly the whole canvas match, up to its last column, 319. The
    // pattern is 340 wide, so 20 of its columns have no place on the canvas.
    state.tools.gTextSettings[7] = std::to_string(kGrey);
    tools.FillPickedColour();
    EXPECT_EQ(canvas().at(319, 100), kGreen);
    EXPECT_EQ(f.Picture1.Image().pixelWidth(), 320);
}

TEST_F(DrawingTools, AFailingFillScanStillPutsTheToolsBackToRest)
{
    redPatches();
    f.Label32.setBackColor(ColourToolOn);
    // The crosshair is set so that the default pointer at the end proves a reset.
    f.Picture1.setMousePointer(forms::vbCrosshair);
    state.tools.gTextSettings[7] = std::to_string(kRed);
    state.tools.gToolState = pictavo::ToolColourDrag;
    // The first progress star fails.
    f.Label33.Change = [&] {
        if (f.Label33.Caption() == "*")
            throw forms::Error(5, "Invalid procedure call");
    };
    EXPECT_THROW(tools.FillPickedColour(), forms::Error);
    EXPECT_FALSE(f.Picture1.AutoRedraw());
    EXPECT_FALSE(f.Picture2.AutoRedraw());
    EXPECT_FALSE(f.Label33.Visible());
    EXPECT_EQ(f.Label33.Caption(), "");
    EXPECT_EQ(f.Label32.BackColor(), ColourToolOff);
    EXPECT_EQ(state.tools.gToolState, pictavo::ToolIdle);
    EXPECT_EQ(f.Picture1.MousePointer(), forms::vbDefault);
}

TEST_F(DrawingTools, AFailingDejagStillPutsItsLabelAndThePointerBack)
{
    redPatches();
    f.PicbufVisible.PictureChanged = [] { throw forms::Error(7, "Out of memory"); };
    // No throw is expected from the click, unlike the direct call of the fill scan above.
    forms::sim::click(f.Label35);
    EXPECT_EQ(f.Label35.BackColor(), ColourToolOff);
    EXPECT_EQ(f.MousePointer(), forms::vbDefault);
}

TEST_F(DrawingTools, DejagRunsSixSoftenAndFiveSharpenPassesAndCommits)
{
    redPatches();
    forms::Picture expected = f.Picture1.Image().copy();
    {
        // The expected picture is made with the same filters on a copy taken before the click.
        // Passes 0 to 10 alternate: the six even ones soften and the five odd ones sharpen. The
        // order matters, as the filters work on each other's result.
        picbuf::PictureBuffer buffer;
        buffer.setPicture(expected.Handle());
        for (int pass = 0; pass < 11; ++pass) {
            if (pass % 2 == 0)
                buffer.Soften();
            else
                buffer.Sharpen();
        }
        const gdi::HBITMAP result = buffer.Picture();
        expected = forms::Picture::adoptBitmap(result);
    }
    forms::sim::click(f.Label35);
    const Canvas shown = canvas();
    // The points take in the patch's corner, its middle, the pixels just outside it and flat grey
    // far away, since the filters change pixels mainly along edges.
    for (const auto& [x, y] : {Point{9, 9}, Point{10, 10}, Point{15, 15}, Point{20, 15}, Point{100, 100}})
        EXPECT_EQ(shown.at(x, y), test_support::pixelOf(expected, x, y)) << x << "," << y;
    EXPECT_EQ(test_support::pixelOf(f.Picture1.Picture(), 10, 10), test_support::pixelOf(expected, 10, 10))
        << "committed";
    EXPECT_EQ(test_support::pixelOf(f.Image13.Picture(), 10, 10), kRed) << "OOPS has the picture before";
    EXPECT_EQ(f.Label35.BackColor(), ColourToolOff);
    EXPECT_EQ(f.MousePointer(), forms::vbDefault);
}

TEST_F(DrawingTools, DejagRefreshesTheWorkingCopyAlsoWithoutATrial)
{
    redPatches();
    state.tools.gTryState = 0;
    // Green appears nowhere in the patches, so a working copy that was not refreshed is noticed.
    f.Image6.setPicture(forms::Picture::create(320, 256, kGreen));
    forms::sim::click(f.Label35);
    EXPECT_EQ(test_support::pixelOf(f.Image6.Picture(), 15, 15), test_support::pixelOf(f.Picture1.Picture(), 15, 15));
    EXPECT_NE(test_support::pixelOf(f.Image6.Picture(), 15, 15), kGreen);
}

TEST_F(DrawingTools, DejagRefusesWhileAnItemIsUnset)
{
    redPatches();
    f.Command47.setBackColor(ColourToolOn);
    dialogs_->answerMessageBox(forms::vbOK);
    forms::sim::click(f.Label35);
    // The count is asserted first because the next line reads entry 0, which must exist.
    ASSERT_EQ(dialogs_->records().size(), 1u);
    EXPECT_EQ(dialogs_->records()[0].prompt, "Picture must be 'SET' first");
    EXPECT_EQ(canvas().at(10, 10), kRed);
}

} // namespace
} // namespace tools_test
