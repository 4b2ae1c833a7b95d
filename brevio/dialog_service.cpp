/*
 * Passes failure messages and file requests to the platform's forms layer and returns the
 * operator's choice as a plain optional.
 */
#include "brevio/dialog_service.h"

#include "platform/forms/dialogs.h"

namespace brevio {

void showFailure(const std::string& message)
{
    forms::MsgBox(message, forms::vbCritical, "Brevio");
}

std::optional<std::string> chooseFileToOpen(const std::string& title, const std::string& filter,
                                            const std::string& fileName)
{
    forms::FileDialogRequest request;
    request.dialogTitle = title;
    request.filter = filter;
    request.fileName = fileName;
    // No answer means a cancelled dialog, which becomes nullopt below.
    if (std::optional<forms::FileDialogAnswer> answer = forms::Dialogs()->fileDialog(request)) {
        return answer->fileName;
    }
    return std::nullopt;
}

} // namespace brevio
