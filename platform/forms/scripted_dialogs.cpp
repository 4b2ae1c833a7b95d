/*
 * Stands in for real dialogs by playing back answers queued beforehand. The answer and cancel
 * methods append to one queue; a box method then records its request and, except for help and
 * progress, asks take() for the front entry, which it gets only if the kinds agree. Progress boxes
 * draw on a queue of their own, so their place among the other boxes does not matter. The records
 * stay until clear(), so a test queues answers, runs the code and then looks at what was shown.
 */
#include "platform/forms/scripted_dialogs.h"
#include "platform/forms/dialogs.h"

#include <utility>

namespace forms {

// Any value is accepted here; messageBox() checks it against the buttons once the box appears.
void ScriptedDialogs::answerMessageBox(int answer)
{
    Answer& a = answers_.emplace_back(AnswerKind::MessageBox);
    a.button = answer;
}

void ScriptedDialogs::answerInputBox(std::string text)
{
    Answer& a = answers_.emplace_back(AnswerKind::InputBox);
    a.text = std::move(text);
}

void ScriptedDialogs::cancelInputBox() { answers_.emplace_back(AnswerKind::InputBox).cancel = true; }

// A filterIndex of 0 or less means no choice, and fileDialog() then uses the request's own.
void ScriptedDialogs::answerFile(std::string fileName, int filterIndex)
{
    Answer& a = answers_.emplace_back(AnswerKind::File);
    a.text = std::move(fileName);
    a.filterIndex = filterIndex;
}

void ScriptedDialogs::cancelFile() { answers_.emplace_back(AnswerKind::File).cancel = true; }

void ScriptedDialogs::answerColour(Colour colour) { answers_.emplace_back(AnswerKind::Colour).colour = colour; }

void ScriptedDialogs::cancelColour() { answers_.emplace_back(AnswerKind::Colour).cancel = true; }

void ScriptedDialogs::answerFont(FontChoice font) { answers_.emplace_back(AnswerKind::Font).font = std::move(font); }

void ScriptedDialogs::cancelFont() { answers_.emplace_back(AnswerKind::Font).cancel = true; }

// The index travels in button, the field message boxes use for their answer; kind keeps the two
// apart.
void ScriptedDialogs::answerList(int index) { answers_.emplace_back(AnswerKind::List).button = index; }

void ScriptedDialogs::cancelList() { answers_.emplace_back(AnswerKind::List).cancel = true; }

void ScriptedDialogs::answerScanSettings(std::function<void(ScanSettingsChoice&)> change)
{
    answers_.emplace_back(AnswerKind::ScanSettings).changeScan = std::move(change);
}

void ScriptedDialogs::cancelScanSettings() { answers_.emplace_back(AnswerKind::ScanSettings).cancel = true; }

void ScriptedDialogs::cancelProgressAt(int polls) { progressCancels_.push_back(polls); }

// Returns copies, so the result stays valid after clear() or further boxes.
std::vector<ScriptedDialogs::Record> ScriptedDialogs::unexpectedBoxes() const
{
    std::vector<Record> found;
    for (const Record& r : records_)
        if (r.unexpected)
            found.push_back(r);
    return found;
}

// Drops unused answers as well as the records, so nothing queued for one test reaches the next.
void ScriptedDialogs::clear()
{
    answers_.clear();
    progressCancels_.clear();
    records_.clear();
}

// The next answer only when it is meant for this kind of box; otherwise it stays for a later box.
std::optional<ScriptedDialogs::Answer> ScriptedDialogs::take(AnswerKind kind)
{
    // Only the front is looked at. With a file answer queued before a text answer, an input box
    // gets nothing, and both answers stay until a file box takes the first.
    if (answers_.empty() || answers_.front().kind != kind)
        return std::nullopt;
    Answer answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

// The reference holds only until the next call, since growing the vector may move its records.
// Callers therefore finish with it before another box can be recorded.
ScriptedDialogs::Record& ScriptedDialogs::record(Kind kind)
{
    Record& r = records_.emplace_back();
    r.kind = kind;
    return r;
}

int ScriptedDialogs::messageBox(const MessageBoxRequest& request)
{
    Record& r = record(Kind::MessageBox);
    r.prompt = request.prompt;
    r.title = request.title;
    r.buttons = request.buttons;
    // The default goes in first, so both failing paths below, no matching answer and a button not
    // offered, need only set the mark.
    r.answer = MessageBoxDefaultAnswer(request.buttons);
    // A message box answer is used up even when its button turns out not to be offered: vbYes
    // queued for a box with only OK is gone from the queue, and the box returns its default.
    if (const auto answer = take(AnswerKind::MessageBox)) {
        bool offered = false;
        for (int i = 0; i < MessageBoxButtonCount(request.buttons); ++i)
            offered = offered || MessageBoxAnswer(request.buttons, i) == answer->button;
        if (offered)
            r.answer = answer->button;
        else
            r.unexpected = true;
    } else {
        r.unexpected = true;
    }
    // Taken from the final answer, so a default that happens to be vbCancel counts as cancelled
    // too.
    r.cancelled = r.answer == vbCancel;
    return r.answer;
}

std::optional<std::string> ScriptedDialogs::inputBox(const InputBoxRequest& request)
{
    Record& r = record(Kind::InputBox);
    r.prompt = request.prompt;
    r.title = request.title;
    r.defaultText = request.defaultText;
    r.x = request.x;
    r.y = request.y;
    const auto answer = take(AnswerKind::InputBox);
    // A queued Cancel is an expected answer; only a missing one is marked. Both leave the box
    // cancelled, and the other optional-returning boxes follow the same pattern.
    r.unexpected = !answer;
    r.cancelled = !answer || answer->cancel;
    if (r.cancelled)
        return std::nullopt;
    return answer->text;
}

std::optional<FileDialogAnswer> ScriptedDialogs::fileDialog(const FileDialogRequest& request)
{
    // Open and save boxes are recorded as different kinds but take the same kind of answer, so a
    // queued file name does not tell which of the two it was meant for.
    Record& r = record(request.save ? Kind::SaveFile : Kind::OpenFile);
    r.title = request.dialogTitle;
    r.file = request;
    const auto answer = take(AnswerKind::File);
    r.unexpected = !answer;
    r.cancelled = !answer || answer->cancel;
    if (r.cancelled)
        return std::nullopt;
    // A test that names no filter gets the one the dialog opened with.
    const int filterIndex = answer->filterIndex > 0 ? answer->filterIndex : request.filterIndex;
    return FileDialogAnswer{answer->text, filterIndex};
}

std::optional<Colour> ScriptedDialogs::colourDialog(const ColourDialogRequest& request)
{
    Record& r = record(Kind::Colour);
    r.colour = request;
    const auto answer = take(AnswerKind::Colour);
    r.unexpected = !answer;
    r.cancelled = !answer || answer->cancel;
    if (r.cancelled)
        return std::nullopt;
    return answer->colour;
}

std::optional<FontChoice> ScriptedDialogs::fontDialog(const FontDialogRequest& request)
{
    Record& r = record(Kind::Font);
    r.font = request;
    const auto answer = take(AnswerKind::Font);
    r.unexpected = !answer;
    r.cancelled = !answer || answer->cancel;
    if (r.cancelled)
        return std::nullopt;
    return answer->font;
}

void ScriptedDialogs::help(const HelpRequest& request)
{
    // A help viewer needs no answer, so a help request is never unexpected.
    Record& r = record(Kind::Help);
    r.help = request;
}

std::optional<int> ScriptedDialogs::listDialog(const ListDialogRequest& request)
{
    Record& r = record(Kind::List);
    r.prompt = request.prompt;
    r.title = request.title;
    r.list = request;
    const auto answer = take(AnswerKind::List);
    r.unexpected = !answer;
    // With three entries, indexes 0 to 2 are listed. An index of 3 cancels the box but does not
    // mark it unexpected, because an answer of the right kind was there.
    const bool listed = answer && answer->button >= 0 && answer->button < static_cast<int>(request.items.size());
    r.cancelled = !answer || answer->cancel || !listed;
    if (r.cancelled)
        return std::nullopt;
    r.answer = answer->button;
    return answer->button;
}

std::optional<ScanSettingsChoice> ScriptedDialogs::scanSettingsDialog(const ScanSettingsRequest& request)
{
    Record& r = record(Kind::ScanSettings);
    r.title = request.title;
    r.scan = request;
    const auto answer = take(AnswerKind::ScanSettings);
    r.unexpected = !answer;
    r.cancelled = !answer || answer->cancel;
    if (r.cancelled)
        return std::nullopt;
    // Starts from the values the box would open with, so the change function need only touch the
    // settings it cares about; an empty function accepts them all.
    ScanSettingsChoice choice{request.mode,      request.resolution.value, request.left.value,
                              request.top.value, request.right.value,      request.bottom.value};
    // The record is complete by now and r is not used again, so the function may open another box
    // through this service.
    if (answer->changeScan)
        answer->changeScan(choice);
    return choice;
}

namespace {
class ScriptedProgress : public ProgressBox {
public:
    explicit ScriptedProgress(int cancelAt) : cancelAt_(cancelAt) {}
    // With cancelAt_ at 3 the calls give false, false, true, and true from then on. With 0 the
    // test stops before counting.
    bool cancelled() override { return cancelAt_ > 0 && ++polls_ >= cancelAt_; }

private:
    int cancelAt_; // 0: never
    int polls_ = 0;
};
} // namespace

std::unique_ptr<ProgressBox> ScriptedDialogs::progressBox(const ProgressRequest& request)
{
    Record& r = record(Kind::Progress);
    r.title = request.title;
    r.prompt = request.text;
    // Stays 0 when no cancel is queued, and the box then runs to its end.
    int cancelAt = 0;
    if (!progressCancels_.empty()) {
        cancelAt = progressCancels_.front();
        progressCancels_.pop_front();
        r.cancelled = true;
    }
    // The box carries its own count and no link back to the service, so a later clear() does not
    // change when it cancels.
    return std::make_unique<ScriptedProgress>(cancelAt);
}

const char* ToString(ScriptedDialogs::Kind kind)
{
    // There is no default case, so compilers that check enum switches can point out a kind added
    // without a name; the return after the switch covers values outside the enum.
    switch (kind) {
    case ScriptedDialogs::Kind::MessageBox: return "message box";
    case ScriptedDialogs::Kind::InputBox: return "input box";
    case ScriptedDialogs::Kind::OpenFile: return "open dialog";
    case ScriptedDialogs::Kind::SaveFile: return "save dialog";
    case ScriptedDialogs::Kind::Colour: return "colour dialog";
    case ScriptedDialogs::Kind::Font: return "font dialog";
    case ScriptedDialogs::Kind::Help: return "help";
    case ScriptedDialogs::Kind::ScanSettings: return "scanner settings";
    case ScriptedDialogs::Kind::Progress: return "progress box";
    case ScriptedDialogs::Kind::List: return "list choice";
    }
    return "?";
}

} // namespace forms
