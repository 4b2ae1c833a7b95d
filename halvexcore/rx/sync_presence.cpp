#include "halvexcore/rx/sync_presence.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace halvex::rx {

namespace {
constexpr double kWindowMs = 4.0;
}

SyncPresence::SyncPresence(double sampleRate)
    : sampleRate_(sampleRate),
      windowSamples_(std::max(4, static_cast<int>(std::lround(kWindowMs * sampleRate / 1000.0))))
{}

// Running sums of analytic[start, start + span) turned down by the tone, and of its power.
SyncPresence::RunningSums SyncPresence::runningSums(const std::vector<Phasor>& analytic, std::int64_t start,
                                                    std::int64_t span, double toneHz) const
{
    RunningSums sums{std::vector<std::complex<double>>(static_cast<std::size_t>(span + 1)),
                     std::vector<double>(static_cast<std::size_t>(span + 1))};
    const std::complex<double> step = std::polar(1.0, -2.0 * std::numbers::pi * toneHz / sampleRate_);
    std::complex<double> rotation(1.0, 0.0);
    for (std::int64_t i = 0; i < span; ++i) {
        const std::complex<double> z(analytic[static_cast<std::size_t>(start + i)]);
        const auto k = static_cast<std::size_t>(i);
        sums.turned[k + 1] = sums.turned[k] + z * rotation;
        sums.power[k + 1] = sums.power[k] + std::norm(z);
        rotation *= step;
        if ((i & 63) == 63)
            rotation /= std::abs(rotation); // keeps it on the unit circle
    }
    return sums;
}

SyncPresence::Pulse SyncPresence::strongest(const std::vector<Phasor>& analytic, std::int64_t first, double from,
                                            int count, double pulseSamples, double toneHz) const
{
    const std::vector<double> shares = profile(analytic, first, from, count, pulseSamples, toneHz);
    Pulse best{-1.0, 0.0};
    if (shares.empty())
        return {};
    for (int c = 0; c < count; ++c)
        if (shares[static_cast<std::size_t>(c)] > best.share)
            best = {shares[static_cast<std::size_t>(c)], std::floor(from) + c};
    return best;
}

std::vector<double> SyncPresence::profile(const std::vector<Phasor>& analytic, std::int64_t first, double from,
                                          int count, double pulseSamples, double toneHz) const
{
    const int w = std::min(windowSamples_, std::max(4, static_cast<int>(pulseSamples)));
    const int inner = std::max(1, static_cast<int>(pulseSamples) - w + 1); // windows inside one pulse
    const auto start = static_cast<std::int64_t>(std::floor(from)) - first;
    const std::int64_t span = count + inner + w;
    if (count <= 0)
        return {};
    if (start < 0 || start + span > std::ssize(analytic))
        return std::vector<double>(static_cast<std::size_t>(count), 0.0);
    const RunningSums sums = runningSums(analytic, start, span, toneHz);
    const auto& turned = sums.turned;
    const auto& power = sums.power;
    // Share in each window, then their mean over a pulse.
    const std::int64_t windows = count + inner;
    std::vector<double> meanShare(static_cast<std::size_t>(windows + 1));
    for (std::int64_t u = 0; u < windows; ++u) {
        const auto a = static_cast<std::size_t>(u), b = static_cast<std::size_t>(u + w);
        const double p = power[b] - power[a];
        const double share = p > 1e-30 ? std::norm(turned[b] - turned[a]) / (w * p) : 0.0;
        meanShare[a + 1] = meanShare[a] + share;
    }
    std::vector<double> shares(static_cast<std::size_t>(count));
    for (int c = 0; c < count; ++c)
        shares[static_cast<std::size_t>(c)] =
            (meanShare[static_cast<std::size_t>(c + inner)] - meanShare[static_cast<std::size_t>(c)]) / inner;
    return shares;
}

SyncPresence::Pulse SyncPresence::locate(const std::vector<Phasor>& analytic, std::int64_t first, double from,
                                         int count, double pulseSamples, double toneHz) const
{
    const int length = std::max(4, static_cast<int>(std::lround(pulseSamples)));
    const auto start = static_cast<std::int64_t>(std::floor(from)) - first;
    const std::int64_t span = count + length;
    if (count <= 0 || start < 0 || start + span > std::ssize(analytic))
        return {};
    const RunningSums sums = runningSums(analytic, start, span, toneHz);
    const auto& turned = sums.turned;
    const auto& power = sums.power;
    std::vector<double> share(static_cast<std::size_t>(count));
    for (int c = 0; c < count; ++c) {
        const auto a = static_cast<std::size_t>(c), b = static_cast<std::size_t>(c + length);
        const double p = power[b] - power[a];
        share[a] = p > 1e-30 ? std::norm(turned[b] - turned[a]) / (length * p) : 0.0;
    }
    const auto top = std::max_element(share.begin(), share.end());
    const auto i = top - share.begin();
    double position = static_cast<double>(first + start + i);
    if (i > 0 && i + 1 < count) {
        const double l = share[static_cast<std::size_t>(i - 1)], c = *top, r = share[static_cast<std::size_t>(i + 1)];
        const double d = l - 2.0 * c + r;
        if (d < 0.0)
            position += std::clamp(0.5 * (l - r) / d, -0.5, 0.5);
    }
    return {*top, position};
}

} // namespace halvex::rx
