// The floating overlay: Picture2 scaled into Picture22 and drawn colour-keyed on the canvas.

#include <cmath>

#include "canvas/canvas.h"
#include "canvas/canvas_model.h"
#include "canvas/engine_pictures.h"
#include "platform/forms/surface.h"

namespace pictavo {
namespace {

using namespace canvas_ops;

// Sizes of the canvas Parts are pixels; a box's size is in its container's scale.
void setOuterSizeInPixels(forms::Control& box, float width, float height)
{
    if (auto* container = dynamic_cast<forms::Surface*>(box.Container())) {
        box.setWidth(container->ScaleX(width, forms::vbPixels, forms::vbUser));
        box.setHeight(container->ScaleY(height, forms::vbPixels, forms::vbUser));
    } else {
        box.setWidth(width * 15);
        box.setHeight(height * 15);
    }
}

gdi::SIZE drawingAreaInPixels(const forms::PictureBox& box)
{
    return gdi::GetBitmapSize(gdi::GetCurrentBitmap(box.hDC()));
}

int wholePixel(float v) { return static_cast<int>(std::nearbyint(v)); }

} // namespace

void Canvas::turntransparent()
{
    const float width = s_.gPasteSize;
    const float height = s_.gPasteSize * 4 / 5;
    setOuterSizeInPixels(c_.Picture22, width, height);

    const gdi::COLORREF key = static_cast<gdi::COLORREF>(c_.Picture2.Point(0, 0)) & 0xFFFFFF;
    // Start from the key colour, so that no column of an earlier overlay reaches the canvas where
    // the stretched overlay does not cover the drawing area.
    const gdi::SIZE area = drawingAreaInPixels(c_.Picture22);
    c_.Picture22.setPicture(forms::Picture::create(area.cx, area.cy, key));
    persistenceOn(c_.Picture22);
    paintPicture(c_.Picture22, c_.Picture2.Picture(), 0, 0, s_.gPasteSize * 28 / 30, height);
    makePermanent(c_.Picture22);

    engine_pictures::hvxDrawTransDIBdc(hvx_, c_.Picture1.hDC(), wholePixel(s_.gTextX), wholePixel(s_.gTextY),
                                       c_.Picture22.Picture().Handle(), key);
}

} // namespace pictavo
