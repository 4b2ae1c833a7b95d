// The canvas mouse: each of press, move and release tries the tools in a fixed order and the first
// that applies acts. Placing and dragging the pending text lives here too.

#include "canvas/canvas.h"
#include "picture/canvas_model.h"

namespace pictavo {

using namespace canvas_ops;

namespace {
constexpr int kLeftAlone = forms::vbLeftButton;
} // namespace

bool Canvas::thingsShapeChosen() const
{
    const std::string shape = c_.Combo1.Text();
    return shape == "Ellipse" || shape == "Circle" || shape == "Box";
}

bool Canvas::isRed(const forms::Label& label) { return label.BackColor() == ColourToolOn; }

bool Canvas::noiseToolOn() const { return c_.Option8.Value() && isRed(c_.Label73); }

void Canvas::Picture1_MouseDown(int button, int, float x, float y)
{
    if (thingsShapeChosen()) {
        previewShapeAt(x, y);
        return;
    }
    if (isRed(c_.Label38))
        tools_.Label38_Click();
    if (c_.Option1.Value() && s_.gTryState == 1)
        setPictureFrom(c_.Picture1, c_.Image6.Picture()); // the picture before the trial rendering
    if (isRed(c_.Label24)) {
        cropStart(x, y);
        return;
    }
    if (isRed(c_.Label48))
        return;
    if (noiseToolOn()) {
        c_.Picture1.setMousePointer(forms::vbCrosshair);
        return;
    }
    s_.gDragStrip = StripNone;
    const bool patFil = isRed(c_.Label32);
    if (patFil && button == forms::vbLeftButton) {
        pickFillColour(x, y);
        return;
    }
    if (button == forms::vbRightButton) {
        rightPress(patFil);
        return;
    }
    if (patFil)
        return;
    c_.Command47.setBackColor(ColourToolOn);
    if (c_.Option6.Value() || c_.Option7.Value()) {
        placeItem(button, x, y);
        return;
    }
    s_.gPendingText = c_.Text1.Text();
    if (s_.gDragKind == DragCallSign)
        s_.gPendingText = c_.Text3.Text();
    else if (s_.gDragKind == DragFskId)
        s_.gPendingText = c_.Label56.Caption();
    if (c_.Option8.Value()) {
        startStroke(x, y);
        return;
    }
    if (button == forms::vbLeftButton)
        placeText(x, y);
}

void Canvas::rightPress(bool patFil)
{
    if (s_.gDragKind == DragThing) {
        c_.VScroll4.setVisible(false);
        clear(c_.Picture1);
        picture_.Command12_Click();
        picture_.focusBack();
        return;
    }
    picture_.setOff();
    clear(c_.Picture1);
    c_.Picture1.setDragIcon(c_.Drive1.DragIcon());
    if (!patFil) {
        s_.gDragKind = DragMainPicture;
        c_.Picture1.Drag(forms::vbBeginDrag);
    }
}

void Canvas::Picture1_MouseMove(int button, int, float x, float y)
{
    const bool leftAlone = button == kLeftAlone;
    if ((s_.gDragKind == DragCallSign || s_.gDragKind == DragFskId) && leftAlone) {
        placeText(x, y);
        return;
    }
    if (leftAlone && thingsShapeChosen()) {
        previewShapeAt(x, y);
        growDirtyBoxByShape(x, y);
        return;
    }
    if (c_.Option6.Value() && leftAlone) {
        followOverlay(x, y);
        return;
    }
    if ((c_.Option6.Value() || c_.Option7.Value()) && !c_.Image6.Picture()) {
        picture_.focusBack();
        return;
    }
    if (isRed(c_.Label24) && s_.gActionCode == ActionCropping && leftAlone) {
        dragCropBand(x, y);
        return;
    }
    if (isRed(c_.Label32) || noiseToolOn())
        return;
    if (c_.Option7.Value() && leftAlone) {
        followPicInPic(x, y);
        return;
    }
    if (c_.Option8.Value() && leftAlone) {
        continueStroke(x, y);
        return;
    }
    if (leftAlone)
        placeText(x, y);
}

void Canvas::Picture1_MouseUp(int button, int, float x, float y)
{
    if (s_.gDragKind == DragCallSign || s_.gDragKind == DragFskId) {
        placeText(x, y);
        addTextEffects();
        tryStyleAgain();
        return;
    }
    c_.Picture1.setMousePointer(forms::vbDefault);
    if (picture_.setIsRed() && s_.gTryState == 1 && c_.Option1.Value()) {
        tools_.Label36_Click();
        return;
    }
    if (isRed(c_.Label24)) {
        cropToBand(x, y);
        return;
    }
    if (followMouse())
        hold(c_.Image13, c_.Picture1.Image());
    if (noiseToolOn()) {
        repairNoiseLine(button, y);
        return;
    }
    if (button == forms::vbRightButton) {
        picture_.focusBack();
        return;
    }
    if (isRed(c_.Label32))
        return;
    if (c_.Option6.Value() || c_.Option7.Value()) {
        picture_.focusBack();
        return;
    }
    if (c_.Option8.Value())
        return;
    addTextEffects();
    picture_.focusBack();
}

void Canvas::placeText(float x, float y)
{
    clear(c_.Picture1);
    c_.Picture1.setCurrentX(x);
    c_.Picture1.setCurrentY(y);
    s_.gTextX = x;
    s_.gTextY = y;
    tools_.DrawTextBlock();
}

void Canvas::addTextEffects()
{
    tools_.Check17_Click();
    if (c_.Check15.Value() == forms::vbChecked && c_.Check17.Value() != forms::vbChecked)
        tools_.Check15_Click();
}

} // namespace pictavo
