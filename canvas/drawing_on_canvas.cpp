// The mouse steps of the tools that draw on the canvas or pick a colour from it: the Things
// preview, freehand drawing with its dirty box and Fix Col, the noise-line repair and the PatFil
// colour pick.

#include <algorithm>
#include <cmath>
#include <string>

#include "canvas/canvas.h"
#include "common/number_text.h"
#include "picture/canvas_model.h"
#include "platform/forms/units.h"
#include "windows/form_main.h"

namespace pictavo {

using namespace canvas_ops;

namespace {
constexpr int kPenWidthMin = 1;
constexpr int kPenWidthMax = 9;
} // namespace

void Canvas::previewShapeAt(float x, float y)
{
    s_.gTextX = x;
    s_.gTextY = y;
    tools_.previewShape();
}

void Canvas::growDirtyBoxByShape(float x, float y)
{
    const double r = app_.tools.gShapeRadius.NumberOr0();
    const double across = r;
    const double down = c_.Combo1.Text() == "Box" ? r * c_.VScroll4.Value() / 9 : r;
    if (x > s_.gDirtyMaxX)
        s_.gDirtyMaxX = forms::roundHalfEven(x + across);
    if (x < s_.gDirtyMinX)
        s_.gDirtyMinX = forms::roundHalfEven(x - across);
    if (y > s_.gDirtyMaxY)
        s_.gDirtyMaxY = forms::roundHalfEven(y + down);
    if (y < s_.gDirtyMinY)
        s_.gDirtyMinY = forms::roundHalfEven(y - down);
}

int Canvas::penWidthFromText() const
{
    // A width that is no number keeps the bar where it is; one outside the bar's range is pulled in.
    const auto written = NumberInText(c_.Text6.Text(), BlankText::NoNumber);
    if (!written || !std::isfinite(*written))
        return c_.HScroll1.Value();
    return std::clamp(forms::roundHalfEven(*written), kPenWidthMin, kPenWidthMax);
}

void Canvas::startStroke(float x, float y)
{
    Command47_Click();
    c_.Command47.setBackColor(ColourToolOn);
    c_.HScroll1.setValue(penWidthFromText());
    c_.Picture1.setDrawWidth(c_.HScroll1.Value());
    persistenceOn(c_.Picture1);
    c_.Picture1.setCurrentX(x);
    c_.Picture1.setCurrentY(y);
    s_.gTextX = x;
    s_.gTextY = y;
    if (main_.fixColOn())
        tools_.takeCurrentColour(std::to_string(c_.Picture1.Point(x, y)));
}

void Canvas::continueStroke(float x, float y)
{
    const int px = static_cast<int>(x);
    const int py = static_cast<int>(y);
    s_.gDirtyMaxX = std::max(s_.gDirtyMaxX, px);
    s_.gDirtyMinX = std::min(s_.gDirtyMinX, px);
    s_.gDirtyMaxY = std::max(s_.gDirtyMaxY, py);
    s_.gDirtyMinY = std::min(s_.gDirtyMinY, py);
    c_.Picture1.LineTo(x, y, currentDrawingColour());
}

forms::Colour Canvas::currentDrawingColour() const { return app_.tools.currentColour().value_or(forms::vbBlack); }

void Canvas::repairNoiseLine(int button, float y)
{
    c_.Command47.setBackColor(ColourToolOn);
    hold(c_.Picture3, c_.Picture1.Image());
    c_.Picture1.setDrawWidth(1);
    persistenceOn(c_.Picture1);
    const int row = static_cast<int>(y);
    const int from = button == forms::vbLeftButton ? row - 1 : button == forms::vbRightButton ? row + 1 : row;
    // The first and last rows have no neighbour outside the canvas to copy: they stay as they are.
    if (from != row && row >= 0 && row < kCanvasHeight && from >= 0 && from < kCanvasHeight) {
        for (int column = 0; column < kCanvasWidth; ++column) {
            const auto fx = static_cast<float>(column);
            c_.Picture1.PSet(fx, static_cast<float>(row),
                             static_cast<forms::Colour>(c_.Picture1.Point(fx, static_cast<float>(from))));
        }
    }
    makePermanent(c_.Picture1);
    persistenceOff(c_.Picture1);
    c_.Picture1.setMousePointer(forms::vbDefault);
}

void Canvas::pickFillColour(float x, float y)
{
    // The drag carries the picked colour; a kind left by an earlier drag must not decide the drop.
    s_.gDragKind = DragNone;
    c_.Picture1.setDragIcon(c_.Picture1.MouseIcon());
    c_.Picture1.Drag(forms::vbBeginDrag);
    c_.Picture1.setMousePointer(forms::vbCrosshair);
    tools_.colourPicked(static_cast<std::int32_t>(c_.Picture1.Point(x, y)));
}

} // namespace pictavo
