#include "windows/form_setup.h"

#include "windows/form_setup_layout.h"

namespace pictavo {

FormSetup::FormSetup()
    : Form(formSetupLayout()),
      Command1(control<forms::CommandButton>("Command1")),
      Command3(control<forms::CommandButton>("Command3")),
      Check1(control<forms::CheckBox>("Check1")),
      Check2(control<forms::CheckBox>("Check2")),
      Check3(control<forms::CheckBox>("Check3")),
      Check4(control<forms::CheckBox>("Check4")),
      Check5(control<forms::CheckBox>("Check5")),
      Check6(control<forms::CheckBox>("Check6")),
      Check7(control<forms::CheckBox>("Check7")),
      Check8(control<forms::CheckBox>("Check8")),
      Check9(control<forms::CheckBox>("Check9")),
      Check10(control<forms::CheckBox>("Check10")),
      Check11(control<forms::CheckBox>("Check11")),
      Check12(control<forms::CheckBox>("Check12")),
      Check13(control<forms::CheckBox>("Check13")),
      Check14(control<forms::CheckBox>("Check14")),
      Check15(control<forms::CheckBox>("Check15")),
      Check16(control<forms::CheckBox>("Check16")),
      Check17(control<forms::CheckBox>("Check17")),
      Check18(control<forms::CheckBox>("Check18")),
      Check19(control<forms::CheckBox>("Check19")),
      Check20(control<forms::CheckBox>("Check20")),
      Check21(control<forms::CheckBox>("Check21")),
      Check22(control<forms::CheckBox>("Check22")),
      Check23(control<forms::CheckBox>("Check23")),
      Check24(control<forms::CheckBox>("Check24")),
      Check25(control<forms::CheckBox>("Check25")),
      Check26(control<forms::CheckBox>("Check26")),
      Check27(control<forms::CheckBox>("Check27")),
      Check28(control<forms::CheckBox>("Check28")),
      Check29(control<forms::CheckBox>("Check29")),
      Option1(control<forms::OptionButton>("Option1")),
      Option2(control<forms::OptionButton>("Option2")),
      Label1(control<forms::Label>("Label1")),
      Label2(control<forms::Label>("Label2")),
      Label3(control<forms::Label>("Label3")),
      Label4(control<forms::Label>("Label4")),
      Label5(control<forms::Label>("Label5")),
      Label6(control<forms::Label>("Label6")),
      Label7(control<forms::Label>("Label7")),
      Text1(control<forms::TextBox>("Text1")),
      Text2(control<forms::TextBox>("Text2")),
      Text3(control<forms::TextBox>("Text3")),
      Text4(control<forms::TextBox>("Text4")),
      Text5(control<forms::TextBox>("Text5"))
{}

} // namespace pictavo
