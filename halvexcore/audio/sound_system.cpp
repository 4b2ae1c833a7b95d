// The machine's sound system: PortAudio's listing, JACK's and PortAudio's devices.

#include "halvexcore/audio/sound_system.h"

#include "halvexcore/audio/sound_card.h"

namespace halvex::audio {
namespace {

// Keeps no state between calls: a listing and an opening each start a PortAudio session of their
// own.
class MachineSoundSystem : public SoundSystem {
public:
    std::vector<SoundDevice> devices() override
    {
        // Must live until the listing is done; the returned records hold their own copies of the
        // names.
        const PortAudioSession session;
        return listSoundDevices(session);
    }
    Opened open(const std::string& input, const std::string& output, double rate) override
    {
        return openSoundCard(input, output, rate);
    }
};

// Returns a reference so that useSoundSystem() can assign through it. The pointer does not own its
// target, which must outlive its use here.
SoundSystem*& standIn()
{
    static SoundSystem* system = nullptr;
    return system;
}

} // namespace

SoundSystem& soundSystem()
{
    static MachineSoundSystem machine;
    return standIn() ? *standIn() : machine;
}

void useSoundSystem(SoundSystem* system) { standIn() = system; }

bool soundDevicesPresent(const std::string& input, const std::string& output)
{
    // One listing answers for both directions.
    const std::vector<SoundDevice> devices = soundSystem().devices();
    return findSoundDevice(devices, input, true) && findSoundDevice(devices, output, false);
}

} // namespace halvex::audio
