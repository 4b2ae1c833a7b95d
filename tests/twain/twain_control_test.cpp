// The acquisition control: the sources it offers, the settings it shows and keeps, the picture each
// kind of device transfer gives, and the failures and cancels that leave the clipboard alone.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/clipboard.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/forms/scripted_dialogs.h"
#include "platform/twain/twain_control.h"
#include "support/pixels.h"
#include "support/sane_test_device.h"
#include "support/temp_folder.h"

namespace {

using test_support::kSaneTestHeight;
using test_support::kSaneTestWidth;
using test_support::SaneTestDevices;

// The smallest form that can hold the control: one Twain control named Twiz1, the name twiz()
// looks up. Being static, the layout outlives the forms built from it.
const forms::FormLayout& twainLayout()
{
    static const forms::FormLayout layout{
        "FormT", "Test", {}, {{forms::Kind::Twain, "Twiz1", -1, "FormT", 0, 0, 0, 0, ""}}};
    return layout;
}

// The clipboard's picture as rows of 0xRRGGBB, or nullopt when it holds none.
struct Scan {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb;
    std::uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
    // Also true for a picture without pixels, so the size has to be checked separately.
    bool allOf(std::uint32_t colour) const
    {
        for (std::uint32_t p : rgb)
            if (p != colour)
                return false;
        return true;
    }
};

std::optional<Scan> clipboardPicture()
{
    const gdi::HBITMAP bitmap = forms::Clipboard::GetData();
    if (bitmap == 0)
        return std::nullopt;
    Scan scan;
    const gdi::SIZE size = gdi::GetBitmapSize(bitmap);
    scan.width = size.cx;
    scan.height = size.cy;
    // The mask drops the top byte, so pictures are compared by colour alone. Pixels are stored row
    // by row, as at() expects.
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            scan.rgb.push_back(test_support::bitmapPixel(bitmap, x, y) & 0xFFFFFFu);
    // The bitmap from GetData is released here once its pixels are copied; the Scan does not
    // depend on it.
    gdi::DeleteObject(bitmap);
    return scan;
}

// A small picture on the clipboard that a failed acquisition must leave there.
void putMarkerOnClipboard()
{
    // The tests recognise this picture by its width of 3.
    const forms::Picture marker = forms::Picture::create(3, 2, 0x00FF00);
    // A failing ASSERT returns from this helper only; the calling test goes on.
    ASSERT_TRUE(forms::Clipboard::SetData(marker.Handle()));
}

class TwainControlTest : public testing::Test {
protected:
    // The clipboard is shared between tests, so it is emptied first; otherwise a picture left by
    // an earlier test could pass for a new scan.
    TwainControlTest() { forms::Clipboard::Clear(); }

    // The scan a device configured with these test.conf lines puts on the clipboard, its settings
    // accepted as the device offers them.
    std::optional<Scan> acquireWith(const std::vector<std::string>& options)
    {
        // The device object stays alive until the function returns, so the configuration holds for
        // the whole acquisition.
        const SaneTestDevices device(1, options);
        forgetKeptSettings();
        // Answers have to be queued before the call that opens the box, because AcquireToClipboard
        // asks for the settings and scans before it returns.
        dialogs_->answerScanSettings();
        twiz().AcquireToClipboard();
        return clipboardPicture();
    }

    // As at a start without a file of kept settings.
    void forgetKeptSettings() { twiz().keepSettingsIn(keptFolder_.file("none")); }

    // Copies the matching records in the order they were recorded. The copies stay usable after
    // dialogs_ is cleared.
    std::vector<forms::ScriptedDialogs::Record> boxes(forms::ScriptedDialogs::Kind kind) const
    {
        std::vector<forms::ScriptedDialogs::Record> found;
        for (const auto& r : dialogs_->records())
            if (r.kind == kind)
                found.push_back(r);
        return found;
    }

    // The error number AcquireToClipboard raises; 0 when it raises none.
    int acquireError()
    {
        // Only forms::Error is turned into a number; another exception escapes and fails the test.
        // The message goes to lastError_, which a test can add to its failure text.
        try {
            twiz().AcquireToClipboard();
        } catch (const forms::Error& e) {
            lastError_ = e.what();
            return e.Number();
        }
        return 0;
    }

    test_support::TempFolder keptFolder_{"twain-kept"};
    std::string lastError_;

    twain::TwainControl& twiz() { return form_.control<twain::TwainControl>("Twiz1"); }

    // The order of these three members matters. The dialogs are made first, scope_ puts them in
    // place, and only then is the form built; destruction runs in reverse, so the form goes while
    // the scripted dialogs are still in place.
    std::shared_ptr<forms::ScriptedDialogs> dialogs_ = std::make_shared<forms::ScriptedDialogs>();
    forms::ScopedDialogService scope_{dialogs_};
    forms::Form form_{twainLayout()};
};

TEST_F(TwainControlTest, EveryTransferOfTheDeviceGivesTheSamePicture)
{
    // The plain colour scan is the yardstick: the other ways of delivering the same test picture
    // must match it pixel by pixel.
    const std::optional<Scan> reference = acquireWith({"mode Color", "test-picture \"Color pattern\""});
    ASSERT_TRUE(reference);
    ASSERT_EQ(reference->width, kSaneTestWidth);
    ASSERT_EQ(reference->height, kSaneTestHeight);
    // With a picture of one colour, misplaced pixels would go unnoticed in the comparisons below.
    EXPECT_FALSE(reference->allOf(reference->at(0, 0))) << "the pattern has more than one colour";

    struct Case {
        const char* name;
        std::vector<std::string> options;
    };
    // The BGR case shows that frames are told apart by their kind and not by their place in the
    // sequence. Seven bytes is no multiple of the three in an 8-bit colour pixel, so the small
    // reads end in the middle of pixels and lines.
    const Case cases[] = {
        {"red, green and blue frames", {"mode Color", "three-pass true", "test-picture \"Color pattern\""}},
        {"three frames in another order",
         {"mode Color", "three-pass true", "three-pass-order BGR", "test-picture \"Color pattern\""}},
        {"small reads", {"mode Color", "read-limit true", "read-limit-size 7", "test-picture \"Color pattern\""}},
    };
    for (const Case& c : cases) {
        const std::optional<Scan> scan = acquireWith(c.options);
        ASSERT_TRUE(scan) << c.name;
        EXPECT_EQ(scan->width, reference->width) << c.name;
        EXPECT_EQ(scan->height, reference->height) << c.name;
        EXPECT_EQ(scan->rgb, reference->rgb) << c.name;
    }
}

TEST_F(TwainControlTest, EveryDepthKeepsBlackAndWhite)
{
    struct Case {
        const char* name;
        std::vector<std::string> options;
        std::uint32_t colour;
    };
    // In SANE a set bit means black in a one-bit grey frame but full intensity in a one-bit colour
    // frame. Both modes are therefore checked with white and with black, so that a swapped
    // polarity in either one fails.
    const Case cases[] = {
        {"grey white", {"mode Gray", "test-picture \"Solid white\""}, 0xFFFFFF},
        {"grey black", {"mode Gray", "test-picture \"Solid black\""}, 0x000000},
        {"grey 16 bits white", {"mode Gray", "depth 16", "test-picture \"Solid white\""}, 0xFFFFFF},
        {"line art white", {"mode Gray", "depth 1", "test-picture \"Solid white\""}, 0xFFFFFF},
        {"line art black", {"mode Gray", "depth 1", "test-picture \"Solid black\""}, 0x000000},
        {"colour line art white", {"mode Color", "depth 1", "test-picture \"Solid white\""}, 0xFFFFFF},
        {"colour black", {"mode Color", "test-picture \"Solid black\""}, 0x000000},
        {"colour 16 bits white", {"mode Color", "depth 16", "test-picture \"Solid white\""}, 0xFFFFFF},
        {"colour line art black", {"mode Color", "depth 1", "test-picture \"Solid black\""}, 0x000000},
    };
    for (const Case& c : cases) {
        const std::optional<Scan> scan = acquireWith(c.options);
        ASSERT_TRUE(scan) << c.name;
        EXPECT_EQ(scan->width, kSaneTestWidth) << c.name;
        EXPECT_EQ(scan->height, kSaneTestHeight) << c.name;
        EXPECT_TRUE(scan->allOf(c.colour)) << c.name << ": " << std::hex << scan->at(0, 0);
    }
}

TEST_F(TwainControlTest, LinesWithWastedBytesAtTheirEndsGiveThePixelsAlone)
{
    const std::optional<Scan> plain = acquireWith({"mode Gray", "test-picture \"Grid\""});
    const std::optional<Scan> wasteful = acquireWith({"mode Gray", "test-picture \"Grid\"", "ppl-loss 5"});
    ASSERT_TRUE(plain && wasteful);
    ASSERT_EQ(wasteful->height, plain->height);
    // The five wasted places at the end of a line must not become pixels, so the picture is five
    // narrower than the plain one.
    ASSERT_EQ(wasteful->width, plain->width - 5);
    // Later rows matter most here: if the waste were taken for pixels, row 1 would start 5 pixels
    // off, row 2 would start 10 off, and so on down the picture.
    for (int y = 0; y < plain->height; ++y)
        for (int x = 0; x < wasteful->width; ++x)
            ASSERT_EQ(wasteful->at(x, y), plain->at(x, y)) << x << "," << y;
}

TEST_F(TwainControlTest, FailedAcquisitionsRaiseAnErrorAndLeaveTheClipboard)
{
    struct Case {
        const char* name;
        int devices;
        std::vector<std::string> options;
        int error;
    };
    // In the second case 200 mm at 1200 dpi come to about 9,449 pixels a side. The device itself
    // accepts these options, so the refusal has to come from the size check.
    const Case cases[] = {
        {"no scanner", 0, {}, forms::errDeviceUnavailable},
        {"a picture beyond the size caps", 1, {"resolution 1200", "br_x 200", "br_y 200"}, forms::errInvalidPicture},
    };
    for (const Case& c : cases) {
        // The marker is put back for each case, so that every failure is judged against a
        // clipboard known to hold a picture.
        putMarkerOnClipboard();
        const SaneTestDevices device(c.devices, c.options);
        forgetKeptSettings();
        // Without a scanner a message box comes up instead of the settings, so the queued answer
        // has to match the case.
        if (c.devices > 0)
            dialogs_->answerScanSettings();
        else
            dialogs_->answerMessageBox(forms::vbOK);
        EXPECT_EQ(acquireError(), c.error) << c.name << ": " << lastError_;
        const std::optional<Scan> left = clipboardPicture();
        ASSERT_TRUE(left) << c.name;
        EXPECT_EQ(left->width, 3) << c.name;
    }
    EXPECT_TRUE(dialogs_->unexpectedBoxes().empty());
}

TEST_F(TwainControlTest, ScanCancelWithoutAnyScannerSaysSo)
{
    const SaneTestDevices none(0);
    dialogs_->answerMessageBox(forms::vbOK);
    EXPECT_EQ(acquireError(), forms::errDeviceUnavailable);
    // A single record shows that neither the settings nor a progress box opened before the error.
    ASSERT_EQ(dialogs_->records().size(), 1u);
    EXPECT_EQ(dialogs_->records()[0].kind, forms::ScriptedDialogs::Kind::MessageBox);
    EXPECT_EQ(dialogs_->records()[0].prompt, "No scanner or camera found.");
}

TEST_F(TwainControlTest, ScanSettingsOfferTheDevicesOwnAndTheScanTakesTheChoice)
{
    const SaneTestDevices device(1, {"mode Color", "test-picture \"Color pattern\""});
    // The function edits the choice as offered. Left, top and bottom are not touched, so they keep
    // the device's 0, 0 and 100 mm.
    dialogs_->answerScanSettings([](forms::ScanSettingsChoice& c) {
        c.mode = "Gray";
        c.resolution = 100;
        c.right = 40;
    });
    twiz().AcquireToClipboard();

    const auto settings = boxes(forms::ScriptedDialogs::Kind::ScanSettings);
    ASSERT_EQ(settings.size(), 1u);
    const forms::ScanSettingsRequest& offered = settings[0].scan;
    EXPECT_EQ(offered.title, "Scanner Settings");
    EXPECT_EQ(offered.device, "test:0");
    EXPECT_NE(std::find(offered.modes.begin(), offered.modes.end(), "Gray"), offered.modes.end());
    EXPECT_EQ(offered.mode, "Color");
    ASSERT_TRUE(offered.resolution.offered);
    EXPECT_EQ(offered.resolution.value, 50);
    // The offered range has to reach from the device's 50 dpi up to at least 1200, the value the
    // test of oversized pictures asks for.
    EXPECT_LE(offered.resolution.min, 50);
    EXPECT_GE(offered.resolution.max, 1200);
    // These are the device's own area limits in millimetres; whole numbers, so an exact comparison
    // of doubles works.
    for (const auto& [side, value] :
         {std::pair{&offered.left, 0.0}, {&offered.top, 0.0}, {&offered.right, 80.0}, {&offered.bottom, 100.0}}) {
        EXPECT_TRUE(side->offered);
        EXPECT_EQ(side->value, value);
    }
    EXPECT_EQ(offered.areaUnit, "mm");
    EXPECT_EQ(boxes(forms::ScriptedDialogs::Kind::Progress).size(), 1u);

    // 40 by 100 mm at 100 dpi, in grey.
    const std::optional<Scan> scan = clipboardPicture();
    ASSERT_TRUE(scan);
    // 40 mm / 25.4 * 100 dpi is 157.48 and 100 mm gives 393.7; both are cut to whole pixels, not
    // rounded, hence 157 and 393.
    EXPECT_EQ(scan->width, 157);
    EXPECT_EQ(scan->height, 393);
    bool grey = true;
    // A pixel is grey when its three colour bytes are equal.
    for (std::uint32_t p : scan->rgb)
        grey = grey && (p & 0xFF) == ((p >> 8) & 0xFF) && (p & 0xFF) == ((p >> 16) & 0xFF);
    EXPECT_TRUE(grey);
    // A blank picture would pass the grey check too, so the scan must also show more than one
    // shade.
    EXPECT_FALSE(scan->allOf(scan->at(0, 0)));
    EXPECT_TRUE(dialogs_->unexpectedBoxes().empty());
}

TEST_F(TwainControlTest, ScanSettingsCancelledScanNothing)
{
    const SaneTestDevices device(1);
    putMarkerOnClipboard();
    dialogs_->cancelScanSettings();
    // Cancelling the settings raises the same number as cancelling the progress box, so a caller
    // handles both in one way.
    EXPECT_EQ(acquireError(), 32755);
    // Without a progress box the scan was not started at all.
    EXPECT_TRUE(boxes(forms::ScriptedDialogs::Kind::Progress).empty());
    EXPECT_EQ(clipboardPicture()->width, 3);
}

TEST_F(TwainControlTest, ScanSettingsAndTheSourceAreKeptForTheNextStart)
{
    const std::string kept = keptFolder_.file("scanner.ini");
    const SaneTestDevices devices(2, {"mode Color"});
    twiz().keepSettingsIn(kept);
    // List answers count from 0, so 1 picks the second device, test:1.
    dialogs_->answerList(1);
    twiz().SelectSource();
    // Only these four values are changed; right and top stay as offered, which the checks on the
    // kept settings rely on.
    dialogs_->answerScanSettings([](forms::ScanSettingsChoice& c) {
        c.mode = "Gray";
        c.resolution = 75;
        c.left = 10;
        c.bottom = 50;
    });
    twiz().AcquireToClipboard();

    // The next start reads them back.
    forgetKeptSettings();
    // Pointing the control at a file that does not exist must also drop the source held in memory.
    // That makes the next check meaningful: test:1 can then come only from the kept file.
    EXPECT_EQ(twiz().SourceName(), "");
    twiz().keepSettingsIn(kept);
    EXPECT_EQ(twiz().SourceName(), "test:1");
    // Removes the records of the first acquisition, so that exactly one settings box is counted
    // below.
    dialogs_->clear();
    // Accepts the values unchanged, so the scan itself is made with what was read back.
    dialogs_->answerScanSettings();
    twiz().AcquireToClipboard();
    const auto settings = boxes(forms::ScriptedDialogs::Kind::ScanSettings);
    ASSERT_EQ(settings.size(), 1u);
    const forms::ScanSettingsRequest& offered = settings[0].scan;
    EXPECT_EQ(offered.device, "test:1");
    EXPECT_EQ(offered.mode, "Gray");
    EXPECT_EQ(offered.resolution.value, 75);
    EXPECT_EQ(offered.left.value, 10);
    EXPECT_EQ(offered.right.value, 80);
    EXPECT_EQ(offered.bottom.value, 50);
    // 70 by 50 mm at 75 dpi.
    EXPECT_EQ(clipboardPicture()->width, 206);

    // What the device cannot take, or settings of another device, give way to the device's own.
    struct Case {
        const char* name;
        const char* file;
    };
    // The source stays test:1 in each file, so the same device is opened throughout. The last two
    // files hold a valid mode, Gray, yet Color is expected: one unusable value, or another
    // device's name, makes the kept settings give way as a whole and not line by line.
    const Case cases[] = {
        {"out of range", "source=test:1\ndevice=test:1\nmode=Sepia\nresolution=99999\nleft=0\ntop=0\nright=80\n"
                         "bottom=100\n"},
        {"another device's", "source=test:1\ndevice=test:0\nmode=Gray\nresolution=75\nleft=0\ntop=0\nright=80\n"
                             "bottom=100\n"},
        {"not numbers", "source=test:1\ndevice=test:1\nmode=Gray\nresolution=fifty\nleft=0\ntop=0\nright=80\n"
                        "bottom=100\n"},
    };
    for (const Case& c : cases) {
        keptFolder_.write("scanner.ini", c.file);
        // The file was rewritten behind the control's back, so it is named again to have it read.
        twiz().keepSettingsIn(kept);
        dialogs_->clear();
        dialogs_->answerScanSettings();
        twiz().AcquireToClipboard();
        const auto own = boxes(forms::ScriptedDialogs::Kind::ScanSettings);
        ASSERT_EQ(own.size(), 1u) << c.name;
        EXPECT_EQ(own[0].scan.mode, "Color") << c.name;
        EXPECT_EQ(own[0].scan.resolution.value, 50) << c.name;
    }
}

// Cancels at every stage of a scan: before the device opens, right after the scan starts (where
// the test backend's own cancel can hang its process) and while its lines come.
TEST_F(TwainControlTest, ScanCancelAlwaysReturnsWhereverItComes)
{
    // Reads of at most 256 bytes spread the picture over many small steps, which gives the later
    // cancels something to interrupt.
    const SaneTestDevices device(1, {"mode Color", "read-limit true", "read-limit-size 256"});
    putMarkerOnClipboard();
    // The cancel step runs from 1 to 8 and starts again: i = 0 gives 1, i = 7 gives 8, i = 8 gives
    // 1. Each step is thus tried ten times, which helps to catch a hang that depends on timing.
    for (int i = 0; i < 80; ++i) {
        // Each round opens both boxes again, so both answers are queued anew.
        dialogs_->answerScanSettings();
        dialogs_->cancelProgressAt(1 + i % 8);
        ASSERT_EQ(acquireError(), 32755) << i;
        ASSERT_EQ(clipboardPicture()->width, 3) << i;
    }
    // After eighty cancelled scans one left to finish must still work, so a cancel may not leave
    // the device or the control busy.
    dialogs_->answerScanSettings();
    twiz().AcquireToClipboard();
    EXPECT_EQ(clipboardPicture()->width, kSaneTestWidth);
    EXPECT_TRUE(dialogs_->unexpectedBoxes().empty());
}

TEST_F(TwainControlTest, SelectSourceOffersEveryDeviceAndAcquireUsesTheOneChosen)
{
    {
        // Each block has its own set of devices, gone at the closing brace before the next block
        // makes another.
        const SaneTestDevices devices(2);
        dialogs_->answerList(1);
        twiz().SelectSource();
        ASSERT_EQ(dialogs_->records().size(), 1u);
        const forms::ScriptedDialogs::Record& box = dialogs_->records()[0];
        EXPECT_EQ(box.kind, forms::ScriptedDialogs::Kind::List);
        EXPECT_EQ(box.title, "Select Source");
        ASSERT_EQ(box.list.items.size(), 2u);
        EXPECT_NE(box.list.items[0].find("(test:0)"), std::string::npos) << box.list.items[0];
        EXPECT_NE(box.list.items[1].find("(test:1)"), std::string::npos) << box.list.items[1];
        EXPECT_EQ(twiz().SourceName(), "test:1");

        // Cancel keeps the choice; the list opens on it.
        dialogs_->cancelList();
        twiz().SelectSource();
        // The records were not cleared, so the second list is record 1. Its selected entry is 1,
        // the index of test:1.
        EXPECT_EQ(dialogs_->records()[1].list.selected, 1);
        EXPECT_EQ(twiz().SourceName(), "test:1");

        dialogs_->answerScanSettings();
        twiz().AcquireToClipboard();
        EXPECT_TRUE(clipboardPicture());
    }
    {
        // The chosen device is gone: no other one is scanned instead.
        const SaneTestDevices oneDevice(1);
        putMarkerOnClipboard();
        // The device left is test:0 while the choice is test:1. No answer is queued here, so this
        // failure is expected to open no box; the check at the end of the test covers that.
        EXPECT_EQ(acquireError(), forms::errDeviceUnavailable);
        EXPECT_EQ(clipboardPicture()->width, 3);
    }
    {
        const SaneTestDevices none(0);
        dialogs_->clear();
        dialogs_->answerMessageBox(forms::vbOK);
        twiz().SelectSource();
        ASSERT_EQ(dialogs_->records().size(), 1u);
        EXPECT_EQ(dialogs_->records()[0].kind, forms::ScriptedDialogs::Kind::MessageBox);
        EXPECT_EQ(dialogs_->records()[0].prompt, "No scanner or camera found.");
        // Finding no device at all must not wipe the earlier choice.
        EXPECT_EQ(twiz().SourceName(), "test:1");
    }
    EXPECT_TRUE(dialogs_->unexpectedBoxes().empty());
}

} // namespace
