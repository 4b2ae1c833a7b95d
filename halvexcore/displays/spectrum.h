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

    double binHz() const { return sampleRate_ / static_cast<double>(size_); }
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
        while (!samples.empty()) {
            const std::size_t at = fed_ % ring_.size();
            const std::size_t take = std::min({samples.size(), nextWindowEnd_ - fed_, ring_.size() - at});
            std::copy_n(samples.begin(), take, ring_.begin() + static_cast<std::ptrdiff_t>(at));
            samples = samples.subspan(take);
            fed_ += take;
            if (fed_ == nextWindowEnd_) {
                newestEnd_ = fed_;
                pending_ = true;
                nextWindowEnd_ += size_ / 2; // half overlap
                onWindow();
            }
        }
    }
    void transform(); // the spectrum of the newest whole window

    double sampleRate_;
    std::size_t size_; // of the window
    // The samples as they came, twice a window: the newest whole window stays whole in it until
    // the next one is complete, so it is tapered only when its spectrum is made.
    std::vector<float> ring_;
    std::size_t fed_ = 0;       // samples fed in all
    std::size_t nextWindowEnd_; // where the next whole window ends, in samples fed
    std::size_t newestEnd_ = 0; // where the newest whole window ended; 0 before the first
    bool pending_ = false;      // the newest window's spectrum is not made yet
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
