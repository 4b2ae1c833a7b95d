#pragma once

// The demodulator's output: for each sample the phase step of the signal since the sample before,
// as a complex number whose length is the signal's power there. A frequency over a stretch of
// time is the angle of the sum over that stretch, so weak, noisy samples (where an FM click
// would come from) count little.

#include <cmath>
#include <complex>
#include <numbers>

namespace halvex::rx {

using Phasor = std::complex<float>;

// What a stretch without any tone reads as (silence): far below the band, so that it looks
// neither like video nor like a sync pulse.
constexpr float kNoToneHz = 500.0f;
constexpr float kHighestHz = 2900.0f;

// |z| > limit, deciding on the larger part where that settles it (almost always: the length
// itself is a costly call).
template <typename T>
bool longerThan(std::complex<T> z, T limit)
{
    const T larger = std::fmax(std::abs(z.real()), std::abs(z.imag()));
    if (larger > limit)
        return true;
    if (!(larger * T(1.5) > limit)) // the length is at most sqrt(2) times the larger part
        return false;
    return std::abs(z) > limit;
}

// The length of a phasor, rounded as the library's float hypot rounds it: computed in double,
// where the squares cannot overflow.
inline float lengthOf(std::complex<float> z)
{
    const double re = z.real(), im = z.imag();
    return static_cast<float>(std::sqrt(re * re + im * im));
}

template <typename T>
float hzOf(std::complex<T> sum, double sampleRate)
{
    if (!longerThan(sum, T(1e-30)))
        return kNoToneHz;
    const double hz = std::arg(sum) * sampleRate / (2.0 * std::numbers::pi);
    return static_cast<float>(std::fmin(std::fmax(hz, kNoToneHz), kHighestHz));
}

} // namespace halvex::rx
