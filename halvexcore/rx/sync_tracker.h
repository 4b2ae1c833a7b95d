#pragma once

// Finds the sync pulse of each period, and the phase of a reception started without VIS.

#include "halvexcore/modes.h"
#include "halvexcore/rx/phasor.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace halvex::rx {

struct SyncObservation {
    int period = 0;
    double position = 0.0; // sample where the sync pulse starts
    double strength = 0.0; // 1 for a clean pulse, 0 or below for none
    bool inNoise = false;  // lost in the noise for single samples, found by the sync tone's share
    double hz = 0.0;       // frequency inside the pulse (median of its samples: noise does not pull it)
    double spreadHz = 0.0; // how widely single samples scatter there: the noise
};

// The timing of a reception: period p starts at origin + p * samplesPerPeriod.
struct LineTiming {
    double origin = 0.0;
    double samplesPerMs = 0.0;
    double periodMs = 0.0;

    double periodStart(int p) const { return origin + p * periodMs * samplesPerMs; }
};

class SyncTracker {
public:
    SyncTracker(const Mode& mode, double sampleRate);

    void reset();

    // Looks for the pulse of `period` within +- searchMs of where the timing expects it. samples
    // hold the demodulated frequency from index `first` on.
    SyncObservation measure(int period, const LineTiming& timing, double searchMs, const std::vector<Phasor>& samples,
                            std::int64_t first, double offsetHz, bool subSample) const;
    // The tone and the noise of the pulse that starts at o.position, into o.
    void measureTone(SyncObservation& o, double samplesPerMs, const std::vector<Phasor>& samples, std::int64_t first,
                     double offsetHz) const;

    // Where in [from, from + one period) the pulses of the next `periods` periods line up best:
    // the phase for a reception started without VIS.
    struct Phase {
        double position;   // sync start within the first period
        double strength;   // mean over the periods
        double firstScore; // the first period's own
    };
    Phase acquire(double from, double samplesPerMs, int periods, const std::vector<Phasor>& samples, std::int64_t first,
                  double offsetHz) const;

    void add(const SyncObservation& o) { observations_.push_back(o); }
    const std::vector<SyncObservation>& observations() const { return observations_; }

    double syncMs() const { return syncMs_; }
    double syncOffsetMs() const { return syncOffsetMs_; }

private:
    // Correlation of the pulse shape with the samples at each candidate start.
    void scores(double fromSample, int count, double pulseSamples, const std::vector<Phasor>& samples,
                std::int64_t first, double offsetHz, std::vector<double>& out) const;

    const Mode& mode_;
    double sampleRate_;
    double syncMs_ = 0.0;
    double syncOffsetMs_ = 0.0;
    std::vector<SyncObservation> observations_;
};

// How much a frequency looks like the sync tone: 1 on it, 0 a little away (video black, silence).
float syncLikeness(float hz, double offsetHz);

} // namespace halvex::rx
