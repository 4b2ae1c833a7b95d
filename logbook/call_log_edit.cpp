// Save Call and Delete Call: the call log edited, asked first and written back whole at once.

#include "logbook/logbook.h"

#include <optional>

#include "common/step_guard.h"
#include "logbook/call_log_text.h"
#include "platform/forms/atomic_file.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/system.h"
#include "windows/form_main.h"

namespace pictavo {
namespace {

// Saves or deletes one call in the log after a question. Both commands build the complete new log
// text from the one in memory and hand it to storeLog, which writes the file and only then
// replaces gLogText and its upper-case copy. gQslFields[2] is the stored information against which
// the box is compared and to which it is restored. If the question is not answered with Yes or the
// write fails, the log stays as it was.
constexpr const char* kNoMoreMarker = " *** no more ***";
constexpr const char* kAreYouSure = "ARE YOU SURE!!";
constexpr const char* kLogNotWrittenTitle = "Call log not saved";

// The question names its subject in the title, as in: Save "AB1CD   Boston".
std::string questionTitle(const char* verb, const std::string& call, const std::string& information)
{
    return std::string(verb) + " \"" + call + "   " + information + "\"";
}

} // namespace

void Logbook::wireCallLogEdit()
{
    form_.Command2.Click = [this] { Command2_Click(); };
    form_.Command9.Click = [this] { Command9_Click(); };
}

void Logbook::focusInformationEnd()
{
    skipOnError([&] { form_.Text4.setSelStart(static_cast<int>(form_.Text4.Text().size())); });
    skipOnError([&] { form_.Text4.SetFocus(); });
}

bool Logbook::storeLog(const std::string& newLog)
{
    LogbookState& book = state_.logbook;
    std::string error;
    if (!forms::WriteFileAtomically(forms::App::Path() + "/" + kCallLogFileName, calllog::FileBytes(newLog), &error)) {
        // The log in memory stays what the file still holds.
        forms::MsgBox("The call log could not be written (" + error + "). Nothing was changed.",
                      forms::vbOKOnly + forms::vbExclamation, kLogNotWrittenTitle);
        return false;
    }
    book.gLogText = newLog;
    // Both copies change together: Command9_Click finds a record in the upper-case text and
    // removes it from gLogText, so a stale copy would point at the wrong place.
    book.gLogTextUpper = UpperCaseText(book.gLogText);
    return true;
}

void Logbook::Command2_Click()
{
    LogbookState& book = state_.logbook;
    if (form_.Text4.Text() == kNoMoreMarker || form_.Text4.Text().empty() || form_.Text3.Text().empty()) {
        focusInformationEnd();
        return;
    }
    // A lookup while the question is open changes the boxes, not what is saved.
    const std::string call = form_.Text3.Text();
    const std::string information = form_.Text4.Text();
    book.gLogEditState = forms::MsgBox(kAreYouSure, forms::vbYesNoCancel + forms::vbDefaultButton1,
                                       questionTitle("Save", call, information));
    // Cancel puts the stored information back into the box, while No keeps the edited text there
    // for more typing.
    if (book.gLogEditState == forms::vbCancel) {
        skipOnError([&] { form_.Text4.setText(book.gQslFields[2]); });
        focusInformationEnd();
        return;
    }
    if (book.gLogEditState != forms::vbYes) {
        focusInformationEnd();
        return;
    }
    // After a failed write Command2 is left as it is and the stored information is not touched, so
    // the save can be tried again.
    if (storeLog(calllog::WithCallSaved(book.gLogText, book.gLogTextUpper, call, information))) {
        book.gQslFields[2] = form_.Text4.Text();
        skipOnError([&] { form_.Command2.setEnabled(false); });
    }
    focusInformationEnd();
}

void Logbook::Command9_Click()
{
    LogbookState& book = state_.logbook;
    const auto emptyBoxes = [&] {
        // Text3 goes first: with no call in it, Text4's change cannot enable Command2.
        skipOnError([&] { form_.Text3.setText(""); });
        skipOnError([&] { form_.Text4.setText(""); });
        skipOnError([&] { form_.Text3.SetFocus(); });
    };
    if (form_.Text4.Text() == kNoMoreMarker || book.gCallFound == 0) {
        emptyBoxes();
        return;
    }
    // An edited box is put back to the stored information before the question, so the title shows
    // what the log holds. The deletion then goes on.
    if (form_.Text4.Text() != book.gQslFields[2]) {
        skipOnError([&] { form_.Text4.setText(book.gQslFields[2]); });
        focusInformationEnd();
    }
    const std::optional<calllog::Record> record = calllog::FindRecord(book.gLogTextUpper, form_.Text3.Text());
    // Without a record or without information there is no question and no write; the boxes are
    // just emptied below.
    if (record && !form_.Text4.Text().empty()) {
        // No is the default here, unlike in Command2_Click, where Enter means Yes.
        book.gLogEditState = forms::MsgBox(kAreYouSure, forms::vbYesNo + forms::vbExclamation + forms::vbDefaultButton2,
                                           questionTitle("Delete", form_.Text3.Text(), form_.Text4.Text()));
        if (book.gLogEditState != forms::vbYes) {
            focusInformationEnd();
            return;
        }
        if (!storeLog(calllog::WithRecordRemoved(book.gLogText, *record))) {
            focusInformationEnd();
            return;
        }
    }
    book.gQslFields[2].clear();
    emptyBoxes();
}

} // namespace pictavo
