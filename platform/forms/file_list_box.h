#pragma once

// The file list: the files of one folder that match Pattern, in case-insensitive name order.
// Path starts as the working folder and Pattern as "*.*". ListIndex -1 is no highlight; setting
// it from code raises Click when it changes.

#include <functional>
#include <string>

#include "platform/forms/control.h"
#include "platform/forms/layout.h"

namespace forms {

// Errors of the drive, folder and file lists besides Error 380 for an index out of range and
// Error 68 (errDeviceUnavailable) for a drive that is not ready.
constexpr int errPathNotFound = 76;

class FileListBox : public Control {
public:
    FileListBox(Control* container, const ControlDef& def);
    ~FileListBox() override;

    // Error 76 for a folder that is not there; the list then stays where it was. A new folder or
    // pattern re-reads the list, clears the highlight and raises PathChange or PatternChange.
    const std::string& Path() const;
    void setPath(const std::string& folder);
    const std::string& Pattern() const;
    void setPattern(const std::string& pattern);

    std::string FileName() const; // the highlighted file's name without its folder; "" for none
    int ListCount() const;
    std::string List(int index) const; // "" out of range
    int ListIndex() const;
    // -1 to ListCount - 1; anything else is Error 380 and the highlight stays where it is.
    void setListIndex(int index);

    // Refresh (of Control) re-reads the folder; the highlight stays on the same file while it is
    // listed, else it is cleared. Nothing is raised.

    std::function<void()> PathChange;
    std::function<void()> PatternChange;
};

namespace sim {
// The operator clicks the entry at index (raising Click when the highlight moves) or
// double-clicks it (DblClick).
void chooseItem(FileListBox& list, int index);
void dblClickItem(FileListBox& list, int index);
} // namespace sim

} // namespace forms
