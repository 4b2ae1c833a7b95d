#pragma once

#include "halvexcore/audio/buffered_device.h"
#include "halvexcore/audio/sound_devices.h"

#include <atomic>
#include <mutex>
#include <string>

struct _jack_client;
struct _jack_port;

namespace halvex::audio {

// The engine as a client of a JACK server, named "halvexcore", with one port to record from
// ("in") and one to play to ("out"), joined to the first ports of the devices (the server's
// clients) chosen. It runs at the server's rate, and the engine resamples.
//
// PortAudio lists the server's clients but does not stream to them here: the PortAudio Debian
// ships cannot stop a stream whose server has gone away (it waits ten minutes), nor close its
// own client then (it asserts).
class JackDevice : public BufferedDevice {
public:
    static constexpr const char* kClientName = "halvexcore";

    JackDevice(const SoundDevice& input, const SoundDevice& output, double rate);
    ~JackDevice() override;

    std::string failure() const override;
    std::string describe() const override { return description_; }

private:
    struct Callbacks;
    friend struct Callbacks;
    std::string connect(const SoundDevice& device, bool input);

    _jack_client* client_ = nullptr;
    _jack_port* in_ = nullptr;
    _jack_port* out_ = nullptr;
    std::string description_;
    std::string failure_;
    std::atomic<bool> gone_{false};
    mutable std::mutex goneMutex_;
    std::string goneReason_;
};

} // namespace halvex::audio
