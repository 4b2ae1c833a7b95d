/*
 * Wraps a liquid-dsp resampler that the constructor creates only when the two rates differ. A null
 * resampler_ is what sends process() down its plain copy path.
 */
#include "halvexcore/audio/resampler.h"

#include "halvexcore/rx/liquid_dsp.h"

#include <cmath>

namespace halvex::audio {

Resampler::Resampler(double fromRate, double toRate) : ratio_(toRate / fromRate)
{
    if (std::abs(ratio_ - 1.0) > 1e-9)
        resampler_ = msresamp_rrrf_create(static_cast<float>(ratio_), 60.0f);
}

Resampler::~Resampler()
{
    if (resampler_)
        msresamp_rrrf_destroy(resampler_);
}

void Resampler::process(std::span<const float> in, std::vector<float>& out)
{
    if (in.empty())
        return;
    if (!resampler_) {
        out.insert(out.end(), in.begin(), in.end());
        return;
    }
    const std::size_t start = out.size();
    // The number of samples made is known only after the call, so room is added first and trimmed
    // after: 1000 samples at ratio 0.25 get 2 * 250 + 16 = 516 places.
    out.resize(start + static_cast<std::size_t>(2 * std::ceil(ratio_ * static_cast<double>(in.size())) + 16));
    unsigned produced = 0;
    // liquid takes a mutable input pointer but does not write through it.
    msresamp_rrrf_execute(resampler_, const_cast<float*>(in.data()), static_cast<unsigned>(in.size()),
                          out.data() + start, &produced);
    out.resize(start + produced);
}

} // namespace halvex::audio
