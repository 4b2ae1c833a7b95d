#pragma once

// The sound devices PortAudio sees, each under its host API, and the device a name from the
// settings or HALVEXCORE_AUDIO stands for. A card's number is not part of its name: a USB sound
// card plugged in again, or found in another order at a start, may come back under another.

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

    // How the settings dialog lists it: "ALSA: USB Audio CODEC: - (hw:1,0)".
    std::string label() const { return hostApi + ": " + name; }
};

// How the settings keep a device: its label with the card's number left out, the card's own name
// and the device on it kept: "ALSA: USB Audio CODEC: - (hw:1,0)" is kept as "ALSA: USB Audio
// CODEC: - (device 0)". Labels without a card number are kept as they are.
std::string keptName(const std::string& label);

std::vector<SoundDevice> listSoundDevices(const PortAudioSession& session);

// An empty name: the default device. Otherwise a device whose label or name is name exactly, else
// whose kept name is name's, else the first whose label holds name, ignoring case. Only devices
// that can record (input) or play are taken.
std::optional<SoundDevice> findSoundDevice(const std::vector<SoundDevice>& devices, const std::string& name,
                                           bool input);

// The labels of the devices that can record (input) or play, for the settings dialog.
std::vector<std::string> soundDeviceLabels(bool input);

} // namespace halvex::audio
