#pragma once

// Turns a picture by any angle, pixel by pixel, from one picture box into another.

#include "common/canvas_state.h"
#include "platform/forms/picturebox.h"

namespace pictavo {

inline constexpr double kPi = 3.14159265359;
// One press of a rotate button.
inline constexpr double kRotateStep = kPi / 8;

// Draws source's persistent image turned about its centre by angle (radians; positive turns
// anticlockwise on the screen) into destination's persistent image. Destination pixels that no
// source pixel reaches keep their colour, so the caller fills the background first; both boxes
// need drawing persistence on. Pending events run between the passes over the result. On a failure the
// operator is told to repeat the task and false comes back: the caller takes the turn back by a step.
bool bmp_rotate(forms::PictureBox& source, forms::PictureBox& destination, float angle);

} // namespace pictavo
