#pragma once

#include "halvexcore/audio/device.h"

#include <deque>

namespace halvex::audio {

// Feeds what is sent straight back as what is received, in the same job.
class LoopbackDevice : public Device {
public:
    void play(std::span<const float> samples) override { queue_.insert(queue_.end(), samples.begin(), samples.end()); }
    void capture(std::span<float> out) override
    {
        for (float& s : out) {
            if (queue_.empty()) {
                s = 0.0f;
            } else {
                s = queue_.front();
                queue_.pop_front();
            }
        }
    }
    std::string describe() const override { return "loopback"; }

private:
    std::deque<float> queue_;
};

} // namespace halvex::audio
