// Drop rules still being built; each moves to its own file when it is. This file goes then.
#include "canvas/canvas.h"

namespace pictavo {

void Canvas::dropCallSign(float, float) {}
void Canvas::dropFskId(float, float) {}
void Canvas::showEnlargedPreview() {}
void Canvas::dropHeaderStrip(float, float) {}
void Canvas::dropColourFill(float, float) {}
void Canvas::dropPatternFill(float, float) {}

} // namespace pictavo
