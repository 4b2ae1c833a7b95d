#pragma once

// Changes a stream of samples from one rate to another, keeping its filter state from call to
// call, so that a stream cut into pieces of any size comes out as one.

#include <span>
#include <vector>

struct msresamp_rrrf_s; // liquid-dsp's resampler

namespace halvex::audio {

class Resampler {
public:
    // A ratio of 1 passes the samples through untouched.
    Resampler(double fromRate, double toRate);
    ~Resampler();
    Resampler(const Resampler&) = delete;
    Resampler& operator=(const Resampler&) = delete;

    double ratio() const { return ratio_; }
    bool passesThrough() const { return resampler_ == nullptr; }
    // Appends what in becomes at the new rate to out.
    void process(std::span<const float> in, std::vector<float>& out);

private:
    double ratio_;
    ::msresamp_rrrf_s* resampler_ = nullptr;
};

} // namespace halvex::audio
