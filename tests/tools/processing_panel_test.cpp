// The processing panel: opening on the canvas or the received picture, the slider that never adds
// up, the filters that do, Restore, Accept into the canvas or the RX history with the auto-save,
// Cancel, and the blend ratio.

#include <algorithm>
#include <filesystem>

#include "common/tool_colours.h"
#include "engine/engine_values.h"
#include "platform/forms/simulation.h"
#include "platform/picbuf/picbuf.h"
#include "tools_fixture.h"

namespace tools_test {
namespace {

// Clicks through the processing panel as a user would and checks the picture shown, the pictures
// it is stored into and the files on disk. Command13 opens it on the canvas and Command49 on the
// received picture in Picture19. The slider and filters change PicbufVisible, and Command38
// accepts, Command27 cancels and Command40 restores. Expected colours mostly come from running the
// same buffer operation on a fresh copy of the source, so the tests settle which operation runs,
// with what values and on what base. Every test starts from the patched canvas set up by the
// constructor.
constexpr gdi::COLORREF kRed = gdi::RGB(255, 0, 0);
// Three different channels, so that Grey has something to change; a colour with equal channels
// would pass through it unnoticed.
constexpr gdi::COLORREF kDark = gdi::RGB(40, 80, 120);

// The bitmap is selected out again before the DC is deleted, since GDI lets a bitmap be in only
// one memory DC at a time and the next caller selects it once more.
void setPixelOf(forms::Picture& picture, int x, int y, gdi::COLORREF colour)
{
    const gdi::HDC dc = gdi::CreateCompatibleDC(0);
    const gdi::HGDIOBJ previous = gdi::SelectObject(dc, picture.Handle());
    gdi::SetPixel(dc, x, y, colour);
    gdi::SelectObject(dc, previous);
    gdi::DeleteDC(dc);
}

class Panel : public ToolsFixture {
protected:
    // Nothing is pending, so the panel opens on a committed canvas. The patch gives each test two
    // places to look: (15, 15) inside it and (100, 100) outside.
    Panel()
    {
        f.Command47.setBackColor(pictavo::ColourSetOff);
        f.Picture1.setPicture(patched(kGrey));
    }
    // A picture of colour with a dark patch from (10, 10) to (29, 29).
    static forms::Picture patched(gdi::COLORREF colour)
    {
        forms::Picture picture = forms::Picture::create(320, 256, colour);
        for (int y = 10; y < 30; ++y)
            for (int x = 10; x < 30; ++x)
                setPixelOf(picture, x, y, kDark);
        return picture;
    }
    gdi::COLORREF visible(int x, int y) const { return test_support::pixelOf(f.PicbufVisible.Picture(), x, y); }
    // What the buffer's own operation makes of picture.
    template <typename Operation>
    static gdi::COLORREF expectedAt(const forms::Picture& picture, int x, int y, Operation operation)
    {
        // A fresh buffer for each call, so no earlier filter or slider value can enter the
        // expected colour.
        picbuf::PictureBuffer buffer;
        buffer.setPicture(picture.Handle());
        operation(buffer);
        return test_support::pixelOf(forms::Picture::adoptBitmap(buffer.Picture()), x, y);
    }
    std::vector<std::string> autoSaved(const std::string& folder) const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        // A directory is listed in no guaranteed order. The names consist of digits of equal
        // length, so sorting puts the lowest, which is pruned first, at the front.
        std::sort(names.begin(), names.end());
        return names;
    }
    // The picture must be in Picture19 before the click, because opening fills the panel's buffer
    // from it.
    void openOnReceived(gdi::COLORREF colour)
    {
        f.Picture19.setPicture(patched(colour));
        forms::sim::click(f.Command49);
    }
};

TEST_F(Panel, OpeningOnTheCanvasFillsTheBuffersAndClosingOnlyHides)
{
    forms::sim::click(f.Command13);
    EXPECT_TRUE(f.Frame9.Visible());
    EXPECT_TRUE(f.PicbufVisible.Visible());
    EXPECT_EQ(state.tools.gToolState, pictavo::ToolPanelOpen);
    EXPECT_EQ(state.tools.gProcessSource, pictavo::SourceTxPicture);
    EXPECT_EQ(visible(15, 15), kDark);
    EXPECT_EQ(f.HScroll6.Value(), 50);
    EXPECT_FLOAT_EQ(f.Frame9.Left(), 395);
    EXPECT_FLOAT_EQ(f.PicbufVisible.Left(), 395);
    EXPECT_FLOAT_EQ(f.PicbufVisible.Top(), 8);
    forms::sim::click(f.Command13);
    EXPECT_FALSE(f.Frame9.Visible());
    EXPECT_FALSE(f.PicbufVisible.Visible());
    // Closing with the same button leaves the tool state as it was; Accept and Cancel are what set
    // it back to ToolIdle.
    EXPECT_EQ(state.tools.gToolState, pictavo::ToolPanelOpen);
}

TEST_F(Panel, SliderChangesStartFromTheBaseEachTime)
{
    forms::sim::click(f.Command13);
    f.optProcessor(1).setValue(true); // Brightness
    // Two moves in a row: if the second worked on the result of the first, the colours would
    // differ from a single change to 0.65. The slider counts hundredths, and the 0.5 for contrast
    // belongs to its untouched value of 50.
    f.HScroll6.setValue(80);
    f.HScroll6.setValue(65);
    const forms::Picture source = patched(kGrey);
    EXPECT_EQ(visible(15, 15),
              expectedAt(source, 15, 15, [](picbuf::PictureBuffer& b) { b.ContrastBrightness(0.5, 0.65); }));
    EXPECT_EQ(visible(100, 100),
              expectedAt(source, 100, 100, [](picbuf::PictureBuffer& b) { b.ContrastBrightness(0.5, 0.65); }));
    EXPECT_DOUBLE_EQ(state.tools.gProcBrightness, 0.65);
}

// The order of the choices is the point. Contrast is chosen after gamma and keeps the minimum of
// 10; brightness afterwards lowers it to 0 again.
TEST_F(Panel, GammaSetsTheLowerLimitThatContrastKeeps)
{
    forms::sim::click(f.Command13);
    f.optProcessor(2).setValue(true);
    EXPECT_EQ(f.HScroll6.Min(), 10);
    EXPECT_EQ(f.HScroll6.Value(), 50);
    f.optProcessor(0).setValue(true);
    EXPECT_EQ(f.HScroll6.Min(), 10);
    f.optProcessor(1).setValue(true);
    EXPECT_EQ(f.HScroll6.Min(), 0);
}

// Filters change the base that the slider starts from. Negative turns 128 into 255 - 128 = 127 and
// back into 128, so two of them cancel out.
TEST_F(Panel, FiltersAddUpAndASliderChangeKeepsThem)
{
    forms::sim::click(f.Command13);
    forms::sim::click(f.Command43); // Neg
    EXPECT_EQ(visible(100, 100), gdi::RGB(127, 127, 127));
    forms::sim::click(f.Command43);
    EXPECT_EQ(visible(100, 100), kGrey) << "the second negative undoes the first";
    forms::sim::click(f.Command42); // Grey
    f.optProcessor(1).setValue(true);
    f.HScroll6.setValue(70);
    // Read inside the dark patch, as grey pixels are the same before and after Grey.
    const gdi::COLORREF grey = expectedAt(patched(kGrey), 15, 15, [](picbuf::PictureBuffer& b) { b.Grey(); });
    const forms::Picture base = [&] {
        forms::Picture p = patched(kGrey);
        // Only the pixel that is compared gets the filtered colour, which is enough for an
        // operation that treats each pixel by itself.
        setPixelOf(p, 15, 15, grey);
        return p;
    }();
    EXPECT_EQ(visible(15, 15),
              expectedAt(base, 15, 15, [](picbuf::PictureBuffer& b) { b.ContrastBrightness(0.5, 0.7); }));
}

TEST_F(Panel, RestoreBringsBackTheSourceAndTheDefaults)
{
    forms::sim::click(f.Command13);
    forms::sim::click(f.Command43);
    f.optProcessor(1).setValue(true);
    f.HScroll6.setValue(70);
    forms::sim::click(f.Command40);
    EXPECT_EQ(visible(100, 100), kGrey);
    EXPECT_EQ(visible(15, 15), kDark);
    EXPECT_EQ(f.HScroll6.Value(), 50);
    EXPECT_DOUBLE_EQ(state.tools.gProcBrightness, 0.5);
    // The visible picture cannot tell whether the hidden base was restored too. Moving the slider
    // renders from that base, and a negative left in it would show here.
    f.HScroll6.setValue(70);
    EXPECT_EQ(visible(100, 100),
              expectedAt(patched(kGrey), 100, 100, [](picbuf::PictureBuffer& b) { b.ContrastBrightness(0.5, 0.7); }))
        << "the filter is gone from the base too";
}

// Cancel comes first, while the canvas still has its old colour; Accept then repeats the same
// steps and changes it. The accepted picture must reach the display, the stored Picture and the
// copy in Image6 alike, or a later tool would start from an outdated one.
TEST_F(Panel, AcceptOnTheCanvasCommitsAndCancelKeepsIt)
{
    forms::sim::click(f.Command13);
    forms::sim::click(f.Command43);
    forms::sim::click(f.Command27);
    EXPECT_EQ(canvas().at(100, 100), kGrey);
    EXPECT_FALSE(f.Frame9.Visible());
    EXPECT_EQ(state.tools.gToolState, pictavo::ToolIdle);

    forms::sim::click(f.Command13);
    forms::sim::click(f.Command43);
    forms::sim::click(f.Command38);
    EXPECT_EQ(canvas().at(100, 100), gdi::RGB(127, 127, 127));
    EXPECT_EQ(test_support::pixelOf(f.Picture1.Picture(), 100, 100), gdi::RGB(127, 127, 127));
    EXPECT_EQ(test_support::pixelOf(f.Image6.Picture(), 100, 100), gdi::RGB(127, 127, 127));
    EXPECT_EQ(state.tools.gToolState, pictavo::ToolIdle);
    EXPECT_FALSE(f.Frame9.Visible());
}

TEST_F(Panel, TheReceivedPictureIsShownAtTheSizeItWasReceivedIn)
{
    // The current mode differs from the received size by 16 lines, so using the wrong pair would
    // ask for 240 rows and not 256.
    state.engine.gPicWidth = 320; // sent in a 240-line mode since
    state.engine.gPicHeight = 240;
    state.engine.rxPicWidth = 320;
    state.engine.rxPicHeight = 256;
    // Cleared before opening, so that the single draw expected below is the one made by this
    // click.
    engine_->clearCalls();
    openOnReceived(kRed);
    EXPECT_EQ(state.tools.gProcessSource, pictavo::SourceRxPicture);
    const std::vector<std::string> draws = engine_->calls("hvxDrawDIBdc");
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_NE(draws[0].find(",{0,0,320,256}," + std::to_string(state.engine.hDibRx) + ",{0,0,320,256},4)"),
              std::string::npos)
        << draws[0];
    EXPECT_EQ(visible(100, 100), kRed);
    EXPECT_FLOAT_EQ(f.Frame9.Left(), 45);
    EXPECT_FLOAT_EQ(f.Frame9.Top(), 272);
    // A second click on the same button closes the panel and makes the canvas the source again.
    forms::sim::click(f.Command49);
    EXPECT_FALSE(f.Frame9.Visible());
    EXPECT_EQ(state.tools.gProcessSource, pictavo::SourceTxPicture);
}

TEST_F(Panel, AcceptOnTheReceivedPictureMovesTheHistoryAndAutoSaves)
{
    const std::string folder = file("AutoSave");
    std::filesystem::create_directories(folder);
    // Two files with a limit of two: the new one makes three, so exactly the lowest name has to
    // go.
    for (const char* old : {"010101000000.jpg", "010101000001.jpg"})
        writeFile("AutoSave/" + std::string(old), "x");
    state.engine.gAutoSaveDir = folder;
    state.engine.gAutoSaveMax = 2;
    state.engine.gAutoSaveQuality = 80;
    f.Check8.setValue(forms::vbChecked);
    // A small picture of another colour stands in the first history place, so its move into
    // Image17 can be recognised.
    f.Image12.setPicture(forms::Picture::create(8, 8, kGrey));
    openOnReceived(kRed);
    forms::sim::click(f.Command43);
    forms::sim::click(f.Command38);

    // The negative of red, (255 - 255, 255 - 0, 255 - 0), read outside the patch: the history gets
    // the processed picture.
    EXPECT_EQ(test_support::pixelOf(f.Image12.Picture(), 100, 100), gdi::RGB(0, 255, 255));
    EXPECT_EQ(test_support::pixelOf(f.Image17.Picture(), 1, 1), kGrey);
    const std::vector<std::string> names = autoSaved(folder);
    ASSERT_EQ(names.size(), 2u) << "one stored, the oldest pruned";
    EXPECT_EQ(names[0], "010101000001.jpg");
    // The new name depends on the moment of saving, so only its form is checked.
    EXPECT_TRUE(pictavo::IsAutoSaveName(names[1]));
    EXPECT_EQ(state.tools.gProcessSource, pictavo::SourceTxPicture);
    EXPECT_EQ(state.tools.gToolState, pictavo::ToolIdle);
}

TEST_F(Panel, AcceptWithoutAutoSaveWritesAndDeletesNothing)
{
    const std::string folder = file("AutoSave");
    std::filesystem::create_directories(folder);
    for (const char* old : {"010101000000.jpg", "010101000001.jpg", "010101000002.jpg"})
        writeFile("AutoSave/" + std::string(old), "x");
    state.engine.gAutoSaveDir = folder;
    // With three files and a limit of one, pruning would remove files at once if it ran without
    // the auto-save.
    state.engine.gAutoSaveMax = 1;
    f.Check8.setValue(forms::vbUnchecked);
    f.File2.setPath(folder); // the strip shows the folder
    openOnReceived(kRed);
    forms::sim::click(f.Command38);
    EXPECT_EQ(autoSaved(folder).size(), 3u);
    EXPECT_EQ(test_support::pixelOf(f.Image12.Picture(), 100, 100), kRed) << "the history still moves";
}

TEST_F(Panel, AFailedStoreDeletesNothing)
{
    const std::string folder = file("AutoSave");
    std::filesystem::create_directories(folder);
    writeFile("AutoSave/010101000000.jpg", "x");
    state.engine.gAutoSaveDir = folder;
    // At a limit of one, making room for a new file would cost the only old one, so nothing may be
    // deleted before the store has succeeded.
    state.engine.gAutoSaveMax = 1;
    f.Check8.setValue(forms::vbChecked);
    openOnReceived(kRed);
    // Emptied after opening, because opening fills this buffer again.
    f.PicbufVisible.setPicture(forms::Picture()); // nothing to store
    forms::sim::click(f.Command38);
    EXPECT_EQ(autoSaved(folder), std::vector<std::string>{"010101000000.jpg"});
}

// Accept draws back into the received picture only while Command1 does not have the reception
// colour, as a running reception is still writing there. The history takes the picture in both
// cases.
TEST_F(Panel, AdjRxAcceptGoesBackIntoTheReceivedPictureUnlessAReceptionIsUnderWay)
{
    state.engine.gPicWidth = 320; // sent in a 256-line mode since
    state.engine.gPicHeight = 256;
    state.engine.rxPicWidth = 320;
    state.engine.rxPicHeight = 240;
    // Matches calls by name and target bitmap, so draws into other bitmaps do not count.
    const std::string intoRx = "hvxDrawDIBbmp(" + std::to_string(state.engine.hDibRx) + ",";
    for (const bool receiving : {false, true}) {
        SCOPED_TRACE(receiving ? "a reception under way" : "idle");
        f.Command1.setBackColor(receiving ? pictavo::ColourRxOn : pictavo::ColourIdle);
        // Needed in each round, since Accept closes the panel. The calls are cleared after it, so
        // the draws made by opening are left out.
        openOnReceived(kRed);
        engine_->clearCalls();
        forms::sim::click(f.Command38);
        const std::vector<std::string> draws = engine_->calls(intoRx);
        if (receiving) {
            // The message is evaluated only when the check fails, and then draws has a first entry
            // to show.
            EXPECT_TRUE(draws.empty()) << draws[0];
        } else {
            ASSERT_EQ(draws.size(), 1u);
            // 240 rows as received, not the 256 of the current mode.
            EXPECT_NE(draws[0].find(intoRx + "{0,0,320,240},"), std::string::npos)
                << "stretched back to the size it was received in: " << draws[0];
        }
        EXPECT_EQ(test_support::pixelOf(f.Image12.Picture(), 100, 100), kRed) << "the history moves either way";
    }
}

// The two shares have to add up to 100: 3 gives 30 and 70, and the upper end, 10, gives 100 and 0.
TEST_F(Panel, BlendRatioIsTenTimesTheSlider)
{
    for (int value : {1, 3, 10}) {
        f.HScroll7.setValue(value);
        EXPECT_EQ(state.canvas.gBlendPercent1.NumberOr0(), value * 10);
        EXPECT_EQ(state.canvas.gBlendPercent2.NumberOr0(), 100 - value * 10);
    }
}

} // namespace
} // namespace tools_test
