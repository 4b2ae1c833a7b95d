/*
 * Puts scripted dialogs in place when constructed, passes queued answers on to them, and turns
 * their records into plain DialogBox values, so tests need no forms header.
 */
#include "dialog_script.h"

#include "platform/forms/scripted_dialogs.h"

namespace brevio_test {

struct DialogScript::Impl {
    // Must stay above scope, which is initialised from it and is destroyed first.
    std::shared_ptr<forms::ScriptedDialogs> dialogs = std::make_shared<forms::ScriptedDialogs>();
    forms::ScopedDialogService scope{dialogs};
};

DialogScript::DialogScript() : impl_(std::make_unique<Impl>()) {}
DialogScript::~DialogScript() = default;

void DialogScript::answerFile(const std::string& path) { impl_->dialogs->answerFile(path); }
void DialogScript::cancelFile() { impl_->dialogs->cancelFile(); }
void DialogScript::clear() { impl_->dialogs->clear(); }

std::vector<DialogBox> DialogScript::boxes() const
{
    std::vector<DialogBox> boxes;
    for (const forms::ScriptedDialogs::Record& r : impl_->dialogs->records()) {
        // A message box keeps its title in the record, an open-file box in its file options.
        const bool message = r.kind == forms::ScriptedDialogs::Kind::MessageBox;
        boxes.push_back({message, r.prompt, message ? r.title : r.file.dialogTitle, r.file.filter});
    }
    return boxes;
}

} // namespace brevio_test
