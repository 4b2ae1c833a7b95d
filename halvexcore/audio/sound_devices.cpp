/*
 * Copies PortAudio's device table into SoundDevice records and matches names against them. Each
 * match must pass usable(), so a device that only plays is not returned for recording.
 * findSoundDevice() goes from strict to loose, one whole pass over the list at a time, and
 * keptName() lets a stored name outlive a change of card number.
 */
#include "halvexcore/audio/sound_devices.h"

#include <portaudio.h>

#include "halvexcore/audio/sound_system.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace halvex::audio {
namespace {

std::string lower(std::string s)
{
    // Taking unsigned char keeps bytes above 127 from reaching std::tolower as negative values,
    // for which it is undefined.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool usable(const SoundDevice& d, bool input) { return (input ? d.inputs : d.outputs) > 0; }

bool allDigits(std::string_view s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

} // namespace

// The card's number in " (hw:CARD,DEVICE)" changes when it is plugged in again; the device does not.
std::string keptName(const std::string& label)
{
    constexpr std::string_view kOpen = " (hw:";
    const std::size_t open = label.rfind(kOpen);
    // An empty label stops at the npos test, before back() is called on it.
    if (open == std::string::npos || label.back() != ')')
        return label;
    const std::string_view inside =
        std::string_view(label).substr(open + kOpen.size(), label.size() - open - kOpen.size() - 1);
    const std::size_t comma = inside.find(',');
    // Only a purely numeric pair is rewritten: "(hw:1,0)" has "1,0" inside and becomes "(device
    // 0)", while "(hw:Card,0)" stays as it is.
    if (comma == std::string_view::npos || !allDigits(inside.substr(0, comma)) || !allDigits(inside.substr(comma + 1)))
        return label;
    return label.substr(0, open) + " (device " + std::string(inside.substr(comma + 1)) + ")";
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
        // A default device without channels in this direction yields nothing; no other device is
        // chosen instead.
        for (const SoundDevice& d : devices)
            if ((input ? d.defaultInput : d.defaultOutput) && usable(d, input))
                return d;
        return std::nullopt;
    }
    for (const SoundDevice& d : devices)
        if (usable(d, input) && (d.label() == name || d.name == name))
            return d;
    // Both sides are reduced, so a stored "(device 0)" or "(hw:1,0)" finds the card now at
    // "(hw:2,0)". Of two like cards the first listed wins.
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
