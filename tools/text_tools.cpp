/*
 * Connects the text tool to its controls on the main window and holds the small redraw steps that
 * its handlers share. The constructor takes references to the form and the shared state, then
 * wires the events in groups; the Things group is wired in things.cpp, beside its handlers.
 * Control runs from a control's event through skipOnError into a handler, so an error ends that
 * step and not the ones after it. The redraw helpers look at gTryState: at 1 a trial is on the
 * canvas and Try renders again, otherwise the plain text, shadow and outline are drawn.
 */
#include "tools/text_tools.h"

#include "common/step_guard.h"
#include "common/tool_colours.h"
#include "picture/canvas_model.h"
#include "picture/transmit_picture.h"
#include "windows/form_main.h"

namespace pictavo {

// Wiring comes last, when the members the handlers use are set. The handlers capture this, so the
// object must stay at its address for as long as the form can raise events.
TextTools::TextTools(FormMain& form, AppState& state, Engine& hvx, TransmitPicture& picture, PictureAutoSave& autoSave)
    : f_(form),
      app_(state),
      c_(state.canvas),
      t_(state.tools),
      hvx_(hvx),
      picture_(picture),
      autoSave_(autoSave),
      random_(std::random_device{}())
{
    wireEvents();
}

void TextTools::wireEvents()
{
    wireRenderingEvents();
    wireAttributeEvents();
    wireModeEvents();
    wireFontEvents();
    wireColourEvents();
    wireThingsEvents();
    wireDrawingEvents();
    wirePanelEvents();
}

void TextTools::wireRenderingEvents()
{
    f_.Check15.Click = [this] {
        // Two guarded steps: the follow-up still runs when the click itself fails. A direct call
        // of Check15_Click, as in fullRedraw, leaves the follow-up out.
        skipOnError([&] { Check15_Click(); });
        skipOnError([&] { afterEffectBoxClick(f_.Check15, &TextTools::Check17_Click); });
    };
    f_.Check16.Click = [this] { skipOnError([&] { Check16_Click(); }); };
    f_.Check17.Click = [this] {
        skipOnError([&] { Check17_Click(); });
        skipOnError([&] { afterEffectBoxClick(f_.Check17, &TextTools::Check15_Click); });
    };
    for (forms::CheckBox* box : {&f_.Check15, &f_.Check17}) {
        // A new press forgets the release remembered from an earlier one, so a click is not paired
        // with an old release.
        box->MouseDown = [this](int, int, float, float) { releasedEffectBox_ = nullptr; };
        box->MouseUp = [this, box](int button, int, float, float) {
            skipOnError([&] { effectBox_MouseUp(*box, button); });
        };
    }
    f_.Label34.Click = [this] { skipOnError([&] { Label34_Click(); }); };
    f_.Label36.Click = [this] { skipOnError([&] { Label36_Click(); }); };
    f_.Timer2.TimerEvent = [this] { skipOnError([&] { Timer2_Timer(); }); };
    f_.Label31.Click = [this] { skipOnError([&] { Label31_Click(); }); };
}

void TextTools::wireAttributeEvents()
{
    f_.Check6.Click = [this] { skipOnError([&] { Check6_Click(); }); };
    f_.Check13.Click = [this] { skipOnError([&] { Check13_Click(); }); };
    f_.Check14.Click = [this] { skipOnError([&] { Check14_Click(); }); };
    f_.Label47.Click = [this] { skipOnError([&] { Label47_Click(); }); };
    f_.HScroll4.Change = [this] { skipOnError([&] { HScroll4_Change(); }); };
    f_.HScroll5.Change = [this] { skipOnError([&] { HScroll5_Change(); }); };
    f_.Text13.MouseDown = [this](int button, int shift, float x, float y) {
        skipOnError([&] { Text13_MouseDown(button, shift, x, y); });
    };
    f_.VScroll1.Change = [this] { skipOnError([&] { VScroll1_Change(); }); };
    f_.VScroll3.Change = [this] { skipOnError([&] { VScroll3_Change(); }); };
}

void TextTools::wireModeEvents()
{
    f_.Option1.Click = [this] { skipOnError([&] { Option1_Click(); }); };
    f_.Option1.MouseUp = [this](int, int, float, float) {
        skipOnError([&] { f_.Label32.setBackColor(ColourToolOff); });
    };
    f_.Option2.Click = [this] { skipOnError([&] { Option2_Click(); }); };
    f_.Option3.Click = [this] { skipOnError([&] { Option3_Click(); }); };
    f_.Option4.Click = [this] { skipOnError([&] { Option4_Click(); }); };
    f_.Option5.Click = [this] { skipOnError([&] { Option5_Click(); }); };
    for (forms::OptionButton* direction : {&f_.Option2, &f_.Option3, &f_.Option4, &f_.Option5})
        direction->MouseUp = [this](int, int, float, float) { skipOnError([&] { shadowDirection_MouseUp(); }); };
    f_.Text1.Change = [this] { skipOnError([&] { Text1_Change(); }); };
    f_.Text1.DblClick = [this] { skipOnError([&] { Text1_DblClick(); }); };
    f_.Text1.MouseDown = [this](int button, int shift, float x, float y) {
        skipOnError([&] { Text1_MouseDown(button, shift, x, y); });
    };
    f_.Text1.MouseUp = [this](int button, int shift, float x, float y) {
        skipOnError([&] { Text1_MouseUp(button, shift, x, y); });
    };
}

void TextTools::wireFontEvents()
{
    f_.changefont.Click = [this] { skipOnError([&] { changefont_Click(); }); };
    f_.savefontandcolor.Click = [this] { skipOnError([&] { savefontandcolor_Click(); }); };
    for (int slot = 0; slot < 4; ++slot) {
        // The slot is captured by value, so each of the four buttons keeps its own number after
        // the loop ends.
        savedFontButton(slot).MouseDown = [this, slot](int button, int, float, float) {
            skipOnError([&] { savedFont_MouseDown(slot, button); });
        };
    }
}

void TextTools::armSet() { f_.Command47.setBackColor(ColourToolOn); }

void TextTools::setIdle() { f_.Command47.setBackColor(ColourSetOff); }

bool TextTools::backgroundIsOn() const { return f_.Check16.Value() == forms::vbChecked; }

void TextTools::focusTextBox()
{
    // A refused focus change is passed over, so callers can end with this step without losing the
    // work before it.
    skipOnError([&] { f_.Text1.SetFocus(); });
}

void TextTools::showOutlineColour()
{
    // Slider value v picks colour button v + 1; any other value keeps the colour shown.
    const int value = f_.HScroll4.Value();
    if (value >= 0 && value <= 11)
        f_.Text8.setBackColor(colourButton(value).BackColor());
}

float TextTools::canvasFontSize() const { return f_.Picture1.FontSize(); }

void TextTools::fullRedraw()
{
    // Shadow comes before outline, the same order that shadowAndOutlineAgain keeps.
    DrawTextBlock();
    Check17_Click();
    Check15_Click();
}

void TextTools::rerender()
{
    // The pen position is set after the clear, so rendering starts at the text position whatever
    // the clear did to it. Nothing here tests whether a text is pending; that is left to the
    // caller.
    canvas_ops::clear(f_.Picture1);
    f_.Picture1.setCurrentX(c_.gTextX);
    f_.Picture1.setCurrentY(c_.gTextY);
    if (t_.gTryState == 1)
        Label36_Click();
    else
        fullRedraw();
}

void TextTools::showPendingAgain(void (TextTools::*render)())
{
    // Without an armed SET there is no pending text, and the canvas stays as it is.
    if (!f_.setArmed())
        return;
    if (t_.gTryState == 1)
        Label36_Click();
    else
        (this->*render)();
}

void TextTools::shadowAndOutlineAgain()
{
    // The shadow ends with the outline itself.
    Check17_Click();
    // The outline needs its own call only when the shadow is off. With both boxes checked,
    // Check17_Click has already drawn it; with Outline alone checked, this call does.
    if (f_.Check17.Value() == forms::vbUnchecked && f_.Check15.Value() == forms::vbChecked)
        Check15_Click();
}

} // namespace pictavo
