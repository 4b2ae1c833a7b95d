// The state file on its own: every field back as written, a short file, quotes inside texts.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "common/number_text.h"
#include "shell/state_file.h"
#include "station_fixture.h"
#include "support/temp_folder.h"

namespace shell_test {
namespace {

using pictavo::AppState;
using pictavo::Variant;

// Every carrier gets a value of its own, with each item form among them.
AppState everyFieldSet()
{
    AppState s;
    // Slot 0 is left at its default here and in the other loops that count from 1. The whole-array
    // comparisons in expectSameFields still hold for it, because the state being read starts from
    // the same default.
    for (int i = 1; i <= 19; ++i)
        s.tools.gTextSettings[static_cast<std::size_t>(i)] = "text " + std::to_string(i);
    s.tools.gTextSettings[3] = "True";
    for (int i = 1; i <= 28; ++i) {
        s.tools.gSavedFonts[static_cast<std::size_t>(i)] = "Font " + std::to_string(i);
        s.tools.gSavedFontProps[static_cast<std::size_t>(i)] = "Props " + std::to_string(i);
    }
    for (int i = 1; i <= 4; ++i)
        s.tools.gSavedColours[static_cast<std::size_t>(i)] = std::to_string(1000 * i);
    s.shell.gRestoreFlag5 = 1;
    s.shell.gToolTipsState = Variant(); // never set: an empty line
    s.logbook.gSettings = {"", "", "DL1ABC", "2M", "59", "LCL"};
    for (int i = 1; i <= 14; ++i)
        s.library.gSavedDirs[static_cast<std::size_t>(i)] = "/home/op/pictures " + std::to_string(i);
    for (int i = 1; i <= 8; ++i)
        s.library.gDirListIndex[static_cast<std::size_t>(i)] = i * 3;
    // Replaces the 24 from the loop, so that one line of the file (102) carries a Boolean.
    s.library.gDirListIndex[8] = Variant::Bool(true);
    s.shell.outlineColourIndex = 7;
    s.tools.gOutlineWeight = 2;
    s.tools.gShadowDepth = 0.5;
    s.shell.shadowLength = -3;
    s.library.gDirButton = 4;
    s.shell.shadowEffectValue = 5;
    s.logbook.gUtcOffset = -2.5;
    // Only slots 1 to 3 are compared by expectSameFields. They differ from the empty Variant in
    // slot 0 by holding numbers.
    s.shell.gRestoreValues = {Variant(), 1, 0, 1, 4};
    s.shell.textStyleColour = 16776960;
    s.shell.shadowEffectSwitch = 255;
    s.shell.shadowDirection = "4";
    // The third value lies 15 above the smallest 32-bit integer. It has to pass through the file
    // as an exact integer, because a float would round it to -2147483648.
    s.shell.mRestoreLongs = {0, 238, -2147483633, 1, 0, 1, 1};
    s.engine.gAutoSaveMax = 250;
    // The half is exact in a float, so the value can be written as 12075.5 and compared for
    // equality after reading.
    s.shell.gFormGeomA = 12075.5f;
    s.shell.gFormGeomB = 8700;
    s.shell.gFormGeomC = 15;
    s.shell.gFormGeomD = 3315;
    s.engine.gTxMode = 9;
    s.engine.gToneHz = 1200;
    s.engine.gAutoSaveQuality = 80;
    s.engine.gAutoSaveDir = "/srv/sstv/in/";
    s.tools.mSavedFontSlot = 2;
    s.shell.mFontStyleCode = 111;
    s.logbook.gUseHeaderAlways = 1;
    s.logbook.gHeaderIndex = 13;
    s.library.gFileTypeLabel = 18;
    s.engine.gFtpDir = "/srv/ftp/";
    return s;
}

// Compares the stored form as well as the content, so a number that came back as a text, or an
// empty Variant that came back as a zero, counts as a difference.
bool sameVariant(const Variant& a, const Variant& b)
{
    return a.kind == b.kind && a.number == b.number && a.text == b.text && a.boolean == b.boolean;
}

// Uses EXPECT rather than ASSERT, so one run reports every field that differs. The shadow
// direction is not among the fields compared here; EveryFieldReadsBackAsWritten checks it on its
// own.
void expectSameFields(const AppState& a, const AppState& b)
{
    EXPECT_EQ(a.tools.gTextSettings, b.tools.gTextSettings);
    EXPECT_EQ(a.tools.gSavedFonts, b.tools.gSavedFonts);
    EXPECT_EQ(a.tools.gSavedFontProps, b.tools.gSavedFontProps);
    EXPECT_EQ(a.tools.gSavedColours, b.tools.gSavedColours);
    EXPECT_EQ(a.logbook.gSettings, b.logbook.gSettings);
    EXPECT_EQ(a.library.gSavedDirs, b.library.gSavedDirs);
    // Compared one by one through sameVariant so that a failure names the slot. Slot 0 is never
    // set and is skipped.
    for (std::size_t i = 1; i <= 8; ++i)
        EXPECT_TRUE(sameVariant(a.library.gDirListIndex[i], b.library.gDirListIndex[i])) << "gDirListIndex " << i;
    for (std::size_t i = 1; i <= 3; ++i)
        EXPECT_TRUE(sameVariant(a.shell.gRestoreValues[i], b.shell.gRestoreValues[i])) << "gRestoreValues " << i;
    // Pairs each name with pointers into both states, so a failure prints the field's name. A new
    // Variant carrier needs a row here and a value of its own in everyFieldSet, or a lost value
    // would go unnoticed.
    const std::pair<const char*, std::pair<const Variant*, const Variant*>> variants[] = {
        {"gRestoreFlag5", {&a.shell.gRestoreFlag5, &b.shell.gRestoreFlag5}},
        {"gToolTipsState", {&a.shell.gToolTipsState, &b.shell.gToolTipsState}},
        {"gOutlineWeight", {&a.tools.gOutlineWeight, &b.tools.gOutlineWeight}},
        {"gShadowDepth", {&a.tools.gShadowDepth, &b.tools.gShadowDepth}},
        {"gDirButton", {&a.library.gDirButton, &b.library.gDirButton}},
        {"gUtcOffset", {&a.logbook.gUtcOffset, &b.logbook.gUtcOffset}},
        {"gAutoSaveMax", {&a.engine.gAutoSaveMax, &b.engine.gAutoSaveMax}},
        {"gFormGeomC", {&a.shell.gFormGeomC, &b.shell.gFormGeomC}},
        {"gFormGeomD", {&a.shell.gFormGeomD, &b.shell.gFormGeomD}},
        {"gTxMode", {&a.engine.gTxMode, &b.engine.gTxMode}},
        {"gToneHz", {&a.engine.gToneHz, &b.engine.gToneHz}},
        {"gAutoSaveQuality", {&a.engine.gAutoSaveQuality, &b.engine.gAutoSaveQuality}},
        {"mSavedFontSlot", {&a.tools.mSavedFontSlot, &b.tools.mSavedFontSlot}},
        {"gUseHeaderAlways", {&a.logbook.gUseHeaderAlways, &b.logbook.gUseHeaderAlways}},
        {"gHeaderIndex", {&a.logbook.gHeaderIndex, &b.logbook.gHeaderIndex}},
        {"gFileTypeLabel", {&a.library.gFileTypeLabel, &b.library.gFileTypeLabel}},
    };
    for (const auto& [name, pair] : variants)
        EXPECT_TRUE(sameVariant(*pair.first, *pair.second)) << name;
    EXPECT_EQ(a.shell.outlineColourIndex, b.shell.outlineColourIndex);
    EXPECT_EQ(a.shell.shadowLength, b.shell.shadowLength);
    EXPECT_EQ(a.shell.shadowEffectValue, b.shell.shadowEffectValue);
    EXPECT_EQ(a.shell.textStyleColour, b.shell.textStyleColour);
    EXPECT_EQ(a.shell.shadowEffectSwitch, b.shell.shadowEffectSwitch);
    EXPECT_EQ(a.shell.mRestoreLongs, b.shell.mRestoreLongs);
    EXPECT_EQ(a.shell.gFormGeomA, b.shell.gFormGeomA);
    EXPECT_EQ(a.shell.gFormGeomB, b.shell.gFormGeomB);
    EXPECT_EQ(a.engine.gAutoSaveDir, b.engine.gAutoSaveDir);
    EXPECT_EQ(a.shell.mFontStyleCode, b.shell.mFontStyleCode);
    EXPECT_EQ(a.engine.gFtpDir, b.engine.gFtpDir);
}

std::string readAll(const std::string& path)
{
    // Binary mode keeps the CR LF line ends as they are on disk, which splitLines expects. A file
    // that cannot be opened gives an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

class StateFileTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each one gets its own folder, and the file
    // does not exist until the test writes it.
    std::string path() const { return folder.path() + "/restorePTVO"; }
    TempFolder folder;
};

TEST_F(StateFileTest, EveryFieldReadsBackAsWritten)
{
    const AppState written = everyFieldSet();
    ASSERT_TRUE(pictavo::WriteStateFile(path(), written));
    // Starts from defaults, so a value that differs from its default can only match if it came out
    // of the file.
    AppState read;
    pictavo::ReadStateFile(path(), read);
    expectSameFields(written, read);
    // Field 26 is written from the shadow direction and read as the text start-up tests.
    EXPECT_EQ(read.shell.shadowDirection, "4");
}

TEST_F(StateFileTest, ItemFormsOnTheirLines)
{
    ASSERT_TRUE(pictavo::WriteStateFile(path(), everyFieldSet()));
    const std::vector<std::string> lines = splitLines(readAll(path()));
    // Must stop the test on a mismatch, because the loop below indexes lines directly and would
    // run past the end of a shorter file.
    ASSERT_EQ(lines.size(), 141u);
    struct Line {
        int number;
        const char* text;
    };
    const Line expected[] = {
        {1, "\"text 1\""},  {3, "\"True\""},
        {15, "\"Font 1\""}, {75, "1"},
        {76, ""},           {77, "\"DL1ABC\""},
        {80, "\"LCL\""},    {102, "#TRUE#"},
        {103, "7"},         {105, "0.5"},
        {106, "-3"},        {114, "-2.5"},
        {115, "1"},         {118, "16776960"},
        {120, "4"},         {122, "-2147483633"},
        {128, "12075.5"},   {135, "\"/srv/sstv/in/\""},
        {137, "111"},       {141, "\"/srv/ftp/\""},
    };
    for (const Line& l : expected)
        EXPECT_EQ(lines[static_cast<std::size_t>(l.number - 1)], l.text) << "line " << l.number;
}

TEST_F(StateFileTest, ShortFileLeavesTheLaterCarriersAlone)
{
    ASSERT_TRUE(pictavo::WriteStateFile(path(), everyFieldSet()));
    // Keep fields 1 to 10 (80 lines) and half of field 11.
    const std::vector<std::string> lines = splitLines(readAll(path()));
    std::string shortened;
    for (std::size_t i = 0; i < 87; ++i)
        shortened += lines[i] + "\r\n";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before ReadStateFile opens it. Opening it for output also discards the old, longer
    // content.
    std::ofstream(path(), std::ios::binary) << shortened;

    AppState read;
    // These four values differ from the ones everyFieldSet wrote, such as 800 against 1200 for the
    // tone, so the checks below can tell a carrier left alone from one that was loaded.
    read.library.gSavedDirs[8] = "kept";
    read.engine.gToneHz = 800;
    read.shell.mFontStyleCode = -1;
    read.engine.gFtpDir = "kept too";
    pictavo::ReadStateFile(path(), read);
    EXPECT_EQ(read.logbook.gSettings[2], "DL1ABC");
    // The last line kept is still loaded, although its field breaks off there. The next slot is
    // the first to keep its old value.
    EXPECT_EQ(read.library.gSavedDirs[7], "/home/op/pictures 7");
    EXPECT_EQ(read.library.gSavedDirs[8], "kept");
    EXPECT_TRUE(read.engine.gToneHz.Equals(800));
    EXPECT_EQ(read.shell.mFontStyleCode, -1);
    EXPECT_EQ(read.engine.gFtpDir, "kept too");
}

TEST_F(StateFileTest, QuoteInsideATextKeepsTheFollowingFieldsOnTheirLines)
{
    // The second text contains quote, comma, quote, which looks like the end of one item and the
    // start of the next. The third is a single quote alone, and the last has two in a row.
    const char* typed[] = {"AB\"C", "X\",\"Y", "\"", "QQ9\"\"QQQ"};
    for (const char* call : typed) {
        AppState written = everyFieldSet();
        written.logbook.gSettings[2] = call;
        ASSERT_TRUE(pictavo::WriteStateFile(path(), written));
        AppState read;
        pictavo::ReadStateFile(path(), read);
        EXPECT_EQ(read.logbook.gSettings[2], call);
        expectSameFields(written, read);
    }
}

TEST_F(StateFileTest, MissingFileChangesNothing)
{
    AppState read;
    read.engine.gToneHz = 1234;
    pictavo::ReadStateFile(path(), read);
    EXPECT_TRUE(read.engine.gToneHz.Equals(1234));
    EXPECT_TRUE(read.logbook.gSettings[2].empty());
}

TEST_F(StateFileTest, UnconvertibleNumberLeavesItsCarrier)
{
    ASSERT_TRUE(pictavo::WriteStateFile(path(), everyFieldSet()));
    std::vector<std::string> lines = splitLines(readAll(path()));
    lines[136] = "\"not a number\""; // field 43, a 16-bit integer
    lines[102] = "70000";            // field 13, out of the 16-bit range
    lines[127] = "1E+39";            // field 34, a window size beyond what a float holds
    std::string edited;
    for (const std::string& line : lines)
        edited += line + "\r\n";
    std::ofstream(path(), std::ios::binary) << edited;
    AppState read;
    // Chosen to differ from the written 111, 7 and 12075.5, so each check below proves that the
    // carrier kept its earlier value.
    read.shell.mFontStyleCode = 5;
    read.shell.outlineColourIndex = 2;
    read.shell.gFormGeomA = 300;
    pictavo::ReadStateFile(path(), read);
    EXPECT_EQ(read.shell.mFontStyleCode, 5);
    EXPECT_EQ(read.shell.outlineColourIndex, 2);
    EXPECT_EQ(read.shell.gFormGeomA, 300);
    // The line of this carrier was not edited and still delivers its 1, despite the three values
    // that were refused.
    EXPECT_TRUE(read.logbook.gUseHeaderAlways.Equals(1));
}

// Carriers and the values kept as text read numbers through one reader; only a text of blanks
// reads differently for the two.
TEST(NumberInText, WholeTextNumbersOnly)
{
    using pictavo::BlankText;
    using pictavo::NumberInText;
    struct Case {
        const char* text;
        std::optional<double> carrier; // BlankText::Zero
        std::optional<double> value;   // BlankText::NoNumber
    };
    // An empty optional is not equal to one holding 0.0, so the first two cases really tell "no
    // number" from zero.
    const std::optional<double> none;
    // Blanks around a number are accepted, so "  -2.5e1 " gives -25, and hexadecimal is read, so
    // "0x10" gives 16. Anything left over after the number refuses the whole text, as in "12abc".
    // So do "nan", "inf" and 1e999, which is too large for a double.
    const Case cases[] = {
        {"", 0.0, none},      {"   ", 0.0, none},    {"42", 42.0, 42.0},  {"  -2.5e1 ", -25.0, -25.0},
        {"0x10", 16.0, 16.0}, {"12abc", none, none}, {"1 2", none, none}, {"nan", none, none},
        {"inf", none, none},  {"1e999", none, none}, {"abc", none, none},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberInText(c.text, BlankText::Zero), c.carrier) << '"' << c.text << '"';
        EXPECT_EQ(NumberInText(c.text, BlankText::NoNumber), c.value) << '"' << c.text << '"';
    }
}

// A fixture that cannot make its folder must fail the test, not write beside whatever path it got.
TEST(TemporaryFolder, AFolderThatCannotBeMadeFailsTheTest)
{
    // Has to be a named object: a temporary would be gone before the next statement constructs the
    // folder.
    const test_support::TemporaryFolderRedirect redirect("/proc"); // nothing can be made there, even by root
    EXPECT_THROW(TempFolder(), std::runtime_error);
}

} // namespace
} // namespace shell_test
