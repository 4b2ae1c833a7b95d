#pragma once

// Where the engine's audio goes to and comes from. All calls come from the engine's thread
// inside the job; a device with its own hardware clock says how many frames have come due.

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace halvex::audio {

class Device {
public:
    virtual ~Device() = default;

    // Frames of input that have arrived since the last job, for a device that runs on its own
    // clock; empty when the engine's clock decides.
    virtual std::optional<std::size_t> framesDue() { return std::nullopt; }

    // Samples sent: the transmission only, without the silence between sends.
    virtual void play(std::span<const float> samples) = 0;
    // Fills out with what was received; silence where there is nothing.
    virtual void capture(std::span<float> out) = 0;

    // Frames handed to play() that have not been heard yet.
    virtual std::size_t outputLatency() const { return 0; }
    // Drops those frames: a stopped transmission stops at once, not after the buffered audio.
    virtual void discardOutput() {}

    // Whether sound has moved since it was opened: a stream can open on a sound system that is not
    // yet back and then deliver nothing.
    virtual bool delivering() const { return true; }

    // A failure that makes the device useless (a lost sound card, an unreadable file); empty
    // while it works.
    virtual std::string failure() const { return {}; }
    virtual std::string describe() const = 0;
};

// A device that was asked for, or the reason there is none.
struct Opened {
    std::unique_ptr<Device> device;
    std::string problem;        // why the choice could not be used; empty when it was
    bool noSoundDevice = false; // the machine has no sound device at all
};

} // namespace halvex::audio
