// The state file on its own: every field back as written, a short file, quotes inside texts.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <sstream>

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
    auto& st = s.station;
    for (int i = 1; i <= 19; ++i)
        s.shell.gTextSettings[static_cast<std::size_t>(i)] = "text " + std::to_string(i);
    s.shell.gTextSettings[3] = "True";
    for (int i = 1; i <= 28; ++i) {
        st.gSavedFonts[static_cast<std::size_t>(i)] = "Font " + std::to_string(i);
        st.gSavedFontProps[static_cast<std::size_t>(i)] = "Props " + std::to_string(i);
    }
    for (int i = 1; i <= 4; ++i)
        st.gSavedColours[static_cast<std::size_t>(i)] = std::to_string(1000 * i);
    st.gRestoreFlag5 = 1;
    st.gToolTipsState = Variant();   // never set: an empty line
    st.gSettings = {"", "", "DL1ABC", "2M", "59", "LCL"};
    for (int i = 1; i <= 14; ++i)
        st.gSavedDirs[static_cast<std::size_t>(i)] = "/home/op/pictures " + std::to_string(i);
    for (int i = 1; i <= 8; ++i)
        st.gDirListIndex[static_cast<std::size_t>(i)] = i * 3;
    st.gDirListIndex[8] = Variant::Bool(true);
    st.outlineColourIndex = 7;
    st.gOutlineWeight = 2;
    st.gShadowDepth = 0.5;
    st.shadowLength = -3;
    st.gDirButton = 4;
    st.shadowEffectValue = 5;
    st.gUtcOffset = -2.5;
    st.gRestoreValues = {Variant(), 1, 0, 1, 4};
    st.textStyleColour = 16776960;
    st.shadowEffectSwitch = 255;
    st.shadowDirection = "4";
    st.mRestoreLongs = {0, 238, -2147483633, 1, 0, 1, 1};
    st.gAutoSaveMax = 250;
    st.gFormGeomA = 12075.5f;
    st.gFormGeomB = 8700;
    st.gFormGeomC = 15;
    st.gFormGeomD = 3315;
    st.gTxMode = 9;
    st.gToneHz = 1200;
    st.gAutoSaveQuality = 80;
    st.gAutoSaveDir = "/srv/sstv/in/";
    st.mSavedFontSlot = 2;
    st.mFontStyleCode = 111;
    st.gUseHeaderAlways = 1;
    st.gHeaderIndex = 13;
    st.gFileTypeLabel = 18;
    st.gFtpDir = "/srv/ftp/";
    return s;
}

bool sameVariant(const Variant& a, const Variant& b)
{
    return a.kind == b.kind && a.number == b.number && a.text == b.text && a.boolean == b.boolean;
}

void expectSameFields(const AppState& a, const AppState& b)
{
    EXPECT_EQ(a.shell.gTextSettings, b.shell.gTextSettings);
    const auto& x = a.station;
    const auto& y = b.station;
    EXPECT_EQ(x.gSavedFonts, y.gSavedFonts);
    EXPECT_EQ(x.gSavedFontProps, y.gSavedFontProps);
    EXPECT_EQ(x.gSavedColours, y.gSavedColours);
    EXPECT_EQ(x.gSettings, y.gSettings);
    EXPECT_EQ(x.gSavedDirs, y.gSavedDirs);
    for (std::size_t i = 1; i <= 8; ++i)
        EXPECT_TRUE(sameVariant(x.gDirListIndex[i], y.gDirListIndex[i])) << "gDirListIndex " << i;
    for (std::size_t i = 1; i <= 3; ++i)
        EXPECT_TRUE(sameVariant(x.gRestoreValues[i], y.gRestoreValues[i])) << "gRestoreValues " << i;
    const std::pair<const char*, std::pair<const Variant*, const Variant*>> variants[] = {
        {"gRestoreFlag5", {&x.gRestoreFlag5, &y.gRestoreFlag5}},
        {"gToolTipsState", {&x.gToolTipsState, &y.gToolTipsState}},
        {"gOutlineWeight", {&x.gOutlineWeight, &y.gOutlineWeight}},
        {"gShadowDepth", {&x.gShadowDepth, &y.gShadowDepth}},
        {"gDirButton", {&x.gDirButton, &y.gDirButton}},
        {"gUtcOffset", {&x.gUtcOffset, &y.gUtcOffset}},
        {"gAutoSaveMax", {&x.gAutoSaveMax, &y.gAutoSaveMax}},
        {"gFormGeomC", {&x.gFormGeomC, &y.gFormGeomC}},
        {"gFormGeomD", {&x.gFormGeomD, &y.gFormGeomD}},
        {"gTxMode", {&x.gTxMode, &y.gTxMode}},
        {"gToneHz", {&x.gToneHz, &y.gToneHz}},
        {"gAutoSaveQuality", {&x.gAutoSaveQuality, &y.gAutoSaveQuality}},
        {"mSavedFontSlot", {&x.mSavedFontSlot, &y.mSavedFontSlot}},
        {"gUseHeaderAlways", {&x.gUseHeaderAlways, &y.gUseHeaderAlways}},
        {"gHeaderIndex", {&x.gHeaderIndex, &y.gHeaderIndex}},
        {"gFileTypeLabel", {&x.gFileTypeLabel, &y.gFileTypeLabel}},
    };
    for (const auto& [name, pair] : variants)
        EXPECT_TRUE(sameVariant(*pair.first, *pair.second)) << name;
    EXPECT_EQ(x.outlineColourIndex, y.outlineColourIndex);
    EXPECT_EQ(x.shadowLength, y.shadowLength);
    EXPECT_EQ(x.shadowEffectValue, y.shadowEffectValue);
    EXPECT_EQ(x.textStyleColour, y.textStyleColour);
    EXPECT_EQ(x.shadowEffectSwitch, y.shadowEffectSwitch);
    EXPECT_EQ(x.mRestoreLongs, y.mRestoreLongs);
    EXPECT_EQ(x.gFormGeomA, y.gFormGeomA);
    EXPECT_EQ(x.gFormGeomB, y.gFormGeomB);
    EXPECT_EQ(x.gAutoSaveDir, y.gAutoSaveDir);
    EXPECT_EQ(x.mFontStyleCode, y.mFontStyleCode);
    EXPECT_EQ(x.gFtpDir, y.gFtpDir);
}

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

class StateFileTest : public testing::Test {
protected:
    std::string path() const { return folder.path() + "/restorePTVO"; }
    TempFolder folder;
};

TEST_F(StateFileTest, EveryFieldReadsBackAsWritten)
{
    const AppState written = everyFieldSet();
    ASSERT_TRUE(pictavo::WriteStateFile(path(), written));
    AppState read;
    pictavo::ReadStateFile(path(), read);
    expectSameFields(written, read);
    // Field 26 is written from the shadow direction and read as the text start-up tests.
    EXPECT_EQ(read.station.shadowDirection, "4");
}

TEST_F(StateFileTest, ItemFormsOnTheirLines)
{
    ASSERT_TRUE(pictavo::WriteStateFile(path(), everyFieldSet()));
    const std::vector<std::string> lines = splitLines(readAll(path()));
    ASSERT_EQ(lines.size(), 141u);
    struct Line {
        int number;
        const char* text;
    };
    const Line expected[] = {
        {1, "\"text 1\""},      {3, "\"True\""},         {15, "\"Font 1\""},    {75, "1"},
        {76, ""},               {77, "\"DL1ABC\""},      {80, "\"LCL\""},       {102, "#TRUE#"},
        {103, "7"},             {105, "0.5"},            {106, "-3"},           {114, "-2.5"},
        {115, "1"},             {118, "16776960"},       {120, "4"},            {122, "-2147483633"},
        {128, "12075.5"},       {135, "\"/srv/sstv/in/\""}, {137, "111"},       {141, "\"/srv/ftp/\""},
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
    std::ofstream(path(), std::ios::binary) << shortened;

    AppState read;
    read.station.gSavedDirs[8] = "kept";
    read.station.gToneHz = 800;
    read.station.mFontStyleCode = -1;
    read.station.gFtpDir = "kept too";
    pictavo::ReadStateFile(path(), read);
    EXPECT_EQ(read.station.gSettings[2], "DL1ABC");
    EXPECT_EQ(read.station.gSavedDirs[7], "/home/op/pictures 7");
    EXPECT_EQ(read.station.gSavedDirs[8], "kept");
    EXPECT_TRUE(read.station.gToneHz.Equals(800));
    EXPECT_EQ(read.station.mFontStyleCode, -1);
    EXPECT_EQ(read.station.gFtpDir, "kept too");
}

TEST_F(StateFileTest, QuoteInsideATextKeepsTheFollowingFieldsOnTheirLines)
{
    const char* typed[] = {"AB\"C", "X\",\"Y", "\"", "QQ9\"\"QQQ"};
    for (const char* call : typed) {
        AppState written = everyFieldSet();
        written.station.gSettings[2] = call;
        ASSERT_TRUE(pictavo::WriteStateFile(path(), written));
        AppState read;
        pictavo::ReadStateFile(path(), read);
        EXPECT_EQ(read.station.gSettings[2], call);
        expectSameFields(written, read);
    }
}

TEST_F(StateFileTest, MissingFileChangesNothing)
{
    AppState read;
    read.station.gToneHz = 1234;
    pictavo::ReadStateFile(path(), read);
    EXPECT_TRUE(read.station.gToneHz.Equals(1234));
    EXPECT_TRUE(read.station.gSettings[2].empty());
}

TEST_F(StateFileTest, UnconvertibleNumberLeavesItsCarrier)
{
    ASSERT_TRUE(pictavo::WriteStateFile(path(), everyFieldSet()));
    std::vector<std::string> lines = splitLines(readAll(path()));
    lines[136] = "\"not a number\"";   // field 43, a 16-bit integer
    lines[102] = "70000";              // field 13, out of the 16-bit range
    std::string edited;
    for (const std::string& line : lines)
        edited += line + "\r\n";
    std::ofstream(path(), std::ios::binary) << edited;
    AppState read;
    read.station.mFontStyleCode = 5;
    read.station.outlineColourIndex = 2;
    pictavo::ReadStateFile(path(), read);
    EXPECT_EQ(read.station.mFontStyleCode, 5);
    EXPECT_EQ(read.station.outlineColourIndex, 2);
    EXPECT_TRUE(read.station.gUseHeaderAlways.Equals(1));
}

// Carriers and the values kept as text read numbers through one reader; only a text of blanks
// reads differently for the two.
TEST(NumberInText, WholeTextNumbersOnly)
{
    using pictavo::BlankText;
    using pictavo::NumberInText;
    struct Case {
        const char* text;
        std::optional<double> carrier;   // BlankText::Zero
        std::optional<double> value;     // BlankText::NoNumber
    };
    const std::optional<double> none;
    const Case cases[] = {
        {"", 0.0, none},     {"   ", 0.0, none},   {"42", 42.0, 42.0}, {"  -2.5e1 ", -25.0, -25.0},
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
    const test_support::TemporaryFolderRedirect redirect("/proc");   // nothing can be made there, even by root
    EXPECT_THROW(TempFolder(), std::runtime_error);
}

} // namespace
} // namespace shell_test
