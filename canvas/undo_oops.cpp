// Undo discards the pending item; OOPS switches between the pictures before and after the last drop.

#include "canvas/canvas.h"
#include "canvas/canvas_model.h"

namespace pictavo {
namespace {

using namespace canvas_ops;

constexpr const char* kThingsCaption = "  Things";

} // namespace

void Canvas::Command12_Click()
{
    c_.Picture1.setMousePointer(forms::vbDefault);
    s_.gSelText.clear();

    // A thing drag is undone on its own and returns before the timer, the dirty box and the
    // pending text are touched.
    if (s_.gDragKind == DragThing) {
        s_.gDragKind = DragNone;
        c_.VScroll4.setVisible(false);
        clear(c_.Picture1);
        setOff();
        c_.Combo1.setText(kThingsCaption);
        focusBack();
        return;
    }

    s_.gRepeatHeld = 0;
    c_.Timer2.setEnabled(false);
    endCallSignDrag();
    if (c_.Option1.Value() && s_.gTryState == 1)
        setPictureFrom(c_.Picture1, c_.Image6.Picture()); // the picture before the trial rendering
    s_.resetDirtyBox();

    // Tested before setOff, because the condition asks whether SET is red.
    const bool noiseRepairPending = c_.Label73.BackColor() == ColourToolOn && setIsRed() && c_.Option8.Value();
    if (noiseRepairPending) {
        setPictureFrom(c_.Picture1, c_.Picture3.Picture()); // the picture before the repair
        c_.Picture1.setMousePointer(forms::vbDefault);
        setOff();
        return;
    }

    clear(c_.Picture1);
    setOff();
    // A dropped call sign or FSK text is forgotten here; what is typed in Text1 is pending again.
    s_.gPendingText = c_.Text1.Text();
    if (c_.Check18.Value() == forms::vbChecked && c_.Option7.Value())
        setPictureFrom(c_.Picture1, c_.Picture2.Picture()); // the canvas before the Follow Mouse trail
}

void Canvas::Command31_Click()
{
    s_.gSelText.clear();
    // While Label32 is on, OOPS brings back Image14 and leaves its own button's colour alone.
    if (c_.Label32.BackColor() == ColourToolOn) {
        setPictureFrom(c_.Picture1, c_.Image14.Picture());
        focusBack();
        return;
    }
    if (headerMakerOpen())
        return;
    if (c_.Frame9.Visible()) {
        focusBack();
        return;
    }

    s_.gRepeatHeld = 0;
    c_.Timer2.setEnabled(false);
    s_.gRotateSteps = 0;
    clear(c_.Picture1);
    endCallSignDrag();
    setOff();
    c_.Label32.setBackColor(ColourToolOff);
    // Undo comes first so that no pending item gets into the picture kept below for the way back.
    Command12_Click();

    const forms::Colour state = c_.Command31.BackColor();
    if (state == OopsShowingBefore) {
        c_.Command31.setBackColor(OopsShowingAfter);
        showOopsPicture(c_.Image14);
    } else if (state == OopsShowingAfter) {
        // The canvas is saved to Image14 before Image13 replaces it; without this the next press
        // could not return to it.
        hold(c_.Image14, c_.Picture1.Picture());
        c_.Command31.setBackColor(OopsShowingBefore);
        showOopsPicture(c_.Image13);
    }
}

// Image6 and Picture2 are loaded as well, so that tools working from them start from the picture
// now shown.
void Canvas::showOopsPicture(const forms::ImageBox& stored)
{
    setPictureFrom(c_.Picture1, stored.Picture());
    headers_.ShowHeaders();
    hold(c_.Image6, stored.Picture());
    hold(c_.Picture2, c_.Image6.Picture());
    focusBack();
}

} // namespace pictavo
