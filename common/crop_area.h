#pragma once

// Where a loaded picture goes in the crop window's 640 x 512 area: the picture loader and Send
// Hi-Res draw it there alike.

#include "platform/gdi/gdi.h"

namespace pictavo {

// A picture of width x height fitted into the 640 x 512 crop area, nothing cut off; the margins
// are shared unevenly, as the crop window has always placed them.
gdi::RECT FitIntoCropArea(double width, double height);

} // namespace pictavo
