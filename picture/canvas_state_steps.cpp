// The steps through which the canvas's neighbours change its state: the placement point, the
// pending text, the drag in flight, the turn, the paste size, the resize state and the blend.

#include "picture/transmit_picture.h"

#include "picture/pixel_rotation.h"

namespace pictavo {
namespace {
// Steps of kRotateStep add up to 5.89 after fifteen and 6.28 after sixteen, so a limit a little
// below two pi makes the sixteenth count as the whole turn despite rounding.
constexpr double kWholeTurn = 6;
constexpr float kStartPasteSize = 120;
constexpr int kStartResizeState = 1;
} // namespace

void TransmitPicture::placeAt(float x, float y)
{
    s_.gTextX = x;
    s_.gTextY = y;
}

void TransmitPicture::pend(const std::string& text) { s_.gPendingText = text; }

void TransmitPicture::markSelection(const std::string& text) { s_.gSelText = text; }

void TransmitPicture::dragBegins(int kind) { s_.gDragKind = kind; }

void TransmitPicture::dragEnds() { s_.gDragKind = DragNone; }

void TransmitPicture::stripDragBegins(int strip) { s_.gDragStrip = strip; }

void TransmitPicture::stripDragEnds() { s_.gDragStrip = StripNone; }

// Runs before turnStepDone, which only adds. Two clockwise steps stand at 0.785; a step the other
// way first makes that -0.785, and adding kRotateStep then gives -0.393 in the new direction.
void TransmitPicture::turnStepBegins(bool clockwise)
{
    if (s_.gActionCode == (clockwise ? ActionRotatedCcw : ActionRotatedCw))
        s_.gRotateSteps = -s_.gRotateSteps;
    s_.gActionCode = clockwise ? ActionRotatedCw : ActionRotatedCcw;
}

void TransmitPicture::turnStepDone(double step)
{
    s_.gRotateSteps += step;
    if (s_.gRotateSteps >= kWholeTurn)
        forgetTurn();
}

// Subtracts one kRotateStep, whatever step turnStepDone was given. A count of 0, as a completed
// whole turn leaves it, stays 0.
void TransmitPicture::turnStepFailed()
{
    if (s_.gRotateSteps != 0)
        s_.gRotateSteps -= kRotateStep;
}

// Keeps the direction in gActionCode, which forgetTurn clears as well.
void TransmitPicture::turnFromHere() { s_.gRotateSteps = 0; }

void TransmitPicture::forgetTurn()
{
    s_.gRotateSteps = 0;
    s_.gActionCode = ActionNone;
}

void TransmitPicture::markAction(int code) { s_.gActionCode = code; }

void TransmitPicture::startPasteSize() { s_.gPasteSize = kStartPasteSize; }

void TransmitPicture::startResizeState() { s_.gResizeState = kStartResizeState; }

void TransmitPicture::emptyDirtyBox() { s_.resetDirtyBox(); }

// The two weights add up to 100: an itemPercent of 30 leaves 70 for the other.
void TransmitPicture::weighBlend(double itemPercent)
{
    s_.gBlendPercent1 = itemPercent;
    s_.gBlendPercent2 = 100 - itemPercent;
}

} // namespace pictavo
