#include "halvexcore/tx/modulator.h"

#include "halvexcore/modes.h"

#include <liquid/liquid.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numbers>

namespace halvex::tx {

namespace {

// The tone of each video value, as videoHz gives it.
const std::array<double, 256>& videoTones()
{
    static const std::array<double, 256> tones = [] {
        std::array<double, 256> t{};
        for (int v = 0; v < 256; ++v)
            t[static_cast<std::size_t>(v)] = videoHz(v);
        return t;
    }();
    return tones;
}

} // namespace

double Modulator::videoHzOf(std::uint8_t value) { return videoTones()[value]; }

struct Modulator::Nco {
    nco_crcf q = nco_crcf_create(LIQUID_VCO);
    float step = 0.0f;   // the frequency set, radians per sample (a new oscillator's is 0)
    ~Nco() { nco_crcf_destroy(q); }
};

Modulator::Modulator(double sampleRate) : nco_(std::make_unique<Nco>()), rate_(sampleRate) {}

Modulator::~Modulator() = default;

void Modulator::setSampleRate(double hz)
{
    if (hz > 0.0 && hz != rate_) {
        rate_ = hz;
        steps_.fill({});
    }
}

void Modulator::start(Program program)
{
    program_ = std::move(program);
    busy_ = !program_.blocks.empty();
    block_ = 0;
    blockStartMs_ = 0.0;
    pixelBlock_ = nullptr;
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

double Modulator::frequencyAt(const Block& b, double offsetMs)
{
    if (b.scanCount == 0)
        return b.hz;
    // Well inside the pixel found last the division would find it again.
    if (&b != pixelBlock_ || !(offsetMs >= pixelFrom_ && offsetMs < pixelTo_)) {
        const auto pixel = std::min<std::uint32_t>(static_cast<std::uint32_t>(offsetMs / b.ms * b.scanCount),
                                                   b.scanCount - 1);
        const double width = b.ms / b.scanCount, margin = 1e-9 * b.ms;
        pixelBlock_ = &b;
        pixelHz_ = videoHzOf(program_.scanValues[b.scanOffset + pixel]);
        pixelFrom_ = pixel * width + margin;
        pixelTo_ = pixel + 1 == b.scanCount ? b.ms * 2.0 : (pixel + 1) * width - margin;
    }
    return pixelHz_;
}

float Modulator::stepFor(double cycles, double msPerSample)
{
    // A sample's cycles take few values (a tone times one of two sample lengths the clock
    // rounds to), so the two divisions are mostly looked up.
    const auto bits = std::bit_cast<std::uint64_t>(cycles);
    StepCache& entry = steps_[static_cast<std::size_t>(((bits ^ (bits >> 29)) * 0x9E3779B97F4A7C15ull) >> 54)];
    if (entry.cycles != bits || !entry.valid) {
        const double hz = cycles / msPerSample;
        entry = {bits, static_cast<float>(2.0 * std::numbers::pi * hz / rate_), true};
    }
    return entry.step;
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
    // In runs: first where each sample lies in the program, then its phase step, then the
    // oscillator. The divisions of one sample then no longer hold up the next.
    constexpr std::size_t kRun = 256;
    double amplitudes[kRun], cycles[kRun];
    float steps[kRun];
    const double msPerSample = 1000.0 / rate_;
    std::size_t carried = 0;
    for (std::size_t from = 0; from < out.size(); from += kRun) {
        const std::size_t n = std::min(kRun, out.size() - from);
        std::size_t run = 0;
        for (; run < n && busy_; ++run) {
            // The phase step of this sample is the mean frequency over its interval, so a block
            // boundary inside the interval moves the phase by exactly the right share.
            const double t0 = static_cast<double>(sample_) * msPerSample;
            const double t1 = t0 + msPerSample;
            const Block& first = program_.blocks[block_];
            const double offset = t0 - blockStartMs_;
            amplitudes[run] = first.shaped ? amplitudeAt(first, offset) : first.amplitude;
            // Most samples lie inside one block (and one pixel, as found last).
            if (t1 < blockStartMs_ + first.ms &&
                (first.scanCount == 0 || (&first == pixelBlock_ && offset >= pixelFrom_ && offset < pixelTo_))) {
                cycles[run] = (first.scanCount == 0 ? first.hz : pixelHz_) * (t1 - t0);
                ++sample_;
                continue;
            }
            double sum = 0.0;
            double a = t0;
            double lastHz = first.hz;
            while (a < t1 && busy_) {
                const Block& b = program_.blocks[block_];
                const double end = blockStartMs_ + b.ms;
                const double to = std::min(t1, end);
                lastHz = frequencyAt(b, a - blockStartMs_);
                sum += lastHz * (to - a);
                a = to;
                if (to >= end)
                    finishBlock();
            }
            if (a < t1)
                sum += lastHz * (t1 - a);
            cycles[run] = sum;
            ++sample_;
        }
        for (std::size_t i = 0; i < run; ++i)
            steps[i] = i > 0 && cycles[i] == cycles[i - 1] ? steps[i - 1] : stepFor(cycles[i], msPerSample);
        for (std::size_t i = 0; i < run; ++i) {
            out[from + i] = static_cast<float>(kLevel * amplitudes[i] * nco_crcf_sin(nco_->q));
            // Setting the frequency converts it anew: only when it changes (at block edges and
            // between pixels).
            if (steps[i] != nco_->step) {
                nco_crcf_set_frequency(nco_->q, steps[i]);
                nco_->step = steps[i];
            }
            nco_crcf_step(nco_->q);
        }
        std::fill(out.begin() + static_cast<std::ptrdiff_t>(from + run),
                  out.begin() + static_cast<std::ptrdiff_t>(from + n), 0.0f);
        carried += run;
    }
    return carried;
}

} // namespace halvex::tx
