// The call log: the lookup while typing, the mug shot, Save Call and Delete Call with the exact
// bytes of "logdata", and a log that cannot be written.

#include <gtest/gtest.h>

#include <filesystem>

#include "logbook/call_log_text.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/simulation.h"
#include "platform/picbuf/picbuf.h"
#include "station_fixture.h"

namespace shell_test {
namespace {

namespace sim = forms::sim;
using pictavo::calllog::MugShotBaseName;

// COLORREF keeps red in the low byte and blue in the high one of the three, so 0x0000FF is red.
constexpr gdi::COLORREF kRed = 0x0000FF;
constexpr gdi::COLORREF kBlue = 0xFF0000;

class CallLogTest : public StationFixture {
protected:
    // A station started on a "logdata" of these bytes.
    void startWithLog(const std::string& bytes)
    {
        writeFile("logdata", bytes);
        s = startStation();
        // Drops what the start itself put on record, so the counts in the tests cover their own
        // boxes.
        dialogs_->clear();
    }
    void setLog(const std::string& text)
    {
        s->state.logbook.gLogText = text;
        // The upper-case copy has to follow the text, as the edits of the log are expected to keep
        // it too.
        s->state.logbook.gLogTextUpper = pictavo::UpperCaseText(text);
    }
    void typeCall(const std::string& call, const std::string& information)
    {
        // The call goes first: setting it runs the lookup, which overwrites Text4, so information
        // typed earlier would be lost.
        s->main.Text3.setText(call);
        s->main.Text4.setText(information);
    }
    void savePicture(const std::string& name, gdi::COLORREF colour, int format)
    {
        picbuf::PictureBuffer buffer;
        const forms::Picture picture = forms::Picture::create(8, 8, colour);
        buffer.setPicture(picture.Handle());
        buffer.setFilename(file(name));
        buffer.setImageFormat(format);
        buffer.Store();
    }
    // Needs a started station; s is null until startWithLog or startStation has filled it.
    pictavo::LogbookState& book() { return s->state.logbook; }

    std::unique_ptr<Station> s;
};

TEST_F(CallLogTest, LookupShowsTheRecordOfTheTypedCall)
{
    const std::string twoCalls = "\r\nQQ1ABC first station\r\nQQ1AB second station\r\n";
    const std::string longInfo(200, 'a');
    struct Case {
        std::string log;
        std::string typed;
        std::string call;        // the call box afterwards
        std::string information; // Text4 afterwards; it held "typed before"
        std::string stored;      // gQslFields(2)
        int found;               // gCallFound; 0 before
    };
    // The search stops at the first place where the typed text stands in the log. At the start of
    // a line it counts as found: QQ1A hits QQ1ABC, but yields no information because the call goes
    // on. In the middle of a line, as QQ2XY after "met", it is not found and Text4 keeps its text,
    // while a call that stands nowhere empties it. An information of 200 characters comes back as
    // 166.
    const Case cases[] = {
        {twoCalls, "qq1a", "QQ1A", "", "", 1},   // the start of the longer QQ1ABC
        {twoCalls, "QQ1AB", "QQ1AB", "", "", 1}, // its own record further down is never reached
        {twoCalls, "qq1abc", "QQ1ABC", "first station", "first station", 1},
        {twoCalls, "ZZ9", "ZZ9", "", "", 0},
        {twoCalls, "", "", "", "", 0},
        {"\r\nQQ1ABC met QQ2XY\r\nQQ2XY own\r\n", "QQ2XY", "QQ2XY", "typed before", "typed before", 0},
        {"QQ7X at the start\r\n", "QQ7X", "QQ7X", "at the start", "at the start", 1},
        {"\r\nQQ3L " + longInfo + "\r\n", "QQ3L", "QQ3L", std::string(166, 'a'), std::string(166, 'a'), 1},
        {"\r\nQQ4N\r\nQQ5 x\r\n", "QQ4N", "QQ4N", "typed before", "typed before", 1}, // no information
        {"", "QQ1", "QQ1", "", "", 0},
    };
    s = startStation();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed + " in " + c.log.substr(0, 30));
        setLog(c.log);
        // A call that is in none of the logs, so that the typed one is a change of the box. Its
        // own lookup runs too, hence Text4 and gCallFound are set after it.
        s->main.Text3.setText("#");
        s->main.Text4.setText("typed before");
        book().gCallFound = 0;
        s->main.Text3.setText(c.typed);
        EXPECT_EQ(s->main.Text3.Text(), c.call);
        EXPECT_EQ(s->main.Text4.Text(), c.information);
        // The stored field and the box agree in every row, also where the lookup left the typed
        // text alone.
        EXPECT_EQ(book().gQslFields[2], c.stored);
        EXPECT_EQ(book().gCallFound, c.found);
    }
}

TEST_F(CallLogTest, TypingTheCallKeyByKeyEndsOnItsRecordWithSaveDisabled)
{
    startWithLog("\r\nQQ1ABC first station\r\nQQ1AB second station\r\n");
    // On the way the box holds QQ1A, which hits the QQ1ABC record without information; the last
    // key must still bring up the full record.
    sim::typeText(s->main.Text3, "qq1abc");
    EXPECT_EQ(s->main.Text3.Text(), "QQ1ABC");
    EXPECT_EQ(s->main.Text4.Text(), "first station");
    EXPECT_FALSE(s->main.Command2.Enabled());
    // Editing the information enables Save Call; editing it back disables it.
    s->main.Text4.setText("first station, 100 W");
    EXPECT_TRUE(s->main.Command2.Enabled());
    s->main.Text4.setText("first station");
    EXPECT_FALSE(s->main.Command2.Enabled());
}

TEST_F(CallLogTest, MugShotOfTheCallIsTheLastExtensionFound)
{
    savePicture("QQ1ABC.bmp", kRed, picbuf::ImageFormatBmp);
    // Both files fit the call; the colours tell which was loaded, and the PNG wins over the BMP.
    savePicture("QQ1ABC.png", kBlue, picbuf::ImageFormatPng);
    startWithLog("\r\nQQ1ABC first station\r\nQQ2 second\r\n");
    s->main.Text3.setText("QQ1ABC");
    ASSERT_TRUE(s->main.Image7.Picture());
    EXPECT_EQ(pixelOf(s->main.Image7.Picture(), 2, 2), kBlue);
    // A call without pictures shows none.
    s->main.Text3.setText("QQ2");
    EXPECT_FALSE(s->main.Image7.Picture());
}

TEST_F(CallLogTest, MugShotNameIsMadeOnlyOfCallSignCharacters)
{
    std::filesystem::create_directory(file("SUB"));
    // The picture does exist at the path the call spells, so the empty Image7 below shows that the
    // call is not used as a path.
    savePicture("SUB/QQ1.bmp", kRed, picbuf::ImageFormatBmp);
    startWithLog("\r\nSUB/QQ1 a record whose call would be a path\r\n");
    s->main.Text3.setText("SUB/QQ1");
    EXPECT_EQ(s->main.Text4.Text(), "a record whose call would be a path");
    EXPECT_FALSE(s->main.Image7.Picture());

    // A slash is dropped, so QQ1ABC/P gives QQ1ABCP, while a lone slash leaves nothing and so no
    // name. A dot or a space refuses the whole call. The limit is 16 characters: the name ending
    // in M has 16 and the one ending in N has 17.
    const std::pair<std::string, std::optional<std::string>> names[] = {
        {"QQ1ABC", "QQ1ABC"},
        {"QQ1ABC/P", "QQ1ABCP"},
        {"../QQ1", std::nullopt},
        {"QQ 1", std::nullopt},
        {"", std::nullopt},
        {"/", std::nullopt},
        {"QQ1ABCDEFGHIJKLM", "QQ1ABCDEFGHIJKLM"},
        {"QQ1ABCDEFGHIJKLMN", std::nullopt},
        {"QQ1.", std::nullopt},
    };
    for (const auto& [call, name] : names)
        EXPECT_EQ(MugShotBaseName(call), name) << call;
}

TEST_F(CallLogTest, RightClickOnTheMugShotFillsTheLargePanel)
{
    savePicture("QQ1ABC.bmp", kRed, picbuf::ImageFormatBmp);
    startWithLog("\r\nQQ1ABC first station\r\nQQ2 second\r\n");
    s->main.Text3.setText("QQ2");
    sim::mouseDown(s->main.Image7, forms::vbRightButton, 0, 5, 5);
    EXPECT_FALSE(s->main.Picture20.Visible());
    s->main.Text3.setText("QQ1ABC");
    sim::mouseDown(s->main.Image7, forms::vbRightButton, 0, 5, 5);
    EXPECT_TRUE(s->main.Picture20.Visible());
    EXPECT_FALSE(s->main.Command3.Visible());
    // The stored picture is 8 by 8 pixels; red at 400,250 shows that it is stretched over the
    // panel.
    EXPECT_EQ(pixelOf(s->main.Picture20.Image(), 400, 250), kRed);
}

struct EditCase {
    const char* name;
    std::string log; // the log text before; the file holds it and CR LF
    std::string call;
    std::string information; // for a save; empty: delete the call
    std::string after;       // the log text after
};

class CallLogEditTest : public CallLogTest, public testing::WithParamInterface<EditCase> {};

TEST_P(CallLogEditTest, AcceptedEditRewritesTheFileExactly)
{
    const EditCase& c = GetParam();
    // The file is the log text with one more CR LF. setLog then makes the text in memory exactly
    // c.log, whatever the start made of the file's ending.
    startWithLog(c.log + "\r\n");
    setLog(c.log);
    dialogs_->answerMessageBox(forms::vbYes);
    s->main.Text3.setText(c.call);
    if (!c.information.empty()) {
        s->main.Text4.setText(c.information);
        sim::click(s->main.Command2);
    } else {
        sim::click(s->main.Command9);
    }
    EXPECT_EQ(book().gLogText, c.after);
    EXPECT_EQ(contents("logdata"), c.after + "\r\n");
    EXPECT_EQ(book().gLogTextUpper, pictavo::UpperCaseText(c.after));
    // The queued Yes is used up, so the question was really asked.
    EXPECT_EQ(dialogs_->pendingAnswers(), 0u);
}

const std::string kTwo = "\r\nQQ1A first\r\nQQ2B second\r\n";
// A new call goes in front with its own leading CR LF. A changed one keeps its place, and the 300
// characters of the old line go entirely although a lookup shows fewer. A delete takes the record
// with the CR LF before it: in DeleteOnly the two CR LF behind the record are what remains.
INSTANTIATE_TEST_SUITE_P(
    SaveAndDelete, CallLogEditTest,
    testing::Values(EditCase{"NewCallGoesOnTop", kTwo, "QQ9Z", "new one", "\r\nQQ9Z new one" + kTwo},
                    EditCase{"KnownCallChangesInPlace", kTwo, "QQ2B", "changed", "\r\nQQ1A first\r\nQQ2B changed\r\n"},
                    EditCase{"LongOldLineIsReplacedWhole", "\r\nQQ1A " + std::string(300, 'x') + "\r\nQQ2B b\r\n",
                             "QQ1A", "short", "\r\nQQ1A short\r\nQQ2B b\r\n"},
                    EditCase{"DeleteFirst", kTwo, "QQ1A", "", "\r\nQQ2B second\r\n"},
                    EditCase{"DeleteLast", kTwo, "QQ2B", "", "\r\nQQ1A first\r\n"},
                    EditCase{"DeleteOnly", "\r\nQQ1A first\r\n\r\n", "QQ1A", "", "\r\n\r\n"}),
    [](const testing::TestParamInfo<EditCase>& info) { return info.param.name; });

TEST_F(CallLogTest, SaveAsksWithTheCallAndInformation)
{
    startWithLog("\r\nQQ1A first\r\n");
    typeCall("QQ1A", "first, edited");
    dialogs_->answerMessageBox(forms::vbCancel);
    sim::click(s->main.Command2);
    ASSERT_EQ(dialogs_->records().size(), 1u);
    EXPECT_EQ(dialogs_->records()[0].prompt, "ARE YOU SURE!!");
    EXPECT_EQ(dialogs_->records()[0].title, "Save \"QQ1A   first, edited\"");
    EXPECT_EQ(dialogs_->records()[0].buttons, forms::vbYesNoCancel);
    // Cancel throws the edit away.
    EXPECT_EQ(s->main.Text4.Text(), "first");
    EXPECT_FALSE(s->main.Command2.Enabled());

    // No keeps the edit in the box and the file as it was.
    s->main.Text4.setText("first, edited");
    dialogs_->answerMessageBox(forms::vbNo);
    sim::click(s->main.Command2);
    EXPECT_EQ(s->main.Text4.Text(), "first, edited");
    EXPECT_TRUE(s->main.Command2.Enabled());
    EXPECT_EQ(contents("logdata"), "\r\nQQ1A first\r\n");
}

TEST_F(CallLogTest, SaveRefusesAnEmptyBoxOrTheEndMarker)
{
    startWithLog("\r\nQQ1A first\r\n");
    for (const auto& [call, information] :
         {std::pair<std::string, std::string>{"QQ9", " *** no more ***"}, {"QQ9", ""}, {"", "info"}}) {
        typeCall(call, information);
        sim::click(s->main.Command2);
    }
    EXPECT_TRUE(dialogs_->records().empty());
    EXPECT_EQ(contents("logdata"), "\r\nQQ1A first\r\n");
}

TEST_F(CallLogTest, DeleteAsksWithTheStoredInformationAndNoKeepsTheLog)
{
    startWithLog("\r\nQQ1A first\r\n");
    // The word "edited" is typed but not saved, so the title and the box after No must both come
    // from the log with "first".
    typeCall("QQ1A", "edited");
    dialogs_->answerMessageBox(forms::vbNo);
    sim::click(s->main.Command9);
    ASSERT_EQ(dialogs_->records().size(), 1u);
    EXPECT_EQ(dialogs_->records()[0].title, "Delete \"QQ1A   first\"");
    // The second button, No, is the default, so a stray Enter key does not delete.
    EXPECT_EQ(dialogs_->records()[0].buttons, forms::vbYesNo + forms::vbExclamation + forms::vbDefaultButton2);
    EXPECT_EQ(s->main.Text3.Text(), "QQ1A");
    EXPECT_EQ(s->main.Text4.Text(), "first");
    EXPECT_EQ(contents("logdata"), "\r\nQQ1A first\r\n");
}

TEST_F(CallLogTest, DeleteOfACallWithoutRecordAsksNothingAndEmptiesTheBoxes)
{
    startWithLog("\r\nQQ1A first\r\nQQ4N\r\n");
    // QQ4N has a line in the log but no information, and is treated like QQ9, which has no line:
    // the boxes empty and the line stays.
    for (const char* call : {"QQ9", "QQ4N"}) {
        typeCall(call, "");
        sim::click(s->main.Command9);
        EXPECT_EQ(s->main.Text3.Text(), "");
        EXPECT_EQ(s->main.Text4.Text(), "");
    }
    EXPECT_TRUE(dialogs_->records().empty());
    EXPECT_EQ(contents("logdata"), "\r\nQQ1A first\r\nQQ4N\r\n");
}

TEST_F(CallLogTest, LogThatCannotBeWrittenIsKeptAndTheOperatorIsTold)
{
    startWithLog("\r\nQQ1A first\r\n");
    // A folder in the file's place: the new log cannot replace it.
    std::filesystem::remove(file("logdata"));
    std::filesystem::create_directory(file("logdata"));
    typeCall("QQ9Z", "new one");
    dialogs_->answerMessageBox(forms::vbYes);
    dialogs_->answerMessageBox(forms::vbOK);
    sim::click(s->main.Command2);
    ASSERT_EQ(dialogs_->records().size(), 2u);
    EXPECT_EQ(dialogs_->records()[1].title, "Call log not saved");
    // On a failed write the text in memory stays as before, so it does not show a record the disk
    // lacks, and Save Call stays enabled for another try.
    EXPECT_EQ(book().gLogText, "\r\nQQ1A first\r\n");
    EXPECT_TRUE(s->main.Command2.Enabled());
    // Nothing was removed from the log either.
    typeCall("QQ1A", "");
    s->main.Text3.setText("QQ1A");
    dialogs_->answerMessageBox(forms::vbYes);
    dialogs_->answerMessageBox(forms::vbOK);
    sim::click(s->main.Command9);
    EXPECT_EQ(book().gLogText, "\r\nQQ1A first\r\n");
    EXPECT_TRUE(std::filesystem::is_directory(file("logdata")));
}

} // namespace
} // namespace shell_test

namespace shell_test {
namespace {

TEST_F(CallLogTest, EscapeOrAPlainClickInTextModeEmptiesTheCallBox)
{
    startWithLog("\r\nQQ1A first\r\n");
    s->main.Text3.setText("QQ1A");
    sim::pressKey(s->main.Text3, 27);
    EXPECT_EQ(s->main.Text3.Text(), "");
    EXPECT_EQ(s->main.Text4.Text(), "");
    // The stored field is emptied with the box, so nothing of the former call is left behind it.
    EXPECT_EQ(book().gQslFields[2], "");

    // In Text mode the press starts a drag that ends on the box itself.
    s->main.Option1.setValue(true);
    s->main.Text3.setText("QQ1A");
    ASSERT_EQ(book().gCallFound, 1);
    sim::click(s->main.Text3);
    EXPECT_EQ(s->state.canvas.gDragKind, pictavo::DragCallSign);
    // The click alone begins the drag; it is the drop on the box itself that empties it.
    sim::dropOn(s->main.Text3, 5, 5);
    EXPECT_EQ(s->main.Text3.Text(), "");
    EXPECT_EQ(s->main.Text4.Text(), "");
    EXPECT_EQ(book().gCallFound, 0);
}

} // namespace
} // namespace shell_test

namespace shell_test {
namespace {

TEST_F(CallLogTest, MugShotIsDraggedOnlyWithTheLeftButtonAndThePanelClosed)
{
    savePicture("QQ1ABC.bmp", kRed, picbuf::ImageFormatBmp);
    startWithLog("\r\nQQ1ABC first station\r\n");
    s->main.Text3.setText("QQ1ABC");
    // Frame9 open blocks the drag: the same left press that starts one below sets no drag kind
    // here.
    s->main.Frame9.setVisible(true);
    sim::mouseDown(s->main.Image7, forms::vbLeftButton, 0, 5, 5);
    EXPECT_NE(s->state.canvas.gDragKind, pictavo::DragMugShot);
    s->main.Frame9.setVisible(false);
    sim::mouseDown(s->main.Image7, forms::vbLeftButton, 0, 5, 5);
    EXPECT_EQ(s->state.canvas.gDragKind, pictavo::DragMugShot);
    sim::dropOn(s->main.Image7, 5, 5);
}

TEST_F(CallLogTest, RecipientBoxDrivesTheCallBox)
{
    startWithLog("\r\nQQ1ABC first station\r\n");
    // Text15 passes its text on to Text3, whose lookup then fills Text4; the upper-case form ends
    // up in both call boxes.
    s->main.Text15.setText("qq1abc");
    EXPECT_EQ(s->main.Text15.Text(), "QQ1ABC");
    EXPECT_EQ(s->main.Text3.Text(), "QQ1ABC");
    EXPECT_EQ(s->main.Text4.Text(), "first station");
    sim::mouseDown(s->main.Text15, forms::vbLeftButton, 0, 2, 2);
    EXPECT_EQ(s->main.Text15.Text(), "");
    EXPECT_EQ(s->main.Text3.Text(), "");
    EXPECT_EQ(s->main.Text4.Text(), "");
}

} // namespace
} // namespace shell_test

namespace shell_test {
namespace {

TEST_F(CallLogTest, SavedCallIsFoundAfterARestartAndTheBackupHoldsTheLog)
{
    // Starts from an empty file; the first record still gets a CR LF in front, the same form as in
    // a longer log.
    startWithLog("");
    typeCall("qq1abc", "Ann, Oslo");
    dialogs_->answerMessageBox(forms::vbYes);
    sim::click(s->main.Command2);
    ASSERT_TRUE(s->close());
    EXPECT_EQ(contents("logdata"), "\r\nQQ1ABC Ann, Oslo\r\n");

    // The new station is made before the assignment destroys the old one, so the old one must have
    // been closed by then.
    s = startStation();
    // The backup is the content of logdata put between quotes and ended with CR LF.
    EXPECT_EQ(contents("logdata.bak"), "\"\r\nQQ1ABC Ann, Oslo\r\n\"\r\n");
    sim::typeText(s->main.Text3, "qq1abc");
    EXPECT_EQ(s->main.Text4.Text(), "Ann, Oslo");
}

} // namespace
} // namespace shell_test
