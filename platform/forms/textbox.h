#pragma once

#include "platform/forms/control.h"
#include "platform/forms/layout.h"

namespace forms {

// Text is kept with CR LF line ends as the program writes it. MaxLength (0 = no limit) cuts
// text set from code too. Change is raised once per change of Text, by the operator or by code.
class TextBox : public Control {
public:
    TextBox(Control* container, const ControlDef& def);
    ~TextBox() override;

    const std::string& Text() const;
    void setText(const std::string& text);
    int MaxLength() const;
    void setMaxLength(int length);
    bool MultiLine() const; // fixed by the layout
    int ScrollBars() const; // 0 none, 1 horizontal, 2 vertical, 3 both
    void setScrollBars(int bars);
    bool Locked() const;
    void setLocked(bool v);
    int Alignment() const;
    void setAlignment(int alignment);
    int BorderStyle() const;
    void setBorderStyle(int style);

    // Selection, in characters; SelStart beyond the end goes to the end.
    int SelStart() const;
    void setSelStart(int start);
    int SelLength() const;
    void setSelLength(int length);
    std::string SelText() const;
    void setSelText(const std::string& text); // replaces the selection, caret after it
};

} // namespace forms
