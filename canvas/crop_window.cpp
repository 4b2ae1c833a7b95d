// The crop window: a large picture is put onto the canvas whole, or a 5:4 or 4:3 part of it marked
// with a box the operator drags and sizes.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "canvas/canvas.h"
#include "common/hvx_calls.h"
#include "common/step_guard.h"
#include "halvexcore/halvexcore.h"
#include "picture/canvas_model.h"
#include "platform/forms/screen.h"
#include "platform/forms/units.h"
#include "windows/form_crop.h"
#include "windows/form_main.h"

namespace pictavo {

using namespace canvas_ops;

namespace {
// The starting box is 450 wide, with its left edge at 315 - 225 = 90 and its top at 288 - 225 =
// 63.
constexpr float kCropSizeAtLoad = 450;
constexpr float kCropXAtLoad = 315;
constexpr float kCropYAtLoad = 288;
constexpr float kSmallestCropBox = 16;
// The 4:3 choices leave the top rows of the canvas black.
constexpr int kTopRowsOf320x240 = 16;

// The back colour is itself the record of the choice: box shape, mouse steps and sending read it
// here, so recolouring one of these buttons changes what they do.
bool isChosen(const forms::CommandButton& button) { return button.BackColor() == ColourToolOn; }
} // namespace

// The handlers capture this canvas, so it must outlive their use by the crop window.
void Canvas::wireCropWindow()
{
    crop_.Load = [this] { skipOnError([&] { FormCrop_Load(); }); };
    crop_.Command1.Click = [this] { skipOnError([&] { chooseCrop(crop_.Command1); }); };
    crop_.Command2.Click = [this] { skipOnError([&] { chooseCrop(crop_.Command2); }); };
    crop_.Command7.Click = [this] { skipOnError([&] { chooseCrop(crop_.Command7); }); };
    crop_.Command8.Click = [this] { skipOnError([&] { chooseCrop(crop_.Command8); }); };
    crop_.Command3.Click = [this] { skipOnError([&] { resizeCropBox(10.0f / 9); }); };
    crop_.Command4.Click = [this] { skipOnError([&] { resizeCropBox(9.0f / 10); }); };
    crop_.Command5.Click = [this] { skipOnError([&] { cropWindowToTx(); }); };
    crop_.Command6.Click = [this] { skipOnError([&] { cancelCropWindow(); }); };
    crop_.Picture1.MouseDown = [this](int button, int, float x, float y) {
        skipOnError([&] { cropBox_MouseDown(button, x, y); });
    };
    crop_.Picture1.MouseMove = [this](int button, int, float x, float y) {
        skipOnError([&] { cropBox_MouseMove(button, x, y); });
    };
    crop_.Picture1.MouseUp = [this](int, int, float, float) {
        skipOnError([&] { crop_.Picture1.setMousePointer(forms::vbDefault); });
    };
}

// Starts from the whole picture (Command7) and resets the box, which stays undrawn until a choice
// or the mouse calls for it.
void Canvas::FormCrop_Load()
{
    crop_.setLeft(main_.Left());
    crop_.setTop(main_.Top());
    cropBox_ = CropBox{kCropSizeAtLoad, kCropXAtLoad, kCropYAtLoad};
    crop_.Command7.setBackColor(ColourToolOn);
    for (forms::CommandButton* other : {&crop_.Command1, &crop_.Command2, &crop_.Command8})
        other->setBackColor(ColourSetOff);
}

float Canvas::cropBoxHeightRatio() const { return isChosen(crop_.Command1) ? 4.0f / 5 : 3.0f / 4; }

// Limits the size first, then the position, since the room left for the edges depends on the final
// size.
void Canvas::keepCropBoxInPicture()
{
    // The box never reaches past the picture box, so Send to TX reads only what is shown.
    const auto width = static_cast<float>(crop_.Picture1.ScaleWidth());
    const auto height = static_cast<float>(crop_.Picture1.ScaleHeight());
    const float k = cropBoxHeightRatio();
    // The height limit is turned into a width: in a 640 by 480 picture box at 4/5, the largest
    // width is min(640, 480 / 0.8) = 600. The outer max keeps the upper bound from falling below
    // the lower one, which std::clamp does not allow.
    const float largest = std::max(kSmallestCropBox, std::min(width, height / k));
    cropBox_.size = std::clamp(cropBox_.size, kSmallestCropBox, largest);
    const float half = cropBox_.size / 2;
    const float left = std::clamp(cropBox_.x - half, 0.0f, std::max(0.0f, width - cropBox_.size));
    const float top = std::clamp(cropBox_.y - half, 0.0f, std::max(0.0f, height - cropBox_.size * k));
    cropBox_.x = left + half;
    // y is the top plus half the width, not the middle of the height. Drawing and sending subtract
    // the same half, so all three must change together.
    cropBox_.y = top + half;
}

void Canvas::drawCropBox()
{
    keepCropBoxInPicture();
    clear(crop_.Picture1);
    const float left = cropBox_.x - cropBox_.size / 2;
    const float top = cropBox_.y - cropBox_.size / 2;
    crop_.Picture1.Line(left, top, left + cropBox_.size, top + cropBox_.size * cropBoxHeightRatio(),
                        crop_.Picture1.ForeColor(), forms::LineBox::B);
}

// Marks one button and unmarks the other three. The two part choices show the box; the
// whole-picture choices wipe it.
void Canvas::chooseCrop(forms::CommandButton& choice)
{
    for (forms::CommandButton* button : {&crop_.Command1, &crop_.Command2, &crop_.Command7, &crop_.Command8})
        if (button != &choice)
            button->setBackColor(ColourSetOff);
    if (&choice == &crop_.Command1 || &choice == &crop_.Command2) {
        persistenceOff(crop_.Picture1);
        choice.setBackColor(ColourToolOn); // before drawing: the box's shape follows the choice
        crop_.Picture1.setFillStyle(forms::vbFSTransparent);
        drawCropBox();
    } else {
        clear(crop_.Picture1);
    }
    choice.setBackColor(ColourToolOn);
}

// The two factors undo each other: 450 grows to 500 and shrinks back to 450, unless drawCropBox
// had to limit the size.
void Canvas::resizeCropBox(float factor)
{
    if (!isChosen(crop_.Command1) && !isChosen(crop_.Command2))
        return;
    clear(crop_.Picture1);
    cropBox_.size *= factor;
    drawCropBox();
}

// The box jumps to the pointer, then is pushed back inside the picture box if it would stick out.
void Canvas::cropBox_MouseDown(int button, float x, float y)
{
    if (isChosen(crop_.Command7) || button != forms::vbLeftButton)
        return;
    crop_.Picture1.setMousePointer(forms::vbSizePointer);
    cropBox_.x = x;
    cropBox_.y = y;
    drawCropBox();
}

void Canvas::cropBox_MouseMove(int button, float x, float y)
{
    if (isChosen(crop_.Command7) || button != forms::vbLeftButton)
        return;
    cropBox_.x = x;
    cropBox_.y = y;
    drawCropBox();
}

// Picks a source and a target rectangle, draws one into the other on the canvas, then passes the
// canvas on to TX and closes the window.
void Canvas::cropWindowToTx()
{
    const float left = cropBox_.x - cropBox_.size / 2;
    const float top = cropBox_.y - cropBox_.size / 2;
    s_.gDragKind = DragNone;
    // The whole picture box is the source unless a part is marked.
    gdi::RECT from{0, 0, forms::roundHalfEven(crop_.Picture1.ScaleWidth()),
                   forms::roundHalfEven(crop_.Picture1.ScaleHeight())};
    gdi::RECT to{0, 0, kCanvasWidth, kCanvasHeight};
    if (isChosen(crop_.Command8) || isChosen(crop_.Command2))
        to.top = kTopRowsOf320x240;
    // Rounding is half to even: the starting box at 3/4 ends at 63 + 337.5 = 400.5, which becomes
    // 400.
    if (isChosen(crop_.Command1) || isChosen(crop_.Command2))
        from =
            gdi::RECT{forms::roundHalfEven(left), forms::roundHalfEven(top), forms::roundHalfEven(left + cropBox_.size),
                      forms::roundHalfEven(top + cropBox_.size * cropBoxHeightRatio())};
    persistenceOn(c_.Picture1);
    // Blackens the canvas first, as the rows above to.top are not drawn over.
    c_.Picture1.Line(0, 0, kCanvasWidth, kCanvasHeight, 0, forms::LineBox::BF);
    hvx_.call<hvx::DrawDIBdc>(static_cast<std::int32_t>(c_.Picture1.hDC()), hvx::rect(&to),
                              static_cast<std::int32_t>(crop_.Picture1.Picture().Handle()), hvx::rect(&from),
                              HVX_DRAW_MODE);
    picture_.commitCanvasImage();
    // Headers go on after the commit but before the copy to TX, so the copy is taken with them.
    // Their own guard lets the copy and the unload go ahead if they fail.
    skipOnError([&] { headers_.ShowHeaders(); });
    persistenceOff(c_.Picture1);
    forms::DoEvents();
    picture_.copyCanvasToTx();
    persistenceOn(crop_.Picture1);
    forms::Unload(crop_);
}

// Leaves the canvas untouched; FormCrop_Load sets the choice and the box afresh at the next load.
void Canvas::cancelCropWindow()
{
    s_.gDragKind = DragNone;
    for (forms::CommandButton* button : {&crop_.Command1, &crop_.Command2, &crop_.Command7})
        button->setBackColor(ColourSetOff);
    forms::Unload(crop_);
}

} // namespace pictavo
