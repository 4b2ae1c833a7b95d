// The strip slots Image2 to Image5 as drop targets of the saved view: a picture dragged inside the
// window, or a file dropped from the desktop fitted to 320 x 256, goes into the slot and the page
// is stored back.

#include <string>
#include <vector>

#include "common/step_guard.h"
#include "library/library.h"
#include "picture/transmit_picture.h"
#include "platform/forms/dialogs.h"
#include "windows/form_main.h"

namespace pictavo {
namespace {

constexpr forms::Colour kSavedViewColour = 0x80FF80;

// What a slot copies from each drag: the other slots, the canvas, the mug shot, the file
// thumbnails and the RX history.
bool slotTakes(int kind, int ownKind)
{
    return kind != ownKind && ((kind >= DragSavedThumb1 && kind <= DragSavedThumb4) || kind == DragMainPicture ||
                               kind == DragMugShot || (kind >= DragFileThumb1 && kind <= DragRxHistory4));
}

} // namespace

void Library::wireThumbnailSlots()
{
    for (int slot = 1; slot <= 4; ++slot) {
        forms::ImageBox& box = stripSlot(slot);
        box.DragDrop = [this, slot](forms::Control&, float, float) { skipOnError([&] { slotDragDrop(slot); }); };
        box.DragOver = [this, slot](forms::Control&, float, float, int state) {
            skipOnError([&] { slotDragOver(slot, state); });
        };
        box.setOLEDropMode(forms::vbOLEDropManual);
        box.OLEDragDrop = [this, slot](const std::vector<std::string>& files, int&, int, int, float, float) {
            skipOnError([&] { slotDesktopDrop(slot, files); });
        };
    }
}

void Library::slotDragDrop(int slot)
{
    const CanvasState& c = state_.canvas;
    if (form_.headerMakerOpen())
        return;
    if (c.gDragStrip != StripNone) {
        picture_.stripDragEnds();
        focusText1();
        return;
    }
    if (form_.rxStripShown())
        return;
    const int kind = c.gDragKind;
    if (slotTakes(kind, DragSavedThumb1 + slot - 1)) {
        skipOnError([&] { stripSlot(slot).setPicture(draggedPicture(kind)); });
        focusText1();
        StoreThumbnailPage();
        return;
    }
    focusText1();
}

void Library::slotDragOver(int slot, int state)
{
    if (form_.rxStripShown() || form_.headerMakerOpen())
        return;
    if (state == forms::vbEnter) {
        if (state_.canvas.gDragKind == DragSavedThumb1 + slot - 1)
            stripSlot(slot).setDragIcon(form_.Drive1.DragIcon());
        else
            iconon();
    } else if (state == forms::vbLeave) {
        iconoff();
    }
}

void Library::slotDesktopDrop(int slot, const std::vector<std::string>& files)
{
    if (form_.Text5.BackColor() != kSavedViewColour || files.empty())
        return;
    const std::string& file = files.front();
    if (!loadDesktopFile(file))
        return;
    picture_.olepicturesize();
    stripSlot(slot).setPicture(form_.Picture2.Image());
    StoreThumbnailPage();
}

} // namespace pictavo
