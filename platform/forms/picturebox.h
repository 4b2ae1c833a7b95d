#pragma once

#include "platform/forms/control.h"
#include "platform/forms/layout.h"
#include "platform/forms/surface.h"

namespace forms {

// A box with a background picture and a drawing surface; also a container of other controls.
class PictureBox : public Control, public Surface {
public:
    PictureBox(Control* container, const ControlDef& def);
    ~PictureBox() override;

    bool AutoSize() const;
    void setAutoSize(bool v); // the box takes the size of its picture
    int BorderStyle() const;  // 0 none, 1 fixed single
    void setBorderStyle(int style);
    int Appearance() const; // 0 flat, 1 3D (a two-pixel sunken border)
    void setAppearance(int appearance);

    std::function<void()> Resize;
};

} // namespace forms
