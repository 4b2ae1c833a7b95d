#pragma once

// The engine's settings dialog: devices or files, sample rate, clock corrections, CW tone and
// speed, how the transmitter is keyed, under the title line set by hvxSetOptionTitle.

#include "halvexcore/keying/keying_settings.h"
#include "platform/forms/forms.h"

#include <optional>

namespace halvex {

class Engine;

class SettingsDialog : public forms::Form {
public:
    explicit SettingsDialog(Engine& engine);

    // Fills the controls from the engine's settings and the devices present.
    void fill();
    bool accepted() const { return accepted_; }

    forms::Label& lblTitle;
    forms::ComboBox& cboInput;
    forms::ComboBox& cboOutput;
    forms::ComboBox& cboRate;
    forms::TextBox& txtRxCorrection;
    forms::TextBox& txtTxCorrection;
    forms::TextBox& txtCwTone;
    forms::TextBox& txtCwWpm;
    forms::ComboBox& cboKeying;
    forms::ComboBox& cboPort;
    forms::ComboBox& cboRig;
    forms::ComboBox& cboRigSpeed;
    forms::TextBox& txtLead;
    forms::TextBox& txtTail;
    forms::CommandButton& cmdTest;
    forms::Label& lblStatus;
    forms::CommandButton& cmdOK;
    forms::CommandButton& cmdCancel;

private:
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdTest_Click();
    void cboKeying_Click();
    void fillKeying(const keying::KeyingSettings& keying);
    void enableKeying();
    // The keying the controls show; empty, with the reason shown, when a value is out of range.
    std::optional<keying::KeyingSettings> keyingFromControls();

    Engine& engine_;
    bool accepted_ = false;
};

// Shows the dialog until the operator closes it; true when the settings were accepted (they are
// then in force and saved).
bool showSettingsDialog(Engine& engine);

} // namespace halvex
