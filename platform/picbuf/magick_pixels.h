#pragma once

// Conversion between the buffer's pixels and the codec library's image, for the codec and the
// operations. Only this layer's sources include it.

#include "platform/picbuf/pixels.h"

#include <Magick++.h>

namespace picbuf::detail {

void ensureMagickStarted();

Magick::Image toMagick(const Pixels& pixels);
// Opaque 8-bit sRGB pixels of the image; transparency is laid over black.
Pixels fromMagick(Magick::Image image);

} // namespace picbuf::detail
