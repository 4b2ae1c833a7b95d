// The enlarged preview: the canvas dropped on itself, or a thumbnail pressed with the right
// button, drawn by the engine into the preview panel.

#include <algorithm>
#include <cstdint>
#include <exception>

#include "canvas/canvas.h"
#include "common/hvx_calls.h"
#include "common/step_guard.h"
#include "halvexcore/halvexcore.h"
#include "picture/canvas_model.h"
#include "picture/engine_pictures.h"

namespace pictavo {

bool engine_pictures::showEnlargedInPanel(common::HvxBinding& hvx, CanvasState& state, forms::PictureBox& panel,
                                          const forms::Picture& picture)
{
    // The source rectangle stays inside the picture: a smaller one is shown whole.
    state.gSrcRect = {0, 0, std::min(kCanvasWidth, picture.pixelWidth()),
                      std::min(kCanvasHeight, picture.pixelHeight())};
    state.gDstRect = {84, 4, 712, 503};
    try {
        const auto drawn = hvx.call<common::hvx::DrawDIBdc>(
            static_cast<std::int32_t>(panel.hDC()), common::hvx::rect(&state.gDstRect),
            static_cast<std::int32_t>(picture.Handle()), common::hvx::rect(&state.gSrcRect), HVX_DRAW_MODE);
        if (drawn && *drawn != 0) {
            panel.setVisible(true);
            return true;
        }
    } catch (const std::exception&) {
        // Hidden below, as for a picture the engine refuses.
    }
    skipOnError([&] { panel.setVisible(false); });
    return false;
}

void Canvas::showEnlargedPreview()
{
    if (!engine_pictures::showEnlargedInPanel(hvx_, s_, c_.Picture21, c_.Picture1.Picture()))
        picture_.focusBack();
}

} // namespace pictavo
