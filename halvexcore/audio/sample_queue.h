#pragma once

#include <deque>
#include <span>

namespace halvex::audio {

// Fills out from the front of queue, with silence once the queue runs dry.
inline void takeSamples(std::deque<float>& queue, std::span<float> out)
{
    for (float& s : out) {
        if (queue.empty()) {
            s = 0.0f;
        } else {
            s = queue.front();
            queue.pop_front();
        }
    }
}

} // namespace halvex::audio
