#pragma once

// The most recent demodulated samples, addressed by their absolute index since the receiver
// started, so that detectors can look back at what came before they recognised something.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace halvex::rx {

template <typename T>
class History {
public:
    explicit History(std::size_t capacity) : ring_(capacity, T{}) {}

    void push(T v)
    {
        ring_[static_cast<std::size_t>(end_ % static_cast<std::int64_t>(ring_.size()))] = v;
        ++end_;
    }
    std::int64_t end() const { return end_; } // index of the next sample to come
    std::int64_t begin() const
    {
        const auto size = static_cast<std::int64_t>(ring_.size());
        return end_ > size ? end_ - size : 0;
    }
    bool holds(std::int64_t from, std::int64_t to) const { return from >= begin() && to <= end_ && from <= to; }
    T at(std::int64_t i) const { return ring_[static_cast<std::size_t>(i % static_cast<std::int64_t>(ring_.size()))]; }
    // Appends samples [from, to) to out; they must be held.
    void copy(std::int64_t from, std::int64_t to, std::vector<T>& out) const
    {
        const auto size = static_cast<std::int64_t>(ring_.size());
        while (from < to) {
            const std::int64_t slot = from % size;
            const std::int64_t n = std::min(to - from, size - slot);
            out.insert(out.end(), ring_.begin() + slot, ring_.begin() + slot + n);
            from += n;
        }
    }

private:
    std::vector<T> ring_;
    std::int64_t end_ = 0;
};

} // namespace halvex::rx
