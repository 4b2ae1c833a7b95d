// A picture dropped in Overlays or Pic in Pic mode becomes a small pending item placed by the drop
// point and the sub-mode: centred on the point, in the quarter under it with 4 pics in 1 (committed
// at once), under the pointer with Follow Mouse, header-sized while a header is being made. In
// Overlays mode a picture whose middle is one flat colour is a frame laid over the whole canvas.

#include <cstdint>

#include "canvas/canvas.h"
#include "common/step_guard.h"
#include "library/library.h"
#include "picture/canvas_model.h"

namespace pictavo {

using namespace canvas_ops;

namespace {

// The cross of pixels the frame test reads: a frame has the key colour all along it.
constexpr int kKeyX = 160, kKeyY = 128;
constexpr int kAcrossFrom = 80, kAcrossTo = 210;
constexpr int kDownX = 165, kDownFrom = 90, kDownTo = 166;

} // namespace

forms::Picture Canvas::droppedItemPicture() const
{
    if (isThumbnailKind(s_.gDragKind))
        return library_.draggedPicture(s_.gDragKind);
    return c_.Image6.Picture();
}

float Canvas::pasteSizeUnderHeaderMaker(float size) const
{
    if (c_.makeheader.Checked())
        size = 40;
    if (c_.makeheader16.Checked())
        size = 20;
    return size;
}

void Canvas::moveToQuarterUnder(float x, float y)
{
    s_.gTextX = x < 160 ? 0.0f : 160.0f;
    s_.gTextY = y < 128 ? 0.0f : 128.0f;
}

void Canvas::dropItemPlacement(float x, float y)
{
    const bool overlays = c_.Option6.Value();
    const bool fourInOne = !overlays && ticked(c_.Check19);
    const bool withCrop = library_.libraryDropWithCrop();
    // Nothing to place: an empty thumbnail would become an empty item, or a one-colour "frame".
    if (!withCrop && !droppedItemPicture()) {
        picture_.focusBack();
        return;
    }

    skipOnError([&] { c_.Command47.setBackColor(ColourToolOn); });
    skipOnError([&] { clear(c_.Picture1); });
    skipOnError([&] {
        c_.Picture1.setCurrentX(x);
        c_.Picture1.setCurrentY(y);
    });
    if (fourInOne) {
        moveToQuarterUnder(x, y);
        s_.gPasteSize = pasteSizeUnderHeaderMaker(160);
    } else {
        s_.gTextX = centredLeft(x);
        s_.gTextY = centredTop(y);
    }
    if (libraryDropWithCrop())
        return;
    skipOnError([&] { hold(c_.Image6, droppedItemPicture()); });
    if (overlays && placeOverlayFrame())
        return;
    if (followMouse()) {
        s_.gTextX = c_.Picture1.CurrentX() - 15;
        s_.gTextY = c_.Picture1.CurrentY() - 12;
        s_.gPasteSize = 30;
    }
    if (c_.Frame7.Visible())
        s_.gPasteSize = pasteSizeUnderHeaderMaker(s_.gPasteSize);
    previewDroppedItem();

    if (fourInOne) {
        skipOnError([&] { Command47_Click(); });
        skipOnError([&] { makePermanent(c_.Picture1); });
        skipOnError([&] { picture_.copyCanvasToTx(); });
        skipOnError([&] { hold(c_.Picture2, c_.Picture1.Image()); });
        skipOnError([&] { headers_.ShowHeaders(); });
    } else {
        skipOnError([&] { hold(c_.Picture2, c_.Image6.Picture()); });
    }
}

void Canvas::previewDroppedItem()
{
    if (c_.Option6.Value()) {
        skipOnError([&] { hold(c_.Picture2, c_.Image6.Picture()); });
        skipOnError([&] { persistenceOff(c_.Picture1); });
        skipOnError([&] { picture_.turntransparent(); });
        return;
    }
    skipOnError([&] {
        paintPicture(c_.Picture1, c_.Image6.Picture(), s_.gTextX, s_.gTextY, s_.gPasteSize, s_.gPasteSize * 4 / 5);
    });
}

bool Canvas::placeOverlayFrame()
{
    bool frame = false;
    skipOnError([&] { frame = isOverlayFrame(); });
    if (!frame)
        return false;
    previewOverlayFrame();
    return true;
}

bool Canvas::isOverlayFrame()
{
    c_.Picture1.setDrawWidth(1);
    c_.Picture2.setDrawWidth(1);
    clear(c_.Picture2);
    persistenceOn(c_.Picture2);
    // Tested at canvas size, whatever the picture's own size.
    paintPicture(c_.Picture2, c_.Image6.Picture(), 0, 0, static_cast<float>(kCanvasWidth),
                 static_cast<float>(kCanvasHeight));
    // An earlier frame still waiting for SET: an overlay that follows goes near the middle.
    if (s_.gOverlayPlaced == 1) {
        s_.gTextX = 100;
        s_.gTextY = 70;
    }
    s_.gKeyColour = static_cast<std::uint32_t>(c_.Picture2.Point(kKeyX, kKeyY));
    s_.gOverlayPlaced = 1;
    s_.gPasteSize = 120;
    auto keyAt = [&](int px, int py) {
        return static_cast<std::uint32_t>(c_.Picture2.Point(static_cast<float>(px), static_cast<float>(py))) ==
               s_.gKeyColour;
    };
    for (int px = kAcrossFrom; px <= kAcrossTo; ++px)
        if (!keyAt(px, kKeyY)) {
            s_.gOverlayPlaced = 0;
            break;
        }
    for (int py = kDownFrom; py <= kDownTo; ++py)
        if (!keyAt(kDownX, py)) {
            s_.gOverlayPlaced = 0;
            break;
        }
    return s_.gOverlayPlaced == 1;
}

void Canvas::previewOverlayFrame()
{
    // At its own size from the canvas's corner, the key read again from the unscaled picture.
    skipOnError([&] { hold(c_.Picture2, c_.Image6.Picture()); });
    skipOnError([&] { persistenceOff(c_.Picture1); });
    skipOnError([&] {
        const gdi::COLORREF key = static_cast<gdi::COLORREF>(c_.Picture2.Point(kKeyX, kKeyY)) & 0xFFFFFF;
        drawKeyed(c_.Picture1, c_.Picture2.Picture(), 0, 0, key);
    });
    skipOnError([&] { picture_.copyCanvasToTx(); });
    picture_.focusBack();
}

} // namespace pictavo
