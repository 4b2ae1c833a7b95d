#pragma once

#include "halvexcore/modes.h"
#include "halvexcore/tx/program.h"
#include "platform/gdi/gdi.h"

#include <cstdint>
#include <vector>

namespace halvex::tx {

// A copy of the picture to send, taken when the send starts so that later drawing cannot tear
// the transmission. Pixels 0xFFRRGGBB, rows top-down.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    // Black outside the picture, so a picture smaller than the mode sends black margins.
    std::uint32_t at(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return 0xFF000000u;
        return pixels[static_cast<std::size_t>(y) * width + x];
    }
};

// The top left width x height of a bitmap's pixels; what lies outside the bitmap is black.
Picture snapshot(const gdi::PixelView& view, int width, int height);

// Appends the mode's lines (and Scottie's starting sync) for the top left of the picture. Each
// period's last block records the picture lines done.
void appendPicture(Program& program, const Mode& mode, const Picture& picture);

} // namespace halvex::tx
