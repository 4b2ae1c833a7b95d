// The library's drop targets: pictures dragged inside the window onto the drive, folder and file
// lists and the file thumbnails, files dropped from the desktop there, and the delete target.

#include "library_fixture.h"

#include "platform/picbuf/picbuf.h"
#include "support/test_trash.h"

namespace library_test {
namespace {

// Drops pictures and desktop files on the library's targets and finds out what was stored by
// reading the written file back and comparing its colour with the source's. A test first sets the
// dialog's answer, then runs the drag with a source, a drag kind and a target, and last checks the
// file, the dialogs shown and the list. The feedback tests stop over the target and look at the
// source's icon. DeleteTarget builds on the same setup and adds a trash for the files it deletes.
class LibraryDrops : public LibraryFixture {
protected:
    void SetUp() override
    {
        pictavo::FormMain& m = main();
        // Four files fill Image8 to Image11 exactly, so each file thumbnail has a picture to drag.
        pics = pictureFolder("pics", 4);
        openLibraryOn(pics);
        // Each source carries a picture of its own colour; the canvas is black.
        m.Picture1.setPicture(forms::Picture::create(320, 256, kBlack));
        m.Image3.setPicture(forms::Picture::create(50, 40, kRed));
        m.Image7.setPicture(forms::Picture::create(50, 40, kGreen));
        m.Image12.setPicture(forms::Picture::create(50, 40, kBlue));
    }
    // The operator names the file in the Save Image dialog; returns its path.
    std::string saveAs(const std::string& name)
    {
        const std::string path = pics + "/" + name;
        // The answer waits for the next file dialog, so this has to run before the drop. A refused
        // drop opens no dialog, which is why the loops clear dialogs_ each round.
        dialogs_->answerFile(path);
        return path;
    }
    gdi::COLORREF storedColour(const std::string& path) const
    {
        // A missing file gives CLR_INVALID, the value the tables use for a refusal, so one
        // comparison covers both outcomes.
        return std::filesystem::exists(path) ? middleOf(forms::LoadPicture(path)) : gdi::CLR_INVALID;
    }
    std::string pics;
};

TEST_F(LibraryDrops, AListStoresTheDraggedPictureItselfThroughTheSaveImageDialog)
{
    pictavo::FormMain& m = main();
    struct Case {
        int kind;
        forms::Control* source;
        gdi::COLORREF stored; // CLR_INVALID: refused, no dialog
    };
    // The kind decides, not the control: Picture1 is stored as kind 8 but refused as kind 99.
    const Case cases[] = {
        {3, &m.Image3, kRed},
        {8, &m.Picture1, kBlack},
        {10, &m.Image7, kGreen},
        {15, &m.Image12, kBlue},
        {12, &m.Image9, gdi::CLR_INVALID},
        {0, &m.Image2, gdi::CLR_INVALID},
        {19, &m.Text3, gdi::CLR_INVALID},
        {20, &m.Label56, gdi::CLR_INVALID},
        {99, &m.Picture1, gdi::CLR_INVALID},
    };
    int n = 0;
    for (forms::Control* list : std::vector<forms::Control*>{&m.Dir1, &m.Drive1, &m.File1}) {
        for (const Case& c : cases) {
            dialogs_->clear();
            // The counter gives each of the 27 drops a file name of its own, so a picture stored
            // earlier cannot pass for this one.
            const std::string path = saveAs("stored" + std::to_string(n++) + ".bmp");
            dragOnto(*c.source, c.kind, *list);
            EXPECT_EQ(storedColour(path), c.stored) << list->Name() << " kind " << c.kind;
            const auto saves = boxes(Kind::SaveFile);
            // Also guards the reading of saves[0] below.
            ASSERT_EQ(saves.size(), c.stored == gdi::CLR_INVALID ? 0u : 1u) << list->Name() << " kind " << c.kind;
            if (!saves.empty()) {
                EXPECT_EQ(saves[0].title, "Save Image");
                EXPECT_EQ(saves[0].file.initDir, pics);
                EXPECT_EQ(saves[0].file.filterIndex, 7);
            }
            // A drag inside the window leaves its kind standing, unlike a drop from the desktop,
            // which sets it to 0.
            EXPECT_EQ(state().canvas.gDragKind, c.kind);
            // The dialog opens in the library folder, yet the program's current folder must not
            // move there.
            EXPECT_EQ(forms::CurDir(), folder_.path());
        }
    }
}

TEST_F(LibraryDrops, TheFileThumbnailsTakeWhatTheirRowTakes)
{
    pictavo::FormMain& m = main();
    struct Case {
        forms::ImageBox* target;
        int kind;
        forms::Control* source;
        bool stored;
    };
    const Case cases[] = {
        {&m.Image10, 13, &m.Image10, false}, // onto itself
        {&m.Image10, 11, &m.Image8, true},   // another thumbnail's own picture
        {&m.Image10, 15, &m.Image12, true},  {&m.Image10, 10, &m.Image7, true},  {&m.Image11, 0, &m.Image2, false},
        {&m.Image8, 11, &m.Image8, false},   {&m.Image8, 3, &m.Image3, true},    {&m.Image9, 8, &m.Picture1, true},
        {&m.Image9, 11, &m.Image8, false}, // the upper two take the strip and the canvas only
        {&m.Image8, 10, &m.Image7, false},   {&m.Image9, 16, &m.Image17, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        dialogs_->clear();
        const std::string path = saveAs("thumb" + std::to_string(n++) + ".bmp");
        // Read before the drop, so the comparison holds whatever the source shows afterwards.
        // Picture1 is no ImageBox, so kind 8 goes through Image(); the cast needs an ImageBox as
        // the source in the other rows.
        const forms::Picture carried =
            c.kind == 8 ? m.Picture1.Image() : static_cast<forms::ImageBox*>(c.source)->Picture();
        dragOnto(*c.source, c.kind, *c.target);
        EXPECT_EQ(boxes(Kind::SaveFile).size(), c.stored ? 1u : 0u) << c.target->Name() << " kind " << c.kind;
        if (c.stored) {
            EXPECT_EQ(storedColour(path), middleOf(carried)) << c.target->Name() << " kind " << c.kind;
        }
    }
}

TEST_F(LibraryDrops, ACancelledDialogStoresNothingAndTheListIsReadAgain)
{
    pictavo::FormMain& m = main();
    dialogs_->cancelFile();
    // The list was filled before this file existed, so a count of 5 proves a fresh reading even
    // after a cancel.
    writePicture(pics, "p99.bmp", 8, 8, kRed); // written meanwhile
    dragOnto(m.Image3, 3, m.File1);
    EXPECT_EQ(m.File1.ListCount(), 5);
    // Counts on disk what the list cannot prove: the four files and p99.bmp, with nothing stored
    // beside them.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pics), std::filesystem::directory_iterator()), 5);
    EXPECT_TRUE(dialogs_->unexpectedBoxes().empty());
}

TEST_F(LibraryDrops, TheFeedbackShowsWhatEachTargetTakes)
{
    pictavo::FormMain& m = main();
    // The setup leaves this box out, and an empty box refuses to be dragged.
    m.Image17.setPicture(forms::Picture::create(8, 8, kRed));
    struct Case {
        forms::Control* target;
        int kind;
        forms::Control* source;
        bool release;
    };
    // The release look goes with a drop the target would store. Image10 shows it for kind 16 but
    // not for 13, its own picture, which Image11 accepts.
    const Case cases[] = {
        {&m.Dir1, 3, &m.Image3, true},      {&m.File1, 12, &m.Image9, false},   {&m.Drive1, 15, &m.Image12, true},
        {&m.Image10, 16, &m.Image17, true}, {&m.Image11, 13, &m.Image10, true}, {&m.Image10, 13, &m.Image10, false},
        {&m.Image8, 3, &m.Image3, true},    {&m.Image8, 16, &m.Image17, false}, {&m.Image9, 10, &m.Image7, false},
        {&m.Image9, 11, &m.Image8, false},
    };
    for (const Case& c : cases) {
        c.source->setDragIcon(m.Drive1.DragIcon());
        dragInto(*c.source, c.kind, *c.target);
        EXPECT_EQ(isRelease(*c.source), c.release) << c.target->Name() << " kind " << c.kind;
        // Moves off the target without dropping, which must bring the carry look back in the
        // refused cases too.
        forms::sim::dragOver(m.Label17, 1, 1);
        EXPECT_TRUE(isCarry(*c.source)) << c.target->Name() << " kind " << c.kind;
        // Ends the drag with nothing stored, so the next case can start its own.
        c.source->Drag(forms::vbDragCancel);
    }
}

TEST_F(LibraryDrops, WithTheHeaderMakerOpenThereIsNoFeedbackButADropStillStores)
{
    pictavo::FormMain& m = main();
    m.makeheader.setChecked(true);
    m.Image3.setDragIcon(m.Drive1.DragIcon());
    dragInto(m.Image3, 3, m.Dir1);
    EXPECT_TRUE(isCarry(m.Image3));
    // The name is set between the hover and the drop, as the dialog opens only when endDrag lets
    // go.
    const std::string path = saveAs("made.bmp");
    endDrag(m.Dir1);
    EXPECT_EQ(storedColour(path), kRed);
}

TEST_F(LibraryDrops, ADesktopFileIsStoredAsTheHighlightedTypeUnderTheNameGiven)
{
    pictavo::FormMain& m = main();
    // Put out before Label18 is lit, so the two labels do not both claim the file type.
    m.Label23.setBackColor(pictavo::ColourToolOff);
    m.Label18.setBackColor(pictavo::ColourChosen); // JPG
    // Both files lie outside the library folder, so only the stored copy can add to the list.
    const std::string dropped = writePicture(folder_.path(), "dropped.png", 64, 48, kRed);
    const std::string second = writePicture(folder_.path(), "second.png", 64, 48, kGreen);
    // Stands for a kind left by an earlier drag. The desktop drop must clear it.
    state().canvas.gDragKind = 8;
    // The ending typed by the user gives way to the chosen type: "holiday.photo" is stored as
    // holiday.jpg.
    dialogs_->answerInputBox("holiday.photo");
    // Two files are dropped, but only the first is taken: one question is asked and no second.jpg
    // appears.
    forms::sim::dropFiles(m.File1, {dropped, second});
    const auto asked = boxes(Kind::InputBox);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Save .jpg File to " + pics);
    EXPECT_EQ(asked[0].prompt, "Enter File Name\r\nClick Cancel to Abort\r\nPicture is saved as .jpg");
    EXPECT_EQ(asked[0].defaultText, "0Default");
    picbuf::PictureBuffer stored;
    stored.setFilename(pics + "/holiday.jpg");
    ASSERT_NO_THROW(stored.Load());
    // The picture keeps its own width of 64 and is not scaled to the size of the preview.
    EXPECT_EQ(stored.Width(), 64);
    EXPECT_FALSE(std::filesystem::exists(pics + "/second.jpg"));
    EXPECT_EQ(state().canvas.gDragKind, 0);
    EXPECT_EQ(m.File1.ListCount(), 5);
    EXPECT_EQ(m.File1.ListIndex(), -1);
    EXPECT_EQ(forms::CurDir(), folder_.path());
}

TEST_F(LibraryDrops, AnUnreadableDesktopFileIsReportedAndNothingIsStored)
{
    pictavo::FormMain& m = main();
    m.Label15.setBackColor(pictavo::ColourChosen);
    // If the failed reading went unnoticed, this picture would be stored under the new name.
    m.PicbufVisible.setPicture(forms::Picture::create(10, 10, kBlue)); // an earlier picture
    writeFile("broken.png", "not a picture");
    dialogs_->answerInputBox("kept");
    forms::sim::dropFiles(m.Dir1, {file("broken.png")});
    // The file is read before the name is asked for, so the answer set above must stay unused.
    EXPECT_TRUE(boxes(Kind::InputBox).empty());
    ASSERT_EQ(boxes(Kind::MessageBox).size(), 1u);
    EXPECT_EQ(boxes(Kind::MessageBox)[0].prompt,
              "Cannot read the picture " + file("broken.png") + ". Nothing is stored.");
    EXPECT_FALSE(std::filesystem::exists(pics + "/kept.bmp"));
}

class DeleteTarget : public LibraryDrops {
protected:
    // Built together with the fixture, before SetUp and the test body run, so it is in place
    // before the first deletion.
    test_support::TestTrash trash;
};

TEST_F(DeleteTarget, AFileThumbnailDroppedThereDeletesItsFileAtOnce)
{
    pictavo::FormMain& m = main();
    forms::sim::dragAndDrop(m.Image9, m.Image16, 2, 2);
    EXPECT_FALSE(std::filesystem::exists(pics + "/p01.bmp"));
    // Only the thumbnail of the deleted file is emptied. The page is not built again, so its
    // neighbour keeps its picture.
    EXPECT_FALSE(m.Image9.Picture());
    EXPECT_TRUE(m.Image10.Picture());
    EXPECT_EQ(m.File1.ListCount(), 3);
    EXPECT_EQ(m.File1.ListIndex(), -1);
    EXPECT_TRUE(dialogs_->records().empty());

    // Other drags delete nothing.
    dragOnto(m.Image3, 3, m.Image16);
    dragOnto(m.Picture1, 8, m.Image16);
    // The strip and the canvas have no library file behind them, so the count stays at the three
    // left by the first drop.
    EXPECT_EQ(m.File1.ListCount(), 3);
}

TEST_F(DeleteTarget, InIconViewNothingIsDeleted)
{
    pictavo::FormMain& m = main();
    // Lighting this label is what puts the library into icon view. The file thumbnails keep their
    // pictures, so Image9 can still be dragged.
    m.Label43.setBackColor(pictavo::ColourChosen);
    // The message names the file the icons come from, not the file behind the thumbnail. It is
    // only a name here and need not exist.
    m.PicbufVisible.setFilename("/some/program.exe");
    forms::sim::dragAndDrop(m.Image9, m.Image16, 2, 2);
    EXPECT_TRUE(std::filesystem::exists(pics + "/p01.bmp"));
    ASSERT_EQ(boxes(Kind::MessageBox).size(), 1u);
    EXPECT_EQ(boxes(Kind::MessageBox)[0].prompt, "Cannot delete icon from /some/program.exe");
}

} // namespace
} // namespace library_test
