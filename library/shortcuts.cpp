// The directory shortcuts Dir 1 to Dir 8: bookmarks of picture folders with the list position
// last shown there.

#include <algorithm>
#include <stdexcept>
#include <string>

#include "common/step_guard.h"
#include "library/library.h"
#include "picture/transmit_picture.h"
#include "platform/forms/dialogs.h"
#include "windows/form_main.h"

namespace pictavo {
namespace {

// Turns the eight shortcut buttons into folder bookmarks: a click opens the saved folder, a right
// click offers to save the current one. Both handlers find the folder through SavedDirEntry, so
// they must keep using it together. A click moves File1 first, then Dir1 and Drive1 after it, and
// selects the remembered list position last.
constexpr int kActionDirButton = 107;

} // namespace

// Buttons 1 to 6 use the entry of their own number; 7 and 8 skip two entries and use 9 and 10.
std::size_t SavedDirEntry(int number) { return static_cast<std::size_t>(number <= 6 ? number : number + 2); }

forms::CommandButton& Library::dirButton(int number) const
{
    // The order is the button number, and numbers out of range are clamped: 0 gives Command14, 9
    // gives Command30.
    forms::CommandButton* const buttons[] = {&form_.Command14, &form_.Command15, &form_.Command16, &form_.Command17,
                                             &form_.Command18, &form_.Command19, &form_.Command5,  &form_.Command30};
    return *buttons[std::clamp(number, 1, 8) - 1];
}

void Library::wireShortcuts()
{
    for (int number = 1; number <= 8; ++number) {
        forms::CommandButton& button = dirButton(number);
        button.Click = [this, number] { DirButton_Click(number); };
        button.MouseDown = [this, number](int mouse, int shift, float x, float y) {
            skipOnError([&] { DirButton_MouseDown(number, mouse, shift, x, y); });
        };
    }
}

void Library::DirButton_Click(int number)
{
    forms::CommandButton& button = dirButton(number);
    LibraryState& l = state_.library;
    // A step that fails ends the click there: the lists keep their folder and thumbnails.
    try {
        // The action is cleared first and set to kActionDirButton only after the last step, so a
        // click that fails on the way leaves ActionNone.
        picture_.markAction(ActionNone);
        l.gDirButton = number;
        ResetDirButtons();
        button.setFontBold(true);
        button.setCaption("Dir" + std::to_string(number));
        const std::string& folder = l.gSavedDirs[SavedDirEntry(number)];
        if (folder.empty())
            throw std::runtime_error("no folder saved for this button");
        form_.File1.setPath(folder);
        form_.Dir1.setPath(form_.File1.Path());
        form_.Drive1.setDrive(form_.Dir1.Path());
        emptyLibThumbnails();
        form_.File1.setListIndex(static_cast<int>(l.gDirListIndex[static_cast<std::size_t>(number)].Whole()));
        Label13_Click();
        picture_.markAction(kActionDirButton);
    } catch (const std::exception&) {
        // Nothing more changes.
    }
    focusText1();
}

void Library::DirButton_MouseDown(int number, int button, int, float, float)
{
    if (button != forms::vbRightButton)
        return;
    const std::string question = "Save this Directory to Dir " + std::to_string(number) + "?";
    // Cancel is the default button, so pressing Enter by habit does not overwrite a bookmark.
    const int answer = forms::MsgBox(question, forms::vbOKCancel | forms::vbDefaultButton2, form_.File1.Path());
    if (answer == forms::vbOK)
        state_.library.gSavedDirs[SavedDirEntry(number)] = form_.File1.Path();
}

} // namespace pictavo
