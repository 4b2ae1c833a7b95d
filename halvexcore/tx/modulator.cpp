#include "halvexcore/tx/modulator.h"

#include "halvexcore/modes.h"

#include <liquid/liquid.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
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
    float step = 0.0f; // the frequency set, radians per sample (a new oscillator's is 0)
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
    totalMs_ = program_.totalMs();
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

std::uint64_t Modulator::samplesOf(const Program& program, double sampleRate)
{
    // render() ends with the first sample whose end reaches the program's end, its times taken
    // the way render() takes them: the start as sample times length, the end as start plus length.
    const double total = program.totalMs();
    if (program.blocks.empty() || sampleRate <= 0.0 || !std::isfinite(total))
        return 0;
    const double msPerSample = 1000.0 / sampleRate;
    const auto reaches = [&](std::uint64_t sample) {
        return static_cast<double>(sample) * msPerSample + msPerSample >= total;
    };
    std::uint64_t last = static_cast<std::uint64_t>(std::max(0.0, total / msPerSample - 2.0));
    while (last > 0 && reaches(last - 1))
        --last;
    while (!reaches(last))
        ++last;
    return last + 1;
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

void Modulator::findPixel(const Block& b, double offsetMs)
{
    const double width = b.ms / b.scanCount, margin = 1e-9 * b.ms;
    const auto inside = [&](std::uint32_t pixel) {
        return offsetMs >= pixel * width + margin &&
               (pixel + 1 == b.scanCount || offsetMs < (pixel + 1) * width - margin);
    };
    // Well inside the pixel after the one found last the division would find that one.
    std::uint32_t pixel = pixel_ + 1;
    if (&b != pixelBlock_ || pixel >= b.scanCount || !inside(pixel))
        pixel = std::min<std::uint32_t>(static_cast<std::uint32_t>(offsetMs / b.ms * b.scanCount), b.scanCount - 1);
    pixelBlock_ = &b;
    pixel_ = pixel;
    pixelHz_ = videoHzOf(program_.scanValues[b.scanOffset + pixel]);
    pixelFrom_ = pixel * width + margin;
    pixelTo_ = pixel + 1 == b.scanCount ? b.ms * 2.0 : (pixel + 1) * width - margin;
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
    const double edge = std::min(5.0, b.ms / 2.0); // the CW edge time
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

std::size_t Modulator::steadyRun(double* amplitudes, float* steps, std::size_t run, std::size_t n, double msPerSample)
{
    // Most samples lie inside one block: one amplitude, and one frequency from pixel edge to
    // pixel edge (a sample takes the pixel it starts in), kept out of memory the stores could
    // reach. Only a sample that reaches past the block's end is left to the caller.
    const Block& b = program_.blocks[block_];
    if (b.shaped)
        return run;
    const double end = blockStartMs_ + b.ms;
    const double start = blockStartMs_;
    const bool scan = b.scanCount != 0;
    const double amplitude = b.amplitude;
    double hz = b.hz;
    // A scan looks its pixel up at the first sample (nothing lies inside an empty range).
    double from = scan ? 1.0 : -std::numeric_limits<double>::infinity();
    double to = scan ? 0.0 : std::numeric_limits<double>::infinity();
    // A sample lasts one of two lengths as the clock's doubles round: their steps, once each
    // per frequency.
    double lengths[2] = {-1.0, -1.0};
    float known[2] = {0.0f, 0.0f};
    std::uint64_t sample = sample_;
    for (; run < n; ++run, ++sample) {
        const double t0 = static_cast<double>(sample) * msPerSample;
        const double t1 = t0 + msPerSample;
        if (!(t1 < end))
            break;
        const double offset = t0 - start;
        if (scan && !(offset >= from && offset < to)) {
            hz = frequencyAt(b, offset);
            from = pixelFrom_;
            to = pixelTo_;
            lengths[0] = lengths[1] = -1.0;
        }
        amplitudes[run] = amplitude;
        const double length = t1 - t0;
        const bool first = length == lengths[0], second = length == lengths[1];
        if (first || second) {
            steps[run] = first ? known[0] : known[1];
            continue;
        }
        steps[run] = stepFor(hz * length, msPerSample);
        lengths[1] = lengths[0];
        known[1] = known[0];
        lengths[0] = length;
        known[0] = steps[run];
    }
    sample_ = sample;
    return run;
}

std::size_t Modulator::render(std::span<float> out)
{
    // In runs: first where each sample lies in the program, then its phase step, then the
    // oscillator. The divisions of one sample then no longer hold up the next.
    constexpr std::size_t kRun = 256;
    double amplitudes[kRun];
    float steps[kRun];
    const double msPerSample = 1000.0 / rate_;
    std::size_t carried = 0;
    for (std::size_t from = 0; from < out.size(); from += kRun) {
        const std::size_t n = std::min(kRun, out.size() - from);
        std::size_t run = 0;
        while (run < n && busy_) {
            run = steadyRun(amplitudes, steps, run, n, msPerSample);
            if (run == n)
                break;
            // The phase step of this sample is the mean frequency over its interval, so a block
            // boundary inside the interval moves the phase by exactly the right share.
            const double t0 = static_cast<double>(sample_) * msPerSample;
            const double t1 = t0 + msPerSample;
            const Block& first = program_.blocks[block_];
            amplitudes[run] = amplitudeAt(first, t0 - blockStartMs_);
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
            steps[run++] = stepFor(sum, msPerSample);
            ++sample_;
        }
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
