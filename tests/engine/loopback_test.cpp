// The station's main road on the real engine, on the virtual clock: the canvas is sent in a mode,
// the transmission ends with the canvas's Undo, and what was sent comes back as a received
// picture in the RX history and as an auto-saved JPEG close to the canvas.
//
// The pump keeps no reception that starts while the station sends (its own signal heard through
// a loopback), so the sent audio is recorded and then received in a second run of the engine.

#include "engine_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "common/hvx_calls.h"
#include "devkit/program_folder.h"
#include "engine/engine_values.h"
#include "platform/gdi/gdi.h"
#include "support/devkit_names.h"

namespace engine_test {
namespace {

// A picture with smooth colour: what an SSTV channel and a JPEG keep well.
forms::Picture gradient()
{
    forms::Picture p = forms::Picture::create(320, 256, 0);
    const gdi::PixelView v = gdi::LockBitmap(p.Handle());
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 320; ++x)
            v.pixels[y * v.stride + x] = gdi::ColourToPixel(gdi::RGB(x * 255 / 319, y, 255 - (x + y) * 255 / 575));
    return p;
}

double psnr(const forms::Picture& a, const forms::Picture& b)
{
    const gdi::PixelView va = gdi::LockBitmap(a.Handle());
    const gdi::PixelView vb = gdi::LockBitmap(b.Handle());
    double sum = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 320; ++x) {
            const gdi::COLORREF ca = gdi::PixelToColour(va.pixels[y * va.stride + x]);
            const gdi::COLORREF cb = gdi::PixelToColour(vb.pixels[y * vb.stride + x]);
            for (int shift : {0, 8, 16}) {
                const double d = static_cast<double>((ca >> shift) & 0xFF) - static_cast<double>((cb >> shift) & 0xFF);
                sum += d * d;
            }
        }
    const double mse = sum / (320.0 * 256 * 3);
    return 10 * std::log10(255.0 * 255 / mse);
}

class MainRoad : public EngineFixture {
protected:
    void SetUp() override
    {
        std::filesystem::copy_file(test_support::builtProgramFolder() / "libhalvexcore.so",
                                   folder.file("libhalvexcore.so"));
        setenv("HALVEXCORE_CLOCK", "virtual:500", 1);
        autoSave = folder.path() + "/AutoSave/";
        std::filesystem::create_directories(autoSave);
        state.engine.gAutoSaveDir = autoSave;
        form.Check8.setValue(1);
    }
    void TearDown() override
    {
        unsetenv("HALVEXCORE_AUDIO");
        unsetenv("HALVEXCORE_CLOCK");
    }
    void startEngine(const std::string& audio)
    {
        setenv("HALVEXCORE_AUDIO", audio.c_str(), 1);
        form.Combo2.Clear();
        ASSERT_TRUE(engine->bindAndStart());
        // No identification after the picture: the run ends with the picture.
        station->hvx.call<pictavo::hvx::SetTxControl>(0);
    }
    int modeNumber(const std::string& name)
    {
        for (int p = 0; p < form.Combo2.ListCount(); ++p)
            if (form.Combo2.List(p) == name)
                return p;
        return -1;
    }
    // Fires the pump until done says so, at most limit ticks.
    template <typename Done>
    bool pumpUntil(Done done, int limit = 2000)
    {
        form.Timer1.setEnabled(true);
        for (int i = 0; i < limit; ++i) {
            form.Timer1.fire();
            if (done()) {
                form.Timer1.setEnabled(false);
                return true;
            }
        }
        form.Timer1.setEnabled(false);
        return false;
    }
    std::string autoSave;
};

TEST_F(MainRoad, TheSentCanvasComesBackAsAReceivedPictureAndAnAutoSavedJpeg)
{
    for (const std::string mode : {"Scottie 1", "Martin 1", "Robot 36"}) {
        SCOPED_TRACE(mode);
        const std::string recording = folder.file("sent-" + std::to_string(modeNumber(mode) + 1) + ".wav");
        std::filesystem::remove(recording);
        startEngine("file:," + recording);
        const int number = modeNumber(mode);
        ASSERT_GE(number, 0);
        forms::sim::chooseItem(form.Combo2, number);
        ASSERT_EQ(state.engine.gTxMode.Whole(), number);

        const forms::Picture canvasPicture = gradient();
        form.Picture1.setPicture(canvasPicture);
        forms::sim::click(form.Command3);
        ASSERT_TRUE(
            pumpUntil([&] { return form.Command3.BackColor() == static_cast<forms::Colour>(pictavo::ColourTxOn); }));
        form.Command47.setBackColor(255); // an item placed while sending
        ASSERT_TRUE(
            pumpUntil([&] { return form.Command3.BackColor() == static_cast<forms::Colour>(pictavo::ColourIdle); }));
        EXPECT_EQ(form.Command47.BackColor(), kButtonFace); // the canvas's Undo ran
        EXPECT_FALSE(form.Line1.Visible());
        engine->deleteEngine();

        const std::vector<std::string> before = filesOf(autoSave);
        const forms::Picture oldNewest = form.Image12.Picture();
        startEngine("file:" + recording);
        ASSERT_TRUE(
            pumpUntil([&] { return form.Command1.BackColor() == static_cast<forms::Colour>(pictavo::ColourRxOn); }));
        EXPECT_EQ(form.Label37.Caption(), mode);
        ASSERT_TRUE(
            pumpUntil([&] { return form.Command1.BackColor() == static_cast<forms::Colour>(pictavo::ColourIdle); }));
        EXPECT_FALSE(form.Image12.Picture().sameAs(oldNewest));
        const std::vector<std::string> after = filesOf(autoSave);
        ASSERT_EQ(after.size(), before.size() + 1);
        std::string saved;
        for (const std::string& name : after)
            if (std::find(before.begin(), before.end(), name) == before.end())
                saved = name;
        const forms::Picture received = forms::LoadPicture(autoSave + saved);
        ASSERT_EQ(received.pixelWidth(), 320);
        ASSERT_EQ(received.pixelHeight(), 256);
        EXPECT_GE(psnr(received, canvasPicture), 30.0);
        EXPECT_GE(psnr(form.Image12.Picture(), canvasPicture), 30.0);
        engine->deleteEngine();
    }
}

} // namespace
} // namespace engine_test
