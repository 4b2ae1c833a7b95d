#include "halvexcore/audio/sound_devices.h"

#include <portaudio.h>

#include "halvexcore/audio/sound_system.h"

#include <algorithm>
#include <cctype>
#include <regex>

namespace halvex::audio {
namespace {

std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool usable(const SoundDevice& d, bool input) { return (input ? d.inputs : d.outputs) > 0; }

} // namespace

std::string keptName(const std::string& label)
{
    static const std::regex card(R"( \(hw:\d+,(\d+)\)$)");
    return std::regex_replace(label, card, " (device $1)");
}

std::vector<SoundDevice> listSoundDevices(const PortAudioSession& session)
{
    std::vector<SoundDevice> devices;
    if (!session.ok())
        return devices;
    for (int i = 0; i < Pa_GetDeviceCount(); ++i) {
        const PaDeviceInfo* info = Pa_GetDeviceInfo(i);
        const PaHostApiInfo* api = info ? Pa_GetHostApiInfo(info->hostApi) : nullptr;
        if (!api)
            continue;
        devices.push_back({i, api->name, info->name, info->maxInputChannels, info->maxOutputChannels,
                           info->defaultSampleRate, api->type == paJACK, i == Pa_GetDefaultInputDevice(),
                           i == Pa_GetDefaultOutputDevice()});
    }
    return devices;
}

std::optional<SoundDevice> findSoundDevice(const std::vector<SoundDevice>& devices, const std::string& name, bool input)
{
    if (name.empty()) {
        for (const SoundDevice& d : devices)
            if ((input ? d.defaultInput : d.defaultOutput) && usable(d, input))
                return d;
        return std::nullopt;
    }
    for (const SoundDevice& d : devices)
        if (usable(d, input) && (d.label() == name || d.name == name))
            return d;
    for (const SoundDevice& d : devices)
        if (usable(d, input) && keptName(d.label()) == keptName(name))
            return d;
    for (const SoundDevice& d : devices)
        if (usable(d, input) && lower(d.label()).find(lower(name)) != std::string::npos)
            return d;
    return std::nullopt;
}

std::vector<std::string> soundDeviceLabels(bool input)
{
    std::vector<std::string> labels;
    for (const SoundDevice& d : soundSystem().devices())
        if (usable(d, input))
            labels.push_back(d.label());
    return labels;
}

} // namespace halvex::audio
