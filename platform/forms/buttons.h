#pragma once

// Command buttons, check boxes and option buttons.

#include "platform/forms/control.h"
#include "platform/forms/layout.h"

namespace forms {

// Style 1 (graphical) shows BackColor and Picture; style 0 paints as a standard button.
class CommandButton : public Control {
public:
    CommandButton(Control* container, const ControlDef& def);
    ~CommandButton() override;

    const std::string& Caption() const;
    void setCaption(const std::string& caption);
    int Style() const;
    void setStyle(int style);
    forms::Picture Picture() const;
    void setPicture(const forms::Picture& picture);
    bool Default() const;
    void setDefault(bool v);
    bool Cancel() const;
    void setCancel(bool v);
    // Setting Value true clicks the button from code.
    bool Value() const { return false; }
    void setValue(bool v);
};

// Value: vbUnchecked, vbChecked or vbGrayed. Setting a different value raises Click; the
// operator's click unticks a ticked box and ticks an unticked or greyed one.
class CheckBox : public Control {
public:
    CheckBox(Control* container, const ControlDef& def);
    ~CheckBox() override;

    const std::string& Caption() const;
    void setCaption(const std::string& caption);
    int Value() const;
    void setValue(int value); // 0, 1 or 2; anything else throws Error 380
    int Style() const;
    void setStyle(int style);
    int Alignment() const;
    void setAlignment(int alignment);
};

// The option buttons of one container form a group: setting one true clears the others (each
// cleared one's Value becomes false without a Click). Click is raised when the value becomes
// true, from code or when clicked, before MouseUp.
class OptionButton : public Control {
public:
    OptionButton(Control* container, const ControlDef& def);
    ~OptionButton() override;

    const std::string& Caption() const;
    void setCaption(const std::string& caption);
    bool Value() const;
    void setValue(bool v);
    int Style() const;
    void setStyle(int style);
    int Alignment() const;
    void setAlignment(int alignment);
};

} // namespace forms
