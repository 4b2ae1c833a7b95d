// The acquisition control: the sources it offers, the picture each kind of device transfer gives,
// and the failures that leave the clipboard alone.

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

namespace {

using test_support::kSaneTestHeight;
using test_support::kSaneTestWidth;
using test_support::SaneTestDevices;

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
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            scan.rgb.push_back(test_support::bitmapPixel(bitmap, x, y) & 0xFFFFFFu);
    gdi::DeleteObject(bitmap);
    return scan;
}

// A small picture on the clipboard that a failed acquisition must leave there.
void putMarkerOnClipboard()
{
    const forms::Picture marker = forms::Picture::create(3, 2, 0x00FF00);
    ASSERT_TRUE(forms::Clipboard::SetData(marker.Handle()));
}

class TwainControlTest : public testing::Test {
protected:
    TwainControlTest() { forms::Clipboard::Clear(); }

    // The scan a device configured with these test.conf lines puts on the clipboard.
    std::optional<Scan> acquireWith(const std::vector<std::string>& options)
    {
        const SaneTestDevices device(1, options);
        twiz().AcquireToClipboard();
        return clipboardPicture();
    }

    twain::TwainControl& twiz() { return form_.control<twain::TwainControl>("Twiz1"); }

    std::shared_ptr<forms::ScriptedDialogs> dialogs_ = std::make_shared<forms::ScriptedDialogs>();
    forms::ScopedDialogService scope_{dialogs_};
    forms::Form form_{twainLayout()};
};

TEST_F(TwainControlTest, EveryTransferOfTheDeviceGivesTheSamePicture)
{
    const std::optional<Scan> reference = acquireWith({"mode Color", "test-picture \"Color pattern\""});
    ASSERT_TRUE(reference);
    ASSERT_EQ(reference->width, kSaneTestWidth);
    ASSERT_EQ(reference->height, kSaneTestHeight);
    EXPECT_FALSE(reference->allOf(reference->at(0, 0))) << "the pattern has more than one colour";

    struct Case {
        const char* name;
        std::vector<std::string> options;
    };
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
    ASSERT_EQ(wasteful->width, plain->width - 5);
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
    // A device failing in the middle of a scan is not among them: SANE's test backend cancels its
    // reader thread asynchronously, which can deadlock when the cancel comes right after the start.
    const Case cases[] = {
        {"no scanner", 0, {}, forms::errDeviceUnavailable},
        {"a picture beyond the size caps", 1, {"resolution 1200", "br_x 200", "br_y 200"}, forms::errInvalidPicture},
    };
    for (const Case& c : cases) {
        putMarkerOnClipboard();
        const SaneTestDevices device(c.devices, c.options);
        try {
            twiz().AcquireToClipboard();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const forms::Error& e) {
            EXPECT_EQ(e.Number(), c.error) << c.name << ": " << e.what();
        }
        const std::optional<Scan> left = clipboardPicture();
        ASSERT_TRUE(left) << c.name;
        EXPECT_EQ(left->width, 3) << c.name;
    }
}

TEST_F(TwainControlTest, SelectSourceOffersEveryDeviceAndAcquireUsesTheOneChosen)
{
    {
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
        EXPECT_EQ(dialogs_->records()[1].list.selected, 1);
        EXPECT_EQ(twiz().SourceName(), "test:1");

        twiz().AcquireToClipboard();
        EXPECT_TRUE(clipboardPicture());
    }
    {
        // The chosen device is gone: no other one is scanned instead.
        const SaneTestDevices oneDevice(1);
        putMarkerOnClipboard();
        EXPECT_THROW(twiz().AcquireToClipboard(), forms::Error);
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
        EXPECT_EQ(twiz().SourceName(), "test:1");
    }
    EXPECT_TRUE(dialogs_->unexpectedBoxes().empty());
}

} // namespace
