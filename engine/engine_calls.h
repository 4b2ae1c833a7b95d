#pragma once

// The signatures of the engine's functions as engine control calls them.

#include <cstdint>

#include "platform/gdi/gdi.h"

namespace pictavo::hvxfn {

using Int0 = std::int32_t (*)();
using Int1 = std::int32_t (*)(std::int32_t);
using Int2 = std::int32_t (*)(std::int32_t, std::int32_t);
using Int3 = std::int32_t (*)(std::int32_t, std::int32_t, std::int32_t);
using Text0 = const char* (*)();
using Text1 = const char* (*)(std::int32_t);
using SetText = const char* (*)(const char*);
using StrCopy = std::int32_t (*)(char*, std::int32_t, const char*);
using Draw = std::int32_t (*)(std::int32_t, const gdi::RECT*, std::int32_t, const gdi::RECT*, std::int32_t);
using Title = std::int32_t (*)(const char*);

// Every drawing call passes this mode.
inline constexpr std::int32_t kDrawMode = 4;

} // namespace pictavo::hvxfn
