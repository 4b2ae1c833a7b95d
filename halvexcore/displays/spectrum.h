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

    // Where a frequency falls between two bins, for reading it from every spectrum alike.
    struct Tap {
        std::size_t lower, upper;
        double share; // of the upper bin
    };
    Tap tapAt(double hz) const;
    static float levelAt(const std::vector<float>& levels, const Tap& tap)
    {
        return static_cast<float>(levels[tap.lower] * (1.0 - tap.share) + levels[tap.upper] * tap.share);
    }

private:
    template <typename F>
    void feed(std::span<const float> samples, F&& onWindow)
    {
        const std::size_t half = window_.size() / 2;
        while (!samples.empty()) {
            // The window is two halves, the older first; fill_ counts through both.
            const std::size_t inHalf = fill_ % half;
            const std::size_t take = std::min(samples.size(), half - inHalf);
            float* to = halfOf(fill_ < half ? older_ : 1 - older_) + inHalf;
            std::copy_n(samples.begin(), take, to);
            samples = samples.subspan(take);
            fill_ += take;
            if (fill_ == window_.size()) {
                taper();
                pending_ = true;
                onWindow();
                // Half overlap: the newer half is the next window's older one.
                older_ = 1 - older_;
                fill_ = half;
            }
        }
    }
    float* halfOf(int which) { return window_.data() + static_cast<std::size_t>(which) * (window_.size() / 2); }
    void taper();     // the whole window, tapered, becomes the newest
    void transform(); // the spectrum of the newest whole window

    double sampleRate_;
    std::vector<float> window_;
    std::size_t fill_ = 0;
    int older_ = 0; // which half of window_ holds the window's older half
    std::vector<float> taper_;
    // FFTW's own allocations: aligned for its vector code.
    struct FftwFree {
        void operator()(void* p) const { fftwf_free(p); }
    };
    std::unique_ptr<float[], FftwFree> in_; // the newest whole window, tapered; the transform keeps it
    bool haveWindow_ = false;
    bool pending_ = false; // the newest window's spectrum is not made yet
    std::unique_ptr<std::complex<float>[], FftwFree> out_;
    fftwf_plan plan_;
    std::vector<float> levels_;
    std::size_t firstBin_ = 0, endBin_ = 0;
};

} // namespace halvex::displays
