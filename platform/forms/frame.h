#pragma once

#include "platform/forms/control.h"
#include "platform/forms/layout.h"

namespace forms {

// A captioned group; a container whose controls use the unit of the frame's own container.
class Frame : public Control {
public:
    Frame(Control* container, const ControlDef& def);
    ~Frame() override;

    const std::string& Caption() const;
    void setCaption(const std::string& caption);
    int BorderStyle() const; // 0 none, 1 fixed single
    void setBorderStyle(int style);
};

} // namespace forms
