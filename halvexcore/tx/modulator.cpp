#include "halvexcore/tx/modulator.h"

#include "halvexcore/modes.h"

#include <liquid/liquid.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace halvex::tx {

struct Modulator::Nco {
    nco_crcf q = nco_crcf_create(LIQUID_VCO);
    ~Nco() { nco_crcf_destroy(q); }
};

Modulator::Modulator(double sampleRate) : nco_(std::make_unique<Nco>()), rate_(sampleRate) {}

Modulator::~Modulator() = default;

void Modulator::setSampleRate(double hz)
{
    if (hz > 0.0)
        rate_ = hz;
}

void Modulator::start(Program program)
{
    program_ = std::move(program);
    busy_ = !program_.blocks.empty();
    block_ = 0;
    blockStartMs_ = 0.0;
    sample_ = 0;
    linesDone_ = 0;
    lineEnds_.clear();
}

void Modulator::stop()
{
    busy_ = false;
    program_ = {};
}

int Modulator::linesDoneWithin(std::uint64_t samples) const
{
    int lines = 0;
    for (const auto& [at, done] : lineEnds_) {
        if (at > samples)
            break;
        lines = done;
    }
    return lines;
}

double Modulator::frequencyAt(const Block& b, double offsetMs) const
{
    if (b.scanCount == 0)
        return b.hz;
    const auto pixel = std::min<std::uint32_t>(static_cast<std::uint32_t>(offsetMs / b.ms * b.scanCount),
                                               b.scanCount - 1);
    return videoHz(program_.scanValues[b.scanOffset + pixel]);
}

double Modulator::amplitudeAt(const Block& b, double offsetMs) const
{
    if (!b.shaped)
        return b.amplitude;
    const double edge = std::min(5.0, b.ms / 2.0);   // the CW edge time
    const double nearest = std::min(offsetMs, b.ms - offsetMs);
    if (nearest >= edge)
        return b.amplitude;
    return b.amplitude * 0.5 * (1.0 - std::cos(std::numbers::pi * std::max(nearest, 0.0) / edge));
}

void Modulator::finishBlock()
{
    const Block& b = program_.blocks[block_];
    if (b.linesDone >= 0) {
        linesDone_ = b.linesDone;
        lineEnds_.emplace_back(sample_ + 1, b.linesDone);
    }
    blockStartMs_ += b.ms;
    ++block_;
    if (block_ >= program_.blocks.size())
        busy_ = false;
}

std::size_t Modulator::render(std::span<float> out)
{
    const double msPerSample = 1000.0 / rate_;
    std::size_t carried = 0;
    for (float& sample : out) {
        if (!busy_) {
            sample = 0.0f;
            continue;
        }
        // The phase step of this sample is the mean frequency over its interval, so a block
        // boundary inside the interval moves the phase by exactly the right share.
        const double t0 = static_cast<double>(sample_) * msPerSample;
        const double t1 = t0 + msPerSample;
        const Block& first = program_.blocks[block_];
        sample = static_cast<float>(kLevel * amplitudeAt(first, t0 - blockStartMs_) * nco_crcf_sin(nco_->q));
        double cycles = 0.0;
        double a = t0;
        double lastHz = first.hz;
        while (a < t1 && busy_) {
            const Block& b = program_.blocks[block_];
            const double end = blockStartMs_ + b.ms;
            const double to = std::min(t1, end);
            lastHz = frequencyAt(b, a - blockStartMs_);
            cycles += lastHz * (to - a);
            a = to;
            if (to >= end)
                finishBlock();
        }
        if (a < t1)
            cycles += lastHz * (t1 - a);
        const double hz = cycles / msPerSample;
        nco_crcf_set_frequency(nco_->q, static_cast<float>(2.0 * std::numbers::pi * hz / rate_));
        nco_crcf_step(nco_->q);
        ++sample_;
        ++carried;
    }
    return carried;
}

} // namespace halvex::tx
