#include "halvexcore/audio/stream_buffers.h"

#include "halvexcore/audio/sample_queue.h"

#include <algorithm>
#include <cmath>

namespace halvex::audio {
namespace {

std::size_t ringFrames(double rate) { return static_cast<std::size_t>(rate * kRingSeconds); }

} // namespace

InputBuffer::InputBuffer(double engineRate, double deviceRate)
    : deviceRate_(deviceRate),
      mostPending_(ringFrames(engineRate)),
      ring_(ringFrames(deviceRate)),
      resampler_(deviceRate, engineRate)
{}

void InputBuffer::convertArrived()
{
    arrived_.resize(ring_.readable());
    arrived_.resize(ring_.read(arrived_));
    converted_.clear();
    resampler_.process(arrived_, converted_);
    pending_.insert(pending_.end(), converted_.begin(), converted_.end());
    // An engine that stops asking keeps only the newest sound, as the ring would.
    if (pending_.size() > mostPending_)
        pending_.erase(pending_.begin(),
                       pending_.begin() + static_cast<std::ptrdiff_t>(pending_.size() - mostPending_));
}

std::size_t InputBuffer::framesDue()
{
    convertArrived();
    return pending_.size();
}

void InputBuffer::read(std::span<float> out)
{
    convertArrived();
    takeSamples(pending_, out);
}

OutputBuffer::OutputBuffer(double engineRate, double deviceRate)
    : deviceRate_(deviceRate),
      ring_(ringFrames(deviceRate)),
      resampler_(engineRate, deviceRate),
      cushion_(static_cast<std::size_t>(deviceRate * 0.3))
{}

void OutputBuffer::play(std::span<const float> samples)
{
    if (samples.empty())
        return;
    // After a pause the ring has run dry; a cushion of silence lets the next jobs keep up.
    if (ring_.readable() == 0) {
        const std::vector<float> silence(cushion_, 0.0f);
        ring_.write(silence);
    }
    converted_.clear();
    resampler_.process(samples, converted_);
    ring_.write(converted_);
}

std::size_t OutputBuffer::latency() const
{
    return static_cast<std::size_t>(std::lround(static_cast<double>(ring_.readable()) / resampler_.ratio()));
}

void OutputBuffer::fill(std::span<float> out)
{
    called_.mark();
    // The consumer empties the ring when asked, so the engine's thread never moves its read end.
    if (discard_.exchange(false, std::memory_order_acq_rel))
        while (ring_.read(out) > 0) {
        }
    const std::size_t got = ring_.read(out);
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(got), out.end(), 0.0f);
}

} // namespace halvex::audio
