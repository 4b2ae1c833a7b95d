// Draw mode with its pen width, Fix Col, Remove noise lines, the PatFil and ColFill switches and
// Dejag.

#include <string>

#include "common/number_text.h"
#include "common/step_guard.h"
#include "common/tool_colours.h"
#include "common/tool_frames.h"
#include "picture/canvas_model.h"
#include "picture/transmit_picture.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/screen.h"
#include "tools/text_tools.h"
#include "windows/form_main.h"

namespace pictavo {

using namespace canvas_ops;

namespace {
constexpr int kDrawPenWidth = 3;
// An odd count makes the alternation in Label35_Click begin and end with the same step: passes 0,
// 2, 4, 6, 8 and 10 run Command41_Click, the five between them Command39_Click.
constexpr int kDejagPasses = 11;

std::string widthText(int width) { return " " + std::to_string(width); }
} // namespace

// The guard sits around the whole handler. Handlers below also call one another directly, without
// a guard of their own, so an error in a nested call that has none ends the outer click too.
void TextTools::wireDrawingEvents()
{
    f_.Option8.Click = [this] { skipOnError([&] { Option8_Click(); }); };
    f_.HScroll1.Change = [this] { skipOnError([&] { HScroll1_Change(); }); };
    f_.Label29.Click = [this] { skipOnError([&] { Label29_Click(); }); };
    f_.Label73.Click = [this] { skipOnError([&] { Label73_Click(); }); };
    f_.Label32.Click = [this] { skipOnError([&] { Label32_Click(); }); };
    f_.Label38.Click = [this] { skipOnError([&] { Label38_Click(); }); };
    f_.Label35.Click = [this] { skipOnError([&] { Label35_Click(); }); };
}

void TextTools::Option8_Click()
{
    // Both switches are toggles, so calling the handler of one that is on turns it off. Both
    // handlers run Option1_Click, which is why they come before Option8 is set below.
    if (f_.patFilOn())
        Label32_Click();
    if (f_.colFillOn())
        Label38_Click();
    picture_.turnFromHere();
    // The picture held in Image6 must go back to the canvas before the hold below overwrites
    // Image6 with what the canvas shows.
    if (t_.gTryState == 1) {
        setPictureFrom(f_.Picture1, f_.Image6.Picture());
        t_.gTryState = 0;
    }
    hold(f_.Image6, f_.Picture1.Image());
    if (!f_.Option6.Value() && !f_.Option7.Value())
        picture_.Command12_Click();
    f_.Check18.setValue(forms::vbUnchecked);
    f_.Check19.setValue(forms::vbUnchecked);
    f_.Label32.setBackColor(ColourToolOff);
    f_.Option8.setValue(true);
    f_.HScroll1.setValue(kDrawPenWidth);
    f_.Text6.setText(widthText(kDrawPenWidth));
    // Called directly so that the canvas pen follows even when the bar already stood at 3:
    // FillPickedColour sets the pen to 1 and leaves the bar alone.
    HScroll1_Change();
    // The drawing tools' frame is the marked one.
    MarkToolFrame(f_.Shape1, true);
    MarkToolFrame(f_.Shape2, false);
    MarkToolFrame(f_.Shape3, false);
    for (forms::Control* control :
         std::initializer_list<forms::Control*>{&f_.Option8, &f_.Option1, &f_.Option7, &f_.Option6, &f_.Text6})
        control->setBackColor(0);
    if (f_.Option8.Value()) {
        f_.Option1.setValue(false);
        f_.Option6.setValue(false);
        f_.Option7.setValue(false);
    } else {
        f_.Option1.setValue(true);
    }
    picture_.Command12_Click();
    picture_.pend("");
}

void TextTools::HScroll1_Change()
{
    const int width = f_.HScroll1.Value();
    f_.Picture1.setDrawWidth(width);
    f_.Text6.setText(widthText(width));
}

// Entering draw mode comes first: if ColFill was on, that hands the canvas its own pen colour back
// before the colour is saved here. Switching on saves entry 7 and the pen colour separately, and
// switching off puts both back.
void TextTools::Label29_Click()
{
    Option8_Click();
    f_.Label73.setBackColor(ColourToolOff);
    setIdle();
    const bool drawing = f_.Option8.Value();
    if (drawing && f_.Label30.BackColor() == ColourToolOn) {
        // Make overlay keeps its own colours.
    } else if (drawing && f_.fixColOn()) {
        f_.Label29.setBackColor(ColourToolOff);
        t_.gTextSettings[7] = t_.gFixColSavedColour;
        // A saved pen text that gives no colour falls back to black.
        f_.Picture1.setForeColor(ColourInText(t_.gFixColSavedPen).value_or(forms::vbBlack));
    } else if (drawing) {
        f_.Label29.setBackColor(ColourToolOn);
        f_.Label30.setBackColor(ColourToolOff);
        t_.gFixColSavedColour = t_.gTextSettings[7];
        t_.gFixColSavedPen = std::to_string(f_.Picture1.ForeColor());
    }
    if (drawing)
        focusTextBox();
}

void TextTools::Label73_Click()
{
    Option8_Click();
    f_.Label29.setBackColor(ColourToolOff);
    setIdle();
    if (!f_.Option8.Value())
        return;
    // The label's back colour is the switch's state; a colour that is neither on nor off is left
    // as it is.
    if (f_.Label73.BackColor() == ColourToolOn)
        f_.Label73.setBackColor(ColourToolOff);
    else if (f_.Label73.BackColor() == ColourToolOff)
        f_.Label73.setBackColor(ColourToolOn);
}

void TextTools::turnVerticalTextOff()
{
    // Leaving early matters to callers: the text box is emptied further down, and horizontal text
    // must survive the call.
    if (!f_.textVertical())
        return;
    f_.Label31.setBackColor(ColourToolOff);
    f_.Label31.setCaption(kHorizontalCaption);
    f_.VScroll3.setVisible(false);
    f_.Text1.setText("");
}

void TextTools::Label32_Click()
{
    Option1_Click();
    // Switching off returns before the hold at the end, so this branch does not replace the
    // picture in Image6.
    if (f_.patFilOn()) {
        f_.Label32.setBackColor(ColourToolOff);
        f_.Picture1.setMousePointer(forms::vbDefault);
        return;
    }
    // PatFil and ColFill exclude each other by calling each other's handler. The calls cannot go
    // round in circles, because the handler of a switch that is on returns from its off branch
    // before it reaches its own such call.
    if (f_.colFillOn())
        Label38_Click();
    picture_.Command12_Click();
    if (!f_.Option1.Value())
        return;
    f_.Label32.setBackColor(ColourToolOn);
    picture_.dragEnds();
    turnVerticalTextOff();
    hold(f_.Image6, f_.Picture1.Image());
}

void TextTools::Label38_Click()
{
    if (f_.Label34.Caption() != kNormalTextCaption) {
        clear(f_.Picture1);
        f_.Label34.setCaption(kNormalTextCaption);
        f_.Label34.setBackColor(StyleNormalText);
        // The style's reset brings back the angle BkGnd or Grad Text put aside.
        t_.gTextAngle = t_.gTextAngleSaved;
        t_.gTextSettings[7] = std::to_string(f_.Picture1.ForeColor());
        t_.gTryState = 0;
    }
    Option1_Click();
    if (f_.colFillOn()) {
        // The canvas pen and Label25 both return to the colour saved when ColFill was switched on.
        f_.Label38.setBackColor(ColourToolOff);
        f_.Picture1.setForeColor(static_cast<forms::Colour>(t_.gSavedForeColour));
        f_.Label25.setBackColor(static_cast<forms::Colour>(t_.gSavedForeColour));
        return;
    }
    if (f_.patFilOn())
        Label32_Click();
    // Saved on the way on, after PatFil has been ended; the off branch above relies on it.
    t_.gSavedForeColour = static_cast<std::int32_t>(f_.Picture1.ForeColor());
    clear(f_.Picture1);
    picture_.dragEnds();
    picture_.Command12_Click();
    f_.Label38.setBackColor(ColourToolOn);
}

void TextTools::Label35_Click()
{
    if (f_.setArmed()) {
        forms::MsgBox("Picture must be 'SET' first", forms::vbOKOnly);
        focusTextBox();
        return;
    }
    picture_.Command12_Click();
    f_.Label35.setBackColor(ColourToolOn);
    f_.setMousePointer(forms::vbHourglass);
    // The label and the pointer come back whether the passes finish or fail.
    const ScopeExit restore([this] {
        skipOnError([&] { f_.Label35.setBackColor(ColourToolOff); });
        skipOnError([&] { f_.setMousePointer(forms::vbDefault); });
    });
    // Lets the lit label and the hourglass appear before the passes keep the program busy.
    forms::DoEvents();
    clear(f_.Picture1);
    setIdle();
    hold(f_.Image13, f_.Picture1.Image());
    // The passes' result is read back from PicbufVisible, so it has to start as a copy of the
    // canvas. If a pass throws, the copy back below is not reached.
    f_.PicbufVisible.setPicture(f_.Picture1.Image());
    for (int pass = 0; pass < kDejagPasses; ++pass) {
        if (pass % 2 == 0)
            Command41_Click();
        else
            Command39_Click();
    }
    setPictureFrom(f_.Picture1, f_.PicbufVisible.Picture());
    makePermanent(f_.Picture1);
    // The working copy follows the committed canvas, so a later Try or turn starts from it.
    hold(f_.Image6, f_.Picture1.Image());
}

} // namespace pictavo
