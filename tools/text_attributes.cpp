// The small controls that change how the pending text looks: Bold, Under, Italic, the outline
// weight and colour, the shadow effect and depth, and the line step of vertical text. Each stores
// its setting and shows the pending text again at once.

#include <string>

#include "common/tool_colours.h"
#include "picture/canvas_model.h"
#include "platform/forms/screen.h"
#include "tools/text_tools.h"
#include "windows/form_main.h"

namespace pictavo {
namespace {

// The base colours of the shadow effect, by the effect slider's value.
constexpr std::int32_t kEffectColours[] = {0, 0x0000FF, 0x00FF00, 0xBB000A, 0xD6EBEA, 0x80FFFF};

std::int32_t effectColourOf(int value) { return value >= 1 && value <= 5 ? kEffectColours[value] : 0; }

// The effect switch shows the effect number behind two blanks while it is on.
std::string effectCaption(int value) { return "  " + std::to_string(value); }

} // namespace

void TextTools::Check6_Click()
{
    if (f_.Option8.Value()) {
        focusTextBox();
        return;
    }
    f_.Picture1.setFontBold(f_.Check6.Value() == forms::vbChecked);
    rerender();
}

// Underline and italic are read by the line printer; no font of the canvas changes here.
void TextTools::Check13_Click()
{
    if (f_.Option8.Value()) {
        focusTextBox();
        return;
    }
    rerender();
}

void TextTools::Check14_Click() { Check13_Click(); }

void TextTools::Label47_Click()
{
    canvas_ops::clear(f_.Picture1);
    const std::string caption = f_.Label47.Caption();
    if (caption == "Fine outline") {
        f_.Label47.setCaption("Thin outline");
        t_.gOutlineWeight = OutlineThin;
    } else if (caption == "Thin outline") {
        f_.Label47.setCaption("Bold outline");
        t_.gOutlineWeight = OutlineBold;
    } else if (caption == "Bold outline") {
        f_.Label47.setCaption("Fine outline");
        t_.gOutlineWeight = OutlineFine;
    } else {
        return;
    }
    if (t_.gTryState == 1) {
        Label36_Click();
        return;
    }
    forms::DoEvents();
    if (!f_.setArmed())
        return;
    DrawTextBlock();
    shadowAndOutlineAgain();
}

void TextTools::HScroll4_Change()
{
    // Twelve colours: the slider wraps from 12 to 0, which raises this handler again.
    if (f_.HScroll4.Value() >= 12)
        f_.HScroll4.setValue(0);
    showOutlineColour();
    // Outline and shadow again over the text as it stands; the canvas is not cleared.
    showPendingAgain(&TextTools::shadowAndOutlineAgain);
}

void TextTools::HScroll5_Change()
{
    const int value = f_.HScroll5.Value();
    const bool effectOn = f_.Text13.BackColor() == ColourToolOn;
    if (effectOn)
        f_.Text13.setText(effectCaption(value));
    if (effectOn && f_.Option1.Value()) {
        t_.gShadowEffectColour = effectColourOf(value);
        forms::DoEvents();
        if (f_.setArmed())
            fullRedraw();
    }
    if (t_.gTryState == 1)
        Label36_Click();
    else
        focusTextBox();
}

void TextTools::Text13_MouseDown(int button, int, float, float)
{
    focusTextBox();
    const bool textMode = f_.Option1.Value();
    if (button == forms::vbLeftButton) {
        if (f_.Text13.BackColor() == ColourToolOn) {
            f_.Text13.setBackColor(ColourToolOff);
            t_.gShadowEffect = 0;
            f_.Text13.setText(" Off");
            if (f_.setArmed() && textMode) {
                if (t_.gTryState == 1)
                    Label36_Click();
                else
                    fullRedraw();
            }
            return;
        }
        f_.Text13.setBackColor(ColourToolOn);
        t_.gShadowEffect = 1;
        f_.Text13.setText(effectCaption(f_.HScroll5.Value()));
        if (f_.setArmed() && textMode)
            fullRedraw();
    }
    if (!textMode)
        return;
    t_.gShadowEffectColour = effectColourOf(f_.HScroll5.Value());
    if (t_.gTryState == 1)
        Label36_Click();
    else if (f_.setArmed())
        fullRedraw();
}

void TextTools::VScroll1_Change()
{
    const int value = f_.VScroll1.Value();
    t_.gShadowDepth = value * value;
    canvas_ops::clear(f_.Picture1);
    showPendingAgain(&TextTools::Check17_Click);
}

void TextTools::VScroll3_Change()
{
    canvas_ops::clear(f_.Picture1);
    t_.gTextStretch = canvasFontSize() * (1 + f_.VScroll3.Value() / 10.0);
    if (f_.styledText())
        RenderStyledText();
    else
        fullRedraw();
}

} // namespace pictavo
