#pragma once

// Which file format a picture file holds or is to be written in. Pure rules, no codec.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace picbuf::detail {

// The encoder to use for a store, by ImageFormat code (0 = by the file name's extension).
struct StoreFormat {
    std::string magick; // encoder name as the codec library knows it
    bool jpeg = false;  // takes the JPEG quality
};

// Throws picbuf::Error for the codes this platform cannot write (GIF, FIF).
StoreFormat storeFormatFor(int imageFormatCode, const std::string& path);

bool isKnownImageFormatCode(int code);

// The decoder for a file's bytes: by content, and by extension only for formats without a signature.
// Throws picbuf::Error for formats that are refused or not recognised.
std::string decoderFor(std::span<const unsigned char> head, const std::string& path);

// Lower-case extension of the file name without the dot; empty when there is none.
std::string extensionOf(std::string_view path);

} // namespace picbuf::detail
