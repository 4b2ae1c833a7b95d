#pragma once

// FM demodulation of the SSTV band: audio samples in, instantaneous frequency in Hz out, one for
// one. All three kinds share the analytic signal and so the same delay.

#include "halvexcore/rx/liquid_dsp.h"

namespace halvex::rx {

// What the demodulator reports where there is no tone at all (silence): far below the band, so
// that it looks neither like video nor like a sync pulse.
constexpr float kNoToneHz = 500.0f;
constexpr float kHighestHz = 2900.0f;

class Demodulator {
public:
    enum class Kind { Pll, ZeroCrossing, Hilbert };

    explicit Demodulator(double sampleRate);
    ~Demodulator();
    Demodulator(const Demodulator&) = delete;
    Demodulator& operator=(const Demodulator&) = delete;

    void setKind(Kind kind);
    Kind kind() const { return kind_; }
    float process(float x);
    int delaySamples() const { return delay_; }

private:
    float hilbert(liquid_float_complex z);
    float pll(liquid_float_complex z);
    float zeroCrossing(float x);

    double sampleRate_;
    Kind kind_ = Kind::Hilbert;
    int delay_;
    firhilbf hilbert_ = nullptr;
    nco_crcf nco_ = nullptr;
    liquid_float_complex previous_{0.0f, 0.0f};
    float level_ = 0.0f;          // running power, to tell silence from signal
    float previousReal_ = 0.0f;
    double sinceCrossing_ = 0.0;  // samples since the last zero crossing
    float zeroCrossingHz_ = kNoToneHz;
};

} // namespace halvex::rx
