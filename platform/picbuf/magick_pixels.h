#pragma once

// Conversion between the buffer's pixels and the codec library's image, for the codec and the
// operations. Only this layer's sources include it.

#include "platform/picbuf/pixels.h"

#include <Magick++.h>

namespace picbuf::detail {

void ensureMagickStarted();

Magick::Image toMagick(const Pixels& pixels);
// Opaque 8-bit sRGB pixels of the image; transparency is laid over black. With alpha, it also
// receives the image's alpha, one byte a pixel (255 opaque), or is left empty for an opaque image.
// The image is taken over and changed in place: a copy would share its pixels, and converting
// them would duplicate them first.
Pixels fromMagick(Magick::Image&& image, std::vector<std::uint8_t>* alpha = nullptr);

} // namespace picbuf::detail
