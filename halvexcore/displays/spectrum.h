#pragma once

// The spectrum of the received audio over the display's frequency window, from an FFT of the
// most recent samples, and the same axis for the histogram of the FM decoder.

#include "halvexcore/rx/liquid_dsp.h"

#include <complex>
#include <span>
#include <vector>

namespace halvex::displays {

class SpectrumAnalyser {
public:
    explicit SpectrumAnalyser(double sampleRate);
    ~SpectrumAnalyser();
    SpectrumAnalyser(const SpectrumAnalyser&) = delete;
    SpectrumAnalyser& operator=(const SpectrumAnalyser&) = delete;

    // Feeds samples; every half window a new spectrum is made and handed to onSpectrum (levels in
    // dB, one per FFT bin up to the Nyquist frequency).
    template <typename F>
    void push(std::span<const float> samples, F&& onSpectrum)
    {
        for (float x : samples) {
            window_[fill_++] = x;
            if (fill_ == window_.size()) {
                transform();
                onSpectrum(levels_);
                // Half overlap: keep the second half as the next window's first.
                std::copy(window_.begin() + static_cast<std::ptrdiff_t>(window_.size() / 2), window_.end(),
                          window_.begin());
                fill_ = window_.size() / 2;
            }
        }
    }

    double binHz() const { return sampleRate_ / static_cast<double>(window_.size()); }
    const std::vector<float>& levels() const { return levels_; }   // the newest spectrum, dB

    // The level at a frequency, interpolated between bins.
    static float levelAt(const std::vector<float>& levels, double binHz, double hz);

private:
    void transform();

    double sampleRate_;
    std::vector<float> window_;
    std::size_t fill_ = 0;
    std::vector<float> taper_;
    std::vector<std::complex<float>> in_, out_;
    fftplan plan_;
    std::vector<float> levels_;
};

} // namespace halvex::displays
