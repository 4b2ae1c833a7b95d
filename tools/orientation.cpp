// Which way the text runs, and the rotation steps behind the rotate buttons: pending text turns by
// 10 degrees, a picture (the canvas, the overlay or the pasted picture) by an eighth of a half turn.

#include "common/tool_colours.h"
#include "picture/canvas_model.h"
#include "picture/pixel_rotation.h"
#include "picture/transmit_picture.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/screen.h"
#include "tools/text_tools.h"
#include "windows/form_main.h"

namespace pictavo {
namespace {

using namespace canvas_ops;

constexpr int kTextAngleStep = 100; // tenths of a degree
constexpr int kTextAngleLimit = 900;
constexpr double kPictureStep = kPi / 8;

} // namespace

void TextTools::Label31_Click()
{
    if (t_.gTryState == 0)
        Option1_Click();
    f_.VScroll3.setVisible(false);
    if (f_.patFilOn()) {
        f_.Label32.setBackColor(ColourToolOff); // the click only ends PatFil
        return;
    }
    if (f_.colFillOn())
        Label38_Click();
    t_.gTextStretch = canvasFontSize() * (1 + f_.VScroll3.Value() / 10.0);
    if (f_.textVertical()) {
        f_.Label31.setBackColor(ColourToolOff);
        f_.Label31.setCaption(kHorizontalCaption);
    } else {
        f_.Label31.setBackColor(ColourToolOn);
        f_.Label31.setCaption(kVerticalCaption);
        f_.VScroll3.setVisible(true);
    }
    if (t_.gTryState == 1) {
        picture_.Command12_Click();
        t_.gTryState = 1;
        armSet();
        Label36_Click();
        return;
    }
    forms::DoEvents();
    picture_.pend(f_.Text1.Text());
    armSet();
    clear(f_.Picture1);
    fullRedraw();
}

void TextTools::rotateclockwise() { rotateStep(true); }

void TextTools::rotateanticlockwise() { rotateStep(false); }

void TextTools::rotateStep(bool clockwise)
{
    if (backgroundIsOn())
        return;
    const bool textMode = f_.Option1.Value();
    if (!f_.setArmed()) {
        f_.Label34.setCaption(kNormalTextCaption);
        f_.Label34.setBackColor(StyleNormalText);
        t_.gTryState = 0;
    }
    if (textMode && f_.textVertical()) {
        forms::MsgBox("Cannot rotate vertical text", forms::vbOKOnly);
        focusTextBox();
        return;
    }
    if (textMode && f_.styledText()) {
        forms::MsgBox("Cannot rotate graduated or striped text", forms::vbOKOnly);
        focusTextBox();
        return;
    }
    if (f_.Option7.Value() && (f_.Check18.Value() == forms::vbChecked || f_.Check19.Value() == forms::vbChecked)) {
        focusTextBox();
        return;
    }
    if (f_.setArmed() && textMode)
        rotateText(clockwise);
    else
        rotatePicture(clockwise);
}

void TextTools::rotateText(bool clockwise)
{
    if (f_.textVertical()) {
        focusTextBox();
        return;
    }
    clear(f_.Picture1);
    // The angle stops at a quarter turn either way.
    if (clockwise) {
        t_.gTextAngle -= kTextAngleStep;
        if (t_.gTextAngle < -kTextAngleLimit)
            t_.gTextAngle += kTextAngleStep;
    } else {
        t_.gTextAngle += kTextAngleStep;
        if (t_.gTextAngle > kTextAngleLimit)
            t_.gTextAngle -= kTextAngleStep;
    }
    DrawTextBlock();
    if (t_.gTryState == 1)
        RenderStyledText();
    focusTextBox();
}

void TextTools::rotatePicture(bool clockwise)
{
    f_.Label24.setBackColor(ColourToolOff);
    if (f_.processingPanelOpen()) {
        Command38_Click();
        return;
    }
    forms::DoEvents();
    picture_.Command12_Click();
    const bool overlays = f_.Option6.Value();
    const bool picInPic = f_.Option7.Value();
    if (overlays || picInPic)
        armSet();
    else
        takeCanvasAsRotationBase();
    picture_.turnStepBegins(clockwise);

    forms::PictureBox& result = f_.Picture2;
    forms::PictureBox& base = f_.Picture3;
    persistenceOn(result);
    persistenceOn(base);
    base.setPicture(f_.Image6.Picture());
    const auto key = static_cast<forms::Colour>(base.Point(1, 1));
    result.Line(0, 0, 340, 256, key, forms::LineBox::BF);
    // The whole turn from the unrotated base in one pass, so steps do not wear the picture down.
    const double turn = c_.gRotateSteps + kPictureStep;
    if (!bmp_rotate(base, result, static_cast<float>(clockwise ? -turn : turn)))
        picture_.turnStepFailed();
    result.setPicture(result.Image());
    persistenceOff(result);
    if (overlays) {
        picture_.turntransparent();
    } else if (picInPic) {
        paintPicture(f_.Picture1, result.Image(), c_.gTextX, c_.gTextY, c_.gPasteSize, c_.gPasteSize * 4 / 5);
    } else {
        f_.Picture1.setPicture(result.Image());
        t_.gRotatedCanvas = f_.Picture1.Picture();
    }
    persistenceOff(f_.Picture1);
    persistenceOff(base);
    focusTextBox();
    picture_.turnStepDone(kPictureStep);
}

void TextTools::takeCanvasAsRotationBase()
{
    // A canvas that another tool has changed since the last step is turned afresh from what it
    // shows now; a base kept from before would bring back the picture as it was then.
    const forms::Picture committed = f_.Picture1.Picture();
    if (!committed || committed.sameAs(t_.gRotatedCanvas))
        return;
    // The canvas's own area: a picture placed by a step is wider, and would move the centre.
    hold(f_.Image6, f_.Picture1.Image());
    picture_.turnFromHere();
}

} // namespace pictavo
