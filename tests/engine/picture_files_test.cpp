// The auto-save of a kept reception with its pruning, and TX to FTP.

#include "engine_fixture.h"

#include <filesystem>

#include "engine/engine_values.h"
#include "platform/forms/atomic_file.h"
#include "support/unwritable_folder.h"

namespace engine_test {
namespace {

// Checks what becomes of a picture the pump keeps: its auto-saved file, the pruning to
// gAutoSaveMax, the messages on failure, the RX history and the thumbnail strip; and the storing
// of the canvas in the FTP folder through Command26. A test arranges the folder and the global
// state first, then receivePicture plays one reception through two ticks. The file checks use ours
// where other files may lie in the folder, and TxToFtp builds on the same set-up.
class PictureFiles : public EngineFixture {
protected:
    void SetUp() override
    {
        scriptEngine();
        ASSERT_TRUE(start());
        autoSave = folder.path() + "/AutoSave/";
        std::filesystem::create_directories(autoSave);
        state.engine.gAutoSaveDir = autoSave;
        form.Check8.setValue(1);
        script->setAnswer("hvxGetMode", 0);
    }
    // A reception of a whole picture that the pump keeps.
    void receivePicture()
    {
        tick(0x06);
        // 256 is the full height of the picture, so the reception that the second tick ends counts
        // as whole. The answer is queued anew for each reception.
        script->queueAnswer("hvxGetPos:0", 256);
        tick(0x20);
    }
    // Filters with the program's own name test, so a foreign file in the folder does not disturb
    // the counts.
    std::vector<std::string> ours() const
    {
        std::vector<std::string> names;
        for (const std::string& n : filesOf(autoSave))
            if (pictavo::IsAutoSaveName(n))
                names.push_back(n);
        return names;
    }
    std::string autoSave;
};

TEST_F(PictureFiles, AKeptPictureIsStoredAsAJpegNamedByTheMoment)
{
    const std::time_t before = std::time(nullptr);
    receivePicture();
    const std::vector<std::string> files = filesOf(autoSave);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(pictavo::IsAutoSaveName(files[0])) << files[0];
    std::tm local{};
    localtime_r(&before, &local);
    // Same day at least; the seconds may have moved on.
    EXPECT_EQ(files[0].substr(0, 6), pictavo::TimeStampName(local).substr(0, 6));
    const forms::Picture stored = forms::LoadPicture(autoSave + files[0]);
    EXPECT_EQ(stored.pixelWidth(), 320);
    EXPECT_EQ(stored.pixelHeight(), 256);
}

TEST_F(PictureFiles, TwoPicturesInOneSecondKeepBothFiles)
{
    receivePicture();
    const std::string first = filesOf(autoSave).at(0);
    // The same second again, whatever the clock says now.
    std::filesystem::rename(autoSave + first, autoSave + "020816143005.jpg");
    // The plain name is taken, so FreeAutoSaveName gives the one with "_2"; touch then makes that
    // file.
    touch(autoSave + pictavo::FreeAutoSaveName(autoSave, "020816143005"));
    EXPECT_EQ(filesOf(autoSave), (std::vector<std::string>{"020816143005.jpg", "020816143005_2.jpg"}));
    receivePicture();
    receivePicture();
    // Two files and two receptions, which may well fall in the same second: four names mean that
    // none was overwritten.
    EXPECT_EQ(ours().size(), 4u);
}

TEST_F(PictureFiles, PruningDeletesTheOldestAutoSaveNameAtTheMaximumPlusOne)
{
    // This date is the lowest there is, so both names sort before those of the pictures received
    // below.
    for (const char* name : {"010101000000.jpg", "010101000001.jpg"})
        touch(autoSave + name);
    state.engine.gAutoSaveMax = 3;
    receivePicture(); // three pictures: the maximum, nothing deleted
    EXPECT_EQ(ours().size(), 3u);
    EXPECT_TRUE(std::filesystem::exists(autoSave + "010101000000.jpg"));
    receivePicture(); // four: the first in name order goes
    EXPECT_EQ(ours().size(), 3u);
    EXPECT_FALSE(std::filesystem::exists(autoSave + "010101000000.jpg"));
    EXPECT_TRUE(std::filesystem::exists(autoSave + "010101000001.jpg"));
}

TEST_F(PictureFiles, PicturesOfOneSecondArePrunedInTheOrderTheyWereWritten)
{
    // Ten and more in one second: "_10" sorts before "_2" by name, but was written after "_9".
    std::vector<std::string> written = {"010101000000.jpg"};
    for (int n = 2; n <= 11; ++n)
        written.push_back("010101000000_" + std::to_string(n) + ".jpg");
    for (const std::string& name : written)
        touch(autoSave + name);
    // Eleven files stand at the maximum, so each reception makes twelve and one has to go.
    state.engine.gAutoSaveMax = 11;
    for (std::size_t pruned = 1; pruned <= 3; ++pruned) {
        receivePicture();
        // After round 2 the plain name and "_2" are gone, while "_10", at index 9, is still there.
        // Plain name order would have taken "_10" second.
        for (std::size_t i = 0; i < written.size(); ++i)
            EXPECT_EQ(std::filesystem::exists(autoSave + written[i]), i >= pruned) << written[i];
    }
    // The next picture of that second goes past the highest number, not into the gap of one pruned.
    EXPECT_EQ(pictavo::FreeAutoSaveName(autoSave, "010101000000"), "010101000000_12.jpg");
}

TEST_F(PictureFiles, AForeignFileIsNeverDeletedNorCounted)
{
    // "!" and "0-" sort before "010101", so pruning by name alone would delete the foreign files
    // first.
    for (const char* name : {"!readme.jpg", "0-notes.txt", "010101000000.jpg"})
        touch(autoSave + name);
    state.engine.gAutoSaveMax = 1;
    receivePicture();
    EXPECT_TRUE(std::filesystem::exists(autoSave + "!readme.jpg"));
    EXPECT_TRUE(std::filesystem::exists(autoSave + "0-notes.txt"));
    EXPECT_FALSE(std::filesystem::exists(autoSave + "010101000000.jpg"));
    EXPECT_EQ(ours().size(), 1u);
}

TEST_F(PictureFiles, AMaximumBelowOneNeverPrunes)
{
    touch(autoSave + "010101000000.jpg");
    // 0 means no limit here: the old file and the new one both stay.
    state.engine.gAutoSaveMax = 0;
    receivePicture();
    EXPECT_EQ(ours().size(), 2u);
}

TEST_F(PictureFiles, AMissingFolderIsMadeAgainAndAFolderThatCannotBeMadeIsReportedOnce)
{
    std::filesystem::remove_all(autoSave);
    receivePicture();
    EXPECT_EQ(ours().size(), 1u);
    EXPECT_TRUE(prompts().empty());

    // A plain file stands where the parent folder would have to be, so creating the folder fails
    // whatever the permissions are.
    touch(folder.file("blocker"));
    state.engine.gAutoSaveDir = folder.file("blocker") + "/AutoSave/";
    receivePicture();
    receivePicture();
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_NE(prompts()[0].find("cannot be created"), std::string::npos);
}

// A full disk or a folder that takes nothing: the operator is told once per cause, every picture
// still goes into the RX history, and each next picture is tried again, so once there is room again
// it is stored.
TEST_F(PictureFiles, AutoSaveFailSaidOncePerCauseAndTriedAgain)
{
    // Whether the picture received went into the RX history.
    auto receiveKept = [&] {
        // Keeping a picture moves the history on by one: what was in Image12 must be in Image17
        // afterwards, with a different picture in Image12.
        const forms::Picture newest = form.Image12.Picture();
        receivePicture();
        return form.Image12.Picture() && !form.Image12.Picture().sameAs(newest) &&
               form.Image17.Picture().sameAs(newest);
    };
    forms::SimulateFreeDiskSpace(0);
    for (int picture = 0; picture < 3; ++picture)
        EXPECT_TRUE(receiveKept()) << "in the RX history all the same";
    // The simulation is ended before the ASSERT, which could leave the test early with the disk
    // still full.
    forms::SimulateFreeDiskSpace(std::nullopt);
    EXPECT_TRUE(ours().empty());
    ASSERT_EQ(prompts().size(), 1u) << "once for a full disk, however many pictures";
    for (const char* said : {"could not be auto-saved", "No space left on device", "RX history", "tried again"})
        EXPECT_NE(prompts()[0].find(said), std::string::npos) << said << " in " << prompts()[0];

    EXPECT_TRUE(receiveKept());
    EXPECT_EQ(ours().size(), 1u) << "the next picture is stored once there is room";
    // The picture that was stored brings no message of its own.
    EXPECT_EQ(prompts().size(), 1u);

    {
        // The folder refuses files during this block only. Two receptions fail in it, and one
        // message is expected for both.
        test_support::UnwritableFolder unwritable(autoSave);
        EXPECT_TRUE(receiveKept());
        EXPECT_TRUE(receiveKept());
    }
    ASSERT_EQ(prompts().size(), 2u) << "another cause is told";
    EXPECT_NE(prompts()[1].find("Permission denied"), std::string::npos) << prompts()[1];
    forms::SimulateFreeDiskSpace(0);
    EXPECT_TRUE(receiveKept());
    forms::SimulateFreeDiskSpace(std::nullopt);
    // The full disk was already told at the start, but a success and another cause came between,
    // so it counts as new. One prompt for each change of cause makes three.
    EXPECT_EQ(prompts().size(), 3u) << "a full disk again after the folder's refusal is told again";
    // Still the one file stored when there was room; the three receptions after it failed.
    EXPECT_EQ(ours().size(), 1u);
}

TEST_F(PictureFiles, TheRxStripShowsTheNewPictureOnlyOnItsNewestPageOrWhenAsked)
{
    struct Case {
        forms::Colour text7; // the RX view is shown while it is green
        int page;
        int showNewest;
        bool reloaded; // the strip's top box shows the new picture
        int pageAfter;
    };
    // Reloading needs the green RX view and page 1. On page 2 without showNewest nothing moves; in
    // the 0x8080 view showNewest sets the page from 2 to 1, yet the strip keeps its pictures.
    const Case cases[] = {
        {0xFF00, 1, 0, true, 1},  {0xFF00, 2, 0, false, 2},
        {0x8080, 1, 0, false, 1}, {0x8080, 2, 1, false, 1}, // the page is set back; the saved view stays
        {0xFF00, 1, 1, true, 1},
    };
    // Put into the top box before each case; if it is still there afterwards, the strip was not
    // reloaded.
    const forms::Picture marker = forms::Picture::create(10, 10, 0x123456);
    for (const Case& c : cases) {
        form.Text7.setBackColor(c.text7);
        form.Text7.setText(c.text7 == 0xFF00 ? std::to_string(c.page) : "R");
        // The range is set before the value so that page 2 fits into it.
        form.HScroll3.setMax(5);
        form.HScroll3.setValue(c.page);
        form.Image2.setPicture(marker);
        state.engine.gRxShowNewest = c.showNewest;
        receivePicture();
        const forms::Picture top = form.Image2.Picture();
        EXPECT_EQ(!top.sameAs(marker), c.reloaded) << c.text7 << " page " << c.page;
        if (c.reloaded) {
            EXPECT_EQ(top.pixelWidth(), 320);
            // The last name is the newest: the cases receive five pictures, so a suffix within one
            // second stays at one digit and name order is writing order.
            EXPECT_EQ(state.library.gRxThumbPaths[1], autoSave + ours().back());
        }
        EXPECT_EQ(form.HScroll3.Value(), c.pageAfter) << c.text7 << " page " << c.page;
    }
}

TEST_F(PictureFiles, AutoSaveUntickedWritesNothing)
{
    form.Check8.setValue(0);
    // The strip is put on its newest page, where a stored picture would show, so the empty Image2
    // is due to the unticked box.
    form.Text7.setBackColor(0xFF00);
    form.Text7.setText("1");
    receivePicture();
    EXPECT_TRUE(filesOf(autoSave).empty());
    EXPECT_FALSE(form.Image2.Picture());
}

class TxToFtp : public PictureFiles {};

TEST_F(TxToFtp, LeftButtonStoresTheCanvasInTheFtpFolder)
{
    const std::string ftp = folder.path() + "/ftp";
    std::filesystem::create_directories(ftp);
    state.engine.gFtpDir = ftp; // without the trailing separator
    forms::sim::mouseDown(form.Command26, 1, 0, 0, 0);
    // The click adds the separator and keeps it in the global state, while Dir1 and File1 get the
    // path without it.
    EXPECT_EQ(state.engine.gFtpDir, ftp + "/");
    ASSERT_EQ(filesOf(ftp).size(), 1u);
    EXPECT_TRUE(pictavo::IsAutoSaveName(filesOf(ftp)[0]));
    EXPECT_EQ(form.Dir1.Path(), ftp);
    EXPECT_EQ(form.File1.Path(), ftp);
    EXPECT_TRUE(prompts().empty());
}

TEST_F(TxToFtp, FoldersThatAreNotThereAreRefused)
{
    struct Case {
        const char* name;
        int button;
        std::string ftp;    // gFtpDir before
        std::string answer; // typed, or "" for Cancel
        std::vector<std::string> prompts;
    };
    const std::string missing = folder.path() + "/nowhere";
    // Button 1 uses gFtpDir as it stands; button 2 asks for a folder first. Cancel ends without a
    // second message, a missing folder is refused.
    const Case cases[] = {
        {"left, empty", 1, "", "", {"No Directory Defined, create and try again"}},
        {"left, missing", 1, missing, "", {"No Directory Defined, create and try again"}},
        {"right, cancel", 2, "", "", {"Type FTP Directory"}},
        {"right, missing", 2, "", missing, {"Type FTP Directory", "No such Directory, create and try again"}},
    };
    for (const Case& c : cases) {
        dialogs->clear();
        state.engine.gFtpDir = c.ftp;
        // The reply has to be ready before the mouse press, because the input box opens while that
        // press is handled.
        if (c.button == 2) {
            if (c.answer.empty())
                dialogs->cancelInputBox();
            else
                dialogs->answerInputBox(c.answer);
        }
        forms::sim::mouseDown(form.Command26, c.button, 0, 0, 0);
        EXPECT_EQ(prompts(), c.prompts) << c.name;
        // Unlike the auto-save folder, a missing FTP folder is not created.
        EXPECT_FALSE(std::filesystem::exists(missing)) << c.name;
    }
    // A refused folder stays for the next left click, which refuses it too.
    EXPECT_EQ(state.engine.gFtpDir, missing + "/");
}

TEST_F(TxToFtp, TheRootAndAnotherSpellingOfTheFolderAreAccepted)
{
    const std::string ftp = folder.path() + "/ftp";
    std::filesystem::create_directories(ftp);
    // The doubled separator and the step through ".." still lead to the existing folder, so the
    // question is the only prompt.
    dialogs->answerInputBox(folder.path() + "//ftp/../ftp");
    forms::sim::mouseDown(form.Command26, 2, 0, 0, 0);
    EXPECT_EQ(prompts(), std::vector<std::string>{"Type FTP Directory"});
    dialogs->answerInputBox("/");
    forms::sim::mouseDown(form.Command26, 2, 0, 0, 0);
    // The second prompt is the second question, not a refusal.
    EXPECT_EQ(prompts().size(), 2u);
    // The root already ends in a separator, so none is added: "/" and not "//".
    EXPECT_EQ(state.engine.gFtpDir, "/");
}

} // namespace
} // namespace engine_test
