#pragma once

// The sound devices PortAudio sees, each under its host API, and the device a name from the
// settings or HALVEXCORE_AUDIO stands for.

#include "halvexcore/audio/portaudio_session.h"

#include <optional>
#include <string>
#include <vector>

namespace halvex::audio {

struct SoundDevice {
    int index = -1;      // PortAudio's number, good for the session that listed it
    std::string hostApi; // "ALSA", "JACK Audio Connection Kit" ...
    std::string name;    // for JACK, the name of a client of the server
    int inputs = 0;
    int outputs = 0;
    double defaultRate = 0.0;
    bool jack = false; // a client of a JACK server
    bool defaultInput = false;
    bool defaultOutput = false;

    // How the settings dialog lists it and the settings keep it: "ALSA: USB Audio CODEC".
    std::string label() const { return hostApi + ": " + name; }
};

std::vector<SoundDevice> listSoundDevices(const PortAudioSession& session);

// An empty name: the default device. Otherwise a device whose label or name is name exactly,
// else the first whose label holds name, ignoring case. Only devices that can record (input) or
// play are taken.
std::optional<SoundDevice> findSoundDevice(const std::vector<SoundDevice>& devices, const std::string& name,
                                           bool input);

// The labels of the devices that can record (input) or play, for the settings dialog.
std::vector<std::string> soundDeviceLabels(bool input);

} // namespace halvex::audio
