#pragma once

// The image operations of the buffer, each returning the changed picture.

#include "platform/picbuf/pixels.h"

namespace picbuf::detail {

Pixels greyOf(const Pixels& picture);
Pixels negativeOf(const Pixels& picture);
Pixels sharpened(const Pixels& picture);
Pixels softened(const Pixels& picture);
Pixels noiseFiltered(const Pixels& picture);
// contrast and brightness from 0 to 1, 0.5 neutral.
Pixels contrastBrightnessOf(const Pixels& picture, double contrast, double brightness);
// gamma from 1 to 10, 5 neutral; throws picbuf::Error for a gamma not above 0.
Pixels gammaOf(const Pixels& picture, double gamma);

} // namespace picbuf::detail
