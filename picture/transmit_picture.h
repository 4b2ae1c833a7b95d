#pragma once

// The transmit picture: the canvas's commit step and its copy into the engine's TX picture, Undo,
// the transparent paste of the floating overlay and the library's fits into the work box. Every
// subsystem that changes the picture ends with these steps, so they sit below all of them. Wires
// the event of its own button, Undo.

#include <string>
#include <vector>

#include "common/app_state.h"
#include "common/engine.h"
#include "picture/aspect_fitting.h"
#include "picture/canvas_controls.h"

namespace pictavo {

class FormMain;

class TransmitPicture {
public:
    TransmitPicture(FormMain& form, AppState& state, Engine& hvx);
    TransmitPicture(const TransmitPicture&) = delete;
    TransmitPicture& operator=(const TransmitPicture&) = delete;

    // Undo: the common reset that nearly every tool runs first.
    void Command12_Click();

    // The commit step's first half: what is drawn on the canvas becomes its picture and Undo's
    // copy of it.
    void commitCanvasImage();

    // The commit step's second half: the canvas base picture into the engine's TX picture at the
    // TX mode's size.
    void copyCanvasToTx();

    // Draws the floating overlay of Picture2 colour-keyed at the placement point; the caller's
    // drawing persistence decides whether it lands in the canvas image.
    void turntransparent();

    // The library's fits into the work box Picture2 by the chosen fit labels: the picture the
    // caller put into Picture13, on its corner colour, drawn into Picture2's image as it is; and
    // PicbufVisible's picture on black, made Picture2's picture.
    void imagecorrectaspect();
    void olepicturesize();

    // The steps the canvas's own handlers share with these.
    // The fit labels that are chosen, in the order their rules are drawn.
    std::vector<FitRule> chosenFitRules() const;
    static void paintPlaced(forms::PictureBox& box, const forms::Picture& source, const Placement& at);
    // SET back to rest.
    void setOff();
    // The text box takes the focus again.
    void focusBack();
    // A dragged call sign or FSK ID ends: the drag is the main picture's again, with its look.
    void endCallSignDrag();

    // The canvas's state that the tools, the library, the logbook and the shell change, each
    // through one step of the canvas's core (canvas_state_steps.cpp).
    // Where text, shapes and pasted pictures go.
    void placeAt(float x, float y);
    // The text pending on the canvas, and the marked part of the text box printed instead of it.
    void pend(const std::string& text);
    void markSelection(const std::string& text);
    // What is dragged: a drag source tells its kind, a drop or its end forgets it; a header strip
    // in flight likewise.
    void dragBegins(int kind);
    void dragEnds();
    void stripDragBegins(int strip);
    void stripDragEnds();
    // The picture's turn from its base in steps, and the direction of the last step: a step the
    // other way round makes the turn so far count in the new direction; a whole turn starts afresh.
    void turnStepBegins(bool clockwise);
    void turnStepDone(double step);
    void turnStepFailed(); // the turn so far goes back by one step
    void turnFromHere();
    void forgetTurn();
    // The last action's code where no turn is meant (ActionNone, or the library's own codes).
    void markAction(int code);
    // The start values of the paste size and of the resize state; the blend's weights.
    void startPasteSize();
    void startResizeState();
    void emptyDirtyBox();
    void weighBlend(double itemPercent);

private:
    FormMain& form_;
    CanvasControls c_;
    CanvasState& s_;
    StateOf<CanvasState> app_;
    Engine& hvx_;
};

} // namespace pictavo
