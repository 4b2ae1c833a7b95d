#pragma once

// The spectrum of the received audio over the display's frequency window, from an FFT of the
// most recent samples, and the same axis for the histogram of the FM decoder.

#include <fftw3.h>

#include <algorithm>
#include <complex>
#include <memory>
#include <span>
#include <vector>

namespace halvex::displays {

class SpectrumAnalyser {
public:
    explicit SpectrumAnalyser(double sampleRate);
    ~SpectrumAnalyser();
    SpectrumAnalyser(const SpectrumAnalyser&) = delete;
    SpectrumAnalyser& operator=(const SpectrumAnalyser&) = delete;

    // Only the bins that the band [lowHz, highHz] reads (levelAt interpolates between two) get
    // levels; the others stay at the floor.
    void setBand(double lowHz, double highHz);

    // Feeds samples; every half window a new spectrum is made and handed to onSpectrum (levels in
    // dB, one per FFT bin up to the Nyquist frequency).
    template <typename F>
    void push(std::span<const float> samples, F&& onSpectrum)
    {
        feed(samples, [&] {
            transform();
            onSpectrum(levels_);
        });
    }
    // Feeds samples without making the spectra nobody looks at: levels() makes the newest one
    // when it is asked for.
    void push(std::span<const float> samples)
    {
        feed(samples, [] {});
    }

    double binHz() const { return sampleRate_ / static_cast<double>(window_.size()); }
    const std::vector<float>& levels(); // the newest spectrum, dB

    // The level at a frequency, interpolated between bins.
    static float levelAt(const std::vector<float>& levels, double binHz, double hz);

private:
    template <typename F>
    void feed(std::span<const float> samples, F&& onWindow)
    {
        while (!samples.empty()) {
            const std::size_t take = std::min(samples.size(), window_.size() - fill_);
            std::copy_n(samples.begin(), take, window_.begin() + static_cast<std::ptrdiff_t>(fill_));
            samples = samples.subspan(take);
            fill_ += take;
            if (fill_ == window_.size()) {
                newest_ = window_;
                pending_ = true;
                onWindow();
                // Half overlap: keep the second half as the next window's first.
                std::copy(window_.begin() + static_cast<std::ptrdiff_t>(window_.size() / 2), window_.end(),
                          window_.begin());
                fill_ = window_.size() / 2;
            }
        }
    }
    void transform(); // the spectrum of the newest whole window

    double sampleRate_;
    std::vector<float> window_;
    std::size_t fill_ = 0;
    std::vector<float> newest_; // the newest whole window
    bool pending_ = false;      // ... whose spectrum is not made yet
    std::vector<float> taper_;
    // FFTW's own allocations: aligned for its vector code.
    struct FftwFree {
        void operator()(void* p) const { fftwf_free(p); }
    };
    std::unique_ptr<float[], FftwFree> in_;
    std::unique_ptr<std::complex<float>[], FftwFree> out_;
    fftwf_plan plan_;
    std::vector<float> levels_;
    std::size_t firstBin_ = 0, endBin_ = 0;
};

} // namespace halvex::displays
