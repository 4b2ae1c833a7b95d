// Pictures stored under the moment of storing: each received picture into the auto-save folder,
// and TX to FTP.

#include <exception>

#include "common/step_guard.h"
#include "engine/engine_control.h"
#include "engine/engine_values.h"
#include "library/library.h"
#include "picture/picture_auto_save.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/system.h"
#include "windows/form_main.h"

namespace pictavo {

void EngineControl::autoSaveReceivedPicture()
{
    // The library steps below run only after autoSavePicture has reported success.
    if (!autoSave_.autoSavePicture(form_.Picture19.Image()))
        return;
    if (form_.rxStripShown() && form_.HScroll3.Value() == 1)
        library_.Text7_Click();
    // setupText3_Change raises this flag when the folder text changes, and setupCommand1_Click
    // drops it.
    if (state_.engine.gRxShowNewest == 1)
        library_.Text7_DblClick();
}

void EngineControl::Command26_MouseDown(int button, int, float, float)
{
    EngineState& e = state_.engine;
    // Sets the path on Dir1, then asks Dir1 where it stands, and accepts the folder only if both
    // names have the same canonical spelling. An exception from setPath counts as no folder. Dir1
    // may have moved even when the answer is false.
    auto dirReportsFolder = [&](const std::string& folder) {
        try {
            form_.Dir1.setPath(folder);
        } catch (const std::exception&) {
            return false;
        }
        // Another spelling of the same folder, the root included, is the same folder.
        const std::string canonical = CanonicalFolder(folder);
        return !canonical.empty() && canonical == CanonicalFolder(form_.Dir1.Path());
    };
    if (button == 1) {
        // No folder set yet is no folder, not the root.
        const bool undefined = e.gFtpDir.empty();
        // The test for an empty folder has to come before this line, since the slash is added
        // here.
        e.gFtpDir = WithTrailingSlash(e.gFtpDir);
        if (undefined || !dirReportsFolder(e.gFtpDir)) {
            forms::MsgBox("No Directory Defined, create and try again", forms::vbOKOnly);
            return;
        }
        // The current directory is set to the program folder before storing and again afterwards.
        forms::ChDir(forms::App::Path());
        skipOnError([&] { form_.File1.setPath(e.gFtpDir); });
        autoSave_.storeUnderMoment(form_.Picture1.Image(), e.gFtpDir);
        skipOnError([&] { form_.File1.Refresh(); });
        forms::ChDir(forms::App::Path());
    } else if (button == 2) {
        std::string answer = forms::InputBox("Type FTP Directory", "Set FTP Directory", e.gFtpDir, form_.Width() / 2,
                                             form_.Height() / 3);
        // An empty answer leaves the folder that was set before.
        if (answer.empty())
            return;
        // Kept even if the check below fails: the operator can create the folder and then press
        // button 1, which checks it again.
        e.gFtpDir = WithTrailingSlash(answer);
        if (!dirReportsFolder(e.gFtpDir)) {
            forms::MsgBox("No such Directory, create and try again", forms::vbOKOnly);
            return;
        }
        skipOnError([&] { form_.File1.Refresh(); });
        forms::ChDir(forms::App::Path());
    }
    focusWaterfall();
}

} // namespace pictavo
