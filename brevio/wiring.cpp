// Which handler each event of the window runs, and the guard that ends the program on a failure.

#include "brevio/terminal.h"

#include "platform/forms/dialogs.h"

namespace brevio {

Terminal::Terminal(BrevioMain& form, Engine& engine) : form_(form), engine_(engine) { wireEvents(); }

void Terminal::wireEvents()
{
    BrevioMain& f = form_;
    // Turns a member function into an event closure that goes through guarded. The handler pointer
    // is captured by value because run has long returned when the event fires.
    auto run = [this](void (Terminal::*handler)()) {
        return [this, handler] { guarded([&] { (this->*handler)(); }); };
    };
    using Mouse = void (Terminal::*)(int, int, float, float);
    auto mouse = [this](Mouse handler) {
        return [this, handler](int button, int shift, float x, float y) {
            guarded([&] { (this->*handler)(button, shift, x, y); });
        };
    };

    f.Load = run(&Terminal::Form_Load);
    // The int& argument is left untouched, so this handler never changes what the window passed in
    // it.
    f.Unload = [this](int&) { guarded([this] { Form_Unload(); }); };
    f.Timer.TimerEvent = run(&Terminal::Timer_Timer);

    f.TabStrip.Click = run(&Terminal::TabStrip_Click);
    f.PBPIC.Paint = run(&Terminal::PBPIC_Paint);
    f.PBSPEC.Paint = run(&Terminal::PBSPEC_Paint);
    f.PBWATER.Paint = run(&Terminal::PBWATER_Paint);
    f.PBLEVEL.Paint = run(&Terminal::PBLEVEL_Paint);
    f.PBFQ.Paint = run(&Terminal::PBFQ_Paint);
    f.PBSPEC.MouseDown = mouse(&Terminal::PBSPEC_MouseDown);
    f.PBSPEC.MouseMove = mouse(&Terminal::PBSPEC_MouseMove);
    f.PBWATER.MouseDown = mouse(&Terminal::PBWATER_MouseDown);
    f.PBWATER.MouseMove = mouse(&Terminal::PBWATER_MouseMove);

    f.BRX.Click = run(&Terminal::BRX_Click);
    f.BRESYNC.Click = run(&Terminal::BRESYNC_Click);
    // BCPY and KC run the same handler, as do BPASTE and KP, and BOPEN and KL; a change to one of
    // these handlers reaches both controls.
    f.BCPY.Click = run(&Terminal::KC_Click);
    f.CbRX.Click = run(&Terminal::CbRX_Click);
    f.TB.ButtonClick = [this](forms::ToolbarButton& button) { guarded([&] { TB_ButtonClick(button); }); };

    f.BTX.Click = run(&Terminal::BTX_Click);
    f.BTUNE.Click = run(&Terminal::BTUNE_Click);
    f.BTUNE.MouseDown = mouse(&Terminal::BTUNE_MouseDown);
    f.BPASTE.Click = run(&Terminal::KP_Click);
    f.BOPEN.Click = run(&Terminal::KL_Click);
    f.CbTX.Click = run(&Terminal::CbTX_Click);

    f.KL.Click = run(&Terminal::KL_Click);
    f.KLO.Click = run(&Terminal::KLO_Click);
    f.KE.Click = run(&Terminal::KE_Click);
    f.KC.Click = run(&Terminal::KC_Click);
    f.KP.Click = run(&Terminal::KP_Click);
    f.KV1.Click = run(&Terminal::KV1_Click);
    f.KV2.Click = run(&Terminal::KV2_Click);
    f.KV3.Click = run(&Terminal::KV3_Click);
    f.KS.Click = run(&Terminal::KS_Click);
}

// Once ended_ is set, later events are dropped here, before they can reach the engine.
// forms::Error is caught first because its number goes into the message: number 5 with the text
// Bad reads "Run-time error 5: Bad". An exception not derived from either caught type passes
// through.
void Terminal::guarded(const std::function<void()>& handler)
{
    if (ended_) {
        return;
    }
    try {
        handler();
    } catch (const forms::Error& failure) {
        endAfterFailure("Run-time error " + std::to_string(failure.Number()) + ": " + failure.what());
    } catch (const std::exception& failure) {
        endAfterFailure(failure.what());
    }
}

void Terminal::endAfterFailure(const std::string& message)
{
    // A handler that ran inside the failed one may have reported it already.
    if (ended_) {
        return;
    }
    // The flag is set and the timer stopped before the message box, because events can still
    // arrive while a modal box is open; guarded then turns them away.
    ended_ = true;
    form_.Timer.setEnabled(false);
    forms::MsgBox(message, forms::vbCritical, "Brevio");
    // An id is still 0 here if start-up failed before it was set.
    engine_.releaseAfterFailure({s_.RxDib, s_.TxDib, s_.SyncDib, s_.SpecDib, s_.WaterDib, s_.LevelDib});
    form_.Hide();
    // Leaves the event loop with ended_ set, so main returns 1 whatever exec answers. After a
    // failure during Show, main sees ended() and does not enter the loop at all.
    forms::Application::quit();
}

} // namespace brevio
