#pragma once

#include <exception>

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

} // namespace pictavo
