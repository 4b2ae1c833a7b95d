#pragma once

// Helpers of the shell's handlers: values shown as text and read back.

#include <optional>
#include <string>

#include "common/variant.h"

namespace pictavo::shell {

// A value shown as text: numbers as the item forms write them, True/False, empty as "".
std::string textOf(const Variant& value);

// "True"/"False" or a number (non-zero is True); nullopt for anything else.
std::optional<bool> booleanOf(const std::string& text);

} // namespace pictavo::shell
