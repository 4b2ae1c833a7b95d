#include "halvexcore/rx/sync_tracker.h"

#include <algorithm>
#include <cmath>

namespace halvex::rx {

namespace {
constexpr double kLikenessWindowMs = 0.6;
} // namespace

float syncLikeness(float hz, double offsetHz)
{
    const double d = std::abs(hz - offsetHz - kSyncHz);
    if (d <= 100.0)
        return 1.0f;
    if (d >= 200.0)
        return 0.0f;
    return static_cast<float>((200.0 - d) / 100.0);
}

SyncTracker::SyncTracker(const Mode& mode, double sampleRate) : mode_(mode), sampleRate_(sampleRate)
{
    for (const Segment& s : mode.evenPeriod) {
        if (s.part == Part::Sync) {
            syncMs_ = s.ms;
            break;
        }
    }
    syncOffsetMs_ = halvex::syncOffsetMs(mode);
}

void SyncTracker::reset() { observations_.clear(); }

void SyncTracker::scores(double fromSample, int count, double pulseSamples, const std::vector<Phasor>& samples,
                         std::int64_t first, double offsetHz, std::vector<double>& out) const
{
    // Prefix sums of (2 likeness - 1): +1 on the sync tone, -1 elsewhere.
    const auto base = static_cast<std::int64_t>(std::floor(fromSample)) - first;
    const auto length = static_cast<std::int64_t>(std::ceil(pulseSamples));
    out.assign(static_cast<std::size_t>(std::max(count, 0)), -1.0);
    if (count <= 0 || length <= 0)
        return;
    const auto n = static_cast<std::int64_t>(samples.size());
    // Likeness of the frequency over a short window around each sample: one sample alone is too
    // noisy on a weak signal.
    const int half = std::max(1, static_cast<int>(std::lround(kLikenessWindowMs * sampleRate_ / 2000.0)));
    std::vector<double> likeness(static_cast<std::size_t>(count + length));
    {
        std::complex<double> window;
        auto q = [&](std::int64_t i) {
            return i >= 0 && i < n ? std::complex<double>(samples[static_cast<std::size_t>(i)])
                                   : std::complex<double>();
        };
        for (std::int64_t i = base - half; i < base + half; ++i)
            window += q(i);
        for (std::size_t k = 0; k < likeness.size(); ++k) {
            const std::int64_t i = base + static_cast<std::int64_t>(k);
            window += q(i + half);
            likeness[k] = i >= 0 && i < n ? 2.0 * syncLikeness(hzOf(window, sampleRate_), offsetHz) - 1.0 : -1.0;
            window -= q(i - half);
        }
    }
    auto value = [&](std::int64_t i) { return likeness[static_cast<std::size_t>(i - base)]; };
    double sum = 0.0;
    for (std::int64_t i = 0; i < length; ++i)
        sum += value(base + i);
    for (int c = 0; c < count; ++c) {
        out[static_cast<std::size_t>(c)] = sum / static_cast<double>(length);
        sum += value(base + c + length) - value(base + c);
    }
}

SyncObservation SyncTracker::measure(int period, const LineTiming& timing, double searchMs,
                                     const std::vector<Phasor>& samples, std::int64_t first, double offsetHz,
                                     bool subSample) const
{
    SyncObservation o;
    o.period = period;
    const double expected = timing.periodStart(period) + syncOffsetMs_ * timing.samplesPerMs;
    const double reach = searchMs * timing.samplesPerMs;
    const double from = std::floor(expected - reach);
    const int count = static_cast<int>(2.0 * reach) + 1;
    std::vector<double> s;
    scores(from, count, syncMs_ * timing.samplesPerMs, samples, first, offsetHz, s);
    o.position = expected;
    o.strength = -1.0;
    if (s.empty())
        return o;
    // The best start; ties (a flat top in a smeared pulse) resolve to the middle of the run.
    const double top = *std::max_element(s.begin(), s.end());
    int firstTop = -1, lastTop = -1;
    for (int i = 0; i < count; ++i) {
        if (s[static_cast<std::size_t>(i)] >= top - 1e-9) {
            if (firstTop < 0)
                firstTop = i;
            lastTop = i;
        } else if (firstTop >= 0) {
            break;
        }
    }
    double best = (firstTop + lastTop) / 2.0;
    if (subSample && firstTop == lastTop && firstTop > 0 && lastTop < count - 1) {
        const double l = s[static_cast<std::size_t>(firstTop - 1)];
        const double c = s[static_cast<std::size_t>(firstTop)];
        const double r = s[static_cast<std::size_t>(firstTop + 1)];
        const double d = l - 2.0 * c + r;
        if (d < 0.0)
            best += std::clamp(0.5 * (l - r) / d, -0.5, 0.5);
    }
    o.position = from + best;
    o.strength = top;

    measureTone(o, timing.samplesPerMs, samples, first, offsetHz);
    return o;
}

void SyncTracker::measureTone(SyncObservation& o, double samplesPerMs, const std::vector<Phasor>& samples,
                              std::int64_t first, double offsetHz) const
{
    // The pulse's own frequency and how widely its samples scatter (the noise), from its middle.
    const auto a = static_cast<std::int64_t>(o.position + 0.2 * syncMs_ * samplesPerMs) - first;
    const auto b = static_cast<std::int64_t>(o.position + 0.8 * syncMs_ * samplesPerMs) - first;
    std::vector<float> single;
    for (std::int64_t i = std::max<std::int64_t>(a, 0); i < std::min<std::int64_t>(b, std::ssize(samples)); ++i)
        single.push_back(hzOf(samples[static_cast<std::size_t>(i)], sampleRate_));
    o.hz = kSyncHz + offsetHz;
    o.spreadHz = 0.0;
    if (!single.empty()) {
        auto mid = single.begin() + std::ssize(single) / 2;
        std::nth_element(single.begin(), mid, single.end());
        o.hz = *mid;
        for (float& v : single)
            v = std::abs(v - static_cast<float>(o.hz));
        std::nth_element(single.begin(), mid, single.end());
        o.spreadHz = 1.4826 * *mid;
    }
}

SyncTracker::Phase SyncTracker::acquire(double from, double samplesPerMs, int periods,
                                        const std::vector<Phasor>& samples, std::int64_t first, double offsetHz) const
{
    const double period = periodMs(mode_, 0) * samplesPerMs;
    const int count = static_cast<int>(period);
    std::vector<double> total(static_cast<std::size_t>(count), 0.0);
    std::vector<double> s, firstScores;
    for (int p = 0; p < periods; ++p) {
        scores(from + p * period, count, syncMs_ * samplesPerMs, samples, first, offsetHz, s);
        for (int i = 0; i < count; ++i)
            total[static_cast<std::size_t>(i)] += s[static_cast<std::size_t>(i)];
        if (p == 0)
            firstScores = s;
    }
    const auto best = std::max_element(total.begin(), total.end());
    const auto i = static_cast<std::size_t>(best - total.begin());
    return {std::floor(from) + static_cast<double>(i), *best / periods, firstScores.empty() ? -1.0 : firstScores[i]};
}

} // namespace halvex::rx
