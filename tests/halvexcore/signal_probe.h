#pragma once

// Measurements on generated audio: instantaneous frequency, tone runs and mean frequency over an
// interval, the way a receiver would see them.

#include <algorithm>
#include <cmath>
#include <complex>
// After <complex>, so that liquid's complex type is std::complex.
#include <liquid/liquid.h>
#include <numbers>
#include <span>
#include <vector>

namespace probe {

// Instantaneous frequency of every sample (Hz), from the analytic signal, aligned to the input.
inline std::vector<double> instantaneousHz(std::span<const float> samples, double rate)
{
    constexpr unsigned m = 12;
    constexpr std::size_t delay = 2 * m + 1;
    firhilbf q = firhilbf_create(m, 60.0f);
    std::vector<std::complex<float>> z(samples.size() + delay);
    for (std::size_t i = 0; i < z.size(); ++i) {
        const float x = i < samples.size() ? samples[i] : 0.0f;
        liquid_float_complex y;
        firhilbf_r2c_execute(q, x, &y);
        z[i] = y;
    }
    firhilbf_destroy(q);
    std::vector<double> hz(samples.size(), 0.0);
    for (std::size_t i = 1; i < samples.size(); ++i)
        hz[i] = std::arg(z[i + delay] * std::conj(z[i + delay - 1])) * rate / (2.0 * std::numbers::pi);
    hz[0] = hz.size() > 1 ? hz[1] : 0.0;
    return hz;
}

// Mean frequency between two times (ms), by counting the phase turned.
inline double meanHz(const std::vector<double>& hz, double rate, double fromMs, double toMs)
{
    const auto a = static_cast<std::size_t>(fromMs * rate / 1000.0);
    const auto b = static_cast<std::size_t>(toMs * rate / 1000.0);
    double sum = 0.0;
    for (std::size_t i = a; i < b && i < hz.size(); ++i)
        sum += hz[i];
    return b > a ? sum / static_cast<double>(b - a) : 0.0;
}

struct Run {
    double startMs;
    double endMs;
};

// Stretches where the frequency stays below a threshold for at least minMs, each edge placed by
// interpolating the threshold crossing.
inline std::vector<Run> runsBelow(const std::vector<double>& hz, double rate, double thresholdHz, double minMs,
                                  double fromMs = 0.0)
{
    std::vector<Run> runs;
    const double msPerSample = 1000.0 / rate;
    auto crossing = [&](std::size_t i) { // between i - 1 and i
        const double a = hz[i - 1], b = hz[i];
        const double f = (a == b) ? 0.5 : std::clamp((thresholdHz - a) / (b - a), 0.0, 1.0);
        return (static_cast<double>(i - 1) + f) * msPerSample;
    };
    bool inside = false;
    double start = 0.0;
    for (std::size_t i = std::max<std::size_t>(1, static_cast<std::size_t>(fromMs / msPerSample)); i < hz.size(); ++i) {
        const bool below = hz[i] < thresholdHz;
        if (below && !inside) {
            inside = true;
            start = crossing(i);
        } else if (!below && inside) {
            inside = false;
            const double end = crossing(i);
            if (end - start >= minMs)
                runs.push_back({start, end});
        }
    }
    return runs;
}

// Frequency of a steady tone from its zero crossings (linear interpolation between samples).
inline double zeroCrossingHz(std::span<const float> samples, double rate)
{
    double first = -1.0, last = -1.0;
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if ((samples[i - 1] < 0.0f) != (samples[i] < 0.0f)) {
            const double t = static_cast<double>(i - 1) + samples[i - 1] / (samples[i - 1] - samples[i]);
            if (first < 0.0)
                first = t;
            last = t;
            ++crossings;
        }
    }
    if (crossings < 2)
        return 0.0;
    return (crossings - 1) / 2.0 / ((last - first) / rate);
}

} // namespace probe
