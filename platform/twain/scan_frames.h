#pragma once

// Turning the frames a SANE device sends into a picture: one RGB frame, one grey frame, or a red,
// a green and a blue frame, at 1, 8 or 16 bits a sample. Pure rules, no SANE call; every size is
// checked before memory is taken for it.

#include <cstdint>
#include <span>
#include <vector>

namespace twain::detail {

enum class FrameKind { Grey, Rgb, Red, Green, Blue };

// A frame's parameters as the device gives them (SANE_Parameters).
struct FrameLayout {
    FrameKind kind = FrameKind::Grey;
    int depth = 8;
    int pixelsPerLine = 0;
    int bytesPerLine = 0;
    int lines = 0; // -1 when the device does not know it before the end (a hand scanner)
};

// Rows top-down, each pixel a word 0xFFRRGGBB.
struct ScannedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> words;
};

// The most bytes a frame of this layout may bring; throws forms::Error 481 for a layout that is
// not a picture this platform takes (a depth other than 1, 8 or 16, lines shorter than their
// pixels, a picture beyond the picture buffer's size caps).
std::size_t frameByteLimit(const FrameLayout& layout);

// Collects frames into one picture.
class FrameAssembler {
public:
    // bytes: whole lines as read (a last partial line is dropped). Throws forms::Error 481 for a
    // frame that holds no line or does not fit the frames before it.
    void add(const FrameLayout& layout, std::span<const std::uint8_t> bytes);
    // Throws forms::Error 481 while no frame was added or a colour is still missing.
    ScannedPicture picture() const;

private:
    ScannedPicture picture_;
    unsigned channelsSeen_ = 0; // bit 0 red, 1 green, 2 blue
};

} // namespace twain::detail
