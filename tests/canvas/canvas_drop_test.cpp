// Pictures dropped on the canvas: thumbnails dragged from their strips in the plain state, in Pic
// in Pic and in Overlays mode, the library's drop with crop, overlay frames, drags that carry no
// picture, and files dropped from the desktop.

#include "canvas_fixture.h"

#include <fstream>
#include <string>
#include <vector>

#include "platform/forms/simulation.h"
#include "platform/picbuf/picbuf.h"
#include "support/special_files.h"
#include "support/temp_folder.h"
#include "windows/form_crop.h"

namespace canvas_test {
namespace {

namespace sim = forms::sim;
using pictavo::ColourToolOn;

// Left half one colour, right half another: not a frame, and its corner is the overlay's key.
forms::Picture halves(int width, int height, gdi::COLORREF left, gdi::COLORREF right)
{
    // The left colour is drawn as a patch over the right one, so the pixel at 0, 0 is always the
    // left colour. In Overlays that half is left out and the right half is what can be seen.
    return withPatch(width, height, right, 0, 0, width / 2, height, left);
}

// A 320 x 256 frame: a black border round one flat colour.
forms::Picture frame(gdi::COLORREF middle) { return withPatch(320, 256, kBlack, 20, 20, 280, 216, middle); }

// Tests start with a grey canvas in the plain state. Grey is none of the dropped colours, so a
// pixel still grey was not touched by the drop.
class CanvasDrop : public CanvasFixture {
protected:
    CanvasDrop()
    {
        setCanvas(plain(320, 256, kGrey));
        sim::click(ui.Option1);
    }

    // Pairs a thumbnail with the number its drag must leave in gDragKind.
    struct Thumb {
        forms::ImageBox& box;
        int kind;
    };
    std::vector<Thumb> thumbnails()
    {
        // The kinds have a gap, jumping from 5 to 10, so they cannot be worked out from the
        // position in this list or from the control's number.
        return {{window.Image2, 2},   {window.Image3, 3},   {window.Image4, 4},   {window.Image5, 5},
                {window.Image7, 10},  {window.Image8, 11},  {window.Image9, 12},  {window.Image10, 13},
                {window.Image11, 14}, {window.Image12, 15}, {window.Image17, 16}, {window.Image18, 17},
                {window.Image19, 18}};
    }
    void drag(forms::ImageBox& box, float x, float y) { sim::dragAndDrop(box, ui.Picture1, x, y); }
    // A drag whose source records no kind: whatever kind an earlier drag left is what the drop sees.
    void dragWithoutKind(float x, float y)
    {
        // The drag starts from a label instead of a thumbnail, so gDragKind keeps its value up to
        // the drop. Callers set up that value first, by an earlier drag or directly.
        window.Label56.Drag(forms::vbBeginDrag);
        sim::dropOn(ui.Picture1, x, y);
    }
    // Both states are read from the buttons' back colours, so colouring them stands for an open
    // library with crop on.
    void openLibraryWithCrop()
    {
        window.Command20.setBackColor(ColourToolOn);
        window.Label17.setBackColor(ColourToolOn);
    }
};

TEST_F(CanvasDrop, EveryThumbnailReplacesThePlainCanvasAtOnceAndIsSent)
{
    const gdi::COLORREF colours[] = {kRed, kGreen, kBlue};
    int n = 0;
    for (const Thumb& t : thumbnails()) {
        SCOPED_TRACE(t.kind);
        // Neighbouring thumbnails get different colours, so a drop that used the previous one's
        // picture would be noticed.
        const gdi::COLORREF colour = colours[n++ % 3];
        t.box.setPicture(plain(400, 320, colour));
        // SET is switched on first; otherwise finding it off after the drop would prove nothing.
        // The black TX picture does the same for the sending.
        makePending();
        fillTx(kBlack);
        drag(t.box, 50, 60);
        EXPECT_EQ(state.canvas.gDragKind, t.kind) << "the drop keeps the kind";
        EXPECT_TRUE(allOf(ui.Picture1.Picture(), 0, 0, 320, 256, colour));
        EXPECT_TRUE(samePixels(ui.Image6.Picture(), ui.Picture1.Picture()));
        EXPECT_EQ(txPixel(319, 255), colour);
        EXPECT_TRUE(setIsOff());
        EXPECT_FLOAT_EQ(state.canvas.gTextX, 50);
        EXPECT_FLOAT_EQ(state.canvas.gTextY, 60);
        // The canvas goes back to grey so that the next drop has to replace it itself.
        setCanvas(plain(320, 256, kGrey));
    }
    // There are 13 thumbnails and each drop sends the canvas, so at least that many headers are
    // shown; more are allowed.
    EXPECT_GE(headers.shown, 13);
}

// Only shapes narrower than the canvas's 5:4 keep their proportions. Wider ones are stretched to
// the full height, so 1600 x 900 leaves no bands above or below.
TEST_F(CanvasDrop, APlainDropFitsANarrowPictureOnBlackAndStretchesAnyOther)
{
    struct Case {
        int w, h;
        int left, width; // where the picture lands across; full height always
    };
    const Case cases[] = {
        {640, 480, 0, 320},  // 4:3
        {400, 320, 0, 320},  // 5:4
        {1600, 900, 0, 320}, // 16:9
        {500, 500, 32, 256}, // square
        {200, 400, 96, 128}, // portrait 1:2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        window.Image12.setPicture(plain(c.w, c.h, kBlue));
        // 500 x 500 becomes 256 x 256 and leaves 32 columns on each side; 200 x 400 becomes 128 x
        // 256 and leaves 96.
        drag(window.Image12, 10, 10);
        const forms::Picture canvas = ui.Picture1.Picture();
        EXPECT_TRUE(allOf(canvas, c.left, 0, c.width, 256, kBlue));
        if (c.left > 0) {
            EXPECT_TRUE(allOf(canvas, 0, 0, c.left, 256, kBlack));
            // The right margin starts where the picture ends: for the square at 32 + 256 = 288,
            // with 32 columns left.
            EXPECT_TRUE(allOf(canvas, c.left + c.width, 0, 320 - c.left - c.width, 256, kBlack));
        }
    }
}

TEST_F(CanvasDrop, TheSameThumbnailDroppedTwiceGivesTheSameCanvas)
{
    window.Image12.setPicture(halves(300, 400, kRed, kBlue));
    drag(window.Image12, 10, 10);
    // A copy is kept, so the comparison is with the pixels of the first drop, whatever the second
    // does to the canvas.
    const forms::Picture first = ui.Picture1.Picture().copy();
    drag(window.Image12, 300, 200);
    EXPECT_TRUE(samePixels(first, ui.Picture1.Picture()));
    // The drop point is recorded even though it has no effect on where a plain picture lands.
    EXPECT_FLOAT_EQ(state.canvas.gTextX, 300);
}

TEST_F(CanvasDrop, AThumbnailWithoutAPictureChangesNothing)
{
    // Kind 11 is left by an earlier drag; its thumbnail has been emptied since.
    window.Image8.setPicture(plain(400, 320, kRed));
    // This drag is there to leave kind 11 behind. The thumbnail is emptied afterwards, so the
    // later drops name a source that has nothing to give.
    drag(window.Image8, 10, 10);
    setCanvas(plain(320, 256, kGrey));
    // The item store holds green, so a drop that fell back on the last item would show up on the
    // grey canvas.
    ui.Image6.setPicture(plain(320, 256, kGreen));
    window.Image8.setPicture(forms::Picture());
    fillTx(kWhite);
    for (forms::OptionButton* mode : {&ui.Option1, &ui.Option7, &ui.Option6}) {
        sim::click(*mode);
        // All three modes must ignore the drop: the committed picture, the shown image, the TX
        // picture and SET all stay as they were.
        dragWithoutKind(100, 100);
        EXPECT_TRUE(allOf(ui.Picture1.Picture(), 0, 0, 320, 256, kGrey));
        EXPECT_TRUE(allOf(ui.Picture1.Image(), 0, 0, 320, 256, kGrey));
        EXPECT_EQ(txPixel(100, 100), kWhite) << "no black canvas is sent";
        EXPECT_TRUE(setIsOff());
        EXPECT_EQ(state.canvas.gOverlayPlaced, 0);
    }
}

TEST_F(CanvasDrop, ADragWithoutAPictureCommitsTheCanvasAgainAtCanvasSize)
{
    // The canvas picture is half size on purpose. Committed at 320 x 256 it doubles, so the red 80
    // x 64 corner must cover 160 x 128.
    setCanvas(withPatch(160, 128, kGrey, 0, 0, 80, 64, kRed));
    fillTx(kBlack);
    state.canvas.gDragKind = pictavo::DragNone;
    dragWithoutKind(30, 40);
    const forms::Picture base = ui.Picture1.Picture();
    ASSERT_EQ(base.pixelWidth(), 320);
    ASSERT_EQ(base.pixelHeight(), 256);
    EXPECT_TRUE(allOf(base, 0, 0, 160, 128, kRed));
    EXPECT_TRUE(allOf(base, 160, 128, 160, 128, kGrey));
    EXPECT_EQ(txPixel(10, 10), kRed);
    // Unlike a drop that brings a picture, this one leaves SET on, although the canvas has already
    // been sent.
    EXPECT_FALSE(setIsOff()) << "SET waits for what comes next";
    EXPECT_FLOAT_EQ(state.canvas.gTextX, 30);
    EXPECT_FLOAT_EQ(state.canvas.gTextY, 40);
    EXPECT_EQ(headers.shown, 1);
}

class LibraryDropWithCrop : public CanvasDrop {
protected:
    // A picture file behind library thumbnail 1.
    void fileBehindFirstThumbnail(gdi::COLORREF colour)
    {
        // The file takes the given colour while its thumbnail is blue, so the result tells which
        // of the two was used. The file must be stored before the slot's path is of use.
        picbuf::PictureBuffer buffer;
        const forms::Picture picture = plain(400, 320, colour);
        buffer.setPicture(picture.Handle());
        buffer.setFilename(folder.file("behind.bmp"));
        buffer.Store();
        state.library.gLibSlotPaths[1] = folder.file("behind.bmp");
        window.Image8.setPicture(plain(400, 320, kBlue));
    }
    test_support::TempFolder folder{"canvas-drop"};
};

TEST_F(LibraryDropWithCrop, ALibraryThumbnailGoesToTheCropWindowInEveryMode)
{
    fileBehindFirstThumbnail(kRed);
    openLibraryWithCrop();
    for (forms::OptionButton* mode : {&ui.Option1, &ui.Option7, &ui.Option6}) {
        sim::click(*mode);
        // The window is hidden before each drag, so finding it visible is the work of that drag
        // and not of the one before.
        station->crop.Hide();
        drag(window.Image8, 100, 100);
        EXPECT_TRUE(station->crop.Visible());
        EXPECT_EQ(basePixel(100, 100), kGrey) << "the crop window's buttons place it";
        EXPECT_EQ(shownPixel(100, 100), kGrey);
    }
    // Three drags, one per mode, show exactly one header each, although the canvas itself has not
    // changed.
    EXPECT_EQ(headers.shown, 3);
}

TEST_F(LibraryDropWithCrop, OtherThumbnailsAndAClosedLibraryOrCropOffTakeTheThumbnail)
{
    fileBehindFirstThumbnail(kRed);
    window.Image12.setPicture(plain(400, 320, kGreen));
    struct Case {
        bool libraryOpen, withCrop;
        forms::ImageBox& box;
        gdi::COLORREF expected;
    };
    // Each case breaks one of the three conditions for cropping: crop is off, the library is
    // closed, or the thumbnail is not the library's. The first two expect blue, the thumbnail's
    // own picture, and not the red of the file behind it.
    const Case cases[] = {
        {true, false, window.Image8, kBlue},
        {false, true, window.Image8, kBlue},
        {true, true, window.Image12, kGreen},
    };
    for (const Case& c : cases) {
        // The previous case has replaced the canvas, so it is made grey again before the expected
        // colour is looked for.
        setCanvas(plain(320, 256, kGrey));
        window.Command20.setBackColor(c.libraryOpen ? ColourToolOn : pictavo::ColourToolOff);
        window.Label17.setBackColor(c.withCrop ? ColourToolOn : pictavo::ColourToolOff);
        drag(c.box, 100, 100);
        EXPECT_FALSE(station->crop.Visible());
        EXPECT_EQ(basePixel(100, 100), c.expected);
    }
}

TEST_F(CanvasDrop, PicInPicPlacesAPendingItemByTheDropPointAndTheSubMode)
{
    struct Case {
        const char* name;
        forms::CheckBox* subMode;
        bool header32;
        float x, y;
        float left, top, size;
    };
    // The item is centred on the drop point and is 4/5 as high as wide. At 200, 100 with size 120
    // that gives 200 - 60 = 140 and 100 - 48 = 52; at 10, 10 it goes negative and is not moved
    // back inside. Size 30 gives 85, 88 and size 40 gives 80, 84.
    const Case cases[] = {
        {"centred", nullptr, false, 200, 100, 140, 52, 120},
        {"cut at the edge", nullptr, false, 10, 10, -50, -38, 120},
        {"follow mouse", &ui.Check18, false, 100, 100, 85, 88, 30},
        {"header maker", nullptr, true, 100, 100, 80, 84, 40},
    };
    window.Image12.setPicture(plain(400, 320, kBlue));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::click(ui.Option7);
        if (c.subMode)
            sim::click(*c.subMode);
        ui.makeheader.setChecked(c.header32);
        ui.Frame7.setVisible(c.header32);
        fillTx(kBlack);
        drag(window.Image12, c.x, c.y);
        EXPECT_FLOAT_EQ(state.canvas.gTextX, c.left);
        EXPECT_FLOAT_EQ(state.canvas.gTextY, c.top);
        EXPECT_FLOAT_EQ(state.canvas.gPasteSize, c.size);
        EXPECT_FALSE(setIsOff());
        EXPECT_TRUE(samePixels(ui.Image6.Picture(), window.Image12.Picture()));
        const int inside = static_cast<int>(c.left + c.size / 2);
        // Two fifths of the width is half the height, so this is the item's centre, which is the
        // drop point again. Even the item cut at the edge has its centre on the canvas.
        const int insideY = static_cast<int>(c.top + c.size * 2 / 5);
        EXPECT_EQ(shownPixel(inside, insideY), kBlue);
        // The item is only shown: the committed picture keeps the grey and the TX picture the
        // black it was filled with.
        EXPECT_EQ(basePixel(inside, insideY), kGrey) << "pending until SET";
        EXPECT_EQ(txPixel(inside, insideY), kBlack);
        // A second click switches the sub-mode off again. Left on, it would give the following
        // cases its size of 30.
        if (c.subMode)
            sim::click(*c.subMode);
        ui.makeheader.setChecked(false);
        ui.Frame7.setVisible(false);
    }
}

TEST_F(CanvasDrop, EveryThumbnailBecomesThePendingItemInPicInPicAndOverlays)
{
    for (forms::OptionButton* mode : {&ui.Option7, &ui.Option6}) {
        sim::click(*mode);
        const bool overlays = mode == &ui.Option6;
        for (const Thumb& t : thumbnails()) {
            SCOPED_TRACE(std::to_string(t.kind) + (overlays ? " overlays" : " pic in pic"));
            // The two halves tell the modes apart: Pic in Pic draws both, while Overlays leaves
            // out the red one, as the corner colour is red.
            t.box.setPicture(halves(400, 320, kRed, kBlue));
            fillTx(kBlack);
            drag(t.box, 160, 128);
            EXPECT_EQ(state.canvas.gDragKind, t.kind);
            EXPECT_TRUE(samePixels(ui.Image6.Picture(), t.box.Picture()));
            EXPECT_FALSE(setIsOff());
            // Dropped at 160, 128 the item starts at 160 - 60 = 100 and 128 - 48 = 80. Its halves
            // meet at x 160, so 110 lies in the left one and 200 in the right one.
            EXPECT_FLOAT_EQ(state.canvas.gTextX, 100);
            EXPECT_FLOAT_EQ(state.canvas.gTextY, 80);
            EXPECT_EQ(shownPixel(200, 128), kBlue);
            EXPECT_EQ(shownPixel(110, 128), overlays ? kGrey : kRed) << "an overlay leaves its corner colour out";
            // Since nothing is committed, the canvas needs no reset between the thumbnails.
            EXPECT_TRUE(allOf(ui.Picture1.Picture(), 0, 0, 320, 256, kGrey));
            EXPECT_EQ(txPixel(200, 128), kBlack) << "sent only after SET";
        }
    }
}

TEST_F(CanvasDrop, ADragWithoutAPictureInPicInPicPlacesWhatTheItemStoreHolds)
{
    sim::click(ui.Option7);
    // With no kind recorded, the drop has no thumbnail to read, so the item already in the store
    // is placed. In the plain state the same drop commits the canvas again instead.
    ui.Image6.setPicture(plain(320, 256, kBlue));
    state.canvas.gDragKind = pictavo::DragNone;
    dragWithoutKind(160, 128);
    EXPECT_FALSE(setIsOff());
    EXPECT_EQ(shownPixel(160, 128), kBlue);
    EXPECT_EQ(basePixel(160, 128), kGrey);
}

TEST_F(CanvasDrop, FourPicsInOneCommitsEachDropIntoTheQuarterUnderIt)
{
    sim::click(ui.Check19);
    struct Case {
        forms::ImageBox& box;
        gdi::COLORREF colour;
        float x, y;
        int left, top;
    };
    window.Image12.setPicture(plain(400, 320, kRed));
    window.Image17.setPicture(plain(400, 320, kBlue));
    // The quarters divide at exactly 160 and 128: 159.9, 127.9 still belongs to the upper left
    // one, and 160, 128 already to the lower right one.
    const Case cases[] = {
        {window.Image12, kRed, 159.9f, 127.9f, 0, 0},
        {window.Image17, kBlue, 160, 128, 160, 128},
    };
    for (const Case& c : cases) {
        drag(c.box, c.x, c.y);
        EXPECT_TRUE(allOf(ui.Picture1.Picture(), c.left, c.top, 160, 128, c.colour));
        EXPECT_EQ(txPixel(c.left + 80, c.top + 64), c.colour);
        // Quarters are committed and sent by the drop itself, so SET has nothing to wait for,
        // unlike a single pending item.
        EXPECT_TRUE(setIsOff());
    }
    // A quarter that got no drop keeps the canvas, and the second drop must not disturb the first.
    EXPECT_TRUE(allOf(ui.Picture1.Picture(), 160, 0, 160, 128, kGrey));
    EXPECT_TRUE(allOf(ui.Picture1.Picture(), 0, 0, 160, 128, kRed)) << "the first quarter stays";
}

TEST_F(CanvasDrop, OverlaysFloatAPictureAndLayAFrameOverTheWholeCanvas)
{
    sim::click(ui.Option6);
    fillTx(kBlack);
    // In a frame the middle's colour is left out, here green, and the black border is kept. It
    // covers the whole canvas, so the drop point does not matter.
    window.Image2.setPicture(frame(kGreen));
    drag(window.Image2, 30, 30);
    EXPECT_EQ(state.canvas.gOverlayPlaced, 1);
    EXPECT_EQ(shownPixel(5, 5), kBlack) << "the border over the canvas";
    EXPECT_EQ(shownPixel(160, 128), kGrey) << "the canvas through the middle";
    EXPECT_EQ(basePixel(5, 5), kGrey);
    // The drop does send the canvas, hence grey instead of black, but without the frame, which is
    // still pending.
    EXPECT_EQ(txPixel(5, 5), kGrey);
    EXPECT_FALSE(setIsOff());

    // Without SET: the frame goes, the overlay lands near the middle wherever it was dropped.
    window.Image3.setPicture(halves(400, 320, kRed, kBlue));
    drag(window.Image3, 30, 30);
    EXPECT_EQ(state.canvas.gOverlayPlaced, 0);
    // Centred on the drop point, the item would start at -30, -18. Coming straight after a frame
    // it is put at 100, 70 instead.
    EXPECT_FLOAT_EQ(state.canvas.gTextX, 100);
    EXPECT_FLOAT_EQ(state.canvas.gTextY, 70);
    EXPECT_EQ(shownPixel(5, 5), kGrey);
    // From 100, 70 the item covers x 100 to 219, and its halves meet at 160: 190 is in the blue
    // one and 110 in the red one that is left out.
    EXPECT_EQ(shownPixel(190, 110), kBlue) << "the overlay's right half";
    EXPECT_EQ(shownPixel(110, 110), kGrey) << "its key colour left out";

    window.Image4.setPicture(halves(400, 320, kRed, kBlue));
    drag(window.Image4, 200, 100);
    // With gOverlayPlaced back at 0 the usual centring applies again: 200 - 60 and 100 - 48.
    EXPECT_FLOAT_EQ(state.canvas.gTextX, 140);
    EXPECT_FLOAT_EQ(state.canvas.gTextY, 52);
}

// Border and middle share one colour here, so leaving out the middle's colour leaves nothing to
// draw. The picture still counts as placed.
TEST_F(CanvasDrop, AOneColourPictureIsAFrameThatDrawsNothing)
{
    sim::click(ui.Option6);
    window.Image5.setPicture(plain(320, 256, kGreen));
    drag(window.Image5, 30, 30);
    EXPECT_EQ(state.canvas.gOverlayPlaced, 1);
    EXPECT_TRUE(allOf(ui.Picture1.Image(), 0, 0, 320, 256, kGrey));
    EXPECT_EQ(shownPixel(100, 50), kGrey);
}

// Files dropped from the desktop.
class FileDrop : public CanvasDrop {
protected:
    std::string pictureFile(const char* name, const forms::Picture& picture)
    {
        picbuf::PictureBuffer buffer;
        buffer.setPicture(picture.Handle());
        buffer.setFilename(folder.file(name));
        buffer.Store();
        return folder.file(name);
    }
    std::string bytesFile(const char* name, const std::string& bytes)
    {
        // Binary mode writes the bytes unchanged. The temporary stream closes at the end of the
        // statement, so the file is complete before its name is returned.
        std::ofstream(folder.file(name), std::ios::binary) << bytes;
        return folder.file(name);
    }
    // The fit for desktop files is read from these three labels' colours, so one must be chosen
    // and the others switched off.
    void choose(forms::Label& fit)
    {
        for (forms::Label* label : {&window.Label70, &window.Label71, &window.Label72})
            label->setBackColor(label == &fit ? pictavo::ColourChosen : pictavo::ColourToolOff);
    }
    void drop(const std::vector<std::string>& files, float x = 100, float y = 100)
    {
        sim::dropFiles(ui.Picture1, files, x, y);
    }
    test_support::TempFolder folder{"canvas-file-drop"};
};

// The header of a 24-bit BMP of width x height with no pixels behind it.
std::string bmpHeaderOnly(int width, int height)
{
    // The dimensions are whatever the caller claims, without the pixels to match, so a file of a
    // few dozen bytes can declare an enormous picture.
    std::string out = "BM";
    auto le32 = [&](std::uint32_t v) {
        // The lowest byte goes first, as the format requires: 54 is written as 0x36 followed by
        // three zeros.
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto le16 = [&](std::uint16_t v) {
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>(v >> 8));
    };
    // 54 is the 14-byte file header plus the 40-byte info header, and it is also where pixels
    // would begin. The size field adds the 16 filler bytes appended at the end.
    le32(54 + 16), le32(0), le32(54);
    le32(40), le32(static_cast<std::uint32_t>(width)), le32(static_cast<std::uint32_t>(height));
    le16(1), le16(24), le32(0), le32(0), le32(2835), le32(2835), le32(0), le32(0);
    out.append(16, '\0');
    return out;
}

TEST_F(FileDrop, AFileThatCannotBeReadChangesNothingAndTheOperatorIsTold)
{
    // This picture box holds the snapshot for OOPS. Blue there, white in the TX picture and the
    // kept file name are markers that a refused drop must leave alone.
    ui.Image13.setPicture(plain(320, 256, kBlue));
    fillTx(kWhite);
    window.PicbufVisible.setPicture(plain(10, 10, kGreen));
    window.PicbufVisible.setFilename("kept.bmp");
    const std::string folderPath = folder.file("a folder");
    ASSERT_EQ(test_support::kSpecialFiles[0].make(folderPath.c_str()), 0);
    const std::string fifo = folder.file("a fifo.png");
    // Opening a pipe for reading normally waits for a writer, and none ever comes here. The drop
    // therefore has to refuse it by its type, or the test would hang.
    ASSERT_EQ(test_support::kSpecialFiles[1].make(fifo.c_str()), 0);
    struct Case {
        std::string file;
        const char* why; // what the operator is told besides
    };
    // The first file has a valid PNG signature, so only decoding it can show the damage. The
    // second is one pixel wider than the limit, and its size is known from the header alone.
    const Case cases[] = {
        {bytesFile("corrupt.png", "\x89PNG\r\n\x1a\n this is no picture"), "damaged"},
        {bytesFile("huge.bmp", bmpHeaderOnly(picbuf::kMaxPictureSide + 1, 9000)), "too large"},
        {folder.file("missing.png"), "No such file"},
        {folderPath, "not a regular file"},
        {fifo, "not a regular file"},
    };
    for (forms::OptionButton* mode : {&ui.Option1, &ui.Option7, &ui.Option6}) {
        sim::click(*mode);
        for (const Case& c : cases) {
            const std::string& file = c.file;
            SCOPED_TRACE(file);
            const std::size_t before = dialogs.messageBoxes().size();
            drop({file});
            const std::vector<std::string> shown = dialogs.messageBoxes();
            // Exactly one more message must appear. The check is fatal because the next lines read
            // the last message.
            ASSERT_EQ(shown.size(), before + 1);
            // Searching backwards from position 0 can only match at the start, so this asks that
            // the message begin with the text. The reason is looked for separately, anywhere in
            // it.
            EXPECT_EQ(shown.back().rfind("Cannot read the picture " + file + ". The canvas is unchanged.\r", 0), 0u)
                << shown.back();
            EXPECT_NE(shown.back().find(c.why), std::string::npos) << shown.back();
            EXPECT_TRUE(allOf(ui.Picture1.Image(), 0, 0, 320, 256, kGrey));
            EXPECT_TRUE(allOf(ui.Image13.Picture(), 0, 0, 320, 256, kBlue)) << "no OOPS snapshot";
            EXPECT_EQ(txPixel(100, 100), kWhite);
            EXPECT_TRUE(setIsOff());
            EXPECT_EQ(window.PicbufVisible.Filename(), "kept.bmp");
            EXPECT_EQ(pixelOf(window.PicbufVisible.Picture(), 1, 1), kGreen);
        }
    }
}

// A file dropped from the desktop arms OOPS as every drop does, also the first one after start-up:
// OOPS then switches between the canvas before the drop and the file.
TEST_F(FileDrop, FirstDropOopsTogglesBetweenTheCanvasBeforeAndTheFile)
{
    struct Case {
        const char* name;
        // The state of OOPS is held in its button's back colour, so each case sets the colour it
        // starts from.
        forms::Colour oopsBefore;
    };
    const Case cases[] = {
        {"the first drop after start-up", pictavo::OopsUnarmed},
        {"a drop while OOPS shows the picture before the last one", pictavo::OopsShowingBefore},
    };
    const std::string green = pictureFile("green.bmp", plain(320, 256, kGreen));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The grey canvas is what the first click on OOPS must bring back, so it is restored for
        // the second case.
        setCanvas(plain(320, 256, kGrey));
        ui.Command31.setBackColor(c.oopsBefore);
        drop({green});
        ASSERT_TRUE(allOf(ui.Picture1.Picture(), 0, 0, 320, 256, kGreen));
        // After the drop the button must say that the picture after it is showing, whichever state
        // it started from; the next click then goes back to the grey canvas.
        EXPECT_EQ(ui.Command31.BackColor(), pictavo::OopsShowingAfter);
        sim::click(ui.Command31);
        EXPECT_TRUE(allOf(ui.Picture1.Picture(), 0, 0, 320, 256, kGrey)) << "OOPS brings back the canvas before";
        sim::click(ui.Command31);
        EXPECT_TRUE(allOf(ui.Picture1.Picture(), 0, 0, 320, 256, kGreen)) << "and then the file again";
    }

    // A file that cannot be read is no drop: OOPS stays as it was.
    ui.Command31.setBackColor(pictavo::OopsUnarmed);
    drop({bytesFile("notes.bmp", "no picture")});
    EXPECT_EQ(ui.Command31.BackColor(), pictavo::OopsUnarmed);
}

TEST_F(FileDrop, ACorrectFourToThreeFileKeepsEveryLineBelowABandOfTheCanvasColour)
{
    choose(window.Label70);
    fillTx(kBlack);
    // The source's last ten lines are blue: they must reach the canvas's last lines.
    drop({pictureFile("vga.bmp", withPatch(640, 480, kRed, 0, 470, 640, 10, kBlue)), folder.file("second.bmp")});
    // Two names were dropped, but the second file was never written: only the first is used, and
    // the missing one does not disturb the drop.
    const forms::Picture canvas = ui.Picture1.Picture();
    EXPECT_TRUE(allOf(canvas, 0, 0, 320, 16, ui.Picture1.BackColor()));
    EXPECT_TRUE(allOf(canvas, 0, 16, 320, 235, kRed));
    EXPECT_TRUE(allOf(canvas, 0, 251, 320, 5, kBlue));
    EXPECT_EQ(txPixel(100, 255), kBlue);
    EXPECT_TRUE(samePixels(ui.Image6.Picture(), canvas));
    EXPECT_TRUE(allOf(ui.Image13.Picture(), 0, 0, 320, 256, kGrey)) << "the picture before the drop";
    EXPECT_EQ(headers.shown, 1);
}

TEST_F(FileDrop, EachFitLabelPlacesTheFileOverTheWholeCanvas)
{
    struct Case {
        forms::Label& fit;
        int w, h;
        int left, top, width, height; // where the picture lands; black around it
    };
    // Label70 keeps the shape: 500 x 500 becomes 256 x 256 at x 32, and 1000 x 500 becomes 320 x
    // 160 at y 48. The other two labels leave no margin, even for a portrait file.
    const Case cases[] = {
        {window.Label70, 500, 500, 32, 0, 256, 256}, {window.Label70, 1000, 500, 0, 48, 320, 160},
        {window.Label70, 400, 320, 0, 0, 320, 256},  {window.Label71, 1000, 500, 0, 0, 320, 256},
        {window.Label72, 200, 400, 0, 0, 320, 256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        choose(c.fit);
        drop({pictureFile("shape.bmp", plain(c.w, c.h, kGreen))});
        const forms::Picture canvas = ui.Picture1.Picture();
        EXPECT_TRUE(allOf(canvas, c.left, c.top, c.width, c.height, kGreen));
        // The margins are black here, not the canvas's back colour as in the band above a 4:3
        // file.
        if (c.left > 0) {
            EXPECT_TRUE(allOf(canvas, 0, 0, c.left, 256, kBlack));
        }
        if (c.top > 0) {
            EXPECT_TRUE(allOf(canvas, 0, 0, 320, c.top, kBlack));
        }
        EXPECT_EQ(txPixel(160, 128), kGreen);
    }
}

// A picture far larger than the canvas is read only as large as the canvas shows it: nothing the
// station keeps of the drop is the size of the file.
TEST_F(FileDrop, HugeDropMemoryKeepsOnlyWhatTheCanvasShows)
{
    choose(window.Label72);
    // The file is ten times the canvas each way and has the same 5:4 shape, so the fit needs
    // neither margins nor cropping.
    drop({pictureFile("huge.png", halves(3200, 2560, kRed, kBlue))});
    const forms::Picture canvas = ui.Picture1.Picture();
    // The halves meet at x 160. Columns 158 to 161 are not checked, because scaling down may mix
    // the two colours there.
    EXPECT_TRUE(allOf(canvas, 0, 0, 158, 256, kRed));
    EXPECT_TRUE(allOf(canvas, 162, 0, 158, 256, kBlue));
    EXPECT_EQ(txPixel(80, 128), kRed);
    // Both places that keep the dropped picture are checked, as either one could hold on to the
    // full 3200 x 2560 pixels.
    for (const forms::Picture& kept : {window.PicbufVisible.Picture(), ui.Picture13.Picture()}) {
        EXPECT_EQ(kept.pixelWidth(), 320);
        EXPECT_EQ(kept.pixelHeight(), 256);
    }
}

TEST_F(FileDrop, InOverlaysAFileAlwaysFloatsAndSetDrawsIt)
{
    sim::click(ui.Option6);
    window.Image2.setPicture(frame(kGreen));
    drag(window.Image2, 30, 30);
    // A frame has to be pending first, so that the file drop has something to replace.
    ASSERT_EQ(state.canvas.gOverlayPlaced, 1);
    drop({pictureFile("overlay.bmp", halves(400, 320, kRed, kBlue))}, 200, 100);
    EXPECT_EQ(state.canvas.gOverlayPlaced, 0);
    // A file is centred on the drop point even straight after a frame, at 200 - 60 and 100 - 48. A
    // thumbnail in the same place would be put at 100, 70.
    EXPECT_FLOAT_EQ(state.canvas.gTextX, 140);
    EXPECT_FLOAT_EQ(state.canvas.gTextY, 52);
    EXPECT_FALSE(setIsOff());
    sim::click(ui.Command47);
    // The item covers x 140 to 259 and its halves meet at 200, so 230 is in the blue half that is
    // kept. At 5, 5 a committed frame would have left its black border.
    EXPECT_EQ(basePixel(230, 90), kBlue) << "the overlay, not the frame, is committed";
    EXPECT_EQ(basePixel(5, 5), kGrey);
}

TEST_F(FileDrop, PicInPicPlacesAnItemOrWithFourPicsInOneAQuarter)
{
    const std::string file = pictureFile("item.bmp", plain(400, 320, kBlue));
    sim::click(ui.Option7);
    fillTx(kBlack);
    drop({file}, 100, 100);
    EXPECT_FLOAT_EQ(state.canvas.gTextX, 40);
    EXPECT_FLOAT_EQ(state.canvas.gTextY, 52);
    EXPECT_EQ(shownPixel(100, 100), kBlue);
    EXPECT_EQ(basePixel(100, 100), kGrey);
    // The TX picture turns from black to grey: a file drop sends the canvas without the pending
    // item. A thumbnail dropped in this mode leaves the TX picture alone.
    EXPECT_EQ(txPixel(100, 100), kGrey);
    EXPECT_FALSE(setIsOff());

    sim::click(ui.Command12);
    sim::click(ui.Check19);
    // The point 159, 127 is the last pixel of the upper left quarter, which the file fills at
    // once; the TX picture gets it without SET.
    drop({file}, 159, 127);
    EXPECT_TRUE(allOf(ui.Picture1.Picture(), 0, 0, 160, 128, kBlue));
    EXPECT_TRUE(allOf(ui.Picture1.Picture(), 160, 0, 160, 256, kGrey));
    EXPECT_EQ(txPixel(80, 64), kBlue);
}

} // namespace
} // namespace canvas_test
