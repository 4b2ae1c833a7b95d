#pragma once

// The loading window: a 320 x 256 picture area that shows the banner while the main window
// loads. It has no controls; the banner is drawn on the window itself.

#include "platform/forms/forms.h"

namespace pictavo {

constexpr int kLoadingWidth = 320;
constexpr int kLoadingHeight = 256;

const forms::FormLayout& form2Layout();

class Form2 : public forms::Form {
public:
    Form2();
};

} // namespace pictavo
