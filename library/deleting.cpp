// Deleting the file behind a library thumbnail dropped on the delete target: it goes to the
// desktop's trash, so a drop by mistake can be undone there.

#include <exception>
#include <stdexcept>
#include <string>

#include "common/step_guard.h"
#include "library/library.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/system.h"
#include "platform/forms/trash.h"
#include "windows/form_main.h"

namespace pictavo {

void Library::DeletePictures(int slot)
{
    LibraryState& l = state_.library;
    const std::string path = slot >= 1 && slot <= 4 ? l.gLibSlotPaths[static_cast<std::size_t>(slot)] : std::string();
    if (path.empty()) {
        forms::MsgBox(kNoFileHighlightedMessage, forms::vbOKOnly);
        focusText1();
        return;
    }
    try {
        // Only the file the thumbnail was made from, and only where it was listed.
        if (!forms::FileExists(path))
            throw std::runtime_error("the file is gone");
        const int position = PositionInList(form_.File1, path);
        if (position >= 0)
            form_.File1.setListIndex(position);
        // Where no trash takes it the file stays, and so does its thumbnail.
        if (!forms::MoveToTrash(path))
            throw std::runtime_error("the file cannot be moved to the trash");
        libThumbnail(slot).setPicture(forms::Picture());
        l.gLibSlotPaths[static_cast<std::size_t>(slot)].clear();
        l.gLibSlotUnreadable[static_cast<std::size_t>(slot)].clear();
        form_.File1.Refresh();
        if (form_.File1.ListCount() > 1 && position > 1)
            form_.File1.setListIndex(position - 1);
        else
            form_.File1.setListIndex(-1);
    } catch (const std::exception&) {
        forms::MsgBox(kCannotDeleteMessage, forms::vbOKOnly);
    }
    focusText1();
}

} // namespace pictavo
