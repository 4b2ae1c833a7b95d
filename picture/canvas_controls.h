#pragma once

// The controls of the main window that the canvas draws on, keeps pictures in or reads state from.

#include "platform/forms/buttons.h"
#include "platform/forms/drive_list_box.h"
#include "platform/forms/frame.h"
#include "platform/forms/imagebox.h"
#include "platform/forms/label.h"
#include "platform/forms/lists.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/scrollbar.h"
#include "platform/forms/shapes.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"
#include "platform/picbuf/picbuf_control.h"

namespace pictavo {

class FormMain;

struct CanvasControls {
    // The canvas and the picture holders around it.
    forms::PictureBox& Picture1;
    forms::PictureBox& Picture2;
    forms::PictureBox& Picture3;
    forms::PictureBox& Picture13;
    forms::PictureBox& Picture21;
    forms::PictureBox& Picture22;
    forms::ImageBox& Image6;
    forms::ImageBox& Image13;
    forms::ImageBox& Image14;

    // SET, Undo, OOPS, the transmit button and its position lines on the canvas.
    forms::CommandButton& Command47;
    forms::CommandButton& Command12;
    forms::CommandButton& Command31;
    forms::CommandButton& Command3;
    forms::CommandButton& Command22; // Paste TX
    forms::CommandButton& Command6;  // Bigger
    forms::CommandButton& Command10; // Smaller
    forms::CommandButton& Command44; // rotate clockwise
    forms::CommandButton& Command46; // rotate anticlockwise
    forms::CommandButton& Command28; // flip vertically
    forms::CommandButton& Command29; // flip horizontally
    forms::Line& Line1;
    forms::Line& Line2;

    // Edit modes and the tool state the commit reads.
    forms::OptionButton& Option1; // Text
    forms::OptionButton& Option6; // Overlays
    forms::OptionButton& Option7; // Pic in Pic
    forms::OptionButton& Option8; // Draw
    forms::CheckBox& Check15;     // Outline
    forms::CheckBox& Check17;     // Shadow
    forms::CheckBox& Check18;     // Follow Mouse
    forms::CheckBox& Check19;     // 4 pics in 1
    forms::Label& Label31;        // Horiz / Vert
    forms::Label& Label32;        // PatFil
    forms::Label& Label34;        // text style
    forms::Label& Label73;        // Remove noise lines
    forms::Label& Label24;        // Crop
    forms::Label& Label29;        // Fix Col
    forms::Label& Label30;        // Make overlay
    forms::Label& Label14;        // %Blend >
    forms::Label& Label38;        // ColFill
    forms::Label& Label48;        // wild-card search
    forms::HScrollBar& HScroll1;  // pen width
    forms::TextBox& Text6;        // pen width as written
    forms::DriveListBox& Drive1;  // lends its drag icon: the no-drop look
    // The frames that mark the active mode's group: Draw, Text, Overlays and Pic in Pic.
    forms::Shape& Shape1;
    forms::Shape& Shape2;
    forms::Shape& Shape3;
    forms::Label& Label70;       // fit: Correct
    forms::Label& Label71;       // fit: Spread  Fill
    forms::Label& Label72;       // fit: Stretch  Fill
    forms::VScrollBar& VScroll3; // line step of vertical text
    forms::VScrollBar& VScroll4; // Things size
    forms::ComboBox& Combo1;     // Things
    forms::Menu& makeheader;
    forms::Menu& makeheader16;
    forms::Frame& Frame9; // image-processing panel
    forms::Frame& Frame7; // header maker panel
    forms::Timer& Timer2;
    forms::TextBox& Text1;
    forms::TextBox& Text3; // call sign
    forms::Label& Label56; // received FSK ID

    // The picture buffer that dropped files are read through.
    picbuf::Picbuf& PicbufVisible;
};

// The canvas's controls of the main window.
CanvasControls canvasControlsOf(FormMain& form);

} // namespace pictavo
