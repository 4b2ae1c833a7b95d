// The TX mode list, TX=RX, and the two clipboard copies.

#include "common/step_guard.h"
#include "engine/engine_control.h"
#include "platform/forms/clipboard.h"
#include "windows/form_main.h"

namespace pictavo {

void EngineControl::Combo2_Click()
{
    EngineState& e = state_.engine;
    if (form_.Check7.Value() == 1) {
        // While Check7 is ticked the pick does not touch gTxMode; it only raises this flag.
        state_.engine.gTxModeChanged = 1;
    } else {
        // The list position is used directly as the engine's mode number, so the list has to keep
        // the engine's order. A position without a name, or no answer from the engine, falls back
        // to kFallbackTxMode.
        const int position = form_.Combo2.ListIndex();
        e.gTxMode = position;
        std::optional<const char*> name = hvx_.call<hvx::GetModeName>(position);
        if (!name || EngineString(*name)[0] == '\0')
            e.gTxMode = kFallbackTxMode;
    }
    focusWaterfall();
}

void EngineControl::Check7_Click()
{
    EngineState& e = state_.engine;
    if (form_.Check7.Value() == 0) {
        form_.Combo2.setEnabled(true);
        focusWaterfall();
        return;
    }
    if (form_.Check7.Value() != 1)
        return;
    form_.Combo2.setEnabled(false);
    // Ticked from the state file before the engine exists: no mode is reported, and the
    // restored TX mode stays.
    std::optional<std::int32_t> mode = hvx_.call<hvx::GetMode>(0);
    if (!mode)
        return;
    e.gRxMode = *mode;
    if (auto name = hvx_.call<hvx::GetModeName>(*mode))
        form_.Combo2.setText(EngineText(EngineString(*name)));
    // Copied even when no name came back; then just the text in Combo2 stays as it was.
    e.gTxMode = e.gRxMode;
}

void EngineControl::copye_Click()
{
    form_.Command47.setBackColor(ColourSetOff);
    form_.Picture1.setAutoRedraw(true);
    forms::Clipboard::Clear();
    form_.Picture1.Cls();
    // Read after Cls, so the clipboard gets the canvas as clearing left it.
    forms::Clipboard::SetData(form_.Picture1.Image().Handle());
    form_.Picture1.setAutoRedraw(false);
    skipOnError([&] { form_.Text1.SetFocus(); });
}

void EngineControl::copyrx_Click()
{
    const EngineState& e = state_.engine;
    const gdi::RECT copyArea{0, 0, 320, 256};
    const gdi::RECT received = e.rxPictureArea();
    // No answer and a failed creation both become 0, and nothing is copied.
    const std::int32_t copy = hvx_.call<hvx::CreateDIB>(320, 256).value_or(0);
    if (copy == 0)
        return;
    hvx_.call<hvx::DrawDIBbmp>(copy, hvx::rect(&copyArea), e.hDibRx, hvx::rect(&received), HVX_DRAW_MODE);
    hvx_.call<hvx::CopyDIB>(copy);
    // The bitmap was created by this method, so it is released here, after CopyDIB has used it.
    hvx_.call<hvx::DeleteDIB>(copy);
}

} // namespace pictavo
