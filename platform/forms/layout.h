#pragma once

// A form's layout as data: one row per control, in creation order (later rows lie on top of
// earlier ones in the same container; a container comes before what it holds). A form builds
// its controls from it. For a Line the four numbers are X1, Y1, X2 and Y2.

#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/property.h"

namespace forms {

struct ControlDef {
    Kind kind = Kind::Label;
    std::string name = {};
    int index = -1;             // member of a control array when >= 0
    std::string container = {}; // the form's name, a Frame, a PictureBox, or for a Menu its parent menu
    float left = 0;             // in the container's scale
    float top = 0;
    float width = 0;
    float height = 0;
    std::string caption = {}; // Caption, or Text for text and list boxes
    std::vector<Property> props = {};
};

struct FormLayout {
    std::string name = {};
    std::string caption = {};
    // Form properties: ClientWidth and ClientHeight (twips), ScaleMode, ScaleWidth, BackColor,
    // KeyPreview, BorderStyle, StartUpPosition ...
    std::vector<Property> props = {};
    std::vector<ControlDef> controls = {};
};

} // namespace forms
