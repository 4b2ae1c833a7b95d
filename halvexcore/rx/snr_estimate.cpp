#include "halvexcore/rx/snr_estimate.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace halvex::rx {

namespace {

constexpr std::size_t kPulses = 16; // a few seconds of most modes: follows fading, rides over single pulses
constexpr double kEdge = 0.15;      // of the pulse at either end, where the filters smear the tones next to it
constexpr double kBestSnr = 1e5;    // 50 dB: a clean signal measures anything above

} // namespace

SnrEstimate::SnrEstimate(double sampleRate, double noiseBandwidthHz)
    : sampleRate_(sampleRate),
      noiseBandwidthHz_(noiseBandwidthHz)
{}

void SnrEstimate::reset() { pulses_.clear(); }

void SnrEstimate::addPulse(const std::vector<Phasor>& analytic, std::int64_t first, double from, double samples,
                           double toneHz)
{
    const auto a = static_cast<std::int64_t>(std::ceil(from + kEdge * samples)) - first;
    const auto b = static_cast<std::int64_t>(std::floor(from + (1.0 - kEdge) * samples)) - first;
    if (a < 0 || b > std::ssize(analytic) || b - a < 8)
        return;
    const std::complex<double> turn = std::polar(1.0, -2.0 * std::numbers::pi * toneHz / sampleRate_);
    std::complex<double> rotation(1.0, 0.0), tone(0.0, 0.0);
    double power = 0.0;
    for (std::int64_t i = a; i < b; ++i) {
        const std::complex<double> z(analytic[static_cast<std::size_t>(i)]);
        tone += z * rotation;
        power += std::norm(z);
        rotation *= turn;
    }
    const auto n = static_cast<double>(b - a);
    // The coherent sum holds the tone's power and the noise density at the tone over n samples.
    const double coherent = std::norm(tone) / (n * n);
    const double total = power / n;
    const double spread = sampleRate_ / noiseBandwidthHz_ / n; // noise's share in the coherent sum
    const double signal = std::clamp((coherent - total * spread) / (1.0 - spread), 0.0, total);
    pulses_.push_back({signal, total - signal});
    if (pulses_.size() > kPulses)
        pulses_.pop_front();
}

double SnrEstimate::carrierToNoiseHz() const
{
    // The median pulse: one that a click hit or that was not where it seemed does not count.
    std::vector<double> snr;
    for (const Pulse& p : pulses_)
        snr.push_back(p.noise > 0.0 ? std::min(p.signal / p.noise, kBestSnr) : kBestSnr);
    if (snr.empty())
        return 0.0;
    const auto mid = snr.begin() + std::ssize(snr) / 2;
    std::nth_element(snr.begin(), mid, snr.end());
    return *mid * noiseBandwidthHz_;
}

} // namespace halvex::rx
