// The tuning displays: notch on and off, the spectrum kind, the notch under the mouse, the large
// RX view and the enlarged preview.

#include "common/tune_words.h"
#include "engine/engine_control.h"
#include "engine/engine_values.h"
#include "platform/forms/screen.h"
#include "windows/form_main.h"

namespace pictavo {

// Sets what the tuning displays show and opens or closes the enlarged views. The notch frequency
// is kept in gNotchHz, written by notchByMouse and applied again when Check11 is switched on.
// Check12 and Check25 act as a pair for the spectrum kind, each handler setting the other box. The
// picture handlers share gLargeRxView and swap PicbufVisible out and in around the large view.
void EngineControl::Check11_Click()
{
    const int value = form_.Check11.Value();
    if (value == 1) {
        hvx_.call<hvx::SetSpecRange>(0, 3000);
        // Pending events are handled here and may change state, so gNotchHz is read after this
        // call, not before.
        forms::DoEvents();
        hvx_.call<hvx::SetNotch>(state_.engine.gNotchHz);
    } else if (value == 0) {
        hvx_.call<hvx::SetSpecRange>(700, 2000);
        hvx_.call<hvx::SetNotch>(0);
    }
}

namespace {

// Reads the current word by passing -1, changes the spectrum kind in it and writes it back, so the
// other tuning settings are carried along. Both callers pass gEngineResult as scratch, which is
// left holding the word written.
void writeSpectrumKind(Engine& engine, std::int32_t& scratch, std::int32_t kind)
{
    if (auto word = engine.call<hvx::SetTuneControl>(-1))
        scratch = *word;
    scratch = withSpectrumKind(scratch, kind);
    engine.call<hvx::SetTuneControl>(scratch);
}

} // namespace

void EngineControl::Check12_Click()
{
    if (form_.Check12.Value() == 1) {
        form_.Check25.setValue(0);
        writeSpectrumKind(hvx_, state_.engine.gEngineResult, kTuneSpectrumFft);
    }
    if (form_.Check12.Value() == 0) {
        // Switching one kind off switches the other on. Check25_Click then finds its own box at 1,
        // so it writes the FM kind and doesn't call back here.
        form_.Check25.setValue(1);
        Check25_Click();
    }
}

void EngineControl::Check25_Click()
{
    if (form_.Check25.Value() == 1) {
        form_.Check12.setValue(0);
        writeSpectrumKind(hvx_, state_.engine.gEngineResult, kTuneSpectrumFm);
    }
    if (form_.Check25.Value() == 0) {
        form_.Check12.setValue(1);
        Check12_Click();
    }
}

void EngineControl::notchByMouse(int button, float x)
{
    // Positions 1 and 302 still count; anything outside them, or any click during a transmission,
    // leaves the notch alone.
    if (form_.transmitting() || x < 1 || x > 302)
        return;
    if (button != 1 || form_.Check11.Value() != 1)
        return;
    state_.engine.gNotchHz = NotchFromX(x, form_.Picture16.ScaleWidth());
    hvx_.call<hvx::SetNotch>(state_.engine.gNotchHz);
}

void EngineControl::Picture18_MouseDown(int button, int, float, float)
{
    if (button != 1 && button != 2)
        return;
    EngineState& e = state_.engine;
    e.gLargeRxView = 1;
    // Picture20_MouseDown tests the same condition to show PicbufVisible again, so the two must be
    // changed together.
    if (form_.processingPanelOpen() && state_.tools.gProcessSource == 0)
        form_.PicbufVisible.setVisible(false);
    // Sending and the tone are locked while the large view is open; Picture20_MouseDown enables
    // both buttons again.
    form_.Command3.setEnabled(false);
    form_.Command48.setEnabled(false);
    form_.Picture20.setVisible(true);
}

void EngineControl::Picture20_MouseDown(int button, int, float, float)
{
    if (button != 1 && button != 2)
        return;
    EngineState& e = state_.engine;
    form_.Command3.setEnabled(true);
    form_.Command48.setEnabled(true);
    for (forms::CommandButton* b : {&form_.Command11, &form_.Command26, &form_.Command45, &form_.Command7,
                                    &form_.Command1, &form_.Command3, &form_.Command48})
        b->setVisible(true);
    if (form_.processingPanelOpen() && state_.tools.gProcessSource == 0)
        form_.PicbufVisible.setVisible(true);
    form_.Picture20.setVisible(false);
    e.gLargeRxView = 0;
}

void EngineControl::Picture21_MouseDown(int button, int, float, float)
{
    if (button != 1 && button != 2)
        return;
    EngineState& e = state_.engine;
    if (form_.processingPanelOpen() && state_.tools.gProcessSource == 0)
        form_.PicbufVisible.setVisible(true);
    form_.Picture21.setVisible(false);
    // The enlarged picture is wiped once hidden, so old contents don't show when it is next
    // opened.
    form_.Picture21.Cls();
    e.gLargeRxView = 0;
}

} // namespace pictavo
