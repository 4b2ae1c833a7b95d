#pragma once

// The engine's version, as hvxGetVersion reports it and the engine's tools print it.

namespace halvex {

inline constexpr const char* kVersion = "1.10";

} // namespace halvex
