#pragma once

// The crop window: a large picture shown before it goes onto the canvas.
// Its controls are built from its layout table; the subsystems add their handlers.

#include "platform/forms/forms.h"

namespace pictavo {

class FormCrop : public forms::Form {
public:
    FormCrop();

    // Buttons
    forms::CommandButton& Command1;
    forms::CommandButton& Command2;
    forms::CommandButton& Command3;
    forms::CommandButton& Command4;
    forms::CommandButton& Command5;
    forms::CommandButton& Command6;
    forms::CommandButton& Command7;
    forms::CommandButton& Command8;

    // Picture boxes
    forms::PictureBox& Picture1;
};

} // namespace pictavo
