// The library's folder and drive lists as start-up and the operator change them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/forms/system.h"
#include "station_fixture.h"

namespace shell_test {
namespace {

class LibraryListsTest : public StationFixture {};

TEST_F(LibraryListsTest, DriveChangeOpensTheDrivesCurrentFolder)
{
    const char* home = std::getenv("HOME");
    // With "/" as home, both drives of this test would be the same one.
    if (home == nullptr || !std::filesystem::is_directory(home) || std::string(home) == "/")
        GTEST_SKIP() << "no home drive";
    std::string pattern = std::string(home) + "/shell-drive-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    // Copied only now, because mkdtemp replaces the XXXXXX in pattern with the name it made.
    const std::string working = pattern;
    auto s = startStation();
    pictavo::FormMain& m = s->main;
    // Starting from "/" makes the later switch to home a real change of drive.
    m.Drive1.setDrive("/");
    ASSERT_TRUE(forms::ChDir(working));

    m.Drive1.setDrive(home); // the drive the working folder lies on
    EXPECT_EQ(m.Dir1.Path(), working);
    EXPECT_EQ(m.File1.Path(), working);

    m.Drive1.setDrive("/"); // a drive without the working folder: its top
    EXPECT_EQ(m.Dir1.Path(), "/");
    EXPECT_EQ(m.File1.Path(), "/");
    EXPECT_TRUE(dialogs_->records().empty());
    // The working folder belongs to the whole process, so it is moved out of the folder about to
    // be deleted.
    forms::ChDir(folder_.path());
    std::filesystem::remove_all(working);
}

TEST_F(LibraryListsTest, FolderChangeEmptiesTheLibraryThumbnails)
{
    auto s = startStation();
    pictavo::FormMain& m = s->main;
    // Each thumbnail gets a picture first; otherwise the final check would pass even if the folder
    // change cleared nothing.
    for (forms::ImageBox* thumb : {&m.Image8, &m.Image9, &m.Image10, &m.Image11})
        thumb->setPicture(forms::Picture::create(8, 8, 0xFF));
    // The folder stays empty, so no file in it could supply a new thumbnail.
    std::filesystem::create_directory(file("pictures"));
    m.Dir1.setPath(file("pictures"));
    EXPECT_EQ(m.File1.Path(), file("pictures"));
    for (forms::ImageBox* thumb : {&m.Image8, &m.Image9, &m.Image10, &m.Image11})
        EXPECT_FALSE(thumb->Picture()) << thumb->Name();
}

} // namespace
} // namespace shell_test
