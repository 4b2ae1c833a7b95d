#pragma once

// The drive list. There are no drive letters here: the drives are "/", the home folder and the
// mounted removable media (folder_listing.h), each shown and reported as its folder path.

#include <string>

#include "platform/forms/control.h"
#include "platform/forms/file_list_box.h"
#include "platform/forms/layout.h"

namespace forms {

class DriveListBox : public Control {
public:
    DriveListBox(Control* container, const ControlDef& def);
    ~DriveListBox() override;

    // The drive shown; it starts as the working folder's drive.
    const std::string& Drive() const;
    // Takes the drive a path lies on (so a folder may be given). Raises Change at once when the
    // drive changes; Error 68 when that drive's folder is not there (media taken out), and the
    // list then stays where it was.
    void setDrive(const std::string& path);

    int ListCount() const;
    std::string List(int index) const; // "" out of range
    int ListIndex() const;
    void setListIndex(int index); // 0 .. ListCount - 1 chooses that drive; else Error 380

    // Refresh (of Control) looks for the drives again.
};

namespace sim {
// The operator picks the drive at index from the list.
void chooseItem(DriveListBox& list, int index);
} // namespace sim

} // namespace forms
