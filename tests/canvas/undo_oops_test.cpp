// Undo and OOPS on the real controls: what each branch restores, and the three OOPS states with the
// pictures before and after a drop.

#include <QImage>
#include <QWidget>

#include <cstdlib>
#include <functional>

#include "canvas_fixture.h"
#include "platform/forms/control_impl.h"
#include "platform/forms/simulation.h"

namespace canvas_test {
namespace {

using namespace pictavo::canvas_ops;

// The tests press the real buttons, Command12 for Undo and Command31 for OOPS. The preview square
// covers 10 to 19 both ways, so (15, 15) tells whether it is still there, while (100, 100) lies
// clear of it and shows which picture is on the canvas.
class UndoOops : public CanvasFixture {
protected:
    UndoOops() { setCanvas(plain(320, 256, kGrey)); }
    void pressUndo() { forms::sim::click(ui.Command12); }
    void pressOops() { forms::sim::click(ui.Command31); }
    void preview(gdi::COLORREF colour) { ui.Picture1.Line(10, 10, 19, 19, colour, forms::LineBox::BF); }
    // What a drop leaves: the before picture kept, the after picture on the canvas, OOPS white.
    void dropped(gdi::COLORREF before, gdi::COLORREF after)
    {
        // The after picture is on the canvas alone at this point. Image14 is filled when OOPS is
        // pressed and the canvas is about to be replaced, so a test that needs another after
        // picture has to set that slot itself.
        hold(ui.Image13, plain(320, 256, before));
        setCanvas(plain(320, 256, after));
        ui.Command31.setBackColor(pictavo::OopsShowingAfter);
    }
};

// The drag kind sends Undo into a short branch: it removes the preview, puts the Things controls
// back and empties the marked text. The timer and gRepeatHeld are left as they were, unlike in the
// ordinary Undo of the next test.
TEST_F(UndoOops, UndoWithAThingPendingOnlyEndsTheThing)
{
    state.canvas.gDragKind = pictavo::DragThing;
    state.canvas.gRepeatHeld = 1;
    state.canvas.gSelText = "CQ";
    ui.Timer2.setEnabled(true);
    ui.VScroll4.setVisible(true);
    ui.Combo1.setText("Box");
    preview(kRed);
    makePending();
    pressUndo();

    EXPECT_EQ(state.canvas.gDragKind, pictavo::DragNone);
    EXPECT_EQ(shownPixel(15, 15), kGrey);
    EXPECT_TRUE(setIsOff());
    EXPECT_EQ(ui.Combo1.Text(), "  Things");
    EXPECT_FALSE(ui.VScroll4.Visible());
    EXPECT_TRUE(state.canvas.gSelText.empty());
    EXPECT_TRUE(ui.Timer2.Enabled()) << "the Things branch ends before the timer";
    EXPECT_EQ(state.canvas.gRepeatHeld, 1);
}

// Two kinds of unset drawing must go: the red preview, which is just on screen, and the blue
// stroke, which is already in the image layer. Clearing the screen would remove the first but not
// the second.
TEST_F(UndoOops, UndoDropsTheUnsetItemAndResets)
{
    ui.Text1.setText("CQ DE TEST");
    state.canvas.gRepeatHeld = 1;
    state.canvas.gDirtyMinX = 5;
    state.canvas.gDragKind = pictavo::DragFskId;
    ui.Timer2.setEnabled(true);
    preview(kRed);
    // Freehand strokes sit in the persistent layer with persistence on.
    ui.Option8.setValue(true);
    // The red preview has to be drawn before this call, or it would enter the image layer too and
    // the test would no longer cover both kinds.
    persistenceOn(ui.Picture1);
    ui.Picture1.Line(40, 40, 49, 49, kBlue, forms::LineBox::BF);
    makePending();
    pressUndo();

    EXPECT_EQ(shownPixel(15, 15), kGrey);
    EXPECT_EQ(shownPixel(45, 45), kGrey);
    EXPECT_TRUE(setIsOff());
    EXPECT_EQ(state.canvas.gPendingText, "CQ DE TEST");
    // Undo puts the minimum back to 340, the same value a committed drawing leaves, so the two
    // paths must stay in step.
    EXPECT_EQ(state.canvas.gDirtyMinX, 340);
    EXPECT_EQ(state.canvas.gRepeatHeld, 0);
    EXPECT_FALSE(ui.Timer2.Enabled());
    EXPECT_EQ(state.canvas.gDragKind, pictavo::DragMainPicture);
    EXPECT_EQ(txPixel(15, 15), kBlack) << "Undo makes no TX copy";
}

// Three modes keep their picture in three different controls, and each case gives its control its
// own colour. The canvas itself is red, which is none of them, so the colour found afterwards
// names the control that was used.
TEST_F(UndoOops, UndoPutsBackTheKeptPictureOfItsMode)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        gdi::COLORREF restored;
        // Tells whether Undo reads Text1 into the pending text again. The repair case does not, so
        // the value set before the press must survive there.
        bool pendingTextRefreshed;
    };
    const Case cases[] = {
        {"a trial rendering in Text mode: the last commit from Image6",
         [&] {
             ui.Option1.setValue(true);
             state.tools.gTryState = 1;
             hold(ui.Image6, plain(320, 256, kBlue));
         },
         kBlue, true},
        {"a noise-line repair: the picture before it from Picture3",
         [&] {
             ui.Option8.setValue(true);
             ui.Label73.setBackColor(pictavo::ColourToolOn);
             ui.Picture3.setPicture(plain(320, 256, kGreen));
         },
         kGreen, false},
        {"a Follow Mouse trail: the backing copy from Picture2",
         [&] {
             ui.Option7.setValue(true);
             ui.Check18.setValue(forms::vbChecked);
             ui.Picture2.setPicture(plain(320, 256, kWhite));
         },
         kWhite, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setCanvas(plain(320, 256, kRed));
        // An earlier case leaves its switches on, and a leftover one could send Undo into the
        // wrong branch, so they are set back before arrange runs.
        ui.Option1.setValue(true);
        ui.Check18.setValue(forms::vbUnchecked);
        ui.Label73.setBackColor(pictavo::ColourToolOff);
        state.tools.gTryState = 0;
        ui.Text1.setText("new");
        c.arrange(); // Draw mode empties the pending text
        // Has to follow arrange, because choosing Draw mode there would empty the text and the
        // repair case could not find it unchanged.
        state.canvas.gPendingText = "old";
        preview(kBlack);
        makePending();
        pressUndo();
        EXPECT_EQ(shownPixel(15, 15), c.restored);
        EXPECT_EQ(basePixel(100, 100), c.restored);
        EXPECT_TRUE(setIsOff());
        EXPECT_EQ(state.canvas.gPendingText, c.pendingTextRefreshed ? "new" : "old");
    }
}

// Pixels of the button's face, inside its border, that stand out from its back colour: its caption.
int captionPixels(forms::CommandButton& button)
{
    const QImage shot = button.impl().widget()->grab().toImage();
    // Integer brightness from 0 to 255. Green weighs most and blue least: pure blue gives 29, so
    // blue on black would not count as readable.
    const auto luma = [](QColor c) { return (299 * c.red() + 587 * c.green() + 114 * c.blue()) / 1000; };
    // The point (3, 3) is just inside the border and is taken as the back colour, so the caption
    // must not reach that corner. The loops leave out the same three pixels on each side to keep
    // the border from being counted.
    const int back = luma(shot.pixelColor(3, 3));
    int count = 0;
    for (int y = 3; y < shot.height() - 3; ++y)
        for (int x = 3; x < shot.width() - 3; ++x)
            count += std::abs(luma(shot.pixelColor(x, y)) - back) > 100 ? 1 : 0;
    return count;
}

// The button's back colour changes with its state, so a caption in one fixed colour could vanish
// in one of them. A difference in brightness above 100 on more than 20 pixels counts as readable.
TEST_F(UndoOops, ReadableControlsOopsCaptionShowsInEveryState)
{
    EXPECT_GT(captionPixels(ui.Command31), 20) << "grey, no drop yet";
    dropped(kBlue, kRed);
    EXPECT_GT(captionPixels(ui.Command31), 20) << "white, the picture after the drop";
    pressOops();
    ASSERT_EQ(ui.Command31.BackColor(), pictavo::OopsShowingBefore);
    EXPECT_GT(captionPixels(ui.Command31), 20) << "black, the picture before the drop";
}

// The first press must save the red canvas into Image14 before blue replaces it, or the second
// press would have nothing to return to. Image6 and Picture2 follow each time because Undo
// restores from them in Text and Follow Mouse modes and would otherwise bring back the picture
// just left.
TEST_F(UndoOops, OopsTogglesBetweenThePicturesBeforeAndAfterTheDrop)
{
    useHeaderAlways(false, kGreen);
    dropped(kBlue, kRed);
    preview(kBlack);

    pressOops(); // white: shows the picture before the drop
    EXPECT_EQ(ui.Command31.BackColor(), pictavo::OopsShowingBefore);
    EXPECT_EQ(shownPixel(15, 15), kBlue);
    EXPECT_EQ(basePixel(100, 100), kBlue);
    EXPECT_EQ(pixelOf(ui.Image14.Picture(), 100, 100), kRed) << "the after picture is kept";
    EXPECT_EQ(pixelOf(ui.Image6.Picture(), 100, 100), kBlue);
    EXPECT_EQ(pixelOf(ui.Picture2.Picture(), 100, 100), kBlue);
    EXPECT_EQ(basePixel(100, 248), kGreen) << "the header goes onto the picture brought back";
    EXPECT_EQ(txPixel(100, 248), kGreen);

    pressOops(); // black: back to the picture after it
    EXPECT_EQ(ui.Command31.BackColor(), pictavo::OopsShowingAfter);
    EXPECT_EQ(basePixel(100, 100), kRed);
    EXPECT_EQ(pixelOf(ui.Image6.Picture(), 100, 100), kRed);
    EXPECT_EQ(pixelOf(ui.Picture2.Picture(), 100, 100), kRed);
    EXPECT_EQ(basePixel(100, 248), kGreen);
    EXPECT_EQ(txPixel(100, 100), kRed);
    EXPECT_TRUE(setIsOff());
}

// Both slots are filled on purpose with colours other than the canvas grey. With the button
// unarmed neither may be used, so blue or green at (100, 100) would show a wrong restore.
TEST_F(UndoOops, OopsBeforeAnyDropOnlyResets)
{
    useHeaderAlways(false, kGreen);
    setCanvas(plain(320, 256, kGrey));
    hold(ui.Image13, plain(320, 256, kBlue));
    hold(ui.Image14, plain(320, 256, kGreen));
    state.canvas.gRotateSteps = 0.39;
    ui.Label32.setBackColor(pictavo::ColourToolOff);
    preview(kBlack);
    makePending();
    pressOops();

    EXPECT_EQ(ui.Command31.BackColor(), pictavo::OopsUnarmed);
    EXPECT_EQ(shownPixel(15, 15), kGrey);
    EXPECT_EQ(basePixel(100, 100), kGrey);
    EXPECT_TRUE(setIsOff());
    EXPECT_EQ(state.canvas.gRotateSteps, 0);
    EXPECT_EQ(basePixel(100, 248), kGrey) << "no header is painted";
}

// The first press turns OOPS black, and in that state a commit goes into Image13. At (55, 55) the
// next two presses must therefore show red from the after slot and then the green drawing, with
// blue still around it.
TEST_F(UndoOops, ACommitWhileTheBeforePictureIsShownGoesToTheBeforeSlot)
{
    dropped(kBlue, kRed);
    pressOops(); // before picture shown, OOPS black
    // A drawing committed over the before picture.
    ui.Option8.setValue(true);
    persistenceOn(ui.Picture1);
    ui.Picture1.Line(50, 50, 59, 59, kGreen, forms::LineBox::BF);
    makePending();
    forms::sim::click(ui.Command47);
    EXPECT_EQ(pixelOf(ui.Image13.Picture(), 55, 55), kGreen);

    pressOops(); // the last after picture again
    EXPECT_EQ(basePixel(55, 55), kRed);
    pressOops(); // and the committed one
    EXPECT_EQ(basePixel(55, 55), kGreen);
    EXPECT_EQ(basePixel(100, 100), kBlue);
}

// Three colours tell the sources apart: blue before the drop, red on the canvas, green in the
// after slot. OOPS is white and would normally show blue and turn black, but with Label32 on it
// must show green and stay white.
TEST_F(UndoOops, OopsWithPatFilOnOnlyRestoresTheAfterSlot)
{
    dropped(kBlue, kRed);
    hold(ui.Image14, plain(320, 256, kGreen));
    ui.Label32.setBackColor(pictavo::ColourToolOn);
    state.canvas.gSelText = "CQ";
    makePending();
    pressOops();
    EXPECT_EQ(basePixel(100, 100), kGreen);
    EXPECT_EQ(ui.Label32.BackColor(), pictavo::ColourToolOn);
    EXPECT_EQ(ui.Command31.BackColor(), pictavo::OopsShowingAfter);
    EXPECT_EQ(ui.Command47.BackColor(), pictavo::ColourToolOn) << "no Undo ran";
    EXPECT_TRUE(state.canvas.gSelText.empty());
}

// One window is open per case, so each of the three conditions is proved to block OOPS by itself.
// The marked text is the exception to the test's name: it is emptied even though the press is
// otherwise ignored.
TEST_F(UndoOops, OopsWhileAHeaderMakerOrTheProcessingPanelIsOpenChangesNothing)
{
    struct Case {
        const char* name;
        std::function<void(bool)> open;
    };
    const Case cases[] = {
        {"32-line header maker", [&](bool on) { ui.makeheader.setChecked(on); }},
        {"16-line header maker", [&](bool on) { ui.makeheader16.setChecked(on); }},
        {"processing panel", [&](bool on) { ui.Frame9.setVisible(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dropped(kBlue, kRed);
        preview(kBlack);
        makePending();
        state.canvas.gSelText = "CQ";
        c.open(true);
        pressOops();
        // Closed again before the next pass, so that a later case cannot pass merely because an
        // earlier window is still open.
        c.open(false);
        EXPECT_EQ(shownPixel(15, 15), kBlack);
        EXPECT_EQ(basePixel(100, 100), kRed);
        EXPECT_EQ(ui.Command31.BackColor(), pictavo::OopsShowingAfter);
        EXPECT_EQ(ui.Command47.BackColor(), pictavo::ColourToolOn);
        EXPECT_TRUE(state.canvas.gSelText.empty());
    }
}

} // namespace
} // namespace canvas_test
