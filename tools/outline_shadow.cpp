// Outline and shadow: extra copies of the text block printed at shifted positions in another
// colour, the text itself on top; and BkGnd, which prints the text on an opaque box, level.

#include <cmath>

#include "common/tool_colours.h"
#include "picture/canvas_model.h"
#include "platform/forms/units.h"
#include "tools/text_tools.h"
#include "windows/form_main.h"

namespace pictavo {
namespace {

struct Offset {
    int dx;
    int dy;
};

// Fine: the four orthogonal neighbours; Thin adds the diagonals; Bold the ring two pixels out
// without its corners.
constexpr Offset kFineRing[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr Offset kThinRing[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr Offset kBoldRing[] = {{2, 0},  {-2, 0},  {0, 2}, {0, -2}, {2, 1},  {2, -1},
                                {-2, 1}, {-2, -1}, {1, 2}, {1, -2}, {-1, 2}, {-1, -2}};

bool editModeTakesEffects(const FormMain& f) { return !f.Option8.Value() && !f.Option7.Value(); }

} // namespace

void TextTools::Check15_Click()
{
    if (!f_.setArmed() && t_.gToolState != ToolStampText)
        return;
    if (!editModeTakesEffects(f_) || f_.Check15.Value() != forms::vbChecked || backgroundIsOn())
        return;
    const forms::Colour textColour = f_.Picture1.ForeColor();
    const float x = c_.gTextX;
    const auto y = static_cast<float>(forms::roundHalfEven(c_.gTextY));
    showOutlineColour();
    f_.Picture1.setForeColor(f_.Text8.BackColor());
    stampOutline(x, y);
    f_.Picture1.setForeColor(textColour);
    f_.Picture1.setCurrentX(x);
    f_.Picture1.setCurrentY(y);
    DrawTextBlock();
    c_.gTextX = x;
    c_.gTextY = y;
}

void TextTools::stampOutline(float x, float y)
{
    auto stamp = [&](const Offset& o) {
        c_.gTextX = x + static_cast<float>(o.dx);
        c_.gTextY = y + static_cast<float>(o.dy);
        DrawTextBlock();
        c_.gTextX = x;
        c_.gTextY = y;
    };
    const long weight = t_.gOutlineWeight.Whole();
    for (const Offset& o : kFineRing)
        stamp(o);
    if (weight == OutlineThin || weight == OutlineBold)
        for (const Offset& o : kThinRing)
            stamp(o);
    if (weight == OutlineBold)
        for (const Offset& o : kBoldRing)
            stamp(o);
}

void TextTools::Check17_Click()
{
    if (!f_.setArmed())
        return;
    if (!editModeTakesEffects(f_) || f_.Check17.Value() != forms::vbChecked || backgroundIsOn())
        return;
    const forms::Colour textColour = f_.Picture1.ForeColor();
    const float x = c_.gTextX;
    const float y = c_.gTextY;
    f_.Picture1.setForeColor(static_cast<forms::Colour>(t_.gShadowColour));
    const double step = canvasFontSize() / 60.0;
    const long depth = t_.gShadowDepth.Whole();
    const auto reach = static_cast<float>(static_cast<double>(depth) * step);
    // The copies walk from behind the text up to its own place, one step per copy.
    if (f_.Option2.Value()) {
        c_.gTextX = x - reach;
        c_.gTextY = y - reach;
    } else if (f_.Option3.Value()) {
        c_.gTextX = x + reach;
        c_.gTextY = y - reach;
    } else if (f_.Option4.Value()) {
        c_.gTextX = x - reach;
        c_.gTextY = y + reach;
    } else if (f_.Option5.Value()) {
        c_.gTextX = x + reach;
        c_.gTextY = y + reach;
    }
    const bool graded = t_.gShadowEffect.NumberOr0() == 1;
    for (long k = depth; k >= 1; --k) {
        if (graded) {
            const long band = 36 * k / depth + 1;
            f_.Picture1.setForeColor(static_cast<forms::Colour>(t_.gShadowEffectColour + 64000 * band));
        }
        stepInShadowDirection();
        f_.Picture1.setCurrentX(c_.gTextX);
        f_.Picture1.setCurrentY(c_.gTextY);
        DrawTextBlock();
    }
    c_.gTextX = x;
    c_.gTextY = y;
    f_.Picture1.setForeColor(textColour);
    DrawTextBlock();
    c_.gTextX = x;
    c_.gTextY = y;
    Check15_Click();
}

void TextTools::stepInShadowDirection()
{
    if (f_.Option2.Value())
        Option2_Click();
    else if (f_.Option3.Value())
        Option3_Click();
    else if (f_.Option4.Value())
        Option4_Click();
    else if (f_.Option5.Value())
        Option5_Click();
}

void TextTools::Check16_Click()
{
    canvas_ops::clear(f_.Picture1);
    if (!backgroundIsOn()) {
        canvas_ops::persistenceOn(f_.Picture1);
        f_.Picture1.setFontTransparent(true);
        canvas_ops::persistenceOff(f_.Picture1);
        c_.gTextAngle = c_.gTextAngleSaved;
        if (!f_.setArmed())
            return;
        if (c_.gTryState == 1) {
            Label36_Click();
            return;
        }
        Check17_Click();
        Check15_Click();
        DrawTextBlock();
        return;
    }
    c_.gTextAngleSaved = c_.gTextAngle;
    c_.gTextAngle = 0;
    // Only the pending text is printed, by the renderer below: the line printed last (gWorkText)
    // may belong to a text committed long ago.
    f_.Picture1.setFontTransparent(false);
    showPendingAgain(&TextTools::DrawTextBlock);
}

void TextTools::effectBox_MouseUp(const forms::CheckBox& box, int button)
{
    if (button == forms::vbLeftButton) {
        releasedEffectBox_ = &box;
        return;
    }
    redrawWithoutEffectOf(box, &box == &f_.Check15 ? &TextTools::Check17_Click : &TextTools::Check15_Click);
}

void TextTools::afterEffectBoxClick(const forms::CheckBox& box, void (TextTools::*otherEffect)())
{
    if (releasedEffectBox_ != &box)
        return;
    releasedEffectBox_ = nullptr;
    redrawWithoutEffectOf(box, otherEffect);
}

void TextTools::redrawWithoutEffectOf(const forms::CheckBox& box, void (TextTools::*otherEffect)())
{
    if (!f_.setArmed()) {
        canvas_ops::clear(f_.Picture1);
        return;
    }
    if (c_.gTryState == 1) {
        Label36_Click();
        return;
    }
    // Ticked, the click has drawn the effect over the text already.
    if (box.Value() != forms::vbUnchecked)
        return;
    canvas_ops::clear(f_.Picture1);
    f_.Picture1.setCurrentX(c_.gTextX);
    f_.Picture1.setCurrentY(c_.gTextY);
    DrawTextBlock();
    (this->*otherEffect)();
}

} // namespace pictavo
