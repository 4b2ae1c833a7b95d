// Brevio on the real engine, with the transmission fed back into the receiver in virtual time.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "brevio/brevio_main.h"
#include "brevio/engine.h"
#include "brevio/terminal.h"
#include "brevio_fixture.h"
#include "platform/forms/clipboard.h"
#include "platform/forms/scripted_dialogs.h"
#include "platform/forms/simulation.h"
#include "support/program_folder.h"

namespace brevio_test {
namespace {

// Four bars a receiver must tell apart: red, green, blue and white.
constexpr gdi::COLORREF kBars[] = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF};

forms::Picture barsPicture()
{
    forms::Picture picture = forms::Picture::create(320, 256, 0);
    gdi::PixelView view = gdi::LockBitmap(picture.Handle());
    for (int y = 0; y < view.height; ++y) {
        for (int x = 0; x < view.width; ++x) {
            view.pixels[y * view.stride + x] = gdi::ColourToPixel(kBars[x / 80]);
        }
    }
    return picture;
}

// The mean colour of a bar's middle, away from its edges and from the picture's first lines.
gdi::COLORREF barColour(const gdi::PixelView& view, int bar, int left, int top, int width, int height)
{
    long sum[3] = {0, 0, 0};
    long n = 0;
    for (int y = top + height / 4; y < top + height * 3 / 4; ++y) {
        for (int x = left + bar * width / 4 + width / 16; x < left + (bar + 1) * width / 4 - width / 16; ++x) {
            const gdi::COLORREF c = gdi::PixelToColour(view.pixels[y * view.stride + x]);
            sum[0] += gdi::GetRValue(c);
            sum[1] += gdi::GetGValue(c);
            sum[2] += gdi::GetBValue(c);
            ++n;
        }
    }
    return gdi::RGB(static_cast<int>(sum[0] / n), static_cast<int>(sum[1] / n), static_cast<int>(sum[2] / n));
}

void expectBars(const gdi::PixelView& view, int left, int top, int width, int height, const char* where)
{
    ASSERT_TRUE(view) << where;
    for (int bar = 0; bar < 4; ++bar) {
        const gdi::COLORREF got = barColour(view, bar, left, top, width, height);
        const gdi::COLORREF want = kBars[bar];
        EXPECT_NEAR(gdi::GetRValue(got), gdi::GetRValue(want), 48) << where << " bar " << bar;
        EXPECT_NEAR(gdi::GetGValue(got), gdi::GetGValue(want), 48) << where << " bar " << bar;
        EXPECT_NEAR(gdi::GetBValue(got), gdi::GetBValue(want), 48) << where << " bar " << bar;
    }
}

TEST(BrevioLoopback, APictureSentInMartin1ComesBackInTheRxViewAndOnTheClipboard)
{
    const std::filesystem::path programFolder = test_support::builtProgramFolder();
    const std::filesystem::path engineFile = programFolder / "libhalvexcore.so";
    if (!std::filesystem::exists(engineFile)) {
        GTEST_SKIP() << "no engine library in " << programFolder;
    }
    TempFolder folder;
    std::filesystem::create_symlink(engineFile, folder.file("libhalvexcore.so"));
    setenv("HALVEXCORE_AUDIO", "loopback", 1);
    setenv("HALVEXCORE_CLOCK", "virtual:500", 1);

    auto dialogs = std::make_shared<forms::ScriptedDialogs>();
    forms::ScopedDialogService dialogScope(dialogs);
    forms::Clipboard::Clear();

    brevio::BrevioMain window;
    brevio::Engine engine(folder.path());
    brevio::Terminal terminal(window, engine);
    window.Show();
    window.Timer.setInterval(65535);
    ASSERT_FALSE(terminal.ended());

    int martin1 = -1;
    for (int i = 0; i < window.CbTX.ListCount(); ++i) {
        if (window.CbTX.List(i) == "Martin 1") {
            martin1 = i;
        }
    }
    ASSERT_GE(martin1, 0);
    forms::sim::chooseItem(window.CbTX, martin1);

    const std::string file = folder.file("bars.bmp");
    forms::SavePicture(barsPicture(), file);
    dialogs->answerFile(file);
    forms::sim::click(window.BOPEN);
    // The engine's own setting that lets its receiver hear the transmission.
    engine.hvxSetTxControl(HVX_TX_LOOPBACK_INTERNAL);
    forms::sim::click(window.BTX);

    // Martin 1 lasts about 115 s: half-second steps, with room for the receiver to finish.
    bool received = false;
    bool ended = false;
    for (int step = 0; step < 400 && !ended; ++step) {
        window.Timer.fire();
        const std::int32_t status = terminal.state().EngineStatus;
        received = received || (status & HVX_STATUS_RECEIVING) != 0;
        ended = received && (status & (HVX_STATUS_RECEIVING | HVX_STATUS_SENDING)) == 0;
    }
    ASSERT_TRUE(received) << "the loopback reception never started";
    ASSERT_TRUE(ended) << "the reception did not end";
    EXPECT_EQ(window.CbRX.List(window.CbRX.ListIndex()), "Martin 1");
    EXPECT_EQ(terminal.state().TxMode, terminal.state().RxMode) << "the TX mode follows the received one";

    const gdi::HBITMAP copied = forms::Clipboard::GetData();
    ASSERT_NE(copied, 0) << "copy RX put nothing on the clipboard";
    const gdi::SIZE copiedSize = gdi::GetBitmapSize(copied);
    EXPECT_EQ(copiedSize.cx, 320);
    EXPECT_EQ(copiedSize.cy, 256);
    expectBars(gdi::LockBitmap(copied), 0, 0, 320, 256, "clipboard");
    gdi::DeleteObject(copied);

    forms::sim::clickTab(window.TabStrip, 2);
    const brevio::RECT view = terminal.state().PicViewRect;
    expectBars(gdi::LockBitmap(window.PBPIC.Image().Handle()), view.left, view.top, 320, 256, "RX view");

    forms::Unload(window);
    unsetenv("HALVEXCORE_AUDIO");
    unsetenv("HALVEXCORE_CLOCK");
}

} // namespace
} // namespace brevio_test
