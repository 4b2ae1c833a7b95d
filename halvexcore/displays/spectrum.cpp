#include "halvexcore/displays/spectrum.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>

namespace halvex::displays {

namespace {

constexpr float kFloorDb = -120.0f;

// About 10 Hz per bin at any rate: fine enough to place a notch.
std::size_t windowFor(double sampleRate)
{
    std::size_t n = 256;
    while (static_cast<double>(n) < sampleRate / 10.0 && n < 8192)
        n *= 2;
    return n;
}

// FFTW's planner is not thread-safe, and engines may be made on several threads. What it keeps
// for itself (its solvers, twiddle factors) goes with the last plan: the engine library may be
// unloaded, and FFTW with it.
struct Planner {
    std::mutex lock;
    int plans = 0;
};

Planner& planner()
{
    static Planner p;
    return p;
}

} // namespace

SpectrumAnalyser::SpectrumAnalyser(double sampleRate)
    : sampleRate_(sampleRate),
      size_(windowFor(sampleRate)),
      ring_(2 * size_, 0.0f),
      nextWindowEnd_(size_),
      taper_(size_),
      in_(fftwf_alloc_real(size_)),
      out_(reinterpret_cast<std::complex<float>*>(fftwf_alloc_complex(size_ / 2 + 1))),
      levels_(size_ / 2 + 1, kFloorDb),
      endBin_(levels_.size())
{
    for (std::size_t i = 0; i < taper_.size(); ++i)
        taper_[i] = static_cast<float>(0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / (taper_.size() - 1)));
    // The input is real: half the work of a complex transform, the same bins up to the Nyquist frequency.
    Planner& p = planner();
    const std::lock_guard lock(p.lock);
    ++p.plans;
    plan_ = fftwf_plan_dft_r2c_1d(static_cast<int>(size_), in_.get(), reinterpret_cast<fftwf_complex*>(out_.get()),
                                  FFTW_ESTIMATE);
}

SpectrumAnalyser::~SpectrumAnalyser()
{
    Planner& p = planner();
    const std::lock_guard lock(p.lock);
    fftwf_destroy_plan(plan_);
    if (--p.plans == 0)
        fftwf_cleanup();
}

void SpectrumAnalyser::setBand(double lowHz, double highHz)
{
    const auto bin = [&](double hz) {
        return static_cast<std::size_t>(std::clamp(std::floor(hz / binHz()), 0.0, static_cast<double>(levels_.size())));
    };
    const std::size_t first = bin(lowHz), end = std::min(bin(highHz) + 2, levels_.size());
    if (first == firstBin_ && end == endBin_)
        return;
    firstBin_ = first;
    endBin_ = end;
    std::fill(levels_.begin(), levels_.end(), kFloorDb);
    // The newest spectrum again, over the new band.
    pending_ = newestEnd_ > 0;
}

const std::vector<float>& SpectrumAnalyser::levels()
{
    if (pending_)
        transform();
    return levels_;
}

void SpectrumAnalyser::transform()
{
    pending_ = false;
    // The newest window, tapered, in at most two runs of the ring.
    const std::size_t start = (newestEnd_ - size_) % ring_.size();
    const std::size_t first = std::min(size_, ring_.size() - start);
    const auto taper = [](const float* __restrict from, const float* __restrict by, float* __restrict to,
                          std::size_t n) {
        for (std::size_t i = 0; i < n; ++i)
            to[i] = from[i] * by[i];
    };
    taper(ring_.data() + start, taper_.data(), in_.get(), first);
    taper(ring_.data(), taper_.data() + first, in_.get() + first, size_ - first);
    fftwf_execute(plan_);
    // Scaled so that a full-scale sine reads about 0 dB.
    const double scale = 4.0 / static_cast<double>(size_);
    for (std::size_t k = firstBin_; k < endBin_; ++k) {
        const double magnitude = std::abs(out_[k]) * scale;
        levels_[k] = static_cast<float>(20.0 * std::log10(std::max(magnitude, 1e-6)));
    }
}

SpectrumAnalyser::Tap SpectrumAnalyser::tapAt(double hz) const
{
    const double k = std::clamp(hz / binHz(), 0.0, static_cast<double>(levels_.size() - 1));
    const auto lower = static_cast<std::size_t>(k);
    return {lower, std::min(lower + 1, levels_.size() - 1), k - static_cast<double>(lower)};
}

} // namespace halvex::displays
