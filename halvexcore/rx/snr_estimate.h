#pragma once

// The signal-to-noise ratio of a running reception, measured on the signal itself: on each sync
// pulse, a steady tone, the power of the tone summed coherently against all the power there.

#include "halvexcore/rx/phasor.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace halvex::rx {

class SnrEstimate {
public:
    // noiseBandwidthHz: what the band filter leaves of white noise, over its gain at the tone.
    SnrEstimate(double sampleRate, double noiseBandwidthHz);

    void reset();
    void setNoiseBandwidth(double hz) { noiseBandwidthHz_ = hz; }
    // The pulse of `samples` samples from `from` on (analytic signal from index `first` on), a
    // tone of toneHz.
    void addPulse(const std::vector<Phasor>& analytic, std::int64_t first, double from, double samples, double toneHz);

    bool known() const { return !pulses_.empty(); }
    // Carrier to noise density (signal power over noise power per Hz), in Hz; the SNR in a
    // bandwidth B is this over B.
    double carrierToNoiseHz() const;

private:
    struct Pulse {
        double signal, noise; // powers
    };
    double sampleRate_;
    double noiseBandwidthHz_;
    std::deque<Pulse> pulses_; // the last ones
};

} // namespace halvex::rx
