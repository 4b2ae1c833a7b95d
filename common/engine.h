#pragma once

// The SSTV engine as Pictavo's subsystems call it: the run-time binding of the library with the
// check that the engine exists. Engine control creates and deletes the engine; every other call is
// made only in between, so no handler can call into an engine that is not there.

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "common/engine_state.h"
#include "common/hvx_binding.h"

namespace pictavo {

class Engine {
public:
    // The library of programFolder; whether the engine exists is engine control's to say, in state.
    Engine(std::string programFolder, const EngineState& state) : state_(state), binding_(std::move(programFolder)) {}
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // An engine call through the call table (call<hvx::DoJob>(1)), made only while the engine
    // exists (from hvxCreate to hvxDelete); otherwise, or when the function cannot be bound,
    // nothing is called and the result is empty (false for a function without a result).
    template <HvxFunction Entry, typename... Args>
    auto call(Args&&... args)
    {
        using Result = decltype(std::declval<typename Entry::Type>()(std::forward<Args>(args)...));
        if (!exists()) {
            if constexpr (std::is_void_v<Result>)
                return false;
            else
                return std::optional<Result>{};
        }
        return binding_.call<Entry>(std::forward<Args>(args)...);
    }

    // The same call whether the engine exists or not: only for the engine's life itself (the
    // version check that tests the binding, hvxCreate) and the copy of an engine text.
    template <HvxFunction Entry, typename... Args>
    auto callUnchecked(Args&&... args)
    {
        return binding_.call<Entry>(std::forward<Args>(args)...);
    }

    bool exists() const { return state_.engineExists; }

    // The binding itself: whether the library could be opened, and what a test calls directly.
    HvxBinding& binding() { return binding_; }

private:
    const EngineState& state_;
    HvxBinding binding_;
};

} // namespace pictavo
