#include "halvexcore/settings/settings_dialog.h"

#include "halvexcore/audio/sound_devices.h"
#include "halvexcore/instance.h"
#include "halvexcore/keying/rig_models.h"
#include "halvexcore/keying/serial_ports.h"
#include "halvexcore/version.h"

#include <cmath>
#include <optional>
#include <sstream>

namespace halvex {
namespace {

using forms::Kind;

constexpr const char* kDefaultDevice = "default";
constexpr int kRates[] = {8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000};

// The keying list, in the order of its positions.
struct KeyingChoice {
    keying::Method method;
    const char* caption;
};
constexpr KeyingChoice kKeyings[] = {
    {keying::Method::None, "None (the radio's VOX)"},
    {keying::Method::Rts, "Serial port RTS"},
    {keying::Method::Dtr, "Serial port DTR"},
    {keying::Method::RtsDtr, "Serial port RTS and DTR"},
    {keying::Method::Cat, "CAT (Hamlib)"},
    {keying::Method::Rigctld, "CAT through rigctld"},
};

const forms::FormLayout& dialogLayout()
{
    static const forms::FormLayout layout = {
        "SettingsDialog",
        "Halvex Engine Settings",
        {{"ClientWidth", 6300}, {"ClientHeight", 7500}, {"ScaleMode", 3}, {"BorderStyle", 3}, {"StartUpPosition", 2}},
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
            {Kind::Label, "lblKeying", -1, "SettingsDialog", 8, 258, 110, 20, "Keying (PTT)"},
            {Kind::ComboBox, "cboKeying", -1, "SettingsDialog", 120, 254, 292, 24, "", {{"Style", 2}}},
            {Kind::Label, "lblPort", -1, "SettingsDialog", 8, 288, 110, 20, "Port"},
            {Kind::ComboBox, "cboPort", -1, "SettingsDialog", 120, 284, 292, 24, ""},
            {Kind::Label, "lblRig", -1, "SettingsDialog", 8, 318, 110, 20, "Rig"},
            {Kind::ComboBox, "cboRig", -1, "SettingsDialog", 120, 314, 292, 24, "", {{"Style", 2}}},
            {Kind::Label, "lblRigSpeed", -1, "SettingsDialog", 8, 348, 110, 20, "Speed (baud)"},
            {Kind::ComboBox, "cboRigSpeed", -1, "SettingsDialog", 120, 344, 100, 24, "", {{"Style", 2}}},
            {Kind::Label, "lblLead", -1, "SettingsDialog", 8, 378, 210, 20, "Delay before the first tone (ms)"},
            {Kind::TextBox, "txtLead", -1, "SettingsDialog", 220, 374, 60, 22, ""},
            {Kind::Label, "lblTail", -1, "SettingsDialog", 8, 406, 210, 20, "Delay after the last tone (ms)"},
            {Kind::TextBox, "txtTail", -1, "SettingsDialog", 220, 402, 60, 22, ""},
            {Kind::CommandButton, "cmdTest", -1, "SettingsDialog", 326, 388, 86, 26, "Test"},
            // Two lines: why a device cannot be used takes room.
            {Kind::Label, "lblStatus", -1, "SettingsDialog", 8, 436, 404, 36, ""},
            {Kind::CommandButton, "cmdOK", -1, "SettingsDialog", 230, 476, 86, 26, "OK"},
            {Kind::CommandButton, "cmdCancel", -1, "SettingsDialog", 326, 476, 86, 26, "Cancel"},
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
    // The device kept is shown as it is listed now, under whatever card number it has.
    std::string shown = current.empty() ? kDefaultDevice : current;
    for (const std::string& name : names) {
        combo.AddItem(name);
        if (audio::keptName(name) == audio::keptName(current))
            shown = name;
    }
    combo.setText(shown);
}

// A sound card is kept by its name, without the number the system gave it this time.
std::string deviceSetting(const std::string& text)
{
    if (text == kDefaultDevice)
        return {};
    return text.starts_with("file:") ? text : audio::keptName(text);
}

keying::Method methodAt(int index)
{
    return index >= 0 && index < static_cast<int>(std::size(kKeyings)) ? kKeyings[index].method : keying::Method::None;
}

bool isSerial(keying::Method m)
{
    return m == keying::Method::Rts || m == keying::Method::Dtr || m == keying::Method::RtsDtr;
}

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
      cboKeying(control<forms::ComboBox>("cboKeying")),
      cboPort(control<forms::ComboBox>("cboPort")),
      cboRig(control<forms::ComboBox>("cboRig")),
      cboRigSpeed(control<forms::ComboBox>("cboRigSpeed")),
      txtLead(control<forms::TextBox>("txtLead")),
      txtTail(control<forms::TextBox>("txtTail")),
      cmdTest(control<forms::CommandButton>("cmdTest")),
      lblStatus(control<forms::Label>("lblStatus")),
      cmdOK(control<forms::CommandButton>("cmdOK")),
      cmdCancel(control<forms::CommandButton>("cmdCancel")),
      engine_(engine)
{
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdTest.Click = [this] { cmdTest_Click(); };
    cboKeying.Click = [this] { cboKeying_Click(); };
}

void SettingsDialog::fill()
{
    const Settings& s = engine_.settings();
    // A program that sets no title line still shows whose settings these are.
    lblTitle.setCaption(engine_.optionTitle().empty() ? std::string("Halvex Engine VER: ") + kVersion
                                                      : engine_.optionTitle());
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
    fillKeying(s.keying);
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
    const std::optional<keying::KeyingSettings> k = keyingFromControls();
    if (!k)
        return;
    s.cwToneHz = *tone;
    s.cwWpm = *wpm;
    s.keying = *k;
    engine_.applySettings(s);
    engine_.saveSettings();
    accepted_ = true;
    Hide();
}

void SettingsDialog::fillKeying(const keying::KeyingSettings& k)
{
    cboKeying.Clear();
    for (const KeyingChoice& c : kKeyings) {
        cboKeying.AddItem(c.caption);
        if (c.method == k.method)
            cboKeying.setListIndex(cboKeying.NewIndex());
    }
    cboPort.Clear();
    for (const std::string& port : keying::serialPorts())
        cboPort.AddItem(port);
    cboPort.setText(k.port);
    cboRig.Clear();
    for (const keying::RigModel& m : keying::rigModels()) {
        cboRig.AddItem(m.label());
        if (m.number == k.rigModel)
            cboRig.setListIndex(cboRig.NewIndex());
    }
    cboRigSpeed.Clear();
    for (int speed : keying::kRigSpeeds) {
        cboRigSpeed.AddItem(std::to_string(speed));
        if (speed == k.rigSpeed)
            cboRigSpeed.setListIndex(cboRigSpeed.NewIndex());
    }
    txtLead.setText(std::to_string(k.leadMs));
    txtTail.setText(std::to_string(k.tailMs));
    enableKeying();
}

// Only what the chosen way of keying uses can be set.
void SettingsDialog::enableKeying()
{
    const keying::Method m = methodAt(cboKeying.ListIndex());
    const bool keyed = m != keying::Method::None;
    cboPort.setEnabled(keyed);
    cboRig.setEnabled(m == keying::Method::Cat);
    cboRigSpeed.setEnabled(m == keying::Method::Cat);
    txtLead.setEnabled(keyed);
    txtTail.setEnabled(keyed);
    cmdTest.setEnabled(keyed);
}

void SettingsDialog::cboKeying_Click()
{
    // rigctld is reached at host:port, a rig or a keying line through a serial port.
    const keying::Method m = methodAt(cboKeying.ListIndex());
    const bool address = cboPort.Text().find(':') != std::string::npos;
    if (m == keying::Method::Rigctld && !address)
        cboPort.setText(keying::kDefaultRigctld);
    else if (m != keying::Method::Rigctld && m != keying::Method::None && address)
        cboPort.setText(cboPort.ListCount() > 0 ? cboPort.List(0) : "");
    enableKeying();
}

std::optional<keying::KeyingSettings> SettingsDialog::keyingFromControls()
{
    keying::KeyingSettings k;
    k.method = methodAt(cboKeying.ListIndex());
    k.port = cboPort.Text();
    const auto lead = parseSetting<int>(txtLead.Text());
    const auto tail = parseSetting<int>(txtTail.Text());
    if (!lead || *lead < 0 || *lead > keying::kMaxKeyingDelayMs || !tail || *tail < 0 ||
        *tail > keying::kMaxKeyingDelayMs) {
        lblStatus.setCaption("The delays of keying are from 0 to 2000 ms");
        return std::nullopt;
    }
    k.leadMs = *lead;
    k.tailMs = *tail;
    if (const int model = keying::rigModelNumber(cboRig.Text()); model > 0)
        k.rigModel = model;
    if (const auto speed = parseSetting<int>(cboRigSpeed.Text()))
        k.rigSpeed = *speed;
    if (k.method != keying::Method::None && k.port.empty() && (isSerial(k.method) || k.rigModel != 1)) {
        lblStatus.setCaption("Choose the port the radio is keyed through");
        return std::nullopt;
    }
    return k;
}

void SettingsDialog::cmdTest_Click()
{
    if (const std::optional<keying::KeyingSettings> k = keyingFromControls())
        lblStatus.setCaption(engine_.testKeying(*k));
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
