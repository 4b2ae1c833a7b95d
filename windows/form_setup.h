#pragma once

// The setup window: station settings, auto-save settings and the engine's options.
// Its controls are built from its layout table; the subsystems add their handlers.

#include "platform/forms/forms.h"

namespace pictavo {

class FormSetup : public forms::Form {
public:
    FormSetup();

    // Buttons
    forms::CommandButton& Command1;
    forms::CommandButton& Command3;

    // Check boxes
    forms::CheckBox& Check1;
    forms::CheckBox& Check2;
    forms::CheckBox& Check3;
    forms::CheckBox& Check4;
    forms::CheckBox& Check5;
    forms::CheckBox& Check6;
    forms::CheckBox& Check7;
    forms::CheckBox& Check8;
    forms::CheckBox& Check9;
    forms::CheckBox& Check10;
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
    forms::CheckBox& Check26;
    forms::CheckBox& Check27;
    forms::CheckBox& Check28;
    forms::CheckBox& Check29;

    // Option buttons
    forms::OptionButton& Option1;
    forms::OptionButton& Option2;

    // Labels
    forms::Label& Label1;
    forms::Label& Label2;
    forms::Label& Label3;
    forms::Label& Label4;
    forms::Label& Label5;
    forms::Label& Label6;
    forms::Label& Label7;

    // Text boxes
    forms::TextBox& Text1;
    forms::TextBox& Text2;
    forms::TextBox& Text3;
    forms::TextBox& Text4;
    forms::TextBox& Text5;
};

} // namespace pictavo
