// Deleting the file behind a library thumbnail: the highlight afterwards, the refusals, the file a
// thumbnail shows as the one deleted, whatever the list holds by then, and the trash it goes to.

#include "library_fixture.h"

#include <sys/stat.h>

#include "support/test_trash.h"

namespace library_test {
namespace {

class Deleting : public LibraryFixture {
protected:
    void SetUp() override
    {
        pics = pictureFolder("pics", 10);
        openLibraryOn(pics);
    }
    bool exists(int n) const { return std::filesystem::exists(pics + "/p0" + std::to_string(n) + ".bmp"); }
    test_support::TestTrash trash;
    std::string pics;
};

TEST_F(Deleting, TheFileBeforeTheDeletedOneIsHighlightedAfterwards)
{
    pictavo::FormMain& m = main();
    forms::sim::click(m.Label13); // files 4 to 7
    forms::sim::dragAndDrop(m.Image9, m.Image16, 2, 2);
    EXPECT_FALSE(exists(5));
    EXPECT_EQ(m.File1.ListIndex(), 4);
    EXPECT_FALSE(m.Image9.Picture());
    // The other thumbnails and their positions stay until the next page.
    EXPECT_EQ(middleOf(m.Image10.Picture()), colourOf(6));
    EXPECT_EQ(state().library.gLibSlotIndex[3], 6);

    forms::sim::dragAndDrop(m.Image8, m.Image16, 2, 2); // p04, still at position 4
    EXPECT_FALSE(exists(4));
    EXPECT_EQ(m.File1.ListIndex(), 3);
    EXPECT_TRUE(dialogs_->records().empty());
}

TEST_F(Deleting, AnEmptySlotOrAFileThatCannotGoIsReported)
{
    pictavo::FormMain& m = main();
    state().library.gLibSlotPaths[3].clear();
    library().DeletePictures(3);
    ASSERT_EQ(boxes(Kind::MessageBox).size(), 1u);
    EXPECT_EQ(boxes(Kind::MessageBox)[0].prompt, "No file highlighted!");

    // A read-only file: it stays listed, and its thumbnail with it.
    ::chmod((pics + "/p01.bmp").c_str(), 0444);
    forms::sim::dragAndDrop(m.Image9, m.Image16, 2, 2);
    EXPECT_TRUE(exists(1));
    EXPECT_EQ(middleOf(m.Image9.Picture()), colourOf(1));
    EXPECT_FALSE(trash.holds("p01.bmp"));
    EXPECT_EQ(m.File1.ListCount(), 10);
    ASSERT_EQ(boxes(Kind::MessageBox).size(), 2u);
    EXPECT_EQ(boxes(Kind::MessageBox)[1].prompt, "Cannot Delete this file!");
}

TEST_F(Deleting, OnlyTheFileTheThumbnailShowsIsDeletedWhateverTheListHoldsSince)
{
    pictavo::FormMain& m = main();
    // A store puts a file before the page's files: every list position moves one on.
    writePicture(pics, "a-new.bmp", 8, 8, kRed);
    m.File1.Refresh();
    forms::sim::dragAndDrop(m.Image9, m.Image16, 2, 2);
    EXPECT_FALSE(exists(1));
    EXPECT_TRUE(exists(0));
    EXPECT_TRUE(std::filesystem::exists(pics + "/a-new.bmp"));

    // A thumbnail whose file has gone meanwhile deletes nothing else.
    std::filesystem::rename(pics + "/p02.bmp", pics + "/zz.bmp");
    m.File1.Refresh();
    forms::sim::dragAndDrop(m.Image10, m.Image16, 2, 2);
    EXPECT_TRUE(std::filesystem::exists(pics + "/zz.bmp"));
    EXPECT_TRUE(exists(3));
    EXPECT_EQ(m.File1.ListCount(), 10);
    ASSERT_EQ(boxes(Kind::MessageBox).size(), 1u);
    EXPECT_EQ(boxes(Kind::MessageBox)[0].prompt, "Cannot Delete this file!");
}

TEST_F(Deleting, TrashKeepsTheFileWhereTheDesktopCanRestoreIt)
{
    pictavo::FormMain& m = main();
    forms::sim::dragAndDrop(m.Image9, m.Image16, 2, 2);
    EXPECT_FALSE(exists(1));
    EXPECT_EQ(m.File1.ListCount(), 9);
    ASSERT_TRUE(trash.holds("p01.bmp"));
    EXPECT_EQ(middleOf(forms::LoadPicture(trash.filesFolder() + "/p01.bmp")), colourOf(1));
    EXPECT_EQ(trash.originalPathOf("p01.bmp"), pics + "/p01.bmp");
    EXPECT_TRUE(dialogs_->records().empty());
}

TEST_F(Deleting, TrashThatCannotTakeTheFileLeavesItAndItsThumbnail)
{
    pictavo::FormMain& m = main();
    trash.takeAway();
    forms::sim::dragAndDrop(m.Image9, m.Image16, 2, 2);
    EXPECT_TRUE(exists(1));
    EXPECT_EQ(middleOf(m.Image9.Picture()), colourOf(1));
    EXPECT_EQ(m.File1.ListCount(), 10);
    ASSERT_EQ(boxes(Kind::MessageBox).size(), 1u);
    EXPECT_EQ(boxes(Kind::MessageBox)[0].prompt, "Cannot Delete this file!");
}

} // namespace
} // namespace library_test
