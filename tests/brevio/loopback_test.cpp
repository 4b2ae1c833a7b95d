// Brevio on the real engine, with the transmission fed back into the receiver in virtual time: a
// picture comes back as it was sent, and a change of TX mode sends the whole picture the view shows.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "brevio/brevio_main.h"
#include "brevio/engine.h"
#include "brevio/terminal.h"
#include "brevio_fixture.h"
#include "devkit/program_folder.h"
#include "platform/forms/clipboard.h"
#include "platform/forms/scripted_dialogs.h"
#include "platform/forms/simulation.h"
#include "support/devkit_names.h"
#include "support/pixels.h"

namespace brevio_test {
namespace {

// Four bars a receiver must tell apart: red, green, blue and white.
constexpr gdi::COLORREF kBars[] = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF};

// Colour values hold red in the low byte, so 0x0000FF is red and 0xFF0000 is blue. The picture
// must stay 320 wide, because each bar is 80 columns and the table has four entries.
forms::Picture barsPicture()
{
    forms::Picture picture = forms::Picture::create(320, 256, 0);
    gdi::PixelView view = gdi::LockBitmap(picture.Handle());
    for (int y = 0; y < view.height; ++y) {
        for (int x = 0; x < view.width; ++x) {
            // The bar number is x / 80: column 79 is still red, 80 is the first green one and 319
            // gives 3, white. Rows are found by the stride rather than the width, since a locked
            // row may be longer than what it shows.
            view.pixels[y * view.stride + x] = gdi::ColourToPixel(kBars[x / 80]);
        }
    }
    return picture;
}

// The mean colour of a bar's middle, away from its edges and from the picture's first lines.
gdi::COLORREF barColour(const gdi::PixelView& view, int bar, int left, int top, int width, int height)
{
    // For the 320 x 256 picture each bar gives columns 20 to 59 of its 80 and rows 64 to 191,
    // which is 40 x 128 = 5120 samples. The box must not be empty, as the sums are divided by that
    // count.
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

// A fatal check in a helper leaves only the helper, so the calling test goes on after a view that
// could not be locked. The label tells the clipboard's failures from those of the RX view.
void expectBars(const gdi::PixelView& view, int left, int top, int width, int height, const char* where)
{
    ASSERT_TRUE(view) << where;
    for (int bar = 0; bar < 4; ++bar) {
        const gdi::COLORREF got = barColour(view, bar, left, top, width, height);
        const gdi::COLORREF want = kBars[bar];
        // Each channel may be off by 48, because the picture has been through sound and back: a
        // full channel passes from 207 upwards and an empty one up to 48. The four bars stay far
        // apart at that tolerance.
        EXPECT_NEAR(gdi::GetRValue(got), gdi::GetRValue(want), 48) << where << " bar " << bar;
        EXPECT_NEAR(gdi::GetGValue(got), gdi::GetGValue(want), 48) << where << " bar " << bar;
        EXPECT_NEAR(gdi::GetBValue(got), gdi::GetBValue(want), 48) << where << " bar " << bar;
    }
}

// The path is the user's own: choose a mode, open a file, press TX, then let timer ticks drive
// both sending and receiving. The result is read in two places, the clipboard and the RX view.
TEST(BrevioLoopback, APictureSentInMartin1ComesBackInTheRxViewAndOnTheClipboard)
{
    const std::filesystem::path programFolder = test_support::builtProgramFolder();
    const std::filesystem::path engineFile = programFolder / "libhalvexcore.so";
    // Without a built engine library there is nothing to run, so the test is skipped rather than
    // failed.
    if (!std::filesystem::exists(engineFile)) {
        GTEST_SKIP() << "no engine library in " << programFolder;
    }
    TempFolder folder;
    // The engine is created on the temporary folder, so the library is linked into that folder
    // under its own name first.
    std::filesystem::create_symlink(engineFile, folder.file("libhalvexcore.so"));
    // Both variables are set before the engine is created, so they are in place whenever the
    // library reads them. The last argument replaces a value the environment already had.
    setenv("HALVEXCORE_AUDIO", "loopback", 1);
    setenv("HALVEXCORE_CLOCK", "virtual:500", 1);

    auto dialogs = std::make_shared<forms::ScriptedDialogs>();
    forms::ScopedDialogService dialogScope(dialogs);
    forms::Clipboard::Clear();

    brevio::BrevioMain window;
    brevio::Engine engine(folder.path());
    // Locals are destroyed in reverse order, so the terminal goes before the engine and the window
    // it was built on. Keep it declared last.
    brevio::Terminal terminal(window, engine);
    window.Show();
    // The loop below fires the timer by hand. A long interval keeps ticks of the timer's own from
    // adding steps in between.
    window.Timer.setInterval(65535);
    ASSERT_FALSE(terminal.ended());

    // The mode is looked up by its text, so the test does not depend on the list's order. The -1
    // stays if the name is absent, and the check after the loop stops the test before it is used
    // as an index.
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
    // The answer is set before the click, because the click is what opens the file dialog and asks
    // for it.
    dialogs->answerFile(file);
    forms::sim::click(window.BOPEN);
    // The engine's own setting that lets its receiver hear the transmission.
    engine.hvxSetTxControl(HVX_TX_LOOPBACK_INTERNAL);
    // Loopback has to be on before this click, or the receiver would not hear the start of the
    // transmission.
    forms::sim::click(window.BTX);

    // Martin 1 lasts about 115 s: half-second steps, with room for the receiver to finish.
    bool received = false;
    bool ended = false;
    // 400 steps of half a second give 200 s of virtual time, a limit that turns a reception that
    // never ends into a failure instead of an endless loop.
    for (int step = 0; step < 400 && !ended; ++step) {
        window.Timer.fire();
        const std::int32_t status = terminal.state().EngineStatus;
        received = received || (status & HVX_STATUS_RECEIVING) != 0;
        // Neither status bit may be set before the reception starts either, so an idle status
        // counts as the end only once receiving has been seen. Without that condition the loop
        // could stop on its first step.
        ended = received && (status & (HVX_STATUS_RECEIVING | HVX_STATUS_SENDING)) == 0;
    }
    ASSERT_TRUE(received) << "the loopback reception never started";
    ASSERT_TRUE(ended) << "the reception did not end";
    EXPECT_EQ(window.CbRX.List(window.CbRX.ListIndex()), "Martin 1");
    // Only equality is checked here; the line before it pins the received mode to Martin 1.
    EXPECT_EQ(terminal.state().TxMode, terminal.state().RxMode) << "the TX mode follows the received one";

    // The handle is released by this test further down, after the last check that reads its
    // pixels.
    const gdi::HBITMAP copied = forms::Clipboard::GetData();
    ASSERT_NE(copied, 0) << "copy RX put nothing on the clipboard";
    const gdi::SIZE copiedSize = gdi::GetBitmapSize(copied);
    EXPECT_EQ(copiedSize.cx, 320);
    EXPECT_EQ(copiedSize.cy, 256);
    expectBars(gdi::LockBitmap(copied), 0, 0, 320, 256, "clipboard");
    gdi::DeleteObject(copied);

    // The RX view is checked only after its tab is chosen, since the picture box shows what
    // belongs to the current tab. The picture starts at the view rectangle's corner, not at 0, 0.
    forms::sim::clickTab(window.TabStrip, 2);
    const brevio::RECT view = terminal.state().PicViewRect;
    expectBars(gdi::LockBitmap(window.PBPIC.Image().Handle()), view.left, view.top, 320, 256, "RX view");

    forms::Unload(window);
    // The variables belong to the whole process, so they are removed to keep later tests from
    // inheriting the loopback and the virtual clock.
    unsetenv("HALVEXCORE_AUDIO");
    unsetenv("HALVEXCORE_CLOCK");
}

// Four quarters and a green band along the bottom 16 rows, the rows a 240-line mode would cut off.
constexpr gdi::COLORREF kRed = 0x0000FF, kBlue = 0xFF0000, kWhite = 0xFFFFFF, kGreen = 0x00FF00;
// The band is tested first, because its rows also satisfy the lower quarters' condition: 40, 249
// is green, while 80, 190 is white and 240, 190 is black.
gdi::COLORREF quartersColour(int x, int y)
{
    if (y >= 240) {
        return kGreen;
    }
    if (y < 128) {
        return x < 160 ? kRed : kBlue;
    }
    return x < 160 ? kWhite : 0;
}

// The pixels come from the same function the checks use for their expected colours, so the drawing
// and the expectations cannot drift apart.
forms::Picture quartersPicture()
{
    forms::Picture picture = forms::Picture::create(320, 256, 0);
    gdi::PixelView view = gdi::LockBitmap(picture.Handle());
    for (int y = 0; y < view.height; ++y) {
        for (int x = 0; x < view.width; ++x) {
            view.pixels[y * view.stride + x] = gdi::ColourToPixel(quartersColour(x, y));
        }
    }
    return picture;
}

// Points of the 320 x 256 picture well inside each part of it.
struct Point {
    int x, y;
};
// One point lies in each quarter and two lie in the band. Row 249 is mid-band, so it stays in the
// band when the picture is scaled to 240 lines: 249 * 240 / 256 is 233, and the band then starts
// at 225.
constexpr Point kSamples[] = {{80, 60}, {240, 60}, {80, 190}, {240, 190}, {40, 249}, {280, 249}};

// The tolerance applies to each channel by itself and is inclusive; 0 asks for the exact colour.
bool near(gdi::COLORREF got, gdi::COLORREF want, int tolerance)
{
    return std::abs(gdi::GetRValue(got) - gdi::GetRValue(want)) <= tolerance &&
           std::abs(gdi::GetGValue(got) - gdi::GetGValue(want)) <= tolerance &&
           std::abs(gdi::GetBValue(got) - gdi::GetBValue(want)) <= tolerance;
}

class BrevioRealEngine : public testing::Test {
protected:
    // A skip or a fatal failure in here keeps the test body from running, so the body may use the
    // window, engine and terminal without checking them.
    void SetUp() override
    {
        const std::filesystem::path programFolder = test_support::builtProgramFolder();
        const std::filesystem::path engineFile = programFolder / "libhalvexcore.so";
        if (!std::filesystem::exists(engineFile)) {
            GTEST_SKIP() << "no engine library in " << programFolder;
        }
        std::filesystem::create_symlink(engineFile, folder.file("libhalvexcore.so"));
        setenv("HALVEXCORE_AUDIO", "loopback", 1);
        setenv("HALVEXCORE_CLOCK", "virtual:500", 1);
        forms::Clipboard::Clear();
        window = std::make_unique<brevio::BrevioMain>();
        engine = std::make_unique<brevio::Engine>(folder.path());
        terminal = std::make_unique<brevio::Terminal>(*window, *engine);
        window->Show();
        window->Timer.setInterval(65535);
        ASSERT_FALSE(terminal->ended());
    }
    // This also runs after a skipped set-up, when no window was made, hence the check. The window
    // is unloaded while the engine and terminal still exist; the members are destroyed only later.
    void TearDown() override
    {
        if (window) {
            forms::Unload(*window);
        }
        unsetenv("HALVEXCORE_AUDIO");
        unsetenv("HALVEXCORE_CLOCK");
    }

    // Takes the first entry with exactly this text. A missing name is recorded as a failure, but
    // the calling test continues with the mode it had.
    void chooseTxMode(const std::string& name)
    {
        for (int i = 0; i < window->CbTX.ListCount(); ++i) {
            if (window->CbTX.List(i) == name) {
                forms::sim::chooseItem(window->CbTX, i);
                return;
            }
        }
        FAIL() << "no mode " << name;
    }
    // Sends the TX picture back to the receiver; the copy of what came back, or 0.
    gdi::HBITMAP sendAndReceive()
    {
        // An older copy is removed first, so whatever is on the clipboard afterwards came from
        // this reception.
        forms::Clipboard::Clear();
        forms::sim::click(window->BTX);
        bool received = false;
        bool ended = false;
        // The limit is 800 half-second steps, 400 s of virtual time. The end is recognised as in
        // the test above: receiving seen once, then neither receiving nor sending.
        for (int step = 0; step < 800 && !ended; ++step) {
            window->Timer.fire();
            const std::int32_t status = terminal->state().EngineStatus;
            received = received || (status & HVX_STATUS_RECEIVING) != 0;
            ended = received && (status & (HVX_STATUS_RECEIVING | HVX_STATUS_SENDING)) == 0;
        }
        // A reception that did not finish gives 0, even if something reached the clipboard.
        // Otherwise the caller has to delete the bitmap.
        return ended ? forms::Clipboard::GetData() : 0;
    }

    TempFolder folder;
    std::shared_ptr<forms::ScriptedDialogs> dialogs = std::make_shared<forms::ScriptedDialogs>();
    // Members are initialised in the order they are declared, so the dialogs must stand before the
    // scope that takes them.
    forms::ScopedDialogService dialogScope{dialogs};
    std::unique_ptr<brevio::BrevioMain> window;
    std::unique_ptr<brevio::Engine> engine;
    // Declared last and so destroyed first, before the engine and window it was built on; the
    // folder, declared first, goes last.
    std::unique_ptr<brevio::Terminal> terminal;
};

// The picture is loaded in Scottie 1; each new TX mode must send all of it, as the view shows it.
TEST_F(BrevioRealEngine, BrevioTxModeChangeSendsTheWholePictureTheViewShows)
{
    chooseTxMode("Scottie 1");
    const std::string file = folder.file("quarters.bmp");
    forms::SavePicture(quartersPicture(), file);
    dialogs->answerFile(file);
    forms::sim::click(window->BOPEN);
    engine->hvxSetTxControl(HVX_TX_LOOPBACK_INTERNAL);

    // Scottie 1 comes again at the end, after modes of other sizes: the picture must return
    // complete, with nothing lost to the scaling in between.
    for (const char* mode : {"Robot 36", "PD120", "Scottie 1"}) {
        SCOPED_TRACE(mode);
        chooseTxMode(mode);
        const brevio::RECT sent = terminal->state().TxImageRect;
        const brevio::RECT view = terminal->state().PicViewRect;
        const gdi::HBITMAP viewPicture = window->PBPIC.Image().Handle();
        for (const Point& p : kSamples) {
            const gdi::COLORREF want = quartersColour(p.x, p.y);
            // The sample is scaled to the size the mode sends. With 320 x 240, the point 280, 249
            // is looked up at 280, 233, which is still in the green band.
            const int x = p.x * sent.right / 320;
            const int y = p.y * sent.bottom / 256;
            // Nothing has gone through sound yet, so the colours must match exactly.
            EXPECT_TRUE(near(test_support::bitmapPixel(terminal->state().TxDib, x, y), want, 0))
                << "TX picture at " << x << "," << y << " for " << p.x << "," << p.y;
            // The view keeps the 320 x 256 scale in every mode, so the sample is only shifted by
            // the view's corner and not scaled.
            EXPECT_TRUE(near(test_support::bitmapPixel(viewPicture, view.left + p.x, view.top + p.y), want, 0))
                << "view at " << p.x << "," << p.y;
        }
    }

    // What goes on the air: the whole picture comes back, its bottom band too.
    chooseTxMode("Robot 36");
    const gdi::HBITMAP received = sendAndReceive();
    ASSERT_NE(received, 0) << "nothing came back";
    const gdi::SIZE size = gdi::GetBitmapSize(received);
    ASSERT_EQ(size.cx, 320);
    ASSERT_EQ(size.cy, 240);
    for (const Point& p : kSamples) {
        // Only the rows are scaled, as the received picture is 320 wide like the source. The
        // tolerance of 64 is wider than for the bars, where a mean over many pixels is compared
        // instead of a single one.
        const int y = p.y * 240 / 256;
        EXPECT_TRUE(near(test_support::bitmapPixel(received, p.x, y), quartersColour(p.x, p.y), 64))
            << "received at " << p.x << "," << y;
    }
    gdi::DeleteObject(received);
}

} // namespace
} // namespace brevio_test
