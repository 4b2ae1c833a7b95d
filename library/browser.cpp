// The Load Pic panel and its drive, folder and file lists.

#include <exception>

#include "common/step_guard.h"
#include "common/tool_colours.h"
#include "library/library.h"
#include "logbook/logbook.h"
#include "picture/transmit_picture.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/drive_list_box.h"
#include "platform/forms/folder_listing.h"
#include "platform/forms/screen.h"
#include "platform/forms/system.h"
#include "windows/form_main.h"

namespace pictavo {
namespace {

constexpr int kActionDirButton = 107;

// The folder a drive opens on: the folder list's own folder when it lies on that drive already
// (a Dir button that chose a folder there), else the working folder when it lies there, else the
// drive's top.
std::string currentFolderOf(const std::string& drive, const std::string& shown)
{
    const std::vector<std::string> drives = forms::ListDrives();
    if (forms::DriveOfPath(drives, shown) == drive)
        return shown;
    const std::string working = forms::CurDir();
    return forms::DriveOfPath(drives, working) == drive ? working : drive;
}

} // namespace

void Library::wireBrowser()
{
    form_.Command20.Click = [this] { Command20_Click(); };
    form_.Dir1.Change = [this] { Dir1_Change(); };
    form_.Drive1.Change = [this] { Drive1_Change(); };
    form_.File1.GotFocus = [this] { skipOnError([&] { File1_GotFocus(); }); };
    form_.File1.LostFocus = [this] { skipOnError([&] { File1_LostFocus(); }); };
    form_.File1.MouseDown = [this](int button, int shift, float x, float y) {
        skipOnError([&] { File1_MouseDown(button, shift, x, y); });
    };
    form_.File1.MouseUp = [this](int button, int shift, float x, float y) {
        skipOnError([&] { File1_MouseUp(button, shift, x, y); });
    };
}

void Library::Command20_Click()
{
    if (togglingPanel_)
        return;
    togglingPanel_ = true;
    const ScopeExit done([this] { togglingPanel_ = false; });
    if (form_.processingPanelOpen()) {
        focusText1();
        return;
    }
    // The message list and a custom header maker end before the library opens or closes.
    skipOnError([&] {
        if (form_.messageListOpen())
            logbook_.Command8_Click();
    });
    skipOnError([&] {
        if (form_.headerSlotsOpen(true))
            logbook_.Command35_Click();
    });
    skipOnError([&] {
        if (form_.headerSlotsOpen(false))
            logbook_.Command37_Click();
    });
    if (form_.Command20.Caption() == kLibraryClosedCaption) {
        skipOnError([&] { form_.Command20.setFontBold(true); });
        skipOnError([&] { form_.Command20.setBackColor(ColourToolOn); });
        skipOnError([&] { form_.Command20.setCaption(kLibraryOpenCaption); });
        skipOnError([&] { form_.Frame2.setVisible(true); });
        focusText1();
        forms::DoEvents();
        // The first opening since start-up shows the folder of the Dir button last used.
        if (form_.Command14.Caption().find('*') == std::string::npos)
            return;
        skipOnError([&] { form_.Command14.setCaption("Dir 1"); });
        const long button = state_.library.gDirButton.Whole();
        skipOnError([&] {
            if (button >= 0 && button <= 8) {
                const Variant& index = state_.library.gDirListIndex[static_cast<std::size_t>(button)];
                form_.File1.setListIndex(static_cast<int>(index.Whole()));
            }
        });
        if (button >= 1 && button <= 8)
            DirButton_Click(static_cast<int>(button));
        return;
    }
    skipOnError([&] { form_.Command20.setBackColor(ColourIdle); });
    skipOnError([&] { form_.Command20.setCaption(kLibraryClosedCaption); });
    skipOnError([&] { form_.Command20.setFontBold(false); });
    skipOnError([&] { form_.Frame2.setVisible(false); });
    if (libraryClosed)
        libraryClosed();
    focusText1();
}

void Library::Dir1_Change()
{
    try {
        form_.File1.setPath(form_.Dir1.Path());
    } catch (const std::exception&) {
        return;
    }
    emptyLibThumbnails();
    if (state_.canvas.gActionCode != kActionDirButton)
        return;
    picture_.markAction(ActionNone);
    form_.File1.Refresh();
    if (form_.File1.ListCount() > 0)
        form_.File1.setListIndex(0);
    Label13_Click();
}

void Library::Drive1_Change()
{
    try {
        form_.Dir1.setPath(currentFolderOf(form_.Drive1.Drive(), form_.Dir1.Path()));
    } catch (const std::exception& error) {
        const auto* numbered = dynamic_cast<const forms::Error*>(&error);
        const bool notReady = numbered != nullptr && numbered->Number() == forms::errDeviceUnavailable;
        forms::MsgBox(notReady ? kDriveNotReadyMessage : kApplicationErrorMessage, forms::vbExclamation);
        // The drive list keeps what it shows when it cannot follow.
        skipOnError([&] { form_.Drive1.setDrive(form_.Dir1.Path()); });
    }
}

void Library::File1_GotFocus()
{
    // A click into the list shows the page that starts at the clicked file; the keys stay with the
    // text box.
    Label13_Click();
    focusText1();
}

void Library::File1_LostFocus()
{
    form_.Command47.setBackColor(ColourSetOff);
    focusText1();
}

void Library::File1_MouseDown(int, int, float, float)
{
    state_.library.mIconIndex = 0;
    emptyLibThumbnails();
}

void Library::File1_MouseUp(int, int, float x, float y)
{
    skipOnError([&] { form_.Picture1.setCurrentX(x); });
    skipOnError([&] { form_.Picture1.setCurrentY(y); });
    picture_.placeAt(x, y);
}

} // namespace pictavo
