/*
 * A form with a drive, a folder and a file list is built over a temporary picture folder, and the
 * lists are worked both by property and by simulated operator actions. The tests count the events
 * raised, because handlers depend on them: a real change raises its event once, while setting the
 * same value again or being refused raises none. The three lists do not know each other; a handler
 * set by the program links them, as one test shows. Lists hold what they last read, so changes on
 * disk appear after Refresh.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>

#include "platform/forms/control_impl.h"
#include "platform/forms/simulation.h"

#include "platform/forms/dir_list_box.h"
#include "platform/forms/drive_list_box.h"
#include "platform/forms/file_list_box.h"
#include "platform/forms/folder_listing.h"
#include "platform/forms/form.h"
#include "platform/forms/system.h"
#include "support/temp_folder.h"

using test_support::TempFolder;

namespace {

using Names = std::vector<std::string>;

// SetUp looks the controls up by the names given here, so both places must change together. The
// Pattern is also repeated in the test of the starting state.
forms::FormLayout libraryLayout()
{
    return forms::FormLayout{
        "FormLib",
        "Library",
        {},
        {
            {forms::Kind::DriveListBox, "Drive1", -1, "FormLib", 0, 0, 2000, 300},
            {forms::Kind::DirListBox, "Dir1", -1, "FormLib", 0, 400, 2000, 1500},
            {forms::Kind::FileListBox,
             "File1",
             -1,
             "FormLib",
             0,
             2000,
             2000,
             1500,
             "",
             {{"Pattern", "*.bmp;*.jpg;*.gif;*.dib;*.pcx;*.png;*tga;*.tif;*.ico;*.rle;*.wmf;*.cur"}}},
        },
    };
}

// A picture folder with files of several kinds and three sub-folders, and a form with the lists.
class ListBoxes : public ::testing::Test {
protected:
    // Five of the seven files match the layout's pattern, and the tests count on their order:
    // a.bmp 0, b.JPG 1, C.bmp 2, old.tga 3, oldtga 4. The sub-folders come as Alpha 0, beta 1,
    // zeta 2. Another file or folder here shifts those numbers. The three pointers belong to the
    // form.
    void SetUp() override
    {
        for (const char* name : {"b.JPG", "a.bmp", "C.bmp", "old.tga", "oldtga", "notes.txt", ".hidden.bmp"})
            pictures.write(name, "x");
        for (const char* name : {"zeta", "Alpha", "beta"})
            std::filesystem::create_directory(pictures.file(name));
        form = std::make_unique<forms::Form>(libraryLayout());
        File1 = &form->control<forms::FileListBox>("File1");
        Dir1 = &form->control<forms::DirListBox>("Dir1");
        Drive1 = &form->control<forms::DriveListBox>("Drive1");
    }

    // Runs the step and expects it to throw a forms::Error with this number. A step that does not
    // throw is reported as a failure and gives 0; an exception of another type passes through to
    // the test.
    int expectError(int number, const std::function<void()>& step)
    {
        try {
            step();
        } catch (const forms::Error& e) {
            EXPECT_EQ(e.Number(), number);
            return e.Number();
        }
        ADD_FAILURE() << "no error " << number;
        return 0;
    }

    // Declared before the form so that it is destroyed after it: the lists are gone before their
    // folder object.
    TempFolder pictures;
    std::unique_ptr<forms::Form> form;
    forms::FileListBox* File1 = nullptr;
    forms::DirListBox* Dir1 = nullptr;
    forms::DriveListBox* Drive1 = nullptr;
};

// Reads the list through its public calls, in the order shown.
Names listed(const forms::FileListBox& list)
{
    Names names;
    for (int i = 0; i < list.ListCount(); ++i)
        names.push_back(list.List(i));
    return names;
}

TEST_F(ListBoxes, ListsStartInTheWorkingFolder)
{
    const std::string cwd = forms::NormalizeFolderPath(forms::CurDir());
    EXPECT_EQ(File1->Path(), cwd);
    EXPECT_EQ(Dir1->Path(), cwd);
    // The drive is worked out from the machine's own list, so the test holds wherever the working
    // folder is mounted.
    EXPECT_EQ(Drive1->Drive(), forms::DriveOfPath(forms::ListDrives(), cwd));
    EXPECT_EQ(File1->Pattern(), "*.bmp;*.jpg;*.gif;*.dib;*.pcx;*.png;*tga;*.tif;*.ico;*.rle;*.wmf;*.cur");
    EXPECT_EQ(File1->ListIndex(), -1);
    EXPECT_EQ(File1->FileName(), "");
}

TEST_F(ListBoxes, FileListFollowsPathAndPattern)
{
    int pathChanges = 0, patternChanges = 0, clicks = 0;
    File1->PathChange = [&] { ++pathChanges; };
    File1->PatternChange = [&] { ++patternChanges; };
    File1->Click = [&] { ++clicks; };

    // The closing slash is dropped, so the next setPath without it counts as the same folder and
    // raises nothing.
    File1->setPath(pictures.path() + "/");
    EXPECT_EQ(File1->Path(), pictures.path());
    EXPECT_EQ(listed(*File1), (Names{"a.bmp", "b.JPG", "C.bmp", "old.tga", "oldtga"}));
    File1->setPath(pictures.path()); // the same folder: nothing happens
    EXPECT_EQ(pathChanges, 1);

    File1->setListIndex(1);
    File1->setPattern("*.bmp");
    EXPECT_EQ(patternChanges, 1);
    EXPECT_EQ(listed(*File1), (Names{"a.bmp", "C.bmp"}));
    EXPECT_EQ(File1->ListIndex(), -1); // a new list has no highlight
    File1->setPattern("*.bmp");
    EXPECT_EQ(patternChanges, 1);
    File1->setPattern("*.gif");
    EXPECT_EQ(File1->ListCount(), 0);
    // Reading past the end gives empty text, whereas setting such an index raises an error.
    EXPECT_EQ(File1->List(0), "");
    // The one click comes from setListIndex(1). Losing the highlight through a new pattern does
    // not count as a click.
    EXPECT_EQ(clicks, 1);
}

TEST_F(ListBoxes, FileListRefusesAFolderThatIsNotThere)
{
    File1->setPath(pictures.path());
    int pathChanges = 0;
    File1->PathChange = [&] { ++pathChanges; };
    // This folder was not made. The error must come before anything changes, so path, list and
    // event count stay as they were.
    expectError(forms::errPathNotFound, [&] { File1->setPath(pictures.file("AutoSave")); });
    EXPECT_EQ(File1->Path(), pictures.path());
    EXPECT_EQ(File1->ListCount(), 5);
    EXPECT_EQ(pathChanges, 0);
}

TEST_F(ListBoxes, FileListIndexOutsideTheListIsRefused)
{
    File1->setPath(pictures.path());
    int clicks = 0;
    File1->Click = [&] { ++clicks; };
    File1->setListIndex(4);
    EXPECT_EQ(File1->FileName(), "oldtga");
    // -2 and 5 lie just outside the allowed range, which runs from -1, no highlight, to 4, the
    // last of five files.
    for (int wrong : {-2, 5, 100}) {
        expectError(forms::errInvalidPropertyValue, [&] { File1->setListIndex(wrong); });
        EXPECT_EQ(File1->ListIndex(), 4) << wrong;
    }
    File1->setListIndex(4);
    EXPECT_EQ(clicks, 1); // only real changes click
    // Taking the highlight away is a real change as well, so it raises the second click.
    File1->setListIndex(-1);
    EXPECT_EQ(File1->FileName(), "");
    EXPECT_EQ(clicks, 2);

    File1->setPattern("*.gif");
    // In an empty list even 0 is out of range; -1 is all that is left.
    expectError(forms::errInvalidPropertyValue, [&] { File1->setListIndex(0); });
    EXPECT_EQ(File1->ListIndex(), -1);
}

TEST_F(ListBoxes, ClickMayMoveTheHighlightAgain)
{
    File1->setPath(pictures.path());
    std::vector<int> seen;
    // Setting 0 calls this handler, which sets 2 and so calls itself once more before returning.
    // The new index must be in place before Click is raised, and the outer call must not put 0
    // back afterwards.
    File1->Click = [&] {
        seen.push_back(File1->ListIndex());
        if (File1->ListIndex() == 0)
            File1->setListIndex(2); // re-entrant, as handlers do
    };
    File1->setListIndex(0);
    EXPECT_EQ(seen, (std::vector<int>{0, 2}));
    EXPECT_EQ(File1->FileName(), "C.bmp");
}

TEST_F(ListBoxes, RefreshKeepsTheHighlightedFileWhileItIsListed)
{
    File1->setPath(pictures.path());
    File1->setListIndex(1); // b.JPG
    int clicks = 0;
    File1->Click = [&] { ++clicks; };

    // Sorts ahead of a.bmp and moves b.JPG from 1 to 2. The highlight must follow the name, not
    // the number.
    pictures.write("0first.bmp", "x");
    File1->Refresh();
    EXPECT_EQ(File1->ListCount(), 6);
    EXPECT_EQ(File1->FileName(), "b.JPG");
    EXPECT_EQ(File1->ListIndex(), 2);

    // The auto-save pruning: the first file in name order goes, then the list is read again.
    File1->setListIndex(0);
    ASSERT_TRUE(forms::Kill(File1->Path() + "/" + File1->FileName()));
    File1->Refresh();
    EXPECT_EQ(File1->ListCount(), 5);
    // The highlighted file is gone, so nothing is highlighted. The highlight does not slide on to
    // a.bmp, which has taken over row 0.
    EXPECT_EQ(File1->ListIndex(), -1);
    EXPECT_EQ(File1->List(0), "a.bmp");
    EXPECT_EQ(clicks, 1); // Refresh itself raises nothing
}

TEST_F(ListBoxes, OperatorChoosesAndDoubleClicksAFile)
{
    File1->setPath(pictures.path());
    int clicks = 0, doubles = 0;
    File1->Click = [&] { ++clicks; };
    File1->DblClick = [&] { ++doubles; };
    forms::sim::chooseItem(*File1, 3);
    EXPECT_EQ(File1->FileName(), "old.tga");
    // The row is already highlighted by the choice above, so the double click raises DblClick but
    // no second Click.
    forms::sim::dblClickItem(*File1, 3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(File1->ListIndex(), 3);
}

TEST_F(ListBoxes, AClickGivesTheFocusOnceThePressHasMovedTheHighlight)
{
    File1->setPath(pictures.path());
    form->Show();
    // Focus events need an active window, and a test run has no operator to activate one.
    QApplication::setActiveWindow(File1->impl().widget()->window());
    std::string trace;
    File1->MouseDown = [&](int, int, float, float) { trace += "down "; };
    File1->Click = [&] { trace += "click "; };
    File1->GotFocus = [&] { trace += "focus(" + File1->FileName() + ") "; };
    File1->MouseUp = [&](int, int, float, float) { trace += "up"; };
    auto* widget = qobject_cast<QListWidget*>(File1->impl().widget());
    // The row's rectangle is given in the coordinates of the scrolled viewport. It is moved to
    // those of the whole widget, then to the control's own scale, which the simulated mouse
    // expects.
    const QPoint row = widget->viewport()->mapTo(widget, widget->visualItemRect(widget->item(2)).center());
    const QPointF at = File1->impl().toOwnScale(QPointF(row));
    forms::sim::mouseDown(*File1, 1, 0, static_cast<float>(at.x()), static_cast<float>(at.y()));
    forms::sim::mouseUp(*File1, 1, 0, static_cast<float>(at.x()), static_cast<float>(at.y()));
    // The highlight has moved before the focus arrives, so a GotFocus handler can already read the
    // new FileName. All of it happens on the press, ahead of the release.
    EXPECT_EQ(trace, "down click focus(C.bmp) up");
}

TEST_F(ListBoxes, FolderListShowsTheFoldersAboveAndBelow)
{
    int changes = 0;
    Dir1->Change = [&] { ++changes; };
    Dir1->setPath(pictures.path() + "//./");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Dir1->Path(), pictures.path());
    // Sub-folders count up from 0. Negative indexes climb: -1 is the folder itself, -2 its parent,
    // and so on up to the root.
    EXPECT_EQ(Dir1->ListCount(), 3);
    EXPECT_EQ(Dir1->List(0), pictures.file("Alpha"));
    EXPECT_EQ(Dir1->List(1), pictures.file("beta"));
    EXPECT_EQ(Dir1->List(2), pictures.file("zeta"));
    EXPECT_EQ(Dir1->List(3), "");
    EXPECT_EQ(Dir1->List(-1), pictures.path());
    EXPECT_EQ(Dir1->List(-2), forms::ParentFolder(pictures.path()));
    // Counts the steps up to the root. For a path like /tmp/x the depth is 2, so -3 gives the root
    // and -4 gives empty text.
    int depth = 0;
    for (std::string f = pictures.path(); f != "/"; f = forms::ParentFolder(f))
        ++depth;
    EXPECT_EQ(Dir1->List(-(depth + 1)), "/");
    EXPECT_EQ(Dir1->List(-(depth + 2)), "");
    // After a change of path the folder itself is the highlighted row, and that row has the number
    // -1.
    EXPECT_EQ(Dir1->ListIndex(), -1);

    Dir1->setPath(pictures.path());
    EXPECT_EQ(changes, 1);
    Dir1->setPath("/");
    EXPECT_EQ(Dir1->Path(), "/"); // the root is the one path that ends with "/"
    // The root has no parent, so the climb ends at -1 here.
    EXPECT_EQ(Dir1->List(-2), "");
}

TEST_F(ListBoxes, FolderListRefusesAMissingFolderAndBadIndexes)
{
    Dir1->setPath(pictures.path());
    int changes = 0, clicks = 0;
    Dir1->Change = [&] { ++changes; };
    Dir1->Click = [&] { ++clicks; };
    expectError(forms::errPathNotFound, [&] { Dir1->setPath(pictures.file("nope")); });
    // The path exists but is a file, and it is refused with the same error as a missing one.
    expectError(forms::errPathNotFound, [&] { Dir1->setPath(pictures.file("a.bmp")); });
    EXPECT_EQ(Dir1->Path(), pictures.path());

    Dir1->setListIndex(-2); // the parent is highlighted, the folder stays
    EXPECT_EQ(Dir1->Path(), pictures.path());
    EXPECT_EQ(Dir1->ListIndex(), -2);
    // With three sub-folders the last index is 2, so 3 is just past the end; -1000 lies far above
    // the root.
    expectError(forms::errInvalidPropertyValue, [&] { Dir1->setListIndex(3); });
    expectError(forms::errInvalidPropertyValue, [&] { Dir1->setListIndex(-1000); });
    EXPECT_EQ(Dir1->ListIndex(), -2);
    // Moving the highlight raises Click but not Change, which belongs to a new path. The refused
    // calls raise neither, so one click is all.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ListBoxes, OperatorOpensAFolderAndTheFileListFollows)
{
    // The program's wiring: the folder list moves the file list.
    Dir1->Change = [&] { File1->setPath(Dir1->Path()); };
    std::filesystem::create_directory(pictures.file("beta/deeper"));
    pictures.write("beta/x.png", "x");

    Dir1->setPath(pictures.path());
    EXPECT_EQ(File1->Path(), pictures.path());
    // Row 1 is beta. Opening it sets the path, whose Change handler moves the file list before
    // this call returns.
    forms::sim::openFolder(*Dir1, 1);
    EXPECT_EQ(Dir1->Path(), pictures.file("beta"));
    EXPECT_EQ(File1->Path(), pictures.file("beta"));
    EXPECT_EQ(listed(*File1), Names{"x.png"});
    // The one entry is deeper, made at the start of the test.
    EXPECT_EQ(Dir1->ListCount(), 1);

    forms::sim::openFolder(*Dir1, -2); // back up to the parent
    EXPECT_EQ(Dir1->Path(), pictures.path());

    Dir1->Refresh(); // a new sub-folder shows after a refresh
    std::filesystem::create_directory(pictures.file("gamma"));
    // The folder is already on disk, but the list still holds what it read at the last Refresh.
    EXPECT_EQ(Dir1->ListCount(), 3);
    Dir1->Refresh();
    EXPECT_EQ(Dir1->ListCount(), 4);
    // gamma takes the place between beta and zeta, so zeta moves on to 3.
    EXPECT_EQ(Dir1->List(2), pictures.file("gamma"));
}

TEST_F(ListBoxes, DriveListTakesTheDriveOfAPath)
{
    EXPECT_EQ(Drive1->List(0), "/");
    EXPECT_GE(Drive1->ListCount(), 1);
    // Brings the list to a known drive before the counter is attached, so this step is not
    // counted.
    Drive1->setDrive("/");
    int changes = 0;
    Drive1->Change = [&] { ++changes; };
    Drive1->setDrive("/usr/share"); // a folder gives its drive
    EXPECT_EQ(Drive1->Drive(), forms::DriveOfPath(forms::ListDrives(), "/usr/share"));
    EXPECT_EQ(Drive1->ListIndex(), 0);
    // The count itself is one past the last index, whatever drives the machine has.
    expectError(forms::errInvalidPropertyValue, [&] { Drive1->setListIndex(Drive1->ListCount()); });
    // A machine may have no drive besides the root; choosing another one is then left out.
    if (Drive1->ListCount() > 1) {
        forms::sim::chooseItem(*Drive1, 1);
        EXPECT_EQ(Drive1->Drive(), Drive1->List(1));
        EXPECT_EQ(Drive1->ListIndex(), 1);
        // One change in all: the earlier setDrive with a folder on the current drive raised
        // nothing.
        EXPECT_EQ(changes, 1);
        Drive1->setListIndex(0);
        EXPECT_EQ(changes, 2);
    }
    EXPECT_EQ(Drive1->Drive(), "/");
}

} // namespace
