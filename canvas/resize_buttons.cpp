// Bigger and Smaller: one step of the pending Things shape, pasted picture or text font per press,
// drawn again as a plain preview; the styled text follows from Text mode's timer after the release.
// The Things size bar changes the Ellipse's and Box's proportions.

#include <cmath>
#include <string>

#include "canvas/canvas.h"
#include "common/number_text.h"
#include "common/step_guard.h"
#include "picture/canvas_model.h"
#include "windows/form_main.h"

namespace pictavo {

using namespace canvas_ops;

namespace {
constexpr float kSmallestShrinkableFont = 2;

double toFourDecimals(double value) { return std::round(value * 10000) / 10000; }
} // namespace

void Canvas::Command6_MouseDown() { resizeStep(true); }

void Canvas::Command10_MouseDown() { resizeStep(false); }

void Canvas::resizeStep(bool bigger)
{
    if (c_.Check18.Value() == forms::vbChecked || (c_.Option6.Value() && s_.gOverlayPlaced == 1) || !main_.setArmed()) {
        picture_.focusBack();
        return;
    }
    if (!bigger)
        holdRepeatButton();
    if (main_.thingsShapeChosen()) {
        skipOnError([&] { tools_.growShape(bigger); });
        skipOnError([&] { tools_.previewShape(); });
        return;
    }
    if (c_.Option6.Value() || c_.Option7.Value()) {
        resizePicture(bigger);
        return;
    }
    resizeText(bigger);
}

void Canvas::resizePicture(bool bigger)
{
    s_.gResizeState = 100;
    skipOnError([&] { clear(c_.Picture1); });
    const float s = s_.gPasteSize;
    // The size stays between a pixel and a few canvas widths; the corner moves by half the change
    // that is made, so the centre stays put.
    const float size = clampedPasteSize(bigger ? s + 4 + s / 20 : s - 4 - s / 20);
    const float cornerShift = (size - s) / 2;
    s_.gTextX -= cornerShift;
    s_.gTextY -= cornerShift;
    s_.gPasteSize = size;
    skipOnError([&] {
        if (c_.Option6.Value()) {
            picture_.turntransparent();
        } else {
            const float width = size + size / 20;
            paintPicture(c_.Picture1, c_.Picture2.Picture(), s_.gTextX, s_.gTextY, width, width * 4 / 5);
        }
    });
    picture_.focusBack();
}

void Canvas::resizeText(bool bigger)
{
    const auto size = static_cast<double>(c_.Picture1.FontSize());
    if (!bigger && size < kSmallestShrinkableFont)
        return;
    const double step = 1 + toFourDecimals(size / 40);
    skipOnError([&] { c_.Picture1.setFontSize(static_cast<float>(bigger ? size + step : size - step)); });
    const double stretch = 1 + static_cast<double>(c_.Picture1.FontSize()) / 40;
    tools_.stretchLines(bigger ? stretch : -stretch);
    skipOnError([&] { tools_.stepKeptFontSize(bigger); });
    holdRepeatButton();
    if (main_.styledText()) {
        skipOnError([&] { persistenceOn(c_.Picture1); });
        skipOnError([&] { setPictureFrom(c_.Picture1, c_.Image6.Picture()); });
        skipOnError([&] { persistenceOff(c_.Picture1); });
    }
    skipOnError([&] { clear(c_.Picture1); });
    c_.Picture1.setCurrentX(s_.gTextX);
    c_.Picture1.setCurrentY(s_.gTextY);
    skipOnError([&] { tools_.DrawTextBlock(); });
    picture_.focusBack();
}

void Canvas::VScroll4_Change()
{
    clear(c_.Picture1);
    tools_.shapeSizeBarMoved(c_.VScroll4.Value());
}

} // namespace pictavo
