// OOPS switches between the pictures before and after the last drop.

#include "canvas/canvas.h"
#include "picture/canvas_model.h"
#include "windows/form_main.h"

namespace pictavo {

using namespace canvas_ops;

// The button's colour is the state that decides which stored picture comes next: Image13 is the
// one before, Image14 the one after. Pending drags, repeats and rotation are ended first, so
// nothing half placed is carried across the switch. With PatFil on, Image14 is put back and the
// state stays as it was.
void Canvas::Command31_Click()
{
    s_.gSelText.clear();
    if (main_.patFilOn()) {
        setPictureFrom(c_.Picture1, c_.Image14.Picture());
        picture_.focusBack();
        return;
    }
    if (main_.headerMakerOpen())
        return;
    if (main_.processingPanelOpen()) {
        picture_.focusBack();
        return;
    }

    s_.gRepeatHeld = 0;
    c_.Timer2.setEnabled(false);
    s_.gRotateSteps = 0;
    clear(c_.Picture1);
    picture_.endCallSignDrag();
    picture_.setOff();
    c_.Label32.setBackColor(ColourToolOff);
    picture_.Command12_Click();

    const forms::Colour state = c_.Command31.BackColor();
    if (state == OopsShowingBefore) {
        c_.Command31.setBackColor(OopsShowingAfter);
        showOopsPicture(c_.Image14);
    } else if (state == OopsShowingAfter) {
        // The canvas has to be saved before Image13 replaces it, so the next press can bring it
        // back.
        hold(c_.Image14, c_.Picture1.Picture());
        c_.Command31.setBackColor(OopsShowingBefore);
        showOopsPicture(c_.Image13);
    }
}

void Canvas::showOopsPicture(const forms::ImageBox& stored)
{
    setPictureFrom(c_.Picture1, stored.Picture());
    headers_.ShowHeaders();
    // The working copy and Picture2 follow, so later redraws start from the picture now shown.
    hold(c_.Image6, stored.Picture());
    hold(c_.Picture2, c_.Image6.Picture());
    picture_.focusBack();
}

} // namespace pictavo
