// The thumbnail strip Image2 to Image5: the saved pages and their slots as drop targets, the RX
// view of the auto-save folder and its delete target Image20.

#include "library_fixture.h"

#include "support/test_trash.h"

#include <cstdlib>

namespace library_test {
namespace {

class SavedPages : public LibraryFixture {
protected:
    // Entry n of the table holds a picture of colourOf(n).
    void numberTheTable()
    {
        for (int n = 1; n <= 20; ++n)
            state().library.gSavedThumbs[static_cast<std::size_t>(n)] = forms::Picture::create(16, 16, colourOf(n));
        // Writing the table does not repaint the strip, so the bar's change handler is called by
        // hand to show the current page again.
        library().HScroll2_Change();
    }
    // The entries the strip shows, top to bottom; -1 for an empty box or an unknown picture.
    std::vector<int> topToBottom() const
    {
        std::vector<int> entries;
        for (forms::ImageBox* b : {&main().Image2, &main().Image3, &main().Image4, &main().Image5}) {
            int found = -1;
            // Compared exactly, which works because the numbered pictures are made in memory and
            // not read from a lossy file. The whole range is searched, so colourOf must give a
            // different colour for each n.
            for (int n = 0; n <= 20 && b->Picture(); ++n)
                if (middleOf(b->Picture()) == colourOf(n))
                    found = n;
            entries.push_back(found);
        }
        return entries;
    }
};

TEST_F(SavedPages, APageShowsItsFourEntriesWithTheBottomTwoCrossed)
{
    pictavo::FormMain& m = main();
    numberTheTable();
    m.HScroll2.setValue(3);
    // Page p holds entries 4p-3 to 4p, and the lower two boxes are swapped: Image4 shows 4p and
    // Image5 shows 4p-1. Page 3 therefore reads 9, 10, 12, 11.
    EXPECT_EQ(topToBottom(), (std::vector<int>{9, 10, 12, 11}));
    EXPECT_EQ(m.Text5.Text(), "3");
    m.HScroll2.setValue(5);
    EXPECT_EQ(topToBottom(), (std::vector<int>{17, 18, 20, 19}));
    EXPECT_EQ(m.Text5.BackColor(), kSavedViewColour);
    EXPECT_EQ(m.Text7.BackColor(), pictavo::ColourIdle);
    EXPECT_FALSE(m.Image20.Visible());
}

TEST_F(SavedPages, APictureDroppedOnASlotIsStoredInItsEntryOfThePage)
{
    pictavo::FormMain& m = main();
    numberTheTable();
    m.HScroll2.setValue(3);
    m.Image7.setPicture(forms::Picture::create(40, 30, kBlue));
    dragOnto(m.Image7, 10, m.Image5);
    // Image5 on page 3 is entry 4*3-1 = 11, the crossed order applying to drops as it does to
    // display.
    EXPECT_EQ(middleOf(state().library.gSavedThumbs[11]), kBlue);
    EXPECT_EQ(state().library.gSavedThumbs[11].pixelWidth(), 40); // kept at its own size
    EXPECT_EQ(topToBottom(), (std::vector<int>{9, 10, 12, -1}));
    EXPECT_EQ(state().canvas.gDragKind, 10); // left as the source set it

    // Another slot of the page: the target shows the same picture, all four entries stored.
    forms::sim::dragAndDrop(m.Image2, m.Image4, 5, 5);
    // Image4 is entry 12 of page 3 and Image2 is entry 9. The drop copies: entry 9 keeps its place
    // at the top.
    EXPECT_EQ(middleOf(state().library.gSavedThumbs[12]), colourOf(9));
    EXPECT_EQ(topToBottom(), (std::vector<int>{9, 10, 9, -1}));
}

TEST_F(SavedPages, EachKindOfDragIsCopiedOrRefused)
{
    pictavo::FormMain& m = main();
    struct Case {
        int kind;
        forms::Control* source;
        bool copied;
    };
    m.Image7.setPicture(forms::Picture::create(8, 8, kBlue));
    m.Image9.setPicture(forms::Picture::create(8, 8, kBlue));
    m.Image17.setPicture(forms::Picture::create(8, 8, kBlue));
    m.Image3.setPicture(forms::Picture::create(8, 8, kBlue));
    m.Picture1.setPicture(forms::Picture::create(320, 256, kBlue));
    // The drag kind decides, not the control: Picture1 is copied as kind 8 and refused as the
    // unknown kind 99. Kinds 2 and 0 have the target itself as source.
    const Case cases[] = {
        {8, &m.Picture1, true},  {3, &m.Image3, true},     {10, &m.Image7, true}, {12, &m.Image9, true},
        {16, &m.Image17, true},  {2, &m.Image2, false},    {0, &m.Image2, false}, {19, &m.Text3, false},
        {20, &m.Label56, false}, {99, &m.Picture1, false},
    };
    for (const Case& c : cases) {
        // Target and table entry are put back before each row, green and empty, so a copy left by
        // the row before cannot pass for a new one.
        m.Image2.setPicture(forms::Picture::create(8, 8, kGreen));
        state().library.gSavedThumbs[1] = forms::Picture();
        dragOnto(*c.source, c.kind, m.Image2);
        EXPECT_EQ(middleOf(m.Image2.Picture()), c.copied ? kBlue : kGreen) << c.kind;
        EXPECT_EQ(static_cast<bool>(state().library.gSavedThumbs[1]), c.copied) << c.kind;
    }
}

TEST_F(SavedPages, HeaderStripsTheHeaderMakerAndTheRxViewStopADrop)
{
    pictavo::FormMain& m = main();
    numberTheTable();
    m.Picture1.setPicture(forms::Picture::create(320, 256, kBlue));
    // A drag that carries a header strip is ended by the drop, which sets gDragStrip back to 0,
    // but entry 2 in Image3 stays as it was.
    state().canvas.gDragStrip = 5;
    dragOnto(m.Picture1, 8, m.Image3);
    EXPECT_EQ(state().canvas.gDragStrip, 0);
    EXPECT_EQ(topToBottom()[1], 2);

    m.makeheader16.setChecked(true);
    state().canvas.gDragStrip = 5;
    dragOnto(m.Picture1, 8, m.Image3);
    EXPECT_EQ(state().canvas.gDragStrip, 5);
    EXPECT_EQ(topToBottom()[1], 2);
    m.makeheader16.setChecked(false);

    // The back colour of Text7 tells the drop code which view is open; setting it is enough to
    // switch the slots out of the saved view.
    m.Text7.setBackColor(pictavo::ColourRxOn);
    dragOnto(m.Picture1, 8, m.Image3);
    EXPECT_EQ(topToBottom()[1], 2);
    dragOnto(m.Picture1, 8, m.Image3); // a strip in the RX view is still let go
    EXPECT_EQ(state().canvas.gDragStrip, 0);
}

TEST_F(SavedPages, ASlotShowsTheNoDropLookOverItselfAndTheDropLookOtherwise)
{
    pictavo::FormMain& m = main();
    numberTheTable();
    m.HScroll2.setValue(1);
    forms::sim::mouseDown(m.Image3, 1, 0, 5, 5);
    forms::sim::dragOver(m.Image2, 2, 2);
    EXPECT_TRUE(isRelease(m.Image3));
    forms::sim::dragOver(m.Image3, 2, 2);
    EXPECT_TRUE(isCarry(m.Image3));
    // Image3 must still wear the no-drop look at this point: the next dragOver would change it to
    // the drop look in the saved view, so an unchanged look shows that nothing was done.
    m.Text7.setBackColor(pictavo::ColourRxOn);
    forms::sim::dragOver(m.Image2, 2, 2);
    EXPECT_TRUE(isCarry(m.Image3)); // the RX view gives no feedback
    m.Image3.Drag(forms::vbDragCancel);
}

TEST_F(SavedPages, ADesktopFileIsFittedIntoTheSlotAndAnUnreadableOneIsReported)
{
    pictavo::FormMain& m = main();
    numberTheTable();
    const std::string wide = writePicture(folder_.path(), "wide.png", 640, 480, kRed);
    const std::string other = writePicture(folder_.path(), "other.bmp", 64, 64, kGreen);
    forms::sim::dropFiles(m.Image5, {wide, other});
    // Entry 3, since Image5 on page 1 is 4*1-1.
    const forms::Picture slot = state().library.gSavedThumbs[3];
    ASSERT_TRUE(slot);
    // 480 rows are scaled down to 256, whereas a picture dragged from another control keeps its
    // size.
    EXPECT_EQ(slot.pixelHeight(), 256);
    EXPECT_EQ(middleOf(slot), kRed);

    writeFile("broken.jpg", "no picture");
    forms::sim::dropFiles(m.Image2, {file("broken.jpg")});
    EXPECT_EQ(middleOf(state().library.gSavedThumbs[1]), colourOf(1));
    ASSERT_EQ(boxes(Kind::MessageBox).size(), 1u);
    EXPECT_EQ(boxes(Kind::MessageBox)[0].prompt,
              "Cannot read the picture " + file("broken.jpg") + ". Nothing is stored.");

    // An idle Text5 means the saved view is not the one shown. The file is readable, so it is the
    // view that turns it away.
    m.Text5.setBackColor(pictavo::ColourIdle);
    forms::sim::dropFiles(m.Image2, {other});
    EXPECT_EQ(middleOf(state().library.gSavedThumbs[1]), colourOf(1));
}

class RxStrip : public LibraryFixture {
protected:
    test_support::TestTrash trash;
    void SetUp() override
    {
        autoSave = file("AutoSave");
        state().engine.gAutoSaveDir = autoSave + "/";
        // Listed oldest first, so the index that picks the colour is also the picture's place in
        // name order, in which 240101120000_2.jpg follows 240101120000.jpg.
        const char* names[] = {"240101120000.jpg", "240101120000_2.jpg", "240101120500.jpg",
                               "240102080000.jpg", "240103090000.jpg",   "240104100000.jpg"};
        for (int n = 0; n < 6; ++n)
            writePicture(autoSave, names[n], 320, 256, colourOf(n));
        // Not pictures of the auto-save: never shown.
        writePicture(autoSave, "zz-notes.jpg", 32, 32, kBlue);
        writeFile("AutoSave/readme.txt", "x");
    }
    // Which received file each box shows (0 oldest .. 5 newest, told apart by their colours
    // through JPEG's losses); -1 for an empty box.
    std::vector<int> topToBottom() const
    {
        // JPEG shifts the channels a little, so a difference of up to 7 in each counts as equal;
        // colourOf must therefore keep the six colours further apart than that in some channel.
        auto near = [](gdi::COLORREF a, gdi::COLORREF b) {
            return std::abs(gdi::GetRValue(a) - gdi::GetRValue(b)) < 8 &&
                   std::abs(gdi::GetGValue(a) - gdi::GetGValue(b)) < 8 &&
                   std::abs(gdi::GetBValue(a) - gdi::GetBValue(b)) < 8;
        };
        std::vector<int> files;
        for (forms::ImageBox* b : {&main().Image2, &main().Image3, &main().Image4, &main().Image5}) {
            int found = -1;
            for (int n = 0; n < 6 && b->Picture(); ++n)
                if (near(middleOf(b->Picture()), colourOf(n)))
                    found = n;
            files.push_back(b->Picture() ? found : -1);
        }
        return files;
    }
    std::string autoSave;
};

TEST_F(RxStrip, PagesShowTheNewestPicturesFirst)
{
    pictavo::FormMain& m = main();
    m.HScroll3.setValue(7);
    forms::sim::click(m.Text7);
    EXPECT_EQ(m.Text7.Text(), "1");
    EXPECT_EQ(m.HScroll3.Value(), 1);
    EXPECT_EQ(topToBottom(), (std::vector<int>{5, 4, 3, 2}));
    EXPECT_EQ(m.Text7.BackColor(), pictavo::ColourRxOn);
    EXPECT_EQ(m.Text5.BackColor(), pictavo::ColourIdle);
    EXPECT_TRUE(m.Image20.Visible());
    m.HScroll3.setValue(2);
    EXPECT_EQ(m.Text7.Text(), "2");
    EXPECT_EQ(topToBottom(), (std::vector<int>{1, 0, -1, -1}));
    const auto& positions = state().library.gRxThumbFiles;
    // Six pictures leave two for page 2, at positions 1 and 0. Slots 3 and 4 find no file and
    // still hold 3 and 2 from page 1, so a position means something only while its box has a
    // picture.
    EXPECT_EQ((std::vector<int>{positions[1], positions[2], positions[3], positions[4]}),
              (std::vector<int>{1, 0, 3, 2}));
    m.HScroll3.setValue(3);
    EXPECT_EQ(topToBottom(), (std::vector<int>{-1, -1, -1, -1}));
}

TEST_F(RxStrip, ThePageBarDoesNothingBeforeTheFirstClickOrWhileTheProcessingPanelIsOpen)
{
    pictavo::FormMain& m = main();
    m.HScroll3.setValue(2);
    EXPECT_EQ(m.Text7.Text(), "R");
    EXPECT_EQ(m.Text7.BackColor(), pictavo::ColourIdle);
    EXPECT_FALSE(m.Image20.Visible());
    forms::sim::click(m.Text7); // starts at the newest page whatever the bar says
    EXPECT_EQ(topToBottom(), (std::vector<int>{5, 4, 3, 2}));
    m.Frame9.setVisible(true);
    m.HScroll3.setValue(2);
    forms::sim::click(m.Text5);
    forms::sim::click(m.Text7);
    // With Frame9 open the bar moved to 2 without a page turn, and after the saved view returned
    // the click on Text7 did not open the RX view again.
    EXPECT_EQ(m.Text7.Text(), "1");
    EXPECT_EQ(m.Text7.BackColor(), pictavo::ColourIdle);
}

TEST_F(RxStrip, AMissingAutoSaveFolderGivesAnEmptyStrip)
{
    pictavo::FormMain& m = main();
    forms::sim::click(m.Text7);
    ASSERT_EQ(topToBottom()[0], 5);
    state().engine.gAutoSaveDir = file("gone") + "/";
    forms::sim::click(m.Text7);
    EXPECT_EQ(topToBottom(), (std::vector<int>{-1, -1, -1, -1}));
    EXPECT_TRUE(state().library.gRxThumbPaths[1].empty());
}

TEST_F(RxStrip, TheSavedViewComesBackAtItsPageAndTheBarsFocusStartsTheRxViewAgain)
{
    pictavo::FormMain& m = main();
    m.HScroll2.setValue(2);
    forms::sim::click(m.Text7);
    m.HScroll3.setValue(2);
    // A click on Text5 leaves the RX page alone: Text7 keeps 2 and the bar still leads back to the
    // view.
    forms::sim::click(m.Text5);
    EXPECT_EQ(m.Text5.Text(), "2");
    EXPECT_EQ(m.Text5.BackColor(), kSavedViewColour);
    EXPECT_FALSE(m.Image20.Visible());
    EXPECT_EQ(m.Text7.Text(), "2");
    m.HScroll3.setValue(1); // the RX view opens again at the new page
    EXPECT_EQ(topToBottom(), (std::vector<int>{5, 4, 3, 2}));

    m.HScroll3.setValue(2);
    // Focus on the saved view's bar goes further than the click: it puts the RX side back to its
    // state before the first click, so the bar's move to 3 below opens nothing.
    m.HScroll2.SetFocus();
    EXPECT_EQ(m.Text7.Text(), "R");
    EXPECT_EQ(m.HScroll3.Value(), 1);
    EXPECT_EQ(m.Text7.BackColor(), pictavo::ColourIdle);
    EXPECT_EQ(m.Text5.BackColor(), kSavedViewColour);
    m.HScroll3.setValue(3);
    EXPECT_EQ(m.Text7.BackColor(), pictavo::ColourIdle);
}

TEST_F(RxStrip, ASlotDroppedOnTheDeleteTargetDeletesTheFileItShows)
{
    pictavo::FormMain& m = main();
    forms::sim::click(m.Text7);
    // Image4 holds picture 3, 240102080000.jpg. With it gone the order newest first is 5, 4, 2, 1,
    // and the page is filled up again.
    forms::sim::dragAndDrop(m.Image4, m.Image20, 2, 2);
    EXPECT_FALSE(std::filesystem::exists(autoSave + "/240102080000.jpg"));
    EXPECT_EQ(topToBottom(), (std::vector<int>{5, 4, 2, 1})); // the next older moves up
    EXPECT_TRUE(boxes(Kind::MessageBox).empty());
    EXPECT_EQ(forms::CurDir(), folder_.path());
}

TEST_F(RxStrip, TrashKeepsTheReceivedPictureOrTheFolderDoes)
{
    pictavo::FormMain& m = main();
    forms::sim::click(m.Text7);
    forms::sim::dragAndDrop(m.Image4, m.Image20, 2, 2);
    EXPECT_TRUE(trash.holds("240102080000.jpg"));
    EXPECT_EQ(trash.originalPathOf("240102080000.jpg"), autoSave + "/240102080000.jpg");

    trash.takeAway();
    // Image4 now shows picture 2, moved up by the first delete. Without a trash the file is not
    // deleted outright but stays, and the operator is told.
    forms::sim::dragAndDrop(m.Image4, m.Image20, 2, 2);
    EXPECT_TRUE(std::filesystem::exists(autoSave + "/240101120500.jpg"));
    EXPECT_EQ(topToBottom(), (std::vector<int>{5, 4, 2, 1}));
    ASSERT_EQ(boxes(Kind::MessageBox).size(), 1u);
    EXPECT_EQ(boxes(Kind::MessageBox)[0].prompt, "Cannot Delete this file!");
}

TEST_F(RxStrip, ADeleteActsOnlyOnTheShownFileWhateverTheFolderHoldsSince)
{
    pictavo::FormMain& m = main();
    forms::sim::click(m.Text7);
    // A new picture arrives and the oldest is pruned: every position moves.
    writePicture(autoSave, "240105110000.jpg", 320, 256, kBlue);
    std::filesystem::remove(autoSave + "/240101120000.jpg");
    // After the refresh the list holds six files again, and position 4, where 240103090000.jpg was
    // when the strip was filled, is now 240104100000.jpg. A delete by position would take the
    // wrong picture, so the file noted when the box was filled must count.
    m.File2.Refresh();
    forms::sim::dragAndDrop(m.Image3, m.Image20, 2, 2); // shows 240103090000.jpg
    EXPECT_FALSE(std::filesystem::exists(autoSave + "/240103090000.jpg"));
    for (const char* kept :
         {"240101120000_2.jpg", "240101120500.jpg", "240102080000.jpg", "240104100000.jpg", "240105110000.jpg"})
        EXPECT_TRUE(std::filesystem::exists(autoSave + "/" + kept)) << kept;

    // A shown file that is gone is not looked for elsewhere.
    forms::sim::click(m.Text7);
    // Removed behind the strip's back: Image2 still shows it, and the next newest,
    // 240104100000.jpg, must not be taken in its place.
    std::filesystem::remove(autoSave + "/240105110000.jpg");
    forms::sim::dragAndDrop(m.Image2, m.Image20, 2, 2);
    ASSERT_EQ(boxes(Kind::MessageBox).size(), 1u);
    EXPECT_EQ(boxes(Kind::MessageBox)[0].prompt, "Cannot Delete this file!");
    EXPECT_TRUE(std::filesystem::exists(autoSave + "/240104100000.jpg"));
}

TEST_F(RxStrip, TheDeleteTargetTakesOnlyTheStripsSlotsAndShowsItOverThem)
{
    pictavo::FormMain& m = main();
    forms::sim::click(m.Text7);
    m.Image7.setPicture(forms::Picture::create(8, 8, kRed));
    m.Image12.setPicture(forms::Picture::create(8, 8, kRed));
    struct Case {
        int kind;
        forms::Control* source;
        bool release;
    };
    const Case cases[] = {
        {8, &m.Picture1, false}, {15, &m.Image12, false}, {10, &m.Image7, true}, {3, &m.Image3, true}};
    for (const Case& c : cases) {
        dragInto(*c.source, c.kind, m.Image20);
        EXPECT_EQ(isRelease(*c.source), c.release) << c.kind;
        // A slot let go here would delete its file, so that drag is cancelled. The others are
        // really dropped and must change nothing.
        if (c.kind != 3)
            endDrag(m.Image20);
        else
            c.source->Drag(forms::vbDragCancel);
    }
    EXPECT_EQ(topToBottom(), (std::vector<int>{5, 4, 3, 2})); // nothing deleted
}

} // namespace
} // namespace library_test
