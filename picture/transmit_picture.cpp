// The transmit picture's commit step, its TX copy and the small steps the canvas shares with them.

#include "picture/transmit_picture.h"

#include <algorithm>

#include "common/step_guard.h"
#include "halvexcore/halvexcore.h"
#include "picture/canvas_model.h"
#include "picture/engine_pictures.h"

namespace pictavo {

TransmitPicture::TransmitPicture(FormMain& form, AppState& state, Engine& hvx)
    : form_(form),
      c_(canvasControlsOf(form)),
      s_(state.canvas),
      app_(state),
      hvx_(hvx)
{
    c_.Command12.Click = [this] { skipOnError([&] { Command12_Click(); }); };
}

void TransmitPicture::commitCanvasImage()
{
    canvas_ops::makePermanent(c_.Picture1);
    canvas_ops::hold(c_.Image6, c_.Picture1.Image());
}

void TransmitPicture::copyCanvasToTx()
{
    gdi::RECT dst{0, 0, app_.engine.gPicWidth, app_.engine.gPicHeight};
    // A mode larger than the TX picture must not make the engine write past it.
    if (const auto tx = engine_pictures::dibSize(hvx_, app_.engine.hDibTx)) {
        dst.right = std::clamp(dst.right, 0, tx->cx);
        dst.bottom = std::clamp(dst.bottom, 0, tx->cy);
    }
    if (dst.right <= dst.left || dst.bottom <= dst.top)
        return;
    engine_pictures::hvxDrawDIBbmp(hvx_, app_.engine.hDibTx, &dst, c_.Picture1.Picture().Handle(), nullptr,
                                   HVX_DRAW_MODE);
}

void TransmitPicture::setOff() { c_.Command47.setBackColor(ColourSetOff); }

void TransmitPicture::focusBack()
{
    skipOnError([&] { c_.Text1.SetFocus(); });
}

void TransmitPicture::endCallSignDrag()
{
    if (s_.gDragKind != DragCallSign && s_.gDragKind != DragFskId)
        return;
    s_.gDragKind = DragMainPicture;
    c_.Text3.setDragIcon(c_.Command12.DragIcon());
    c_.Label56.setDragIcon(c_.Command12.DragIcon());
}

} // namespace pictavo
