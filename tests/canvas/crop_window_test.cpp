// The crop window on the real controls: the four choices onto the canvas, the crop box dragged and
// sized and kept inside the picture, and Cancel.

#include "canvas_fixture.h"
#include "platform/forms/form.h"
#include "platform/forms/simulation.h"
#include "windows/form_crop.h"

namespace canvas_test {
namespace {

using namespace pictavo::canvas_ops;
namespace sim = forms::sim;

// Starts each test with the crop form loaded, a grey canvas and a 640 x 512 crop picture, twice
// the canvas size each way. Grey occurs nowhere in that crop picture, so a grey canvas pixel means
// that nothing was sent there.
class CropWindow : public CanvasFixture {
protected:
    CropWindow() : crop(station->crop)
    {
        setCanvas(plain(320, 256, kGrey));
        forms::Load(crop);
        // Blue with a red band along the bottom.
        crop.Picture1.setPicture(withPatch(640, 512, kBlue, 0, 480, 640, 32, kRed));
    }
    // Runs before the base class releases the station that crop refers into. Tests that send or
    // cancel have already unloaded the form by then.
    ~CropWindow() override { forms::Unload(crop); }
    gdi::COLORREF boxPixel(float x, float y) const { return static_cast<gdi::COLORREF>(crop.Picture1.Point(x, y)); }
    // A crop picture whose every pixel names its own place, so that the canvas shows which part of
    // it was sent: red the low byte of x, blue the low byte of y, green the high bits of both.
    static forms::Picture placeCoded()
    {
        forms::Picture picture = plain(640, 512, 0);
        const gdi::HDC dc = gdi::CreateCompatibleDC(0);
        const gdi::HGDIOBJ previous = gdi::SelectObject(dc, picture.Handle());
        // Red and blue hold only the low eight bits, so green carries the rest: bits 0 and 1 for
        // x, bit 2 for y, and 0x80 as a mark that black lacks. Place (600, 300) becomes red 88,
        // green 0x86, blue 44.
        for (int y = 0; y < 512; ++y)
            for (int x = 0; x < 640; ++x)
                gdi::SetPixel(dc, x, y, gdi::RGB(x & 0xFF, 0x80 | (x >> 8) | ((y >> 8) << 2), y & 0xFF));
        // The bitmap has to be out of the device context before the context is deleted and the
        // picture is handed on.
        gdi::SelectObject(dc, previous);
        gdi::DeleteDC(dc);
        return picture;
    }
    struct Place {
        int x, y;
    };
    // The place in the crop picture that the canvas pixel was taken from.
    Place sentFrom(int x, int y) const
    {
        const gdi::COLORREF c = basePixel(x, y);
        const int high = static_cast<int>((c >> 8) & 0xFF);
        EXPECT_TRUE(high & 0x80) << "canvas pixel " << x << ", " << y << " comes from outside the crop picture";
        return {static_cast<int>(c & 0xFF) | ((high & 3) << 8),
                static_cast<int>((c >> 16) & 0xFF) | (((high >> 2) & 1) << 8)};
    }
    // Tells the box by its colour alone, so it means something only where the picture beneath has
    // another colour.
    bool boxShownAt(float x, float y) const { return boxPixel(x, y) == crop.Picture1.ForeColor(); }
    pictavo::FormCrop& crop;
};

TEST_F(CropWindow, AtLoadNothingIsCroppedAndTheMouseDrawsNoBox)
{
    EXPECT_EQ(crop.Command7.BackColor(), pictavo::ColourToolOn);
    sim::click(crop.Command3);
    sim::mouseDown(crop.Picture1, forms::vbLeftButton, 0, 300, 250);
    // Image holds what was drawn and Picture the base, so equality shows that neither the size
    // button nor the mouse left a box.
    EXPECT_TRUE(samePixels(image(crop.Picture1), crop.Picture1.Picture()));
}

TEST_F(CropWindow, CropBoxIsSizedAndDraggedWithThePointerAtItsTopHalfSquare)
{
    sim::click(crop.Command1);
    EXPECT_TRUE(boxShownAt(90, 63));
    EXPECT_TRUE(boxShownAt(540, 423));
    sim::click(crop.Command3);
    EXPECT_TRUE(boxShownAt(65, 38));
    EXPECT_FALSE(boxShownAt(90, 63)) << "the box before is gone";
    sim::click(crop.Command4);
    // The expected corner (75, 25) lies 225 left of and 225 above the pointer. That is half of the
    // 450 width both ways, not half of the 360 height, which is what places the pointer in the
    // middle of the box's top square.
    sim::mouseDown(crop.Picture1, forms::vbLeftButton, 0, 300, 250);
    EXPECT_TRUE(boxShownAt(75, 25));
    EXPECT_EQ(crop.Picture1.MousePointer(), forms::vbSizePointer);
    sim::mouseUp(crop.Picture1, forms::vbLeftButton, 0, 300, 250);
    EXPECT_EQ(crop.Picture1.MousePointer(), forms::vbDefault);
}

TEST_F(CropWindow, ReadableControlsCropBoxIsDrawnThreePixelsWide)
{
    sim::click(crop.Command1); // 450 x 360 from (90, 63)
    // One loop walks three edges with the offset across - 90, which is -1, 0 and 1: x 89 to 91 on
    // the left, 539 to 541 on the right, and y 62 to 64 at the top.
    for (const float across : {89.0f, 90.0f, 91.0f}) {
        EXPECT_TRUE(boxShownAt(across, 250)) << "left edge, x " << across;
        EXPECT_TRUE(boxShownAt(540 + across - 90, 250)) << "right edge, x " << 540 + across - 90;
        EXPECT_TRUE(boxShownAt(300, 63 + across - 90)) << "top edge, y " << 63 + across - 90;
    }
    EXPECT_FALSE(boxShownAt(94, 250)) << "inside the box the picture shows";
    EXPECT_FALSE(boxShownAt(86, 250)) << "outside it too";
}

TEST_F(CropWindow, CropBoxStaysInsideThePicture)
{
    sim::click(crop.Command1);
    sim::mouseDown(crop.Picture1, forms::vbLeftButton, 0, 630, 500);
    EXPECT_TRUE(boxShownAt(190, 152)) << "pushed back to the bottom-right corner: 450 x 360 ending at 640, 512";
    // Growing ten times in the corner tries to push the box past the picture's edges.
    for (int i = 0; i < 10; ++i)
        sim::click(crop.Command3);
    // Swapped in only after the sizing, so that the pixels sent reveal where the box ended up.
    crop.Picture1.setPicture(placeCoded());
    sim::click(crop.Command5);
    const Place first = sentFrom(0, 0);
    const Place last = sentFrom(319, 255);
    EXPECT_GE(first.x, 0);
    EXPECT_GE(first.y, 0);
    EXPECT_LE(last.x, 639);
    EXPECT_LE(last.y, 511);
    EXPECT_GE(last.x, 630) << "the box stays in the bottom-right corner";
    EXPECT_GE(last.y, 500);
}

TEST_F(CropWindow, SendToTxPutsEachChoiceOntoTheCanvas)
{
    struct Case {
        const char* name;
        forms::CommandButton& choice;
        int firstPictureRow;
    };
    // The 240-line choice leaves 256 - 240 = 16 rows above the picture. For the first case the
    // black check below covers zero rows and passes by itself.
    for (const Case& c : {Case{"320*256  No Crop", crop.Command7, 0}, Case{"320*240  No Crop", crop.Command8, 16}}) {
        setCanvas(plain(320, 256, kGrey));
        // Sending unloads the form, so the second round has to load it and set its picture again.
        forms::Load(crop);
        crop.Picture1.setPicture(withPatch(640, 512, kBlue, 0, 480, 640, 32, kRed));
        sim::click(c.choice);
        sim::click(crop.Command5);

        EXPECT_TRUE(allOf(ui.Picture1.Picture(), 0, 0, 320, c.firstPictureRow, kBlack)) << c.name;
        EXPECT_EQ(basePixel(100, c.firstPictureRow), kBlue) << c.name;
        EXPECT_EQ(basePixel(100, 255), kRed) << c.name << ": the picture's last row is on the canvas";
        // The fixture's mode is 320 x 256, the canvas size, so canvas and transmit pixels share
        // coordinates.
        EXPECT_EQ(txPixel(100, 255), kRed) << c.name;
        EXPECT_TRUE(samePixels(ui.Image6.Picture(), ui.Picture1.Picture())) << c.name;
        EXPECT_FALSE(crop.Loaded()) << c.name;
    }
}

TEST_F(CropWindow, SendToTxPutsTheHeaderOnWhenUseHeaderAlwaysIsTicked)
{
    useHeaderAlways(true, kGreen);
    setCanvas(plain(320, 256, kGrey));
    forms::Load(crop);
    crop.Picture1.setPicture(plain(640, 512, kBlue));
    sim::click(crop.Command7);
    sim::click(crop.Command5);

    EXPECT_TRUE(allOf(ui.Picture1.Picture(), 0, 0, 320, 16, kGreen));
    // Row 16 is the first one below the 16-line header.
    EXPECT_EQ(basePixel(100, 16), kBlue);
    EXPECT_EQ(txPixel(100, 8), kGreen);
    EXPECT_TRUE(samePixels(ui.Image6.Picture(), ui.Picture1.Picture()));
}

TEST_F(CropWindow, FourThreeCropTakesTheRoundedBoxIntoTheRowsBelowSixteen)
{
    sim::click(crop.Command2);
    sim::click(crop.Command4);
    crop.Picture1.setPicture(placeCoded());
    sim::click(crop.Command5);
    // The box 112, 86 to 518, 389 is sent into rows 16 to 255.
    const Place first = sentFrom(0, 16);
    const Place last = sentFrom(319, 255);
    EXPECT_EQ(first.x, 112);
    EXPECT_EQ(first.y, 86);
    // The box is 406 x 303 and fills 320 x 240, so the last column comes from about 112 + 319 *
    // 406 / 320 = 516.7 and the last row from about 86 + 239 * 303 / 240 = 387.7. The tolerance of
    // 1 absorbs the rounding of the stretch.
    EXPECT_NEAR(last.x, 517, 1);
    EXPECT_NEAR(last.y, 388, 1);
    EXPECT_TRUE(allOf(ui.Picture1.Picture(), 0, 0, 320, 16, kBlack));
}

TEST_F(CropWindow, CancelLeavesTheCanvas)
{
    // Set beforehand so that the check below proves Cancel resets it.
    state.canvas.gDragKind = pictavo::DragMainPicture;
    sim::click(crop.Command6);
    EXPECT_EQ(basePixel(100, 100), kGrey);
    EXPECT_EQ(state.canvas.gDragKind, pictavo::DragNone);
    EXPECT_FALSE(crop.Loaded());
}

} // namespace
} // namespace canvas_test
