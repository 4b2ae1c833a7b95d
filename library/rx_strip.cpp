// The strip's RX view: the newest auto-saved received pictures, four a page, newest first, and
// the delete target Image20 beside them.

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/auto_save_names.h"
#include "common/step_guard.h"
#include "common/tool_colours.h"
#include "library/library.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/system.h"
#include "platform/forms/trash.h"
#include "windows/form_main.h"

namespace pictavo {

// Fills the four strip slots with one page of the auto-save folder and deletes a picture dropped
// on Image20. Text7_Click rebuilds the page and records the path behind each filled slot in
// gRxThumbPaths. Image20_DragDrop reads that path back, moves the file to the trash and runs
// Text7_Click again, so older pictures move up into the gap. The page number is the value of
// HScroll3, and "R" in Text7 means that the view starts again at page 1.
void Library::Text7_Click()
{
    if (form_.processingPanelOpen())
        return;
    LibraryState& l = state_.library;
    skipOnError([&] { form_.Image20.setVisible(true); });
    focusText1();
    skipOnError([&] { form_.Text5.setBackColor(ColourIdle); });
    skipOnError([&] { form_.PicbufVisible.setPicture(forms::Picture()); });
    skipOnError([&] { form_.Text7.setBackColor(ColourRxOn); });
    // The bar goes back to 1 while Text7 still reads "R", because HScroll3_Change returns at once
    // on "R". With the number written first, moving the bar would run this method again from
    // inside itself.
    if (form_.Text7.Text() == "R") {
        skipOnError([&] { form_.HScroll3.setValue(1); });
        skipOnError([&] { form_.Text7.setText("1"); });
    }
    // Without its folder the strip stays empty; the list must not show another folder's files.
    bool listed = true;
    try {
        const std::string folder = AutoSaveFolderPath(state_.engine.gAutoSaveDir);
        if (!forms::FolderExists(folder))
            throw std::runtime_error("no auto-save folder");
        form_.File2.setPath(folder);
        form_.File2.Refresh();
    } catch (const std::exception&) {
        listed = false;
    }
    // Emptied before the listing is judged, so a missing folder or a short last page leaves blank
    // slots without a path, which Image20_DragDrop refuses.
    for (int slot = 1; slot <= 4; ++slot) {
        skipOnError([&] { stripSlot(slot).setPicture(forms::Picture()); });
        l.gRxThumbPaths[static_cast<std::size_t>(slot)].clear();
    }
    if (!listed)
        return;
    const std::vector<int> pictures = AutoSavePositions(form_.File2);
    const int page = form_.HScroll3.Value();
    for (int slot = 1; slot <= 4; ++slot) {
        // Counts back from the end of the list. With 10 pictures, page 1 takes entries 9, 8, 7 and
        // 6; page 3 takes 1 and 0, then reaches -1 and stops.
        const int newest = static_cast<int>(pictures.size()) - slot - 4 * (page - 1);
        if (newest < 0)
            return;
        const int position = pictures[static_cast<std::size_t>(newest)];
        const std::string path = LibraryFilePath(form_.File2.Path(), form_.File2.List(position));
        skipOnError([&] { form_.File2.setListIndex(position); });
        skipOnError([&] { stripSlot(slot).setPicture(forms::LoadPicture(path)); });
        l.gRxThumbFiles[static_cast<std::size_t>(slot)] = position;
        l.gRxThumbPaths[static_cast<std::size_t>(slot)] = path;
    }
}

void Library::Text7_DblClick() { form_.HScroll3.setValue(1); }

void Library::Image20_DragDrop()
{
    const int kind = state_.canvas.gDragKind;
    // Only the strip's own slots name a file of the auto-save folder.
    if (kind < DragSavedThumb1 || kind > DragSavedThumb4)
        return;
    const int slot = kind - DragSavedThumb1 + 1;
    const std::string path = state_.library.gRxThumbPaths[static_cast<std::size_t>(slot)];
    try {
        // Only the file the slot shows, and only while it is where it was listed.
        if (path.empty() || !forms::FileExists(path))
            throw std::runtime_error("the slot's file is gone");
        // The list selection only follows the file: a path that is not in the list gives a
        // negative position, and the deletion goes on without it.
        const int position = PositionInList(form_.File2, path);
        if (position >= 0)
            form_.File2.setListIndex(position);
        if (!forms::MoveToTrash(path))
            throw std::runtime_error("the file cannot be deleted");
        form_.File2.Refresh();
        Text7_Click();
    } catch (const std::exception&) {
        forms::MsgBox(kCannotDeleteMessage, forms::vbOKOnly);
    }
    focusText1();
}

void Library::Image20_DragOver(int state)
{
    if (form_.headerMakerOpen())
        return;
    const int kind = state_.canvas.gDragKind;
    if (state == forms::vbEnter) {
        if (kind == DragMainPicture || (kind >= DragRxHistory1 && kind <= DragRxHistory4))
            dragSource(kind)->setDragIcon(form_.Drive1.DragIcon());
        else if (kind >= DragSavedThumb1 && kind <= DragSavedThumb4)
            dragSource(kind)->setDragIcon(form_.Dir1.DragIcon());
        else
            iconon();
    } else if (state == forms::vbLeave) {
        iconoff();
    }
}

} // namespace pictavo
