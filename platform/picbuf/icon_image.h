#pragma once

// One picture of an icon as icon files and program files store it: a bitmap without its file
// header (colour rows, then the transparency mask, both bottom-up) or a PNG file.

#include <optional>
#include <span>

#include "platform/picbuf/program_icons.h"

namespace picbuf::detail {

// Icons are at most 256 pixels a side.
constexpr int kMaxIconSide = 256;

struct IconImageInfo {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
};

// The picture's size and colours, when its header is sound and all its rows lie in the bytes.
std::optional<IconImageInfo> iconImageInfo(std::span<const unsigned char> bytes);

// Throws picbuf::Error or Malformed for a picture that cannot be decoded.
Icon decodeIconImage(std::span<const unsigned char> bytes);

} // namespace picbuf::detail
