#pragma once

// A sound card or server: its callbacks fill the input buffer and empty the output buffer, the
// engine's job works on their other side. A direction the device does not have stays empty:
// without an input, the engine's own clock decides how much is due.

#include "halvexcore/audio/device.h"
#include "halvexcore/audio/stream_buffers.h"

#include <algorithm>
#include <memory>

namespace halvex::audio {

// A stream silent this long is taken as lost: longer than any stall of a working sound system.
constexpr int kStallSeconds = 3;

class BufferedDevice : public Device {
public:
    std::optional<std::size_t> framesDue() override
    {
        return input_ ? std::optional<std::size_t>(input_->framesDue()) : std::nullopt;
    }
    void play(std::span<const float> samples) override
    {
        if (output_)
            output_->play(samples);
    }
    void capture(std::span<float> out) override
    {
        if (input_)
            input_->read(out);
        else
            std::fill(out.begin(), out.end(), 0.0f);
    }
    std::size_t outputLatency() const override { return output_ ? output_->latency() : 0; }
    void discardOutput() override
    {
        if (output_)
            output_->discard();
    }
    bool delivering() const override
    {
        return (!input_ || input_->everCalled()) && (!output_ || output_->everCalled());
    }

protected:
    // What failure() says of a stream whose callbacks have stopped coming for kStallSeconds:
    // "ALSA: USB Audio CODEC: the sound card stopped (no sound for 3 seconds)", naming what
    // stopped; empty while they come.
    std::string stalled(const std::string& what) const;

    std::unique_ptr<InputBuffer> input_;
    std::unique_ptr<OutputBuffer> output_;
};

// "ALSA: USB Audio CODEC", or "JACK Audio Connection Kit: system at 48000 Hz, resampled to
// 11025 Hz": what a direction runs on.
std::string describeDirection(const std::string& label, double deviceRate, double engineRate);
// Both directions, once when they are the same.
std::string describeDirections(const std::string& input, const std::string& output);

} // namespace halvex::audio
