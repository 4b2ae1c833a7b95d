#include "halvexcore/settings/settings_dialog.h"

#include "halvexcore/audio/sound_devices.h"
#include "halvexcore/instance.h"

#include <cmath>
#include <optional>
#include <sstream>

namespace halvex {
namespace {

using forms::Kind;

constexpr const char* kDefaultDevice = "default";
constexpr int kRates[] = {8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000};

const forms::FormLayout& dialogLayout()
{
    static const forms::FormLayout layout = {
        "SettingsDialog",
        "Halvex Engine Settings",
        {{"ClientWidth", 6300}, {"ClientHeight", 4830}, {"ScaleMode", 3}, {"BorderStyle", 3}, {"StartUpPosition", 2}},
        {
            {Kind::Label, "lblTitle", -1, "SettingsDialog", 8, 8, 404, 32, ""},
            {Kind::Label, "lblInput", -1, "SettingsDialog", 8, 50, 110, 20, "Sound input"},
            {Kind::ComboBox, "cboInput", -1, "SettingsDialog", 120, 46, 292, 24, ""},
            {Kind::Label, "lblOutput", -1, "SettingsDialog", 8, 80, 110, 20, "Sound output"},
            {Kind::ComboBox, "cboOutput", -1, "SettingsDialog", 120, 76, 292, 24, ""},
            {Kind::Label, "lblRate", -1, "SettingsDialog", 8, 110, 110, 20, "Sample rate (Hz)"},
            {Kind::ComboBox, "cboRate", -1, "SettingsDialog", 120, 106, 100, 24, "", {{"Style", 2}}},
            {Kind::Label, "lblRxCorrection", -1, "SettingsDialog", 8, 140, 170, 20, "RX clock correction (Hz)"},
            {Kind::TextBox, "txtRxCorrection", -1, "SettingsDialog", 180, 136, 80, 22, ""},
            {Kind::Label, "lblTxCorrection", -1, "SettingsDialog", 8, 168, 170, 20, "TX clock correction (Hz)"},
            {Kind::TextBox, "txtTxCorrection", -1, "SettingsDialog", 180, 164, 80, 22, ""},
            {Kind::Label, "lblCwTone", -1, "SettingsDialog", 8, 196, 170, 20, "CW ID tone (Hz)"},
            {Kind::TextBox, "txtCwTone", -1, "SettingsDialog", 180, 192, 80, 22, ""},
            {Kind::Label, "lblCwWpm", -1, "SettingsDialog", 8, 224, 170, 20, "CW ID speed (words per minute)"},
            {Kind::TextBox, "txtCwWpm", -1, "SettingsDialog", 180, 220, 80, 22, ""},
            // Two lines: why a device cannot be used takes room.
            {Kind::Label, "lblStatus", -1, "SettingsDialog", 8, 248, 404, 36, ""},
            {Kind::CommandButton, "cmdOK", -1, "SettingsDialog", 230, 288, 86, 26, "OK"},
            {Kind::CommandButton, "cmdCancel", -1, "SettingsDialog", 326, 288, 86, 26, "Cancel"},
        },
    };
    return layout;
}

std::string shown(double value)
{
    std::ostringstream s;
    s << value;
    return s.str();
}

void fillDevices(forms::ComboBox& combo, const std::vector<std::string>& names, const std::string& current)
{
    combo.Clear();
    combo.AddItem(kDefaultDevice);
    combo.AddItem("loopback");
    for (const std::string& name : names)
        combo.AddItem(name);
    combo.setText(current.empty() ? kDefaultDevice : current);
}

std::string deviceSetting(const std::string& text) { return text == kDefaultDevice ? std::string() : text; }

} // namespace

SettingsDialog::SettingsDialog(Engine& engine)
    : Form(dialogLayout()),
      lblTitle(control<forms::Label>("lblTitle")),
      cboInput(control<forms::ComboBox>("cboInput")),
      cboOutput(control<forms::ComboBox>("cboOutput")),
      cboRate(control<forms::ComboBox>("cboRate")),
      txtRxCorrection(control<forms::TextBox>("txtRxCorrection")),
      txtTxCorrection(control<forms::TextBox>("txtTxCorrection")),
      txtCwTone(control<forms::TextBox>("txtCwTone")),
      txtCwWpm(control<forms::TextBox>("txtCwWpm")),
      lblStatus(control<forms::Label>("lblStatus")),
      cmdOK(control<forms::CommandButton>("cmdOK")),
      cmdCancel(control<forms::CommandButton>("cmdCancel")),
      engine_(engine)
{
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

void SettingsDialog::fill()
{
    const Settings& s = engine_.settings();
    lblTitle.setCaption(engine_.optionTitle());
    fillDevices(cboInput, audio::soundDeviceLabels(true), s.input);
    fillDevices(cboOutput, audio::soundDeviceLabels(false), s.output);
    cboRate.Clear();
    for (int rate : kRates) {
        cboRate.AddItem(std::to_string(rate));
        if (rate == s.sampleRate)
            cboRate.setListIndex(cboRate.NewIndex());
    }
    txtRxCorrection.setText(shown(s.rxCorrectionHz));
    txtTxCorrection.setText(shown(s.txCorrectionHz));
    txtCwTone.setText(shown(s.cwToneHz));
    txtCwWpm.setText(std::to_string(s.cwWpm));
    // A device that failed shows why; otherwise what is in use.
    lblStatus.setCaption(engine_.audioProblem().empty() ? "In use: " + engine_.audioDescription()
                                                        : engine_.audioProblem());
}

void SettingsDialog::cmdOK_Click()
{
    Settings s = engine_.settings();
    const auto rx = parseSetting<double>(txtRxCorrection.Text());
    const auto tx = parseSetting<double>(txtTxCorrection.Text());
    const auto tone = parseSetting<double>(txtCwTone.Text());
    const auto wpm = parseSetting<int>(txtCwWpm.Text());
    const auto rate = parseSetting<int>(cboRate.Text());
    if (!rx || std::abs(*rx) > kMaxCorrectionHz || !tx || std::abs(*tx) > kMaxCorrectionHz) {
        lblStatus.setCaption("Clock corrections are from -500 to 500 Hz");
        return;
    }
    if (!tone || *tone < kMinCwToneHz || *tone > kMaxCwToneHz || !wpm || *wpm < kMinCwWpm || *wpm > kMaxCwWpm) {
        lblStatus.setCaption("CW ID tone from 300 to 2700 Hz, speed from 5 to 40 words per minute");
        return;
    }
    s.input = deviceSetting(cboInput.Text());
    s.output = deviceSetting(cboOutput.Text());
    if (rate)
        s.sampleRate = *rate;
    s.rxCorrectionHz = *rx;
    s.txCorrectionHz = *tx;
    s.cwToneHz = *tone;
    s.cwWpm = *wpm;
    engine_.applySettings(s);
    engine_.saveSettings();
    accepted_ = true;
    Hide();
}

void SettingsDialog::cmdCancel_Click()
{
    accepted_ = false;
    Hide();
}

bool showSettingsDialog(Engine& engine)
{
    SettingsDialog dialog(engine);
    forms::Load(dialog);
    dialog.fill();
    dialog.Show(forms::vbModal);
    const bool accepted = dialog.accepted();
    forms::Unload(dialog);
    return accepted;
}

} // namespace halvex
