#pragma once

#include <exception>
#include <functional>
#include <utility>

namespace pictavo {

// Runs one step of a handler; a step that fails is skipped so that the handler goes on and no
// error leaves it.
template <typename Step>
void skipOnError(Step&& step) noexcept
{
    try {
        step();
    } catch (const std::exception&) {
        // The step has no effect; the next one runs.
    }
}

// Runs its steps when the handler is left, by its end or by a failure that passes to the caller,
// so what a handler switched for its run is always switched back.
class ScopeExit {
public:
    explicit ScopeExit(std::function<void()> steps) : steps_(std::move(steps)) {}
    ~ScopeExit() { skipOnError(steps_); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    std::function<void()> steps_;
};

} // namespace pictavo
