#pragma once

// The transmitter's key (PTT) as the engine holds it: keyed for a transmission, released at its
// end, at a stop and on every error, and by a guard of its own thread when the jobs that would
// release it stop coming (a program that hangs or has stopped its pump).

#include "halvexcore/keying/keyer.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace halvex::keying {

class Ptt {
public:
    using Clock = std::chrono::steady_clock;

    explicit Ptt(const KeyingSettings& settings);
    ~Ptt(); // released, and the port or rig let go of
    Ptt(const Ptt&) = delete;
    Ptt& operator=(const Ptt&) = delete;

    const KeyingSettings& settings() const { return settings_; }
    // False for the radio's VOX: nothing to key, no delays.
    bool used() const { return keyer_ != nullptr; }
    std::string describe() const;

    // Keys the transmitter; why not in words. The guard releases it at guardDeadline unless a
    // later guardUntil moves that on.
    std::string key(Clock::time_point guardDeadline);
    // Releases it now; why that failed in words (the port or rig is then let go of, which drops a
    // serial line all the same).
    std::string release();
    bool keyed() const;
    void guardUntil(Clock::time_point deadline);
    // A job has come. True once after the guard has released the transmitter; otherwise the guard
    // holds off until holdUntil at least, so that it cannot release halfway through the job.
    bool jobCame(Clock::time_point holdUntil);

    // What the port or rig says.
    std::optional<bool> readBack();

private:
    void guard();
    std::string releaseLocked();

    KeyingSettings settings_;
    std::unique_ptr<Keyer> keyer_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool keyed_ = false;
    bool guardReleased_ = false;
    Clock::time_point deadline_;
    std::thread guard_;
};

} // namespace halvex::keying
