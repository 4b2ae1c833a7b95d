// Make overlay: the object inside a freehand outline is cut out, centred on the canvas, on the
// near-black key colour that the overlay composites leave out.

#include <algorithm>
#include <cstdint>

#include "canvas/canvas.h"
#include "common/step_guard.h"
#include "picture/canvas_model.h"
#include "windows/form_main.h"

namespace pictavo {

using namespace canvas_ops;

namespace {
// The cut is made by two floods: the first joins everything outside the outline into one colour,
// the second turns that colour into the key. In between, the dirty box is copied from Picture1 to
// the middle of a plain sheet in Picture2, which then becomes the canvas. Each step reads the
// pixels left by the one before, so their order matters. The result ends up in Image6 as the
// working copy.
constexpr gdi::COLORREF kOverlayKey = 0x010101;
} // namespace

bool Canvas::dirtyBoxEmpty() const { return s_.gDirtyMaxX < s_.gDirtyMinX || s_.gDirtyMaxY < s_.gDirtyMinY; }

void Canvas::Label30_MouseDown()
{
    // Without a drawn outline there is nothing to cut out.
    if (!c_.Option8.Value() || !main_.setArmed() || dirtyBoxEmpty()) {
        picture_.focusBack();
        return;
    }
    if (s_.gDragKind == DragThing) {
        Command47_Click();
        c_.Command47.setBackColor(ColourToolOn);
    }
    const gdi::COLORREF outline = currentDrawingColour();
    skipOnError([&] { persistenceOn(c_.Picture1); });
    skipOnError([&] { persistenceOn(c_.Picture2); });
    skipOnError([&] {
        c_.Picture1.setFillColor(outline);
        c_.Picture1.setFillStyle(forms::vbFSSolid);
        // The fill spreads from the corner until it meets the outline colour, so the outline has
        // to be closed: through a gap the fill would run into the object.
        gdi::FloodFill(c_.Picture1.hDC(), 0, 0, outline);
    });
    skipOnError([&] { makePermanent(c_.Picture1); });
    skipOnError([&] {
        // The sheet takes the colour the flood left in the corner, so sheet and surroundings form
        // one surface for the second flood.
        const auto corner = static_cast<forms::Colour>(c_.Picture1.Point(0, 0));
        c_.Picture2.Line(0, 0, kCanvasWidth + 20, kCanvasHeight, corner, forms::LineBox::BF);
    });
    skipOnError([&] {
        // The dirty box is clipped to the canvas: no copy reaches outside it.
        const int left = std::max(0, s_.gDirtyMinX);
        const int top = std::max(0, s_.gDirtyMinY);
        const int width = std::min(kCanvasWidth, s_.gDirtyMaxX) - left;
        const int height = std::min(kCanvasHeight, s_.gDirtyMaxY) - top;
        if (width <= 0 || height <= 0)
            return;
        const auto w = static_cast<float>(width);
        const auto h = static_cast<float>(height);
        // On a 320 by 256 canvas, a box from (40, 60) to (140, 120) is 100 by 60 and lands at
        // (110, 98).
        c_.Picture2.PaintPicture(c_.Picture1.Picture(), kCanvasWidth / 2.0f - w / 2, kCanvasHeight / 2.0f - h / 2, w, h,
                                 static_cast<float>(left), static_cast<float>(top), w, h);
    });
    skipOnError([&] { setPictureFrom(c_.Picture1, c_.Picture2.Image()); });
    skipOnError([&] { makePermanent(c_.Picture1); });
    skipOnError([&] {
        persistenceOn(c_.Picture1);
        c_.Picture1.setFillColor(kOverlayKey);
        c_.Picture1.setFillStyle(forms::vbFSSolid);
        const auto surface = static_cast<gdi::COLORREF>(c_.Picture1.Point(0, 0));
        // Just the area connected to the corner changes; a patch of the same colour enclosed by
        // the object keeps it.
        gdi::ExtFloodFill(c_.Picture1.hDC(), 0, 0, surface, gdi::FLOODFILLSURFACE);
    });
    skipOnError([&] { persistenceOff(c_.Picture1); });
    skipOnError([&] { persistenceOff(c_.Picture2); });
    skipOnError([&] { makePermanent(c_.Picture1); });
    skipOnError([&] { hold(c_.Image6, c_.Picture1.Image()); });
    c_.Label30.setBackColor(ColourToolOff);
    picture_.setOff();
    picture_.focusBack();
}

} // namespace pictavo
