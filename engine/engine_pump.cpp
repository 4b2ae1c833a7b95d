// The 200 ms pump: one engine job per tick, the displays redrawn, and the window kept in step with
// the status word. Sending and receiving are held in the colours of Command3 and Command1.

#include "common/step_guard.h"
#include "engine/engine_control.h"
#include "halvexcore/halvexcore.h"
#include "picture/picture_auto_save.h"
#include "picture/transmit_picture.h"
#include "windows/form_main.h"

namespace pictavo {
namespace {

// Nothing sent or received: the status word holds only the redrawn displays. The end of a reception
// and a waiting report are news of their own, beside what the word otherwise says.
constexpr std::int32_t kStatusIdle = HVX_STATUS_TUNING;
constexpr std::int32_t kNews = HVX_STATUS_RX_ENDED | HVX_STATUS_REPORT;

} // namespace

void EngineControl::Timer1_Timer()
{
    // The call-log lookup of the FSK step lets events run; a tick must not start inside a tick.
    if (pumping_)
        return;
    bool reports = false;
    {
        pumping_ = true;
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{pumping_};
        reports = pumpOnce();
    }
    // Told once the tick is over: the pump goes on while the operator reads.
    if (const std::string notice = autoSave_.takeNotice(); !notice.empty())
        reports_.push_back(notice);
    if (reports || !reports_.empty())
        tellReports();
}

bool EngineControl::pumpOnce()
{
    EngineState& e = state_.engine;
    if (e.gTxModeChanged == 1) {
        e.gTxModeChanged = 0;
        skipOnError([&] {
            if (auto name = hvx_.call<hvx::GetModeName>(static_cast<std::int32_t>(state_.engine.gTxMode.Whole())))
                form_.Combo2.setText(EngineText(EngineString(*name)));
        });
    }
    const std::int32_t status = hvx_.call<hvx::DoJob>(1).value_or(0);
    const bool idle = (status & ~kNews) == kStatusIdle;
    drawDisplays();

    if (status & HVX_STATUS_FSKID)
        showFskId();
    if (status & HVX_STATUS_SENDING)
        followSending();
    if (idle)
        followIdle();
    // The reception that ended is kept before a new one clears the picture.
    if (form_.receiving() && (idle || (status & HVX_STATUS_RX_ENDED)))
        endReception();
    if (status & HVX_STATUS_RX_STARTED)
        followReceptionStart();
    if (form_.transmitting() && idle)
        endTransmission();
    // The engine has answered the last transmit request one way or the other.
    if ((status & HVX_STATUS_SENDING) || idle)
        sendRequested_ = false;
    return (status & HVX_STATUS_REPORT) != 0;
}

void EngineControl::drawDisplays()
{
    const EngineState& e = state_.engine;
    const int large = state_.engine.gLargeRxView;
    const gdi::RECT received = e.rxPictureArea();
    skipOnError([&] {
        if (large == 0) {
            const HvxRect* whole = nullptr;
            hvx_.call<hvx::DrawDIBwnd>(form_.Picture15.hWnd(), whole, e.hDibLevel, whole, HVX_DRAW_MODE);
            hvx_.call<hvx::DrawDIBwnd>(form_.Picture17.hWnd(), whole, e.hDibWaterfall, whole, HVX_DRAW_MODE);
            hvx_.call<hvx::DrawDIBwnd>(form_.Picture16.hWnd(), whole, e.hDibSpectrum, whole, HVX_DRAW_MODE);
            hvx_.call<hvx::DrawDIBdc>(static_cast<std::int32_t>(form_.Picture18.hDC()), hvx::rect(&kRxBox), e.hDibRx,
                                      hvx::rect(&received), HVX_DRAW_MODE);
            form_.Picture18.Refresh();
        } else if (large == 1) {
            const auto dc = static_cast<std::int32_t>(form_.Picture20.hDC());
            hvx_.call<hvx::DrawDIBdc>(dc, hvx::rect(&kLargeRxBox), e.hDibRx, hvx::rect(&received), HVX_DRAW_MODE);
            // The spectrum's corner takes the same source rectangle, as it always has.
            hvx_.call<hvx::DrawDIBdc>(dc, hvx::rect(&kLargeSpectrumBox), e.hDibSpectrum, hvx::rect(&received),
                                      HVX_DRAW_MODE);
            form_.Picture20.Refresh();
        }
    });
}

void EngineControl::showFskId()
{
    skipOnError([&] {
        if (auto id = hvx_.call<hvx::GetFSKID>())
            form_.Label56.setCaption(EngineText(EngineString(*id)));
    });
    // Asked a second time, as the call box has always been filled; its change runs the lookup.
    skipOnError([&] {
        if (auto id = hvx_.call<hvx::GetFSKID>())
            form_.Text3.setText(EngineText(EngineString(*id)));
    });
}

void EngineControl::followSending()
{
    skipOnError([&] {
        form_.Line1.setVisible(true);
        form_.Line2.setVisible(true);
    });
    const double scale = state_.engine.gTxLineScale;
    skipOnError([&] {
        if (auto played = hvx_.call<hvx::GetPos>(2))
            form_.Line1.setY2(static_cast<float>(*played * scale));
    });
    skipOnError([&] {
        if (auto generated = hvx_.call<hvx::GetPos>(1))
            form_.Line2.setY2(static_cast<float>(*generated * scale));
    });
    skipOnError([&] {
        form_.Combo2.setEnabled(false);
        form_.Check7.setEnabled(false);
        form_.Command7.setBackColor(ColourIdle);
        form_.Command1.setBackColor(ColourIdle);
        form_.Command3.setBackColor(ColourTxOn);
        for (forms::Line* line : {&form_.Line1, &form_.Line2}) {
            line->setX1(2);
            line->setX2(2);
        }
    });
}

void EngineControl::hideProgressLines()
{
    skipOnError([&] {
        for (forms::Line* line : {&form_.Line1, &form_.Line2}) {
            line->setY2(0);
            line->setVisible(false);
        }
    });
}

void EngineControl::followIdle()
{
    if (form_.Command3.BackColor() == ColourIdle)
        hideProgressLines();
    skipOnError([&] {
        form_.Check7.setEnabled(true);
        if (form_.Check7.Value() == 0)
            form_.Combo2.setEnabled(true);
        form_.Command7.setBackColor(ColourIdle);
    });
}

void EngineControl::followReceptionStart()
{
    EngineState& e = state_.engine;
    hvx_.call<hvx::FillDIB>(e.hDibRx, 0);
    skipOnError([&] { form_.Label56.setCaption(""); });
    skipOnError([&] {
        if (!form_.transmitting())
            form_.Command1.setBackColor(ColourRxOn);
    });
    if (auto mode = hvx_.call<hvx::GetMode>(0)) {
        e.gRxMode = *mode;
        GetModeImageSize();
        e.rxPicWidth = e.gPicWidth;
        e.rxPicHeight = e.gPicHeight;
    }
    skipOnError([&] {
        if (auto name = hvx_.call<hvx::GetModeName>(static_cast<std::int32_t>(e.gRxMode.Whole())))
            form_.Label37.setCaption(EngineText(EngineString(*name)));
    });
    skipOnError([&] {
        if (form_.Check7.Value() == 1) {
            form_.Combo2.setText(form_.Label37.Caption());
            e.gTxMode = e.gRxMode;
        }
    });
    hvx_.call<hvx::FillDIB>(e.hDibRx, 0);
    skipOnError([&] { form_.Text11.setText(form_.Label37.Caption()); });
}

void EngineControl::endTransmission()
{
    skipOnError([&] { form_.Command3.setBackColor(ColourIdle); });
    hideProgressLines();
    picture_.Command12_Click();
}

void EngineControl::endReception()
{
    EngineState& e = state_.engine;
    skipOnError([&] {
        form_.Command1.setBackColor(ColourIdle);
        form_.Command7.setBackColor(ColourIdle);
    });
    if (form_.Check11.Value() == 1) {
        hvx_.call<hvx::SetSpecRange>(0, 3000);
        hvx_.call<hvx::SetNotch>(state_.engine.gNotchHz);
    }
    const std::optional<std::int32_t> lines = hvx_.call<hvx::GetPos>(0);
    if (!lines || !(*lines > e.rxPicHeight / 2.0))
        return;
    skipOnError([&] {
        form_.Image19.setPicture(form_.Image18.Picture());
        form_.Image18.setPicture(form_.Image17.Picture());
        form_.Image17.setPicture(form_.Image12.Picture());
    });
    skipOnError([&] {
        const gdi::RECT received = e.rxPictureArea();
        hvx_.call<hvx::DrawDIBdc>(static_cast<std::int32_t>(form_.Picture19.hDC()), hvx::rect(&kRxBox), e.hDibRx,
                                  hvx::rect(&received), HVX_DRAW_MODE);
        form_.Image12.setPicture(form_.Picture19.Image());
    });
    if (form_.Check8.Value() == 1)
        autoSaveReceivedPicture();
}

} // namespace pictavo
