#pragma once

// Inside the platform library only: the dialog services that need Qt.

#include <memory>

#include "platform/forms/dialog_service.h"

namespace forms {

std::unique_ptr<DialogService> MakeQtDialogService();
// The Qt service on a screen; a ScriptedDialogs on the offscreen platform or without an application.
std::unique_ptr<DialogService> MakeDefaultDialogService();

} // namespace forms
