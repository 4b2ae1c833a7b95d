/*
 * Describes the crop window as data: form properties and control rows, built once on first use and
 * shared from then on. The form's client size is given in twips, at 15 to a pixel, while positions
 * inside the window are plain pixels.
 */
#include "windows/form_crop_layout.h"

#include "platform/forms/types.h"

namespace pictavo {
namespace {

using forms::Kind;

const char* const kCrop = "FormCrop";

// The four choices are graphical buttons: the chosen one is red.
forms::ControlDef choice(const char* name, float top, const char* caption, forms::Colour colour)
{
    // Graphical style 1 is what lets a button show its BackColor, which marks the choice. The
    // index -1 means the control is not in an array.
    return {Kind::CommandButton, name, -1, kCrop, 658, top, 92, 30, caption, {{"Style", 1}, {"BackColor", colour}}};
}

forms::FormLayout buildLayout()
{
    forms::FormLayout layout;
    layout.name = kCrop;
    layout.caption = "Picture Crop.    Select \"Crop\" then drag and size crop rectangle.";
    // 756 x 534 pixels become 11340 x 8010 twips. Across, the picture box ends at 8 + 644 = 652
    // and the buttons run from 658 to 750; down, the box and Cancel both end at 524.
    layout.props = {
        {"ClientWidth", kCropWindowWidth * 15},
        {"ClientHeight", kCropWindowHeight * 15},
        {"ScaleMode", forms::vbPixels},
        {"BorderStyle", 3},
        {"FontName", "Arial"},
        {"FontSize", 8},
    };
    // A single border of two pixels on each side around the 640 x 512 area.
    layout.controls = {
        {Kind::PictureBox,
         "Picture1",
         -1,
         kCrop,
         8,
         8,
         kCropAreaWidth + 4,
         kCropAreaHeight + 4,
         "",
         {{"ScaleMode", forms::vbPixels},
          {"BorderStyle", 1},
          {"Appearance", 1},
          {"BackColor", 0},
          {"ForeColor", 255},
          {"DrawWidth", 3}, // a crop box that shows over a busy picture
          {"AutoRedraw", true}}},
        choice("Command1", 8, "320*256 Crop", forms::vbButtonFace),
        choice("Command2", 42, "320*240 Crop", forms::vbButtonFace),
        choice("Command7", 86, "320*256  No Crop", 255),
        choice("Command8", 120, "320*240  No Crop", forms::vbButtonFace),
        {Kind::CommandButton, "Command3", -1, kCrop, 658, 170, 44, 30, "+"},
        {Kind::CommandButton, "Command4", -1, kCrop, 706, 170, 44, 30, "-"},
        {Kind::CommandButton, "Command5", -1, kCrop, 658, 444, 92, 36, "Send to TX"},
        {Kind::CommandButton, "Command6", -1, kCrop, 658, 488, 92, 36, "Cancel"},
    };
    return layout;
}

} // namespace

const forms::FormLayout& formCropLayout()
{
    static const forms::FormLayout layout = buildLayout();
    return layout;
}

} // namespace pictavo
