// The drag icons a drag shows over the canvas, by what is dragged and the fill tools: the fill
// pointer, the text look, the drop look on entering and the carry look on leaving.

#include <vector>

#include "canvas_fixture.h"
#include "platform/forms/simulation.h"

namespace canvas_test {
namespace {

namespace sim = forms::sim;

// Each look is known by the control that carries it: the fill pointer is the mouse icon of
// Picture1, the drop look the drag icon of Dir1 and the carry look that of Drive1. The helpers
// compare a source's drag icon with these, so no test names an icon of its own. The tests drag a
// source over the canvas and off it, then read which look the source has.
class DragFeedback : public CanvasFixture {
protected:
    DragFeedback()
    {
        sim::click(ui.Option1);
        setCanvas(plain(320, 256, kGrey));
        for (forms::ImageBox* box : thumbnails())
            box->setPicture(plain(32, 32, kRed));
    }
    std::vector<forms::ImageBox*> thumbnails()
    {
        return {&window.Image2, &window.Image3, &window.Image4,  &window.Image5,
                &window.Image8, &window.Image9, &window.Image10, &window.Image11};
    }
    std::vector<forms::Label*> colourButtons()
    {
        return {&window.Label1, &window.Label2, &window.Label3, &window.Label4,  &window.Label5,  &window.Label6,
                &window.Label7, &window.Label8, &window.Label9, &window.Label10, &window.Label11, &window.Label12};
    }
    bool shows(const forms::Control& c, const forms::Picture& icon) const { return c.DragIcon().sameAs(icon); }
    bool isFillPointer(const forms::Control& c) const { return shows(c, ui.Picture1.MouseIcon()); }
    bool isRelease(const forms::Control& c) const { return shows(c, window.Dir1.DragIcon()); }
    bool isCarry(const forms::Control& c) const { return shows(c, window.Drive1.DragIcon()); }
    // Over the canvas and off it again, onto a control that gives no feedback of its own.
    void enterAndLeave() { sim::dragOver(ui.Picture1, 50, 50); }
    void leave() { sim::dragOver(window.Label13, 2, 2); }
};

TEST_F(DragFeedback, TheFillToolsGiveTheirSourcesTheFillPointer)
{
    // Thumbnails and colour buttons have separate expectations because ColFill gives the fill
    // pointer to the buttons alone, while PatFil gives it to both.
    struct Case {
        const char* name;
        forms::Label* tool;
        bool thumbnails;
        bool buttons;
    };
    const Case cases[] = {
        {"PatFil", &ui.Label32, true, true},
        {"ColFill", &ui.Label38, false, true},
        {"neither", nullptr, false, false},
    };
    for (const Case& c : cases) {
        // Emptied for each case, since the icons outlive a drag: the fill pointers set under
        // PatFil would otherwise still be there in the cases that expect none.
        for (forms::ImageBox* box : thumbnails())
            box->setDragIcon(forms::Picture());
        for (forms::Label* button : colourButtons())
            button->setDragIcon(forms::Picture());
        // Both tools go off first because the cases share one fixture. PatFil from the first case
        // would otherwise still be on in the second.
        ui.Label32.setBackColor(pictavo::ColourToolOff);
        ui.Label38.setBackColor(pictavo::ColourToolOff);
        if (c.tool)
            c.tool->setBackColor(pictavo::ColourToolOn);

        // Started with Drag and not with a simulated press, as a saved thumbnail's press ends
        // ColFill. One source is dragged, yet the checks below cover every thumbnail and button.
        window.Image9.Drag(forms::vbBeginDrag);
        sim::dragOver(ui.Picture1, 50, 50);
        // The first call enters the canvas and this one moves within it, so the looks must survive
        // a further move.
        sim::dragOver(ui.Picture1, 60, 50);
        for (forms::ImageBox* box : thumbnails())
            EXPECT_EQ(isFillPointer(*box), c.thumbnails) << c.name << " " << box->Name();
        for (forms::Label* button : colourButtons())
            EXPECT_EQ(isFillPointer(*button), c.buttons) << c.name << " " << button->Name();
        window.Image9.Drag(forms::vbDragCancel);
    }
}

TEST_F(DragFeedback, APictureShowsTheDropLookOverTheCanvasAndTheCarryLookOffIt)
{
    // The press alone starts the drag and sets the carry look; no Drag call is needed here.
    sim::mouseDown(window.Image3, forms::vbLeftButton, 0, 2, 2);
    ASSERT_TRUE(isCarry(window.Image3));
    sim::dragOver(ui.Picture1, 50, 50);
    EXPECT_TRUE(isRelease(window.Image3));
    sim::dragOver(ui.Picture1, 70, 50);
    EXPECT_TRUE(isRelease(window.Image3)) << "moving over changes nothing";
    leave();
    EXPECT_TRUE(isCarry(window.Image3));
    window.Image3.Drag(forms::vbDragCancel);
}

TEST_F(DragFeedback, TheCallSignShowsTheTextLookOverTheCanvasAndItsRestLookAfter)
{
    ui.Text3.setText("DL1ABC");
    sim::mouseDown(ui.Text3, forms::vbLeftButton, 0, 2, 2);
    sim::dragOver(ui.Picture1, 50, 50);
    EXPECT_TRUE(shows(ui.Text3, window.Text4.DragIcon()));
    leave();
    // The call sign does not go back to the carry look as a picture does: its look off the canvas
    // is the drag icon of Command12.
    EXPECT_TRUE(shows(ui.Text3, ui.Command12.DragIcon()));
    ui.Text3.Drag(forms::vbDragCancel);
}

TEST_F(DragFeedback, AStripInFlightSwitchesTheStripsLookWhateverKindIsRecorded)
{
    // Kind 3 belongs to Image3 and strip 8 to Picture8. With both recorded, the strip number must
    // decide whose icon changes.
    state.canvas.gDragKind = 3;
    // Left empty so that any icon written to Image3 by mistake shows up below.
    window.Image3.setDragIcon(forms::Picture());
    state.canvas.gDragStrip = 8;
    window.Picture8.setDragIcon(window.Drive1.DragIcon());
    window.Picture8.Drag(forms::vbBeginDrag);
    sim::dragOver(ui.Picture1, 50, 50);
    EXPECT_TRUE(isRelease(window.Picture8));
    EXPECT_FALSE(window.Image3.DragIcon()) << "the recorded kind's source is left alone";
    leave();
    EXPECT_TRUE(isCarry(window.Picture8));
    window.Picture8.Drag(forms::vbDragCancel);
}

TEST_F(DragFeedback, TheCanvasDraggedOverItselfShowsTheCarryLookOnceItMoves)
{
    sim::mouseDown(ui.Picture1, forms::vbRightButton, 0, 100, 100);
    // The press point itself comes first; the carry look is checked only after the move ten pixels
    // to the right.
    sim::dragOver(ui.Picture1, 100, 100);
    sim::dragOver(ui.Picture1, 110, 100);
    EXPECT_TRUE(isCarry(ui.Picture1));
    ui.Picture1.Drag(forms::vbDragCancel);
}

TEST_F(DragFeedback, OnlyAStripSlotsNumberSwitchesAStripsLook)
{
    forms::PictureBox* const slots[] = {&window.Picture4,  &window.Picture5,  &window.Picture6,
                                        &window.Picture7,  &window.Picture8,  &window.Picture9,
                                        &window.Picture10, &window.Picture11, &window.Picture12};
    // No strip, the number just below the first slot and the number just past the last: valid
    // slots run from 4 to 12.
    for (const int strip : {0, 3, 13}) {
        for (forms::PictureBox* slot : slots)
            slot->setDragIcon(forms::Picture());
        state.canvas.gDragStrip = strip;
        // The two handlers are called directly, without a drag, so the recorded strip number is
        // all they have to go by.
        headers.headericonon();
        headers.headericonoff();
        for (forms::PictureBox* slot : slots)
            EXPECT_FALSE(slot->DragIcon()) << strip << " " << slot->Name();
    }
    // The last valid number must reach Picture12 and not its neighbour, which shows that the
    // number is matched to the slot without an offset.
    state.canvas.gDragStrip = 12;
    headers.headericonon();
    EXPECT_TRUE(isRelease(window.Picture12));
    EXPECT_FALSE(window.Picture11.DragIcon());
}

} // namespace
} // namespace canvas_test
