#pragma once

// Decoding picture files into the buffer's pixels and encoding pixels into file bytes.

#include "platform/picbuf/picture_file.h"
#include "platform/picbuf/picture_format.h"
#include "platform/picbuf/pixels.h"

#include <span>
#include <string>
#include <vector>

namespace picbuf::detail {

// Decodes the first picture of the bytes with the named decoder, after checking its size
// against the caps, no larger than needed (see NeededSize). Throws picbuf::Error; path is only
// for the message. alpha as fromMagick's.
Pixels decodePicture(std::span<const unsigned char> bytes, const std::string& decoder, const std::string& path,
                     std::vector<std::uint8_t>* alpha = nullptr, NeededSize needed = {});

// Encodes pixels in the format; jpegQuality 1 to 99 is used by JPEG only.
std::vector<unsigned char> encodePicture(const Pixels& pixels, const StoreFormat& format, int jpegQuality);

} // namespace picbuf::detail
