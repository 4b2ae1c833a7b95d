// The Load Pic panel, the reactions of its lists and the directory shortcuts Dir 1 to Dir 8.

#include "library_fixture.h"

#include <cstdlib>

#include <QListWidget>

#include "platform/forms/control_impl.h"

namespace library_test {
namespace {

// Drives the main form with simulated clicks and presses and reads the outcome from its controls,
// from state() and from the colour in the middle of a thumbnail, where colourOf(n) stands for file
// n of a pictureFolder. The panel tests cover Command20 and how it shares the window with the
// message list, the slot panels and the processing panel. The Dir tests put folders and page
// positions into state().library before the click that uses them. The first opening of the panel
// can itself run the last Dir button, so gDirButton has to be set before that click.
class LoadPicPanel : public LibraryFixture {
protected:
    // The middle of a row of a list, in the list's own coordinates.
    static QPointF rowCentre(forms::FileListBox& list, int row)
    {
        // visualItemRect answers in viewport coordinates, so mapTo adds the viewport's offset
        // inside the widget before toOwnScale turns pixels into the list's own units. The row must
        // exist, because item() gives null past the last one.
        auto* widget = qobject_cast<QListWidget*>(list.impl().widget());
        const QRect r = widget->visualItemRect(widget->item(row));
        return list.impl().toOwnScale(QPointF(widget->viewport()->mapTo(widget, r.center())));
    }
};

TEST_F(LoadPicPanel, OpensAndClosesWithItsButtonsLook)
{
    pictavo::FormMain& m = main();
    // Starts at 1 so that the 0 checked at the end must come from the clicks.
    state().engine.gLargeRxView = 1;
    forms::sim::click(m.Command20);
    EXPECT_TRUE(m.Frame2.Visible());
    EXPECT_EQ(m.Command20.Caption(), "Exit Pic");
    EXPECT_EQ(m.Command20.BackColor(), pictavo::ColourToolOn);
    EXPECT_TRUE(m.Command20.FontBold());
    forms::sim::click(m.Command20);
    EXPECT_FALSE(m.Frame2.Visible());
    EXPECT_EQ(m.Command20.Caption(), "Load Pic");
    EXPECT_EQ(m.Command20.BackColor(), pictavo::ColourIdle);
    EXPECT_FALSE(m.Command20.FontBold());
    EXPECT_EQ(state().engine.gLargeRxView, 0);
}

TEST_F(LoadPicPanel, StaysClosedWhileTheProcessingPanelIsOpen)
{
    pictavo::FormMain& m = main();
    m.Frame9.setVisible(true);
    m.Command8.setBackColor(pictavo::ColourToolOn);
    forms::sim::click(m.Command20);
    EXPECT_FALSE(m.Frame2.Visible());
    // A refused click must leave the caption too, or the button would offer to close a panel that
    // is not open.
    EXPECT_EQ(m.Command20.Caption(), "Load Pic");
}

TEST_F(LoadPicPanel, EndsTheMessageListAndTheHeaderSlotPanelFirst)
{
    struct Case {
        const char* name;
        bool messages;
        const char* header32;
        const char* header16;
    };
    // Both panel buttons at "Exit" never happens by clicks; each still ends.
    const Case cases[] = {
        {"nothing open", false, "32", "16"},         {"message list", true, "32", "16"},
        {"32-line slots", false, "Exit", "16"},      {"16-line slots", false, "32", "Exit"},
        {"both slot panels", false, "Exit", "Exit"},
    };
    pictavo::FormMain& m = main();
    for (const Case& c : cases) {
        // Done once per case, before the opening click. In the closing round the list is already
        // shut and only the slot panels are set up again.
        if (c.messages)
            forms::sim::click(m.Command8); // the list opens
        // Each case clicks Command20 twice: the first click must show Frame2 and the second hide
        // it, so the next case starts with the panel closed again.
        for (bool opening : {true, false}) {
            // The captions are set before both clicks, so closing the panel has to end the slot
            // panels just as opening it does.
            m.Command35.setCaption(c.header32);
            m.Command37.setCaption(c.header16);
            // The std::string makes this a comparison of text; two bare char pointers would be
            // compared by address.
            m.Frame7.setVisible(c.header32 != std::string("32") || c.header16 != std::string("16"));
            forms::sim::click(m.Command20);
            EXPECT_EQ(m.Frame2.Visible(), opening) << c.name;
            EXPECT_FALSE(m.Text2.Visible()) << c.name; // the message list is closed
            EXPECT_EQ(m.Command8.Caption(), "Load Msg") << c.name;
            EXPECT_EQ(m.Command35.Caption(), "32") << c.name;
            EXPECT_EQ(m.Command37.Caption(), "16") << c.name;
            EXPECT_FALSE(m.Frame7.Visible()) << c.name;
        }
    }
}

TEST_F(LoadPicPanel, TheMessageListAndThePanelNeverCallEachOtherWithoutEnd)
{
    pictavo::FormMain& m = main();
    // Both shown as open at once, as no click leads to: each toggle still ends, and one click
    // leaves one panel open.
    forms::sim::click(m.Command20);
    ASSERT_TRUE(m.Frame2.Visible());
    // Visibility, caption and colour are set together, so the message list reads as open by each
    // of these signs.
    m.Text2.setVisible(true);
    m.Command8.setCaption("Exit  Msg");
    m.Command8.setBackColor(pictavo::ColourToolOn);
    // With both open, the click must close both. Closing one and reopening the other would leave a
    // panel showing here.
    forms::sim::click(m.Command8);
    EXPECT_FALSE(m.Frame2.Visible());
    EXPECT_FALSE(m.Text2.Visible());
    forms::sim::click(m.Command20);
    EXPECT_TRUE(m.Frame2.Visible());
    m.Text2.setVisible(true);
    m.Command8.setCaption("Exit  Msg");
    m.Command8.setBackColor(pictavo::ColourToolOn);
    forms::sim::click(m.Command20);
    EXPECT_FALSE(m.Frame2.Visible());
    EXPECT_FALSE(m.Text2.Visible());
}

TEST_F(LoadPicPanel, TheFirstOpeningShowsTheLastDirButtonsFolderAndLaterOnesDoNot)
{
    pictavo::FormMain& m = main();
    const std::string seven = pictureFolder("seven", 6);
    state().library.gSavedDirs[9] = seven; // Dir 7 keeps its folder in entry 9
    // This path is never created. If the folder were looked up by the button's number, 7, instead
    // of entry 9, File1 could not end up on seven.
    state().library.gSavedDirs[7] = file("never");
    state().library.gDirButton = 7;
    // The page position goes by the button's number, unlike the folder: Dir 7 has its folder in
    // entry 9 and its page in entry 7. The value is the first file of the page, so Image8 must
    // show file 2.
    state().library.gDirListIndex[7] = 2;
    forms::sim::click(m.Command20);
    EXPECT_EQ(m.Command14.Caption(), "Dir 1");
    // A marked button loses the space in its caption and turns bold: "Dir 7" becomes "Dir7".
    EXPECT_EQ(m.Command5.Caption(), "Dir7");
    EXPECT_TRUE(m.Command5.FontBold());
    EXPECT_EQ(m.File1.Path(), seven);
    EXPECT_EQ(m.Dir1.Path(), seven);
    EXPECT_EQ(middleOf(m.Image8.Picture()), colourOf(2)); // the page recorded for Dir 7
    EXPECT_EQ(state().canvas.gActionCode, 107);

    forms::sim::click(m.Command20);
    // Moves the lists away while the panel is closed. If the reopening ran Dir 7 again, File1
    // would be back on seven.
    m.Dir1.setPath(folder_.path());
    forms::sim::click(m.Command20);
    EXPECT_EQ(m.File1.Path(), folder_.path()); // no Dir button runs again
}

TEST_F(LoadPicPanel, WithoutALastDirButtonTheListsStayWhereStartUpPutThem)
{
    pictavo::FormMain& m = main();
    // Zero stands for no last button, so the opening has no folder to go to.
    state().library.gDirButton = 0;
    const std::string before = m.File1.Path();
    forms::sim::click(m.Command20);
    EXPECT_EQ(m.File1.Path(), before);
    // A marked caption has no space, so finding one in each shows that none of these four was
    // marked.
    for (forms::CommandButton* b : {&m.Command14, &m.Command15, &m.Command5, &m.Command30})
        EXPECT_NE(b->Caption().find(' '), std::string::npos) << b->Name();
}

TEST_F(LoadPicPanel, OnlyTheFolderChangeRightAfterADirButtonBuildsAPage)
{
    pictavo::FormMain& m = main();
    const std::string one = pictureFolder("one", 5);
    const std::string two = pictureFolder("one/two", 3);
    const std::string three = pictureFolder("one/three", 3);
    state().library.gSavedDirs[1] = one;
    state().library.gDirListIndex[1] = 0;
    forms::sim::click(m.Command20);
    forms::sim::click(m.Command14);
    m.Dir1.setPath(two);
    // Both folders begin with a picture in colourOf(0), so Image8 alone could not tell a new page
    // from the one left by folder one. The highlight can: a page from 0 puts it on 4, which the
    // three files here limit to 2.
    EXPECT_EQ(m.File1.ListIndex(), 2); // past the page, on the last file
    EXPECT_EQ(middleOf(m.Image8.Picture()), colourOf(0));
    // Has as many files as two, so the empty thumbnail comes from this being the second change of
    // folder after the button.
    m.Dir1.setPath(three);
    EXPECT_FALSE(m.Image8.Picture());
    EXPECT_EQ(m.File1.ListIndex(), -1);
}

TEST_F(LoadPicPanel, AClickIntoTheFileListShowsThePageThatStartsAtTheClickedFile)
{
    pictavo::FormMain& m = main();
    m.Show();
    openLibraryOn(pictureFolder("pics", 10));
    // The text box takes the focus before the press, so the last check can show that the list did
    // not take it.
    m.Text1.SetFocus();
    const QPointF row = rowCentre(m.File1, 6);
    forms::sim::mouseDown(m.File1, 1, 0, static_cast<float>(row.x()), static_cast<float>(row.y()));
    // The press on its own empties the thumbnails, so the page is looked at only after the
    // release. Row 6 of ten files gives files 6 to 9, and the highlight, which would go to 10,
    // stops at 9.
    forms::sim::mouseUp(m.File1, 1, 0, static_cast<float>(row.x()), static_cast<float>(row.y()));
    EXPECT_EQ(middleOf(m.Image8.Picture()), colourOf(6));
    EXPECT_EQ(middleOf(m.Image11.Picture()), colourOf(9));
    EXPECT_EQ(m.File1.ListIndex(), 9);
    EXPECT_EQ(m.ActiveControl(), &m.Text1); // the keys stay with the text box
}

TEST_F(LoadPicPanel, APressInTheFileListEmptiesTheThumbnailsAndItsReleaseMovesTheTextPosition)
{
    pictavo::FormMain& m = main();
    openLibraryOn(pictureFolder("pics", 6));
    // Had the thumbnail been empty from the start, the checks after the press would prove nothing.
    ASSERT_TRUE(m.Image8.Picture());
    state().library.mIconIndex = 7;
    forms::sim::mouseDown(m.File1, 1, 0, 40, 30);
    for (forms::ImageBox* thumb : {&m.Image8, &m.Image9, &m.Image10, &m.Image11})
        EXPECT_FALSE(thumb->Picture()) << thumb->Name();
    EXPECT_EQ(state().library.mIconIndex, 0);
    forms::sim::mouseUp(m.File1, 1, 0, 40, 30);
    // In the list's own coordinates, as far as its pixels carry them.
    EXPECT_NEAR(state().canvas.gTextX, 40, 1);
    EXPECT_NEAR(state().canvas.gTextY, 30, 1);
    // The canvas position must equal the stored one itself, whatever the conversion through pixels
    // made of 40 and 30.
    EXPECT_FLOAT_EQ(m.Picture1.CurrentX(), state().canvas.gTextX);
    EXPECT_FLOAT_EQ(m.Picture1.CurrentY(), state().canvas.gTextY);
}

class DirButtons : public LibraryFixture {};

TEST_F(DirButtons, ALeftClickMarksTheButtonAndShowsItsFolderAtThePageLastSeenThere)
{
    pictavo::FormMain& m = main();
    const std::string three = pictureFolder("three", 9);
    state().library.gSavedDirs[3] = three;
    // A page from file 4 of nine shows files 4 to 7.
    state().library.gDirListIndex[3] = 4;
    forms::sim::click(m.Command20);
    forms::sim::click(m.Command16);
    // Position n - 1 holds the button of Dir n. The control numbers do not follow that order: Dir
    // 7 is Command5 and Dir 8 is Command30.
    const forms::CommandButton* all[] = {&m.Command14, &m.Command15, &m.Command16, &m.Command17,
                                         &m.Command18, &m.Command19, &m.Command5,  &m.Command30};
    for (int n = 1; n <= 8; ++n) {
        const forms::CommandButton& b = *all[n - 1];
        EXPECT_EQ(b.Caption(), n == 3 ? "Dir3" : "Dir " + std::to_string(n));
        EXPECT_EQ(b.FontBold(), n == 3) << n;
    }
    EXPECT_EQ(m.File1.Path(), three);
    EXPECT_EQ(state().library.gDirButton.Whole(), 3);
    EXPECT_EQ(middleOf(m.Image8.Picture()), colourOf(4));
    // What is kept is the first file of the page, not the highlight, which stands past the page by
    // now.
    EXPECT_EQ(state().library.gDirListIndex[3].Whole(), 4);

    // Paging on records the page for the marked button.
    forms::sim::click(m.Label13);
    // The next page starts at 4 + 4 = 8, the last of the nine files.
    EXPECT_EQ(state().library.gDirListIndex[3].Whole(), 8);
}

TEST_F(DirButtons, AButtonWithoutAFolderIsMarkedAndChangesNothingElse)
{
    pictavo::FormMain& m = main();
    const std::string pics = pictureFolder("pics", 3);
    openLibraryOn(pics);
    state().library.gSavedDirs[8] = "";
    forms::sim::click(m.Command30);
    EXPECT_EQ(m.Command30.Caption(), "Dir8");
    EXPECT_EQ(m.File1.Path(), pics);
    EXPECT_EQ(state().canvas.gActionCode, 0);
    EXPECT_TRUE(m.Image8.Picture());

    // A path that names no folder on disk must leave the lists where they are.
    state().library.gSavedDirs[10] = file("gone");
    forms::sim::click(m.Command30);
    EXPECT_EQ(m.File1.Path(), pics);
}

TEST_F(DirButtons, ARightClickSavesTheListsFolderAfterTheQuestion)
{
    pictavo::FormMain& m = main();
    const std::string pics = pictureFolder("pics", 1);
    openLibraryOn(pics);
    // Dir 7 saves to entry 9. This text would be overwritten if the button's number were used as
    // the entry.
    state().library.gSavedDirs[7] = "seven stays";
    state().library.gSavedDirs[9] = "";
    // The answer is set before the press, because the question comes up and is answered while
    // mouseDown runs.
    dialogs_->answerMessageBox(forms::vbCancel);
    forms::sim::mouseDown(m.Command5, 2, 0, 5, 5);
    EXPECT_EQ(state().library.gSavedDirs[9], "");
    dialogs_->answerMessageBox(forms::vbOK);
    forms::sim::mouseDown(m.Command5, 2, 0, 5, 5);
    EXPECT_EQ(state().library.gSavedDirs[9], pics);
    EXPECT_EQ(state().library.gSavedDirs[7], "seven stays");
    const auto asked = boxes(Kind::MessageBox);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].prompt, "Save this Directory to Dir 7?");
    EXPECT_EQ(asked[0].title, pics);
    // The default is the second button, Cancel, so a bare Enter overwrites no saved folder.
    EXPECT_EQ(asked[0].buttons, forms::vbOKCancel | forms::vbDefaultButton2);
    EXPECT_EQ(m.Command5.Caption(), "Dir 7"); // the marking stays
}

TEST_F(DirButtons, AFolderOnAnotherDriveIsShownThere)
{
    // The home folder is a drive of its own; the program folder lies elsewhere.
    const char* home = std::getenv("HOME");
    // The test needs two drives, so it is skipped when HOME is unset, is no folder or is the root,
    // or when the program folder's path begins with it.
    if (home == nullptr || !std::filesystem::is_directory(home) || std::string(home) == "/" ||
        folder_.path().rfind(home, 0) == 0)
        GTEST_SKIP() << "no home drive apart from the program folder";
    // mkdtemp writes the real name over the six X, so the string must be writable, and it holds
    // the folder's path afterwards.
    std::string pattern = std::string(home) + "/library-drive-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::string away = pattern;
    writePicture(away, "a.bmp", 8, 8, kRed);
    pictavo::FormMain& m = main();
    forms::sim::click(m.Command20);
    // Puts the drive list on the root first, so the button has to switch the drive as well as the
    // folder.
    m.Drive1.setDrive("/");
    state().library.gSavedDirs[2] = away;
    forms::sim::click(m.Command15);
    EXPECT_EQ(m.Dir1.Path(), away);
    EXPECT_EQ(m.File1.Path(), away);
    EXPECT_EQ(m.Drive1.Drive(), home);
    EXPECT_EQ(middleOf(m.Image8.Picture()), kRed);
    // This folder lies in the home folder, outside folder_, so the test removes it itself. The
    // EXPECT checks above carry on after a failure and still lead here.
    std::filesystem::remove_all(away);
}

} // namespace
} // namespace library_test
