// ColFill and PatFil drops on the real controls, pixel for pixel: the connected area flooded, every
// pixel of the picked colour replaced by the thumbnail, the button's colour or the canvas colour
// picked; and a kind, strip or colour left by an earlier drag never deciding a later drop.

#include <functional>
#include <string>

#include "canvas_fixture.h"
#include "platform/forms/simulation.h"
#include "tools/text_tools.h"

namespace canvas_test {
namespace {

using namespace pictavo::canvas_ops;
namespace sim = forms::sim;

// Each pixel its own colour, so a replaced pixel shows where in the pattern it came from.
forms::Picture gradient()
{
    forms::Picture p = plain(320, 256, kBlack);
    const gdi::PixelView v = gdi::LockBitmap(p.Handle());
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 320; ++x)
            v.pixels[y * v.stride + x] = gdi::ColourToPixel(gdi::RGB(x % 200, y, 99));
    return p;
}

// Two separate blue patches on white; a red one between.
forms::Picture twoPatches()
{
    forms::Picture p = withPatch(320, 256, kWhite, 40, 40, 20, 20, kBlue);
    const gdi::PixelView v = gdi::LockBitmap(p.Handle());
    for (int y = 200; y < 210; ++y)
        for (int x = 200; x < 230; ++x)
            v.pixels[y * v.stride + x] = gdi::ColourToPixel(kBlue);
    for (int y = 100; y < 110; ++y)
        for (int x = 100; x < 110; ++x)
            v.pixels[y * v.stride + x] = gdi::ColourToPixel(kRed);
    return p;
}

class FillDrops : public CanvasFixture {
protected:
    FillDrops()
    {
        sim::click(ui.Option1);
        setCanvas(twoPatches());
        hold(ui.Image6, ui.Picture1.Picture());
        window.Image2.setPicture(gradient());
        state.tools.gTextSettings[7] = std::to_string(kGreen);
        fillTx(kBlack);
    }
    void colFillOn() { sim::click(ui.Label38); }
    void patFilOn() { sim::click(ui.Label32); }
    forms::Label& colourButton() { return window.Label5; }
    gdi::COLORREF buttonPen() { return pictavo::PenColourOf(4, colourButton().BackColor()); }
    bool patchIs(int left, int top, int width, int height, gdi::COLORREF colour) const
    {
        return allOf(ui.Picture1.Picture(), left, top, width, height, colour);
    }
    bool patchIsGradient(int left, int top, int width, int height) const
    {
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x)
                if (basePixel(x, y) != gdi::RGB(x % 200, y, 99))
                    return false;
        return true;
    }
};

TEST_F(FillDrops, ColFillFloodsOnlyTheConnectedAreaWithTheDraggedButtonsColour)
{
    colFillOn();
    sim::dragAndDrop(colourButton(), ui.Picture1, 45, 45);

    const gdi::COLORREF pen = buttonPen();
    EXPECT_TRUE(patchIs(40, 40, 20, 20, pen));
    EXPECT_TRUE(patchIs(200, 200, 30, 10, kBlue)) << "the same blue elsewhere is not connected";
    EXPECT_TRUE(patchIs(100, 100, 10, 10, kRed));
    EXPECT_TRUE(patchIs(0, 0, 320, 40, kWhite));
    EXPECT_EQ(txPixel(45, 45), pen);
    EXPECT_TRUE(samePixels(ui.Image6.Picture(), ui.Picture1.Picture())) << "the working copy is the filled picture";
    EXPECT_TRUE(samePixels(ui.Image13.Picture(), twoPatches()));
    EXPECT_EQ(ui.Command31.BackColor(), 0xFFFFFFu);
    EXPECT_EQ(ui.Label38.BackColor(), pictavo::ColourToolOn) << "ColFill stays on";
    EXPECT_TRUE(setIsOff());
    EXPECT_EQ(state.tools.gToolState, pictavo::ToolIdle) << "the dragged colour ends with the drop";
}

TEST_F(FillDrops, ColFillIgnoresWhatIsDragged)
{
    colFillOn();
    // A saved thumbnail's press ends ColFill; a received picture's does not.
    window.Image12.setPicture(gradient());
    sim::dragAndDrop(window.Image12, ui.Picture1, 45, 45);
    EXPECT_TRUE(patchIs(40, 40, 20, 20, kGreen));
    EXPECT_TRUE(patchIs(200, 200, 30, 10, kBlue));
}

TEST_F(FillDrops, PatFilReplacesEveryPixelOfThePickedColourByTheDraggedPattern)
{
    struct Case {
        const char* name;
        bool byThumbnail;
        bool byButton;         // otherwise a colour picked on the canvas, at the red patch
        gdi::COLORREF becomes; // for the colour drags
    };
    const Case cases[] = {
        {"thumbnail", true, false, 0},
        {"colour button", false, true, 0},
        {"canvas colour", false, false, kRed},
    };
    for (const Case& c : cases) {
        setCanvas(twoPatches());
        state.tools.gTextSettings[7] = std::to_string(kGreen);
        headers.shown = 0;
        fillTx(kBlack);
        patFilOn();
        if (c.byThumbnail) {
            sim::dragAndDrop(window.Image2, ui.Picture1, 45, 45);
        } else if (c.byButton) {
            sim::dragAndDrop(colourButton(), ui.Picture1, 45, 45);
        } else {
            sim::mouseDown(ui.Picture1, forms::vbLeftButton, 0, 105, 105);
            sim::dropOn(ui.Picture1, 45, 45);
        }

        const gdi::COLORREF colour = c.byButton ? colourButton().BackColor() : c.becomes;
        if (c.byThumbnail) {
            EXPECT_TRUE(patchIsGradient(40, 40, 20, 20)) << c.name;
            EXPECT_TRUE(patchIsGradient(200, 200, 30, 10)) << c.name;
        } else {
            EXPECT_TRUE(patchIs(40, 40, 20, 20, colour)) << c.name;
            EXPECT_TRUE(patchIs(200, 200, 30, 10, colour)) << c.name;
        }
        EXPECT_TRUE(patchIs(100, 100, 10, 10, kRed)) << c.name;
        EXPECT_TRUE(patchIs(0, 0, 320, 40, kWhite)) << c.name;
        EXPECT_EQ(txPixel(205, 205), basePixel(205, 205)) << c.name;
        EXPECT_TRUE(samePixels(ui.Image6.Picture(), ui.Picture1.Picture())) << c.name;
        EXPECT_TRUE(samePixels(ui.Image13.Picture(), twoPatches())) << c.name;
        EXPECT_EQ(state.tools.gTextSettings[7], std::to_string(kGreen)) << c.name << ": the current colour is back";
        EXPECT_EQ(ui.Label32.BackColor(), pictavo::ColourToolOff) << c.name;
        EXPECT_EQ(state.tools.gToolState, pictavo::ToolIdle) << c.name;
        EXPECT_EQ(headers.shown, 1) << c.name;
    }
}

// A drag whose source records nothing must not be taken for the kind an earlier drag left.
TEST_F(FillDrops, AColourDraggedAfterATextDropIsAFillNotTheTextAgain)
{
    struct Case {
        const char* name;
        bool pressSetFirst; // SET turns a call-sign kind into the canvas's own
    };
    for (const Case c : {Case{"after the drop", false}, Case{"after SET", true}}) {
        setCanvas(twoPatches());
        colFillOn();
        ui.Text3.setText("DL1ABC");
        sim::dragAndDrop(ui.Text3, ui.Picture1, 150, 150);
        ASSERT_EQ(state.canvas.gDragKind, pictavo::DragCallSign) << c.name;
        if (c.pressSetFirst)
            sim::click(ui.Command47);
        ui.Picture21.setVisible(false);

        sim::dragAndDrop(colourButton(), ui.Picture1, 45, 45);
        EXPECT_TRUE(patchIs(40, 40, 20, 20, buttonPen())) << c.name;
        EXPECT_FALSE(ui.Picture21.Visible()) << c.name;
        EXPECT_EQ(state.canvas.gDragKind, pictavo::DragNone) << c.name;
        colFillOn(); // off again
    }
}

TEST_F(FillDrops, ACanvasColourPickedAfterATextDropIsAPatternFill)
{
    patFilOn();
    ui.Text3.setText("DL1ABC");
    sim::dragAndDrop(ui.Text3, ui.Picture1, 150, 150);
    ASSERT_EQ(state.canvas.gDragKind, pictavo::DragCallSign);

    sim::mouseDown(ui.Picture1, forms::vbLeftButton, 0, 105, 105);
    sim::dropOn(ui.Picture1, 45, 45);
    EXPECT_TRUE(patchIs(40, 40, 20, 20, kRed));
    EXPECT_EQ(ui.Label32.BackColor(), pictavo::ColourToolOff);
}

TEST_F(FillDrops, EveryDragSourceButAStripEndsAStripLeftInFlight)
{
    ui.Text3.setText("DL1ABC");
    window.Image7.setPicture(plain(60, 48, kRed)); // after the call box, whose look-up empties it
    struct Case {
        const char* name;
        forms::Control* source;
        bool colFill;
        int button;
    };
    const Case cases[] = {
        {"saved thumbnail", &window.Image2, false, forms::vbLeftButton},
        {"mug shot", &window.Image7, false, forms::vbLeftButton},
        {"call sign", &ui.Text3, false, forms::vbLeftButton},
        {"FSK ID", &ui.Label56, false, forms::vbLeftButton},
        {"colour button", &colourButton(), true, forms::vbLeftButton},
        {"canvas", &ui.Picture1, false, forms::vbRightButton},
    };
    for (const Case& c : cases) {
        if (c.colFill != (ui.Label38.BackColor() == pictavo::ColourToolOn))
            colFillOn();
        state.canvas.gDragStrip = 7;
        sim::mouseDown(*c.source, c.button, 0, 2, 2);
        EXPECT_EQ(state.canvas.gDragStrip, 0) << c.name;
        c.source->Drag(forms::vbDragCancel);
    }
}

TEST_F(FillDrops, AThumbnailDroppedAfterAStripLeftInFlightIsAPatternNotAHeader)
{
    window.Picture7.setPicture(plain(320, 16, kRed));
    state.logbook.gHeaderIndex = 0;
    // A strip number left recorded (a strip released off the canvas now clears it itself).
    state.canvas.gDragStrip = 7;

    patFilOn();
    sim::dragAndDrop(window.Image2, ui.Picture1, 45, 45);
    EXPECT_TRUE(patchIsGradient(40, 40, 20, 20));
    EXPECT_TRUE(patchIs(0, 0, 320, 16, kWhite));
    EXPECT_EQ(state.logbook.gHeaderIndex.Whole(), 0);
}

TEST_F(FillDrops, AColourLeftByAnEarlierDragIsNotTheNextPattern)
{
    struct Case {
        const char* name;
        bool colFillDrop; // the colour drag ended in a ColFill drop, else off the canvas
    };
    for (const Case c : {Case{"ColFill drop", true}, Case{"drag released elsewhere", false}}) {
        setCanvas(twoPatches());
        colFillOn();
        if (c.colFillDrop) {
            sim::dragAndDrop(colourButton(), ui.Picture1, 105, 105);
        } else {
            sim::mouseDown(colourButton(), forms::vbLeftButton, 0, 2, 2);
            sim::dropOn(ui.Text1, 2, 2);
        }
        patFilOn(); // ends ColFill
        sim::dragAndDrop(window.Image2, ui.Picture1, 45, 45);
        EXPECT_TRUE(patchIsGradient(40, 40, 20, 20)) << c.name;
    }
}

TEST_F(FillDrops, APatternFillOffThePictureChangesNothing)
{
    patFilOn();
    sim::dragAndDrop(window.Image2, ui.Picture1, 45, 300);
    EXPECT_TRUE(samePixels(ui.Picture1.Picture(), twoPatches()));
    EXPECT_EQ(state.tools.gTextSettings[7], std::to_string(kGreen));
}

// After a ColFill the working copy is the filled picture: nothing that starts again from it (a turn,
// a trial of styled text, Undo after it, Draw mode) brings back the picture before the fill.
TEST_F(FillDrops, ColFillUndoAndTheNextToolsKeepTheFill)
{
    const auto press = [](forms::Control& button) {
        sim::mouseDown(button, forms::vbLeftButton, 0, 1, 1);
        sim::mouseUp(button, forms::vbLeftButton, 0, 1, 1);
    };
    const auto halfTurn = [&] {
        for (int step = 0; step < 8; ++step)
            press(ui.Command44);
    };
    struct Case {
        const char* name;
        std::function<void()> beforeTheFill;
        std::function<void()> afterTheFill;
        bool turned; // the picture is then upside down
    };
    const Case cases[] = {
        {"a half turn", [] {}, halfTurn, true},
        // The turn so far must not be taken up again from the picture before the fill.
        {"a half turn, the fill, another half turn", halfTurn, halfTurn, false},
        {"Striped text tried, then Undo", [] {},
         [&] {
             sim::mouseDown(ui.Picture1, forms::vbLeftButton, 0, 150, 230);
             sim::click(ui.Label34);
             sim::click(ui.Command12);
         },
         false},
        {"Draw mode", [] {}, [&] { sim::click(ui.Option8); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setCanvas(twoPatches());
        hold(ui.Image6, ui.Picture1.Picture());
        c.beforeTheFill();
        if (ui.Label38.BackColor() != pictavo::ColourToolOn)
            colFillOn();
        // Dropped where the patch lies, turned or not.
        const bool turnedBefore = basePixel(280, 206) == kBlue;
        sim::dragAndDrop(colourButton(), ui.Picture1, turnedBefore ? 280 : 45, turnedBefore ? 206 : 45);
        const gdi::COLORREF pen = buttonPen();
        EXPECT_TRUE(samePixels(ui.Image6.Picture(), ui.Picture1.Picture())) << "the working copy is the filled picture";
        c.afterTheFill();
        // A half turn turns the picture about the middle of the canvas's drawing area.
        const auto at = [&](int x, int y) { return c.turned ? basePixel(330 - x, 256 - y) : basePixel(x, y); };
        EXPECT_EQ(at(50, 50), pen);
        EXPECT_EQ(at(215, 205), kBlue);
        sim::click(ui.Option1);
    }
}

} // namespace
} // namespace canvas_test
