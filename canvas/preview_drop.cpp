// The enlarged preview: the canvas dropped on itself, or a thumbnail pressed with the right
// button, drawn by the engine into the preview panel.

#include "canvas/canvas.h"
#include "picture/engine_pictures.h"

namespace pictavo {

void Canvas::showEnlargedPreview()
{
    if (!engine_pictures::showEnlargedInPanel(hvx_, c_.Picture21, c_.Picture1.Picture()))
        picture_.focusBack();
}

} // namespace pictavo
