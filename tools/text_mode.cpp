// Text mode, the shadow direction buttons and the events of the text box.

#include "common/tool_colours.h"
#include "common/tool_frames.h"
#include "picture/canvas_model.h"
#include "picture/transmit_picture.h"
#include "platform/forms/form.h"
#include "tools/text_tools.h"
#include "windows/form_main.h"

namespace pictavo {

using namespace canvas_ops;

void TextTools::Option1_Click()
{
    f_.Label73.setBackColor(ColourToolOff);
    // Clearing a ticked box runs its own handler, which passes through Pic in Pic; the steps below
    // end that mode again.
    f_.Check18.setValue(forms::vbUnchecked);
    f_.Check19.setValue(forms::vbUnchecked);
    picture_.turnFromHere();
    t_.gTextAngle = 0;
    if (f_.styledText()) {
        t_.gTryState = 1;
        hold(f_.Image6, image(f_.Picture1));
    }
    if (f_.fixColOn()) {
        f_.Label29.setBackColor(ColourToolOff);
        t_.gTextSettings[7] = t_.gFixColSavedColour;
    }
    setIdle();
    clear(f_.Picture1);
    if (f_.Check18.Value() == forms::vbUnchecked && !f_.Option6.Value() && !f_.Option7.Value())
        picture_.Command12_Click();
    hold(f_.Image6, f_.Picture1.Picture());
    // The text tool's frame is the marked one.
    MarkToolFrame(f_.Shape1, false);
    MarkToolFrame(f_.Shape2, true);
    MarkToolFrame(f_.Shape3, false);
    f_.Option6.setValue(false);
    f_.Option7.setValue(false);
    f_.Option8.setBackColor(0);
    f_.Text6.setBackColor(0);
    f_.Option1.setBackColor(0);
    f_.Option1.setValue(true);
    f_.Option7.setBackColor(0);
    f_.Option6.setBackColor(0);
}

// One shadow step s = font size / 60 each; the canvas's y grows downwards.
void TextTools::Option2_Click()
{
    const float s = canvasFontSize() / 60;
    picture_.placeAt(c_.gTextX + s, c_.gTextY + s);
}

void TextTools::Option3_Click()
{
    const float s = canvasFontSize() / 60;
    picture_.placeAt(c_.gTextX - s, c_.gTextY + s);
}

void TextTools::Option4_Click()
{
    const float s = canvasFontSize() / 60;
    picture_.placeAt(c_.gTextX + s, c_.gTextY - s);
}

void TextTools::Option5_Click()
{
    const float s = canvasFontSize() / 60;
    picture_.placeAt(c_.gTextX - s, c_.gTextY - s);
}

void TextTools::shadowDirection_MouseUp()
{
    if (f_.setArmed()) {
        if (t_.gTryState == 1) {
            Label36_Click();
            return;
        }
        if (f_.Check17.Value() == forms::vbChecked) {
            clear(f_.Picture1);
            Check17_Click();
        }
    }
    focusTextBox();
}

void TextTools::Text1_Change()
{
    picture_.Command12_Click(); // typing discards the text drawn and not set
    picture_.markSelection("");
}

void TextTools::Text1_DblClick()
{
    setIdle();
    f_.Text1.setText("");
    clear(f_.Picture1);
}

void TextTools::Text1_MouseDown(int, int, float, float)
{
    if (f_.Text1.BackColor() == ColourWildCard) {
        // The wild-card search of the call log ends; its toggle belongs to the call log.
        if (f_.Label48.Click)
            f_.Label48.Click();
        f_.Text3.SetFocus();
        return;
    }
    f_.Label32.setBackColor(ColourToolOff);
}

void TextTools::Text1_MouseUp(int, int, float, float)
{
    const auto* box = dynamic_cast<const forms::TextBox*>(f_.ActiveControl());
    picture_.markSelection(box != nullptr ? box->SelText() : std::string());
}

} // namespace pictavo
