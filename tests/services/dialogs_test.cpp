/*
 * MsgBox and InputBox are called as a program would call them, while a ScriptedDialogs service
 * answers from a queue and records each box. The tests fix the rules of that queue: answers are
 * used in order, an answer waits for a box of its kind, and a box without a fitting answer gets a
 * default and is flagged as unexpected. Further tests cover how services are installed and put
 * back, and how a filter string is split into pairs.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/forms/dialogs.h"
#include "platform/forms/scripted_dialogs.h"
#include "platform/forms/system.h"

namespace {

using forms::ScriptedDialogs;
using Kind = forms::ScriptedDialogs::Kind;

// dialogs is declared before installed, which needs it when it is built. Each test gets a fresh
// service, so queues and records do not mix.
class ScriptedDialogsTest : public ::testing::Test {
protected:
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    forms::ScopedDialogService installed{dialogs};
};

TEST_F(ScriptedDialogsTest, MessageBoxesAreRecordedAndAnsweredInOrder)
{
    dialogs->answerMessageBox(forms::vbNo);
    dialogs->answerMessageBox(forms::vbCancel);
    EXPECT_EQ(forms::MsgBox("Overwrite?", forms::vbYesNo + forms::vbQuestion, "Save"), forms::vbNo);
    EXPECT_EQ(forms::MsgBox("Line one\r\nLine two", forms::vbYesNoCancel), forms::vbCancel);

    const auto& records = dialogs->records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].kind, Kind::MessageBox);
    EXPECT_EQ(records[0].prompt, "Overwrite?");
    EXPECT_EQ(records[0].title, "Save");
    EXPECT_EQ(records[0].buttons, forms::vbYesNo + forms::vbQuestion);
    EXPECT_EQ(records[1].prompt, "Line one\r\nLine two");
    EXPECT_EQ(records[1].title, forms::App::Title()); // no title given: the program's
    // The record counts as cancelled because the answer was vbCancel; the box was still answered
    // as planned, so it is not unexpected.
    EXPECT_TRUE(records[1].cancelled);
    EXPECT_TRUE(dialogs->unexpectedBoxes().empty());
    EXPECT_EQ(dialogs->pendingAnswers(), 0u);
}

TEST_F(ScriptedDialogsTest, UnexpectedMessageBoxGetsItsDefaultButton)
{
    struct Case {
        int buttons;
        int answer;
    };
    const Case cases[] = {
        {forms::vbOKOnly, forms::vbOK},
        {forms::vbOKCancel, forms::vbOK},
        {forms::vbOKCancel + forms::vbDefaultButton2, forms::vbCancel},
        {forms::vbYesNo, forms::vbYes},
        {forms::vbYesNo + forms::vbDefaultButton2 + forms::vbExclamation, forms::vbNo},
        {forms::vbYesNoCancel + forms::vbDefaultButton3, forms::vbCancel},
        {forms::vbYesNo + forms::vbDefaultButton3, forms::vbYes}, // no third button: the first
        {forms::vbRetryCancel, forms::vbRetry},
    };
    for (const Case& c : cases)
        EXPECT_EQ(forms::MsgBox("?", c.buttons), c.answer) << c.buttons;
    // Nothing was queued, so all eight boxes must be flagged, even though each got a sensible
    // answer.
    EXPECT_EQ(dialogs->unexpectedBoxes().size(), std::size(cases));
}

TEST_F(ScriptedDialogsTest, AnswerForAnotherKindWaitsForItsBox)
{
    dialogs->answerInputBox("K1ABC");
    EXPECT_EQ(forms::MsgBox("surprise"), forms::vbOK);    // not the input box: default, flagged
    EXPECT_EQ(forms::InputBox("Call?", "Call"), "K1ABC"); // the answer was kept for it
    // The kind fits but the button does not. The box falls back to OK and is flagged, so a wrong
    // script is noticed instead of handing the program an impossible answer.
    dialogs->answerMessageBox(forms::vbYes);              // a button an OK box does not have
    EXPECT_EQ(forms::MsgBox("ok only"), forms::vbOK);
    const auto unexpected = dialogs->unexpectedBoxes();
    ASSERT_EQ(unexpected.size(), 2u);
    EXPECT_EQ(unexpected[0].prompt, "surprise");
    EXPECT_EQ(unexpected[1].prompt, "ok only");
}

TEST_F(ScriptedDialogsTest, InputBoxRecordsEverythingAndCancelGivesEmptyText)
{
    dialogs->answerInputBox("holiday.photo");
    dialogs->cancelInputBox();
    // Both positions can be held exactly in a float, so the records below can be compared without
    // a tolerance.
    EXPECT_EQ(forms::InputBox("Type FTP Directory", "Set FTP Directory", "/srv/ftp/", 6037.5f, 2900.0f),
              "holiday.photo");
    // Cancel gives empty text and not the default, so the caller cannot tell it from an emptied
    // field.
    EXPECT_EQ(forms::InputBox("Enter File Name", "Save", "0Default"), "");
    EXPECT_EQ(forms::InputBox("No answer queued"), "");

    const auto& r = dialogs->records();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].kind, Kind::InputBox);
    EXPECT_EQ(r[0].prompt, "Type FTP Directory");
    EXPECT_EQ(r[0].title, "Set FTP Directory");
    EXPECT_EQ(r[0].defaultText, "/srv/ftp/");
    EXPECT_EQ(r[0].x, 6037.5f);
    EXPECT_EQ(r[0].y, 2900.0f);
    EXPECT_TRUE(r[1].cancelled);
    // A queued cancel is cancelled but expected. The third box, which had no answer, is both
    // cancelled and unexpected.
    EXPECT_FALSE(r[1].unexpected);
    EXPECT_TRUE(r[2].unexpected);
    EXPECT_TRUE(r[2].cancelled);
}

TEST(DialogServiceTest, HeadlessDefaultNeverWaits)
{
    // Without an installed service the offscreen platform gets a scripted one: every box answers at once.
    forms::InstallDialogService(nullptr);
    // Nothing is queued, so Yes comes from the default button, and the input box below counts as
    // cancelled.
    EXPECT_EQ(forms::MsgBox("nobody reads this", forms::vbYesNo), forms::vbYes);
    EXPECT_EQ(forms::InputBox("nor this"), "");
    EXPECT_NE(dynamic_cast<ScriptedDialogs*>(forms::Dialogs().get()), nullptr);
}

TEST(DialogServiceTest, ScopedServiceRestoresThePreviousOne)
{
    auto outer = std::make_shared<ScriptedDialogs>();
    forms::ScopedDialogService outerScope(outer);
    {
        auto inner = std::make_shared<ScriptedDialogs>();
        forms::ScopedDialogService innerScope(inner);
        forms::MsgBox("inner");
        EXPECT_EQ(inner->records().size(), 1u);
    }
    forms::MsgBox("outer");
    // Exactly one record shows both halves: the inner box did not reach the outer service, and the
    // outer one was back in place once the inner scope ended.
    ASSERT_EQ(outer->records().size(), 1u);
    EXPECT_EQ(outer->records()[0].prompt, "outer");
}

TEST(CommonDialogFilter, PairsOfDescriptionAndPatterns)
{
    // The seven pieces between the bars make three pairs, and the last piece, having no partner,
    // is dropped. Semicolons do not split here: they stay inside the patterns of one entry.
    const auto entries = forms::ParseFilter("TIFF|*.tif|Targa|*.tga|All Picture Files (*.*)|*.bmp;*.jpg|Orphan");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].description, "TIFF");
    EXPECT_EQ(entries[0].patterns, "*.tif");
    EXPECT_EQ(entries[2].description, "All Picture Files (*.*)");
    EXPECT_EQ(entries[2].patterns, "*.bmp;*.jpg");
    EXPECT_TRUE(forms::ParseFilter("").empty());
}

} // namespace
