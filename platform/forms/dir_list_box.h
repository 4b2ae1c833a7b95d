#pragma once

// The folder list: the folders from the root down to Path, then Path's sub-folders in
// case-insensitive name order. Indexes follow the classic control: 0 .. ListCount - 1 are the
// sub-folders, -1 is Path itself, -2 its parent and so on up to the root. Path starts as the
// working folder and is reported without a trailing "/" (the root is "/").

#include <string>

#include "platform/forms/control.h"
#include "platform/forms/file_list_box.h"
#include "platform/forms/layout.h"

namespace forms {

class DirListBox : public Control {
public:
    DirListBox(Control* container, const ControlDef& def);
    ~DirListBox() override;

    // A new folder (relative paths from the working folder) re-reads the list, highlights Path
    // (ListIndex -1) and raises Change at once. Error 76 for a folder that is not there; the list
    // then stays where it was. The operator opens a folder by double-clicking it.
    const std::string& Path() const;
    void setPath(const std::string& folder);

    int ListCount() const;             // the number of sub-folders
    std::string List(int index) const; // the full path of the entry; "" out of range
    int ListIndex() const;
    // From minus the number of folders above and including Path to ListCount - 1, else Error 380.
    // Moves the highlight only (raising Click when it moves); Path stays.
    void setListIndex(int index);

    // Refresh (of Control) re-reads the sub-folders; the highlight goes back to Path.
};

namespace sim {
// The operator clicks an entry (Click when the highlight moves), or double-clicks it, which opens
// that folder (Change).
void chooseItem(DirListBox& list, int index);
void openFolder(DirListBox& list, int index);
} // namespace sim

} // namespace forms
