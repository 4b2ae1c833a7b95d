/*
 * Folder contents are listed from a temporary folder filled with awkward entries, and paths are
 * cleaned up and assigned to drives. The listing calls read the disk. DriveOfPath works on a list
 * handed to it, so it can be tested with drives the machine does not have.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/forms/folder_listing.h"
#include "platform/forms/system.h"
#include "support/temp_folder.h"

using test_support::TempFolder;

namespace {

using Names = std::vector<std::string>;

TEST(FolderListing, FilesMatchingThePatternInNameOrder)
{
    TempFolder folder;
    for (const char* name : {"b.JPG", "a.bmp", "C.bmp", "notes.txt", ".hidden.bmp", "tga"})
        folder.write(name, "x");
    std::filesystem::create_directory(folder.file("sub.bmp")); // a folder is no file
    std::filesystem::create_symlink(folder.file("a.bmp"), folder.file("link.bmp"));
    // This link points to nothing, so it is left out, while the link to a.bmp is listed like a
    // file.
    std::filesystem::create_symlink(folder.file("gone"), folder.file("dangling.bmp"));

    EXPECT_EQ(forms::ListFiles(folder.path(), forms::FilePattern("*.bmp;*.jpg;*tga")),
              (Names{"a.bmp", "b.JPG", "C.bmp", "link.bmp", "tga"}));
    EXPECT_EQ(forms::ListFiles(folder.path(), forms::FilePattern("*.gif")), Names{});
    // A folder that cannot be read gives no value, which callers must keep apart from the empty
    // list of a folder without matches.
    EXPECT_FALSE(forms::ListFiles(folder.file("missing"), forms::FilePattern()).has_value());
}

TEST(FolderListing, SubfoldersInNameOrderWithoutHiddenOnes)
{
    TempFolder folder;
    for (const char* name : {"beta", "Alpha", ".cache", "gamma"})
        std::filesystem::create_directory(folder.file(name));
    folder.write("file", "x");
    EXPECT_EQ(forms::ListSubfolders(folder.path()), (Names{"Alpha", "beta", "gamma"}));
}

TEST(FolderListing, NormalizedPaths)
{
    const std::string cwd = forms::CurDir();
    struct Case {
        std::string given, expected;
    };
    // Double slashes and single dots vanish and a double dot removes the name before it, so y goes
    // from the fourth case. Above the root there is nothing to remove, so /.. stays at the root.
    const Case cases[] = {
        {"/", "/"},        {"//", "/"},
        {"/tmp/", "/tmp"}, {"/tmp//x/./y/../z", "/tmp/x/z"},
        {"/..", "/"},      {"relative", forms::JoinPath(cwd, "relative")},
        {".", cwd},
    };
    for (const Case& c : cases)
        EXPECT_EQ(forms::NormalizeFolderPath(c.given), c.expected) << c.given;
    EXPECT_EQ(forms::ParentFolder("/a/b"), "/a");
    EXPECT_EQ(forms::ParentFolder("/a"), "/");
    EXPECT_EQ(forms::ParentFolder("/"), "/");
}

TEST(FolderListing, DrivesStartWithTheRootAndContainTheirPaths)
{
    const auto drives = forms::ListDrives();
    ASSERT_FALSE(drives.empty());
    EXPECT_EQ(drives.front(), "/");
    const Names fake{"/", "/home/op", "/media/op/CARD"};
    // The root contains this path too; the deepest drive that contains it wins.
    EXPECT_EQ(forms::DriveOfPath(fake, "/media/op/CARD/pics"), "/media/op/CARD");
    EXPECT_EQ(forms::DriveOfPath(fake, "/home/op"), "/home/op");
    // As text this begins with /home/op, but it is another folder. Whole path names must be
    // compared, so it falls to the root.
    EXPECT_EQ(forms::DriveOfPath(fake, "/home/operator"), "/");
    EXPECT_EQ(forms::DriveOfPath(fake, "/usr"), "/");
}

} // namespace
