#include "halvexcore/rx/lms.h"

#include <algorithm>
#include <cmath>

// liquid.h 1.5 misplaces a deprecation mark so that it lands on eqlms push: the calls are fine.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace halvex::rx {

namespace {

struct LmsDesign {
    double taps_ms;    // predictor length
    double delay_ms;   // decorrelation delay
    float rate;        // learning rate
};

// Smoothing predicts one sample ahead: noise is unpredictable, the tone is not. The notches look
// further back, so the picture's quickly changing tones decorrelate and only steady carriers are
// predicted and subtracted.
LmsDesign designFor(LmsFilter::Kind kind)
{
    switch (kind) {
    case LmsFilter::Kind::NoiseSmoothing: return {3.0, 0.0, 0.02f};
    case LmsFilter::Kind::AutoNotchFast: return {6.0, 4.0, 0.02f};
    case LmsFilter::Kind::AutoNotchSlow: return {6.0, 4.0, 0.004f};
    case LmsFilter::Kind::Off: break;
    }
    return {0.0, 0.0, 0.0f};
}

} // namespace

LmsFilter::LmsFilter(double sampleRate) : sampleRate_(sampleRate) {}

LmsFilter::~LmsFilter()
{
    if (lms_)
        eqlms_rrrf_destroy(lms_);
}

void LmsFilter::setKind(Kind kind)
{
    if (kind == kind_ && (lms_ || kind == Kind::Off))
        return;
    kind_ = kind;
    rebuild();
}

void LmsFilter::rebuild()
{
    if (lms_) {
        eqlms_rrrf_destroy(lms_);
        lms_ = nullptr;
    }
    if (kind_ == Kind::Off)
        return;
    const LmsDesign d = designFor(kind_);
    const auto taps = static_cast<unsigned>(std::max(4.0, std::round(d.taps_ms * sampleRate_ / 1000.0)));
    std::vector<float> zero(taps, 0.0f);
    lms_ = eqlms_rrrf_create(zero.data(), taps);
    eqlms_rrrf_set_bw(lms_, d.rate);
    delay_.assign(static_cast<std::size_t>(std::max(1.0, std::round(d.delay_ms * sampleRate_ / 1000.0))), 0.0f);
    delayPos_ = 0;
}

float LmsFilter::process(float x)
{
    if (!lms_)
        return x;
    const float past = delay_[delayPos_];
    delay_[delayPos_] = x;
    delayPos_ = (delayPos_ + 1) % delay_.size();

    eqlms_rrrf_push(lms_, past);
    float predicted = 0.0f;
    eqlms_rrrf_execute(lms_, &predicted);
    if (!std::isfinite(predicted)) {   // a burst of garbage must not wedge the filter
        rebuild();
        return x;
    }
    eqlms_rrrf_step(lms_, x, predicted);
    return kind_ == Kind::NoiseSmoothing ? predicted : x - predicted;
}

} // namespace halvex::rx
