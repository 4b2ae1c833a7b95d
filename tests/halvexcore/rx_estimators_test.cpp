// The receiver's measures of a noisy signal: the SNR taken from its sync pulses, and a pixel's
// frequency from the peak of its spectrum, neither pulled by the noise.

#include "halvexcore/rx/pixel_estimator.h"
#include "halvexcore/rx/snr_estimate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <vector>

namespace {

constexpr double kRate = 11025.0;

// A tone of unit power in complex white noise: the noise spans the whole rate, so the SNR in a
// bandwidth B is snrDb - 10 log10(kRate / B).
std::vector<halvex::rx::Phasor> toneInNoise(std::size_t n, double hz, double snrDb, unsigned seed)
{
    std::mt19937 rng(seed);
    std::normal_distribution<double> noise(0.0, std::sqrt(0.5 / std::pow(10.0, snrDb / 10.0)));
    std::vector<halvex::rx::Phasor> z(n);
    for (std::size_t i = 0; i < n; ++i)
        z[i] = halvex::rx::Phasor(std::polar(1.0, 2.0 * std::numbers::pi * hz * static_cast<double>(i) / kRate) +
                                  std::complex<double>(noise(rng), noise(rng)));
    return z;
}

// The demodulator's phasors of an analytic signal.
std::vector<halvex::rx::Phasor> phaseSteps(const std::vector<halvex::rx::Phasor>& z)
{
    std::vector<halvex::rx::Phasor> q(z.size());
    for (std::size_t i = 1; i < z.size(); ++i)
        q[i] = z[i] * std::conj(z[i - 1]);
    return q;
}

TEST(RxEstimators, TheSnrIsReadOffTheSyncPulses)
{
    const double pulse = 9.0 * kRate / 1000.0;
    for (double snrDb : {-6.0, 0.0, 10.0, 25.0}) {
        halvex::rx::SnrEstimate estimate(kRate, kRate);
        EXPECT_FALSE(estimate.known());
        for (int p = 0; p < 20; ++p) {
            const auto z = toneInNoise(static_cast<std::size_t>(pulse) + 20, 1200.0, snrDb, 10 + p);
            estimate.addPulse(z, 1000, 1010.0, pulse, 1200.0);
        }
        ASSERT_TRUE(estimate.known());
        const double measuredDb = 10.0 * std::log10(estimate.carrierToNoiseHz() / kRate);
        EXPECT_NEAR(measuredDb, snrDb, snrDb < 0.0 ? 2.0 : 1.0) << snrDb;
    }
}

TEST(RxEstimators, ThePeakOfTheSpectrumIsWhereTheToneIs)
{
    // 10 ms windows of a tone as strong as the noise in 2.5 kHz: single samples are lost in it,
    // the mean phase step is pulled far towards the middle, the peak is not.
    const double snrDb = -10.0 * std::log10(kRate / 2500.0);
    const auto window = static_cast<std::int64_t>(10.0 * kRate / 1000.0);
    for (double hz : {1500.0, 1700.0, 1900.0, 2100.0, 2300.0}) {
        const auto q = phaseSteps(toneInNoise(40000, hz, snrDb, static_cast<unsigned>(hz)));
        std::vector<halvex::rx::PixelEstimator::Window> windows;
        for (std::int64_t a = 100; a + window < 39900; a += window)
            windows.push_back({a, a + window});
        halvex::rx::PixelEstimator estimator;
        std::vector<double> peaks;
        estimator.spectralPeaks(q, windows, 1400.0, 2400.0, kRate, peaks);
        ASSERT_EQ(peaks.size(), windows.size());
        std::vector<double> errors;
        for (double peak : peaks)
            errors.push_back(std::abs(peak - hz));
        std::sort(errors.begin(), errors.end());
        // Most windows within a few levels (3.1 Hz each), hardly any far off.
        EXPECT_LT(errors[errors.size() / 2], 10.0) << hz;
        EXPECT_LT(errors[errors.size() * 95 / 100], 40.0) << hz;
    }
}

TEST(RxEstimators, AWindowInTheSilenceReadsTheBottomOfTheBand)
{
    const std::vector<halvex::rx::Phasor> silence(2000);
    const halvex::rx::PixelEstimator::Window windows[] = {{100, 150}, {1900, 2100}};
    halvex::rx::PixelEstimator estimator;
    std::vector<double> peaks;
    estimator.spectralPeaks(silence, windows, 1400.0, 2400.0, kRate, peaks);
    ASSERT_EQ(peaks.size(), 2u);
    for (double peak : peaks)
        EXPECT_DOUBLE_EQ(peak, 1400.0);
}

} // namespace
