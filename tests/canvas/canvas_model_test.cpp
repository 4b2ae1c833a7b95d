// The canvas's layers and holders on the real picture boxes, and the TX copy into the engine's
// transmit picture.

#include "canvas_fixture.h"

namespace canvas_test {
namespace {

using namespace pictavo::canvas_ops;

class CanvasModel : public CanvasFixture {};

TEST_F(CanvasModel, TransientPreviewVanishesWithClearAndCommittedDrawingStays)
{
    setCanvas(plain(320, 256, kGrey));
    // A preview with persistence off is seen but is not in the image.
    ui.Picture1.Line(10, 10, 19, 19, kRed, forms::LineBox::BF);
    EXPECT_EQ(shownPixel(15, 15), kRed);
    EXPECT_EQ(imagePixel(15, 15), kGrey);
    clear(ui.Picture1);
    EXPECT_EQ(shownPixel(15, 15), kGrey);

    // Drawn with persistence on, it survives a clear with persistence off, and a commit keeps it.
    persistenceOn(ui.Picture1);
    ui.Picture1.Line(30, 30, 39, 39, kBlue, forms::LineBox::BF);
    persistenceOff(ui.Picture1);
    clear(ui.Picture1);
    EXPECT_EQ(shownPixel(35, 35), kBlue);
    EXPECT_EQ(basePixel(35, 35), kGrey);
    makePermanent(ui.Picture1);
    EXPECT_EQ(basePixel(35, 35), kBlue);

    // A clear with persistence on drops what was drawn since, back to the base picture.
    persistenceOn(ui.Picture1);
    ui.Picture1.Line(50, 50, 59, 59, kGreen, forms::LineBox::BF);
    clear(ui.Picture1);
    persistenceOff(ui.Picture1);
    EXPECT_EQ(shownPixel(55, 55), kGrey);
    EXPECT_EQ(shownPixel(35, 35), kBlue);
}

TEST_F(CanvasModel, SettingThePictureFromAHolderDropsBothLayers)
{
    setCanvas(plain(320, 256, kGrey));
    persistenceOn(ui.Picture1);
    ui.Picture1.Line(0, 0, 9, 9, kRed, forms::LineBox::BF);
    persistenceOff(ui.Picture1);
    ui.Picture1.Line(20, 20, 29, 29, kBlue, forms::LineBox::BF);

    hold(ui.Image6, plain(320, 256, kGreen));
    setPictureFrom(ui.Picture1, ui.Image6.Picture());
    EXPECT_EQ(shownPixel(5, 5), kGreen);
    EXPECT_EQ(shownPixel(25, 25), kGreen);
    EXPECT_EQ(imagePixel(5, 5), kGreen);
}

TEST_F(CanvasModel, HoldersKeepCopiesNotSharedPictures)
{
    setCanvas(plain(320, 256, kGrey));
    hold(ui.Image13, ui.Picture1.Picture());
    hold(ui.Image14, ui.Picture1.Image());
    // Drawing into the canvas and committing must not reach what the holders keep.
    persistenceOn(ui.Picture1);
    ui.Picture1.Line(0, 0, 319, 255, kRed, forms::LineBox::BF);
    persistenceOff(ui.Picture1);
    makePermanent(ui.Picture1);
    const gdi::PixelView base = gdi::LockBitmap(ui.Picture1.Picture().Handle());
    ASSERT_TRUE(base);
    EXPECT_TRUE(allOf(ui.Image13.Picture(), 0, 0, 320, 256, kGrey));
    EXPECT_TRUE(allOf(ui.Image14.Picture(), 0, 0, 320, 256, kGrey));
    EXPECT_FALSE(ui.Image13.Picture().sameAs(ui.Picture1.Picture()));
}

// Two colours side by side, so that a stretch shows in the TX picture.
forms::Picture leftRedRightBlue() { return withPatch(320, 256, kRed, 160, 0, 160, 256, kBlue); }

TEST_F(CanvasModel, TxCopyStretchesTheWholeCanvasToTheModeSize)
{
    struct Case {
        const char* mode;
        int width, height;
    };
    const Case cases[] = {{"320 x 256", 320, 256}, {"320 x 240", 320, 240}, {"640 x 496", 640, 496}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        fillTx(kBlack);
        state.engine.gPicWidth = c.width;
        state.engine.gPicHeight = c.height;
        setCanvas(leftRedRightBlue());
        picture->copyCanvasToTx();
        EXPECT_EQ(txPixel(0, 0), kRed);
        EXPECT_EQ(txPixel(c.width / 2 - 1, c.height - 1), kRed);
        EXPECT_EQ(txPixel(c.width / 2, c.height - 1), kBlue);
        EXPECT_EQ(txPixel(c.width - 1, 0), kBlue);
        // Nothing beyond the mode's rectangle.
        EXPECT_EQ(txPixel(c.width, 0), kBlack);
        EXPECT_EQ(txPixel(0, c.height), kBlack);
    }
}

TEST_F(CanvasModel, TxCopySendsTheBasePictureNotTheUnsetLayers)
{
    setCanvas(plain(320, 256, kGrey));
    persistenceOn(ui.Picture1);
    ui.Picture1.Line(0, 0, 9, 9, kRed, forms::LineBox::BF);
    persistenceOff(ui.Picture1);
    picture->copyCanvasToTx();
    EXPECT_EQ(txPixel(5, 5), kGrey);
    makePermanent(ui.Picture1);
    picture->copyCanvasToTx();
    EXPECT_EQ(txPixel(5, 5), kRed);
}

TEST_F(CanvasModel, TxCopyOfAModeLargerThanTheTxPictureStaysInside)
{
    // A mode rectangle beyond the 800 x 616 picture is cut to it; the canvas still fills it.
    state.engine.gPicWidth = 1600;
    state.engine.gPicHeight = 1232;
    setCanvas(leftRedRightBlue());
    picture->copyCanvasToTx();
    EXPECT_EQ(txPixel(0, 0), kRed);
    EXPECT_EQ(txPixel(799, 615), kBlue);
}

} // namespace
} // namespace canvas_test
