#include "halvexcore/rx/input_filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace halvex::rx {

namespace {

constexpr double kBandCentreHz = 1700.0;

// Notch width: about 40 Hz, narrow enough to leave the picture alone.
constexpr double kNotchWidthHz = 40.0;

// The longest kernel (very sharp) spans this long; the others are shorter and zero-padded.
constexpr double kBandKernelMs = 8.0;

struct BandDesign {
    double halfWidthHz; // pass band half-width around the centre
    double kernelMs;    // effective kernel length (steepness)
};

BandDesign designFor(BandFilter::Sharpness s)
{
    switch (s) {
    case BandFilter::Sharpness::Broad: return {1100.0, 2.0};
    case BandFilter::Sharpness::Sharp: return {900.0, 4.0};
    case BandFilter::Sharpness::VerySharp: return {820.0, kBandKernelMs};
    case BandFilter::Sharpness::Off: break;
    }
    return {0.0, 0.0};
}

} // namespace

NotchFilter::NotchFilter(double sampleRate) : sampleRate_(sampleRate) {}

NotchFilter::~NotchFilter()
{
    if (filter_)
        iirfilt_rrrf_destroy(filter_);
}

void NotchFilter::setFrequency(double hz)
{
    if (filter_) {
        iirfilt_rrrf_destroy(filter_);
        filter_ = nullptr;
    }
    hz_ = 0.0;
    if (!(hz > 0.0) || hz >= sampleRate_ / 2.0)
        return;
    hz_ = hz;
    const double w = 2.0 * std::numbers::pi * hz / sampleRate_;
    const double r = 1.0 - std::numbers::pi * kNotchWidthHz / sampleRate_;
    float b[3] = {1.0f, static_cast<float>(-2.0 * std::cos(w)), 1.0f};
    float a[3] = {1.0f, static_cast<float>(-2.0 * r * std::cos(w)), static_cast<float>(r * r)};
    // Unity gain far from the notch.
    const double g = (1.0 + a[1] + a[2]) / (1.0 + b[1] + b[2]);
    for (float& c : b)
        c = static_cast<float>(c * (std::isfinite(g) ? g : 1.0));
    filter_ = iirfilt_rrrf_create(b, 3, a, 3);
}

float NotchFilter::process(float x)
{
    if (!filter_)
        return x;
    float y = 0.0f;
    iirfilt_rrrf_execute(filter_, x, &y);
    return y;
}

BandFilter::BandFilter(double sampleRate)
    : sampleRate_(sampleRate),
      length_(static_cast<int>(std::lround(kBandKernelMs * sampleRate / 1000.0)) | 1)
{
    setSharpness(Sharpness::Off);
}

void BandFilter::setSharpness(Sharpness sharpness)
{
    // Setting the same sharpness again (any change of the option word does) keeps the filter's
    // history: a new filter would start from silence.
    if (built_ && sharpness == sharpness_)
        return;
    built_ = true;
    sharpness_ = sharpness;
    kernel_.reset();
    const BandDesign d = designFor(sharpness);
    int n = 1;
    if (d.kernelMs > 0.0) {
        n = std::min(static_cast<int>(std::lround(d.kernelMs * sampleRate_ / 1000.0)) | 1, length_);
        std::vector<float> low(static_cast<std::size_t>(n));
        const float cutoff = static_cast<float>(d.halfWidthHz / sampleRate_);
        liquid_firdes_kaiser(static_cast<unsigned>(n), cutoff, 60.0f, 0.0f, low.data());
        // Normalise the low-pass to unity DC gain, then shift it up to the band centre.
        double sum = 0.0;
        for (float v : low)
            sum += v;
        const int half = (n - 1) / 2;
        const double w = 2.0 * std::numbers::pi * kBandCentreHz / sampleRate_;
        std::vector<float> taps(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            taps[static_cast<std::size_t>(i)] =
                static_cast<float>(2.0 * low[static_cast<std::size_t>(i)] / sum * std::cos(w * (i - half)));
        measureNoiseShape(taps);
        kernel_.emplace(std::move(taps));
    } else {
        measureNoiseShape({1.0f});
    }
    // The filter's history goes with it: a new kernel starts from silence, as a new filter does.
    delay_.assign(static_cast<std::size_t>(delaySamples() - (n - 1) / 2), 0.0f);
    delayPos_ = 0;
}

void BandFilter::measureNoiseShape(const std::vector<float>& taps)
{
    // Over the positive frequencies, which the analytic signal keeps.
    constexpr int kSteps = 512;
    double power = 0.0;
    std::complex<double> lagOne(0.0, 0.0);
    const auto gainAt = [&](double hz) {
        std::complex<double> h(0.0, 0.0);
        for (std::size_t i = 0; i < taps.size(); ++i)
            h += static_cast<double>(taps[i]) * std::polar(1.0, -2.0 * std::numbers::pi * hz * i / sampleRate_);
        return std::norm(h);
    };
    for (int k = 0; k < kSteps; ++k) {
        const double hz = (k + 0.5) * sampleRate_ / (2.0 * kSteps);
        const double g = gainAt(hz);
        power += g;
        lagOne += g * std::polar(1.0, 2.0 * std::numbers::pi * hz / sampleRate_);
    }
    const double middle = gainAt(kBandCentreHz);
    noiseShape_.bandwidthHz = middle > 0.0 ? power * sampleRate_ / (2.0 * kSteps) / middle : sampleRate_ / 2.0;
    noiseShape_.lagOne = power > 0.0 ? lagOne / power : std::complex<double>(0.0, 0.0);
}

float BandFilter::delayed(float x)
{
    if (delay_.empty())
        return x;
    const float y = delay_[delayPos_];
    delay_[delayPos_] = x;
    delayPos_ = (delayPos_ + 1) % delay_.size();
    return y;
}

void BandFilter::process(std::span<const float> in, std::vector<float>& out)
{
    std::span<const float> filtered = in;
    if (kernel_) {
        kernelOut_.clear();
        kernel_->process(in, kernelOut_);
        filtered = kernelOut_;
    }
    for (float x : filtered)
        out.push_back(delayed(x));
}

int InputDecimator::factorFor(double inputRate) { return std::max(1, static_cast<int>(inputRate / 11025.0 + 1e-9)); }

InputDecimator::InputDecimator(double inputRate) : factor_(factorFor(inputRate))
{
    if (factor_ > 1) {
        // liquid-dsp's Kaiser decimator: 8 input groups either side, 60 dB down.
        constexpr unsigned kSemiLength = 8;
        std::vector<float> taps(2 * static_cast<std::size_t>(factor_) * kSemiLength + 1);
        liquid_firdes_kaiser(static_cast<unsigned>(taps.size()), 0.5f / static_cast<float>(factor_), 60.0f, 0.0f,
                             taps.data());
        decimator_.emplace(std::move(taps), factor_);
    }
}

void InputDecimator::process(std::span<const float> in, std::vector<float>& out)
{
    if (decimator_)
        decimator_->process(in, out);
    else
        out.insert(out.end(), in.begin(), in.end());
}

} // namespace halvex::rx
