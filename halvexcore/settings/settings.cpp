#include "halvexcore/settings/settings.h"

#include "platform/forms/atomic_file.h"
#include "platform/forms/text_file.h"

#include <dlfcn.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <system_error>

namespace halvex {
namespace {

template <typename T>
void readNumber(const std::map<std::string, std::string>& values, const char* key, T& target)
{
    if (const auto it = values.find(key); it != values.end())
        if (const std::optional<T> parsed = parseSetting<T>(it->second))
            target = *parsed;
}

void readText(const std::map<std::string, std::string>& values, const char* key, std::string& target)
{
    if (const auto it = values.find(key); it != values.end())
        target = it->second;
}

// Texts are stored on one line each.
std::string oneLine(std::string s)
{
    std::replace(s.begin(), s.end(), '\n', ' ');
    std::replace(s.begin(), s.end(), '\r', ' ');
    return s;
}

} // namespace

Settings clampSettings(Settings s)
{
    s.sampleRate = std::clamp(s.sampleRate, kMinSampleRate, kMaxSampleRate);
    s.rxCorrectionHz = std::clamp(s.rxCorrectionHz, -kMaxCorrectionHz, kMaxCorrectionHz);
    s.txCorrectionHz = std::clamp(s.txCorrectionHz, -kMaxCorrectionHz, kMaxCorrectionHz);
    s.cwToneHz = std::clamp(s.cwToneHz, kMinCwToneHz, kMaxCwToneHz);
    s.cwWpm = std::clamp(s.cwWpm, kMinCwWpm, kMaxCwWpm);
    s.lmsMode = std::clamp(s.lmsMode, 0, 2);
    if (s.fskCall.size() > kMaxFskCallLength)
        s.fskCall.resize(kMaxFskCallLength);
    if (s.rxControl < 0)
        s.rxControl = kDefaultRxControl;
    if (s.txControl < 0)
        s.txControl = 0;
    if (s.tuneControl < 0)
        s.tuneControl = kDefaultTuneControl;
    s.keying = keying::clampKeying(s.keying);
    return s;
}

Settings loadSettings(const std::filesystem::path& file, std::string* problem)
{
    Settings s;
    std::string error;
    const std::optional<std::string> content = forms::ReadWholeFile(file.string(), &error);
    if (!content) {
        std::error_code unknown;
        if (problem && std::filesystem::symlink_status(file, unknown).type() != std::filesystem::file_type::not_found)
            *problem = "The engine's settings are not read: " + error +
                       "; it runs on its default settings and leaves the file as it is";
        return s;
    }
    std::istringstream in(*content);
    std::map<std::string, std::string> values;
    std::string line;
    while (std::getline(in, line)) {
        const auto eq = line.find('=');
        if (eq == std::string::npos || line.starts_with('#'))
            continue;
        values[line.substr(0, eq)] = line.substr(eq + 1);
    }
    readText(values, "input", s.input);
    readText(values, "output", s.output);
    readNumber(values, "sample_rate", s.sampleRate);
    readNumber(values, "rx_correction_hz", s.rxCorrectionHz);
    readNumber(values, "tx_correction_hz", s.txCorrectionHz);
    readNumber(values, "cw_tone_hz", s.cwToneHz);
    readNumber(values, "cw_wpm", s.cwWpm);
    readNumber(values, "rx_control", s.rxControl);
    readNumber(values, "tx_control", s.txControl);
    readNumber(values, "lms_mode", s.lmsMode);
    readNumber(values, "tune_control", s.tuneControl);
    readText(values, "fsk_call", s.fskCall);
    if (const auto it = values.find("ptt"); it != values.end())
        s.keying.method = keying::methodNamed(it->second).value_or(keying::Method::None);
    readText(values, "ptt_port", s.keying.port);
    readNumber(values, "ptt_rig_model", s.keying.rigModel);
    readNumber(values, "ptt_rig_speed", s.keying.rigSpeed);
    readNumber(values, "ptt_lead_ms", s.keying.leadMs);
    readNumber(values, "ptt_tail_ms", s.keying.tailMs);
    return clampSettings(s);
}

bool saveSettings(const std::filesystem::path& file, const Settings& s)
{
    std::ostringstream text;
    text << "# Settings of the SSTV engine\n"
         << "input=" << oneLine(s.input) << '\n'
         << "output=" << oneLine(s.output) << '\n'
         << "sample_rate=" << s.sampleRate << '\n'
         << "rx_correction_hz=" << s.rxCorrectionHz << '\n'
         << "tx_correction_hz=" << s.txCorrectionHz << '\n'
         << "cw_tone_hz=" << s.cwToneHz << '\n'
         << "cw_wpm=" << s.cwWpm << '\n'
         << "rx_control=" << s.rxControl << '\n'
         << "tx_control=" << s.txControl << '\n'
         << "lms_mode=" << s.lmsMode << '\n'
         << "tune_control=" << s.tuneControl << '\n'
         << "fsk_call=" << oneLine(s.fskCall) << '\n'
         << "ptt=" << keying::methodName(s.keying.method) << '\n'
         << "ptt_port=" << oneLine(s.keying.port) << '\n'
         << "ptt_rig_model=" << s.keying.rigModel << '\n'
         << "ptt_rig_speed=" << s.keying.rigSpeed << '\n'
         << "ptt_lead_ms=" << s.keying.leadMs << '\n'
         << "ptt_tail_ms=" << s.keying.tailMs << '\n';
    return forms::WriteFileAtomically(file.string(), text.str());
}

std::filesystem::path settingsFile()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&settingsFile), &info) && info.dli_fname)
        return std::filesystem::absolute(info.dli_fname).parent_path() / "halvexcore.ini";
    return "halvexcore.ini";
}

} // namespace halvex
