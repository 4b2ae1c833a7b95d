#pragma once

// A PNG file decoded a row at a time and never held whole, for pictures far larger than the size
// they are wanted at. The pixels come out as the codec library's decoder gives them to the
// buffer: 8 bits a channel, grey and palette pictures as RGB, transparency laid over black.

#include "platform/picbuf/pixels.h"

#include <span>
#include <string>

namespace picbuf::detail {

// The picture stretched to width x height by picking, for each pixel, the source pixel
// sampledOffset gives; only one row of the source is held at a time. The size caps hold as for
// every picture. Throws picbuf::Error for a damaged or cut-off file.
Pixels decodePngSampled(std::span<const unsigned char> bytes, const std::string& path, int width, int height);

} // namespace picbuf::detail
