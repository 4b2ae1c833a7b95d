// The canvas mouse: each of press, move and release tries the tools in a fixed order and the first
// that applies acts. Placing and dragging the pending text lives here too.

#include "canvas/canvas.h"
#include "picture/canvas_model.h"
#include "windows/form_main.h"

namespace pictavo {

using namespace canvas_ops;

namespace {
// The order of the tests settles which tool wins when several are switched on, so moving a test
// changes behaviour. The tool controls are read afresh at each event, while gDragKind,
// gPendingText and the text position carry a drag from one event to the next. For text, the press
// chooses the words, moves redraw them at the pointer, and the release adds the effects.
constexpr int kLeftAlone = forms::vbLeftButton;
} // namespace

bool Canvas::cropToolOn() const { return c_.Label24.BackColor() == ColourToolOn; }

void Canvas::Picture1_MouseDown(int button, int, float x, float y)
{
    if (main_.thingsShapeChosen()) {
        previewShapeAt(x, y);
        return;
    }
    // There is no return here: the press goes on to the tools below.
    if (main_.colFillOn())
        tools_.Label38_Click();
    if (c_.Option1.Value() && app_.tools.gTryState == 1)
        setPictureFrom(c_.Picture1, c_.Image6.Picture()); // the picture before the trial rendering
    if (cropToolOn()) {
        cropStart(x, y);
        return;
    }
    if (main_.wildCardOn())
        return;
    if (main_.noiseToolOn()) {
        c_.Picture1.setMousePointer(forms::vbCrosshair);
        return;
    }
    s_.gDragStrip = StripNone;
    const bool patFil = main_.patFilOn();
    // With PatFil on, a left press picks a colour, a right press still reaches rightPress, and
    // other buttons stop at the later patFil test.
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
    // The words are settled at the press by what is being dragged; the moves do not read the text
    // boxes again.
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
    // A pending thing is cancelled by the right button; otherwise the press begins a drag of the
    // canvas picture itself.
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
    // With PatFil on no drag begins, and gDragKind keeps its value.
    if (!patFil) {
        s_.gDragKind = DragMainPicture;
        c_.Picture1.Drag(forms::vbBeginDrag);
    }
}

void Canvas::Picture1_MouseMove(int button, int, float x, float y)
{
    // In a move event, button is the sum of the buttons held, left 1 and right 2, so both together
    // give 3 and this is false.
    const bool leftAlone = button == kLeftAlone;
    if ((s_.gDragKind == DragCallSign || s_.gDragKind == DragFskId) && leftAlone) {
        placeText(x, y);
        return;
    }
    if (leftAlone && main_.thingsShapeChosen()) {
        previewShapeAt(x, y);
        // Make overlay uses the dirty box as the extent of the object to cut out, so it has to
        // grow along with the shape.
        growDirtyBoxByShape(x, y);
        return;
    }
    if (c_.Option6.Value() && leftAlone) {
        followOverlay(x, y);
        return;
    }
    // A Pic in Pic trail paints from Image6, so with that empty the move ends before
    // followPicInPic.
    if ((c_.Option6.Value() || c_.Option7.Value()) && !c_.Image6.Picture()) {
        picture_.focusBack();
        return;
    }
    if (cropToolOn() && s_.gActionCode == ActionCropping && leftAlone) {
        dragCropBand(x, y);
        return;
    }
    if (main_.patFilOn() || main_.noiseToolOn())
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
    if (main_.setArmed() && app_.tools.gTryState == 1 && c_.Option1.Value()) {
        tools_.Label36_Click();
        return;
    }
    if (cropToolOn()) {
        cropToBand(x, y);
        return;
    }
    // The finished trail goes to Image13, which OOPS shows as the picture before; the release then
    // goes on to the tests below.
    if (followMouse())
        hold(c_.Image13, c_.Picture1.Image());
    if (main_.noiseToolOn()) {
        repairNoiseLine(button, y);
        return;
    }
    if (button == forms::vbRightButton) {
        picture_.focusBack();
        return;
    }
    if (main_.patFilOn())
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
    // The position is kept because resizeText draws the text again from it.
    s_.gTextX = x;
    s_.gTextY = y;
    tools_.DrawTextBlock();
}

void Canvas::addTextEffects()
{
    tools_.Check17_Click();
    // Check17 takes precedence: with both boxes ticked, Check15's effect is not run from here.
    if (c_.Check15.Value() == forms::vbChecked && c_.Check17.Value() != forms::vbChecked)
        tools_.Check15_Click();
}

} // namespace pictavo
