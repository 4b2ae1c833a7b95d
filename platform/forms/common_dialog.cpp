/*
 * Runs the dialog boxes by handing the stored settings to the dialog service and keeping what it
 * answers. For files, colours and fonts an empty answer goes to cancel() before any setting is
 * overwritten.
 */
#include "platform/forms/common_dialog.h"

namespace forms {

void CommonDialog::cancel()
{
    // Set before the throw, so a caller that catches the error also finds Cancelled() true.
    cancelled_ = true;
    if (cancelError_)
        throw Error(cdlCancel, "Cancel was selected.");
}

void CommonDialog::showFile(bool save)
{
    cancelled_ = false;
    const FileDialogRequest request{save, dialogTitle_, fileName_, filter_, filterIndex_, initDir_, flags_};
    const auto answer = Dialogs()->fileDialog(request);
    if (!answer) {
        cancel();
        return;
    }
    fileName_ = answer->fileName;
    const auto slash = fileName_.rfind('/');
    // "/work/plan.bmp" gives "plan.bmp"; a name without a slash is its own title.
    fileTitle_ = slash == std::string::npos ? fileName_ : fileName_.substr(slash + 1);
    filterIndex_ = answer->filterIndex;
}

void CommonDialog::ShowOpen() { showFile(false); }

void CommonDialog::ShowSave() { showFile(true); }

void CommonDialog::ShowColor()
{
    cancelled_ = false;
    const auto answer = Dialogs()->colourDialog({colour_, flags_});
    if (!answer) {
        cancel();
        return;
    }
    colour_ = *answer;
}

void CommonDialog::ShowFont()
{
    cancelled_ = false;
    const auto answer = Dialogs()->fontDialog({font_, flags_});
    if (!answer) {
        cancel();
        return;
    }
    font_ = *answer;
}

void CommonDialog::ShowHelp()
{
    cancelled_ = false;
    Dialogs()->help({helpFile_, helpCommand_});
}

} // namespace forms
