#include "windows/form2.h"

namespace pictavo {
namespace {

forms::FormLayout buildLayout()
{
    forms::FormLayout layout;
    layout.name = "Form2";
    layout.caption = "Pictavo";
    // Measured and drawn in pixels, centred on the screen, red text, no icon.
    layout.props = {
        {"ClientWidth", kLoadingWidth * 15},
        {"ClientHeight", kLoadingHeight * 15},
        {"ScaleMode", forms::vbPixels},
        {"ForeColor", 255},
        {"BorderStyle", 3},
        {"StartUpPosition", 2},
    };
    return layout;
}

} // namespace

const forms::FormLayout& form2Layout()
{
    static const forms::FormLayout layout = buildLayout();
    return layout;
}

Form2::Form2() : Form(form2Layout()) {}

} // namespace pictavo
