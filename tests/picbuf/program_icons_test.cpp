// The icons inside program files: counted and extracted in the file's order, each in its largest
// picture; a damaged file of any kind has none and never makes the reader fail; and their drawing.

#include <gtest/gtest.h>

#include <filesystem>

#include "picture_fixtures.h"
#include "platform/picbuf/program_icons.h"
#include "support/program_files.h"

namespace picbuf_test {
namespace {

using test_support::IconGroupSpec;
using test_support::IconPictureSpec;
using test_support::ProgramFile;
using test_support::programFile;

// Three icons: a 4-bit one with two clear columns, a group of a small 8-bit and a large 32-bit
// picture with its own transparency, and a PNG one.
std::vector<IconGroupSpec> threeIcons()
{
    // The two 48 x 48 pictures in the second group tie on size and differ in depth and colour, so
    // the colour read back tells which one was taken. The tests below rely on these sizes, colours
    // and clear-column counts, so change them together.
    return {
        {IconPictureSpec{32, 32, 4, false, 0xFF0000, 2}},
        {IconPictureSpec{16, 16, 8, false, 0x0000FF, 0}, IconPictureSpec{48, 48, 32, false, 0x00FF00, 5},
         IconPictureSpec{48, 48, 24, false, 0x0000FF, 0}},
        {IconPictureSpec{64, 64, 32, true, 0x2040C0, 0}},
    };
}

// Writes the bytes as app.exe and counts the icons read back. The same name is used on each call,
// so a loop can share one folder and only the latest bytes are there to read.
int countOf(const TempFolder& folder, const test_support::FileBytes& bytes)
{
    writeBytes(folder.file("app.exe"), bytes);
    return picbuf::ProgramIcons::Read(folder.file("app.exe")).Count();
}

TEST(ProgramIcons, EachGroupIsOneIconInItsLargestPicture)
{
    const TempFolder folder;
    // PE32+ has a longer optional header, which moves the data directories, so both layouts must
    // give the same three icons.
    for (const bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "PE32+" : "PE32");
        programFile(threeIcons(), wide).save(folder.file("app.exe"));
        const picbuf::ProgramIcons icons = picbuf::ProgramIcons::Read(folder.file("app.exe"));
        ASSERT_EQ(icons.Count(), 3);

        // Pixels are indexed as row * width + column. Index 31 * 32 + 1 is column 1 of the last
        // row, the second of the two clear columns; the next index is the first opaque pixel,
        // where the fill 0xFF0000 gains alpha 0xFF.
        const picbuf::Icon first = icons.Extract(0);
        ASSERT_EQ(first.width, 32);
        ASSERT_EQ(first.height, 32);
        EXPECT_EQ(first.argb[31 * 32 + 1], 0u) << "a clear column by the mask";
        EXPECT_EQ(first.argb[31 * 32 + 2], 0xFFFF0000u);

        // Five columns are clear here: index 4 is the last of them in the first row, and 47 * 48 +
        // 5 the first opaque pixel of the last row. Green there shows the 32-bit picture won; the
        // 24-bit one of equal size is blue.
        const picbuf::Icon second = icons.Extract(1);
        ASSERT_EQ(second.width, 48) << "the largest picture, the 32-bit one of the two";
        EXPECT_EQ(second.argb[4] >> 24, 0u) << "clear by its own alpha";
        EXPECT_EQ(second.argb[47 * 48 + 5], 0xFF00FF00u);

        const picbuf::Icon third = icons.Extract(2);
        ASSERT_EQ(third.width, 64);
        EXPECT_EQ(third.argb[100], 0xFF2040C0u);

        // Valid indexes run from 0 to Count() - 1, so 3 is the first one past the end. An index
        // out of range yields an icon that tests false.
        EXPECT_FALSE(icons.Extract(3));
        EXPECT_FALSE(icons.Extract(-1));
    }
}

TEST(ProgramIcons, IconFilesHoldOneAndOtherFilesNone)
{
    const TempFolder folder;
    const Image square = makeImage(16, 16, [](int, int) { return 0x808000u; });
    writeBytes(folder.file("one.ico"), iconFile(square, false));
    writeBytes(folder.file("pointer.cur"), iconFile(square, true));
    writeBytes(folder.file("notes.exe"), Bytes(500, 'x'));
    writeBytes(folder.file("empty.dll"), {});
    // A well-formed program with no icon groups, unlike notes.exe, which has no program header at
    // all.
    writeBytes(folder.file("noicons.dll"), programFile({}).bytes);
    std::filesystem::create_directory(folder.file("folder.exe"));
    struct Case {
        const char* name;
        int count;
    };
    // The last two names are a directory and a path never created: both must count as zero icons,
    // not raise an error.
    const Case cases[] = {{"one.ico", 1},     {"pointer.cur", 1}, {"notes.exe", 0},  {"empty.dll", 0},
                          {"noicons.dll", 0}, {"folder.exe", 0},  {"missing.exe", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(picbuf::ProgramIcons::Read(folder.file(c.name)).Count(), c.count) << c.name;
    EXPECT_EQ(picbuf::ProgramIcons::Read(folder.file("one.ico")).Extract(0).argb[0], 0xFF808000u);
}

TEST(ProgramIcons, ATruncatedFileHasNoIcons)
{
    const TempFolder folder;
    const ProgramFile good = programFile(threeIcons());
    // The uncut file has to give three icons, or the zeros below would prove nothing about the
    // cuts.
    ASSERT_EQ(countOf(folder, good.bytes), 3);
    // Every cut in the headers and directories, and a cut every few bytes through the pictures.
    for (std::size_t length = 0; length < good.bytes.size(); length += (length < good.firstIconData ? 1 : 37)) {
        const test_support::FileBytes cut(good.bytes.begin(), good.bytes.begin() + static_cast<std::ptrdiff_t>(length));
        // A cut that reaches only the last picture still has to give zero, not the icons that lie
        // whole before it.
        ASSERT_EQ(countOf(folder, cut), 0) << "cut at " << length;
    }
}

TEST(ProgramIcons, AnyFieldPointingOutsideOrNamingNothingLeavesNoIcons)
{
    // Each case changes one field of an otherwise good file, at an offset taken from the positions
    // ProgramFile records.
    struct Case {
        const char* name;
        void (*damage)(ProgramFile&);
    };
    // Several cases harm only the first icon and still expect zero, so one bad icon voids the
    // whole file. Directory entries start 16 bytes in and take 8 bytes each, so resources + 28 is
    // the offset half of the second entry; its top bit marks a subdirectory. An icon's header
    // height counts colour rows and mask rows together, so it must be even: 512 claims 256 rows.
    const Case cases[] = {
        {"PE header beyond the file", [](ProgramFile& f) { f.put32(0x3C, 0x7FFFFFF0); }},
        {"no PE signature", [](ProgramFile& f) { f.put32(f.peHeader, 0x4550454E); }},
        {"unknown optional header", [](ProgramFile& f) { f.put16(f.optionalHeader, 0x777); }},
        {"too many sections", [](ProgramFile& f) { f.put16(f.peHeader + 6, 0xFFFF); }},
        {"optional header beyond the file", [](ProgramFile& f) { f.put16(f.peHeader + 20, 0xFFFF); }},
        {"resources at no section", [](ProgramFile& f) { f.put32(f.optionalHeader + 96 + 16, 0x90000); }},
        {"section data beyond the file", [](ProgramFile& f) { f.put32(f.sectionHeader + 20, 0x7FFFFF00); }},
        {"section longer than the file", [](ProgramFile& f) { f.put32(f.sectionHeader + 16, 0x7FFFFF00); }},
        {"type directory with endless entries", [](ProgramFile& f) { f.put16(f.resources + 14, 0xFFFF); }},
        {"type entry that is no directory", [](ProgramFile& f) { f.put32(f.resources + 28, 0x20); }},
        {"type directory beyond the section", [](ProgramFile& f) { f.put32(f.resources + 28, 0x80FFFFF0); }},
        {"type directory pointing at the root", [](ProgramFile& f) { f.put32(f.resources + 28, 0x80000000); }},
        {"language that is a directory",
         [](ProgramFile& f) { f.put32(f.firstLanguageDirectory + 20, 0x80000000 | 0x10); }},
        {"language directory without entries", [](ProgramFile& f) { f.put16(f.firstLanguageDirectory + 14, 0); }},
        {"data outside every section", [](ProgramFile& f) { f.put32(f.firstDataEntry, 0x50); }},
        {"data longer than its section", [](ProgramFile& f) { f.put32(f.firstDataEntry + 4, 0x7FFFFFFF); }},
        {"group of another type", [](ProgramFile& f) { f.put16(f.firstGroupData + 2, 2); }},
        {"group without pictures", [](ProgramFile& f) { f.put16(f.firstGroupData + 4, 0); }},
        {"group with more pictures than it holds", [](ProgramFile& f) { f.put16(f.firstGroupData + 4, 9); }},
        {"group naming a missing picture", [](ProgramFile& f) { f.put16(f.firstGroupData + 6 + 12, 99); }},
        {"picture header of an unknown size", [](ProgramFile& f) { f.put32(f.firstIconData, 41); }},
        {"picture without width", [](ProgramFile& f) { f.put32(f.firstIconData + 4, 0); }},
        {"picture wider than an icon", [](ProgramFile& f) { f.put32(f.firstIconData + 4, 257); }},
        {"picture of odd height", [](ProgramFile& f) { f.put32(f.firstIconData + 8, 63); }},
        {"picture taller than its bytes", [](ProgramFile& f) { f.put32(f.firstIconData + 8, 512); }},
        {"picture of 16 bits", [](ProgramFile& f) { f.put16(f.firstIconData + 14, 16); }},
        {"compressed picture", [](ProgramFile& f) { f.put32(f.firstIconData + 16, 1); }},
        {"palette larger than the bits", [](ProgramFile& f) { f.put32(f.firstIconData + 32, 300); }},
    };
    const TempFolder folder;
    for (const Case& c : cases) {
        // Built afresh for each case so that damage does not pile up.
        ProgramFile file = programFile(threeIcons());
        c.damage(file);
        EXPECT_EQ(countOf(folder, file.bytes), 0) << c.name;
    }

    // Any byte of the headers and directories set to 0xFF: whatever it gives, the reader returns,
    // and every icon it counts extracts or comes back empty.
    const ProgramFile good = programFile(threeIcons());
    // No count is expected here, since some bytes do not affect the icons.
    for (std::size_t at = 0; at < good.firstIconData; ++at) {
        ProgramFile file = good;
        file.bytes[at] = 0xFF;
        file.save(folder.file("app.exe"));
        const picbuf::ProgramIcons icons = picbuf::ProgramIcons::Read(folder.file("app.exe"));
        for (int i = 0; i < icons.Count(); ++i)
            (void)icons.Extract(i);
    }
}

TEST(ProgramIcons, DrawingStretchesBlendsByAlphaAndClips)
{
    // A 2 x 2 icon: clear, opaque red / half-clear white, opaque blue.
    picbuf::Icon icon{2, 2, {0x00FFFFFFu, 0xFFFF0000u, 0x80FFFFFFu, 0xFF0000FFu}};
    const gdi::HDC dc = gdi::CreateCompatibleDC(0);
    EXPECT_FALSE(picbuf::DrawIconEx(dc, 0, 0, icon, 4, 4)) << "a fresh memory DC holds a monochrome bitmap";
    // The bitmap is made from a screen DC because one compatible with the fresh memory DC would be
    // monochrome too, and drawing would be refused again.
    const gdi::HDC screen = gdi::CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    const gdi::HBITMAP bitmap = gdi::CreateCompatibleBitmap(screen, 6, 6);
    gdi::SelectObject(dc, bitmap);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            gdi::SetPixel(dc, x, y, 0x000000);

    // The 4 x 4 target covers x 3 to 6 and y -1 to 2, two pixels for each icon pixel. Row -1 and
    // column 6 fall outside the 6 x 6 bitmap, leaving the icon's top row at y 0 and its bottom row
    // at y 1 and 2. GetPixel returns blue in the high byte, so red reads 0x0000FF; alpha 0x80 of
    // white over black gives 0x80 per channel.
    ASSERT_TRUE(picbuf::DrawIconEx(dc, 3, -1, icon, 4, 4));
    EXPECT_EQ(gdi::GetPixel(dc, 3, 0), 0x000000u) << "clear keeps the background";
    EXPECT_EQ(gdi::GetPixel(dc, 5, 0), 0x0000FFu) << "opaque red, stretched to two pixels";
    EXPECT_EQ(gdi::GetPixel(dc, 4, 2), 0x808080u) << "half white over black";
    EXPECT_EQ(gdi::GetPixel(dc, 5, 2), 0xFF0000u) << "blue; the column past the edge is clipped";
    EXPECT_EQ(gdi::GetPixel(dc, 2, 0), 0x000000u);
    EXPECT_FALSE(picbuf::DrawIconEx(dc, 0, 0, picbuf::Icon{}, 4, 4));

    // The DC goes first, because a bitmap cannot be deleted while it is selected into one.
    gdi::DeleteDC(dc);
    gdi::DeleteDC(screen);
    gdi::DeleteObject(bitmap);
}

} // namespace
} // namespace picbuf_test
