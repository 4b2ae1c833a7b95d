// A click into the canvas in Text mode places the pending text there.

#include "canvas/canvas.h"
#include "canvas/canvas_model.h"

namespace pictavo {

using namespace canvas_ops;

void Canvas::Picture1_MouseDown(int button, int, float x, float y)
{
    // The other tools of the canvas mouse (shapes, fills, crop, drawing, items) are not built yet.
    if (!c_.Option1.Value() || button != forms::vbLeftButton || c_.Label32.BackColor() == ColourToolOn)
        return;
    if (s_.gTryState == 1)
        setPictureFrom(c_.Picture1, c_.Image6.Picture());   // the picture before the trial rendering
    s_.gDragStrip = StripNone;
    c_.Command47.setBackColor(ColourToolOn);
    s_.gPendingText = c_.Text1.Text();
    if (s_.gDragKind == DragCallSign)
        s_.gPendingText = c_.Text3.Text();
    else if (s_.gDragKind == DragFskId)
        s_.gPendingText = c_.Label56.Caption();
    clear(c_.Picture1);
    c_.Picture1.setCurrentX(x);
    c_.Picture1.setCurrentY(y);
    s_.gTextX = x;
    s_.gTextY = y;
    tools_.DrawTextBlock();
}

} // namespace pictavo
