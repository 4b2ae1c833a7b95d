// The arithmetic behind the handlers: typed numbers, packed sizes, the notch scale, auto-save
// names and the crop-area fit.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/engine_values.h"
#include "engine_fixture.h"
#include "support/temp_folder.h"

namespace engine_test {
namespace {

using pictavo::LeadingNumber;

// Each function is called with literal input and compared with results worked out beforehand, with
// no form or engine involved. The tables favour the edges: text that is only partly a number, a
// set top bit, ties in rounding, names that almost match and pictures exactly at the limit between
// wide and tall. The auto-save name tests and the last test also use real folders on disk.
TEST(LeadingNumber, ReadsTheNumberAtTheStartAsTheClassicValDoes)
{
    struct Case {
        const char* text;
        double value;
    };
    // Blanks, tabs and line breaks are skipped even between digits, so "1 750" is 1750 and
    // "\t12\n3" is 123. An exponent without digits is dropped, as in "1e". The C library's strtod
    // would read "inf" as infinity and "0x10" as 16, but both must give 0 here, since hexadecimal
    // is written with &H.
    const Case cases[] = {
        {"2700", 2700},     {"2700.5", 2700.5}, {"0", 0},         {"abc", 0},     {"12abc", 12},   {"1 750", 1750},
        {"&H6D6", 1750},    {"&o17", 15},       {"", 0},          {"-3.5", -3.5}, {" 1e3x", 1000}, {"1e", 1},
        {".5", 0.5},        {".", 0},           {"\t12\n3", 123}, {"inf", 0},     {"0x10", 0},     {"+7", 7},
        {"1234.5", 1234.5},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(SplitImageSize, WidthInTheLowAndHeightInTheHighSixteenBits)
{
    // The packed value is 256 x 65536 + 320 = 16777536.
    EXPECT_EQ(pictavo::SplitImageSize(packedSize(320, 256)).width, 320);
    EXPECT_EQ(pictavo::SplitImageSize(packedSize(320, 256)).height, 256);
    EXPECT_EQ(pictavo::SplitImageSize(packedSize(640, 496)).height, 496);
    // Bit 31 set: the height's top bit, not a sign.
    const auto large = pictavo::SplitImageSize(static_cast<std::int32_t>(0xFFFF0010u));
    EXPECT_EQ(large.width, 16);
    // A signed shift would carry the top bit down and give -1 instead of 65535.
    EXPECT_EQ(large.height, 65535);
    EXPECT_EQ(pictavo::SplitImageSize(0).width, 0);
}

TEST(NotchFromX, ScalesZeroTo3000HzAcrossTheSpectrumRoundingHalvesToEven)
{
    // 151 x 3000 / 304 = 1490.1, which rounds to 1490.
    EXPECT_EQ(pictavo::NotchFromX(151, 304), 1490);
    EXPECT_EQ(pictavo::NotchFromX(302, 304), 2980);
    EXPECT_EQ(pictavo::NotchFromX(1, 304), 10);
    // 0.5 x 3000 / 300 = 5 exactly; 1.5 of 3000 across 2000 is 2.25 -> 2; 2.5 across 3000 -> 2 (even).
    EXPECT_EQ(pictavo::NotchFromX(2.5f, 3000), 2);
    // 3.5 is a tie as well and goes up to 4. Together with 2.5 going down to 2, this rules out
    // both always rounding up and always rounding down.
    EXPECT_EQ(pictavo::NotchFromX(3.5f, 3000), 4);
}

TEST(AutoSaveNames, OnlyTheNamesTheAutoSaveWritesCount)
{
    struct Case {
        const char* name;
        bool ours;
    };
    // A name needs exactly twelve digits, then optionally an underscore and a number other than 0,
    // then ".jpg" in small letters. Pruning deletes by such names, so a looser match would put
    // other files at risk.
    const Case cases[] = {
        {"020816143005.jpg", true},   {"020816143005_2.jpg", true},  {"020816143005_12.jpg", true},
        {"020816143005.JPG", false},  {"02081614300.jpg", false},    {"0208161430050.jpg", false},
        {"020816143005_.jpg", false}, {"020816143005_0.jpg", false}, {"020816143005-2.jpg", false},
        {"!old.jpg", false},          {"notes.txt", false},          {"02081614300a.jpg", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pictavo::IsAutoSaveName(c.name), c.ours) << c.name;

    std::tm t{};
    // tm_year counts from 1900 and tm_mon from 0, so 102 and 7 are August 2002, written "0208".
    t.tm_year = 102;
    t.tm_mon = 7;
    t.tm_mday = 16;
    t.tm_hour = 14;
    t.tm_min = 30;
    t.tm_sec = 5;
    EXPECT_EQ(pictavo::TimeStampName(t), "020816143005");
}

TEST(AutoSaveNames, APictureOfTheSameSecondGetsTheSuffixPastTheHighest)
{
    TempFolder folder;
    const std::string dir = folder.path() + "/";
    EXPECT_EQ(pictavo::FreeAutoSaveName(dir, "020816143005"), "020816143005.jpg");
    std::ofstream(dir + "020816143005.jpg") << "x";
    // The second picture of a second gets "_2"; no "_1" is given out.
    EXPECT_EQ(pictavo::FreeAutoSaveName(dir, "020816143005"), "020816143005_2.jpg");
    std::ofstream(dir + "020816143005_2.jpg") << "x";
    EXPECT_EQ(pictavo::FreeAutoSaveName(dir, "020816143005"), "020816143005_3.jpg");
    // The first of the second pruned: the next still comes after the last.
    std::filesystem::remove(dir + "020816143005.jpg");
    // Filling the gap with the plain name would make the newest picture look like the oldest of
    // its second.
    EXPECT_EQ(pictavo::FreeAutoSaveName(dir, "020816143005"), "020816143005_3.jpg");
    std::ofstream(dir + "020816143005_3.jpg") << "x";
    EXPECT_EQ(pictavo::FreeAutoSaveName(dir, "020816143005"), "020816143005_4.jpg");
    // Suffixes are counted for each time stamp separately.
    EXPECT_EQ(pictavo::FreeAutoSaveName(dir, "020816143006"), "020816143006.jpg");
}

TEST(FitIntoCropArea, TheWholePictureCentredInside640By512)
{
    struct Case {
        double w, h;
        gdi::RECT r;
    };
    // The limit is 640 / 512 = 1.25. Pictures at or above it span the full width, from 0 to 640;
    // narrower ones, such as 800 x 1000 with 0.8, span the full height, from 0 to 512.
    const Case cases[] = {
        {1024, 768, {0, 20, 640, 493}},  {640, 512, {0, 0, 640, 512}}, // exactly 5:4 counts as wide
        {1920, 1080, {0, 95, 640, 421}}, {640, 496, {0, 10, 640, 502}},
        {800, 1000, {92, 0, 525, 512}},  {300, 300, {51, 0, 576, 512}},
    };
    for (const Case& c : cases) {
        const gdi::RECT r = pictavo::FitIntoCropArea(c.w, c.h);
        EXPECT_EQ(r.left, c.r.left) << c.w << "x" << c.h;
        EXPECT_EQ(r.top, c.r.top) << c.w << "x" << c.h;
        EXPECT_EQ(r.right, c.r.right) << c.w << "x" << c.h;
        EXPECT_EQ(r.bottom, c.r.bottom) << c.w << "x" << c.h;
        EXPECT_GE(r.left, 0);
        EXPECT_GE(r.top, 0);
        EXPECT_LE(r.right, 640);
        EXPECT_LE(r.bottom, 512);
    }
}

// A fixture that cannot make its folder must fail the test, not write beside whatever path it got.
TEST(TemporaryFolder, AFolderThatCannotBeMadeFailsTheTest)
{
    // The redirect needs a name: an unnamed object would be destroyed at the end of this
    // statement, before the folder is made.
    const test_support::TemporaryFolderRedirect redirect("/proc"); // nothing can be made there, even by root
    EXPECT_THROW(TempFolder(), std::runtime_error);
}

} // namespace
} // namespace engine_test
