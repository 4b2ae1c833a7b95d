// The floating overlay: Picture2 scaled into Picture22 and drawn colour-keyed on the canvas.

#include <cmath>
#include <cstdint>

#include "picture/canvas_model.h"
#include "picture/transmit_picture.h"
#include "platform/forms/surface.h"
#include "platform/forms/units.h"

namespace pictavo {
namespace {

using namespace canvas_ops;

// The canvas measures in pixels; a box's size is in its container's scale.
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

} // namespace

namespace canvas_ops {

// Going through the drawing layer, not the box's device context (which addresses the persistent
// image), keeps a preview drawn with persistence off in the transient layer.
void drawKeyed(forms::PictureBox& box, const forms::Picture& source, int x, int y, gdi::COLORREF key)
{
    const gdi::PixelView in = gdi::LockBitmap(source.Handle());
    if (!in)
        return;
    // mask: white where the key shows the box through; sprite: black there, the source elsewhere.
    const forms::Picture mask = forms::Picture::create(in.width, in.height, 0);
    const forms::Picture sprite = forms::Picture::create(in.width, in.height, 0);
    const gdi::PixelView m = gdi::LockBitmap(mask.Handle());
    const gdi::PixelView s = gdi::LockBitmap(sprite.Handle());
    const std::uint32_t keyPixel = gdi::ColourToPixel(key) & 0xFFFFFFu;
    for (int row = 0; row < in.height; ++row)
        for (int column = 0; column < in.width; ++column) {
            const std::uint32_t p = in.pixels[row * in.stride + column];
            const bool transparent = (p & 0xFFFFFFu) == keyPixel;
            m.pixels[row * m.stride + column] = transparent ? 0xFFFFFFFFu : 0xFF000000u;
            s.pixels[row * s.stride + column] = transparent ? 0xFF000000u : p;
        }
    const auto w = static_cast<float>(in.width), h = static_cast<float>(in.height);
    const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
    box.PaintPicture(mask, fx, fy, w, h, 0.0f, 0.0f, w, h, gdi::SRCAND);
    box.PaintPicture(sprite, fx, fy, w, h, 0.0f, 0.0f, w, h, gdi::SRCPAINT);
}

} // namespace canvas_ops

void TransmitPicture::turntransparent()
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

    drawKeyed(c_.Picture1, c_.Picture22.Picture(), forms::roundHalfEven(s_.gTextX), forms::roundHalfEven(s_.gTextY),
              key);
}

} // namespace pictavo
