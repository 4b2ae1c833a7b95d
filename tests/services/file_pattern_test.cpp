/*
 * File names are matched against pattern lists parted by semicolons, and sorted in the order the
 * file lists use. A table pairs pattern and name with the expected result, and a sort of mixed
 * names checks the order.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/forms/file_pattern.h"

namespace {

// The entry *tga has no dot, so it also takes names that merely end in those letters, such as
// notatga in the table.
constexpr const char* kAllPictures = "*.bmp;*.jpg;*.gif;*.dib;*.pcx;*.png;*tga;*.tif;*.wmf;*.emf;*.ico;*.rle";

struct PatternCase {
    const char* pattern;
    const char* name;
    bool matches;
};

TEST(FilePatternTest, Table)
{
    // A pattern must cover the whole name: *a*b*c fails on xxaxxcxxb because no c follows the b. A
    // question mark stands for exactly one character, so a?c.* refuses ac.png.
    const PatternCase cases[] = {
        {"*.bmp", "picture.bmp", true},    {"*.bmp", "PICTURE.BMP", true},
        {"*.BMP", "picture.bmp", true},    {"*.bmp", "picture.bmp.txt", false},
        {"*.bmp", "bmp", false},           {"*.jpg", "photo.jpeg", false},
        {"*tga", "old.tga", true},         {"*tga", "oldtga", true},
        {"*tga", "OLD.TGA", true},         {"*.tga", "oldtga", false},
        {kAllPictures, "x.emf", true},     {kAllPictures, "x.cur", false},
        {kAllPictures, "notatga", true},   {kAllPictures, "readme.txt", false},
        {"*.exe;*.dll", "prog.DLL", true}, {"a?c.*", "abc.png", true},
        {"a?c.*", "ac.png", false},        {"*.*", "noextension", true},
        {"*", "anything.at.all", true},    {"", "anything", true},
        {";;*.gif;", "x.gif", true},       {"*a*b*c", "xxaxxbxxc", true},
        {"*a*b*c", "xxaxxcxxb", false},
    };
    for (const PatternCase& c : cases)
        EXPECT_EQ(forms::FilePattern(c.pattern).Matches(c.name), c.matches) << c.pattern << " / " << c.name;
}

TEST(FilePatternTest, NameOrderIgnoresCase)
{
    std::vector<std::string> names{"b.bmp", "A.bmp", "a.bmp", "C.bmp", "!first.bmp", "020816143005.jpg"};
    // std::sort may reorder equal items, so NameLess has to settle A.bmp against a.bmp itself.
    // Plain byte order would put C.bmp before a.bmp.
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return forms::NameLess(a, b); });
    const std::vector<std::string> expected{"!first.bmp", "020816143005.jpg", "A.bmp", "a.bmp", "b.bmp", "C.bmp"};
    EXPECT_EQ(names, expected);
}

} // namespace
