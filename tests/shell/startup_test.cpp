// Start-up in a temporary program folder: defaults of a first start, the state file applied, the
// single-instance and large-fonts checks, the call log, the message list and the engine.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/tool_colours.h"
#include "devkit/program_folder.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/instance_lock.h"
#include "platform/forms/simulation.h"
#include "platform/forms/system.h"
#include "station_fixture.h"
#include "support/devkit_names.h"
#include "support/special_files.h"

namespace shell_test {
namespace {

using pictavo::StationShell;

// Each test prepares the temporary folder, starts a station on it and then reads the windows, the
// shared state, the recorded dialogs or the files left behind. Tests of the state file first run a
// station once and close it, then change single lines of the file that run wrote, so they depend
// on the line positions checked by the table-order test. The fixture's folder, dialog records and
// scripted engine outlive a single station, so tests that start several clear or rewrite what the
// previous start left. A station also holds the folder's lock, so one must be closed or destroyed
// before the next starts in the same folder.
class StartupTest : public StationFixture {};

// With no state file to read, the values asserted here must come from start-up itself. Several are
// checked twice, in the shared state and in the control that shows them, so a default that is
// stored but not displayed fails as well.
TEST_F(StartupTest, FirstStartInAnEmptyFolderGivesTheDefaults)
{
    auto s = startStation();
    ASSERT_FALSE(s->shell.ended());
    const auto& logbook = s->state.logbook;
    const auto& engine = s->state.engine;
    EXPECT_EQ(logbook.gSettings[2], "SETUP YOUR CALLSIGN");
    EXPECT_EQ(logbook.gSettings[3], "20M");
    EXPECT_EQ(logbook.gSettings[4], "595");
    EXPECT_EQ(logbook.gSettings[5], "UTC");
    EXPECT_EQ(s->main.Text9.Text(), "20M");
    EXPECT_EQ(s->main.Text10.Text(), "595");
    EXPECT_TRUE(engine.gAutoSaveQuality.Equals(65));
    EXPECT_EQ(s->setup.Text5.Text(), "65");
    EXPECT_TRUE(engine.gToneHz.Equals(1750));
    EXPECT_EQ(s->main.Command48.Caption(), "1750");
    EXPECT_TRUE(engine.gAutoSaveMax.Equals(9000));
    EXPECT_TRUE(std::filesystem::is_directory(file("AutoSave")));
    EXPECT_EQ(engine.gAutoSaveDir, "AutoSave/");
    EXPECT_EQ(s->main.Check25.Value(), 1);
    // Colours keep red in the lowest byte, so 0xFF00 is pure green, 255 is red and 16711680
    // (0xFF0000) is blue.
    EXPECT_EQ(s->main.Label23.BackColor(), 0xFF00u);
    EXPECT_TRUE(s->main.Option5.Value());
    EXPECT_EQ(s->main.Label34.Caption(), "Normal Text");
    EXPECT_EQ(s->main.Label47.Caption(), "Fine outline");
    for (forms::CheckBox* box :
         {&s->main.Check6, &s->main.Check13, &s->main.Check14, &s->main.Check15, &s->main.Check16, &s->main.Check17})
        EXPECT_EQ(box->Value(), 0) << box->Name();
    EXPECT_EQ(s->main.File1.Path(), folder_.path());
    EXPECT_EQ(s->main.Dir1.Path(), folder_.path());
    EXPECT_EQ(s->main.Text1.Text(), "TYPE HERE");
    EXPECT_EQ(s->main.Text1.FontSize(), 12);
    EXPECT_FALSE(s->main.Text1.FontItalic());
    EXPECT_FLOAT_EQ(s->main.Picture1.Width(), 346.177f);
    // ScaleWidth is the drawing area in the canvas's own units: its 320 columns are the ones
    // shadowReach scans, whatever the outer Width says.
    EXPECT_FLOAT_EQ(s->main.Picture1.ScaleWidth(), 320);
    EXPECT_EQ(splitLines(s->main.Text12.Text()).size(), 5u);
    EXPECT_FLOAT_EQ(s->main.Width(), 12075);
    EXPECT_FLOAT_EQ(s->main.Height(), 8700);
    EXPECT_FLOAT_EQ(s->main.Top(), 0);
    EXPECT_EQ(s->main.control<forms::ImageBox>("PicbufVisible").BackColor(), 0u);
    EXPECT_TRUE(s->main.Visible());
    // The loading window has to be unloaded by the time start-up returns, not merely covered by
    // the main window.
    EXPECT_FALSE(s->loading.Loaded());
    EXPECT_TRUE(dialogs_->records().empty());
}

// Fixes the position of fields by line number. The other tests edit the file by these positions,
// so a field inserted or dropped in the writer shifts them all and shows up here first.
TEST_F(StartupTest, FirstCloseWritesTheStateFileInTableOrder)
{
    runOnceAndClose();
    const std::vector<std::string> lines = stateLines();
    ASSERT_EQ(lines.size(), 141u);
    const std::pair<int, std::string> expected[] = {
        {75, "1"}, // field 5, set before reading
        {76, ""},  // tool tips never switched
        {77, "\"SETUP YOUR CALLSIGN\""},
        {78, "\"20M\""},
        {79, "\"595\""},
        {80, "\"UTC\""},
        {118, "49344"}, // "Normal Text"
        {120, "5"},     // shadow direction Option5
        {121, "255"},   // Label25 red
        {125, "9000"},  // maximum count
        {133, "1750"},
        {134, "65"},
        {135, "\"AutoSave/\""},
        {137, "0"},
    };
    for (const auto& [number, text] : expected)
        EXPECT_EQ(lines[static_cast<std::size_t>(number - 1)], text) << "line " << number;
    EXPECT_EQ(lines[2], "\"False\""); // bold of the text box, as a word
    // An empty message list still gets its line end, which the next start takes off again, so
    // repeated starts and closes do not make the file grow.
    EXPECT_EQ(contents("messages"), "\r\n");
    EXPECT_TRUE(exists("LastTXImage.bmp"));
    for (int n : {21, 22, 30})
        EXPECT_TRUE(exists("JustText" + std::to_string(n) + ".bmp")) << n;
    for (int n = 31; n <= 34; ++n)
        EXPECT_FALSE(exists("JustText" + std::to_string(n) + ".bmp")) << n;
}

// Each case edits one line of a default state file and starts again.
TEST_F(StartupTest, StateFileFieldsAreApplied)
{
    // line counts from 1 and text replaces that line as it stands, so a text value brings its own
    // quotes. check runs on the started station, before any close could write the file anew.
    struct Case {
        const char* name;
        int line;
        const char* text;
        std::function<void(Station&)> check;
    };
    const Case cases[] = {
        {"tone outside 1 to 2700", 133, "3000",
         [](Station& s) {
             // 3000 lies above 2700, so the first-start tone 1750 takes its place. State and
             // button caption have to agree, or the operator would see a tone other than the one
             // held.
             EXPECT_TRUE(s.state.engine.gToneHz.Equals(1750));
             EXPECT_EQ(s.main.Command48.Caption(), "1750");
         }},
        {"tone kept", 133, "1200", [](Station& s) { EXPECT_EQ(s.main.Command48.Caption(), "1200"); }},
        // Numbers beyond their range however far, and texts that no number can be read from.
        {"tone too large to hold", 133, "1e400",
         [](Station& s) {
             // 1e400 is beyond the largest double, about 1.8e308, so the conversion itself
             // overflows. The result must be the default and neither an exception nor an infinite
             // tone.
             EXPECT_TRUE(s.state.engine.gToneHz.Equals(1750));
             EXPECT_EQ(s.main.Command48.Caption(), "1750");
         }},
        {"quality too small to hold", 134, "-1e400",
         [](Station& s) {
             // The same overflow on the negative side: the quality falls back to 65 in the state
             // and in the setup box alike.
             EXPECT_TRUE(s.state.engine.gAutoSaveQuality.Equals(65));
             EXPECT_EQ(s.setup.Text5.Text(), "65");
         }},
        {"TX mode far beyond the list", 132, "1E+23",
         [](Station& s) { EXPECT_TRUE(s.state.engine.gTxMode.Equals(6)); }},
        {"TX mode no number", 132, "\"fast\"", [](Station& s) { EXPECT_TRUE(s.state.engine.gTxMode.Equals(6)); }},
        {"auto-save count beyond a whole number", 125, "1E+23",
         [](Station& s) { EXPECT_TRUE(s.state.engine.gAutoSaveMax.Equals(9000)); }},
        {"auto-save count negative", 125, "-5",
         [](Station& s) { EXPECT_TRUE(s.state.engine.gAutoSaveMax.Equals(9000)); }},
        {"pen colour beyond white", 121, "2147483647",
         [](Station& s) { EXPECT_EQ(s.main.Label25.BackColor(), pictavo::FormMain().Label25.BackColor()); }},
        {"UTC offset beyond a day", 114, "1E+23",
         [](Station& s) { EXPECT_TRUE(s.state.logbook.gUtcOffset.IsEmpty()); }},
        {"quality 100", 134, "100",
         [](Station& s) {
             // 100 reads as a perfectly good number but is outside the accepted range, so the
             // default 65 is used rather than the nearest allowed value.
             EXPECT_TRUE(s.state.engine.gAutoSaveQuality.Equals(65));
             EXPECT_EQ(s.setup.Text5.Text(), "65");
         }},
        {"shadow direction 4", 120, "4", [](Station& s) { EXPECT_TRUE(s.main.Option4.Value()); }},
        {"shadow direction empty", 120, "", [](Station& s) { EXPECT_TRUE(s.main.Option5.Value()); }},
        {"file type BMP", 140, "15",
         [](Station& s) {
             // The stored file type is the number of the label that selects it: 15 marks Label15.
             // The mark and the pattern of the file list must change together.
             EXPECT_EQ(s.main.Label15.BackColor(), 0xFF00u);
             EXPECT_EQ(s.main.File1.Pattern(), "*.bmp");
         }},
        {"file type no label", 140, "17",
         [](Station& s) {
             // No label in this list carries the number 17, so none may be marked.
             for (forms::Label* l : {&s.main.Label15, &s.main.Label16, &s.main.Label18, &s.main.Label19,
                                     &s.main.Label20, &s.main.Label21, &s.main.Label22, &s.main.Label43})
                 EXPECT_NE(l->BackColor(), 0xFF00u) << l->Name();
             // A freshly built form supplies the pattern to expect, so this check follows the
             // form's design instead of repeating its text here.
             EXPECT_EQ(s.main.File1.Pattern(), pictavo::FormMain().File1.Pattern());
         }},
        {"black shadow colour", 122, "0",
         [](Station& s) {
             // 0 is a real colour, black, and must not be taken for a value left out. It is kept
             // as the shadow colour while the canvas background becomes 65535, which is yellow.
             EXPECT_EQ(s.main.Picture1.BackColor(), 65535u);
             EXPECT_EQ(s.state.tools.gShadowColour, 0);
         }},
        {"pen colour", 121, "16711680",
         [](Station& s) {
             // The colour is held both as a number on the label and as text in gTextSettings[7];
             // the two must name the same blue.
             EXPECT_EQ(s.main.Label25.BackColor(), 16711680u);
             EXPECT_EQ(s.state.tools.gTextSettings[7], "16711680");
         }},
        {"striped text", 118, "16776960",
         [](Station& s) {
             EXPECT_EQ(s.main.Label34.Caption(), "Striped Text");
             EXPECT_EQ(s.state.tools.gTryState, 1) << "Try ran and keeps its base picture";
         }},
        {"outline weight 2", 104, "2", [](Station& s) { EXPECT_EQ(s.main.Label47.Caption(), "Bold outline"); }},
        {"call sign", 77, "\"DL1ABC\"", [](Station& s) { EXPECT_EQ(s.state.logbook.gSettings[2], "DL1ABC"); }},
        {"time label too short", 80, "\"L\"", [](Station& s) { EXPECT_EQ(s.state.logbook.gSettings[5], "UTC"); }},
        {"auto-save ticked", 123, "1", [](Station& s) { EXPECT_EQ(s.main.Check8.Value(), 1); }},
        {"shadow ticked", 115, "1", [](Station& s) { EXPECT_EQ(s.main.Check17.Value(), 1); }},
        {"saved-font slot 1", 136, "1",
         [](Station& s) {
             // Slot 1 belongs to Command25 and slot 3 to Command24, so the button numbers do not
             // follow the slots. The other three must show 0x8080, which proves that one slot at a
             // time is marked.
             EXPECT_EQ(s.main.Command25.BackColor(), 0xC000u);
             for (forms::CommandButton* b : {&s.main.Command21, &s.main.Command23, &s.main.Command24})
                 EXPECT_EQ(b->BackColor(), 0x8080u) << b->Name();
         }},
        {"saved-font slot 3", 136, "3", [](Station& s) { EXPECT_EQ(s.main.Command24.BackColor(), 0xC000u); }},
        {"window geometry never applied", 128, "3000", [](Station& s) { EXPECT_FLOAT_EQ(s.main.Width(), 12075); }},
    };
    runOnceAndClose();
    // The default lines are read once, before any case has changed the file, and serve as the
    // clean starting text for all cases.
    const std::vector<std::string> defaults = stateLines();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string joined;
        for (const std::string& line : defaults)
            joined += line + "\r\n";
        // Writing the whole file again undoes the edit of the case before, so each case differs
        // from the defaults in one line only.
        writeFile("restorePTVO", joined);
        setStateLine(c.line, c.text);
        // The station lives for one pass of the loop. If it outlived the pass, the next start in
        // this folder would find the lock taken and end as a second instance.
        auto s = startStation();
        c.check(*s);
    }
}

// The shadow drawn behind text placed with Shadow ticked: how far its copies reach beyond the text,
// down and to the right as on a first start. 0 when none is drawn.
int shadowReach(Station& s)
{
    // The text is recognised by the canvas's ForeColor and the shadow by the stored shadow colour,
    // so the two must differ from each other and from the background for the measurement to mean
    // anything.
    forms::PictureBox& canvas = s.main.Picture1;
    const auto text = static_cast<gdi::COLORREF>(canvas.ForeColor());
    const auto shadow = static_cast<gdi::COLORREF>(s.state.tools.gShadowColour);
    // -1 means that no pixel of that colour has been seen yet, since column 0 is a valid find.
    int textRight = -1;
    int shadowRight = -1;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 320; ++x) {
            const auto shown = static_cast<gdi::COLORREF>(canvas.Point(static_cast<float>(x), static_cast<float>(y)));
            // Text is tested first, so with text and shadow of the same colour every match counts
            // as text and the result is 0.
            if (shown == text)
                textRight = std::max(textRight, x);
            else if (shown == shadow)
                shadowRight = std::max(shadowRight, x);
        }
    // Only the right edges are compared. With the last text pixel in column 100 and the last
    // shadow pixel in column 103 the reach is 3.
    return textRight < 0 || shadowRight < 0 ? 0 : shadowRight - textRight;
}

// Whatever the state file holds for the shadow's length, or without one, Shadow draws as deep as
// the bar shows: 3 gives 9 copies of 26/60 pixel each, 5 gives 25.
TEST_F(StartupTest, FirstStartShadowIsAsDeepAsTheBarShows)
{
    constexpr int kDepthLine = 105; // the depth itself, then the bar's position
    // depth and bar are written to neighbouring lines as they stand. bar is used only when depth
    // is not null, so both may be null in the case without a file.
    struct Case {
        const char* name;
        const char* depth; // nullptr: no state file
        const char* bar;
        int shown;
    };
    const Case cases[] = {
        {"first start, no state file", nullptr, nullptr, 3},
        {"no depth, the bar's own position", "", "3", 3},
        {"no depth, a position the bar refuses", "0", "25", 3},
        {"a position of the bar", "0", "5", 5},
    };
    runOnceAndClose();
    const std::vector<std::string> defaults = stateLines();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first run has left a state file behind, and so does the setup of each later case;
        // without this removal the case of a first start would not be one.
        std::filesystem::remove(file("restorePTVO"));
        if (c.depth) {
            std::string joined;
            for (const std::string& line : defaults)
                joined += line + "\r\n";
            writeFile("restorePTVO", joined);
            setStateLine(kDepthLine, c.depth);
            setStateLine(kDepthLine + 1, c.bar);
        }
        auto s = startStation();
        // A position of 25 is refused and the bar shows 3, so the drawing below is measured
        // against what is shown, not against what the file says.
        EXPECT_EQ(s->main.VScroll1.Value(), c.shown);
        // A dark shadow, as the operator chooses it with a right press on the black button.
        forms::sim::mouseDown(s->main.Label1, forms::vbRightButton, 0, 2, 2);
        // Shadow is unticked by default, so one click ticks it. This has to happen before the text
        // is placed, as the shadow is drawn with the text.
        forms::sim::click(s->main.Check17);
        // Press and release at the same point place the text without dragging it. Starting at
        // column 40 leaves room to the right for the text and the deepest shadow tested.
        forms::sim::mouseDown(s->main.Picture1, forms::vbLeftButton, 0, 40, 100);
        forms::sim::mouseUp(s->main.Picture1, forms::vbLeftButton, 0, 40, 100);
        // The number of copies is the square of the bar's position: 3 gives 9 and 5 gives 25.
        const int copies = c.shown * c.shown;
        // The first copy has no offset, so one step fewer than the number of copies counts: 8 * 26
        // / 60 is 3.47, rounded to 3, and 24 * 26 / 60 is 10.4, rounded to 10.
        const int reach = static_cast<int>(std::lround((copies - 1) * 26 / 60.0));
        // One pixel either way allows for rounding in the drawing. The two depths tested lie 7
        // pixels apart, so drawing one in place of the other still fails.
        EXPECT_NEAR(shadowReach(*s), reach, 1);
    }
}

// The code is read digit by digit: hundreds for underline, tens for italic, units for bold. 101
// therefore ticks underline and bold, and 10 ticks italic alone.
TEST_F(StartupTest, FontStyleCodeTicksTheStyleBoxes)
{
    struct Case {
        int code;
        int underline, italic, bold;
    };
    // -5 and 30000 are no combination of the three digits and must tick nothing, rather than have
    // single digits picked out of them.
    const Case cases[] = {{111, 1, 1, 1}, {101, 1, 0, 1}, {10, 0, 1, 0},   {0, 0, 0, 0},
                          {-5, 0, 0, 0},  {1, 0, 0, 1},   {30000, 0, 0, 0}};
    runOnceAndClose();
    const std::vector<std::string> defaults = stateLines();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        std::string joined;
        for (const std::string& line : defaults)
            joined += line + "\r\n";
        writeFile("restorePTVO", joined);
        setStateLine(137, std::to_string(c.code));
        auto s = startStation();
        EXPECT_EQ(s->main.Check13.Value(), c.underline);
        EXPECT_EQ(s->main.Check14.Value(), c.italic);
        EXPECT_EQ(s->main.Check6.Value(), c.bold);
        // The file on disk still holds the edited code until the close writes it, so the check
        // below is meaningful only after a successful close.
        ASSERT_TRUE(s->close());
        EXPECT_EQ(stateLines()[136], std::to_string(c.underline * 100 + c.italic * 10 + c.bold));
    }
}

TEST_F(StartupTest, SecondInstanceGetsTheMessageAndWritesNothing)
{
    // The test itself plays the running copy by holding the lock for this folder and program name.
    // It has to be taken before the station starts and kept to the end of the test.
    forms::InstanceLock running(folder_.path(), forms::App::EXEName());
    ASSERT_TRUE(running.Acquired());
    // A log that is read at start-up gets a backup, so with a log in place the absence of
    // logdata.bak below shows that start-up stopped before reading it.
    writeFile("logdata", "DL1ABC Hans\r\n");
    auto s = startStation();
    EXPECT_TRUE(s->shell.ended());
    EXPECT_EQ(s->shell.loadingBanner().frames().size(), 18u); // the loading window came first
    ASSERT_EQ(dialogs_->records().size(), 1u);
    EXPECT_EQ(dialogs_->records()[0].title, "DUPLICATE INSTANCE Pictavo");
    EXPECT_EQ(dialogs_->records()[0].prompt, "You are trying to open this application a second time.\r\n"
                                             "There will be BIG TROUBLE if this takes place.\r\nClick OK to abort.");
    EXPECT_EQ(dialogs_->records()[0].buttons, forms::vbOKOnly);
    EXPECT_FALSE(s->main.Visible());
    EXPECT_TRUE(engine_->calls("hvxCreate").empty());
    // Destroying the station first means that files written on its way out are caught too, not
    // only those written during start-up.
    s.reset();
    for (const char* name : {"restorePTVO", "messages", "logdata.bak", "LastTXImage.bmp", "JustText21.bmp", "AutoSave"})
        EXPECT_FALSE(exists(name)) << name;
}

// The lock is the running station's: held while it runs, given up when it has closed, and never
// kept for a later station of the same process, in this folder or another one.
TEST_F(StartupTest, StationOwnsItsLockWhileItRunsAndNoLonger)
{
    const std::string exe = forms::App::EXEName();
    {
        auto first = startStation();
        ASSERT_FALSE(first->shell.ended());
        // The probe is a temporary that tries for the lock and is gone at the end of the
        // statement. It must fail while the station is running.
        EXPECT_FALSE(forms::InstanceLock(folder_.path(), exe).Acquired());
        ASSERT_TRUE(first->close());
        // This probe succeeds and gives the lock back at once; kept in a variable, it would stand
        // in the way of whatever starts next in this folder.
        EXPECT_TRUE(forms::InstanceLock(folder_.path(), exe).Acquired());
    }

    TempFolder other("shell-test-other");
    {
        auto elsewhere = startStationIn(other.path());
        // The lock belongs to a folder: with a station running elsewhere this folder must be free
        // and the other one taken. A lock kept for the whole process would fail one of the two
        // checks.
        EXPECT_TRUE(forms::InstanceLock(folder_.path(), exe).Acquired());
        EXPECT_FALSE(forms::InstanceLock(other.path(), exe).Acquired());
    }
    // The program path is a setting of the whole process, so it is put back after the station in
    // the other folder.
    forms::App::setPath(folder_.path());

    // A copy running on this folder is found although this process started stations before.
    forms::InstanceLock running(folder_.path(), exe);
    ASSERT_TRUE(running.Acquired());
    // Earlier stations share the same dialog records, so they are emptied for the count of one to
    // refer to the next start.
    dialogs_->clear();
    auto second = startStation();
    EXPECT_TRUE(second->shell.ended());
    ASSERT_EQ(dialogs_->records().size(), 1u);
    EXPECT_EQ(dialogs_->records()[0].title, "DUPLICATE INSTANCE Pictavo");
}

// An auto-save folder typed without its full path is kept as typed and taken in the program
// folder: a copy of the program folder saves into its own.
TEST_F(StartupTest, CopiedFolderAutoSavesIntoItsOwnFolderByDefaultToo)
{
    {
        // This run creates the AutoSave folder and the state file in the first folder, so that the
        // copy below takes over both.
        auto s = startStation();
        ASSERT_TRUE(s->close());
    }
    TempFolder copy("shell-test-copy");
    // Links are copied as links rather than as the files they point to, and a file already present
    // in the target is replaced instead of raising an error.
    std::filesystem::copy(folder_.path(), copy.path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks |
                              std::filesystem::copy_options::overwrite_existing);
    auto s = startStationIn(copy.path());
    ASSERT_FALSE(s->shell.ended());
    s->main.Check8.setValue(1);
    // The answer packs two sizes into one number, 256 in the upper 16 bits and 320 in the lower:
    // 256 * 65536 + 320 = 16777536. The shift binds tighter than the or, so no brackets are
    // needed.
    engine_->setAnswer("hvxGetImageSize", 256 << 16 | 320);
    // The timer is fired by hand, once for each status. Answers must be queued before the firing
    // that consumes them, and the position, 256 as the upper size, is queued for the second pass
    // alone.
    for (const int status : {0x06, 0x20}) {
        if (status == 0x20)
            engine_->queueAnswer("hvxGetPos:0", 256);
        engine_->queueAnswer("hvxDoJob", status);
        s->main.Timer1.fire();
    }
    // The state file holds "AutoSave/" without a full path, so the picture must land under the
    // copy while the first folder's AutoSave stays empty. A full path stored at the first close
    // would turn both checks round.
    EXPECT_FALSE(std::filesystem::is_empty(copy.path() + "/AutoSave"));
    EXPECT_TRUE(std::filesystem::is_empty(file("AutoSave")));
}

TEST_F(StartupTest, CopiedFolderAutoSavesIntoItsOwnFolder)
{
    // The folder exists before its name is typed, and applying it must then raise no message box.
    std::filesystem::create_directory(file("Received"));
    {
        auto s = startStation();
        forms::sim::chooseMenu(s->main.copypaste);
        s->setup.Text3.setText("Received");
        forms::sim::click(s->setup.Command1);
        EXPECT_TRUE(dialogs_->unexpectedBoxes().empty());
        // The name is stored as typed, with a slash added at the end and no program folder put in
        // front.
        EXPECT_EQ(s->state.engine.gAutoSaveDir, "Received/");
        ASSERT_TRUE(s->close());
    }
    EXPECT_EQ(stateLines()[134], "\"Received/\"");

    TempFolder copy("shell-test-copy");
    std::filesystem::copy(folder_.path(), copy.path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks |
                              std::filesystem::copy_options::overwrite_existing);
    auto s = startStationIn(copy.path());
    ASSERT_FALSE(s->shell.ended());
    EXPECT_EQ(s->state.engine.gAutoSaveDir, "Received/");
    s->main.Check8.setValue(1);
    engine_->setAnswer("hvxGetImageSize", 256 << 16 | 320);
    for (const int status : {0x06, 0x20}) {
        if (status == 0x20)
            engine_->queueAnswer("hvxGetPos:0", 256);
        engine_->queueAnswer("hvxDoJob", status);
        s->main.Timer1.fire();
    }
    // Counts the entries: the two firings together must save exactly one picture, neither none nor
    // one each.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(copy.path() + "/Received"),
                            std::filesystem::directory_iterator()),
              1);
    EXPECT_TRUE(std::filesystem::is_empty(file("Received")));
    // The list needs a real folder to show, so here the stored "Received/" appears joined to the
    // copy's path, without the slash at the end.
    EXPECT_EQ(s->main.File2.Path(), copy.path() + "/Received");
}

TEST_F(StartupTest, LargeFontsWarnedOnceAndStartUpGoesOn)
{
    // The argument 12 makes the start run with large fonts. Unlike the single-instance check, this
    // one only warns, so the station must still be running afterwards.
    auto s = startStation(12);
    ASSERT_EQ(dialogs_->records().size(), 1u);
    EXPECT_EQ(dialogs_->records()[0].title, "LARGE FONTS");
    // The line break in this prompt is a lone carriage return, whereas the duplicate-instance
    // prompt uses carriage return and line feed. The comparison is exact, so the two must not be
    // made alike.
    EXPECT_EQ(dialogs_->records()[0].prompt,
              "Your Computer is configured with Large Fonts.\rPictavo will not work correctly in Large Fonts.");
    EXPECT_FALSE(s->shell.ended());
    EXPECT_TRUE(s->main.Visible());
}

TEST_F(StartupTest, MessagesLoseOnlyATrailingLineEnd)
{
    // Only one carriage return and line feed at the very end is taken off. "x" is shorter than
    // that pair, so cutting two characters without looking would go wrong, and a lone line feed
    // counts as part of the text.
    const std::pair<std::string, std::string> cases[] = {
        {"\r\n", ""},
        {"--- QSL ---\r\nThanks\r\n", "--- QSL ---\r\nThanks"},
        {"no line end", "no line end"},
        {"x", "x"},
        {"ends in LF\n", "ends in LF\n"},
    };
    for (const auto& [stored, shown] : cases) {
        writeFile("messages", stored);
        auto s = startStation();
        EXPECT_EQ(s->main.Text2.Text(), shown) << stored;
        ASSERT_TRUE(s->close());
        // The close adds the pair whatever the text ends in: "no line end" gains one, and "ends in
        // LF\n" is written with its own line feed followed by the pair.
        EXPECT_EQ(contents("messages"), shown + "\r\n");
    }
}

// Messages written by an older system, one byte a letter, show their letters and come back as the
// same bytes; UTF-8 stays UTF-8. A letter typed that one byte cannot hold makes the file UTF-8.
TEST_F(StartupTest, MessagesKeepTheirBytes)
{
    // stored is the file before the start, shown the box's text, typed what is appended to it, and
    // written the file after the close. The literals are split before the letter e because a hex
    // escape would otherwise take it as another digit.
    const struct {
        const char* name;
        std::string stored;
        std::string shown;
        std::string typed;
        std::string written;
    } cases[] = {
        {"UTF-8",
         "Gr\xc3\xbc\xc3\x9f"
         "e\r\n",
         "Gr\xc3\xbc\xc3\x9f"
         "e",
         "",
         "Gr\xc3\xbc\xc3\x9f"
         "e\r\n"},
        {"one byte a letter",
         "Gr\xfc\xdf"
         "e 73\r\n",
         "Gr\xc3\xbc\xc3\x9f"
         "e 73",
         "",
         "Gr\xfc\xdf"
         "e 73\r\n"},
        {"one byte a letter, edited", "\xe9t\xe9\r\n", "\xc3\xa9t\xc3\xa9", " \xc3\xa0", "\xe9t\xe9 \xe0\r\n"},
        {"beyond one byte typed", "\xe9t\xe9\r\n", "\xc3\xa9t\xc3\xa9", " \xe2\x82\xac",
         "\xc3\xa9t\xc3\xa9 \xe2\x82\xac\r\n"},
    };
    for (const auto& c : cases) {
        writeFile("messages", c.stored);
        auto s = startStation();
        // The box holds UTF-8 whatever the file used: the single byte E9 is shown as C3 A9.
        EXPECT_EQ(s->main.Text2.Text(), c.shown) << c.name;
        if (!c.typed.empty())
            s->main.Text2.setText(s->main.Text2.Text() + c.typed);
        ASSERT_TRUE(s->close());
        // A letter that fits one byte goes back as one, so C3 A0 is written as E0. The euro sign,
        // E2 82 AC, does not fit, so the whole file changes over and the old E9 is written as C3
        // A9 too.
        EXPECT_EQ(contents("messages"), c.written) << c.name;
    }
}

// The byte-order mark some editors put in front of a UTF-8 file is no letter the box shows, and the
// close writes it back in front of the text.
TEST_F(StartupTest, MessagesBomIsKeptAtTheClose)
{
    const std::string bom = "\xEF\xBB\xBF";
    // The last case is a file of nothing but the mark and a line end: the box is empty, yet the
    // mark must still be written.
    const struct {
        std::string stored, shown, typed, written;
    } cases[] = {
        {bom + "--- QSL ---\r\nTnx\r\n", "--- QSL ---\r\nTnx", "", bom + "--- QSL ---\r\nTnx\r\n"},
        {bom + "Gr\xc3\xbc\xc3\x9f" + "e\r\n", "Gr\xc3\xbc\xc3\x9f" + std::string("e"), " 73",
         bom + "Gr\xc3\xbc\xc3\x9f" + "e 73\r\n"},
        {bom + "\r\n", "", "", bom + "\r\n"},
    };
    for (const auto& c : cases) {
        writeFile("messages", c.stored);
        auto s = startStation();
        // The text must begin with its first letter. A mark left in the box would be invisible to
        // the operator and would turn up inside the text after an edit.
        EXPECT_EQ(s->main.Text2.Text(), c.shown);
        if (!c.typed.empty())
            s->main.Text2.setText(s->main.Text2.Text() + c.typed);
        ASSERT_TRUE(s->close());
        EXPECT_EQ(contents("messages"), c.written) << c.stored;
    }
}

// A FIFO (or a folder) where the call log, the message list or the state file should be is never
// opened to be read, which would wait for ever: start-up goes on without it, says so once, and the
// close leaves it as it is.
TEST_F(StartupTest, FifoStateFileIsRefusedWithAMessage)
{
    // The message list is an ordinary file, so the test can tell a refusal of the two FIFOs from a
    // start that gave up reading altogether.
    writeFile("messages", "kept\r\n");
    ASSERT_EQ(::mkfifo(file("restorePTVO").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo(file("logdata").c_str(), 0644), 0);
    std::filesystem::create_directory(file("messages.d"));
    // Taken before the start and compared after the close, the identities show that each FIFO is
    // still the same object and was not replaced by a newly written file.
    const test_support::FileIdentity state = test_support::identityOf(file("restorePTVO"));
    const test_support::FileIdentity log = test_support::identityOf(file("logdata"));

    auto s = startStation();
    ASSERT_FALSE(s->shell.ended());
    // Two files are refused, but one box must report both, each with its full path and the reason.
    ASSERT_EQ(dialogs_->records().size(), 1u);
    const auto& box = dialogs_->records()[0];
    EXPECT_EQ(box.title, pictavo::kFilesNotReadTitle);
    for (const std::string& named : {file("restorePTVO"), file("logdata"), std::string("not a regular file")})
        EXPECT_NE(box.prompt.find(named), std::string::npos) << named << " in " << box.prompt;
    EXPECT_EQ(box.prompt.find("messages"), std::string::npos) << "a file that was read is not named";
    EXPECT_EQ(s->main.Text2.Text(), "kept");
    EXPECT_EQ(s->main.Text9.Text(), "20M") << "the state file's defaults";
    // A log that was not read must not produce a backup, as that would replace the last good one
    // with nothing.
    EXPECT_FALSE(exists("logdata.bak"));
    ASSERT_TRUE(s->close());
    EXPECT_EQ(test_support::identityOf(file("restorePTVO")), state);
    EXPECT_EQ(test_support::identityOf(file("logdata")), log);

    // Missing files are a first start, not worth a word.
    std::filesystem::remove(file("restorePTVO"));
    std::filesystem::remove(file("logdata"));
    dialogs_->clear();
    // The returned station is not kept, so it is destroyed at the end of this statement; only the
    // dialogs it caused are looked at.
    startStation();
    EXPECT_TRUE(dialogs_->records().empty());
}

// The temporaries of writes a crash or a kill cut short are removed at the start: only names of the
// writer's own pattern, and only those whose process is gone.
TEST_F(StartupTest, StaleTemporariesOfEndedProcessesAreRemoved)
{
    // A child that ends at once supplies the number of a process that is gone. It leaves through
    // _exit, so it does not run the exit handlers or flush the buffers it shares with the test.
    // The parent has to wait for it, because an ended child that nobody has waited for still
    // occupies its number.
    const pid_t gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = std::to_string(gone);
    // The parent of the test is another process that is still running, so temporaries bearing its
    // number must be left alone.
    const std::string alive = std::to_string(::getppid());
    // Creates the AutoSave folder, which the cases below need before they can write into it.
    runOnceAndClose();
    // A name is removed when it has a leading dot, then ".tmp", a process number, a dot and a
    // counter. The cases kept although their process is gone each lack one part: the leading dot,
    // the counter, or digits in the counter.
    const struct {
        std::string name;
        bool removed;
    } cases[] = {
        {".restorePTVO.tmp" + dead + ".0", true},
        {".LastTXImage.bmp.tmp" + dead + ".12", true},
        {"AutoSave/.250101120000.jpg.tmp" + dead + ".3", true},
        {".restorePTVO.tmp" + alive + ".0", false},
        {"AutoSave/.250101120000.jpg.tmp" + alive + ".1", false},
        {"restorePTVO.tmp" + dead + ".0", false},
        {".notes.tmp" + dead, false},
        {".notes.tmp" + dead + ".x", false},
        {"AutoSave/250101120000.jpg", false},
    };
    for (const auto& c : cases)
        writeFile(c.name, "partly written");
    // The folder's name fits the pattern completely and its process is gone, so its kind alone
    // must save it.
    std::filesystem::create_directory(file(".folder.tmp" + dead + ".1"));
    startStation();
    for (const auto& c : cases)
        EXPECT_EQ(exists(c.name), !c.removed) << c.name;
    EXPECT_TRUE(exists(".folder.tmp" + dead + ".1")) << "only files are removed";
}

TEST_F(StartupTest, CallLogBackupIsWrittenOnlyFromALogThatWasRead)
{
    writeFile("logdata.bak", "\"good backup\"\r\n");
    startStation(); // no log: the backup stays
    EXPECT_EQ(contents("logdata.bak"), "\"good backup\"\r\n");

    writeFile("logdata", "DL1ABC Hans \"the\" operator\r\nG4XYZ Ann\r\n");
    auto s = startStation();
    // The backup holds the whole log as one quoted text followed by a line end. Quotes inside the
    // log are not doubled, so only the first and last quote belong to the wrapping.
    EXPECT_EQ(contents("logdata.bak"), "\"DL1ABC Hans \"the\" operator\r\nG4XYZ Ann\r\n\"\r\n");
    // The capital-letter copy keeps quotes and line ends in place, and nothing but the letters
    // changes.
    EXPECT_EQ(s->state.logbook.gLogTextUpper, "DL1ABC HANS \"THE\" OPERATOR\r\nG4XYZ ANN\r\n");
}

// A restart opens the library's lists on the folder of the Dir button used last, where that
// button keeps it (Dir 7 and Dir 8 in entries 9 and 10), and on the file type chosen last; the
// first opening of the panel keeps both.
TEST_F(StartupTest, RestartFoldersAndTheFileTypeAreTheOnesUsedLast)
{
    runOnceAndClose();
    const std::vector<std::string> defaults = stateLines();
    // entry is the position in gSavedDirs, which equals the button number for 3 and 6 but is 9 for
    // button 7 and 10 for button 8. Using the button number throughout would open the wrong folder
    // for the last two.
    struct Case {
        int button;
        int entry; // of gSavedDirs
        int fileType;
        const char* pattern;
        const char* chosenLabel;
    };
    const Case cases[] = {
        {3, 3, 15, "*.bmp", "Label15"},
        {7, 9, 43, "*.exe;*.dll", "Label43"},
        {8, 10, 22, "*.tif;*.tiff", "Label22"},
        {6, 6, 18, "*.jpg;*.jpeg;*.jpe;*.jfif", "Label18"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        std::string joined;
        for (const std::string& line : defaults)
            joined += line + "\r\n";
        writeFile("restorePTVO", joined);
        // Every entry names a folder of its own, so a wrong entry opens a wrong folder.
        for (int entry = 1; entry <= 14; ++entry) {
            const std::string folder = folder_.path() + "/pictures" + std::to_string(entry);
            std::filesystem::create_directories(folder);
            setStateLine(80 + entry, "\"" + folder + "\"");
        }
        setStateLine(107, std::to_string(c.button));
        setStateLine(140, std::to_string(c.fileType));
        const std::string expected = folder_.path() + "/pictures" + std::to_string(c.entry);
        auto s = startStation();
        EXPECT_EQ(s->main.File1.Path(), expected);
        EXPECT_EQ(s->main.Dir1.Path(), expected);
        EXPECT_EQ(s->main.File1.Pattern(), c.pattern);
        EXPECT_EQ(s->main.control<forms::Label>(c.chosenLabel).BackColor(), pictavo::ColourChosen);
        // The first opening of the panel must not put the lists back to their defaults, so folder
        // and pattern are checked once before this click and once after it.
        forms::sim::click(s->main.Command20);
        EXPECT_EQ(s->main.File1.Path(), expected);
        EXPECT_EQ(s->main.File1.Pattern(), c.pattern);
        // The buttons stand in the order Dir1 to Dir8. Their names do not follow that order to the
        // end, as Dir7 is Command5 and Dir8 is Command30, so the table is indexed by button number
        // minus one.
        const forms::CommandButton* buttons[] = {&s->main.Command14, &s->main.Command15, &s->main.Command16,
                                                 &s->main.Command17, &s->main.Command18, &s->main.Command19,
                                                 &s->main.Command5,  &s->main.Command30};
        EXPECT_EQ(buttons[c.button - 1]->Caption(), "Dir" + std::to_string(c.button));
        ASSERT_TRUE(s->close());
    }
}

TEST_F(StartupTest, EngineTextsAreCutAtTheirFirstNulAsData)
{
    engine_->setText("hvxSetFSKID", "DL1ABC");
    auto s = startStation();
    EXPECT_EQ(s->main.Label56.Caption(), "DL1ABC");
    // The count is asserted first, because List(0) below needs an entry to read.
    ASSERT_EQ(s->main.Combo2.ListCount(), 2);
    EXPECT_EQ(s->main.Combo2.List(0), "Scottie 1");
    EXPECT_EQ(s->main.Label37.Caption(), "Scottie 1");
    const std::string version = s->engine.versionText();
    // The raw text keeps its full 20 characters, zeros included. EngineText then cuts it to the 13
    // of "1.05 scripted", and the window caption must end there with no zero carried into it.
    EXPECT_EQ(version.size(), 20u);
    EXPECT_EQ(pictavo::EngineControl::EngineText(version), "1.05 scripted");
    EXPECT_TRUE(s->main.Caption().ends_with("Version installed is: 1.05 scripted"));
}

TEST_F(StartupTest, NoEngineCallBeforeTheEngineIsCreated)
{
    // The first run gives the file its default lines, and the four settings below then ask for
    // handlers that would call the engine as soon as they are applied.
    runOnceAndClose();
    setStateLine(126, "1"); // Notch
    setStateLine(127, "1"); // spectrum by FFT
    setStateLine(138, "1"); // Use Header Always
    setStateLine(139, "4"); // a 32-line header on top
    // The first run has already created an engine. If its calls stayed in the list, the loop below
    // would stop at that earlier hvxCreate and check nothing of the second start.
    engine_->clearCalls();
    auto s = startStation();
    const std::vector<std::string> calls = engine_->calls();
    // rfind with position 0 tests for a beginning. "hvxCreate" is also the beginning of
    // "hvxCreateDIB", so that name is excluded, or a DIB call made too early would pass for the
    // engine's creation and end the loop.
    for (const std::string& call : calls) {
        if (call.rfind("hvxCreate", 0) == 0 && call.rfind("hvxCreateDIB", 0) != 0)
            break;
        EXPECT_EQ(call, "hvxGetVersion()") << "called before hvxCreate";
    }
    // The setting itself is applied although its engine call is held back: the box is ticked.
    EXPECT_EQ(s->setup.Check27.Value(), 1);
    EXPECT_FALSE(engine_->calls("hvxSetNotch").empty()); // phase three runs the handler again
}

TEST_F(StartupTest, MissingEngineEndsTheProgramWithoutWritingAnything)
{
    // The fixture's hold on the engine is given up before the library is deleted, so the start
    // below finds neither of them.
    engine_.reset();
    std::filesystem::remove(file("libhalvexcore.so"));
    auto s = startStation();
    EXPECT_TRUE(s->shell.ended());
    EXPECT_EQ(s->shell.endStatus(), 1) << "a program that cannot do its work does not end as a success";
    ASSERT_EQ(dialogs_->records().size(), 1u);
    EXPECT_EQ(dialogs_->records()[0].prompt, "Halvexcore.DLL missing. Please install in Application Directory.");
    EXPECT_FALSE(s->main.Visible());
    // The station is destroyed before the folder is looked at, so files written during its end
    // would be found as well.
    s.reset();
    for (const char* name : {"restorePTVO", "messages", "LastTXImage.bmp", "JustText21.bmp"})
        EXPECT_FALSE(exists(name)) << name;
}

// An engine library cut off inside what the loader maps (a copy broken off, a full disk) would end
// the program with SIGBUS before any word: it is checked first, refused with what is wrong, and the
// program ends with a non-zero status, writing nothing.
TEST_F(StartupTest, CutEngineIsRefusedWithWhatIsWrong)
{
    engine_.reset();
    const std::string library = file("libhalvexcore.so");
    std::string whole;
    {
        // The library is read from the build's own program folder in binary mode, so the shortened
        // copies are exact beginnings of a library that works.
        std::ifstream in(test_support::builtProgramFolder() / "libhalvexcore.so", std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Makes sure that 100,000 bytes really is a cut, and that the size minus 64 cannot fall below
    // zero and wrap to a huge unsigned number.
    ASSERT_GT(whole.size(), 200'000u);
    const struct {
        const char* name;
        std::string bytes; // empty: a FIFO
        const char* said;
    } cases[] = {
        {"the first 1,000 bytes", whole.substr(0, 1000), "it is cut off"},
        {"the first 100,000 bytes", whole.substr(0, 100'000), "it is cut off"},
        {"all but its last bytes", whole.substr(0, whole.size() - 64), "it is cut off"},
        {"a text", "not a library", "it is not a library"},
        {"a FIFO", "", "it is not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The name must be free for each case, since mkfifo fails on one that exists.
        std::filesystem::remove(library);
        if (c.bytes.empty())
            ASSERT_EQ(::mkfifo(library.c_str(), 0644), 0);
        else
            writeFile("libhalvexcore.so", c.bytes);
        // Each case must produce one box of its own, so the record of the case before is dropped.
        dialogs_->clear();
        auto s = startStation();
        EXPECT_TRUE(s->shell.ended());
        EXPECT_EQ(s->shell.endStatus(), 1);
        ASSERT_EQ(dialogs_->records().size(), 1u);
        const std::string& prompt = dialogs_->records()[0].prompt;
        // The prompt is checked in three parts: the beginning with the full path, the reason
        // somewhere within, and the advice at the end. The wording around the reason may therefore
        // change without breaking the test.
        EXPECT_TRUE(prompt.starts_with("Halvexcore.DLL cannot be loaded: " + library + ": ")) << prompt;
        EXPECT_NE(prompt.find(c.said), std::string::npos) << prompt;
        EXPECT_TRUE(prompt.ends_with("Please install it again in Application Directory.")) << prompt;
        // Ends the station before the check, so a state file written on its way out would be
        // noticed in the case that caused it.
        s.reset();
        EXPECT_FALSE(exists("restorePTVO"));
    }
}

} // namespace
} // namespace shell_test
