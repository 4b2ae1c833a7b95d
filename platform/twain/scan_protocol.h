#pragma once

// What the scan helper (pictavo-scan) writes on its standard output for the program to read, in
// the machine's byte order: for each frame 'F' and its layout, 'D' and a length before each part
// of its bytes and 'E' at its end; 'X', a length and a message when the scan fails.

#include <cstdint>

namespace twain::detail {

constexpr char kFrameRecord = 'F';
constexpr char kDataRecord = 'D';
constexpr char kFrameEndRecord = 'E';
constexpr char kFailureRecord = 'X';

// SANE_Parameters of the frame as plain numbers; format is SANE_Frame's value.
struct FrameHeader {
    std::int32_t format;
    std::int32_t depth;
    std::int32_t pixelsPerLine;
    std::int32_t bytesPerLine;
    std::int32_t lines;
    std::int32_t lastFrame;
};

// The helper's name, in the folder of the platform library.
constexpr const char* kScanHelperName = "pictavo-scan";

} // namespace twain::detail
