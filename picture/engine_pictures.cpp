// The engine's picture functions through the binding: drawing into an engine picture, its size, and
// the enlarged preview.

#include "picture/engine_pictures.h"

#include <algorithm>
#include <exception>

#include "common/hvx_calls.h"
#include "common/step_guard.h"
#include "halvexcore/halvexcore.h"
#include "picture/canvas_model.h"

namespace pictavo::engine_pictures {

using I = std::int32_t;

void hvxDrawDIBbmp(Engine& hvx, I dib, const gdi::RECT* dst, I source, const gdi::RECT* src, I mode)
{
    hvx.call<hvx::DrawDIBbmp>(dib, hvx::rect(dst), source, hvx::rect(src), mode);
}

std::optional<gdi::SIZE> dibSize(Engine& hvx, I dib)
{
    gdi::RECT rect;
    const auto ok = hvx.call<hvx::GetDIBSize>(hvx::rect(&rect), dib);
    if (!ok || *ok == 0 || rect.right <= rect.left || rect.bottom <= rect.top)
        return std::nullopt;
    return gdi::SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

bool showEnlargedInPanel(Engine& hvx, forms::PictureBox& panel, const forms::Picture& picture)
{
    // The source rectangle stays inside the picture: a smaller one is shown whole.
    const gdi::RECT from{0, 0, std::min(kCanvasWidth, picture.pixelWidth()),
                         std::min(kCanvasHeight, picture.pixelHeight())};
    const gdi::RECT to{84, 4, 712, 503};
    try {
        const auto drawn =
            hvx.call<hvx::DrawDIBdc>(static_cast<std::int32_t>(panel.hDC()), hvx::rect(&to),
                                     static_cast<std::int32_t>(picture.Handle()), hvx::rect(&from), HVX_DRAW_MODE);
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

} // namespace pictavo::engine_pictures
