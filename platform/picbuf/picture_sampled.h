#pragma once

// A picture read straight to the size it is wanted at, as the raster layer's stretch copies a
// picture to that size: each pixel the one at the centre of the area it covers. A picture much
// larger than that is never held whole: a PNG file is decoded row by row and only the pixels
// picked are kept, a JPEG file is decoded by its codec at the smallest scale that still holds the
// size (so its pixels are the codec's scaled ones), and the memory goes back once it is read.

#include "platform/picbuf/picture_file.h"

#include <span>
#include <string>

namespace picbuf {

// Throws picbuf::Error as ReadPictureFile does. The words are opaque (0xFFRRGGBB).
FilePicture ReadPictureSampled(std::span<const unsigned char> bytes, const std::string& name, int width, int height);

namespace detail {

// The source offset a stretch of `source` pixels to `target` pixels takes for target pixel i.
inline long long sampledOffset(long long i, long long source, long long target)
{
    return (2 * i + 1) * source / (2 * target);
}

} // namespace detail

} // namespace picbuf
