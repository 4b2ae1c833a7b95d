// Send Hi-Res: the crop window's whole 640 x 512 area sent at the mode's full size, from the load
// dialog or a dropped file, with the question between; Cancel and every early end leave the
// canvas as it was.

#include "engine_fixture.h"

#include <algorithm>

#include "engine/engine_values.h"
#include "platform/forms/dialogs.h"

namespace engine_test {
namespace {

// Each test starts with a canvas, a stamp strip and a crop window title of known content, so that
// it can tell whether a send, a refusal or a Cancel left them as they were.
class SendHiRes : public EngineFixture {
protected:
    void SetUp() override
    {
        scriptEngine();
        ASSERT_TRUE(start());
        state.engine.gTxMode = 4;
        canvasBefore = forms::Picture::create(320, 256, 0x0000FF);
        form.Picture1.setPicture(canvasBefore);
        // Uncommitted drawing on the canvas: part of what Cancel must give back.
        form.Picture1.setAutoRedraw(true);
        form.Picture1.Line(10, 10, 60, 60, 0x00FF00, forms::LineBox::BF);
        // The image includes the green box, which canvasBefore lacks, so it is this copy that
        // Cancel is measured against.
        looked = form.Picture1.Image().copy();
        stampStrip = forms::Picture::create(250, 96, 0xFFFFFF);
        form.Picture14.setPicture(stampStrip);
        crop.setCaption("Picture Crop.");
        script->clearCalls();
    }
    // The operator chooses a picture in the load command's "Load Image" dialog.
    void loadChoosesAPicture() { dialogs->answerFile(writePicture(640, 512)); }
    // The boxes shown besides the load dialog.
    std::vector<forms::ScriptedDialogs::Record> messageBoxes() const
    {
        std::vector<forms::ScriptedDialogs::Record> found;
        for (const auto& r : dialogs->records())
            if (r.kind == forms::ScriptedDialogs::Kind::MessageBox)
                found.push_back(r);
        return found;
    }
    // Sizes are compared first, so that the loops stay inside both bitmaps; each row is found with
    // its own bitmap's stride, as the two may differ.
    bool canvasAsBefore() const
    {
        const forms::Picture now = form.Picture1.Image();
        if (now.pixelWidth() != looked.pixelWidth() || now.pixelHeight() != looked.pixelHeight())
            return false;
        const gdi::PixelView a = gdi::LockBitmap(now.Handle());
        const gdi::PixelView b = gdi::LockBitmap(looked.Handle());
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x)
                if (a.pixels[y * a.stride + x] != b.pixels[y * b.stride + x])
                    return false;
        return true;
    }
    std::string writePicture(int width, int height)
    {
        const std::string path = folder.file("drop-" + std::to_string(width) + "x" + std::to_string(height) + ".bmp");
        forms::SavePicture(forms::Picture::create(width, height, 0x00FFFF), path);
        return path;
    }
    // Finds a rectangle standing between commas, wherever it is in the logged call: a source
    // rectangle that reads the same matches as well as a target.
    std::vector<std::string> drawsInto(const std::string& rectangle) const
    {
        std::vector<std::string> found;
        for (const std::string& c : script->calls("hvxDrawDIBdc"))
            if (c.find("," + rectangle + ",") != std::string::npos)
                found.push_back(c);
        return found;
    }
    // Looks at the log since the last clearCalls, so a test must not clear it between the action
    // and this check.
    void expectNothingChanged(const char* name)
    {
        EXPECT_TRUE(canvasAsBefore()) << name;
        EXPECT_TRUE(form.Picture14.Picture().sameAs(stampStrip)) << name;
        EXPECT_TRUE(script->calls("hvxSendPic").empty()) << name;
        EXPECT_TRUE(script->calls("hvxDrawDIBbmp").empty()) << name;
    }
    forms::Picture canvasBefore;
    forms::Picture looked; // the canvas as it looks, uncommitted drawing included
    forms::Picture stampStrip;
};

TEST_F(SendHiRes, NothingIsTouchedWhileSendingOrWhileTheToneIsHeld)
{
    loadChoosesAPicture();
    struct Case {
        const char* name;
        std::function<void()> busy;
    };
    const Case cases[] = {
        {"transmit button red", [&] { form.Command3.setBackColor(pictavo::ColourTxOn); }},
        {"tone held", [&] { state.engine.gToneOn = 1; }},
    };
    for (const Case& c : cases) {
        c.busy();
        forms::sim::click(form.Command34);
        forms::sim::dropFiles(form.Command34, {writePicture(640, 512)});
        expectNothingChanged(c.name);
        EXPECT_FALSE(crop.Loaded()) << c.name;
        EXPECT_TRUE(dialogs->records().empty()) << c.name; // not even the load dialog
        // The one file answer queued at the top is still waiting after each pass, which shows that
        // the load dialog did not use it.
        EXPECT_EQ(dialogs->pendingAnswers(), 1u) << c.name;
        form.Command3.setBackColor(pictavo::ColourIdle);
        state.engine.gToneOn = 0;
    }
}

TEST_F(SendHiRes, ACancelledLoadDialogEndsWithTheCanvasUntouchedAndNothingSent)
{
    dialogs->cancelFile();
    forms::sim::click(form.Command34);
    ASSERT_EQ(dialogs->records().size(), 1u); // no question about a picture nobody chose
    EXPECT_EQ(dialogs->records()[0].kind, forms::ScriptedDialogs::Kind::OpenFile);
    EXPECT_EQ(dialogs->records()[0].title, "Load Image");
    expectNothingChanged("cancelled dialog");
    EXPECT_FALSE(crop.Loaded());
}

TEST_F(SendHiRes, OkSendsTheCropAreaAtTheModesSizeAndLeavesAHalfSizeCopy)
{
    loadChoosesAPicture();
    dialogs->answerMessageBox(forms::vbOK);
    forms::sim::click(form.Command34);
    EXPECT_EQ(dialogs->records()[0].kind, forms::ScriptedDialogs::Kind::OpenFile);
    ASSERT_EQ(messageBoxes().size(), 1u);
    EXPECT_EQ(messageBoxes()[0].title, "Send Full Picture Direct, untouched without edit.");
    EXPECT_EQ(messageBoxes()[0].prompt.substr(0, 23), "SEND THIS PICTURE NOW?\r");
    EXPECT_TRUE(dialogs->unexpectedBoxes().empty());
    // The 640 x 512 crop area is drawn once at half size into 320 x 256, apart from the picture
    // that is sent.
    EXPECT_EQ(drawsInto("{0,0,320,256}").size(), 1u);
    EXPECT_NE(drawsInto("{0,0,320,256}")[0].find(",{0,0,640,512},4)"), std::string::npos);
    ASSERT_EQ(script->calls("hvxDrawDIBbmp").size(), 1u);
    // 32 characters reach to the closing brace of the target, leaving out the bitmap handle that
    // follows it. Mode 4 has 240 lines, so the scale checked below is 256 / 240.
    EXPECT_EQ(script->calls("hvxDrawDIBbmp")[0].substr(0, 32), "hvxDrawDIBbmp(1000,{0,0,320,240}");
    EXPECT_EQ(script->calls("hvxSendPic"), std::vector<std::string>{"hvxSendPic(4)"});
    EXPECT_DOUBLE_EQ(state.engine.gTxLineScale, 256.0 / 240);
    EXPECT_TRUE(form.Picture14.Picture().sameAs(stampStrip));
    // The crop window must be left ready for its next use: unloaded, with its title and buttons as
    // before.
    EXPECT_FALSE(crop.Loaded());
    EXPECT_EQ(crop.Caption(), "Picture Crop.");
    for (forms::CommandButton* b : {&crop.Command1, &crop.Command5, &crop.Command8})
        EXPECT_TRUE(b->Visible());
}

TEST_F(SendHiRes, CancelPutsTheCanvasBackAsItLookedAndSendsNothing)
{
    loadChoosesAPicture();
    dialogs->answerMessageBox(forms::vbCancel);
    forms::sim::click(form.Command34);
    // Putting back only the canvas picture would fail here, because the uncommitted green box has
    // to return too.
    expectNothingChanged("cancel");
    EXPECT_FALSE(crop.Loaded());
}

TEST_F(SendHiRes, TxEqualsRxSendsThePictureAtTheReceivedModesSize)
{
    loadChoosesAPicture();
    // SetUp chose mode 4 with 240 lines; the received mode 2 wins, and its size is 320 x 256.
    form.Check7.setValue(1);
    script->setAnswer("hvxGetMode", 2);
    script->clearCalls();
    dialogs->answerMessageBox(forms::vbOK);
    forms::sim::click(form.Command34);
    EXPECT_EQ(script->calls("hvxDrawDIBbmp")[0].substr(0, 32), "hvxDrawDIBbmp(1000,{0,0,320,256}");
    EXPECT_EQ(script->calls("hvxSendPic"), std::vector<std::string>{"hvxSendPic(2)"});
}

TEST_F(SendHiRes, ADroppedPictureIsFittedWholeIntoTheCropArea)
{
    struct Case {
        int w, h;
        int readW, readH; // no larger than the crop area needs: halved, quartered ... or whole
    };
    // The source is halved while it still covers the fitted size. 1920 x 1080 becomes 960 x 540,
    // as 480 x 270 would fall short of 640 across; 2600 x 2100 is quartered to 650 x 525. 800 x
    // 1000 fits as about 410 x 512, and its half, 400 x 500, is too small, so it is read whole.
    for (const Case c : {Case{1024, 768, 1024, 768}, Case{640, 512, 640, 512}, Case{800, 1000, 800, 1000},
                         Case{1920, 1080, 960, 540}, Case{2600, 2100, 650, 525}}) {
        script->clearCalls();
        dialogs->clear();
        dialogs->answerMessageBox(forms::vbCancel);
        // The second name was never written to disk; one draw and one box show that just the first
        // dropped file is used.
        forms::sim::dropFiles(form.Command34, {writePicture(c.w, c.h), folder.file("second.bmp")});
        // The target comes from the program's own function, so this test checks how the rectangle
        // is used and not its arithmetic.
        const gdi::RECT r = pictavo::FitIntoCropArea(c.w, c.h);
        const std::string rect = "{" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                                 std::to_string(r.right) + "," + std::to_string(r.bottom) + "}";
        const std::vector<std::string> draws = drawsInto(rect);
        ASSERT_EQ(draws.size(), 1u) << c.w << "x" << c.h;
        EXPECT_NE(draws[0].find(",{0,0," + std::to_string(c.readW) + "," + std::to_string(c.readH) + "},4)"),
                  std::string::npos)
            << draws[0];
        EXPECT_EQ(dialogs->records().size(), 1u);
        EXPECT_FALSE(crop.Loaded());
    }
}

TEST_F(SendHiRes, AnUnreadableDroppedFileIsReportedAndChangesNothing)
{
    // A file holding the single letter x cannot be decoded as a picture. The one box is the
    // report, so no question about sending follows.
    touch(folder.file("broken.jpg"));
    forms::sim::dropFiles(form.Command34, {folder.file("broken.jpg")});
    ASSERT_EQ(dialogs->records().size(), 1u);
    EXPECT_NE(dialogs->records()[0].prompt.find("broken.jpg"), std::string::npos);
    expectNothingChanged("unreadable drop");
    EXPECT_FALSE(crop.Loaded());
}

} // namespace
} // namespace engine_test
