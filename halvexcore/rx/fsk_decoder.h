#pragma once

// Decodes the FSK identification sent after a picture: 22 ms bits, 1900 Hz = 1, 2100 Hz = 0,
// six-bit characters (ASCII - 0x20, least significant bit first), framed 0x20 0x2A ... 0x01 and
// optionally followed by a checksum character.

#include "halvexcore/rx/phasor.h"

#include <complex>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace halvex::rx {

class FskDecoder {
public:
    explicit FskDecoder(double sampleRate);

    // Starts listening, with the tuning offset of the picture before.
    void start(double offsetHz);
    void stop() { listening_ = false; }
    bool listening() const { return listening_; }

    // Feeds the next demodulated sample; returns the identification once its frame is complete.
    std::optional<std::string> push(Phasor q)
    {
        blockSum_ += std::complex<double>(q);
        if (++blockFill_ < blockSamples_)
            return std::nullopt;
        return completeBlock();
    }

private:
    std::optional<std::string> completeBlock();
    enum class Bit { Zero, One, Unclear };

    Bit bitAt(std::int64_t endBlock) const; // the bit whose 22 ms end with this block
    std::complex<double> block(std::int64_t b) const
    {
        return blocks_[static_cast<std::size_t>(b % std::ssize(blocks_))];
    }
    double hzOver(std::int64_t from, std::int64_t to) const;
    bool preambleEndsAt(std::int64_t endBlock, double& margin) const;
    std::optional<std::string> readCharacters();

    double sampleRate_;
    int blockSamples_;
    double blockMs_;
    std::vector<std::complex<double>> blocks_; // ring of ~1 ms phasor sums
    std::int64_t blockCount_ = 0;
    std::complex<double> blockSum_;
    int blockFill_ = 0;
    bool listening_ = false;
    double offsetHz_ = 0.0;

    // Once the preamble is found: where the characters start, and the best candidate so far.
    std::optional<std::int64_t> frameStart_;
    double bestMargin_ = 0.0;
    std::int64_t bestEnd_ = 0;
};

} // namespace halvex::rx
