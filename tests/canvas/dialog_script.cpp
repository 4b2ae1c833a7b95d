/*
 * Installs a scripted dialog service for the life of a DialogScript and turns its message box
 * records into strings for the tests.
 */
#include "dialog_script.h"

#include "platform/forms/dialogs.h"
#include "platform/forms/scripted_dialogs.h"

namespace canvas_test {

struct DialogScript::Impl {
    std::shared_ptr<forms::ScriptedDialogs> dialogs = std::make_shared<forms::ScriptedDialogs>();
    // Initialised from dialogs, so it must stay declared after it.
    forms::ScopedDialogService installed{dialogs};
};

DialogScript::DialogScript() : impl_(std::make_unique<Impl>()) {}
DialogScript::~DialogScript() = default;

std::vector<std::string> DialogScript::messageBoxes() const
{
    std::vector<std::string> boxes;
    for (const auto& r : impl_->dialogs->records())
        if (r.kind == forms::ScriptedDialogs::Kind::MessageBox)
            boxes.push_back(r.prompt + "|" + std::to_string(r.buttons));
    return boxes;
}

} // namespace canvas_test
