// The canvas drop on the real controls: which rule takes a drop by drag kind, strip and mode, the
// call sign and FSK ID as pending text, the canvas enlarged in the preview panel and the header
// strip at the top or the bottom, pixel for pixel.

#include <string>
#include <vector>

#include "canvas_fixture.h"
#include "platform/forms/simulation.h"

namespace canvas_test {
namespace {

using namespace pictavo::canvas_ops;
namespace sim = forms::sim;

// Used for strips alone, so a pixel of this colour on the canvas or in the TX picture can only
// have come from a strip.
constexpr gdi::COLORREF kStripColour = gdi::RGB(10, 200, 30);
// Put on Command31 before a drop, so that oopsUntouched can tell whether the drop recoloured the
// button. A shape drop, for example, leaves it 0xFFFFFF.
constexpr gdi::COLORREF kOopsGrey = 0x808080;

// The fixture starts with a grey canvas, the same picture as working copy in Image6, texts to drag
// and three filled strip slots. Tests either drag a real source, whose press records the kind, or
// set kind and strip by hand and drop from a source that records nothing. They then read which
// rule ran from its traces: text position, preview panel, header index, Command31's colour and the
// pixels.
class DropRules : public CanvasFixture {
protected:
    DropRules()
    {
        setCanvas(plain(320, 256, kGrey));
        hold(ui.Image6, ui.Picture1.Picture());
        ui.Command31.setBackColor(kOopsGrey);
        ui.Text1.setText("CQ");
        ui.Text3.setText("DL1ABC");
        ui.Label56.setCaption("G4XYZ");
        // Strip 5 is 32 lines high, strips 7 and 12 are 16 lines; the expected rows in the strip
        // tests follow from these heights.
        for (forms::PictureBox* strip : {&window.Picture5, &window.Picture7, &window.Picture12})
            strip->setPicture(plain(320, strip == &window.Picture5 ? 32 : 16, kStripColour));
    }
    // A drag from a source that records nothing, with whatever kind and strip are recorded.
    void dropRecorded(int kind, int strip, float x, float y)
    {
        state.canvas.gDragKind = kind;
        state.canvas.gDragStrip = strip;
        window.Label13.Drag(forms::vbBeginDrag);
        sim::dropOn(ui.Picture1, x, y);
    }
    // The drag begins from Picture4 whatever number is given, so the drop has to find its strip by
    // gDragStrip and not by the source control.
    void startStripDrag(int strip)
    {
        state.canvas.gDragStrip = strip;
        window.Picture4.Drag(forms::vbBeginDrag);
    }
    static std::vector<gdi::COLORREF> shownPixelsOf(gdi::COLORREF colour)
    {
        return std::vector<gdi::COLORREF>(320 * 256, colour);
    }
    bool oopsUntouched() const { return ui.Command31.BackColor() == kOopsGrey; }
};

TEST_F(DropRules, EachKindAndStripGoesToItsRuleInEveryMode)
{
    enum class Rule { Text, Preview, Strip, ColFill, PatFil };
    struct Case {
        const char* name;
        forms::OptionButton* mode;
        int kind;
        int strip;
        forms::Label* tool; // switched on before the drop
        Rule rule;
    };
    // The rows set out an order of precedence. The two text kinds and the canvas kind win over a
    // strip and over the fill tools, a strip wins over a thumbnail kind and the tools, and a tool
    // decides only when none of these is recorded. The mode changes nothing.
    const Case cases[] = {
        {"call sign in Text mode", &ui.Option1, pictavo::DragCallSign, 0, nullptr, Rule::Text},
        {"call sign in Draw mode", &ui.Option8, pictavo::DragCallSign, 0, nullptr, Rule::Text},
        {"call sign in Overlays with a strip", &ui.Option6, pictavo::DragCallSign, 7, nullptr, Rule::Text},
        {"call sign with ColFill on", &ui.Option1, pictavo::DragCallSign, 0, &ui.Label38, Rule::Text},
        {"FSK ID in Pic in Pic", &ui.Option7, pictavo::DragFskId, 0, nullptr, Rule::Text},
        {"FSK ID with PatFil on", &ui.Option1, pictavo::DragFskId, 0, &ui.Label32, Rule::Text},
        {"canvas in Text mode", &ui.Option1, pictavo::DragMainPicture, 0, nullptr, Rule::Preview},
        {"canvas in Overlays with a strip", &ui.Option6, pictavo::DragMainPicture, 7, nullptr, Rule::Preview},
        {"canvas with ColFill on", &ui.Option1, pictavo::DragMainPicture, 0, &ui.Label38, Rule::Preview},
        {"strip in Text mode", &ui.Option1, pictavo::DragNone, 7, nullptr, Rule::Strip},
        {"strip in Draw mode over a thumbnail kind", &ui.Option8, 3, 7, nullptr, Rule::Strip},
        {"strip in Pic in Pic", &ui.Option7, 15, 7, nullptr, Rule::Strip},
        {"strip with PatFil on", &ui.Option1, 3, 7, &ui.Label32, Rule::Strip},
        {"no kind with ColFill on", &ui.Option1, pictavo::DragNone, 0, &ui.Label38, Rule::ColFill},
        {"thumbnail with ColFill on", &ui.Option1, 3, 0, &ui.Label38, Rule::ColFill},
        {"thumbnail with PatFil on", &ui.Option1, 3, 0, &ui.Label32, Rule::PatFil},
        {"no kind with PatFil on", &ui.Option1, pictavo::DragNone, 0, &ui.Label32, Rule::PatFil},
    };
    for (const Case& c : cases) {
        setCanvas(plain(320, 256, kGrey));
        ui.Label32.setBackColor(pictavo::ColourToolOff);
        ui.Label38.setBackColor(pictavo::ColourToolOff);
        sim::click(*c.mode);
        // Switched on after the mode click, because entering a mode can end a tool, as Overlays
        // does with PatFil.
        if (c.tool)
            c.tool->setBackColor(pictavo::ColourToolOn);
        // ColFill paints with this colour, so a blue base pixel at the drop point is the sign of
        // that rule.
        state.tools.gTextSettings[7] = std::to_string(kBlue);
        ui.Command31.setBackColor(kOopsGrey);
        ui.Picture21.setVisible(false);
        // The starting values are chosen so that a rule which touches them is seen: the index and
        // text position leave 0, and the two rotate steps drop to 0.
        state.logbook.gHeaderIndex = 0;
        state.canvas.gTextX = 0;
        state.canvas.gRotateSteps = 2;

        dropRecorded(c.kind, c.strip, 30, 40);

        // The text and preview rules end before the turn is reset, so gRotateSteps stays 2 for
        // them; a strip or a fill brings it to 0.
        const bool earlyRule = c.rule == Rule::Text || c.rule == Rule::Preview;
        EXPECT_EQ(state.canvas.gTextX, c.rule == Rule::Text ? 30 : 0) << c.name;
        EXPECT_EQ(ui.Picture21.Visible(), c.rule == Rule::Preview) << c.name;
        // The drop at y 40 is in the upper part of the canvas, where the header index equals the
        // strip number, here 7.
        EXPECT_EQ(state.logbook.gHeaderIndex.Whole(), c.rule == Rule::Strip ? 7 : 0) << c.name;
        // Only the strip rule clears the number. A call sign dropped with strip 7 recorded leaves
        // the 7 in place.
        EXPECT_EQ(state.canvas.gDragStrip, c.rule == Rule::Strip ? 0 : c.strip) << c.name;
        EXPECT_EQ(oopsUntouched(), earlyRule || c.rule == Rule::Strip) << c.name;
        EXPECT_EQ(state.canvas.gRotateSteps, earlyRule ? 2 : 0) << c.name;
        EXPECT_EQ(basePixel(30, 40) == kBlue, c.rule == Rule::ColFill) << c.name;
        if (c.rule == Rule::PatFil) {
            EXPECT_EQ(ui.Label32.BackColor(), pictavo::ColourToolOff) << c.name << ": one fill ends PatFil";
        }
    }
}

TEST_F(DropRules, APictureDropKeepsTheBeforePictureOutsideTheHeaderMakerAndSizesThePaste)
{
    struct Case {
        const char* name;
        bool makeheader;
        bool makeheader16;
        float pasteSize;
    };
    // The paste size falls from 120 to 40 with the 32-line header maker. With both boxes ticked
    // the 16-line one decides, giving 20.
    const Case cases[] = {
        {"no header maker", false, false, 120},
        {"32-line header maker", true, false, 40},
        {"both header makers", true, true, 20},
    };
    sim::click(ui.Option8);
    for (const Case& c : cases) {
        ui.makeheader.setChecked(c.makeheader);
        ui.makeheader16.setChecked(c.makeheader16);
        // Red in Image13 and blue on the canvas tell the outcomes apart: blue afterwards means the
        // canvas was kept as the before picture, red means Image13 was left alone.
        hold(ui.Image13, plain(320, 256, kRed));
        setCanvas(plain(320, 256, kBlue));
        state.canvas.gDragKind = pictavo::DragThing;
        ui.Combo1.setText("Box");
        makePending();

        dropRecorded(pictavo::DragThing, 0, 30, 40);

        EXPECT_EQ(pixelOf(ui.Image13.Picture(), 5, 5), c.makeheader ? kRed : kBlue) << c.name;
        EXPECT_FLOAT_EQ(state.canvas.gPasteSize, c.pasteSize) << c.name;
        EXPECT_EQ(state.canvas.gDragKind, pictavo::DragNone) << c.name << ": the pending shape is gone";
        EXPECT_EQ(ui.Command31.BackColor(), 0xFFFFFFu) << c.name;
    }
}

TEST_F(DropRules, ADroppedCallSignWaitsAtTheDropPointForSet)
{
    sim::click(ui.Option1);
    state.tools.gTextSettings[7] = std::to_string(kRed);
    ui.Picture1.setForeColor(kRed);
    // Black appears nowhere on the canvas, so grey in the TX picture proves that the copy was made
    // by this drop.
    fillTx(kBlack);
    sim::dragAndDrop(ui.Text3, ui.Picture1, 10, 20);

    EXPECT_FALSE(setIsOff());
    EXPECT_EQ(state.canvas.gPendingText, "DL1ABC");
    EXPECT_EQ(state.canvas.gTextX, 10);
    EXPECT_EQ(state.canvas.gTextY, 20);
    EXPECT_TRUE(ui.Text3.DragIcon().sameAs(ui.Command12.DragIcon()));
    // The pending text is in what the canvas shows but not in its Picture, which holds committed
    // pixels only. The two checks need each other.
    EXPECT_NE(shownPixels(), shownPixelsOf(kGrey)) << "the call sign is shown";
    EXPECT_TRUE(allOf(ui.Picture1.Picture(), 0, 0, 320, 256, kGrey)) << "and not committed";
    bool txPlain = true;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 320; ++x)
            txPlain = txPlain && txPixel(x, y) == kGrey;
    EXPECT_TRUE(txPlain) << "the TX picture gets the committed canvas only";
    EXPECT_TRUE(oopsUntouched());
    // The kind outlives the drop: the mouse on the canvas moves the call sign, not typed text.
    EXPECT_EQ(state.canvas.gDragKind, pictavo::DragCallSign);
    sim::mouseMove(ui.Picture1, forms::vbLeftButton, 0, 60, 70);
    EXPECT_EQ(state.canvas.gTextX, 60);
    EXPECT_EQ(state.canvas.gPendingText, "DL1ABC");

    // Another drop replaces the pending text; SET commits it and ends the call-sign drag.
    sim::dragAndDrop(ui.Label56, ui.Picture1, 100, 120);
    EXPECT_EQ(state.canvas.gPendingText, "G4XYZ");
    EXPECT_EQ(state.canvas.gDragKind, pictavo::DragFskId);
    sim::click(ui.Command47);
    EXPECT_EQ(state.canvas.gDragKind, pictavo::DragMainPicture);
    EXPECT_TRUE(allOf(ui.Picture1.Picture(), 0, 0, 90, 256, kGrey)) << "the first text was taken back";
    // The area starts ten pixels left of and above the second drop point at (100, 120), and the
    // text must have changed something inside it.
    EXPECT_FALSE(allOf(ui.Picture1.Picture(), 90, 110, 230, 60, kGrey)) << "the second is committed";
}

TEST_F(DropRules, ATextDropDrawsTheTickedOutline)
{
    sim::click(ui.Option1);
    // Each call sets its own outline and returns its own pixels, so the order in which the two
    // arguments are evaluated does not matter. A new drop replaces the pending text of the one
    // before.
    const auto dropWithOutline = [&](int outline) {
        ui.Check15.setValue(outline);
        dropRecorded(pictavo::DragCallSign, 0, 50, 50);
        return shownPixels();
    };
    EXPECT_NE(dropWithOutline(1), dropWithOutline(0));
}

TEST_F(DropRules, ATextDropWhileTheWildCardListIsShownPrintsNothing)
{
    sim::click(ui.Option1);
    ui.Label48.setBackColor(pictavo::ColourToolOn);
    fillTx(kBlack);
    dropRecorded(pictavo::DragCallSign, 0, 50, 50);
    // The text still counts as pending although nothing is drawn.
    EXPECT_FALSE(setIsOff());
    EXPECT_EQ(shownPixels(), shownPixelsOf(kGrey));
    EXPECT_EQ(txPixel(5, 5), kGrey) << "the TX copy is made all the same";
}

TEST_F(DropRules, TheCanvasDroppedOnItselfIsShownEnlargedFromItsBasePicture)
{
    // Blue left and grey right make the halves recognisable in the panel. The red drawn over the
    // right half would show there if the preview used more than the base picture.
    setCanvas(withPatch(320, 256, kGrey, 0, 0, 160, 256, kBlue));
    // Uncommitted drawing in the persistent layer stays out of the preview.
    persistenceOn(ui.Picture1);
    ui.Picture1.Line(160, 0, 319, 255, kRed, forms::LineBox::BF);
    persistenceOff(ui.Picture1);
    makePending();

    sim::mouseDown(ui.Picture1, forms::vbRightButton, 0, 100, 100);
    sim::dropOn(ui.Picture1, 100, 100);

    EXPECT_TRUE(ui.Picture21.Visible());
    // The whole canvas fills the panel from (84, 4) to (712, 503).
    EXPECT_EQ(static_cast<gdi::COLORREF>(ui.Picture21.Point(84, 502)), kBlue);
    // The right and bottom edges are exclusive: 712 - 84 gives 628 columns, the last being 711,
    // and the last row is 502. Column 83 and row 503 therefore lie outside.
    EXPECT_NE(static_cast<gdi::COLORREF>(ui.Picture21.Point(83, 250)), kBlue);
    EXPECT_NE(static_cast<gdi::COLORREF>(ui.Picture21.Point(90, 503)), kBlue);
    EXPECT_EQ(static_cast<gdi::COLORREF>(ui.Picture21.Point(711, 4)), kGrey);
    // The halves meet at column 84 + 314 = 398, so column 90 is in the blue half and column 700 in
    // the grey one.
    EXPECT_EQ(static_cast<gdi::COLORREF>(ui.Picture21.Point(90, 250)), kBlue);
    EXPECT_EQ(static_cast<gdi::COLORREF>(ui.Picture21.Point(700, 250)), kGrey);
    EXPECT_EQ(shownPixel(300, 200), kRed) << "the canvas itself is unchanged";
    EXPECT_EQ(state.canvas.gDragKind, pictavo::DragMainPicture);
    EXPECT_TRUE(oopsUntouched());
}

TEST_F(DropRules, APreviewTheEngineCannotDrawHidesThePanel)
{
    // Shown beforehand, so that the check sees the failed drawing hide it.
    ui.Picture21.setVisible(true);
    setCanvas(forms::Picture());
    dropRecorded(pictavo::DragMainPicture, 0, 10, 10);
    EXPECT_FALSE(ui.Picture21.Visible());
}

TEST_F(DropRules, AStripGoesOnTopAboveRow200AndAtTheBottomFromIt)
{
    struct Case {
        int strip;
        float y;
        int index;
        int top;
        int height;
    };
    // At the bottom the index is the strip number plus 9: 5 gives 14 and 12 gives 21. The top row
    // is 256 less the strip's height, so 224 for 32 lines and 240 for 16. The pair at 199.5 and
    // 200 fixes the boundary.
    const Case cases[] = {
        {5, 199.5f, 5, 0, 32},
        {5, 200, 14, 224, 32},
        {7, 10, 7, 0, 16},
        {12, 250, 21, 240, 16},
    };
    sim::click(ui.Option1);
    for (const Case& c : cases) {
        setCanvas(plain(320, 256, kGrey));
        ui.Command31.setBackColor(kOopsGrey);
        fillTx(kBlack);
        ui.Text1.setText("CQ");
        sim::mouseDown(ui.Picture1, forms::vbLeftButton, 0, 50, 50); // a pending text
        sim::mouseUp(ui.Picture1, forms::vbLeftButton, 0, 50, 50);
        ASSERT_FALSE(setIsOff());

        startStripDrag(c.strip);
        // The x of 77 must have no effect: the strip is expected from column 0 across the full
        // width.
        sim::dropOn(ui.Picture1, 77, c.y);

        const std::string name = "strip " + std::to_string(c.strip) + " at " + std::to_string(c.y);
        EXPECT_EQ(state.logbook.gHeaderIndex.Whole(), c.index) << name;
        const forms::Picture base = ui.Picture1.Picture();
        EXPECT_TRUE(allOf(base, 0, c.top, 320, c.height, kStripColour)) << name;
        // The rest is the part below a top strip, or the part from row 0 down to a bottom strip.
        EXPECT_TRUE(allOf(base, 0, c.top == 0 ? c.height : 0, 320, 256 - c.height, kGrey))
            << name << ": the rest stays, the pending text is not committed";
        EXPECT_TRUE(setIsOff()) << name;
        EXPECT_TRUE(samePixels(ui.Image6.Picture(), base)) << name;
        // Image13 must show the canvas without the new strip in the rows the strip now covers.
        EXPECT_TRUE(allOf(ui.Image13.Picture(), 0, c.top, 320, c.height, kGrey)) << name;
        EXPECT_EQ(txPixel(3, c.top), kStripColour) << name;
        EXPECT_EQ(state.canvas.gDragStrip, 0) << name;
        EXPECT_TRUE(oopsUntouched()) << name;
    }
}

TEST_F(DropRules, AnEmptyStripSlotCommitsTheCanvasUnchanged)
{
    window.Picture9.setPicture(forms::Picture());
    fillTx(kBlack);
    startStripDrag(9);
    sim::dropOn(ui.Picture1, 10, 10);
    // The index is recorded and the strip number cleared even though the slot has no picture to
    // paint.
    EXPECT_EQ(state.logbook.gHeaderIndex.Whole(), 9);
    EXPECT_TRUE(allOf(ui.Picture1.Picture(), 0, 0, 320, 256, kGrey));
    EXPECT_EQ(txPixel(5, 5), kGrey);
    EXPECT_EQ(state.canvas.gDragStrip, 0);
}

} // namespace
} // namespace canvas_test
