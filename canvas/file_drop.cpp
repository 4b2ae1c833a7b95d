// A file dropped on the canvas from the desktop: the first one is read through the picture buffer
// and placed by the edit mode: a pending item centred on the drop point in Overlays and Pic in
// Pic, the quarter under the point with 4 pics in 1, otherwise fitted over the whole canvas by the
// chosen fit label. A file that cannot be read changes nothing.

#include <exception>

#include "canvas/canvas.h"
#include "picture/canvas_model.h"
#include "picture/operator_messages.h"

namespace pictavo {

using namespace canvas_ops;

void Canvas::Picture1_OLEDragDrop(const std::vector<std::string>& files, float x, float y)
{
    if (files.empty())
        return;
    const forms::Picture picture = readDroppedFile(files.front());
    if (!picture)
        return;
    // Only now: OOPS must not bring back a "before" picture of a drop that did not happen. Like
    // every other drop this one arms OOPS: the first drop after start-up must be undone too.
    hold(c_.Image13, c_.Picture1.Image());
    c_.Command31.setBackColor(OopsShowingAfter);
    const bool overlays = c_.Option6.Value();
    const bool picInPic = c_.Option7.Value();
    const bool fourInOne = ticked(c_.Check19);
    if ((overlays || picInPic) && !fourInOne)
        placeFileAsItem(picture, x, y);
    else if (picInPic)
        placeFileInQuarter(picture, x, y);
    else
        placeFileFitted(picture);
}

forms::Picture Canvas::readDroppedFile(const std::string& file)
{
    const std::string before = c_.PicbufVisible.Filename();
    try {
        // The buffer takes only a regular file of a known format within its size caps, and keeps
        // its picture when it refuses one.
        c_.PicbufVisible.setFilename(file);
        // Every placement is drawn no larger than the canvas.
        c_.PicbufVisible.Load({kCanvasWidth, kCanvasHeight});
        forms::Picture picture = c_.PicbufVisible.Picture();
        if (picture)
            return picture;
        throw forms::Error(forms::errInvalidPicture, "No picture in the file.");
    } catch (const std::exception& e) {
        c_.PicbufVisible.setFilename(before);
        operator_messages::droppedFileUnreadable(file, e.what());
        picture_.focusBack();
        return {};
    }
}

void Canvas::placeFileAsItem(const forms::Picture& picture, float x, float y)
{
    hold(c_.Image6, picture);
    hold(c_.Picture2, c_.Image6.Picture());
    clear(c_.Picture1);
    s_.gPasteSize = pasteSizeUnderHeaderMaker(120);
    picture_.focusBack();
    c_.Command47.setBackColor(ColourToolOn);
    s_.gTextX = centredLeft(x);
    s_.gTextY = centredTop(y);
    if (c_.Option7.Value()) {
        paintPicture(c_.Picture1, c_.Image6.Picture(), s_.gTextX, s_.gTextY, s_.gPasteSize, s_.gPasteSize * 4 / 5);
    } else {
        // Always a floating overlay, never a frame: SET must draw this picture, not a frame
        // dropped before.
        s_.gOverlayPlaced = 0;
        picture_.turntransparent();
    }
    headers_.ShowHeaders();
    picture_.copyCanvasToTx();
}

void Canvas::placeFileInQuarter(const forms::Picture& picture, float x, float y)
{
    hold(c_.Image6, picture);
    moveToQuarterUnder(x, y);
    s_.gPasteSize = pasteSizeUnderHeaderMaker(160);
    persistenceOn(c_.Picture1);
    paintPicture(c_.Picture1, c_.Image6.Picture(), s_.gTextX, s_.gTextY, s_.gPasteSize, 128);
    makePermanent(c_.Picture1);
    persistenceOff(c_.Picture1);
    headers_.ShowHeaders();
    picture_.copyCanvasToTx();
}

} // namespace pictavo
