#include "halvexcore/rx/slant.h"

#include <cmath>

namespace halvex::rx {

namespace {
constexpr double kMinFitPulses = 8;
constexpr double kOutlierMs = 1.5;
// A fitted clock further off than this is a wrong fit, not a sound card.
constexpr double kMaxClockError = 0.01;
} // namespace

std::optional<LineTiming> fitTiming(const std::vector<SyncObservation>& observations, const LineTiming& current,
                                    double syncOffsetMs, double threshold, double sampleRate)
{
    // The pulses found in the noise are found less finely: they count only where they are most.
    int clean = 0, inNoise = 0;
    for (const SyncObservation& o : observations) {
        clean += o.strength >= threshold ? 1 : 0;
        inNoise += o.inNoise ? 1 : 0;
    }
    std::vector<const SyncObservation*> used;
    for (const SyncObservation& o : observations)
        if (o.strength >= threshold || (o.inNoise && inNoise > clean))
            used.push_back(&o);
    if (used.size() < kMinFitPulses)
        return std::nullopt;

    LineTiming t = current;
    // Least squares, then again without the pulses that lie far off the first line.
    for (int pass = 0; pass < 3; ++pass) {
        double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
        const double tolerance = pass == 0 ? 1e18 : kOutlierMs * t.samplesPerMs * (pass == 1 ? 3.0 : 1.0);
        for (const SyncObservation* o : used) {
            const double predicted = t.periodStart(o->period) + syncOffsetMs * t.samplesPerMs;
            if (std::abs(o->position - predicted) > tolerance)
                continue;
            const double x = o->period;
            n += 1;
            sx += x;
            sy += o->position;
            sxx += x * x;
            sxy += x * o->position;
        }
        const double det = n * sxx - sx * sx;
        if (n < kMinFitPulses || det <= 0.0)
            return std::nullopt;
        const double slope = (n * sxy - sx * sy) / det; // samples per period
        const double intercept = (sy - slope * sx) / n;
        LineTiming next = t;
        next.samplesPerMs = slope / t.periodMs;
        next.origin = intercept - syncOffsetMs * next.samplesPerMs;
        if (std::abs(next.samplesPerMs * 1000.0 / sampleRate - 1.0) > kMaxClockError)
            return std::nullopt;
        t = next;
    }
    return t;
}

} // namespace halvex::rx
