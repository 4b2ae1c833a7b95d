// The file-type labels beside the library's file list, With Crop, the directory buttons' reset,
// and icon mode paging through the icons inside program files made in the test.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "common/tool_colours.h"
#include "platform/forms/simulation.h"
#include "station_fixture.h"
#include "support/program_files.h"

namespace shell_test {
namespace {

using pictavo::ColourChosen;
using pictavo::ColourToolOff;
using pictavo::ColourToolOn;

class FileTypesTest : public StationFixture {
protected:
    // A library folder with pictures of several types and a few program files.
    std::unique_ptr<Station> startInLibraryFolder()
    {
        for (const char* name : {"a.bmp", "b.jpg", "c.gif", "d.pcx", "e.png", "f.tga", "g.tif", "h.emf", "i.cur",
                                 "xtga", "k.wmf", "l.ico", "m.rle", "n.dib"})
            library_.write(name, "x");
        auto s = startStation();
        s->main.File1.setPath(library_.path());
        return s;
    }

    std::vector<forms::Label*> typeLabels(pictavo::FormMain& m)
    {
        return {&m.Label15, &m.Label16, &m.Label18, &m.Label19, &m.Label20,
                &m.Label21, &m.Label22, &m.Label23, &m.Label43};
    }

    std::vector<std::string> listed(const forms::FileListBox& list)
    {
        std::vector<std::string> names;
        for (int i = 0; i < list.ListCount(); ++i)
            names.push_back(list.List(i));
        return names;
    }

    test_support::TempFolder library_{"library-types"};
};

TEST_F(FileTypesTest, EachTypeLabelListsItsFilesAndIsTheOnlyOneChosen)
{
    struct Case {
        const char* label;
        std::vector<std::string> files;
        int number;
    };
    const Case cases[] = {
        {"Label15", {"a.bmp"}, 15},
        {"Label16", {"c.gif"}, 16},
        {"Label18", {"b.jpg"}, 18},
        {"Label19", {"d.pcx"}, 19},
        {"Label20", {"e.png"}, 20},
        {"Label21", {"f.tga"}, 21},
        {"Label22", {"g.tif"}, 22},
        // .emf but not .cur; "*tga" without its dot takes xtga too.
        {"Label23",
         {"a.bmp", "b.jpg", "c.gif", "d.pcx", "e.png", "f.tga", "g.tif", "h.emf", "k.wmf", "l.ico", "m.rle", "n.dib",
          "xtga"},
         0},
        {"Label43", {}, 43},
    };
    auto s = startInLibraryFolder();
    pictavo::FormMain& m = s->main;
    m.Label17.setBackColor(ColourToolOn);
    for (const Case& c : cases) {
        forms::Label& label = m.control<forms::Label>(c.label);
        SCOPED_TRACE(label.Caption());
        forms::sim::click(label);
        EXPECT_EQ(listed(m.File1), c.files);
        // Next 4 has built the first page from the first file and stands at the next page.
        const int highlighted = c.files.empty() ? -1 : c.files.size() > 4 ? 4 : 0;
        EXPECT_EQ(m.File1.ListIndex(), highlighted);
        for (forms::Label* other : typeLabels(m))
            EXPECT_EQ(other->BackColor(), other == &label ? ColourChosen : ColourToolOff) << other->Name();
        EXPECT_EQ(s->state.library.gFileTypeLabel.AsNumber(), c.number);
    }
    EXPECT_EQ(m.Label17.BackColor(), ColourToolOn) << "With Crop is no type label";
    EXPECT_EQ(m.Label39.Caption(), "0");
    EXPECT_EQ(m.Label39.BackColor(), ColourChosen) << "icon mode in a folder without program files";

    // A picture type after icon mode puts the icon count label back.
    forms::sim::click(m.Label15);
    EXPECT_EQ(m.Label39.Caption(), "0");
    EXPECT_EQ(m.Label39.BackColor(), ColourToolOff);
}

// Every spelling of a type the picture buffer reads is listed with its type, under "All Files"
// and under the list's first pattern, which a restart with "All Files" keeps.
TEST_F(FileTypesTest, AllFileTypesListEverySpellingOfTheirType)
{
    test_support::TempFolder spellings{"library-spellings"};
    for (const char* name : {"a.jpg", "b.JPEG", "c.jpe", "d.jfif", "e.tif", "f.Tiff", "g.png", "h.txt", "i.jpeg.bak"})
        spellings.write(name, "x");
    const std::vector<std::string> all = {"a.jpg", "b.JPEG", "c.jpe", "d.jfif", "e.tif", "f.Tiff", "g.png"};
    auto s = startStation();
    pictavo::FormMain& m = s->main;
    m.File1.setPath(spellings.path());
    EXPECT_EQ(listed(m.File1), all) << "the first pattern";
    struct Case {
        const char* label;
        std::vector<std::string> files;
    };
    const Case cases[] = {
        {"Label18", {"a.jpg", "b.JPEG", "c.jpe", "d.jfif"}},
        {"Label22", {"e.tif", "f.Tiff"}},
        {"Label23", all},
    };
    for (const Case& c : cases) {
        forms::sim::click(m.control<forms::Label>(c.label));
        EXPECT_EQ(listed(m.File1), c.files) << c.label;
    }
}

TEST_F(FileTypesTest, WithCropTogglesAndTheDirectoryButtonsResetToTheirPlainCaptions)
{
    auto s = startStation();
    pictavo::FormMain& m = s->main;
    forms::sim::click(m.Label17);
    EXPECT_EQ(m.Label17.BackColor(), ColourToolOn);
    forms::sim::click(m.Label17);
    EXPECT_EQ(m.Label17.BackColor(), ColourToolOff);

    m.Command17.setCaption("Dir4");
    m.Command17.setFontBold(true);
    m.Command30.setFontBold(true);
    s->library.ResetDirButtons();
    const std::vector<forms::CommandButton*> buttons = {&m.Command14, &m.Command15, &m.Command16, &m.Command17,
                                                        &m.Command18, &m.Command19, &m.Command5,  &m.Command30};
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        EXPECT_EQ(buttons[k]->Caption(), "Dir " + std::to_string(k + 1));
        EXPECT_FALSE(buttons[k]->FontBold()) << buttons[k]->Name();
    }
}

// Icon n of a test program file is filled with a colour of its own.
std::uint32_t iconColour(int n) { return 0x100000u * static_cast<std::uint32_t>(n + 1) + 0x40; }

class IconPagesTest : public FileTypesTest {
protected:
    // The colour of the icon a thumbnail shows, or nothing for an empty one.
    static std::optional<std::uint32_t> iconIn(const forms::ImageBox& thumb)
    {
        if (!thumb.Picture())
            return std::nullopt;
        const gdi::COLORREF c = pixelOf(thumb.Picture(), 160, 100); // inside the 256-pixel icon
        return (gdi::GetRValue(c) << 16) | (gdi::GetGValue(c) << 8) | gdi::GetBValue(c);
    }

    static std::vector<std::optional<std::uint32_t>> page(const pictavo::FormMain& m)
    {
        return {iconIn(m.Image8), iconIn(m.Image9), iconIn(m.Image10), iconIn(m.Image11)};
    }

    static std::vector<std::optional<std::uint32_t>> icons(std::initializer_list<int> shown)
    {
        std::vector<std::optional<std::uint32_t>> slots;
        for (int n : shown)
            slots.push_back(n < 0 ? std::nullopt : std::optional<std::uint32_t>(iconColour(n)));
        return slots;
    }

    // Icons chosen, which shows the first page of the first program file listed.
    std::unique_ptr<Station> iconMode()
    {
        auto s = startInLibraryFolder();
        forms::sim::click(s->main.Label43);
        return s;
    }
};

TEST_F(IconPagesTest, NextFourPagesThroughTheIconsOfTheHighlightedFile)
{
    struct Case {
        int count;
        // When icons are chosen, then after each Next 4.
        std::vector<std::vector<std::optional<std::uint32_t>>> pages;
    };
    const Case cases[] = {
        {6, {icons({0, 1, 2, 3}), icons({4, 5, -1, -1}), icons({4, 5, -1, -1})}},
        {4, {icons({0, 1, 2, 3}), icons({0, 1, 2, 3})}},
        {10, {icons({0, 1, 2, 3}), icons({4, 5, 6, 7}), icons({8, 9, -1, -1})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " icons");
        test_support::programFileOfIcons(c.count, iconColour).save(library_.file("app.exe"));
        auto s = iconMode();
        pictavo::FormMain& m = s->main;
        ASSERT_EQ(m.File1.FileName(), "app.exe");
        for (std::size_t p = 0; p < c.pages.size(); ++p) {
            if (p > 0)
                s->library.ShowFileIcons();
            EXPECT_EQ(page(m), c.pages[p]) << "page " << p;
            EXPECT_EQ(m.Label39.Caption(), std::to_string(c.count));
            EXPECT_EQ(m.Label39.BackColor(), ColourChosen);
        }
        ASSERT_TRUE(s->close());
    }
}

TEST_F(IconPagesTest, ADamagedProgramFileShowsNoIconsAndLeavesTheThumbnails)
{
    const test_support::ProgramFile good = test_support::programFileOfIcons(5, iconColour);
    test_support::ProgramFile corrupt = good;
    corrupt.put32(corrupt.firstDataEntry + 4, 0x7FFFFFFF); // an icon's data runs past its section
    struct Case {
        const char* name;
        test_support::FileBytes bytes;
    };
    const Case cases[] = {
        {"truncated", test_support::FileBytes(good.bytes.begin(), good.bytes.end() - 40)},
        {"corrupt", corrupt.bytes},
        {"not a program", test_support::FileBytes(300, 'M')},
    };
    good.save(library_.file("good.exe"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(library_.file("bad.dll"), std::ios::binary)
            .write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
        auto s = iconMode();
        pictavo::FormMain& m = s->main;
        ASSERT_EQ(m.File1.FileName(), "bad.dll");
        EXPECT_EQ(m.Label39.Caption(), "0");
        EXPECT_EQ(page(m), icons({-1, -1, -1, -1}));

        m.File1.setListIndex(1);
        ASSERT_EQ(m.File1.FileName(), "good.exe");
        s->library.ShowFileIcons();
        ASSERT_EQ(page(m), icons({0, 1, 2, 3}));
        EXPECT_EQ(m.Label39.Caption(), "5");

        // Back to the damaged file: it holds none, and the page shown stays.
        m.File1.setListIndex(0);
        s->library.ShowFileIcons();
        EXPECT_EQ(m.Label39.Caption(), "0");
        EXPECT_EQ(m.Label39.BackColor(), ColourChosen);
        EXPECT_EQ(page(m), icons({0, 1, 2, 3})) << "the thumbnails keep what they show";
        ASSERT_TRUE(s->close());
    }
}

} // namespace
} // namespace shell_test
