// Overlays and Pic in Pic: the pending picture is placed centred on the pointer and follows a left
// drag; with Follow Mouse a Pic in Pic drag leaves a trail of copies that grow as it goes.

#include "canvas/canvas.h"
#include "common/step_guard.h"
#include "picture/canvas_model.h"

namespace pictavo {

using namespace canvas_ops;

// The item is a rectangle gPasteSize wide and four fifths as high, so a size of 100 at pointer
// (160, 128) has its corner at (110, 88). A press runs placeItem and the moves run followOverlay
// or followPicInPic. They share that corner in gTextX and gTextY, and the trail's last point in
// gFollowX and gFollowY.
float Canvas::centredLeft(float x) const { return x - s_.gPasteSize / 2; }
float Canvas::centredTop(float y) const { return y - s_.gPasteSize / 2.5f; }

bool Canvas::followMouse() const { return c_.Check18.Value() == forms::vbChecked && c_.Option7.Value(); }

void Canvas::placeItem(int, float x, float y)
{
    // A trail starts at size 1 from the press point, so its growth begins anew with each press.
    if (followMouse()) {
        s_.gPasteSize = 1;
        s_.gFollowX = x;
        s_.gFollowY = y;
        hold(c_.Picture2, c_.Picture1.Image());
    }
    clear(c_.Picture1);
    c_.Picture1.setCurrentX(x);
    c_.Picture1.setCurrentY(y);
    s_.gTextX = centredLeft(x);
    s_.gTextY = centredTop(y);
    if (c_.Option6.Value()) {
        skipOnError([&] { persistenceOff(c_.Picture1); });
        skipOnError([&] { picture_.turntransparent(); });
        return;
    }
    skipOnError([&] {
        paintPicture(c_.Picture1, c_.Picture2.Picture(), s_.gTextX, s_.gTextY, s_.gPasteSize, s_.gPasteSize * 4 / 5);
    });
}

void Canvas::moveItemTo(float x, float y)
{
    clear(c_.Picture1);
    s_.gTextX = centredLeft(x);
    s_.gTextY = centredTop(y);
    c_.Picture1.setCurrentX(s_.gTextX);
    c_.Picture1.setCurrentY(s_.gTextY);
    s_.gResizeState = 0;
}

void Canvas::followOverlay(float x, float y)
{
    moveItemTo(x, y);
    picture_.turntransparent();
}

void Canvas::followPicInPic(float x, float y)
{
    moveItemTo(x, y);
    const float left = s_.gTextX;
    const float top = s_.gTextY;
    if (c_.Check18.Value() == forms::vbChecked) {
        // The size grows on each move, even when the test below stamps no copy.
        s_.gPasteSize = clampedPasteSize(s_.gPasteSize + 1);
        const float p = s_.gPasteSize;
        // With p = 30 the window runs from 2 before the new corner to 6 after it: a drag 2 to the
        // right or 6 to the left is enough for a new copy.
        const bool tooClose = s_.gFollowX > left - p / 15 && s_.gFollowX < left + p / 5 && s_.gFollowY > top - p / 15 &&
                              s_.gFollowY < top + p / 5;
        if (tooClose)
            return;
        // Distance is measured from the last stamped copy, so slow moves add up until one is far
        // enough.
        s_.gFollowX = left;
        s_.gFollowY = top;
        persistenceOn(c_.Picture1);
        paintPicture(c_.Picture1, c_.Image6.Picture(), left, top, p, p * 4 / 5);
    }
    if (c_.Check18.Value() != forms::vbChecked)
        skipOnError(
            [&] { paintPicture(c_.Picture1, c_.Picture2.Picture(), left, top, s_.gPasteSize, s_.gPasteSize * 4 / 5); });
    skipOnError([&] { persistenceOff(c_.Picture1); });
}

} // namespace pictavo
