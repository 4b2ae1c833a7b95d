#pragma once

// Where a loaded picture goes in the crop window's 640 x 512 area: the picture loader and Send
// Hi-Res draw it there alike.

#include "platform/gdi/gdi.h"

namespace pictavo {

// The crop area in pixels: a picture shown there is read no larger than it needs.
constexpr int kCropAreaWidth = 640;
constexpr int kCropAreaHeight = 512;

// A picture of width x height fitted into the 640 x 512 crop area, nothing cut off; the margins
// are shared unevenly, as the crop window has always placed them.
gdi::RECT FitIntoCropArea(double width, double height);

} // namespace pictavo
