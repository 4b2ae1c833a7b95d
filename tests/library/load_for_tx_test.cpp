// Loading a picture for transmission: the "Load Image" dialog or a library thumbnail dropped with
// "With Crop" on, the loaders by type and the fit into the crop window's 640 x 512 area.

#include "library_fixture.h"

#include "windows/form_crop.h"

namespace library_test {
namespace {

class LoadForTx : public LibraryFixture {
protected:
    // The draw into the crop window: destination and source rectangles as the engine got them.
    std::string cropDraw() const
    {
        const auto draws = engine_->calls("hvxDrawDIBdc(" + std::to_string(station->crop.Picture1.hDC()) + ",");
        return draws.empty() ? std::string() : draws.back();
    }
    static std::string rect(int l, int t, int r, int b)
    {
        return "{" + std::to_string(l) + "," + std::to_string(t) + "," + std::to_string(r) + "," + std::to_string(b) +
               "}";
    }
    void chooseFile(const std::string& path)
    {
        dialogs_->answerFile(path);
        forms::sim::chooseMenu(main().loadpic);
    }
};

TEST_F(LoadForTx, ThePictureIsFittedWholeIntoTheCropArea)
{
    struct Case {
        int w, h;
        const char* type;
        std::string dst;
        int readW, readH; // no larger than the crop area needs: halved, quartered ... or whole
    };
    const Case cases[] = {
        {320, 256, "bmp", rect(0, 0, 640, 512), 320, 256},    {640, 480, "png", rect(0, 20, 640, 493), 640, 480},
        {1920, 1080, "jpg", rect(0, 95, 640, 421), 960, 540}, {2600, 2100, "png", rect(2, 0, 637, 512), 650, 525},
        {500, 500, "tif", rect(51, 0, 576, 512), 500, 500},   {640, 480, "jpeg", rect(0, 20, 640, 493), 640, 480},
        {500, 500, "TIFF", rect(51, 0, 576, 512), 500, 500},  {480, 640, "pcx", rect(102, 0, 512, 512), 480, 640},
    };
    for (const Case& c : cases) {
        const std::string path = writePicture(folder_.path(), std::string("in.") + c.type, c.w, c.h, kRed);
        engine_->clearCalls();
        chooseFile(path);
        const std::string draw = cropDraw();
        EXPECT_NE(draw.find("," + c.dst + ","), std::string::npos) << c.type << ": " << draw;
        EXPECT_NE(draw.find("," + rect(0, 0, c.readW, c.readH) + ",4)"), std::string::npos) << c.type << ": " << draw;
        EXPECT_EQ(main().Picture3.Picture().pixelWidth(), c.readW) << c.type;
        EXPECT_TRUE(onScreen(station->crop)) << c.type;
    }
    // The picture buffer's types go through PicbufVisible, which keeps the file's name.
    EXPECT_EQ(main().PicbufVisible.Filename(), folder_.path() + "/in.pcx");
}

TEST_F(LoadForTx, TheDialogStartsOnAllPicturesAndItsCancelOnlyMovesTheFocus)
{
    pictavo::FormMain& m = main();
    m.CommonDialog1.setFilterIndex(7); // as a Save Image left it
    m.Command47.setBackColor(pictavo::ColourToolOn);
    m.Picture1.setPicture(forms::Picture::create(320, 256, kBlue));
    m.Picture3.setPicture(forms::Picture());
    dialogs_->cancelFile();
    forms::sim::chooseMenu(m.loadpic);
    const auto open = boxes(Kind::OpenFile);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].title, "Load Image");
    EXPECT_EQ(open[0].file.filterIndex, 1);
    EXPECT_EQ(open[0].file.filter.substr(0, 24), "All Picture Files (*.*)|");
    EXPECT_EQ(m.Command47.BackColor(), pictavo::ColourSetOff);
    EXPECT_EQ(middleOf(m.Image13.Picture()), kBlue); // the snapshot is taken first
    EXPECT_FALSE(onScreen(station->crop));
    EXPECT_EQ(middleOf(m.Picture3.Picture()), kBlue); // an empty holder got the canvas
}

TEST_F(LoadForTx, AFileThatLoadsNothingIsReportedAndTheCropWindowStaysClosed)
{
    writePicture(folder_.path(), "photo.xyz", 64, 64, kRed); // a name of no picture type
    writeFile("broken.bmp", "BM but nothing more");
    for (const char* name : {"photo.xyz", "broken.bmp"}) {
        dialogs_->clear();
        chooseFile(file(name));
        ASSERT_EQ(boxes(Kind::MessageBox).size(), 1u) << name;
        EXPECT_EQ(boxes(Kind::MessageBox)[0].prompt, "Cannot read the picture " + file(name) + ".");
        EXPECT_FALSE(onScreen(station->crop)) << name;
    }
}

class LibraryDropWithCrop : public LoadForTx {
protected:
    void SetUp() override
    {
        pics = file("pics");
        std::filesystem::create_directories(pics);
        for (int n = 0; n < 4; ++n)
            writePicture(pics, "p" + std::to_string(n) + ".bmp", 100 + 100 * n, 100, colourOf(n));
        openLibraryOn(pics);
        main().Label17.setBackColor(pictavo::ColourToolOn);
        main().Command47.setBackColor(pictavo::ColourToolOn);
    }
    std::string pics;
};

TEST_F(LibraryDropWithCrop, TheThumbnailsFileIsLoadedWithoutADialog)
{
    state().canvas.gDragKind = 12;
    library().loadpic_Click();
    EXPECT_TRUE(dialogs_->records().empty());
    EXPECT_EQ(main().Picture3.Picture().pixelWidth(), 200);
    EXPECT_EQ(main().File1.FileName(), "p1.bmp");
    EXPECT_EQ(main().Command47.BackColor(), pictavo::ColourToolOn); // SET stays
    EXPECT_TRUE(onScreen(station->crop));
    EXPECT_EQ(forms::CurDir(), folder_.path()); // the list's folder is not made the working folder
}

TEST_F(LibraryDropWithCrop, TheFileShownIsLoadedWhateverTheListHoldsSince)
{
    pictavo::FormMain& m = main();
    writePicture(pics, "a-new.bmp", 640, 480, kBlue);
    m.File1.Refresh();
    state().canvas.gDragKind = 13; // Image10 shows p2.bmp, 300 wide
    library().loadpic_Click();
    EXPECT_EQ(m.Picture3.Picture().pixelWidth(), 300);
    EXPECT_EQ(m.File1.FileName(), "p2.bmp");
}

TEST_F(LibraryDropWithCrop, AnotherDragsKindLeftOverAsksForTheFile)
{
    for (int kind : {8, 3, 15}) {
        dialogs_->clear();
        dialogs_->cancelFile();
        state().canvas.gDragKind = kind;
        library().loadpic_Click();
        EXPECT_EQ(boxes(Kind::OpenFile).size(), 1u) << kind;
    }
    main().Label17.setBackColor(pictavo::ColourToolOff);
    dialogs_->clear();
    dialogs_->cancelFile();
    state().canvas.gDragKind = 12;
    library().loadpic_Click();
    EXPECT_EQ(boxes(Kind::OpenFile).size(), 1u);
}

} // namespace
} // namespace library_test
