#include "halvexcore/audio/portaudio_device.h"

#include <portaudio.h>

namespace halvex::audio {
namespace {

int inputCallback(const void* in, void*, unsigned long frames, const PaStreamCallbackTimeInfo*, PaStreamCallbackFlags,
                  void* user)
{
    static_cast<InputBuffer*>(user)->write({static_cast<const float*>(in), frames});
    return paContinue;
}

int outputCallback(const void*, void* out, unsigned long frames, const PaStreamCallbackTimeInfo*, PaStreamCallbackFlags,
                   void* user)
{
    static_cast<OutputBuffer*>(user)->fill({static_cast<float*>(out), frames});
    return paContinue;
}

} // namespace

struct PortAudioDevice::Streams {
    PaStream* in = nullptr;
    PaStream* out = nullptr;
    ~Streams()
    {
        for (PaStream* s : {in, out})
            if (s) {
                Pa_StopStream(s);
                Pa_CloseStream(s);
            }
    }
};

PortAudioDevice::PortAudioDevice(const SoundDevice& input, const SoundDevice& output, double rate)
    : streams_(std::make_unique<Streams>())
{
    if (!session_.ok()) {
        failure_ = "No sound system";
        return;
    }
    failure_ = openStream(input, true, rate);
    if (failure_.empty())
        failure_ = openStream(output, false, rate);
}

PortAudioDevice::~PortAudioDevice()
{
    // The streams stop before the buffers their callbacks fill go away.
    streams_.reset();
}

std::string PortAudioDevice::openStream(const SoundDevice& device, bool input, double rate)
{
    PaStreamParameters params{};
    params.device = device.index;
    params.channelCount = 1;
    params.sampleFormat = paFloat32;
    const PaDeviceInfo* info = Pa_GetDeviceInfo(device.index);
    params.suggestedLatency = input ? info->defaultHighInputLatency : info->defaultHighOutputLatency;
    PaStream** stream = input ? &streams_->in : &streams_->out;
    auto open = [&](double deviceRate) {
        if (input)
            input_ = std::make_unique<InputBuffer>(rate, deviceRate);
        else
            output_ = std::make_unique<OutputBuffer>(rate, deviceRate);
        void* buffer = input ? static_cast<void*>(input_.get()) : static_cast<void*>(output_.get());
        return Pa_OpenStream(stream, input ? &params : nullptr, input ? nullptr : &params, deviceRate, 0, paNoFlag,
                             input ? inputCallback : outputCallback, buffer);
    };
    double deviceRate = rate;
    PaError err = open(deviceRate);
    // A card that runs at its own rate only: the engine resamples.
    if (err == paInvalidSampleRate && device.defaultRate > 0.0) {
        deviceRate = device.defaultRate;
        err = open(deviceRate);
    }
    if (err != paNoError) {
        *stream = nullptr;
        return device.label() + ": " + Pa_GetErrorText(err);
    }
    err = Pa_StartStream(*stream);
    if (err != paNoError)
        return device.label() + ": " + Pa_GetErrorText(err);
    description_ = describeDirections(description_, describeDirection(device.label(), deviceRate, rate));
    return {};
}

std::string PortAudioDevice::failure() const
{
    if (!failure_.empty())
        return failure_;
    for (PaStream* s : {streams_->in, streams_->out})
        if (s && Pa_IsStreamActive(s) != 1)
            return description_ + ": the sound card stopped";
    return stalled("the sound card");
}

} // namespace halvex::audio
