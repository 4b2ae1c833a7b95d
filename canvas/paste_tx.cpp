// Paste TX: the clipboard's picture over the whole canvas in Text and Draw mode, or as the pending
// item centred on the canvas in Overlays and Pic in Pic mode.

#include "canvas/canvas.h"
#include "common/step_guard.h"
#include "picture/canvas_model.h"
#include "platform/forms/clipboard.h"
#include "platform/forms/dialogs.h"

namespace pictavo {

using namespace canvas_ops;

namespace {
// The clipboard is read once into Picture3 as a test and again for the real target. After the
// test, Command22_Click saves the canvas for OOPS and the mode chooses the path. pasteAsItem
// leaves a preview waiting for SET, while pasteOverCanvas stretches the picture over the canvas
// and commits it.
forms::Picture clipboardPicture() { return forms::Picture::adoptBitmap(forms::Clipboard::GetData()); }
} // namespace

void Canvas::Command22_Click()
{
    // Picture3 is emptied first: if the read fails, a picture from an earlier paste would
    // otherwise pass the test below.
    skipOnError([&] { c_.Picture3.setPicture(forms::Picture{}); });
    skipOnError([&] { c_.Picture3.setPicture(clipboardPicture()); });
    if (!c_.Picture3.Picture()) {
        forms::MsgBox("Nothing in Clipboard.", forms::vbOKOnly);
        picture_.focusBack();
        return;
    }
    picture_.focusBack();
    s_.gRotateSteps = 0;
    // This has to come before either path clears or replaces the canvas.
    skipOnError([&] { hold(c_.Image13, c_.Picture1.Image()); });
    if (c_.Option7.Value() || c_.Option6.Value())
        pasteAsItem();
    else
        pasteOverCanvas();
}

void Canvas::pasteAsItem()
{
    s_.gDragKind = DragNone;
    // A frame placed before is no longer what SET commits: the pasted overlay is.
    s_.gOverlayPlaced = 0;
    skipOnError([&] { clear(c_.Picture1); });
    skipOnError([&] { persistenceOn(c_.Picture2); });
    skipOnError([&] { c_.Image6.setPicture(clipboardPicture()); });
    skipOnError([&] {
        // Picture2 gets a canvas-sized version, from which resizePicture draws the Pic in Pic item
        // later.
        paintPicture(c_.Picture2, c_.Image6.Picture(), 0, 0, static_cast<float>(kCanvasWidth),
                     static_cast<float>(kCanvasHeight));
    });
    skipOnError([&] { makePermanent(c_.Picture2); });
    skipOnError([&] { persistenceOff(c_.Picture2); });
    c_.Command47.setBackColor(ColourToolOn);
    s_.gTextX = kCanvasWidth / 2.0f - s_.gPasteSize / 2;
    // The height is 4/5 of the size, so half of it is 2/5: size 100 on a 320 by 256 canvas starts
    // at (110, 88).
    s_.gTextY = kCanvasHeight / 2.0f - s_.gPasteSize * 2 / 5;
    skipOnError([&] {
        if (c_.Option7.Value())
            paintPicture(c_.Picture1, c_.Image6.Picture(), s_.gTextX, s_.gTextY, s_.gPasteSize, s_.gPasteSize * 4 / 5);
        else
            picture_.turntransparent();
    });
}

void Canvas::pasteOverCanvas()
{
    skipOnError([&] { c_.Picture1.setVisible(false); });
    skipOnError([&] { clear(c_.Picture1); });
    skipOnError([&] { setPictureFrom(c_.Picture1, clipboardPicture()); });
    skipOnError([&] { persistenceOn(c_.Picture1); });
    skipOnError([&] {
        // The source is copied because the same picture box is about to be painted over.
        const forms::Picture pasted = c_.Picture1.Picture().copy();
        paintPicture(c_.Picture1, pasted, 0, 0, static_cast<float>(kCanvasWidth), static_cast<float>(kCanvasHeight));
    });
    skipOnError([&] { makePermanent(c_.Picture1); });
    skipOnError([&] { persistenceOff(c_.Picture1); });
    // As a step of its own this runs even when a paint step fails, so the canvas does not stay
    // hidden.
    skipOnError([&] { c_.Picture1.setVisible(true); });
    picture_.setOff();
    skipOnError([&] { hold(c_.Image6, c_.Picture1.Picture()); });
}

} // namespace pictavo
