/*
 * Opens the crop window on its layout table and ties the members to the controls built from it.
 */
#include "windows/form_crop.h"

#include "windows/form_crop_layout.h"

namespace pictavo {

// The base form is built before the members, so control() finds the named controls; each name must
// match a table row.
FormCrop::FormCrop()
    : Form(formCropLayout()),
      Command1(control<forms::CommandButton>("Command1")),
      Command2(control<forms::CommandButton>("Command2")),
      Command3(control<forms::CommandButton>("Command3")),
      Command4(control<forms::CommandButton>("Command4")),
      Command5(control<forms::CommandButton>("Command5")),
      Command6(control<forms::CommandButton>("Command6")),
      Command7(control<forms::CommandButton>("Command7")),
      Command8(control<forms::CommandButton>("Command8")),
      Picture1(control<forms::PictureBox>("Picture1"))
{}

} // namespace pictavo
