#pragma once

// Whether a reception's sync pulses are still there, far into the noise: the sync tone's share
// of the power over a pulse, measured coherently on the analytic signal. A narrow band around
// the tone keeps most of the noise out, where the frequency of single samples is lost in it.

#include "halvexcore/rx/phasor.h"

#include <complex>
#include <cstdint>
#include <vector>

namespace halvex::rx {

class SyncPresence {
public:
    explicit SyncPresence(double sampleRate);

    struct Pulse {
        double share = 0.0;    // of the sync tone in the power: 0 none, 1 a clean tone
        double position = 0.0; // sample where that pulse starts
    };
    // The pulse of pulseSamples starting in [from, from + count) with the largest share of the
    // tone. analytic holds the analytic signal from index `first` on.
    Pulse strongest(const std::vector<Phasor>& analytic, std::int64_t first, double from, int count,
                    double pulseSamples, double toneHz) const;

    // The share for each start in [from, from + count) (all 0 where analytic does not hold them).
    std::vector<double> profile(const std::vector<Phasor>& analytic, std::int64_t first, double from, int count,
                                double pulseSamples, double toneHz) const;

    // Where a pulse of pulseSamples starting in [from, from + count) stands best: the tone summed
    // coherently over the whole pulse, so that every sample of a shift off it counts against it.
    Pulse locate(const std::vector<Phasor>& analytic, std::int64_t first, double from, int count, double pulseSamples,
                 double toneHz) const;

private:
    struct RunningSums {
        std::vector<std::complex<double>> turned;
        std::vector<double> power;
    };
    RunningSums runningSums(const std::vector<Phasor>& analytic, std::int64_t start, std::int64_t span,
                            double toneHz) const;

    double sampleRate_;
    int windowSamples_; // the coherent window: wide enough to shut out video tones, narrow
                        // enough that a tuning error of some tens of Hz does not cancel it
};

} // namespace halvex::rx
