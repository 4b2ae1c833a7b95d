// The file thumbnails Image8 to Image11: paging four files at a time, the preview loader's types
// and the fit labels.

#include "library_fixture.h"

#include <cstdlib>

namespace library_test {
namespace {

class FileThumbnails : public LibraryFixture {
protected:
    // A grid of the picture's pixels, enough to tell a change of the canvas.
    static std::vector<gdi::COLORREF> sampled(const forms::Picture& picture)
    {
        std::vector<gdi::COLORREF> pixels;
        for (int y = 0; y < picture.pixelHeight(); y += 8)
            for (int x = 0; x < picture.pixelWidth(); x += 8)
                pixels.push_back(pixelOf(picture, x, y));
        return pixels;
    }
    // Which file each thumbnail shows, by its colour; -1 for an empty thumbnail.
    std::vector<int> shown() const
    {
        std::vector<int> files;
        for (forms::ImageBox* thumb : {&main().Image8, &main().Image9, &main().Image10, &main().Image11}) {
            int found = -1;
            for (int n = 0; n < 12 && thumb->Picture(); ++n)
                if (middleOf(thumb->Picture()) == colourOf(n))
                    found = n;
            files.push_back(thumb->Picture() ? found : -1);
        }
        return files;
    }
    std::vector<int> slotIndexes() const
    {
        const auto& s = state().library.gLibSlotIndex;
        return {s[1], s[2], s[3], s[4]};
    }
};

TEST_F(FileThumbnails, TenFilesPageFourAtATimeAndBack)
{
    pictavo::FormMain& m = main();
    openLibraryOn(pictureFolder("ten", 10));
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(m.File1.ListIndex(), 4);
    forms::sim::click(m.Label13);
    EXPECT_EQ(shown(), (std::vector<int>{4, 5, 6, 7}));
    EXPECT_EQ(m.File1.ListIndex(), 8);
    EXPECT_EQ(slotIndexes(), (std::vector<int>{4, 5, 6, 7}));
    forms::sim::click(m.Label13);
    EXPECT_EQ(shown(), (std::vector<int>{8, 9, -1, -1}));
    EXPECT_EQ(m.File1.ListIndex(), 9);
    EXPECT_EQ(state().library.gLibSlotPaths[2], file("ten/p09.bmp"));
    EXPECT_TRUE(state().library.gLibSlotPaths[3].empty());
    forms::sim::click(m.Label13);
    EXPECT_EQ(shown(), (std::vector<int>{9, -1, -1, -1})); // the last file alone
    forms::sim::click(m.Label27);
    EXPECT_EQ(shown(), (std::vector<int>{5, 6, 7, 8}));
    forms::sim::click(m.Label27);
    EXPECT_EQ(shown(), (std::vector<int>{1, 2, 3, 4}));
    forms::sim::click(m.Label27); // the highlight stands on 5: back to the start
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3}));
    forms::sim::click(m.Label27); // highlight on 4: nothing happens
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(m.File1.ListIndex(), 4);
}

TEST_F(FileThumbnails, EdgesOfTheList)
{
    pictavo::FormMain& m = main();
    openLibraryOn(pictureFolder("empty", 0));
    EXPECT_EQ(shown(), (std::vector<int>{-1, -1, -1, -1}));
    EXPECT_EQ(m.File1.ListIndex(), -1);

    openLibraryOn(pictureFolder("four", 4));
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(m.File1.ListIndex(), 3); // the last file

    // No highlight in a list of three or more files: the thumbnails stay.
    m.File1.setListIndex(-1);
    forms::sim::click(m.Label13);
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3}));
}

// The loader goes by the type a name says, in any case and in the longer spellings of JPEG and
// TIFF names; a name of no picture type loads nothing.
TEST_F(FileThumbnails, AllFileTypesLoadWhateverTheCaseOrSpellingOfTheirNames)
{
    pictavo::FormMain& m = main();
    const std::string pics = file("types");
    std::filesystem::create_directories(pics);
    writePicture(pics, "a.PNG", 40, 32, kRed);
    writePicture(pics, "b.jpeg", 40, 32, kGreen);
    writePicture(pics, "c.TIFF", 40, 32, kBlue);
    writePicture(pics, "d.xyz", 40, 32, kGreen);
    writePicture(pics, "e.Jpe", 40, 32, kRed);
    writePicture(pics, "f.tif", 40, 32, kGreen);
    m.File1.setPattern("*.*");
    openLibraryOn(pics);
    // JPEG keeps a colour only nearly.
    const auto shows = [](const forms::ImageBox& thumb, gdi::COLORREF colour) {
        const gdi::COLORREF c = middleOf(thumb.Picture());
        const auto near = [](unsigned a, unsigned b) {
            return std::abs(static_cast<int>(a) - static_cast<int>(b)) < 8;
        };
        return c != gdi::CLR_INVALID && near(gdi::GetRValue(c), gdi::GetRValue(colour)) &&
               near(gdi::GetGValue(c), gdi::GetGValue(colour)) && near(gdi::GetBValue(c), gdi::GetBValue(colour));
    };
    EXPECT_TRUE(shows(m.Image8, kRed));
    EXPECT_TRUE(shows(m.Image9, kGreen));
    EXPECT_TRUE(shows(m.Image10, kBlue));
    EXPECT_TRUE(shows(m.Image11, kBlue)); // nothing loaded: the previous picture again
    forms::sim::click(m.Label13);
    EXPECT_TRUE(shows(m.Image8, kRed));
    EXPECT_TRUE(shows(m.Image9, kGreen));
}

TEST_F(FileThumbnails, ALargePictureIsReadOnlyAsLargeAsThePreviewNeeds)
{
    pictavo::FormMain& m = main();
    // Both loaders: the picture buffer's types and the system loader's.
    for (const char* name : {"large.png", "large.bmp"}) {
        SCOPED_TRACE(name);
        const std::string pics = file(std::string("photo-") + name);
        std::filesystem::create_directories(pics);
        const std::string path = writePicture(pics, name, 2400, 1800, kRed);
        {
            // Its left half blue, which must show on the left of the thumbnail.
            picbuf::PictureBuffer buffer;
            const forms::Picture picture = forms::LoadPicture(path);
            const gdi::PixelView pixels = gdi::LockBitmap(picture.Handle());
            for (int y = 0; y < 1800; ++y)
                std::fill_n(pixels.pixels + static_cast<std::ptrdiff_t>(y) * pixels.stride, 1200,
                            gdi::ColourToPixel(kBlue));
            buffer.setPicture(picture.Handle());
            buffer.setFilename(path);
            buffer.Store();
        }
        openLibraryOn(pics);
        const forms::Picture thumbnail = m.Image8.Picture();
        EXPECT_EQ(pixelOf(thumbnail, thumbnail.pixelWidth() / 4, thumbnail.pixelHeight() / 2), kBlue);
        EXPECT_EQ(pixelOf(thumbnail, thumbnail.pixelWidth() * 3 / 4, thumbnail.pixelHeight() / 2), kRed);
        // Read by 7, the largest whole factor that still covers the 320 x 256 preview.
        EXPECT_EQ(m.Picture13.Picture().pixelWidth(), 342);
        EXPECT_EQ(m.Picture13.Picture().pixelHeight(), 257);
    }
}

// A file of the list that cannot be read shows as such, not as the picture before it, and
// dragging it onto the canvas changes nothing and says why.
TEST_F(FileThumbnails, UnreadableThumbIsShownAsSuchAndItsDropChangesNothing)
{
    pictavo::FormMain& m = main();
    const std::string pics = pictureFolder("broken", 3);
    for (const char* name : {"p01.bmp"})
        writeFile("broken/" + std::string(name), "BM but nothing more");
    openLibraryOn(pics);
    EXPECT_EQ(middleOf(m.Image8.Picture()), colourOf(0));
    EXPECT_EQ(middleOf(m.Image10.Picture()), colourOf(2));
    const forms::Picture unreadable = m.Image9.Picture();
    ASSERT_TRUE(unreadable);
    EXPECT_EQ(pixelOf(unreadable, unreadable.pixelWidth() / 2, unreadable.pixelHeight() / 4), gdi::RGB(128, 128, 128))
        << "not the picture before it";

    m.Picture1.setPicture(forms::Picture::create(320, 256, kBlue));
    const std::vector<gdi::COLORREF> canvas = sampled(m.Picture1.Image());
    forms::sim::dragAndDrop(m.Image9, m.Picture1, 5, 5);
    EXPECT_EQ(sampled(m.Picture1.Image()), canvas) << "the canvas is unchanged";
    const auto said = boxes(Kind::MessageBox);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_TRUE(said[0].prompt.starts_with("Cannot read the picture " + pics + "/p01.bmp. The canvas is unchanged."))
        << said[0].prompt;

    // The readable thumbnail beside it still drags its picture.
    forms::sim::dragAndDrop(m.Image8, m.Picture1, 5, 5);
    EXPECT_NE(sampled(m.Picture1.Image()), canvas);
    EXPECT_EQ(boxes(Kind::MessageBox).size(), 1u);
}

TEST_F(FileThumbnails, TheFitLabelsRebuildThePageInTheirFit)
{
    pictavo::FormMain& m = main();
    const std::string pics = file("wide");
    std::filesystem::create_directories(pics);
    // 2:1, with a corner pixel of its own for the margins.
    const std::string path = pics + "/wide.bmp";
    {
        const forms::Picture picture = forms::Picture::create(200, 100, kRed);
        const gdi::PixelView pixels = gdi::LockBitmap(picture.Handle());
        pixels.pixels[pixels.stride + 1] = gdi::ColourToPixel(kBlue);
        forms::SavePicture(picture, path);
    }
    openLibraryOn(pics);
    const auto rowColour = [&](float fraction) {
        const forms::Picture t = m.Image8.Picture();
        return pixelOf(t, t.pixelWidth() / 2, static_cast<int>(t.pixelHeight() * fraction));
    };
    EXPECT_EQ(rowColour(0.1f), kRed); // Spread Fill at start-up: full height
    forms::sim::click(m.Label70);
    EXPECT_EQ(m.Label70.BackColor(), pictavo::ColourChosen);
    EXPECT_EQ(m.Label71.BackColor(), pictavo::ColourToolOff);
    EXPECT_EQ(rowColour(0.1f), kBlue); // Correct: 320 x 160 from y 48, margins in the corner colour
    EXPECT_EQ(rowColour(0.5f), kRed);
    forms::sim::click(m.Label72);
    EXPECT_EQ(rowColour(0.1f), kRed);
    EXPECT_EQ(m.File1.ListIndex(), 0);

    // In icon view the fit labels do nothing.
    m.Label43.setBackColor(pictavo::ColourChosen);
    forms::sim::click(m.Label70);
    EXPECT_EQ(m.Label72.BackColor(), pictavo::ColourChosen);
}

TEST_F(FileThumbnails, InIconViewTheLabelsPageTheIcons)
{
    pictavo::FormMain& m = main();
    openLibraryOn(pictureFolder("pics", 6));
    m.Label43.setBackColor(pictavo::ColourChosen);
    state().library.mIconIndex = 10;
    forms::sim::click(m.Label27);
    EXPECT_EQ(m.PicbufEdit.Filename(), file("pics/p04.bmp")); // the highlighted file, for its icons
    EXPECT_EQ(m.Label39.BackColor(), pictavo::ColourChosen);
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3})); // the pictures stay
}

TEST_F(FileThumbnails, ThePagingLabelsLightWhilePressedUnlessTheProcessingPanelIsOpen)
{
    pictavo::FormMain& m = main();
    forms::sim::mouseDown(m.Label13, 1, 0, 2, 2);
    EXPECT_EQ(m.Label13.BackColor(), pictavo::ColourToolOn);
    forms::sim::mouseUp(m.Label13, 1, 0, 2, 2);
    EXPECT_EQ(m.Label13.BackColor(), pictavo::ColourToolOff);
    m.Frame9.setVisible(true);
    forms::sim::mouseDown(m.Label27, 1, 0, 2, 2);
    EXPECT_EQ(m.Label27.BackColor(), pictavo::ColourToolOff);
}

} // namespace
} // namespace library_test
