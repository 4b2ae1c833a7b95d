// The library's drop targets: a picture dragged inside the window onto the drive, folder or file
// list or onto a file thumbnail is stored in the library's folder through the Save Image dialog; a
// file dropped from the desktop there is stored as the highlighted file type; a file thumbnail
// dropped on the delete target Image16 deletes its file.

#include <string>
#include <vector>

#include "common/step_guard.h"
#include "common/tool_colours.h"
#include "library/library.h"
#include "picture/transmit_picture.h"
#include "platform/forms/dialogs.h"
#include "windows/form_main.h"

namespace pictavo {
namespace {

bool fileThumbKind(int kind) { return kind >= DragFileThumb1 && kind <= DragFileThumb4; }

bool savedThumbKind(int kind) { return kind >= DragSavedThumb1 && kind <= DragSavedThumb4; }

// The drags that carry a picture of their own; the others (none, the call sign, the FSK
// identification, a Things shape) have nothing to store.
bool carriesPicture(int kind)
{
    return savedThumbKind(kind) || kind == DragMainPicture || kind == DragMugShot ||
           (kind >= DragFileThumb1 && kind <= DragRxHistory4);
}

} // namespace

void Library::wireDropTargets()
{
    for (forms::Control* list : std::vector<forms::Control*>{&form_.Dir1, &form_.Drive1, &form_.File1}) {
        list->DragDrop = [this](forms::Control&, float, float) { skipOnError([&] { listDragDrop(); }); };
        list->DragOver = [this](forms::Control&, float, float, int state) {
            skipOnError([&] { listDragOver(state); });
        };
    }
    for (int slot = 1; slot <= 4; ++slot) {
        forms::ImageBox& thumb = libThumbnail(slot);
        thumb.DragDrop = [this, slot](forms::Control&, float, float) {
            skipOnError([&] { libThumbnailDragDrop(slot); });
        };
        thumb.DragOver = [this, slot](forms::Control&, float, float, int state) {
            skipOnError([&] { libThumbnailDragOver(slot, state); });
        };
    }
    for (forms::Control* target : std::vector<forms::Control*>{&form_.Dir1, &form_.Drive1, &form_.File1, &form_.Image8,
                                                               &form_.Image9, &form_.Image10, &form_.Image11}) {
        target->setOLEDropMode(forms::vbOLEDropManual);
        target->OLEDragDrop = [this](const std::vector<std::string>& files, int&, int, int, float, float) {
            skipOnError([&] { libraryDesktopDrop(files); });
        };
    }
    form_.Image16.DragDrop = [this](forms::Control&, float, float) { skipOnError([&] { Image16_DragDrop(); }); };
    form_.Image16.DragOver = [this](forms::Control&, float, float, int state) {
        skipOnError([&] { Image16_DragOver(state); });
    };
}

void Library::listDragDrop()
{
    const int kind = state_.canvas.gDragKind;
    // A library thumbnail's file is in the library already.
    if (fileThumbKind(kind))
        return;
    storeDraggedPicture(carriesPicture(kind) ? draggedPicture(kind) : forms::Picture());
}

void Library::libThumbnailDragDrop(int slot)
{
    const int kind = state_.canvas.gDragKind;
    if (kind == DragFileThumb1 + slot - 1)
        return;
    // The upper two thumbnails take the strip's slots and the canvas only.
    const bool upper = slot <= 2;
    const bool takes = upper ? savedThumbKind(kind) || kind == DragMainPicture : carriesPicture(kind);
    storeDraggedPicture(takes ? draggedPicture(kind) : forms::Picture());
}

void Library::storeDraggedPicture(const forms::Picture& picture)
{
    if (!picture) {
        focusText1();
        return;
    }
    form_.CommonDialog1.setInitDir(form_.File1.Path());
    form_.PicbufVisible.setPicture(picture);
    form_.PicbufVisible.setImageFormat(0);
    greyWhenGrey(form_.PicbufVisible);
    SaveImageDialog(form_.PicbufVisible, form_.CommonDialog1);
    skipOnError([&] { form_.File1.Refresh(); });
    focusText1();
}

void Library::listDragOver(int state)
{
    const int kind = state_.canvas.gDragKind;
    if (fileThumbKind(kind) || form_.headerMakerOpen())
        return;
    if (state == forms::vbEnter)
        iconon();
    else if (state == forms::vbLeave)
        iconoff();
}

void Library::libThumbnailDragOver(int slot, int state)
{
    const int kind = state_.canvas.gDragKind;
    const bool upper = slot <= 2;
    // A thumbnail over itself, and any file thumbnail over the upper two, keep the no-drop look.
    if ((upper && fileThumbKind(kind)) || kind == DragFileThumb1 + slot - 1 || form_.headerMakerOpen())
        return;
    const bool takes = upper ? savedThumbKind(kind) || kind == DragMainPicture : carriesPicture(kind);
    if (state == forms::vbEnter) {
        if (takes)
            iconon();
        else if (forms::Control* source = dragSource(kind))
            source->setDragIcon(form_.Drive1.DragIcon());
    } else if (state == forms::vbLeave) {
        iconoff();
    }
}

void Library::libraryDesktopDrop(const std::vector<std::string>& files)
{
    if (files.empty())
        return;
    const std::string& file = files.front();
    if (!loadDesktopFile(file))
        return;
    picture_.dragEnds();
    skipOnError([&] { SavePictureAsType(); });
}

void Library::Image16_DragDrop()
{
    if (iconView()) {
        forms::MsgBox("Cannot delete icon from " + form_.PicbufVisible.Filename(), forms::vbOKOnly);
        return;
    }
    const int kind = state_.canvas.gDragKind;
    if (fileThumbKind(kind))
        DeletePictures(kind - DragFileThumb1 + 1);
}

void Library::Image16_DragOver(int state)
{
    if (form_.headerMakerOpen())
        return;
    const int kind = state_.canvas.gDragKind;
    if (state == forms::vbEnter) {
        if (savedThumbKind(kind) || kind == DragMainPicture || kind == DragMugShot)
            dragSource(kind)->setDragIcon(form_.Drive1.DragIcon());
        else
            iconon();
    } else if (state == forms::vbLeave) {
        iconoff();
    }
}

} // namespace pictavo
