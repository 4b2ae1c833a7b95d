#pragma once

// A transmission laid out as a list of blocks: steady tones, silences and picture scans. The
// builders (VIS, picture, FSK ID, CW ID) append to it; the modulator turns it into samples.

#include <cstdint>
#include <limits>
#include <vector>

namespace halvex::tx {

struct Block {
    double ms = 0.0;
    float hz = 0.0f;              // tone of a steady block
    float amplitude = 1.0f;       // 0 for silence
    bool shaped = false;          // raised-cosine rise and fall (keyed CW elements)
    std::uint32_t scanOffset = 0; // first channel value of a scan in Program::scanValues
    std::uint32_t scanCount = 0;  // 0 for a steady block
    int linesDone = -1;           // picture lines complete once this block has been sent; -1 no change
};

struct Program {
    std::vector<Block> blocks;
    std::vector<std::uint8_t> scanValues;

    void tone(double ms, double hz) { blocks.push_back({ms, static_cast<float>(hz), 1.0f, false, 0, 0, -1}); }
    void silence(double ms) { blocks.push_back({ms, 0.0f, 0.0f, false, 0, 0, -1}); }
    void keyed(double ms, double hz) { blocks.push_back({ms, static_cast<float>(hz), 1.0f, true, 0, 0, -1}); }
    void scan(double ms, const std::vector<std::uint8_t>& values)
    {
        Block b;
        b.ms = ms;
        b.scanOffset = static_cast<std::uint32_t>(scanValues.size());
        b.scanCount = static_cast<std::uint32_t>(values.size());
        scanValues.insert(scanValues.end(), values.begin(), values.end());
        blocks.push_back(b);
    }
    void endless(double hz) { tone(std::numeric_limits<double>::infinity(), hz); }
    void markLinesDone(int lines) { blocks.back().linesDone = lines; }

    double totalMs() const
    {
        double ms = 0.0;
        for (const Block& b : blocks)
            ms += b.ms;
        return ms;
    }
};

} // namespace halvex::tx
