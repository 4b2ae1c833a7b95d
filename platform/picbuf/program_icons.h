#pragma once

// The icons inside Windows program files (.exe, .dll) and icon files, read from the file's bytes,
// and their drawing. Every offset and size is checked against the file: a malformed file has no
// icons, and nothing in it can make the reader read or write outside what it holds.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"

namespace picbuf {

// One picture of an icon: rows top-down, each pixel 0xAARRGGBB (alpha 0 clear, 255 opaque).
struct Icon {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;

    explicit operator bool() const { return width > 0 && height > 0; }
};

class ProgramIcons {
public:
    // The icons of the file: a program file's group icons in the order of its resource directory,
    // or the one icon of an icon or cursor file. A file that is missing, unreadable, of another
    // kind or malformed anywhere in its icon directories has none.
    static ProgramIcons Read(const std::string& path) noexcept;

    // How many icons the file holds.
    int Count() const { return static_cast<int>(pictures_.size()); }

    // Icon index (0 .. Count() - 1) in its largest picture, the one with most colours among equals;
    // an empty Icon for an index out of range or a picture that does not decode.
    Icon Extract(int index) const noexcept;

private:
    struct Picture {
        std::uint64_t offset;
        std::uint64_t size;
    };
    std::vector<unsigned char> bytes_;
    std::vector<Picture> pictures_; // the picture chosen for each icon
};

// Draws the icon stretched to width x height with its top left corner at (x, y) into the bitmap
// selected into hdc, each pixel blended by its alpha, the nearest icon pixel for each bitmap pixel
// (as stretched blits pick them). Clips to the bitmap. False when hdc selects no colour bitmap or
// there is nothing to draw.
bool DrawIconEx(gdi::HDC hdc, int x, int y, const Icon& icon, int width, int height);

} // namespace picbuf
