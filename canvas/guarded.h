#pragma once

// Handlers skip a step that fails and go on; no error leaves a handler.

#include <exception>

namespace pictavo {

template <typename Step>
void stepIgnoringErrors(Step&& step) noexcept
{
    try {
        step();
    } catch (const std::exception&) {
        // The step has no effect; the next one runs.
    }
}

template <typename Handler>
void guarded(Handler&& handler) noexcept
{
    stepIgnoringErrors(handler);
}

} // namespace pictavo
