// The call sign and the received FSK identification dropped on the canvas: the text waits at the
// drop point for SET, drawn like typed text in the current font, colour and style.

#include "canvas/canvas.h"
#include "common/tool_colours.h"
#include "windows/form_main.h"

namespace pictavo {

void Canvas::dropCallSign(float x, float y) { dropText(c_.Text3, c_.Text3.Text(), x, y); }

void Canvas::dropFskId(float x, float y) { dropText(c_.Label56, c_.Label56.Caption(), x, y); }

void Canvas::dropText(forms::Control& source, const std::string& text, float x, float y)
{
    source.setDragIcon(c_.Command12.DragIcon());
    c_.Command47.setBackColor(ColourToolOn);
    s_.gPendingText = text;
    placeText(x, y);
    addTextEffects();
    tryStyleAgain();
    // The TX picture keeps the committed canvas: the text reaches it with SET.
    picture_.copyCanvasToTx();
}

void Canvas::tryStyleAgain()
{
    if (main_.setArmed() && app_.tools.gTryState == 1 && c_.Option1.Value())
        tools_.Label36_Click();
}

} // namespace pictavo
