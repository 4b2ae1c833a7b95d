#include "halvexcore/rx/vis_detector.h"

#include "halvexcore/modes.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace halvex::rx {

namespace {

constexpr double kLeaderHz = 1900.0;
constexpr double kBitMs = 30.0;
constexpr double kHeaderTailMs = 300.0;   // start bit, eight bits and stop bit
constexpr double kMaxOffsetHz = 150.0;
constexpr double kLeaderSpreadHz = 60.0;
constexpr double kBitToleranceHz = 80.0;
constexpr double kBitMarginHz = 30.0;
constexpr double kLookAheadMs = 20.0;     // keep looking this long for a better fit
constexpr double kRefineMs = 8.0;   // the coarse end, from 1 ms blocks with margins, can be this far off

// Ideal tone of the header tail at time t (ms, 0 = end of stop bit), given the bits.
double templateHz(double t, int bits)
{
    if (t < -kHeaderTailMs)
        return kLeaderHz;
    if (t < -kHeaderTailMs + kBitMs || t >= -kBitMs)
        return kSyncHz;
    const int bit = static_cast<int>((t + kHeaderTailMs - kBitMs) / kBitMs);
    return (bits >> bit) & 1 ? 1100.0 : 1300.0;
}

} // namespace

int modeForVis(int code, bool parityBit)
{
    const bool evenOnes = std::popcount(static_cast<unsigned>(code)) % 2 == 0;
    const bool evenParity = parityBit != evenOnes;   // the bit makes the count of ones even
    for (int m = 0; m < modeCount(); ++m) {
        const Mode* mode = findMode(m);
        if (mode->vis != code)
            continue;
        // Robot 12 and 24 B/W go out with either parity depending on the sender.
        const bool eitherParity = code == 6 || code == 10;
        if (eitherParity || evenParity != mode->oddParity)
            return m;
    }
    return -1;
}

VisDetector::VisDetector(double sampleRate)
    : sampleRate_(sampleRate), blockSamples_(std::max(1, static_cast<int>(std::lround(sampleRate / 1000.0)))),
      blockMs_(blockSamples_ * 1000.0 / sampleRate), samples_(static_cast<std::size_t>(sampleRate * 1.2)),
      blocks_(static_cast<std::size_t>(std::ceil(700.0 / blockMs_)) + 2, 0.0f)
{
}

void VisDetector::reset() { best_.reset(); }

std::optional<VisResult> VisDetector::push(float hz)
{
    samples_.push(hz);
    blockSum_ += hz;
    if (++blockFill_ < blockSamples_)
        return std::nullopt;
    blocks_[static_cast<std::size_t>(blockCount_ % static_cast<std::int64_t>(blocks_.size()))] =
        static_cast<float>(blockSum_ / blockFill_);
    ++blockCount_;
    blockSum_ = 0.0;
    blockFill_ = 0;

    if (blockCount_ * blockMs_ < 650.0)
        return std::nullopt;
    if (std::optional<Candidate> c = evaluate()) {
        if (!best_ || c->code != best_->code || c->score < best_->score)
            best_ = c;
    }
    if (best_ && (blockCount_ - best_->endBlock) * blockMs_ >= kLookAheadMs) {
        const Candidate c = *best_;
        best_.reset();
        return refine(c);
    }
    return std::nullopt;
}

double VisDetector::blockMean(double fromMs, double toMs) const
{
    const auto first = blockCount_ + static_cast<std::int64_t>(std::lround(fromMs / blockMs_));
    const auto last = blockCount_ + static_cast<std::int64_t>(std::lround(toMs / blockMs_));
    double sum = 0.0;
    for (std::int64_t b = first; b < last; ++b)
        sum += blocks_[static_cast<std::size_t>(b % static_cast<std::int64_t>(blocks_.size()))];
    return last > first ? sum / static_cast<double>(last - first) : 0.0;
}

std::optional<VisDetector::Candidate> VisDetector::evaluate() const
{
    // The second leader: its median is the tuning offset, its spread says whether it is a tone.
    std::vector<float> leader;
    const auto first = blockCount_ + static_cast<std::int64_t>(std::lround(-560.0 / blockMs_));
    const auto last = blockCount_ + static_cast<std::int64_t>(std::lround(-310.0 / blockMs_));
    for (std::int64_t b = first; b < last; ++b)
        leader.push_back(blocks_[static_cast<std::size_t>(b % static_cast<std::int64_t>(blocks_.size()))]);
    const auto mid = leader.begin() + static_cast<std::ptrdiff_t>(leader.size() / 2);
    std::nth_element(leader.begin(), mid, leader.end());
    const double leaderHz = *mid;
    const double offset = leaderHz - kLeaderHz;
    if (std::abs(offset) > kMaxOffsetHz)
        return std::nullopt;

    double score = 0.0;
    auto near = [&](double measured, double expected, double tolerance) {
        const double d = measured - offset - expected;
        score += d * d;
        return std::abs(d) <= tolerance;
    };
    if (!near(blockMean(-kBitMs + 5.0, -5.0), kSyncHz, kBitToleranceHz))
        return std::nullopt;
    if (!near(blockMean(-kHeaderTailMs + 5.0, -kHeaderTailMs + kBitMs - 5.0), kSyncHz, kBitToleranceHz))
        return std::nullopt;
    int bits = 0;
    for (int i = 0; i < 8; ++i) {
        const double from = -kHeaderTailMs + kBitMs * (i + 1);
        const double m = blockMean(from + 5.0, from + kBitMs - 5.0) - offset;
        if (std::abs(m - kSyncHz) < kBitMarginHz)
            return std::nullopt;
        const bool one = m < kSyncHz;
        if (!near(m + offset, one ? 1100.0 : 1300.0, kBitToleranceHz))
            return std::nullopt;
        bits |= one ? 1 << i : 0;
    }

    // Spread of the leader, measured only now that the rest looks like a header.
    std::vector<float> deviations;
    for (std::int64_t b = first; b < last; ++b)
        deviations.push_back(static_cast<float>(
            std::abs(blocks_[static_cast<std::size_t>(b % static_cast<std::int64_t>(blocks_.size()))] - leaderHz)));
    const auto dmid = deviations.begin() + static_cast<std::ptrdiff_t>(deviations.size() / 2);
    std::nth_element(deviations.begin(), dmid, deviations.end());
    if (*dmid > kLeaderSpreadHz)
        return std::nullopt;

    const int code = bits & 0x7F;
    const int mode = modeForVis(code, (bits & 0x80) != 0);
    if (mode < 0)
        return std::nullopt;
    return Candidate{mode, code, offset, score, blockCount_};
}

VisResult VisDetector::refine(const Candidate& c) const
{
    // Fit the ideal header tail to the samples, one sample step at a time around the coarse end.
    const double coarseEnd = static_cast<double>(c.endBlock * blockSamples_);
    const double perMs = sampleRate_ / 1000.0;
    const auto reach = static_cast<std::int64_t>(std::ceil(kRefineMs * perMs));
    const int bits = c.code | (((std::popcount(static_cast<unsigned>(c.code)) % 2 == 0) ? 0 : 1) << 7);
    double bestError = -1.0;
    double bestEnd = coarseEnd;
    for (std::int64_t shift = -reach; shift <= reach; ++shift) {
        const double end = coarseEnd + static_cast<double>(shift);
        const auto from = static_cast<std::int64_t>(end - (kHeaderTailMs + 20.0) * perMs);
        const auto to = static_cast<std::int64_t>(end - 3.0 * perMs);
        if (!samples_.holds(from, to))
            continue;
        double error = 0.0;
        for (std::int64_t i = from; i < to; ++i) {
            const double t = (static_cast<double>(i) + 0.5 - end) / perMs;
            // The parity bit is whatever was sent: skip it rather than guess the parity rule.
            if (t >= -2.0 * kBitMs && t < -kBitMs)
                continue;
            const double d = std::clamp(samples_.at(i) - c.offsetHz, 900.0, 2200.0) - templateHz(t, bits);
            error += std::abs(d);
        }
        if (bestError < 0.0 || error < bestError) {
            bestError = error;
            bestEnd = end;
        }
    }
    return VisResult{c.mode, c.code, c.offsetHz, bestEnd};
}

} // namespace halvex::rx
