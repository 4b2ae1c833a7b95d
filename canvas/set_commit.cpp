// SET: commits the pending item into the canvas, the OOPS slots, the item store and the engine's
// TX picture.

#include <algorithm>
#include <cmath>
#include <string>

#include "canvas/canvas.h"
#include "common/number_text.h"
#include "common/step_guard.h"
#include "picture/canvas_model.h"
#include "picture/mask_bitmap.h"
#include "picture/operator_messages.h"
#include "platform/forms/units.h"
#include "windows/form_main.h"

namespace pictavo {

using namespace canvas_ops;

// Mouse down comes before the click of the same press, so the backup is taken before
// Command47_Click makes the canvas permanent.
void Canvas::Command47_MouseDown(int, int, float, float)
{
    if (c_.Option7.Value() && ticked(c_.Check18)) {
        hold(c_.Picture2, c_.Picture1.Image()); // the backing copy Undo puts back
        c_.Image6.setPicture(forms::Picture());
    }
}

void Canvas::Command47_Click()
{
    // Follow Mouse stamps straight into the image: SET only makes them part of the picture.
    if (c_.Option7.Value() && ticked(c_.Check18)) {
        // This path comes before the armed test, so the stamps are kept even when SET is not
        // armed.
        makePermanent(c_.Picture1);
        picture_.setOff();
        picture_.focusBack();
        return;
    }
    if (!main_.setArmed())
        return;

    s_.gRepeatHeld = 0;
    // Read once, so the lines hidden here are shown again below even if the transmission ends
    // during the commit.
    const bool sending = main_.transmitting();
    if (sending) {
        c_.Line1.setVisible(false);
        c_.Line2.setVisible(false);
    }
    skipOnError([&] { commitPendingItem(); });
    // The lines follow the running transmission, whichever branch committed.
    if (sending) {
        c_.Line1.setVisible(true);
        c_.Line2.setVisible(true);
    }
}

// The order of the tests decides: a dragged thing wins over the selected tool, then come overlay,
// drawing and picture in picture, and text takes what is left.
void Canvas::commitPendingItem()
{
    if (main_.textVertical())
        c_.VScroll3.setVisible(false);
    if (s_.gDragKind != DragThing)
        s_.resetDirtyBox();

    if (s_.gDragKind == DragThing) {
        commitThing();
        return;
    }
    picture_.endCallSignDrag();
    if (c_.Option6.Value()) {
        commitOverlay();
        return;
    }
    if (c_.Option8.Value()) {
        // A drawing that returns true does not end the commit: control goes on to commitText, so
        // waiting text is set after it.
        if (!commitDrawing())
            return;
    } else if (c_.Option7.Value()) {
        commitPicInPic();
        return;
    }
    commitText();
}

void Canvas::commitThing()
{
    // Combo1_Click draws the thing anew while persistence is on, so that makePermanent finds it in
    // the image to keep.
    persistenceOn(c_.Picture1);
    tools_.Combo1_Click();
    makePermanent(c_.Picture1);
    persistenceOff(c_.Picture1);
    picture_.setOff();
    c_.Combo1.setText(kThingsCaption);
    c_.VScroll4.setVisible(false);
    picture_.copyCanvasToTx();
    picture_.focusBack();
    showStretchBar();
}

void Canvas::commitOverlay()
{
    if (s_.gOverlayPlaced == 0) {
        persistenceOn(c_.Picture1);
        picture_.turntransparent();
        makePermanent(c_.Picture1);
        persistenceOff(c_.Picture1);
        picture_.setOff();
        picture_.copyCanvasToTx();
        showStretchBar();
        return;
    }

    s_.gOverlayPlaced = 0;
    const gdi::RECT whole{0, 0, forms::roundHalfEven(c_.Picture1.ScaleWidth()),
                          forms::roundHalfEven(c_.Picture1.ScaleHeight())};
    // Picture2 must hold the item before its centre pixel is read as the key colour below.
    hold(c_.Picture2, c_.Image6.Picture());
    persistenceOn(c_.Picture1);
    // The frame's centre has the colour that is left out.
    const gdi::COLORREF key = static_cast<gdi::COLORREF>(c_.Picture2.Point(160, 128)) & 0xFFFFFF;
    MakeMaskBitmap(c_.Picture1.hDC(), c_.Picture1.hDC(), c_.Picture2.hDC(), whole, 0, 0, key);
    persistenceOff(c_.Picture1);
    makePermanent(c_.Picture1);
    picture_.setOff();
    picture_.copyCanvasToTx();
    picture_.focusBack();
    showStretchBar();
}

bool Canvas::commitDrawing()
{
    picture_.setOff();
    makePermanent(c_.Picture1);
    picture_.copyCanvasToTx();
    picture_.focusBack();
    // Image14 is the picture after the last drop and Image13 the one before it; the OOPS button's
    // colour tells which is showing and so which slot takes the canvas. A checked makeheader sends
    // it to Image13 in either case.
    if (c_.Command31.BackColor() == OopsShowingAfter && !c_.makeheader.Checked()) {
        hold(c_.Image14, c_.Picture1.Image());
    } else {
        hold(c_.Image13, c_.Picture1.Picture());
        // Returning false keeps commitText from running; the scroll bar that commitPendingItem hid
        // comes back here.
        if (main_.textVertical()) {
            c_.VScroll3.setVisible(true);
            return false;
        }
    }
    return true;
}

void Canvas::commitPicInPic()
{
    const bool fourInOne = ticked(c_.Check19);
    if (!fourInOne && s_.gRotateSteps != 0)
        hold(c_.Image6, c_.Picture2.Image()); // the rotated item
    persistenceOn(c_.Picture1);
    // An unrotated item in resize state 100 grows by a twentieth: 120 becomes 126 wide and 100.8
    // high. The state is reset so that the next SET does not enlarge it again.
    if (s_.gResizeState == 100 && s_.gRotateSteps == 0) {
        s_.gResizeState = 0;
        s_.gPasteSize = s_.gPasteSize + s_.gPasteSize / 20;
    }
    if (fourInOne)
        s_.gPasteSize = 160;
    if (fourInOne)
        paintPicture(c_.Picture1, c_.Image6.Picture(), s_.gTextX, s_.gTextY, 160, 128);
    else
        paintPicture(c_.Picture1, c_.Image6.Picture(), s_.gTextX, s_.gTextY, s_.gPasteSize, s_.gPasteSize * 4 / 5);
    persistenceOff(c_.Picture1);
    picture_.focusBack();
    // With a header maker open the item stays in the persistent layer only.
    if (!main_.headerMakerOpen()) {
        // Image() is stored here because the item is not part of Picture() until makePermanent
        // below.
        if (c_.Command31.BackColor() == OopsShowingAfter)
            hold(c_.Image14, c_.Picture1.Image());
        else
            hold(c_.Image13, c_.Picture1.Image());
        makePermanent(c_.Picture1);
    }
    picture_.setOff();
    picture_.copyCanvasToTx();
    showStretchBar();
}

void Canvas::nudgePenColour()
{
    const forms::Colour pen = c_.Picture1.ForeColor() & 0xFFFFFF;
    std::uniform_int_distribution<int> step(1, 5);
    // Each channel gets its own random step of 1 to 5, capped at 255: 100 with a step of 3 becomes
    // 103, and 254 becomes 255 whatever the step.
    auto nudged = [&](int byte) { return std::min(255, byte + step(random_)); };
    const int r = nudged(static_cast<int>(pen & 0xFF));
    const int g = nudged(static_cast<int>((pen >> 8) & 0xFF));
    const int b = nudged(static_cast<int>((pen >> 16) & 0xFF));
    const forms::Colour result = forms::RGB(r, g, b);
    c_.Picture1.setForeColor(result);
    tools_.takeCurrentColour(std::to_string(result));
}

void Canvas::commitText()
{
    // Refused before the colour or the drawing persistence is touched, so nothing changes.
    if (c_.Label34.BackColor() == StyleGradText && app_.tools.gTextAngle != 0) {
        persistenceOff(c_.Picture1);
        operator_messages::rotatedGradTextRefused();
        picture_.focusBack();
        showStretchBar();
        return;
    }

    // A copy taken before the nudge, since nudgePenColour hands the lightened colour to the tools.
    // Giving this one back at the end keeps repeated commits from growing lighter each time.
    const std::string chosenColour = app_.tools.gTextSettings[7];
    nudgePenColour(); // the committed text comes out slightly lighter than chosen
    persistenceOn(c_.Picture1);
    c_.Picture1.setCurrentX(s_.gTextX);
    c_.Picture1.setCurrentY(s_.gTextY);
    if (c_.Label34.BackColor() == StyleNormalText) {
        tools_.DrawTextBlock();
        tools_.Check17_Click();
        tools_.Check15_Click();
    } else {
        tools_.RenderStyledText();
    }
    persistenceOff(c_.Picture1);
    picture_.setOff();
    // Later re-renders of the text tools land off the canvas until a new point is chosen.
    s_.gTextX += 1000;
    s_.gTextY += 1000;
    picture_.commitCanvasImage();
    if (!main_.headerMakerOpen()) {
        if (c_.Command31.BackColor() == OopsShowingAfter)
            hold(c_.Image14, c_.Picture1.Image());
        else
            hold(c_.Image13, c_.Picture1.Picture());
    }
    // A dropped call sign or FSK text has been set by now, so the pending text goes back to what
    // is typed in Text1.
    s_.gPendingText = c_.Text1.Text();
    tools_.levelText();
    // The pen is not set here for an empty setting; text that gives no colour falls back to black.
    if (!chosenColour.empty())
        c_.Picture1.setForeColor(ColourInText(chosenColour).value_or(forms::vbBlack));
    tools_.takeCurrentColour(chosenColour);
    showStretchBar();
    picture_.copyCanvasToTx();
    c_.Timer2.setEnabled(false);
    s_.gSelText.clear();
}

} // namespace pictavo
