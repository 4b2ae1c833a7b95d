// Outline and shadow: extra copies of the text block printed at shifted positions in another
// colour, the text itself on top; and BkGnd, which prints the text on an opaque box, level.

#include <cmath>

#include "common/tool_colours.h"
#include "picture/canvas_model.h"
#include "picture/transmit_picture.h"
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
    drawTextBlockAt(x, y);
    // The text stays at the whole-pixel height it was outlined at.
    picture_.placeAt(x, y);
}

void TextTools::stampOutline(float x, float y)
{
    auto stamp = [&](const Offset& o) { drawTextBlockAt(x + static_cast<float>(o.dx), y + static_cast<float>(o.dy)); };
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
    const ShadowStep direction = chosenShadowStep();
    float copyX = x - reach * direction.dx;
    float copyY = y - reach * direction.dy;
    const float step1 = static_cast<float>(canvasFontSize() / 60);
    const bool graded = t_.gShadowEffect.NumberOr0() == 1;
    for (long k = depth; k >= 1; --k) {
        if (graded) {
            const long band = 36 * k / depth + 1;
            f_.Picture1.setForeColor(static_cast<forms::Colour>(t_.gShadowEffectColour + 64000 * band));
        }
        copyX += step1 * direction.dx;
        copyY += step1 * direction.dy;
        f_.Picture1.setCurrentX(copyX);
        f_.Picture1.setCurrentY(copyY);
        drawTextBlockAt(copyX, copyY);
    }
    f_.Picture1.setForeColor(textColour);
    drawTextBlockAt(x, y);
    Check15_Click();
}

TextTools::ShadowStep TextTools::chosenShadowStep() const
{
    if (f_.Option2.Value())
        return {1, 1};
    if (f_.Option3.Value())
        return {-1, 1};
    if (f_.Option4.Value())
        return {1, -1};
    if (f_.Option5.Value())
        return {-1, -1};
    return {0, 0};
}

void TextTools::Check16_Click()
{
    canvas_ops::clear(f_.Picture1);
    if (!backgroundIsOn()) {
        canvas_ops::persistenceOn(f_.Picture1);
        f_.Picture1.setFontTransparent(true);
        canvas_ops::persistenceOff(f_.Picture1);
        t_.gTextAngle = t_.gTextAngleSaved;
        if (!f_.setArmed())
            return;
        if (t_.gTryState == 1) {
            Label36_Click();
            return;
        }
        Check17_Click();
        Check15_Click();
        DrawTextBlock();
        return;
    }
    t_.gTextAngleSaved = t_.gTextAngle;
    t_.gTextAngle = 0;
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
    if (t_.gTryState == 1) {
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
