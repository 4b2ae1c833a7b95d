#include "halvexcore/displays/sync_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace halvex::displays {

void drawSyncRow(const gdi::PixelView& picture, int row, const std::vector<rx::Phasor>& samples, double start,
                 double samplesPerRow, double sampleRate, double offsetHz)
{
    if (!picture || picture.width <= 0 || picture.height <= 0 || samples.empty() || samplesPerRow <= 0.0)
        return;
    std::uint32_t* out = picture.pixels + static_cast<std::ptrdiff_t>(row % picture.height) * picture.stride;
    const double step = samplesPerRow / picture.width;
    for (int x = 0; x < picture.width; ++x) {
        // Mean over the samples this pixel covers: a wide picture of a short period still reads.
        const double a = start + x * step;
        const auto i0 = static_cast<std::ptrdiff_t>(std::floor(a));
        const auto i1 = std::max(i0 + 1, static_cast<std::ptrdiff_t>(std::floor(a + step)));
        std::complex<double> sum;
        for (std::ptrdiff_t i = i0; i < i1; ++i)
            if (i >= 0 && i < std::ssize(samples))
                sum += std::complex<double>(samples[static_cast<std::size_t>(i)]);
        // Sync tone black, the top of the video white.
        const double hz = rx::hzOf(sum, sampleRate) - offsetHz;
        const auto v = static_cast<std::uint32_t>(std::clamp((hz - 1200.0) * 255.0 / 1100.0, 0.0, 255.0));
        out[x] = 0xFF000000u | (v << 16) | (v << 8) | v;
    }
}

} // namespace halvex::displays
