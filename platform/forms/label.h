/*
 * Declares the text label control, whose properties take effect on the widget as soon as they are
 * set.
 */
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/layout.h"

namespace forms {

class Label : public Control {
public:
    Label(Control* container, const ControlDef& def);
    ~Label() override;

    const std::string& Caption() const;
    void setCaption(const std::string& caption); // raises Change when it changes
    int Alignment() const;                       // 0 left, 1 right, 2 centre
    void setAlignment(int alignment);
    int BackStyle() const; // 0 transparent, 1 opaque
    void setBackStyle(int style);
    // 0 draws no frame, any other value a sunken one.
    int BorderStyle() const;
    void setBorderStyle(int style);
    // When on, the control takes the size its text needs.
    bool AutoSize() const;
    void setAutoSize(bool v);
    bool WordWrap() const;
    void setWordWrap(bool v);
};

} // namespace forms
