#pragma once

// The main window. Its controls are built from the layout table (form_main_layout.cpp) and
// reached by the names the program has always used; the subsystems add their handlers.

#include "platform/forms/common_dialog.h"
#include "platform/forms/dir_list_box.h"
#include "platform/forms/drive_list_box.h"
#include "platform/forms/file_list_box.h"
#include "platform/forms/forms.h"
#include "platform/picbuf/picbuf_control.h"
#include "platform/twain/twain_control.h"
#include "windows/state_captions.h"

namespace pictavo {

class FormMain : public forms::Form {
public:
    FormMain();

    // What the controls tell of the station's state, tested here by one name each (the captions
    // are in state_captions.h). The panels over the canvas:
    bool headerMakerOpen() const;                    // a tick on either header-maker menu
    bool libraryOpen() const;                        // Load Pic is red (and reads "Exit Pic")
    bool messageListOpen() const;                    // Load Msg reads "Exit  Msg"
    bool headerSlotsOpen(bool thirtyTwoLines) const; // the 32 or the 16 button reads "Exit"
    bool processingPanelOpen() const;                // the image-processing panel is shown
    // The engine's buttons:
    bool transmitting() const; // the transmit button is red: a picture or the tone is being sent
    bool receiving() const;    // the RX indicator is green
    // The tools, on while their label or button is red:
    bool setArmed() const;     // SET: an item waits to be committed
    bool textVertical() const; // Vert
    bool styledText() const;   // the text style is Grad or Striped
    bool fixColOn() const;
    bool patFilOn() const;
    bool colFillOn() const;
    bool noiseToolOn() const;       // Remove noise lines, in Draw mode
    bool wildCardOn() const;        // the call log's wild-card search
    bool thingsShapeChosen() const; // the Things list names a shape: Ellipse, Circle or Box
    // The thumbnail strip shows the received pictures.
    bool rxStripShown() const;

    // The column of transmit and receive buttons hidden, so that the large panel over it is whole.
    void HideButtons();

    // Menus
    forms::Menu& file;
    forms::Menu& loadpic;
    forms::Menu& copyrx;
    forms::Menu& copye;
    forms::Menu& savepic;
    forms::Menu& selectsource;
    forms::Menu& acquire;
    forms::Menu& fonts;
    forms::Menu& changefont;
    forms::Menu& savefontandcolor;
    forms::Menu& savecolor;
    forms::Menu& header;
    forms::Menu& makeheader16;
    forms::Menu& makeheader;
    forms::Menu& copypaste;
    forms::Menu& help;
    forms::Menu& helpp;
    forms::Menu& tooltipson;
    forms::Menu& about;
    forms::Menu& exits;

    // Buttons
    forms::CommandButton& Command1;
    forms::CommandButton& Command2;
    forms::CommandButton& Command3;
    forms::CommandButton& Command4;
    forms::CommandButton& Command5;
    forms::CommandButton& Command6;
    forms::CommandButton& Command7;
    forms::CommandButton& Command8;
    forms::CommandButton& Command9;
    forms::CommandButton& Command10;
    forms::CommandButton& Command11;
    forms::CommandButton& Command12;
    forms::CommandButton& Command13;
    forms::CommandButton& Command14;
    forms::CommandButton& Command15;
    forms::CommandButton& Command16;
    forms::CommandButton& Command17;
    forms::CommandButton& Command18;
    forms::CommandButton& Command19;
    forms::CommandButton& Command20;
    forms::CommandButton& Command21;
    forms::CommandButton& Command22;
    forms::CommandButton& Command23;
    forms::CommandButton& Command24;
    forms::CommandButton& Command25;
    forms::CommandButton& Command26;
    forms::CommandButton& Command27;
    forms::CommandButton& Command28;
    forms::CommandButton& Command29;
    forms::CommandButton& Command30;
    forms::CommandButton& Command31;
    forms::CommandButton& Command32;
    forms::CommandButton& Command33;
    forms::CommandButton& Command34;
    forms::CommandButton& Command35;
    forms::CommandButton& Command36;
    forms::CommandButton& Command37;
    forms::CommandButton& Command38;
    forms::CommandButton& Command39;
    forms::CommandButton& Command40;
    forms::CommandButton& Command41;
    forms::CommandButton& Command42;
    forms::CommandButton& Command43;
    forms::CommandButton& Command44;
    forms::CommandButton& Command45;
    forms::CommandButton& Command46;
    forms::CommandButton& Command47;
    forms::CommandButton& Command48;
    forms::CommandButton& Command49;
    forms::CommandButton& Command50;

    // Check boxes
    forms::CheckBox& Check6;
    forms::CheckBox& Check7;
    forms::CheckBox& Check8;
    forms::CheckBox& Check11;
    forms::CheckBox& Check12;
    forms::CheckBox& Check13;
    forms::CheckBox& Check14;
    forms::CheckBox& Check15;
    forms::CheckBox& Check16;
    forms::CheckBox& Check17;
    forms::CheckBox& Check18;
    forms::CheckBox& Check19;
    forms::CheckBox& Check20;
    forms::CheckBox& Check21;
    forms::CheckBox& Check22;
    forms::CheckBox& Check23;
    forms::CheckBox& Check24;
    forms::CheckBox& Check25;

    // Option buttons
    forms::OptionButton& Option1;
    forms::OptionButton& Option2;
    forms::OptionButton& Option3;
    forms::OptionButton& Option4;
    forms::OptionButton& Option5;
    forms::OptionButton& Option6;
    forms::OptionButton& Option7;
    forms::OptionButton& Option8;
    forms::ControlArray<forms::OptionButton> optProcessor;

    // Labels
    forms::Label& Label1;
    forms::Label& Label2;
    forms::Label& Label3;
    forms::Label& Label4;
    forms::Label& Label5;
    forms::Label& Label6;
    forms::Label& Label7;
    forms::Label& Label8;
    forms::Label& Label9;
    forms::Label& Label10;
    forms::Label& Label11;
    forms::Label& Label12;
    forms::Label& Label13;
    forms::Label& Label14;
    forms::Label& Label15;
    forms::Label& Label16;
    forms::Label& Label17;
    forms::Label& Label18;
    forms::Label& Label19;
    forms::Label& Label20;
    forms::Label& Label21;
    forms::Label& Label22;
    forms::Label& Label23;
    forms::Label& Label24;
    forms::Label& Label25;
    forms::Label& Label27;
    forms::Label& Label28;
    forms::Label& Label29;
    forms::Label& Label30;
    forms::Label& Label31;
    forms::Label& Label32;
    forms::Label& Label33;
    forms::Label& Label34;
    forms::Label& Label35;
    forms::Label& Label36;
    forms::Label& Label37;
    forms::Label& Label38;
    forms::Label& Label39;
    forms::Label& Label43;
    forms::Label& Label45;
    forms::Label& Label46;
    forms::Label& Label47;
    forms::Label& Label48;
    forms::Label& Label51;
    forms::Label& Label53;
    forms::Label& Label54;
    forms::Label& Label56;
    forms::Label& Label57;
    forms::Label& Label70;
    forms::Label& Label71;
    forms::Label& Label72;
    forms::Label& Label73;

    // Text boxes
    forms::TextBox& Text1;
    forms::TextBox& Text2;
    forms::TextBox& Text3;
    forms::TextBox& Text4;
    forms::TextBox& Text5;
    forms::TextBox& Text6;
    forms::TextBox& Text7;
    forms::TextBox& Text8;
    forms::TextBox& Text9;
    forms::TextBox& Text10;
    forms::TextBox& Text11;
    forms::TextBox& Text12;
    forms::TextBox& Text13;
    forms::TextBox& Text15;

    // Lists
    forms::ComboBox& Combo1;
    forms::ComboBox& Combo2;

    // Scroll bars
    forms::HScrollBar& HScroll1;
    forms::HScrollBar& HScroll2;
    forms::HScrollBar& HScroll3;
    forms::HScrollBar& HScroll4;
    forms::HScrollBar& HScroll5;
    forms::HScrollBar& HScroll6;
    forms::HScrollBar& HScroll7;
    forms::VScrollBar& VScroll1;
    forms::VScrollBar& VScroll3;
    forms::VScrollBar& VScroll4;

    // Picture boxes
    forms::PictureBox& Picture1;
    forms::PictureBox& Picture2;
    forms::PictureBox& Picture3;
    forms::PictureBox& Picture4;
    forms::PictureBox& Picture5;
    forms::PictureBox& Picture6;
    forms::PictureBox& Picture7;
    forms::PictureBox& Picture8;
    forms::PictureBox& Picture9;
    forms::PictureBox& Picture10;
    forms::PictureBox& Picture11;
    forms::PictureBox& Picture12;
    forms::PictureBox& Picture13;
    forms::PictureBox& Picture14;
    forms::PictureBox& Picture15;
    forms::PictureBox& Picture16;
    forms::PictureBox& Picture17;
    forms::PictureBox& Picture18;
    forms::PictureBox& Picture19;
    forms::PictureBox& Picture20;
    forms::PictureBox& Picture21;
    forms::PictureBox& Picture22;

    // Image boxes
    forms::ImageBox& Image1;
    forms::ImageBox& Image2;
    forms::ImageBox& Image3;
    forms::ImageBox& Image4;
    forms::ImageBox& Image5;
    forms::ImageBox& Image6;
    forms::ImageBox& Image7;
    forms::ImageBox& Image8;
    forms::ImageBox& Image9;
    forms::ImageBox& Image10;
    forms::ImageBox& Image11;
    forms::ImageBox& Image12;
    forms::ImageBox& Image13;
    forms::ImageBox& Image14;
    forms::ImageBox& Image15;
    forms::ImageBox& Image16;
    forms::ImageBox& Image17;
    forms::ImageBox& Image18;
    forms::ImageBox& Image19;
    forms::ImageBox& Image20;

    // Frames
    forms::Frame& Frame2;
    forms::Frame& Frame4;
    forms::Frame& Frame5;
    forms::Frame& Frame7;
    forms::Frame& Frame8;
    forms::Frame& Frame9;

    // Shapes and lines
    forms::Shape& Shape1;
    forms::Shape& Shape2;
    forms::Shape& Shape3;
    forms::Line& Line1;
    forms::Line& Line2;

    // Timers
    forms::Timer& Timer1;
    forms::Timer& Timer2;

    // The scanner: select source and acquire to the clipboard.
    twain::TwainControl& Twiz1;

    // Drive, folder and file lists
    forms::DriveListBox& Drive1;
    forms::DirListBox& Dir1;
    forms::FileListBox& File1;
    forms::FileListBox& File2;

    // Picture buffers: the processing panel's display, its working copy and its source.
    picbuf::Picbuf PicbufVisible;
    picbuf::Picbuf PicbufEdit;
    picbuf::Picbuf PicbufOriginal;

    // The one common dialog: open, save, colour, font and help share its settings.
    forms::CommonDialog CommonDialog1;
};

} // namespace pictavo
