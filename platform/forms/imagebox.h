#pragma once

#include "platform/forms/control.h"
#include "platform/forms/layout.h"

namespace forms {

// The classic image control: shows a picture, at its own size or stretched to the box.
class ImageBox : public Control {
public:
    ImageBox(Control* container, const ControlDef& def);
    ~ImageBox() override;

    forms::Picture Picture() const;
    void setPicture(const forms::Picture& picture); // a live drawn image is copied
    bool Stretch() const;
    void setStretch(bool v); // off: the box takes the picture's size
    int BorderStyle() const;
    void setBorderStyle(int style);
};

} // namespace forms
