#pragma once

// The module-wide state of the transmit canvas: the placement point, the pending item's size and
// turn, the dirty box of unset drawing, the drag kind and the blend's weights.

#include <cstdint>
#include <string>

#include "common/variant.h"
#include "platform/gdi/gdi.h"

namespace pictavo {

// What is being dragged, recorded by every drag source and read by every drop target.
enum DragKind : int {
    DragNone = 0,
    DragSavedThumb1 = 2,
    DragSavedThumb4 = 5,
    DragMainPicture = 8,
    DragMugShot = 10,
    DragFileThumb1 = 11,
    DragFileThumb4 = 14,
    DragRxHistory1 = 15,
    DragRxHistory4 = 18,
    DragCallSign = 19,
    DragFskId = 20,
    DragThing = 99,
};

// A drag of a thumbnail or the mug shot: the kinds that carry a picture to place.
inline bool isThumbnailKind(int kind)
{
    return (kind >= DragSavedThumb1 && kind <= DragSavedThumb4) || kind == DragMugShot ||
           (kind >= DragFileThumb1 && kind <= DragRxHistory4);
}

// The header strip being dragged: 4 to 12 are Picture4 to Picture12.
enum HeaderStrip : int { StripNone = 0 };

enum ActionCode : int {
    ActionNone = 0,
    ActionRotatedCw = 9,
    ActionRotatedCcw = 19,
    ActionCropping = 101,
};

struct CanvasState {
    // Placement point in canvas pixels; a text commit moves it 1000 off the canvas.
    float gTextX = 0;
    float gTextY = 0;
    // Width of a pasted picture; its height is four fifths of it. Need not be whole.
    float gPasteSize = 120;
    int gOverlayPlaced = 0;
    // Follow Mouse: top-left corner of the last copy the trail stamped.
    float gFollowX = 0;
    float gFollowY = 0;
    int gResizeState = 1;
    double gRotateSteps = 0;
    // Bounding box of unset freehand drawing; these values mean empty.
    int gDirtyMinX = 340;
    int gDirtyMinY = 256;
    int gDirtyMaxX = 0;
    int gDirtyMaxY = 0;
    int gRepeatHeld = 0;
    std::string gSelText;
    std::string gPendingText;
    int gDragKind = DragNone;
    int gDragStrip = StripNone;
    std::uint32_t gKeyColour = 0;
    int gActionCode = ActionNone;
    // A blend's weights in percent: the item's colour and the canvas's colour under it.
    Variant gBlendPercent1;
    Variant gBlendPercent2;

    void resetDirtyBox()
    {
        gDirtyMinY = 256;
        gDirtyMaxY = 0;
        gDirtyMinX = 340;
        gDirtyMaxX = 0;
    }
};

} // namespace pictavo
