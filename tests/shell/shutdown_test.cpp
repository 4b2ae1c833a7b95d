// Shutdown: the refused close while the large panel is shown, the engine deleted before the wait,
// and files that are replaced whole or not at all.

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "common/tool_colours.h"
#include "platform/forms/atomic_file.h"
#include "platform/forms/simulation.h"
#include "station_fixture.h"
#include "support/special_files.h"
#include "support/temp_folder.h"
#include "support/unwritable_folder.h"

namespace shell_test {
namespace {

class ShutdownTest : public StationFixture {};

TEST_F(ShutdownTest, CloseWhileTheLargePanelIsShownOnlyReturnsToTheNormalView)
{
    auto s = startStation();
    pictavo::FormMain& m = s->main;
    m.Picture20.setVisible(true);
    s->state.engine.gLargeRxView = 1;
    for (forms::CommandButton* b :
         {&m.Command11, &m.Command26, &m.Command45, &m.Command7, &m.Command1, &m.Command3, &m.Command48})
        b->setVisible(false);
    m.Command3.setEnabled(false);

    EXPECT_FALSE(s->close());
    EXPECT_TRUE(m.Loaded());
    EXPECT_FALSE(m.Picture20.Visible());
    EXPECT_EQ(s->state.engine.gLargeRxView, 0);
    EXPECT_TRUE(m.Command3.Enabled());
    for (forms::CommandButton* b :
         {&m.Command11, &m.Command26, &m.Command45, &m.Command7, &m.Command1, &m.Command3, &m.Command48})
        EXPECT_TRUE(b->Visible()) << b->Name();
    EXPECT_TRUE(engine_->calls("hvxDelete()").empty());
    EXPECT_FALSE(exists("restorePTVO"));

    // Exit from the menu now closes.
    forms::sim::chooseMenu(m.exits);
    EXPECT_FALSE(m.Loaded());
    EXPECT_TRUE(exists("restorePTVO"));
}

TEST_F(ShutdownTest, EngineIsDeletedAndTheWaitCallsItNoMore)
{
    auto s = startStation(15, 2000);
    pictavo::FormMain& m = s->main;
    int ranDuringWait = 0;
    bool pumpRunningDuringWait = false;
    bool stillOpenAfterSecondClose = true;
    bool forceRxShown = false;
    // During the wait the operator presses the engine keys and the pump's interval comes round.
    m.Timer2.setInterval(300);
    m.Timer2.TimerEvent = [&] {
        ++ranDuringWait;
        pumpRunningDuringWait |= m.Timer1.Enabled();
        int key = 116;
        m.Command7.setBackColor(pictavo::ColourIdle);
        for (int code : {116, 117, 120}) {
            key = code;
            m.KeyDown(key, 0);
        }
        forceRxShown = m.Command7.BackColor() == static_cast<forms::Colour>(pictavo::ColourRxOn);
        m.Timer1.fire();
        forms::sim::chooseMenu(m.about);
        // A second close inside the wait is refused; the first one goes on.
        forms::sim::chooseMenu(m.exits);
        stillOpenAfterSecondClose &= m.Loaded();
    };
    m.Timer2.setEnabled(true);
    const std::size_t jobsBefore = engine_->calls("hvxDoJob(").size();
    const auto began = std::chrono::steady_clock::now();
    ASSERT_TRUE(s->close());
    const auto waited = std::chrono::steady_clock::now() - began;

    EXPECT_GE(waited, std::chrono::milliseconds(2000));
    EXPECT_GT(ranDuringWait, 0);
    EXPECT_FALSE(pumpRunningDuringWait);
    EXPECT_TRUE(stillOpenAfterSecondClose);
    EXPECT_EQ(engine_->calls("hvxDoJob(").size(), jobsBefore);
    const std::vector<std::string> afterDelete = engineCallsSince("hvxDelete()");
    const pictavo::EngineState& e = s->state.engine;
    EXPECT_FALSE(e.engineExists);
    ASSERT_EQ(afterDelete.size(), 5u) << "only the five pictures are freed";
    for (const std::string& call : afterDelete)
        EXPECT_EQ(call.rfind("hvxDeleteDIB(", 0), 0u) << call;
    // About still names the engine's version, without asking the deleted engine.
    ASSERT_FALSE(dialogs_->records().empty());
    EXPECT_TRUE(dialogs_->records().back().title.starts_with(
        "Pictavo+    16/AUG/2002   Halvex Engine Version:  1.05 scripted"));
    // The keys still reached their handlers, which found no engine: Force RX only shows itself on.
    EXPECT_TRUE(forceRxShown);
}

// The session's files are on disk before the engine is deleted: an engine whose sound device
// hangs or crashes its close loses none of them.
TEST_F(ShutdownTest, DeviceVanishCloseTheKeptFilesAreWrittenBeforeTheEngineIsDeleted)
{
    writeFile("messages", "first run\r\n");
    runOnceAndClose();
    TempFolder atDelete("shell-test-at-delete");
    engine_->clearCalls();
    engine_->setText("hvxDelete:folder", folder_.path());
    engine_->setText("hvxDelete:snapshot", atDelete.path());
    auto s = startStation();
    s->main.Text2.setText("second run");
    s->main.Picture1.setAutoRedraw(true);
    s->main.Picture1.Line(0, 0, 100, 100, 0xFF0000, forms::LineBox::BF);
    ASSERT_TRUE(s->close());
    ASSERT_EQ(engine_->calls("hvxDelete(").size(), 1u);
    for (const char* name : {"restorePTVO", "messages", "LastTXImage.bmp", "JustText21.bmp"}) {
        const auto written = contents(name);
        ASSERT_TRUE(written) << name;
        std::ifstream in(atDelete.path() + "/" + name, std::ios::binary);
        const std::string seen((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(seen, *written) << name << " as the engine was deleted";
    }
    EXPECT_NE(contents("messages")->find("second run"), std::string::npos);
}

// Writes that fail part way (a full disk) leave every file of the previous run whole.
TEST_F(ShutdownTest, FailedWritesLeaveThePreviousFilesWhole)
{
    writeFile("messages", "first run\r\n");
    runOnceAndClose();
    const auto oldState = contents("restorePTVO");
    const auto oldMessages = contents("messages");
    const auto oldCanvas = contents("JustText21.bmp");
    const auto oldLastTx = contents("LastTXImage.bmp");
    ASSERT_TRUE(oldState && oldMessages && oldCanvas && oldLastTx);

    auto s = startStation();
    s->main.Text2.setText(std::string(200, 'm'));
    s->main.Text9.setText("70CM");
    s->state.logbook.gSettings[3] = "70CM";
    s->main.Picture1.setAutoRedraw(true);
    s->main.Picture1.Line(0, 0, 100, 100, 0xFF0000, forms::LineBox::BF);

    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit tiny = old;
    tiny.rlim_cur = 64;
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool closed = s->close();
    setrlimit(RLIMIT_FSIZE, &old);

    EXPECT_TRUE(closed);
    EXPECT_EQ(contents("restorePTVO"), oldState);
    EXPECT_EQ(contents("messages"), oldMessages);
    EXPECT_EQ(contents("JustText21.bmp"), oldCanvas);
    EXPECT_EQ(contents("LastTXImage.bmp"), oldLastTx);
}

// A program folder nothing can be written into: the operator is told once at the start, the program
// runs on, and the close says what could not be saved; the previous run's files stay whole.
TEST_F(ShutdownTest, AnUnwritableProgramFolderIsToldAtTheStartAndAtTheClose)
{
    writeFile("messages", "first run\r\n");
    runOnceAndClose();
    EXPECT_TRUE(dialogs_->records().empty()) << "a writable folder is not mentioned";
    std::vector<std::pair<std::string, std::optional<std::string>>> before;
    for (const std::string& name : folder_.names())
        before.emplace_back(name, contents(name));

    bool savedEverything = true;
    {
        test_support::UnwritableFolder unwritable(folder_.path());
        auto s = startStation();
        ASSERT_FALSE(s->shell.ended());
        ASSERT_EQ(dialogs_->records().size(), 1u);
        const auto& atStart = dialogs_->records()[0];
        EXPECT_EQ(atStart.title, pictavo::kFolderNotWritableTitle);
        EXPECT_NE(atStart.prompt.find(folder_.path()), std::string::npos) << atStart.prompt;
        EXPECT_NE(atStart.prompt.find("cannot be saved"), std::string::npos) << atStart.prompt;

        s->main.Text2.setText("second run");
        EXPECT_TRUE(s->close());
        savedEverything = s->shell.savedEverything();
    }
    ASSERT_EQ(dialogs_->records().size(), 2u);
    const auto& atClose = dialogs_->records()[1];
    EXPECT_EQ(atClose.title, pictavo::kFolderNotWritableTitle);
    for (const char* named : {"LastTXImage.bmp", "messages", "restorePTVO", "stored pictures", "are lost"})
        EXPECT_NE(atClose.prompt.find(named), std::string::npos) << named << " in " << atClose.prompt;
    EXPECT_FALSE(savedEverything);
    for (const auto& [name, content] : before)
        EXPECT_EQ(contents(name), content) << name;
    EXPECT_EQ(folder_.names().size(), before.size());
}

// A valid one-bit BMP of width x height, all black.
std::string blackBmp(int width, int height)
{
    const int rowBytes = (width + 31) / 32 * 4;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(rowBytes) * static_cast<std::uint32_t>(height);
    std::string bmp = "BM";
    auto put = [&bmp](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            bmp += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    put(62 + dataBytes, 4);
    put(0, 4);
    put(62, 4);
    put(40, 4);
    put(static_cast<std::uint32_t>(width), 4);
    put(static_cast<std::uint32_t>(height), 4);
    put(1, 2);
    put(1, 2);
    put(0, 4);
    put(dataBytes, 4);
    put(2835, 4);
    put(2835, 4);
    put(2, 4);
    put(0, 4);
    put(0x000000, 4);
    put(0xFFFFFF, 4);
    bmp.append(dataBytes, '\0');
    return bmp;
}

// A last transmit picture that cannot be shown is not replaced at the close by the blank canvas
// shown instead: too large for the canvas's loader, or cut off (which would show as black).
TEST_F(ShutdownTest, ALastTransmitPictureThatCannotBeShownIsKept)
{
    const std::string whole = blackBmp(320, 256);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"larger than any picture loaded", blackBmp(9000, 9000)},
        {"cut off", whole.substr(0, whole.size() / 2)},
    };
    for (const auto& c : cases) {
        writeFile("LastTXImage.bmp", c.bytes);
        auto s = startStation();
        EXPECT_NE(pixelOf(s->main.Picture1.Image(), 10, 250), 0u) << c.name << ": not shown as black";
        ASSERT_TRUE(s->close());
        EXPECT_TRUE(contents("LastTXImage.bmp") == c.bytes) << c.name << ": replaced";
    }
    // A picture that loads is replaced as always.
    writeFile("LastTXImage.bmp", whole);
    runOnceAndClose();
    EXPECT_FALSE(contents("LastTXImage.bmp") == whole) << "not replaced";
}

// A strip the start could not load shows a blank box; the close leaves its file as it is, as it
// leaves an unreadable last transmit picture and RX history. A strip stored anew in the slot is
// written as always.
TEST_F(ShutdownTest, KeepUnloadableStripLeavesItsFileAsItIs)
{
    const std::string whole = blackBmp(320, 32);
    writeFile("JustText22.bmp", whole.substr(0, whole.size() / 2));
    writeFile("JustText23.bmp", "not a picture at all");
    writeFile("JustText24.bmp", "cut off, then stored anew");
    ASSERT_EQ(::mkfifo(file("JustText25.bmp").c_str(), 0644), 0);
    const test_support::FileIdentity fifo = test_support::identityOf(file("JustText25.bmp"));
    {
        auto s = startStation();
        // A strip made in the header maker over the unreadable one in slot 6.
        forms::sim::chooseMenu(s->main.makeheader);
        s->main.Picture1.setPicture(forms::Picture::create(320, 256, 0x00FF00));
        forms::sim::mouseDown(s->main.Picture1, forms::vbRightButton, 0, 100, 250);
        forms::sim::dragOver(s->main.Picture6, 5, 5);
        forms::sim::dropOn(s->main.Picture6, 5, 5);
        forms::sim::chooseMenu(s->main.makeheader);
        ASSERT_TRUE(s->close());
        EXPECT_TRUE(s->shell.savedEverything());
    }
    EXPECT_EQ(contents("JustText22.bmp"), whole.substr(0, whole.size() / 2));
    EXPECT_EQ(contents("JustText23.bmp"), "not a picture at all");
    EXPECT_EQ(test_support::identityOf(file("JustText25.bmp")), fifo) << "the FIFO is still there";
    auto s = startStation();
    EXPECT_EQ(pixelOf(s->main.Picture6.Picture(), 10, 10), 0x00FF00u) << "the strip stored anew is kept";
    for (int n = 26; n <= 30; ++n)
        EXPECT_TRUE(exists("JustText" + std::to_string(n) + ".bmp")) << "the strips that loaded are written as always";
}

// A full disk at the close: every stored picture is its previous file or the whole new one, never
// an empty or cut file, and a FIFO at a strip's name stays a FIFO. The close box tells which files
// could not be saved and that they keep what they held.
TEST_F(ShutdownTest, FullDiskStripKeepsTheOldOne)
{
    for (const std::size_t freeBytes :
         {std::size_t{0}, std::size_t{10'000}, std::size_t{30'000}, std::size_t{60'000}}) {
        SCOPED_TRACE(std::to_string(freeBytes) + " bytes free");
        test_support::TempFolder picture("full-disk-new");
        for (const std::string& name : folder_.names())
            std::filesystem::remove_all(file(name));
        // A first run with strips of its own, and a FIFO where strip 9 would be.
        {
            auto s = startStation();
            for (forms::PictureBox* strip : {&s->main.Picture4, &s->main.Picture7, &s->main.Picture8})
                strip->setPicture(forms::Picture::create(320, strip == &s->main.Picture4 ? 32 : 16, 0xFF0000));
            ASSERT_TRUE(s->close());
        }
        std::filesystem::remove(file("JustText30.bmp"));
        ASSERT_EQ(::mkfifo(file("JustText30.bmp").c_str(), 0644), 0);
        const test_support::FileIdentity fifo = test_support::identityOf(file("JustText30.bmp"));
        std::map<std::string, std::string> before;
        for (int n = 1; n <= 29; ++n)
            if (auto bytes = contents(pictavo::StoredPictureName(n)))
                before[pictavo::StoredPictureName(n)] = *bytes;
        ASSERT_EQ(before.count("JustText22.bmp"), 1u);

        // The second run changes the strips; the new pictures as they would be written whole.
        dialogs_->clear();
        auto s = startStation();
        const forms::Picture changed = forms::Picture::create(320, 32, 0x0000FF);
        s->main.Picture4.setPicture(changed);
        forms::SavePicture(changed, picture.file("strip.bmp"));
        const std::string changedBytes = picture.read("strip.bmp");
        forms::SimulateFreeDiskSpace(freeBytes);
        const bool closed = s->close();
        forms::SimulateFreeDiskSpace(std::nullopt);
        ASSERT_TRUE(closed);

        for (const auto& [name, old] : before) {
            const std::optional<std::string> now = contents(name);
            ASSERT_TRUE(now) << name;
            EXPECT_TRUE(*now == old || (name == "JustText22.bmp" && *now == changedBytes)) << name << " is cut";
        }
        EXPECT_EQ(test_support::identityOf(file("JustText30.bmp")), fifo) << "the FIFO is still there";
        const std::vector<std::string> names = folder_.names();
        EXPECT_TRUE(std::none_of(names.begin(), names.end(), [](const std::string& n) {
            return n.find(".tmp") != std::string::npos;
        })) << "no temporary left";
        EXPECT_FALSE(s->shell.savedEverything());
        ASSERT_EQ(dialogs_->records().size(), 1u);
        const std::string& box = dialogs_->records()[0].prompt;
        for (const char* said :
             {"stored pictures", "No space left on device", "are lost", "keep what they held before"})
            EXPECT_NE(box.find(said), std::string::npos) << said << " in " << box;
    }
}

TEST_F(ShutdownTest, CanvasAtTheCloseIsKeptAsPicture21AndTheLastTransmitPicture)
{
    {
        auto s = startStation();
        s->main.Picture1.setAutoRedraw(true);
        s->main.Picture1.Line(0, 0, 320, 256, 0x00FF00, forms::LineBox::BF);
        ASSERT_TRUE(s->close());
    }
    auto s = startStation();
    // The table keeps it; the canvas itself comes back from the last transmit picture.
    const forms::Picture kept = s->state.library.gSavedThumbs[21];
    ASSERT_TRUE(kept);
    EXPECT_EQ(pixelOf(s->main.Picture1.Picture(), 160, 128), 0x00FF00u);
    EXPECT_EQ(kept.pixelWidth(), 320);
    EXPECT_EQ(pixelOf(kept, 160, 128), 0x00FF00u);
}

} // namespace
} // namespace shell_test
