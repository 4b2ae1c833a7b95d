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

// The caps every decoder keeps to, for decoders of this layer's own: the pixel caps, and the
// pixels a file's bytes can hold at all. Throw picbuf::Error.
void checkSize(unsigned long long width, unsigned long long height, const std::string& path);
void checkDataHoldsPixels(std::size_t fileBytes, unsigned long long width, unsigned long long height,
                          const std::string& path);
// "Cannot read picture PATH: REASON", as every refused file is told.
[[noreturn]] void refusePicture(const std::string& path, const std::string& reason);

// Encodes pixels in the format; jpegQuality 1 to 99 is used by JPEG only, pngLevel (the deflate
// level 1 to 9, 0 for the library's own choice) by PNG only.
std::vector<unsigned char> encodePicture(const Pixels& pixels, const StoreFormat& format, int jpegQuality,
                                         int pngLevel = 0);

} // namespace picbuf::detail
