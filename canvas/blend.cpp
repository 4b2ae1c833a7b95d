// Blend: the pending pasted picture or overlay is committed and then mixed pixel by pixel with the
// canvas under it by the ratio of the blend slider, as a ghost image.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "canvas/canvas.h"
#include "common/step_guard.h"
#include "picture/canvas_model.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/units.h"

namespace pictavo {

using namespace canvas_ops;

namespace {
bool onCanvas(int x, int y) { return x >= 0 && y >= 0 && x < kCanvasWidth && y < kCanvasHeight; }
} // namespace

gdi::COLORREF Canvas::AverageColour(gdi::COLORREF itemColour, gdi::COLORREF canvasColour) const
{
    const auto p1 = static_cast<std::int64_t>(s_.gBlendPercent1.NumberOr0());
    const auto p2 = static_cast<std::int64_t>(s_.gBlendPercent2.NumberOr0());
    gdi::COLORREF mixed = 0;
    for (int shift : {0, 8, 16}) {
        const std::int64_t a = (itemColour >> shift) & 0xFF;
        const std::int64_t b = (canvasColour >> shift) & 0xFF;
        const std::int64_t component = std::clamp<std::int64_t>((p1 * a + p2 * b) / 100, 0, 255);
        mixed |= static_cast<gdi::COLORREF>(component) << shift;
    }
    return mixed;
}

void Canvas::Label14_Click()
{
    if (!c_.Option7.Value() && !c_.Option6.Value())
        return;
    if (c_.Check18.Value() == forms::vbChecked || c_.Check19.Value() == forms::vbChecked)
        return;
    c_.Label14.setBackColor(ColourToolOn);
    // The blend runs to its end without giving events a turn, so no other canvas command can run
    // in the middle of it.
    try {
        BlendPictures();
    } catch (...) {
        skipOnError([] {
            forms::MsgBox("Memory allocation error. Possible low on resources. May need reboot to clear.",
                          forms::vbOKOnly);
        });
    }
    c_.Label14.setBackColor(ColourToolOff);
}

void Canvas::BlendPictures()
{
    const bool picInPic = c_.Option7.Value();
    // Pic in Pic mixes one column and row past the item, Overlays stops one short of its edge.
    const double extent = picInPic ? 0 : -2;
    if (picInPic)
        persistenceOn(c_.Picture2);
    hold(c_.Picture13, c_.Picture1.Picture());
    Command47_Click();
    if (picInPic) {
        persistenceOn(c_.Picture1);
        setPictureFrom(c_.Picture2, c_.Picture13.Picture());
    } else {
        persistenceOn(c_.Picture2);
        const float width = s_.gPasteSize;
        const float height = s_.gPasteSize * 4 / 5;
        c_.Picture2.PaintPicture(c_.Picture1.Picture(), s_.gTextX, s_.gTextY, width, height, s_.gTextX, s_.gTextY,
                                 width, height);
        persistenceOn(c_.Picture1);
        setPictureFrom(c_.Picture1, c_.Picture13.Picture());
        s_.gKeyColour = static_cast<std::uint32_t>(c_.Picture2.Point(1, 1)) & 0xFFFFFF;
    }
    const int firstRow = forms::roundHalfEven(s_.gTextY);
    const int lastRow = forms::roundHalfEven(s_.gTextY + s_.gPasteSize * 4.0 / 5 + extent);
    for (int y = firstRow; y <= lastRow; ++y) {
        const int firstColumn = forms::roundHalfEven(s_.gTextX);
        const int lastColumn = forms::roundHalfEven(s_.gTextX + s_.gPasteSize + extent);
        for (int x = firstColumn; x <= lastColumn; ++x) {
            if (!onCanvas(x, y))
                continue;
            const auto fx = static_cast<float>(x);
            const auto fy = static_cast<float>(y);
            const auto canvasPixel = static_cast<gdi::COLORREF>(c_.Picture1.Point(fx, fy));
            const auto otherPixel = static_cast<gdi::COLORREF>(c_.Picture2.Point(fx, fy));
            if (picInPic)
                c_.Picture1.PSet(fx, fy, AverageColour(canvasPixel, otherPixel));
            else if ((otherPixel & 0xFFFFFF) != s_.gKeyColour)
                c_.Picture1.PSet(fx, fy, AverageColour(otherPixel, canvasPixel));
        }
    }
    makePermanent(c_.Picture1);
    persistenceOff(c_.Picture1);
    persistenceOff(c_.Picture2);
}

} // namespace pictavo
