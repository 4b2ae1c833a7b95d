#pragma once

#include "halvexcore/audio/buffered_device.h"
#include "halvexcore/audio/portaudio_session.h"
#include "halvexcore/audio/sound_devices.h"

#include <string>

namespace halvex::audio {

// A sound card through PortAudio (not through its JACK host API: see JackDevice). A card that
// refuses the engine's rate runs at its own, and the engine resamples. A card that cannot be
// opened leaves failure() set.
class PortAudioDevice : public BufferedDevice {
public:
    PortAudioDevice(const SoundDevice& input, const SoundDevice& output, double rate);
    ~PortAudioDevice() override;

    std::string failure() const override;
    std::string describe() const override { return description_; }

private:
    struct Streams;
    std::string openStream(const SoundDevice& device, bool input, double rate);

    PortAudioSession session_;
    std::unique_ptr<Streams> streams_;
    std::string description_;
    std::string failure_;
};

} // namespace halvex::audio
