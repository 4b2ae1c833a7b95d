#pragma once

#include "halvexcore/audio/device.h"
#include "halvexcore/audio/sample_queue.h"

#include <deque>

namespace halvex::audio {

// Feeds what is sent straight back as what is received, in the same job.
class LoopbackDevice : public Device {
public:
    void play(std::span<const float> samples) override { queue_.insert(queue_.end(), samples.begin(), samples.end()); }
    void capture(std::span<float> out) override { takeSamples(queue_, out); }
    std::string describe() const override { return "loopback"; }

private:
    std::deque<float> queue_;
};

} // namespace halvex::audio
