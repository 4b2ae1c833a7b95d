// A drop on the canvas in its plain state: a thumbnail replaces the whole canvas at once, fitted
// and committed without SET; a library thumbnail dropped with "With Crop" goes to the crop window;
// any other drag commits the canvas again and leaves SET red for what comes next.

#include "canvas/canvas.h"
#include "common/step_guard.h"
#include "library/library.h"
#include "picture/canvas_model.h"

namespace pictavo {

using namespace canvas_ops;

void Canvas::dropInPlainMode(float x, float y)
{
    // The next text, shape or pasted picture goes where the drop was.
    skipOnError([&] {
        c_.Picture1.setCurrentX(x);
        c_.Picture1.setCurrentY(y);
    });
    s_.gTextX = x;
    s_.gTextY = y;
    if (libraryDropWithCrop())
        return;
    if (isThumbnailKind(s_.gDragKind))
        return dropThumbnail();
    recommitCanvas();
}

bool Canvas::libraryDropWithCrop()
{
    if (!library_.libraryDropWithCrop())
        return false;
    skipOnError([&] { library_.loadpic_Click(); });
    skipOnError([&] { headers_.ShowHeaders(); });
    skipOnError([&] { picture_.copyCanvasToTx(); });
    return true;
}

void Canvas::dropThumbnail()
{
    // An empty thumbnail would commit and send a black canvas.
    if (!library_.draggedPicture(s_.gDragKind)) {
        picture_.focusBack();
        return;
    }
    skipOnError([&] { picturecorrectaspect(); });
    picture_.focusBack();
    skipOnError([&] { makePermanent(c_.Picture1); });
    skipOnError([&] { persistenceOff(c_.Picture1); });
    skipOnError([&] { hold(c_.Image6, c_.Picture1.Image()); });
    skipOnError([&] { headers_.ShowHeaders(); });
    skipOnError([&] { picture_.copyCanvasToTx(); });
}

void Canvas::recommitCanvas()
{
    skipOnError([&] { c_.Command47.setBackColor(ColourToolOn); });
    skipOnError([&] { clear(c_.Picture1); });
    skipOnError([&] { persistenceOn(c_.Picture1); });
    skipOnError([&] {
        const forms::Picture base = c_.Picture1.Picture().copy();
        paintPicture(c_.Picture1, base, 0, 0, static_cast<float>(kCanvasWidth), static_cast<float>(kCanvasHeight));
    });
    skipOnError([&] { makePermanent(c_.Picture1); });
    skipOnError([&] { persistenceOff(c_.Picture1); });
    skipOnError([&] { c_.Picture1.setVisible(true); });
    skipOnError([&] { headers_.ShowHeaders(); });
    skipOnError([&] { picture_.copyCanvasToTx(); });
    picture_.focusBack();
}

} // namespace pictavo
