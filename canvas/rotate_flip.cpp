// The rotate buttons hand one step to the text tools' rotation; the flip buttons mirror the pending
// picture item or the whole canvas and then draw a rotation made before over again.

#include "canvas/canvas.h"
#include "picture/canvas_model.h"
#include "picture/pixel_rotation.h"
#include "windows/form_main.h"

namespace pictavo {

using namespace canvas_ops;

namespace {
// The mirror rectangles of a flip: from the far corner back over the canvas.
struct MirrorRect {
    float left, top, width, height;
};
// Top is the canvas height and the height is negative, so the first source row lands at the bottom
// edge and the rows run upwards from there.
constexpr MirrorRect kUpsideDown{0, kCanvasHeight, kCanvasWidth, -kCanvasHeight};
constexpr MirrorRect kLeftToRight{kCanvasWidth, 0, -kCanvasWidth, kCanvasHeight};

void paintMirrored(forms::PictureBox& box, const forms::Picture& picture, const MirrorRect& r)
{
    paintPicture(box, picture, r.left, r.top, r.width, r.height);
}
} // namespace

void Canvas::Command44_MouseDown()
{
    holdRepeatButton();
    tools_.rotateclockwise();
}

void Canvas::Command46_MouseDown()
{
    holdRepeatButton();
    tools_.rotateanticlockwise();
}

// Both rotate buttons come here before they turn anything, so the held flag is set and Timer2
// stopped before the rotation is drawn.
void Canvas::holdRepeatButton()
{
    s_.gRepeatHeld = 1;
    c_.Timer2.setEnabled(false);
}

void Canvas::releaseRepeatButton()
{
    s_.gRepeatHeld = 0;
    // Timer2 runs again only in Text mode; with another tool selected it stays stopped.
    if (c_.Option1.Value())
        c_.Timer2.setEnabled(true);
}

void Canvas::Command28_MouseDown() { flip(kUpsideDown.left, kUpsideDown.top, kUpsideDown.width, kUpsideDown.height); }

void Canvas::Command29_MouseDown()
{
    flip(kLeftToRight.left, kLeftToRight.top, kLeftToRight.width, kLeftToRight.height);
}

void Canvas::flip(float left, float top, float width, float height)
{
    const MirrorRect mirror{left, top, width, height};
    // In picture-in-picture mode, Follow Mouse (Check18) and four-in-one (Check19) refuse the
    // flip: the focus goes back and nothing else changes, not even Label24.
    if (c_.Option7.Value() && (c_.Check18.Value() == forms::vbChecked || c_.Check19.Value() == forms::vbChecked)) {
        picture_.focusBack();
        return;
    }
    c_.Label24.setBackColor(ColourToolOff);
    if (main_.processingPanelOpen()) {
        tools_.Command38_Click();
        return;
    }
    // An armed overlay or picture item is mirrored on its own; the canvas only gets a fresh
    // drawing of it, which still waits for SET.
    if (main_.setArmed() && (c_.Option6.Value() || c_.Option7.Value())) {
        clear(c_.Picture1);
        persistenceOn(c_.Picture2);
        setPictureFrom(c_.Picture2, c_.Image6.Picture());
        paintMirrored(c_.Picture2, c_.Image6.Picture(), mirror);
        // Image6 is both source and result, so it is replaced only after the mirrored drawing is
        // finished in Picture2, which then loads it as its own picture.
        hold(c_.Image6, c_.Picture2.Image());
        setPictureFrom(c_.Picture2, c_.Image6.Picture());
        persistenceOff(c_.Picture2);
        if (c_.Option7.Value())
            paintPicture(c_.Picture1, c_.Image6.Picture(), s_.gTextX, s_.gTextY, s_.gPasteSize, s_.gPasteSize * 4 / 5);
        catchUpRotation();
        if (c_.Option6.Value())
            picture_.turntransparent();
        picture_.focusBack();
        return;
    }
    if (main_.setArmed()) {
        picture_.focusBack();
        return;
    }
    persistenceOn(c_.Picture3);
    paintMirrored(c_.Picture3, c_.Image6.Picture(), mirror);
    makePermanent(c_.Picture3);
    hold(c_.Image6, c_.Picture3.Image());
    persistenceOff(c_.Picture3);
    // After a rotation only Image6 has been mirrored; the rotation is drawn again and the
    // mirroring of the canvas below is left out.
    if (s_.gActionCode == ActionRotatedCw || s_.gActionCode == ActionRotatedCcw) {
        catchUpRotation();
        picture_.focusBack();
        return;
    }
    persistenceOn(c_.Picture1);
    // The copy keeps the source apart from the box being painted, which is the same one.
    const forms::Picture before = c_.Picture1.Picture().copy();
    paintMirrored(c_.Picture1, before, mirror);
    makePermanent(c_.Picture1);
    persistenceOff(c_.Picture1);
    hold(c_.Image6, c_.Picture1.Image());
    picture_.focusBack();
}

void Canvas::catchUpRotation()
{
    if (s_.gActionCode == ActionRotatedCw) {
        s_.gRotateSteps -= kRotateStep;
        tools_.rotateclockwise();
    }
    if (s_.gActionCode == ActionRotatedCcw) {
        s_.gRotateSteps += kRotateStep;
        tools_.rotateclockwise();
    }
}

} // namespace pictavo
