#pragma once

// Adaptive LMS filtering of the received audio: a line enhancer that smooths noise away from the
// signal, or an auto-notch that learns and removes steady interfering carriers.

#include "halvexcore/rx/liquid_dsp.h"

#include <vector>

namespace halvex::rx {

class LmsFilter {
public:
    enum class Kind { Off, NoiseSmoothing, AutoNotchFast, AutoNotchSlow };

    explicit LmsFilter(double sampleRate);
    ~LmsFilter();
    LmsFilter(const LmsFilter&) = delete;
    LmsFilter& operator=(const LmsFilter&) = delete;

    void setKind(Kind kind);
    Kind kind() const { return kind_; }
    float process(float x);

private:
    void rebuild();

    double sampleRate_;
    Kind kind_ = Kind::Off;
    eqlms_rrrf lms_ = nullptr;
    std::vector<float> delay_;   // decorrelation delay between the input and what the filter sees
    std::size_t delayPos_ = 0;
};

} // namespace halvex::rx
