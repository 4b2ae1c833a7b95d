#pragma once

// Helpers of the shell's handlers: a step that fails is skipped and the next one runs.

#include <exception>
#include <optional>
#include <string>

#include "common/variant.h"

namespace pictavo::shell {

template <typename Step>
void step(Step&& s) noexcept
{
    try {
        s();
    } catch (const std::exception&) {
        // Skipped: the step has no effect and the handler goes on.
    }
}

// A value shown as text: numbers as the item forms write them, True/False, empty as "".
std::string textOf(const Variant& value);

// "True"/"False" or a number (non-zero is True); nullopt for anything else.
std::optional<bool> booleanOf(const std::string& text);

// A number written as text; nullopt when it is none.
std::optional<double> numberOf(const std::string& text);

} // namespace pictavo::shell
