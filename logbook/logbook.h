#pragma once

// Headers, QSL and call log on the main window: the automatic header and its switch.

#include "common/app_state.h"
#include "common/hvx_binding.h"
#include "logbook/headers.h"

namespace pictavo {

class Canvas;
class FormCrop;
class FormMain;
class FormSetup;

class Logbook : public Headers {
public:
    Logbook(FormMain& form, FormSetup& setup, FormCrop& crop, AppState& state, common::HvxBinding& hvx,
            Canvas& canvas);

    // With "Use Header Always" ticked, the chosen header strip back onto the canvas, committed,
    // and the canvas into the TX picture.
    void ShowHeaders() override;
    // "Use Header Always" on the setup window.
    void Check27_Click();

    // Handlers not built yet: they do nothing here and are virtual so that a stand-in can take
    // their place.
    virtual void makeheader_Click() {}
    virtual void makeheader16_Click() {}
    virtual void Command8_Click() {}    // "Load Msg" / "Exit  Msg": the message list
    virtual void Command35_Click() {}   // custom 32-line header
    virtual void Command37_Click() {}   // custom 16-line header

private:
    FormMain& form_;
    FormSetup& setup_;
    FormCrop& crop_;
    AppState& state_;
    common::HvxBinding& hvx_;
    Canvas& canvas_;
};

} // namespace pictavo
