#pragma once

// A single-producer, single-consumer ring of samples without locks, so an audio callback never
// waits for the engine's thread (nor the other way round).

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <span>
#include <vector>

namespace halvex::audio {

class RingBuffer {
public:
    explicit RingBuffer(std::size_t capacity) : data_(capacity + 1) {}

    std::size_t capacity() const { return data_.size() - 1; }

    std::size_t readable() const
    {
        const std::size_t w = write_.load(std::memory_order_acquire);
        const std::size_t r = read_.load(std::memory_order_acquire);
        return w >= r ? w - r : w + data_.size() - r;
    }
    std::size_t writable() const { return capacity() - readable(); }

    // Producer side: writes as many samples as fit, returns how many.
    std::size_t write(std::span<const float> samples)
    {
        const std::size_t n = std::min(samples.size(), writable());
        std::size_t w = write_.load(std::memory_order_relaxed);
        for (std::size_t i = 0; i < n; ++i) {
            data_[w] = samples[i];
            w = w + 1 == data_.size() ? 0 : w + 1;
        }
        write_.store(w, std::memory_order_release);
        return n;
    }

    // Consumer side: reads up to out.size() samples, returns how many.
    std::size_t read(std::span<float> out)
    {
        const std::size_t n = std::min(out.size(), readable());
        std::size_t r = read_.load(std::memory_order_relaxed);
        for (std::size_t i = 0; i < n; ++i) {
            out[i] = data_[r];
            r = r + 1 == data_.size() ? 0 : r + 1;
        }
        read_.store(r, std::memory_order_release);
        return n;
    }

private:
    std::vector<float> data_;
    std::atomic<std::size_t> write_{0};
    std::atomic<std::size_t> read_{0};
};

} // namespace halvex::audio
