// Transmit, stop, Force RX, RE Sync, Fix Slant, the tuning tone and the engine buttons' column.
// The handlers only make requests: the pump colours the buttons from what the engine reports.

#include <cmath>
#include <string>

#include "common/step_guard.h"
#include "engine/engine_control.h"
#include "engine/engine_values.h"
#include "halvexcore/halvexcore.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/screen.h"
#include "platform/forms/units.h"
#include "tools/text_tools.h"
#include "windows/form_main.h"

namespace pictavo {
// Turns the transmit, stop, receive and tone buttons into engine calls made through hvx_. A send
// runs from Command3_Click to sendFromPicture, which settles the mode, the picture size and the
// transmit picture before it asks for SendPic. sendRequested_ holds back a second press, and
// gToneOn, set and cleared by the two Command48 handlers, keeps a picture from being sent over a
// held tone. The chosen mode, the sizes and the tone frequency live in state_.engine.
void EngineControl::Command3_Click()
{
    if (form_.transmitting())
        return;
    // The button turns red only at the pump's next tick: until then a second request would
    // restart the transmission.
    if (sendRequested_)
        return;
    skipOnError([&] {
        for (forms::Line* line : {&form_.Line1, &form_.Line2}) {
            line->setX1(2);
            line->setX2(2);
        }
    });
    // The picture handle is read only after Command13_Click has run, so what is sent is whatever
    // that call leaves in Picture1.
    if (form_.processingPanelOpen())
        tools_.Command13_Click();
    sendFromPicture(static_cast<std::int32_t>(form_.Picture1.Picture().Handle()));
}

// Returns false only when the tone is on. True means the steps below were gone through, not that
// the engine accepted the picture.
bool EngineControl::sendFromPicture(std::int32_t source)
{
    EngineState& e = state_.engine;
    // With TX=RX the mode is taken first, so the picture is drawn at the size of the mode sent.
    if (form_.Check7.Value() == 1) {
        if (auto mode = hvx_.call<hvx::GetMode>(0))
            e.gTxMode = *mode;
    }
    // The size comes packed in one number, height in the upper 16 bits and width in the lower. An
    // unknown mode gives 0, hence a height of 0, which the scale below has to guard against.
    if (auto packed = hvx_.call<hvx::GetImageSize>(static_cast<std::int32_t>(e.gTxMode.Whole()))) {
        const ModeSize size = SplitImageSize(*packed);
        e.gPicWidth = size.width;
        e.gPicHeight = size.height;
    }
    // This return comes before any engine picture is touched, but the mode and size above are
    // already stored.
    if (e.gToneOn == 1) {
        skipOnError([&] { form_.Picture15.SetFocus(); });
        return false;
    }
    // Either loopback bit is enough to clear the receive picture to black; if the control word
    // can't be read, the picture stays as it is.
    const auto word = controlWord<hvx::SetTxControl>();
    if (word && (*word & (HVX_TX_LOOPBACK_INTERNAL | HVX_TX_LOOPBACK_EXTERNAL)))
        hvx_.call<hvx::FillDIB>(e.hDibRx, 0);
    const gdi::RECT modePicture{0, 0, e.gPicWidth, e.gPicHeight};
    // A picture 128 lines high gives 2.0, one of 256 gives 1.0. A height of 0 keeps the previous
    // scale instead of dividing by zero.
    if (e.gPicHeight != 0)
        e.gTxLineScale = 256.0 / e.gPicHeight;
    // The null source rectangle means the whole source, stretched to the mode's size. This must
    // come before SendPic, so that the transmit picture is complete when sending begins.
    hvx_.call<hvx::DrawDIBbmp>(e.hDibTx, hvx::rect(&modePicture), source, nullptr, HVX_DRAW_MODE);
    // The arguments are the lowest frequency and the span, so the display covers 700 to 2700 Hz.
    hvx_.call<hvx::SetSpecRange>(700, 2000);
    hvx_.call<hvx::SetNotch>(0);
    if (hvx_.call<hvx::SendPic>(static_cast<std::int32_t>(e.gTxMode.Whole())))
        sendRequested_ = true;
    focusWaterfall();
    return true;
}

void EngineControl::Command1_Click()
{
    hvx_.call<hvx::SendStop>();
    hvx_.call<hvx::StopScan>(1);
    hideProgressLines();
    focusWaterfall();
}

void EngineControl::Command7_Click()
{
    // Any transmission is ended before the scan starts. The scan is given gTxMode, the same mode a
    // picture would be sent in.
    hvx_.call<hvx::SendStop>();
    hvx_.call<hvx::StartScan>(static_cast<std::int32_t>(state_.engine.gTxMode.Whole()));
    skipOnError([&] {
        form_.Command7.setBackColor(ColourRxOn);
        form_.Command3.setBackColor(ColourIdle);
    });
    hideProgressLines();
    focusWaterfall();
}

void EngineControl::Command45_Click()
{
    hvx_.call<hvx::ReSync>();
    focusWaterfall();
}

void EngineControl::Command11_Click()
{
    // The fields are peeled off by comparing and subtracting, not by testing bits, so the result
    // depends on the order of both lists: larger values have to come before smaller ones. A word
    // that can't be read counts as 0 and ends in the message below.
    std::int32_t rest = controlWord<hvx::SetRxControl>().value_or(0);
    for (std::int32_t field : {HVX_RX_FILTER_VERY_SHARP, HVX_RX_FILTER_SHARP, HVX_RX_FILTER_BROAD, HVX_RX_DEMOD_HILBERT,
                               HVX_RX_DEMOD_ZERO_CROSSING})
        if (rest >= field)
            rest -= field;
    bool buffered = false;
    for (std::int32_t buffer : {HVX_RX_BUFFER_FILE, HVX_RX_BUFFER_RAM})
        if (rest >= buffer) {
            rest -= buffer;
            buffered = true;
        }
    if (!buffered) {
        state_.engine.gEngineResult =
            forms::MsgBox("Disabled, please select 'buffer to RAM' or 'buffer to File', in settings.", forms::vbOKOnly);
        focusWaterfall();
        return;
    }
    hvx_.call<hvx::CorrectSlant>();
    skipOnError([&] { form_.Picture1.SetFocus(); });
}

// Button 1 sounds the tone for as long as it is held, until Command48_MouseUp; button 2 asks for a
// new frequency, which is used from the next press on.
void EngineControl::Command48_MouseDown(int button, int, float, float)
{
    EngineState& e = state_.engine;
    if (button == 1) {
        e.gToneOn = 1;
        skipOnError([&] {
            form_.Line1.setVisible(false);
            form_.Line2.setVisible(false);
            form_.Command48.setBackColor(ColourTxOn);
            form_.Command3.setBackColor(ColourIdle);
            form_.Command1.setBackColor(ColourIdle);
        });
        // A picture or tone still being sent is stopped first, so the new tone doesn't compete
        // with it.
        hvx_.call<hvx::SendStop>();
        hvx_.call<hvx::SendTone>(forms::roundHalfEven(e.gToneHz.NumberOr0()));
        return;
    }
    if (button != 2)
        return;
    const float x = form_.Width() / 2;
    const float y = form_.Height() / 3;
    const std::string typed =
        forms::InputBox("Type Tone Freq  1-2700", "Set Tone Freq", NumberText(e.gToneHz.NumberOr0()), x, y);
    if (typed.empty())
        return;
    const double hz = LeadingNumber(typed);
    // Both limits are allowed: 1 and 2700 are kept, 0.5 and 2700.5 bring the message and leave the
    // old frequency in place.
    if (hz >= 1 && hz <= 2700) {
        e.gToneHz = hz;
        skipOnError([&] { form_.Command48.setCaption(NumberText(hz)); });
    } else {
        e.gEngineResult = forms::MsgBox("Not a valid value", forms::vbOKOnly);
    }
}

void EngineControl::Command48_MouseUp(int button, int, float, float)
{
    if (button != 1)
        return;
    hvx_.call<hvx::SendStop>();
    skipOnError([&] { form_.Command48.setBackColor(ColourIdle); });
    // Cleared after SendStop, so sendFromPicture accepts a picture again only once the tone has
    // been told to stop.
    state_.engine.gToneOn = 0;
    focusWaterfall();
}

} // namespace pictavo
