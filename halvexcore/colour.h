#pragma once

// Colour conversions of the YCrCb modes (studio range, as the published mode descriptions give
// them) and the luma of the black-and-white modes.

#include <algorithm>
#include <cstdint>

namespace halvex {

struct YCrCb {
    double y, ry, by;
};

constexpr YCrCb ycrcbFromRgb(double r, double g, double b)
{
    return {16.0 + (65.738 * r + 129.057 * g + 25.064 * b) / 256.0,
            128.0 + (112.439 * r - 94.154 * g - 18.285 * b) / 256.0,
            128.0 + (-37.945 * r - 74.494 * g + 112.439 * b) / 256.0};
}

struct Rgb {
    double r, g, b;
};

constexpr Rgb rgbFromYcrcb(double y, double ry, double by)
{
    return {(298.082 * (y - 16.0) + 408.583 * (ry - 128.0)) / 256.0,
            (298.082 * (y - 16.0) - 100.291 * (by - 128.0) - 208.12 * (ry - 128.0)) / 256.0,
            (298.082 * (y - 16.0) + 516.411 * (by - 128.0)) / 256.0};
}

// Full-range luma: a black-and-white picture uses the whole 1500 to 2300 Hz swing.
constexpr double monoFromRgb(double r, double g, double b) { return 0.299 * r + 0.587 * g + 0.114 * b; }

constexpr std::uint8_t clampByte(double v) { return static_cast<std::uint8_t>(std::clamp(v + 0.5, 0.0, 255.0)); }

} // namespace halvex
