// The switches into Overlays and Pic in Pic and the two boxes that refine Pic in Pic. Setting a
// box or option button from code raises its Click, so the switches run into one another on purpose:
// ticking one box clears the other, and each switch ends by selecting its own button.

#include "canvas/canvas.h"
#include "common/tool_frames.h"
#include "picture/canvas_model.h"
#include "windows/form_main.h"

namespace pictavo {

using namespace canvas_ops;

void Canvas::endToolsForPictureMode()
{
    if (main_.patFilOn())
        tools_.Label32_Click();
    if (main_.colFillOn())
        tools_.Label38_Click();
    s_.gRotateSteps = 0;
    tools_.endTrial();
}

void Canvas::endFixCol()
{
    if (!main_.fixColOn())
        return;
    c_.Label29.setBackColor(ColourToolOff);
    tools_.takeCurrentColour(app_.tools.gFixColSavedColour);
}

void Canvas::markPictureModeFrames()
{
    MarkToolFrame(c_.Shape1, false);
    MarkToolFrame(c_.Shape2, false);
    MarkToolFrame(c_.Shape3, true);
    for (forms::Control* control :
         std::initializer_list<forms::Control*>{&c_.Option8, &c_.Text6, &c_.Option1, &c_.Option7, &c_.Option6})
        control->setBackColor(0);
    picture_.Command12_Click();
}

void Canvas::Option6_Click()
{
    endToolsForPictureMode();
    c_.Check18.setValue(forms::vbUnchecked);
    c_.Check19.setValue(forms::vbUnchecked);
    c_.Label73.setBackColor(ColourToolOff);
    c_.Label32.setBackColor(ColourToolOff);
    endFixCol();
    markPictureModeFrames();
    c_.Option8.setValue(false);
    c_.Option1.setValue(false);
    c_.Option6.setValue(true);
}

void Canvas::Option7_Click()
{
    endToolsForPictureMode();
    endFixCol();
    hold(c_.Picture2, c_.Picture1.Picture());
    markPictureModeFrames();
    c_.Option1.setValue(false);
    c_.Option8.setValue(false);
    c_.Option7.setValue(true);
}

void Canvas::Check18_Click()
{
    if (c_.Check18.Value() == forms::vbChecked)
        c_.Check19.setValue(forms::vbUnchecked);
    picture_.focusBack();
    Option7_Click();
}

void Canvas::Check19_Click()
{
    if (c_.Check19.Value() == forms::vbChecked)
        c_.Check18.setValue(forms::vbUnchecked);
    picture_.focusBack();
    Option7_Click();
}

} // namespace pictavo
