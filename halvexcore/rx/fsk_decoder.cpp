#include "halvexcore/rx/fsk_decoder.h"

#include "halvexcore/settings/settings.h"
#include <algorithm>
#include <cmath>

namespace halvex::rx {

namespace {

constexpr double kBitMs = 22.0;
constexpr double kOneHz = 1900.0;
constexpr double kZeroHz = 2100.0;
constexpr double kMarginHz = 40.0;                                  // a bit must be clearly on one side of the middle
constexpr double kToleranceHz = 100.0;                              // ... and near its tone
constexpr int kMaxCharacters = static_cast<int>(kMaxFskCallLength); // the longest call sent
constexpr double kSearchMs = 8.0; // keep looking this long for a better aligned preamble

// 0x20 then 0x2A, least significant bit first. The first bits of 0x20 may be missing (some
// senders replace them by a plain 2100 Hz tone), so only the last nine bits must be seen.
constexpr int kPreamble[12] = {0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 1};
constexpr int kPreambleChecked = 9;

} // namespace

FskDecoder::FskDecoder(double sampleRate)
    : sampleRate_(sampleRate),
      blockSamples_(std::max(1, static_cast<int>(std::lround(sampleRate / 1000.0)))),
      blockMs_(blockSamples_ * 1000.0 / sampleRate),
      blocks_(static_cast<std::size_t>(std::ceil((kMaxCharacters + 6) * 6 * kBitMs / blockMs_)) + 8)
{}

void FskDecoder::start(double offsetHz)
{
    listening_ = true;
    offsetHz_ = offsetHz;
    frameStart_.reset();
    bestMargin_ = 0.0;
}

FskDecoder::Bit FskDecoder::bitAt(std::int64_t endBlock) const
{
    // The middle of the bit: its edges are smeared by the filters.
    const auto bits = static_cast<std::int64_t>(std::lround(kBitMs / blockMs_));
    const std::int64_t from = endBlock - bits + 3;
    const std::int64_t to = endBlock - 3;
    if (from < 0 || from < blockCount_ - std::ssize(blocks_) || to > blockCount_)
        return Bit::Unclear;
    const double hz = hzOver(from, to) - offsetHz_;
    const double middle = (kOneHz + kZeroHz) / 2.0;
    if (std::abs(hz - middle) < kMarginHz)
        return Bit::Unclear;
    const bool one = hz < middle;
    if (std::abs(hz - (one ? kOneHz : kZeroHz)) > kToleranceHz)
        return Bit::Unclear;
    return one ? Bit::One : Bit::Zero;
}

bool FskDecoder::preambleEndsAt(std::int64_t endBlock, double& margin) const
{
    margin = 0.0;
    for (int i = 12 - kPreambleChecked; i < 12; ++i) {
        const double bitEnd = static_cast<double>(endBlock) - (11 - i) * kBitMs / blockMs_;
        const Bit b = bitAt(static_cast<std::int64_t>(std::lround(bitEnd)));
        if (b == Bit::Unclear || (b == Bit::One) != (kPreamble[i] == 1))
            return false;
    }
    // Alignment quality: how sharply the first and last checked bits stand against their
    // neighbours, measured by the edge blocks.
    const auto bits = static_cast<std::int64_t>(std::lround(kBitMs / blockMs_));
    for (int i = 12 - kPreambleChecked; i < 12; ++i) {
        const std::int64_t end = endBlock - (11 - i) * bits;
        const double hz = hzOver(end - bits, end) - offsetHz_;
        margin += std::abs(hz - (kOneHz + kZeroHz) / 2.0);
    }
    return true;
}

double FskDecoder::hzOver(std::int64_t from, std::int64_t to) const
{
    std::complex<double> sum;
    for (std::int64_t b = from; b < to; ++b)
        sum += block(b);
    return hzOf(sum, sampleRate_);
}

std::optional<std::string> FskDecoder::completeBlock()
{
    blocks_[static_cast<std::size_t>(blockCount_ % std::ssize(blocks_))] = blockSum_;
    ++blockCount_;
    blockSum_ = {};
    blockFill_ = 0;
    if (!listening_)
        return std::nullopt;

    if (!frameStart_) {
        double margin = 0.0;
        if (preambleEndsAt(blockCount_, margin)) {
            if (margin > bestMargin_) {
                bestMargin_ = margin;
                bestEnd_ = blockCount_;
            }
        }
        if (bestMargin_ > 0.0 && (blockCount_ - bestEnd_) * blockMs_ > kSearchMs)
            frameStart_ = bestEnd_;
        return std::nullopt;
    }
    return readCharacters();
}

std::optional<std::string> FskDecoder::readCharacters()
{
    const double bitBlocks = kBitMs / blockMs_;
    std::string text;
    for (int c = 0; c <= kMaxCharacters; ++c) {
        int value = 0;
        for (int i = 0; i < 6; ++i) {
            const auto end = *frameStart_ + static_cast<std::int64_t>(std::lround((c * 6 + i + 1) * bitBlocks));
            if (end > blockCount_)
                return std::nullopt; // not here yet
            const Bit b = bitAt(end);
            if (b == Bit::Unclear) {
                // A broken frame: give up on it and listen for the next one.
                frameStart_.reset();
                bestMargin_ = 0.0;
                return std::nullopt;
            }
            value |= (b == Bit::One ? 1 : 0) << i;
        }
        if (value == 0x01) {
            // Complete; a checksum character may follow, which we neither need nor wait for.
            frameStart_.reset();
            bestMargin_ = 0.0;
            if (text.empty())
                return std::nullopt;
            listening_ = false;
            return text;
        }
        text.push_back(static_cast<char>(value + 0x20));
    }
    frameStart_.reset();
    bestMargin_ = 0.0;
    return std::nullopt;
}

} // namespace halvex::rx
