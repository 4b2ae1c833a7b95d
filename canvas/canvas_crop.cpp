// The Crop tool: a rectangle marked on the canvas with the mouse is stretched over the whole canvas.

#include <algorithm>
#include <cmath>

#include "canvas/canvas.h"
#include "picture/canvas_model.h"
#include "windows/form_main.h"

namespace pictavo {

using namespace canvas_ops;

namespace {
constexpr int kCropPenWidth = 2;

float onCanvas(float value, int size) { return std::clamp(value, 0.0f, static_cast<float>(size)); }
} // namespace

void Canvas::Label24_Click()
{
    if (main_.processingPanelOpen()) {
        picture_.focusBack();
        return;
    }
    if (cropToolOn()) {
        c_.Label24.setBackColor(ColourToolOff);
        return;
    }
    if (c_.Label24.BackColor() != ColourToolOff)
        return;
    tools_.Option1_Click();
    c_.Label24.setBackColor(ColourToolOn);
    s_.gRotateSteps = 0;
    picture_.Command12_Click();
}

void Canvas::cropStart(float x, float y)
{
    s_.gActionCode = ActionCropping;
    s_.gTextX = x;
    s_.gTextY = y;
    c_.Picture1.setDrawWidth(kCropPenWidth);
}

void Canvas::dragCropBand(float x, float y)
{
    c_.Picture1.setFillColor(0);
    c_.Picture1.setFillStyle(forms::vbDownwardDiagonal);
    clear(c_.Picture1);
    const long under = c_.Picture1.Point(x, y);
    // Off the canvas there is no colour to invert: the band is drawn white there.
    const auto outline = static_cast<forms::Colour>(under < 0 ? 0xFFFFFF : (under ^ 0xFFFFFF));
    c_.Picture1.Line(s_.gTextX, s_.gTextY, x, y, outline, forms::LineBox::B);
}

void Canvas::cropToBand(float x, float y)
{
    clear(c_.Picture1);
    // The marking is taken in either direction and only as far as the canvas goes.
    const float left = onCanvas(std::min(x, s_.gTextX), kCanvasWidth);
    const float right = onCanvas(std::max(x, s_.gTextX), kCanvasWidth);
    const float top = onCanvas(std::min(y, s_.gTextY), kCanvasHeight);
    const float bottom = onCanvas(std::max(y, s_.gTextY), kCanvasHeight);
    if (right - left < 1 || bottom - top < 1) {
        picture_.focusBack();
        return;
    }
    hold(c_.Image13, c_.Picture1.Image());
    persistenceOn(c_.Picture1);
    const forms::Picture base = c_.Picture1.Picture().copy();
    c_.Picture1.PaintPicture(base, 0, 0, static_cast<float>(kCanvasWidth), static_cast<float>(kCanvasHeight), left, top,
                             right - left, bottom - top);
    persistenceOff(c_.Picture1);
    s_.gActionCode = ActionNone;
    picture_.commitCanvasImage();
    c_.Label24.setBackColor(ColourToolOff);
}

} // namespace pictavo
