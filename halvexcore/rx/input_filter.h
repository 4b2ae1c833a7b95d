#pragma once

// Conditioning of the received audio before demodulation: the notch and the DSP band filter.

#include "halvexcore/rx/block_fir.h"
#include "halvexcore/rx/liquid_dsp.h"

#include <complex>
#include <optional>
#include <span>
#include <vector>

namespace halvex::rx {

// A narrow notch (second-order IIR) that removes one interfering carrier.
class NotchFilter {
public:
    explicit NotchFilter(double sampleRate);
    ~NotchFilter();
    NotchFilter(const NotchFilter&) = delete;
    NotchFilter& operator=(const NotchFilter&) = delete;

    // 0 (or anything outside 0 .. Nyquist) switches it off.
    void setFrequency(double hz);
    double frequency() const { return hz_; }
    float process(float x);

private:
    double sampleRate_;
    double hz_ = 0.0;
    iirfilt_rrrf filter_ = nullptr;
};

// The band filter of the SSTV band. Every sharpness has the same delay: switching it during a
// reception does not shift the picture. A shorter kernel runs only its own taps and makes up the
// rest of the delay with a plain delay line.
class BandFilter {
public:
    enum class Sharpness { Off = 0, Broad = 1, Sharp = 2, VerySharp = 3 };

    // What the filter leaves of white noise in the analytic signal after it.
    struct NoiseShape {
        double bandwidthHz = 0.0;          // its power over the gain in the middle of the band
        std::complex<double> lagOne{0, 0}; // its correlation from one sample to the next, over its power
    };

    explicit BandFilter(double sampleRate);

    void setSharpness(Sharpness sharpness);
    Sharpness sharpness() const { return sharpness_; }
    // Appends one output for every input.
    void process(std::span<const float> in, std::vector<float>& out);
    int delaySamples() const { return (length_ - 1) / 2; }
    const NoiseShape& noiseShape() const { return noiseShape_; }

private:
    float delayed(float x);
    void measureNoiseShape(const std::vector<float>& taps);

    double sampleRate_;
    int length_;
    Sharpness sharpness_ = Sharpness::Off;
    bool built_ = false;
    std::optional<BlockFir> kernel_;
    std::vector<float> kernelOut_;
    std::vector<float> delay_; // what the kernel's own delay falls short of the longest one's
    std::size_t delayPos_ = 0;
    NoiseShape noiseShape_;
};

// Above about 22 kHz the receiver works on every k-th sample: the SSTV band needs no more, and the
// filters after it cost the square of the rate.
class InputDecimator {
public:
    explicit InputDecimator(double inputRate);

    static int factorFor(double inputRate);
    int factor() const { return factor_; }
    // Appends an output for every factor() inputs, once the last of them is in.
    void process(std::span<const float> in, std::vector<float>& out);

private:
    int factor_;
    std::optional<BlockFir> decimator_;
};

} // namespace halvex::rx
