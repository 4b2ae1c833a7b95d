#pragma once

// The machine's sound devices as the engine sees them: listed afresh on each look (a card plugged
// in since shows up), and opened by the names the settings keep. Tests put a stand-in of their own
// in place of the machine's PortAudio and JACK.

#include "halvexcore/audio/device.h"
#include "halvexcore/audio/sound_devices.h"

#include <string>
#include <vector>

namespace halvex::audio {

class SoundSystem {
public:
    virtual ~SoundSystem() = default;
    virtual std::vector<SoundDevice> devices() = 0;
    // The devices named for recording and playing (empty: the default ones); a device that cannot
    // be found or opened leaves a problem.
    virtual Opened open(const std::string& input, const std::string& output, double rate) = 0;
};

SoundSystem& soundSystem();
// A stand-in until called again with nullptr.
void useSoundSystem(SoundSystem* system);

// Whether the devices named for recording and playing are there.
bool soundDevicesPresent(const std::string& input, const std::string& output);

} // namespace halvex::audio
