// Drop rules still being built; each moves to its own file when it is. This file goes then.
#include "canvas/canvas.h"

namespace pictavo {

void Canvas::dropItemPlacement(float, float) {}
void Canvas::dropInPlainMode(float, float) {}
bool Canvas::libraryDropWithCrop() { return false; }

} // namespace pictavo
