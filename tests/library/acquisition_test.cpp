// Twain Acquire and Twain Select Source from the File menu, on SANE's own test device: the scan
// stretched onto the canvas and committed, and every failure back to the canvas as it was committed.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/forms/clipboard.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/scripted_dialogs.h"
#include "platform/forms/simulation.h"
#include "shell/station_shell.h"
#include "station_fixture.h"
#include "support/sane_test_device.h"

namespace shell_test {
namespace {

using test_support::kSaneTestHeight;
using test_support::kSaneTestWidth;
using test_support::SaneTestDevices;

// Runs the station's scan commands against SANE's test device and compares the form's pictures,
// the clipboard and the recorded dialogs with what each command should leave behind. A test sets
// up the devices, starts a station, queues the dialog answers and only then chooses the menu
// entry, because the dialogs are answered while the command runs. prepareCanvas() gives the canvas
// and its copies known colours first, so a change and a missing change can both be seen. The last
// test starts a second station to check what was saved.
constexpr gdi::COLORREF kRed = 0x0000FF;
// Colours hold red in the lowest byte and blue in the third, the reverse of 0xRRGGBB.
constexpr gdi::COLORREF kBlue = 0xFF0000;

class AcquisitionTest : public StationFixture {
protected:
    // The canvas with a committed red picture, a stale blue Undo copy, a blue last scan and green
    // drawing not set.
    void prepareCanvas(pictavo::FormMain& m)
    {
        m.Picture1.setPicture(forms::Picture::create(320, 256, kRed));
        m.Image6.setPicture(forms::Picture::create(320, 256, kBlue));
        m.Image14.setPicture(forms::Picture::create(320, 256, kBlue));
        m.Picture1.setAutoRedraw(true);
        // With AutoRedraw on, the box goes into Image() while Picture() stays red. It covers (50,
        // 50), the point later checks read to see whether the drawing is gone.
        m.Picture1.Line(10, 10, 100, 100, 0x00FF00, forms::LineBox::BF);
    }
};

TEST_F(AcquisitionTest, TheScanFillsTheCanvasStretchedAndIsCommitted)
{
    // Declared before the station, so it is destroyed after it and the device is there for the
    // station's whole life.
    const SaneTestDevices device(1, {"mode Color", "test-picture \"Grid\""});
    auto s = startStation();
    pictavo::FormMain& m = s->main;
    prepareCanvas(m);

    dialogs_->answerScanSettings();
    forms::sim::chooseMenu(m.acquire);

    // The scan is the reference for the colours below, so the bitmap is deleted only after the
    // loop has read it.
    const gdi::HBITMAP scan = forms::Clipboard::GetData();
    ASSERT_NE(scan, 0) << "the scan stays on the clipboard";
    ASSERT_EQ(gdi::GetBitmapSize(scan).cx, kSaneTestWidth);
    ASSERT_EQ(gdi::GetBitmapSize(scan).cy, kSaneTestHeight);
    const forms::Picture canvas = m.Picture1.Picture();
    ASSERT_EQ(canvas.pixelWidth(), 320);
    ASSERT_EQ(canvas.pixelHeight(), 256);
    // The grid's squares are 10 mm, about 19.7 scan pixels: the middle of each, wherever the
    // stretch puts it, has the square's colour, so the whole canvas shows the whole scan.
    const double square = 50.0 / 25.4 * 10.0;
    int black = 0, white = 0;
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 8; ++column) {
            const double sx = (column + 0.5) * square, sy = (row + 0.5) * square;
            const gdi::COLORREF expected = test_support::bitmapPixel(scan, static_cast<int>(sx), static_cast<int>(sy));
            // The position is scaled before it is cut to a whole pixel, so rounding in the scan is
            // not enlarged on the canvas. Near the middle of a square, an error of a pixel or so
            // still meets the same colour.
            const int cx = static_cast<int>(sx * 320 / kSaneTestWidth),
                      cy = static_cast<int>(sy * 256 / kSaneTestHeight);
            EXPECT_EQ(pixelOf(canvas, cx, cy), expected) << column << "," << row;
            (expected == 0 ? black : white) += 1;
        }
    // Both colours must turn up, or an evenly coloured scan on an evenly coloured canvas would
    // pass the loop.
    EXPECT_GT(black, 0);
    EXPECT_GT(white, 0);
    gdi::DeleteObject(scan);

    EXPECT_FALSE(m.Picture1.AutoRedraw());
    EXPECT_EQ(pixelOf(m.Picture1.Image(), 50, 50), pixelOf(canvas, 50, 50)) << "the green drawing is gone";
    // Both copies started out blue, so matching the canvas at these points shows that the commit
    // replaced them.
    for (const forms::ImageBox* copy : {&m.Image6, &m.Image14})
        for (const auto& [x, y] : {std::pair{0, 0}, {319, 255}, {150, 120}})
            EXPECT_EQ(pixelOf(copy->Picture(), x, y), pixelOf(canvas, x, y)) << copy->Name();
    EXPECT_TRUE(dialogs_->unexpectedBoxes().empty());
}

TEST_F(AcquisitionTest, EveryFailureLeavesTheCanvasAsCommittedWhenTheCommandStarted)
{
    struct Case {
        const char* name;
        int devices;
        std::vector<std::string> options;
        bool clipboardEmptiedMeanwhile;
        bool settingsCancelled;
    };
    // At 1200 dots per inch, 200 mm is about 9449 pixels a side, which makes the second case too
    // large.
    const Case cases[] = {
        {"no scanner", 0, {}, false, false},
        {"a picture larger than the canvas takes", 1, {"resolution 1200", "br_x 200", "br_y 200"}, false, false},
        {"the clipboard emptied while events ran", 1, {"mode Color"}, true, false},
        {"the scanner's settings cancelled", 1, {"mode Color"}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SaneTestDevices device(c.devices, c.options);
        auto s = startStation();
        pictavo::FormMain& m = s->main;
        prepareCanvas(m);
        // Drops the answers and records of the case before, so the checks on the boxes concern
        // this case alone.
        dialogs_->clear();
        // Without a device the command shows a message box and never reaches the settings, so each
        // case needs its own kind of answer.
        if (c.devices == 0)
            dialogs_->answerMessageBox(forms::vbOK);
        else if (c.settingsCancelled)
            dialogs_->cancelScanSettings();
        else
            dialogs_->answerScanSettings();
        if (c.clipboardEmptiedMeanwhile) {
            // A handler that runs inside the command's wait for events takes the scan away.
            m.Timer1.TimerEvent = [] { forms::Clipboard::Clear(); };
            // The handler is in place before the interval starts the timer, so its first tick
            // already clears the clipboard.
            m.Timer1.setInterval(1);
        }

        forms::sim::chooseMenu(m.acquire);

        // A failed command still ends the drawing state: AutoRedraw is off, and Image() is back to
        // the red of Picture(), also at (50, 50) where the green box was.
        EXPECT_FALSE(m.Picture1.AutoRedraw());
        for (const auto& [x, y] : {std::pair{0, 0}, {50, 50}, {319, 255}}) {
            EXPECT_EQ(pixelOf(m.Picture1.Picture(), x, y), kRed);
            EXPECT_EQ(pixelOf(m.Picture1.Image(), x, y), kRed) << "no drawing left";
        }
        // A successful scan overwrites both copies, so blue here means that the failure came
        // before either was written.
        EXPECT_EQ(pixelOf(m.Image6.Picture(), 5, 5), kBlue) << "Undo's copy untouched";
        EXPECT_EQ(pixelOf(m.Image14.Picture(), 5, 5), kBlue) << "the last scan's thumbnail kept";
        // Only the scanner's own boxes: the program adds no message.
        EXPECT_TRUE(dialogs_->unexpectedBoxes().empty());
        for (const auto& box : dialogs_->records()) {
            if (box.kind == forms::ScriptedDialogs::Kind::MessageBox) {
                EXPECT_EQ(box.prompt, "No scanner or camera found.");
            }
        }
        // Each case closes its station before the next one starts, and a refused close ends the
        // test.
        ASSERT_TRUE(s->close());
    }
}

TEST_F(AcquisitionTest, SelectSourceChoosesTheDeviceLaterScansUse)
{
    const SaneTestDevices devices(2);
    auto s = startStation();
    pictavo::FormMain& m = s->main;
    // List answers count from zero, so 1 picks the second device, "test:1".
    dialogs_->answerList(1);
    forms::sim::chooseMenu(m.selectsource);
    ASSERT_EQ(dialogs_->records().size(), 1u);
    EXPECT_EQ(dialogs_->records()[0].list.items.size(), 2u);
    EXPECT_EQ(m.Twiz1.SourceName(), "test:1");

    {
        // From here the command finds no device. It must report that and keep the source chosen
        // earlier instead of clearing it.
        const SaneTestDevices none(0);
        dialogs_->answerMessageBox(forms::vbOK);
        forms::sim::chooseMenu(m.selectsource);
        EXPECT_EQ(dialogs_->records().back().prompt, "No scanner or camera found.");
        EXPECT_EQ(m.Twiz1.SourceName(), "test:1");
    }
    EXPECT_TRUE(dialogs_->unexpectedBoxes().empty());
}

TEST_F(AcquisitionTest, ScanSettingsAndTheSourceChosenAreOfferedAgainAfterARestart)
{
    const SaneTestDevices devices(2, {"mode Color"});
    {
        // The inner block ends the first station completely, so the second can know the source and
        // settings only from what was saved.
        auto s = startStation();
        pictavo::FormMain& m = s->main;
        dialogs_->answerList(1);
        forms::sim::chooseMenu(m.selectsource);
        // Gray differs from the Color the device is set up with, so finding it again cannot come
        // from the device's own options.
        dialogs_->answerScanSettings([](forms::ScanSettingsChoice& c) {
            c.mode = "Gray";
            c.resolution = 60;
        });
        forms::sim::chooseMenu(m.acquire);
        ASSERT_TRUE(s->close());
    }
    EXPECT_TRUE(std::filesystem::exists(file(pictavo::kScannerSettingsFileName)));
    // Empties the records, so that boxes[0] below is the first box after the restart.
    dialogs_->clear();
    auto s = startStation();
    pictavo::FormMain& m = s->main;
    // The saved source is already in place before any menu entry is chosen.
    EXPECT_EQ(m.Twiz1.SourceName(), "test:1");
    // This answer changes nothing, so the recorded box shows the values as the program offered
    // them.
    dialogs_->answerScanSettings();
    forms::sim::chooseMenu(m.acquire);
    const auto& boxes = dialogs_->records();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0].kind, forms::ScriptedDialogs::Kind::ScanSettings);
    EXPECT_EQ(boxes[0].scan.device, "test:1");
    EXPECT_EQ(boxes[0].scan.mode, "Gray");
    EXPECT_EQ(boxes[0].scan.resolution.value, 60);
    EXPECT_TRUE(dialogs_->unexpectedBoxes().empty());
}

} // namespace
} // namespace shell_test
