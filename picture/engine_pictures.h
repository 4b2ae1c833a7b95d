#pragma once

// The engine's picture functions, called by name through the binding. A function that cannot be
// bound draws nothing; the canvas never reads a result.

#include <cstdint>
#include <optional>

#include "common/canvas_state.h"
#include "common/engine.h"
#include "platform/forms/picture.h"
#include "platform/forms/picturebox.h"
#include "platform/gdi/gdi.h"

namespace pictavo::engine_pictures {

// Stretches the source rectangle (null: the whole source) of source into dst of engine picture dib.
void hvxDrawDIBbmp(Engine& hvx, std::int32_t dib, const gdi::RECT* dst, std::int32_t source, const gdi::RECT* src,
                   std::int32_t mode);
// Width and height of an engine picture, when the engine knows it.
std::optional<gdi::SIZE> dibSize(Engine& hvx, std::int32_t dib);

// The picture stretched by the engine into the preview panel at (84, 4)-(712, 503) and the panel
// shown; false, with the panel hidden, when the engine cannot draw it.
bool showEnlargedInPanel(Engine& hvx, forms::PictureBox& panel, const forms::Picture& picture);

} // namespace pictavo::engine_pictures
