// A header strip dropped on the canvas: painted across the top, or across the bottom for a drop
// from row 200 down, committed at once and remembered for the automatic header.

#include <optional>

#include "canvas/canvas.h"
#include "common/step_guard.h"
#include "picture/canvas_model.h"

namespace pictavo {

using namespace canvas_ops;

namespace {
constexpr float kBottomPlaceFromY = 200;
} // namespace

void Canvas::dropHeaderStrip(float, float y)
{
    const int strip = s_.gDragStrip;
    const int index = y < kBottomPlaceFromY ? strip : strip + kBottomHeaderOffset;
    skipOnError([&] { hold(c_.Image13, c_.Picture1.Image()); });
    skipOnError([&] { persistenceOn(c_.Picture1); });
    skipOnError([&] { picture_.Command12_Click(); });
    const forms::PictureBox* slot = HeaderStripSlot(main_, strip);
    const std::optional<HeaderPlace> place = HeaderPlaceOf(index);
    if (slot && place) {
        headers_.chooseHeader(index);
        // The strip is the slot's picture; a slot never filled paints nothing.
        skipOnError([&] {
            paintPicture(c_.Picture1, slot->Picture(), 0, static_cast<float>(place->top), kCanvasWidth,
                         static_cast<float>(place->height));
        });
    }
    skipOnError([&] { persistenceOff(c_.Picture1); });
    skipOnError([&] { makePermanent(c_.Picture1); });
    skipOnError([&] { picture_.copyCanvasToTx(); });
    skipOnError([&] { hold(c_.Image6, c_.Picture1.Image()); });
    s_.gDragStrip = StripNone;
}

} // namespace pictavo
