#pragma once

// The dialog service of tests: every box is recorded, answers come from a queue in the order the
// boxes appear, and nothing ever waits. A box whose kind does not match the next queued answer (or
// finds the queue empty, or is given a button it does not offer) gets the default answer and is
// marked unexpected, so a test can fail on it: a message box its default button, every other box
// Cancel.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/dialog_service.h"

namespace forms {

class ScriptedDialogs : public DialogService {
public:
    enum class Kind { MessageBox, InputBox, OpenFile, SaveFile, Colour, Font, Help, List, ScanSettings, Progress };

    struct Record {
        Kind kind = Kind::MessageBox;
        std::string prompt;        // message and input boxes
        std::string title;         // the box's title, or the common dialog's DialogTitle
        int buttons = 0;           // message boxes
        std::string defaultText;   // input boxes
        std::optional<float> x, y; // input boxes
        FileDialogRequest file;    // open and save
        ColourDialogRequest colour;
        FontDialogRequest font;
        HelpRequest help;
        ListDialogRequest list;
        ScanSettingsRequest scan;
        bool unexpected = false;
        bool cancelled = false; // the box was answered with Cancel (or a message box with vbCancel)
        int answer = 0;         // message boxes: the answer given; list choices: the entry chosen
    };

    // Answers, used in the order the boxes come.
    void answerMessageBox(int answer);
    void answerInputBox(std::string text);
    void cancelInputBox();
    void answerFile(std::string fileName, int filterIndex = 0); // open or save
    void cancelFile();
    void answerColour(Colour colour);
    void cancelColour();
    void answerFont(FontChoice font);
    void cancelFont();
    void answerList(int index); // an index the list does not have is taken as Cancel
    void cancelList();
    // The scanner's settings: accepted as the box offers them, or changed by change first.
    void answerScanSettings(std::function<void(ScanSettingsChoice&)> change = {});
    void cancelScanSettings();
    // The next progress box has Cancel clicked when it is asked for the polls-th time (1: at once).
    // Progress boxes take no answers otherwise and run to their end.
    void cancelProgressAt(int polls);

    const std::vector<Record>& records() const { return records_; }
    std::vector<Record> unexpectedBoxes() const;
    std::size_t pendingAnswers() const { return answers_.size(); }
    void clear();

    int messageBox(const MessageBoxRequest& request) override;
    std::optional<std::string> inputBox(const InputBoxRequest& request) override;
    std::optional<FileDialogAnswer> fileDialog(const FileDialogRequest& request) override;
    std::optional<Colour> colourDialog(const ColourDialogRequest& request) override;
    std::optional<FontChoice> fontDialog(const FontDialogRequest& request) override;
    void help(const HelpRequest& request) override;
    std::optional<int> listDialog(const ListDialogRequest& request) override;
    std::optional<ScanSettingsChoice> scanSettingsDialog(const ScanSettingsRequest& request) override;
    std::unique_ptr<ProgressBox> progressBox(const ProgressRequest& request) override;

private:
    enum class AnswerKind { MessageBox, InputBox, File, Colour, Font, List, ScanSettings };
    struct Answer {
        explicit Answer(AnswerKind k) : kind(k) {}
        AnswerKind kind;
        bool cancel = false;
        int button = 0;
        std::string text;
        int filterIndex = 0;
        Colour colour = 0;
        FontChoice font;
        std::function<void(ScanSettingsChoice&)> changeScan;
    };

    std::optional<Answer> take(AnswerKind kind);
    Record& record(Kind kind);

    std::deque<Answer> answers_;
    std::deque<int> progressCancels_;
    std::vector<Record> records_;
};

const char* ToString(ScriptedDialogs::Kind kind);

} // namespace forms
