// A whole operator session, as main() runs the station, on the real windows and the real engine on
// the virtual clock: a recording is received, its RX thumbnail dragged onto the canvas, a reply
// typed and placed, the QSL block added, SET, F5 sends into a WAV file, the window is closed. What
// was sent decodes back to the canvas, and a second start in the same folder finds every kept file
// whole.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "devkit/program_folder.h"
#include "pictavo/station.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/forms/keycodes.h"
#include "platform/forms/scripted_dialogs.h"
#include "platform/forms/simulation.h"
#include "platform/forms/system.h"
#include "platform/forms/text_file.h"
#include "platform/forms/types.h"
#include "platform/gdi/gdi.h"
#include "support/devkit_names.h"
#include "support/temp_folder.h"
#include "support/tool_run.h"

namespace session_test {
namespace {

using test_support::TempFolder;

constexpr const char* kCall = "DL1ABC";
constexpr const char* kLog = "G4XYZ Peter, Leeds\r\nDL1ABC Hans, Munich, 20 m SSTV\r\nK1AA Bob\r\n";
// The log after the sender's record was added to and saved: written with a line end behind it.
constexpr const char* kSavedLog =
    "G4XYZ Peter, Leeds\r\nDL1ABC Hans, Munich, 20 m SSTV, QSL via bureau\r\nK1AA Bob\r\n\r\n";
constexpr const char* kMessages = "TNX FOR THE QSO\r\nBEST 73 ES GUD DX\r\n";
constexpr const char* kReply = "TNX PIX 73";
constexpr const char* kBand = "14.230";

// What psnr gives for pictures that are the same in every pixel.
constexpr double kIdentical = 99;

struct Area {
    int left, top, right, bottom; // right and bottom outside
};
// Where the QSL block at the top and the reply placed at (30, 200) lie on the canvas.
constexpr Area kQslArea{34, 16, 284, 112};
constexpr Area kReplyArea{30, 200, 250, 236};

// Smooth colour with a few plain blocks: what the channel carries well and a drop visibly brings.
forms::Picture testCard()
{
    forms::Picture p = forms::Picture::create(320, 256, 0);
    const gdi::PixelView v = gdi::LockBitmap(p.Handle());
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 320; ++x) {
            gdi::COLORREF c = gdi::RGB(x * 255 / 319, y, 160);
            if (y >= 150 && y < 230 && x >= 40 && x < 280)
                c = gdi::RGB(30 + x / 8 * 4 % 200, 200, 60);
            v.pixels[y * v.stride + x] = gdi::ColourToPixel(c);
        }
    return p;
}

double psnr(const forms::Picture& a, const forms::Picture& b, Area area = {0, 0, 320, 256})
{
    const gdi::PixelView va = gdi::LockBitmap(a.Handle());
    const gdi::PixelView vb = gdi::LockBitmap(b.Handle());
    if (!va || !vb || va.width < area.right || vb.width < area.right || va.height < area.bottom ||
        vb.height < area.bottom)
        return 0;
    double sum = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            const gdi::COLORREF ca = gdi::PixelToColour(va.pixels[y * va.stride + x]);
            const gdi::COLORREF cb = gdi::PixelToColour(vb.pixels[y * vb.stride + x]);
            for (int shift : {0, 8, 16}) {
                const double d = static_cast<double>((ca >> shift) & 0xFF) - static_cast<double>((cb >> shift) & 0xFF);
                sum += d * d;
            }
        }
    const double mse = sum / ((area.right - area.left) * (area.bottom - area.top) * 3.0);
    return mse == 0 ? kIdentical : 10 * std::log10(255.0 * 255 / mse);
}

int differingPixels(const forms::Picture& a, const forms::Picture& b, Area area)
{
    const gdi::PixelView va = gdi::LockBitmap(a.Handle());
    const gdi::PixelView vb = gdi::LockBitmap(b.Handle());
    int differing = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            differing +=
                gdi::PixelToColour(va.pixels[y * va.stride + x]) != gdi::PixelToColour(vb.pixels[y * vb.stride + x]);
    return differing;
}

bool sameBytes(const std::string& path, const std::string& expected)
{
    return forms::ReadWholeFile(path).value_or("\x01 missing") == expected;
}

class OperatorSession : public testing::Test {
protected:
    void SetUp() override
    {
        forms::App::setPath(folder.path());
        std::filesystem::copy_file(test_support::builtProgramFolder() / "libhalvexcore.so",
                                   folder.file("libhalvexcore.so"));
        folder.write("logdata", kLog);
        folder.write("messages", kMessages);
        forms::SavePicture(testCard(), air.file("card.bmp"));
        const test_support::ToolRun sent = test_support::runTool(
            "halvex-send", {"--mode", "Martin 1", "--fskid", kCall, air.file("card.bmp"), air.file("heard.wav")});
        ASSERT_EQ(sent.exitCode, 0) << sent.output;
        setenv("HALVEXCORE_CLOCK", "virtual:1000", 1);
    }
    void TearDown() override
    {
        unsetenv("HALVEXCORE_AUDIO");
        unsetenv("HALVEXCORE_CLOCK");
    }

    // As main() starts the program, with the loading banner on a fast clock and no wait at the end.
    std::unique_ptr<pictavo::Station> startStation(const std::string& audio)
    {
        setenv("HALVEXCORE_AUDIO", audio.c_str(), 1);
        pictavo::StationShell::Options options;
        options.twipsPerPixel = [] { return 15.0f; };
        options.shutdownWait = std::chrono::milliseconds(0);
        auto clock = std::make_shared<std::uint32_t>(0);
        options.ticks = [clock] { return *clock += 20; };
        auto station = std::make_unique<pictavo::Station>(folder.path(), std::move(options));
        forms::Load(station->main);
        return station;
    }

    // The window's timer runs until done says so, at most limit ticks.
    template <typename Done>
    static bool pumpUntil(pictavo::FormMain& form, Done done, int limit = 600)
    {
        for (int i = 0; i < limit; ++i) {
            form.Timer1.fire();
            if (done())
                return true;
        }
        return false;
    }

    static int modeNumber(pictavo::FormMain& form, const std::string& name)
    {
        for (int i = 0; i < form.Combo2.ListCount(); ++i)
            if (form.Combo2.List(i) == name)
                return i;
        return -1;
    }

    // Lines of the state file, each ended by CR LF; 0 when a line is not.
    std::size_t stateLines() const
    {
        const std::string state = forms::ReadWholeFile(folder.file("restorePTVO")).value_or("");
        std::size_t lines = 0;
        for (std::size_t at = 0; at < state.size(); ++lines) {
            const std::size_t end = state.find("\r\n", at);
            if (end == std::string::npos)
                return 0;
            at = end + 2;
        }
        return lines;
    }

    std::vector<std::string> autoSaved() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.file("AutoSave")))
            names.push_back(entry.path().filename().string());
        return names;
    }

    TempFolder folder{"operator-session"};
    TempFolder air{"operator-session-air"}; // beside the program folder, as a radio's sound is
    std::shared_ptr<forms::ScriptedDialogs> dialogs = std::make_shared<forms::ScriptedDialogs>();
    forms::ScopedDialogService dialogScope{dialogs};
};

TEST_F(OperatorSession, AReceivedPictureAnsweredAndSentDecodesBackAndEveryKeptFileIsWholeAtTheNextStart)
{
    forms::Picture received, sentCanvas;
    {
        auto station = startStation("file:" + air.file("heard.wav") + "," + air.file("sent.wav"));
        pictavo::FormMain& f = station->main;
        ASSERT_TRUE(f.Loaded());
        const forms::Colour rxOn = pictavo::ColourRxOn, idle = pictavo::ColourIdle, txOn = pictavo::ColourTxOn;

        // Auto-Save on; the picture arrives, with its sender's call, which the call log knows.
        forms::sim::click(f.Check8);
        ASSERT_EQ(f.Check8.Value(), 1);
        ASSERT_TRUE(pumpUntil(f, [&] { return f.Command1.BackColor() == rxOn; }));
        EXPECT_EQ(f.Label37.Caption(), "Martin 1");
        ASSERT_TRUE(pumpUntil(f, [&] { return f.Command1.BackColor() == idle && f.Text3.Text() == kCall; }));
        received = f.Image12.Picture();
        ASSERT_TRUE(received);
        EXPECT_GE(psnr(received, testCard()), 30.0);
        EXPECT_EQ(f.Text4.Text(), "Hans, Munich, 20 m SSTV");
        ASSERT_EQ(autoSaved().size(), 1u);

        // The sender's record gets a note and is saved.
        forms::sim::click(f.Text4);
        forms::sim::pressKey(f.Text4, forms::vbKeyEnd);
        forms::sim::typeText(f.Text4, ", QSL via bureau");
        dialogs->answerMessageBox(forms::vbYes);
        forms::sim::click(f.Command2);
        EXPECT_EQ(dialogs->pendingAnswers(), 0u) << "Save Call asks first";
        EXPECT_TRUE(sameBytes(folder.file("logdata"), kSavedLog));

        // Its RX thumbnail onto the canvas.
        forms::sim::dragAndDrop(f.Image12, f.Picture1, 160, 128);
        EXPECT_GE(psnr(f.Picture1.Image(), received), 40.0) << "the dropped picture is the canvas";

        // A reply typed, placed and set.
        forms::sim::click(f.Option1);
        forms::sim::click(f.Text1);
        forms::sim::pressKey(f.Text1, forms::vbKeyA, forms::vbCtrlMask);
        forms::sim::typeText(f.Text1, kReply);
        EXPECT_EQ(f.Text1.Text(), kReply);
        const forms::Picture beforeReply = f.Picture1.Image().copy();
        forms::sim::mouseDown(f.Picture1, 1, 0, 30, 200);
        forms::sim::mouseUp(f.Picture1, 1, 0, 30, 200);
        forms::sim::click(f.Command47);
        EXPECT_NE(f.Command47.BackColor(), static_cast<forms::Colour>(pictavo::ColourToolOn));
        EXPECT_GT(differingPixels(f.Picture1.Image(), beforeReply, kReplyArea), 50) << "the reply is on the canvas";

        // The QSL block at the top, for the received call, with the band and report typed.
        forms::sim::click(f.Label54);
        ASSERT_TRUE(f.Frame5.Visible());
        EXPECT_EQ(f.Text15.Text(), kCall);
        forms::sim::click(f.Text9);
        forms::sim::typeText(f.Text9, kBand);
        forms::sim::click(f.Text10);
        forms::sim::typeText(f.Text10, "59");
        const forms::Picture beforeQsl = f.Picture1.Image().copy();
        forms::sim::click(f.Command4);
        EXPECT_FALSE(f.Frame5.Visible());
        EXPECT_GT(differingPixels(f.Picture1.Image(), beforeQsl, kQslArea), 5000) << "the QSL block is on the canvas";
        EXPECT_EQ(differingPixels(f.Picture1.Image(), beforeQsl, kReplyArea), 0) << "the reply stays as it was";

        // F5 sends the canvas in Martin 1.
        const int martin1 = modeNumber(f, "Martin 1");
        ASSERT_GE(martin1, 0);
        forms::sim::chooseItem(f.Combo2, martin1);
        sentCanvas = f.Picture1.Image().copy();
        forms::sim::pressKey(f.Text1, forms::vbKeyF5);
        ASSERT_TRUE(pumpUntil(
            f, [&] { return f.Command3.BackColor() == txOn; }, 20));
        ASSERT_TRUE(pumpUntil(f, [&] { return f.Command3.BackColor() == idle; }));
        EXPECT_EQ(psnr(f.Picture1.Image(), sentCanvas), kIdentical) << "the canvas is as it was sent";

        forms::sim::closeWindow(f);
        ASSERT_FALSE(f.Loaded());
        EXPECT_TRUE(station->shell.savedEverything());
    }
    EXPECT_TRUE(dialogs->unexpectedBoxes().empty());

    // What was sent is the canvas.
    const test_support::ToolRun decoded =
        test_support::runTool("halvex-receive", {air.file("sent.wav"), air.file("decoded.png")});
    ASSERT_EQ(decoded.exitCode, 0) << decoded.output;
    EXPECT_NE(decoded.output.find("mode: Martin 1"), std::string::npos) << decoded.output;
    const forms::Picture onAir = forms::LoadPicture(air.file("decoded.png"));
    ASSERT_EQ(onAir.pixelWidth(), 320);
    ASSERT_EQ(onAir.pixelHeight(), 256);
    EXPECT_GE(psnr(onAir, sentCanvas), 25.0);
    for (const auto& [what, area] : {std::pair{"the QSL block", kQslArea}, std::pair{"the reply", kReplyArea}}) {
        EXPECT_GE(psnr(onAir, sentCanvas, area), 20.0) << what;
        EXPECT_GE(psnr(onAir, sentCanvas, area), psnr(onAir, received, area) + 6) << what << " went out";
    }

    // The next start finds everything the session kept.
    EXPECT_EQ(stateLines(), 141u);
    EXPECT_TRUE(sameBytes(folder.file("logdata"), kSavedLog));
    EXPECT_TRUE(sameBytes(folder.file("messages"), kMessages));
    const std::vector<std::string> saved = autoSaved();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_GE(psnr(forms::LoadPicture(folder.file("AutoSave/" + saved[0])), received), 30.0);
    {
        auto station = startStation("loopback");
        pictavo::FormMain& f = station->main;
        ASSERT_TRUE(f.Loaded());
        EXPECT_TRUE(sameBytes(folder.file("logdata.bak"), std::string("\"") + kSavedLog + "\"\r\n"));
        forms::sim::typeText(f.Text3, kCall);
        EXPECT_EQ(f.Text4.Text(), "Hans, Munich, 20 m SSTV, QSL via bureau") << "the saved record is found";
        EXPECT_EQ(f.Text2.Text(), "TNX FOR THE QSO\r\nBEST 73 ES GUD DX");
        EXPECT_EQ(f.Text9.Text(), kBand);
        EXPECT_EQ(f.Text10.Text(), "59 ");
        EXPECT_EQ(psnr(f.Picture1.Image(), sentCanvas), kIdentical) << "the last picture sent is the canvas";
        EXPECT_EQ(psnr(f.Image12.Picture(), received), kIdentical) << "the RX history is kept";
        forms::sim::closeWindow(f);
        ASSERT_FALSE(f.Loaded());
    }
    EXPECT_EQ(stateLines(), 141u);
    EXPECT_TRUE(sameBytes(folder.file("logdata"), kSavedLog));
    EXPECT_TRUE(sameBytes(folder.file("messages"), kMessages));
    EXPECT_TRUE(dialogs->unexpectedBoxes().empty());
}

} // namespace
} // namespace session_test
