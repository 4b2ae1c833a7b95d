// Storing pictures: "Save TX  Picture", the Save Image dialog's format codes, and the store of a
// desktop file as the highlighted type under a name the operator gives.

#include "library_fixture.h"

#include <fstream>
#include <iterator>

#include "platform/picbuf/picbuf.h"

namespace library_test {
namespace {

// The first bytes of a file, which tell its format.
std::string headOf(const std::string& path, std::size_t count = 4)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    // A read that comes up short sets failbit, so a file with fewer than count bytes gives the
    // empty string just as a missing one does, never a partial head.
    return in ? bytes : std::string();
}

class PictureFiles : public LibraryFixture {
protected:
    void SetUp() override
    {
        // The two pictures must lie in the folder before the library opens on it; the list counts
        // further down, 9 after seven saves and 2 after refused ones, start from them.
        pics = pictureFolder("pics", 2);
        openLibraryOn(pics);
    }
    std::string pics;
};

TEST_F(PictureFiles, SaveImageTakesTheFormatFromTheChosenName)
{
    pictavo::FormMain& m = main();
    struct Case {
        const char* name;
        std::string head; // the file's first bytes; empty: nothing stored
    };
    // The TGA head is built with its length, 3, because it begins with zero bytes: taken as a
    // plain literal it would end at once and the case would compare two empty strings.
    const Case cases[] = {
        {"a.tif", "II*"},     {"a.TGA", std::string("\0\0\x02", 3)},
        {"a.bmp", "BM"},      {"a.dib", "BM"},
        {"a.pcx", "\x0A"},    {"a.jpg", "\xFF\xD8"},
        {"a.png", "\x89PNG"},
    };
    m.Picture1.setPicture(forms::Picture::create(320, 256, kRed));
    for (const Case& c : cases) {
        dialogs_->answerFile(pics + "/" + c.name);
        forms::sim::chooseMenu(m.savepic);
        EXPECT_EQ(headOf(pics + "/" + c.name, c.head.size()), c.head) << c.name;
        // Format and compression are back at 0 after each save, so the type chosen for one file
        // cannot carry over to the next store through the shared PicbufVisible.
        EXPECT_EQ(m.PicbufVisible.ImageFormat(), 0) << c.name;
        EXPECT_EQ(m.PicbufVisible.WriteCompression(), 0) << c.name;
    }
    const auto saves = boxes(Kind::SaveFile);
    ASSERT_FALSE(saves.empty());
    EXPECT_EQ(saves[0].file.filter, pictavo::kSaveImageFilter);
    EXPECT_EQ(saves[0].file.flags, forms::cdlOFNOverwritePrompt | forms::cdlOFNHideReadOnly);
    EXPECT_TRUE(boxes(Kind::MessageBox).empty());
    // Two pictures from SetUp and seven saves make 9: the list has taken in the new files although
    // the test never refreshes it.
    EXPECT_EQ(m.File1.ListCount(), 9);
}

TEST_F(PictureFiles, SaveTypeChosenInTheBoxIsWrittenWithItsExtension)
{
    pictavo::FormMain& m = main();
    struct Case {
        const char* typed;
        int filterIndex; // 1 TIFF, 3 BMP, 4 GIF, 7 JPEG, 9 PNG
        const char* stored;
        std::string head; // empty: nothing stored
    };
    // An extension that is a known picture type wins over the filter, so named.bmp stays a BMP
    // under filter 9. An unknown one such as .photo counts as part of the name, and the filter's
    // extension is added behind it: holiday.photo.jpg.
    const Case cases[] = {
        {"tx", 9, "tx.png", "\x89PNG"},      {"tx", 3, "tx.bmp", "BM"},
        {"scan", 1, "scan.tif", "II*"},      {"holiday.photo", 7, "holiday.photo.jpg", "\xFF\xD8"},
        {"named.bmp", 9, "named.bmp", "BM"}, // the name's own type
        {"gif", 4, "gif.gif", ""},
    };
    m.Picture1.setPicture(forms::Picture::create(320, 256, kRed));
    for (const Case& c : cases) {
        dialogs_->answerFile(pics + "/" + c.typed, c.filterIndex);
        forms::sim::chooseMenu(m.savepic);
        const std::string stored = pics + "/" + c.stored;
        if (c.head.empty()) {
            EXPECT_FALSE(std::filesystem::exists(stored)) << c.stored;
        } else {
            EXPECT_EQ(headOf(stored, c.head.size()), c.head) << c.typed << " as " << c.filterIndex;
        }
        if (std::string(c.typed) != c.stored) {
            EXPECT_FALSE(std::filesystem::exists(pics + "/" + c.typed)) << c.typed;
        }
    }
    const auto told = boxes(Kind::MessageBox);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].prompt, "Sorry. Not allowed by generous software giant without license");
}

TEST_F(PictureFiles, SaveTypeAsksBeforeReplacingTheFileItsExtensionNames)
{
    pictavo::FormMain& m = main();
    m.Picture1.setPicture(forms::Picture::create(320, 256, kRed));
    const std::string kept = writePicture(pics, "tx.png", 8, 8, kBlue);
    dialogs_->answerFile(pics + "/tx", 9);
    dialogs_->answerMessageBox(forms::vbNo);
    forms::sim::chooseMenu(m.savepic);
    EXPECT_EQ(forms::LoadPicture(kept).pixelWidth(), 8);

    dialogs_->answerFile(pics + "/tx", 9);
    dialogs_->answerMessageBox(forms::vbYes);
    forms::sim::chooseMenu(m.savepic);
    EXPECT_EQ(forms::LoadPicture(kept).pixelWidth(), 320);
    const auto asked = boxes(Kind::MessageBox);
    ASSERT_EQ(asked.size(), 2u);
    // The typed path tx names no file; the clash appears once .png is added, so the question has
    // to name the finished path.
    EXPECT_EQ(asked[0].prompt, kept + " already exists.\r\nDo you want to replace it?");
    EXPECT_TRUE(dialogs_->unexpectedBoxes().empty());
}

TEST_F(PictureFiles, SaveImageRefusesGifAndReportsAStoreThatFails)
{
    pictavo::FormMain& m = main();
    // Set to 80 beforehand so that the 0 below shows the refused save resetting it as well.
    m.PicbufVisible.setWriteCompression(80);
    dialogs_->answerFile(pics + "/a.gif");
    forms::sim::chooseMenu(m.savepic);
    EXPECT_FALSE(std::filesystem::exists(pics + "/a.gif"));
    EXPECT_EQ(m.PicbufVisible.WriteCompression(), 0);
    dialogs_->answerFile(file("missing/a.bmp"));
    forms::sim::chooseMenu(m.savepic);
    dialogs_->cancelFile();
    forms::sim::chooseMenu(m.savepic);
    const auto told = boxes(Kind::MessageBox);
    ASSERT_EQ(told.size(), 2u); // Cancel tells nothing
    EXPECT_EQ(told[0].prompt, "Sorry. Not allowed by generous software giant without license");
    EXPECT_FALSE(told[1].prompt.empty());
}

TEST_F(PictureFiles, SaveTxPictureStoresTheCanvasAsItIsShown)
{
    pictavo::FormMain& m = main();
    m.Picture1.setPicture(forms::Picture::create(320, 256, kRed));
    // With AutoRedraw on, the box goes into the control's persistent image while its Picture stays
    // plain red, so a save that wrote Picture would miss it.
    m.Picture1.setAutoRedraw(true);
    m.Picture1.Line(0, 0, 100, 100, kGreen, forms::LineBox::BF); // drawn, not committed
    m.Picture1.setAutoRedraw(false);
    dialogs_->answerFile(pics + "/tx.bmp");
    forms::sim::chooseMenu(m.savepic);
    const forms::Picture stored = forms::LoadPicture(pics + "/tx.bmp");
    EXPECT_EQ(pixelOf(stored, 50, 50), kGreen);
    EXPECT_EQ(pixelOf(stored, 200, 200), kRed);
    EXPECT_EQ(forms::CurDir(), folder_.path());
}

class StoreAsType : public PictureFiles {
protected:
    void highlight(forms::Label& label)
    {
        // The back colour is itself the selection, so the other labels are switched off in the
        // same pass; otherwise the choice of an earlier case would still count.
        for (forms::Label* l : {&main().Label15, &main().Label16, &main().Label18, &main().Label19, &main().Label20,
                                &main().Label21, &main().Label22, &main().Label23, &main().Label39, &main().Label43})
            l->setBackColor(l == &label ? pictavo::ColourChosen : pictavo::ColourToolOff);
    }
    // A desktop file dropped on the file list, the input box answered (or cancelled with ""), and
    // then the question about replacing a file when one is given.
    void dropAndAnswer(const std::string& answer, int replace = 0)
    {
        // The empty string stands for Cancel here, so an empty name confirmed with OK cannot be
        // tried through this helper.
        if (answer.empty())
            dialogs_->cancelInputBox();
        else
            dialogs_->answerInputBox(answer);
        if (replace != 0)
            dialogs_->answerMessageBox(replace);
        forms::sim::dropFiles(main().File1, {dropped});
    }
    // A member initializer, so the file exists before SetUp runs. It lies in the fixture's folder
    // and not in pics, so it adds nothing to the library's list until it is stored.
    std::string dropped = writePicture(folder_.path(), "dropped.bmp", 64, 48, kRed);
};

TEST_F(StoreAsType, TheNameGivenIsStoredInTheHighlightedType)
{
    struct Case {
        forms::Label* label;
        const char* answer;
        const char* stored;
        std::string head;
    };
    pictavo::FormMain& m = main();
    // Unlike Save Image, this store replaces an unknown extension: holiday.photo becomes
    // holiday.jpg, not holiday.photo.jpg.
    const Case cases[] = {
        {&m.Label18, "holiday.photo", "holiday.jpg", "\xFF\xD8"},
        {&m.Label20, "0Default", "0Default.png", "\x89PNG"},
        {&m.Label22, "scan", "scan.tif", "II*"},
        {&m.Label43, "icons", "icons.bmp", "BM"},
    };
    for (const Case& c : cases) {
        highlight(*c.label);
        // A leftover JPEG format would turn the PNG, TIFF and BMP rows into JPEG files if the
        // store did not set its own.
        m.PicbufVisible.setImageFormat(picbuf::ImageFormatJpeg); // as an auto-save leaves it
        dropAndAnswer(c.answer);
        EXPECT_EQ(headOf(pics + "/" + c.stored, c.head.size()), c.head) << c.stored;
    }
    EXPECT_TRUE(boxes(Kind::MessageBox).empty());
    EXPECT_TRUE(dialogs_->unexpectedBoxes().empty());
}

TEST_F(StoreAsType, NoTypeGifAndNamesThatAreNoFileNameAreRefused)
{
    pictavo::FormMain& m = main();
    highlight(m.Label23); // " All Files": no type to store as
    // Dropped without a queued answer, since the refusal comes before the input box; an unused
    // answer would be taken by a later drop.
    forms::sim::dropFiles(m.File1, {dropped});
    highlight(m.Label16);
    forms::sim::dropFiles(m.File1, {dropped});
    EXPECT_TRUE(boxes(Kind::InputBox).empty());
    highlight(m.Label15);
    for (const char* answer : {".hidden", "..", "../escape", "sub/name", "back\\slash"})
        dropAndAnswer(answer);
    dropAndAnswer(""); // Cancel
    const auto told = boxes(Kind::MessageBox);
    // One message for the missing type, one for GIF and five for the bad names; Cancel adds none.
    // That puts ../escape, the third name, at index 4.
    ASSERT_EQ(told.size(), 7u);
    EXPECT_EQ(told[0].prompt, "Click the type to save as first: BMP, JPG, PCX, PNG, TGA or TIF.");
    EXPECT_EQ(told[1].prompt, "GIF save not implemented. Use another format.");
    EXPECT_EQ(told[4].prompt, "\"../escape\" is no file name. Enter a name without a folder, such as holiday.");
    EXPECT_EQ(m.File1.ListCount(), 2);
    EXPECT_FALSE(std::filesystem::exists(folder_.path() + "/escape.bmp"));
    EXPECT_FALSE(std::filesystem::exists(pics + "/sub"));
}

TEST_F(StoreAsType, AnExistingFileIsReplacedOnlyAfterTheQuestion)
{
    pictavo::FormMain& m = main();
    highlight(m.Label15);
    // BMP is highlighted, so the answer p00 leads to the first picture of SetUp's folder, painted
    // in colourOf(0).
    const std::string kept = pics + "/p00.bmp";
    dropAndAnswer("p00", forms::vbNo);
    EXPECT_EQ(middleOf(forms::LoadPicture(kept)), colourOf(0));
    dropAndAnswer("p00", forms::vbYes);
    EXPECT_EQ(middleOf(forms::LoadPicture(kept)), kRed);
    const auto asked = boxes(Kind::MessageBox);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].prompt, kept + " already exists.\r\nDo you want to replace it?");
}

TEST_F(StoreAsType, AStoreThatFailsIsReported)
{
    highlight(main().Label15);
    // Removed after the library has opened on it, so the type and name pass and it is the write
    // that fails.
    std::filesystem::remove_all(pics); // the library's folder has gone meanwhile
    dropAndAnswer("lost");
    const auto told = boxes(Kind::MessageBox);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_FALSE(told[0].prompt.empty());
    EXPECT_FALSE(std::filesystem::exists(pics + "/lost.bmp"));
}

TEST(LibraryFilePath, JoinsWithOneSeparator)
{
    // The root already ends in a separator; adding another would give //a.bmp.
    EXPECT_EQ(pictavo::LibraryFilePath("/", "a.bmp"), "/a.bmp");
    EXPECT_EQ(pictavo::LibraryFilePath("/pics", "a.bmp"), "/pics/a.bmp");
    EXPECT_EQ(pictavo::LibraryFilePath("/pics/", "a.bmp"), "/pics/a.bmp");
}

} // namespace
} // namespace library_test
