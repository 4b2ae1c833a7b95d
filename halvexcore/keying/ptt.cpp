// Keying and releasing under one lock, from the engine's thread and from the guard's.

#include "halvexcore/keying/ptt.h"

#include <algorithm>
#include <utility>

namespace halvex::keying {

// settings_ is declared before keyer_, so the keyer is built from the clamped settings.
Ptt::Ptt(const KeyingSettings& settings) : settings_(clampKeying(settings)), keyer_(makeKeyer(settings_)) {}

Ptt::~Ptt()
{
    release();
    if (keyer_)
        keyer_->close();
}

std::string Ptt::describe() const { return keyer_ ? keyer_->describe() : "VOX"; }

std::string Ptt::key(Clock::time_point guardDeadline)
{
    if (!keyer_)
        return {};
    // A guard that released the transmitter before has ended its thread.
    if (guard_.joinable()) {
        // The old thread must be joined before guard_ is assigned again, since assigning to a
        // joinable std::thread terminates the program. The lock is dropped first because the guard
        // needs mutex_ to finish.
        std::unique_lock lock(mutex_);
        if (!keyed_) {
            lock.unlock();
            guard_.join();
        }
    }
    const std::lock_guard lock(mutex_);
    deadline_ = guardDeadline;
    if (keyed_)
        return {};
    if (std::string problem = keyer_->setKeyed(true); !problem.empty()) {
        // Half a keying is no keying: whatever the port or rig took is undone.
        keyer_->setKeyed(false);
        keyer_->close();
        return problem;
    }
    keyed_ = true;
    guardReleased_ = false;
    guard_ = std::thread([this] { guard(); });
    return {};
}

std::string Ptt::releaseLocked()
{
    if (!keyed_)
        return {};
    // Cleared even if the keyer then fails, so the guard's loop ends and a later key() starts
    // afresh.
    keyed_ = false;
    std::string problem = keyer_->setKeyed(false);
    if (!problem.empty())
        keyer_->close();
    changed_.notify_all();
    return problem;
}

std::string Ptt::release()
{
    std::string problem;
    {
        const std::lock_guard lock(mutex_);
        problem = releaseLocked();
    }
    // Joined outside the lock: the guard must take mutex_ again to return from its wait.
    if (guard_.joinable())
        guard_.join();
    return problem;
}

bool Ptt::keyed() const
{
    const std::lock_guard lock(mutex_);
    return keyed_;
}

void Ptt::guardUntil(Clock::time_point deadline)
{
    const std::lock_guard lock(mutex_);
    deadline_ = deadline;
    changed_.notify_all();
}

bool Ptt::jobCame(Clock::time_point holdUntil)
{
    const std::lock_guard lock(mutex_);
    if (std::exchange(guardReleased_, false))
        return true;
    // The deadline only moves later here, so no notify is needed: a guard waking at the old one
    // finds it not yet reached and waits again.
    if (keyed_)
        deadline_ = std::max(deadline_, holdUntil);
    return false;
}

std::optional<bool> Ptt::readBack()
{
    const std::lock_guard lock(mutex_);
    return keyer_ ? keyer_->keyed() : std::nullopt;
}

void Ptt::guard()
{
    std::unique_lock lock(mutex_);
    while (keyed_) {
        // A timeout alone is not enough: while the guard waited for the lock, the key may have
        // been released or the deadline moved on.
        if (changed_.wait_until(lock, deadline_) == std::cv_status::timeout && keyed_ && Clock::now() >= deadline_) {
            releaseLocked();
            guardReleased_ = true;
        }
    }
}

} // namespace halvex::keying
