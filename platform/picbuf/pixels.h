#pragma once

#include <cstdint>
#include <vector>

namespace picbuf::detail {

// A picture as the buffer holds it: rows top-down, each pixel a word 0xFFRRGGBB, no padding.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> words;

    bool empty() const { return width <= 0 || height <= 0; }
};

} // namespace picbuf::detail
