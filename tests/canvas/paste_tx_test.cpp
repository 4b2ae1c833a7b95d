// Paste TX on the real controls with the system clipboard: over the whole canvas in Text and Draw
// mode, as the pending item centred on the canvas in Pic in Pic and Overlays mode.

#include "canvas_fixture.h"
#include "platform/forms/clipboard.h"
#include "platform/forms/simulation.h"

namespace canvas_test {
namespace {

using namespace pictavo::canvas_ops;
namespace sim = forms::sim;

class PasteTx : public CanvasFixture {
protected:
    PasteTx() { setCanvas(plain(320, 256, kGrey)); }
    // The clipboard belongs to the whole system and outlives the fixture, so a picture left on it
    // would still be there for the next test.
    ~PasteTx() override { forms::Clipboard::Clear(); }
    // A failed ASSERT returns from this helper only. The test is marked as failed but still goes
    // on to its paste.
    void copy(const forms::Picture& picture) { ASSERT_TRUE(forms::Clipboard::SetData(picture.Handle())); }
    void paste() { sim::click(ui.Command22); }
};

TEST_F(PasteTx, TextModeSqueezesTheClipboardPictureOverTheCanvas)
{
    for (forms::OptionButton* mode : {&ui.Option1, &ui.Option8}) {
        setCanvas(plain(320, 256, kGrey));
        sim::click(*mode);
        // SET is lit before the paste, so finding it off afterwards shows that the paste itself
        // ended the pending state.
        makePending();
        // The picture is 4:3 and the canvas 5:4, so the two directions shrink by different
        // factors. The red corner starts at 320 x 320/640 = 160 and 240 x 256/480 = 128.
        copy(withPatch(640, 480, kBlue, 320, 240, 320, 240, kRed));
        paste();

        EXPECT_TRUE(allOf(ui.Picture1.Picture(), 0, 0, 160, 128, kBlue));
        EXPECT_TRUE(allOf(ui.Picture1.Picture(), 161, 129, 159, 127, kRed));
        EXPECT_EQ(ui.Picture1.Picture().pixelWidth(), 320);
        EXPECT_TRUE(setIsOff());
        EXPECT_TRUE(samePixels(ui.Image6.Picture(), ui.Picture1.Picture()));
        EXPECT_TRUE(allOf(ui.Image13.Picture(), 0, 0, 320, 256, kGrey)) << "OOPS keeps the canvas from before";
        EXPECT_TRUE(ui.Picture1.Visible());
    }
}

TEST_F(PasteTx, PicInPicPreviewsTheItemCentredAtThePasteSize)
{
    sim::click(ui.Option7);
    state.canvas.gPasteSize = 120;
    // A leftover Things drag is set up here so that the paste can be seen to end it.
    state.canvas.gDragKind = pictavo::DragThing;
    copy(plain(100, 100, kBlue));
    paste();

    EXPECT_FALSE(setIsOff());
    // The item is 120 x 96, so its corner is (320 - 120) / 2 = 100 and (256 - 96) / 2 = 80.
    EXPECT_EQ(state.canvas.gTextX, 100);
    EXPECT_EQ(state.canvas.gTextY, 80);
    EXPECT_EQ(state.canvas.gDragKind, pictavo::DragNone);
    EXPECT_EQ(shownPixel(100, 80), kBlue);
    EXPECT_EQ(shownPixel(219, 175), kBlue);
    EXPECT_EQ(shownPixel(99, 80), kGrey);
    EXPECT_EQ(shownPixel(220, 176), kGrey);
    EXPECT_EQ(basePixel(150, 150), kGrey) << "pending, not committed";
    // Image6 keeps the picture at its own 100 x 100, while Picture2 holds it stretched over the
    // full canvas size.
    EXPECT_EQ(ui.Image6.Picture().pixelWidth(), 100);
    EXPECT_TRUE(allOf(ui.Picture2.Picture(), 0, 0, 320, 256, kBlue));

    sim::click(ui.Command47); // SET commits it where it was shown
    EXPECT_EQ(basePixel(100, 80), kBlue);
    EXPECT_EQ(basePixel(99, 80), kGrey);
}

TEST_F(PasteTx, PasteSizeWithFractionsCentresTheItem)
{
    sim::click(ui.Option7);
    state.canvas.gPasteSize = 125;
    copy(plain(10, 10, kBlue));
    paste();
    // The corner is not rounded to whole pixels: (320 - 125) / 2 = 97.5. The height is 125 x 4/5 =
    // 100, which gives (256 - 100) / 2 = 78.
    EXPECT_FLOAT_EQ(state.canvas.gTextX, 97.5f);
    EXPECT_FLOAT_EQ(state.canvas.gTextY, 78.0f);
}

TEST_F(PasteTx, OverlaysPasteIsTheOverlayThatSetCommitsEvenAfterAPlacedFrame)
{
    sim::click(ui.Option6);
    state.canvas.gOverlayPlaced = 1;                           // a frame was dropped before
    copy(withPatch(320, 256, kWhite, 80, 64, 160, 128, kRed)); // its corner's white is left out
    paste();
    // The flag must fall back to 0, so that the new picture counts as an overlay not yet placed
    // and SET commits it.
    EXPECT_EQ(state.canvas.gOverlayPlaced, 0);
    EXPECT_FALSE(setIsOff());
    sim::click(ui.Command47);
    EXPECT_EQ(basePixel(160, 128), kRed);
    EXPECT_EQ(basePixel(102, 82), kGrey);
}

TEST_F(PasteTx, NoPictureOnTheClipboardOnlySaysSo)
{
    forms::Clipboard::Clear();
    makePending();
    paste();
    // Comparing the whole list also fixes the number of boxes: exactly one appears. SET was lit
    // before the paste and must stay so.
    EXPECT_EQ(dialogs.messageBoxes(), std::vector<std::string>{"Nothing in Clipboard.|0"});
    EXPECT_FALSE(setIsOff());
    EXPECT_EQ(basePixel(5, 5), kGrey);
}

} // namespace
} // namespace canvas_test
