#include "library/library.h"

#include <exception>

#include "common/step_guard.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/drive_list_box.h"
#include "platform/forms/folder_listing.h"
#include "platform/forms/system.h"
#include "windows/form_main.h"

namespace pictavo {
namespace {

constexpr int kActionDirButton = 107;

// A drive's current folder: the working folder when it lies on that drive, else the drive's top.
std::string currentFolderOf(const std::string& drive)
{
    const std::string working = forms::CurDir();
    return forms::DriveOfPath(forms::ListDrives(), working) == drive ? working : drive;
}

} // namespace

Library::Library(FormMain& form, AppState& state, Canvas& canvas) : form_(form), state_(state), canvas_(canvas)
{
    wireEvents();
}

void Library::wireEvents()
{
    form_.Dir1.Change = [this] { Dir1_Change(); };
    form_.Drive1.Change = [this] { Drive1_Change(); };
    form_.Check8.Click = [this] { Check8_Click(); };
    form_.HScroll2.Change = [this] { HScroll2_Change(); };
    form_.Label13.Click = [this] { Label13_Click(); };
    form_.Text7.Click = [this] { Text7_Click(); };
    form_.Text7.DblClick = [this] { Text7_DblClick(); };
    form_.loadpic.Click = [this] { loadpic_Click(); };
    form_.savepic.Click = [this] { savepic_Click(); };
    form_.selectsource.Click = [this] { selectsource_Click(); };
    form_.acquire.Click = [this] { acquire_Click(); };
    wireFileTypeEvents();
}

void Library::InitPicbuf(picbuf::Picbuf& buffer, forms::ImageBox& display, bool /*scrollBars*/,
                         const std::optional<std::string>& fileName)
{
    // The buffer shows through its box, which carries its look; it has no scroll bars of its own.
    // A look the box cannot take is skipped.
    skipOnError([&] {
        display.setBackColor(0);
        display.setBorderStyle(1);
    });
    if (!fileName)
        return;
    // A missing or unreadable picture leaves the buffer as it was.
    skipOnError([&] {
        buffer.setFilename(forms::App::Path() + "/../Images/" + *fileName);
        buffer.Load();
    });
}

void Library::Dir1_Change()
{
    try {
        form_.File1.setPath(form_.Dir1.Path());
    } catch (const std::exception&) {
        return;
    }
    for (forms::ImageBox* thumb : {&form_.Image8, &form_.Image9, &form_.Image10, &form_.Image11})
        thumb->setPicture(forms::Picture());
    if (state_.canvas.gActionCode != kActionDirButton)
        return;
    state_.canvas.gActionCode = ActionNone;
    form_.File1.Refresh();
    if (form_.File1.ListCount() > 0)
        form_.File1.setListIndex(0);
    Label13_Click();
}

void Library::Drive1_Change()
{
    try {
        form_.Dir1.setPath(currentFolderOf(form_.Drive1.Drive()));
    } catch (const std::exception& error) {
        const auto* numbered = dynamic_cast<const forms::Error*>(&error);
        const bool notReady = numbered != nullptr && numbered->Number() == forms::errDeviceUnavailable;
        forms::MsgBox(notReady ? kDriveNotReadyMessage : kApplicationErrorMessage, forms::vbExclamation);
        // The drive list keeps what it shows when it cannot follow.
        skipOnError([&] { form_.Drive1.setDrive(form_.Dir1.Path()); });
    }
}

} // namespace pictavo
