#pragma once

#include "halvexcore/audio/device.h"
#include "halvexcore/audio/ring_buffer.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace halvex::audio {

// A sound card through PortAudio. The callbacks only move samples between the card and two
// lock-free rings; the engine's job empties and fills them.
class PortAudioDevice : public Device {
public:
    // Empty names choose the system's default devices. A device that cannot be opened leaves
    // failure() set.
    PortAudioDevice(const std::string& inputName, const std::string& outputName, double rate);
    ~PortAudioDevice() override;

    std::optional<std::size_t> framesDue() override;
    void play(std::span<const float> samples) override;
    void capture(std::span<float> out) override;
    std::size_t outputLatency() const override { return output_.readable(); }
    void discardOutput() override { discard_.store(true, std::memory_order_release); }
    std::string failure() const override;
    std::string describe() const override { return description_; }

    // Names of the devices that can record and that can play, for the settings dialog; empty
    // when there is no sound system.
    static std::vector<std::string> inputNames();
    static std::vector<std::string> outputNames();

    struct Streams;
    struct Output {
        RingBuffer& ring;
        std::atomic<bool>& discard;
    };

private:
    RingBuffer input_;
    RingBuffer output_;
    std::atomic<bool> discard_{false};
    Output outputSide_{output_, discard_};
    std::unique_ptr<Streams> streams_;
    std::string description_;
    std::string failure_;
    bool hasInput_ = false;
    std::size_t prime_;
};

} // namespace halvex::audio
