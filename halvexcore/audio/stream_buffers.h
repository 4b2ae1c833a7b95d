#pragma once

// The samples between a sound system's callbacks, at the device's rate, and the engine's job, at
// the engine's rate. The callbacks only move samples through a lock-free ring; the conversion
// between the rates runs on the engine's side.

#include "halvexcore/audio/resampler.h"
#include "halvexcore/audio/ring_buffer.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

namespace halvex::audio {

// Rings hold this much of the device's sound.
constexpr double kRingSeconds = 4.0;

// When the sound system's side was last called: a stream whose callbacks stop coming has stalled
// (a sound server behind ALSA restarting, a frozen JACK server), though it still says it runs.
class CallbackTime {
public:
    using Clock = std::chrono::steady_clock;
    // Counted from the stream's opening: one that never starts has stalled as well.
    CallbackTime() { last_.store(Clock::now().time_since_epoch().count(), std::memory_order_relaxed); }
    void mark()
    {
        last_.store(Clock::now().time_since_epoch().count(), std::memory_order_relaxed);
        called_.store(true, std::memory_order_relaxed);
    }
    Clock::time_point last() const { return Clock::time_point(Clock::duration(last_.load(std::memory_order_relaxed))); }
    bool everCalled() const { return called_.load(std::memory_order_relaxed); }

private:
    std::atomic<Clock::rep> last_;
    std::atomic<bool> called_{false};
};

class InputBuffer {
public:
    InputBuffer(double engineRate, double deviceRate);

    double deviceRate() const { return deviceRate_; }

    // The sound system's side: what the device recorded; dropped while the ring is full.
    void write(std::span<const float> samples)
    {
        called_.mark();
        ring_.write(samples);
    }
    CallbackTime::Clock::time_point lastCallback() const { return called_.last(); }
    bool everCalled() const { return called_.everCalled(); }

    // The engine's side: frames at the engine's rate that have arrived and not been read.
    std::size_t framesDue();
    // Fills out with what arrived; silence where nothing did.
    void read(std::span<float> out);

private:
    void convertArrived();

    CallbackTime called_;
    double deviceRate_;
    std::size_t mostPending_;
    RingBuffer ring_;
    Resampler resampler_;
    std::vector<float> arrived_, converted_;
    std::deque<float> pending_;
};

class OutputBuffer {
public:
    OutputBuffer(double engineRate, double deviceRate);

    double deviceRate() const { return deviceRate_; }

    // The engine's side.
    void play(std::span<const float> samples);
    // Frames played and not yet heard, at the engine's rate.
    std::size_t latency() const;
    // Drops them: a stopped transmission stops at once.
    void discard() { discard_.store(true, std::memory_order_release); }

    // The sound system's side: fills out with what is to be heard, silence when nothing is.
    void fill(std::span<float> out);
    CallbackTime::Clock::time_point lastCallback() const { return called_.last(); }
    bool everCalled() const { return called_.everCalled(); }

private:
    CallbackTime called_;
    double deviceRate_;
    RingBuffer ring_;
    Resampler resampler_;
    std::vector<float> converted_;
    std::atomic<bool> discard_{false};
    std::size_t cushion_;
};

} // namespace halvex::audio
