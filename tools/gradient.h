#pragma once

// The colour bands of "Grad Text" and the colour arithmetic of the styled text.

#include "platform/forms/picturebox.h"
#include "platform/forms/types.h"

namespace pictavo {

// A colour of components that may have run past the ends; each is held within 0 to 255.
forms::Colour clampedColour(int red, int green, int blue);

// 63 bands across the picture, from the top (fromTop) or from the bottom: 21 in the start colour,
// then each component down by 7 a band until it reaches the floor's component, where it swings
// between two values 7 apart just above it. The components hold the colour after the last band.
void DrawGradient(forms::PictureBox& picture, forms::Colour floor, int& red, int& green, int& blue, bool fromTop);

} // namespace pictavo
