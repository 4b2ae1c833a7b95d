#pragma once

// The engine's picture functions, called by name through the binding. A function that cannot be
// bound draws nothing; the canvas never reads a result.

#include <cstdint>
#include <optional>

#include "common/hvx_binding.h"
#include "platform/gdi/gdi.h"

namespace pictavo::engine_pictures {

// Stretches the source rectangle (null: the whole source) of source into dst of engine picture dib.
void hvxDrawDIBbmp(common::HvxBinding& hvx, std::int32_t dib, const gdi::RECT* dst, std::int32_t source,
                   const gdi::RECT* src, std::int32_t mode);
// Width and height of an engine picture, when the engine knows it.
std::optional<gdi::SIZE> dibSize(common::HvxBinding& hvx, std::int32_t dib);

} // namespace pictavo::engine_pictures
