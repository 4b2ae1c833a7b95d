/*
 * Shows each message in a modal box with a single OK button, so the caller goes on only after the
 * operator has closed it.
 */
#include "picture/operator_messages.h"

#include "platform/forms/dialogs.h"

namespace pictavo::operator_messages {

void rotatedGradTextRefused()
{
    forms::MsgBox("Does not work correctly with rotated texts. Will exit without change.", forms::vbOKOnly);
}

void droppedFileUnreadable(const std::string& file, const std::string& reason)
{
    forms::MsgBox("Cannot read the picture " + file + ". The canvas is unchanged.\r" + reason, forms::vbOKOnly);
}

} // namespace pictavo::operator_messages
