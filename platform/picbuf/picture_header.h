#pragma once

// The size a picture file's header claims, read without the codec library: for the formats
// whose decoders give up without saying why when a picture is over their limits.

#include <optional>
#include <span>
#include <string>

namespace picbuf::detail {

struct ClaimedSize {
    unsigned long long width = 0;
    unsigned long long height = 0;
};

// PNG, JPEG and BMP; none for another decoder or a header that does not say it.
std::optional<ClaimedSize> sizeInHeader(std::span<const unsigned char> bytes, const std::string& decoder);

} // namespace picbuf::detail
