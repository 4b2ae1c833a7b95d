/*
 * Looks up both directions in one listing, then builds a single device for the pair, through JACK
 * or PortAudio as both sides require. The caller gets either a device with an empty problem or no
 * device and the reason.
 */
#include "halvexcore/audio/sound_card.h"

#include "halvexcore/audio/jack_device.h"
#include "halvexcore/audio/portaudio_device.h"
#include "halvexcore/audio/sound_devices.h"

namespace halvex::audio {
namespace {

std::string missing(const std::string& name, bool input)
{
    const std::string purpose = input ? "recording" : "playing";
    return name.empty() ? "No sound card for " + purpose : "No sound device named " + name + " for " + purpose;
}

} // namespace

Opened openSoundCard(const std::string& input, const std::string& output, double rate)
{
    // This session only finds the devices; a device keeps its own while it plays.
    const PortAudioSession session;
    if (!session.ok())
        return {nullptr, "No sound system", true};
    const std::vector<SoundDevice> devices = listSoundDevices(session);
    const std::optional<SoundDevice> in = findSoundDevice(devices, input, true);
    const std::optional<SoundDevice> out = findSoundDevice(devices, output, false);
    // With both missing, the input is the one reported. The last value tells an empty listing from
    // a name that merely was not found.
    if (!in || !out)
        return {nullptr, missing(in ? output : input, !in), devices.empty()};
    if (in->jack != out->jack)
        return {nullptr,
                in->label() + " and " + out->label() + ": recording and playing must both go through JACK or neither"};
    std::unique_ptr<Device> device;
    if (in->jack)
        device = std::make_unique<JackDevice>(*in, *out, rate);
    else
        device = std::make_unique<PortAudioDevice>(*in, *out, rate);
    // The text is copied out before the reset, as the device that gave it is then gone.
    std::string problem = device->failure();
    if (!problem.empty())
        device.reset();
    return {std::move(device), problem};
}

} // namespace halvex::audio
