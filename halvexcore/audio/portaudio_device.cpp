#include "halvexcore/audio/portaudio_device.h"

#include <alsa/asoundlib.h>
#include <jack/jack.h>
#include <portaudio.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace halvex::audio {
namespace {

// ALSA and JACK report every device or server they probe and cannot find on stderr; a machine
// without a sound card then prints screens of it at each start. What matters is reported
// through failure().
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}
void quietJack(const char*) {}

bool initialise()
{
    snd_lib_error_set_handler(quietAlsa);
    jack_set_error_function(quietJack);
    jack_set_info_function(quietJack);
    return Pa_Initialize() == paNoError;
}

// Keeps PortAudio initialised while any device or listing needs it.
class Session {
public:
    Session() : ok_(initialise()) {}
    ~Session()
    {
        if (ok_)
            Pa_Terminate();
    }
    bool ok() const { return ok_; }

private:
    bool ok_;
};

std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// An exact name first, then a part of a name, ignoring case.
PaDeviceIndex findDevice(const std::string& name, bool input)
{
    if (name.empty())
        return input ? Pa_GetDefaultInputDevice() : Pa_GetDefaultOutputDevice();
    const int count = Pa_GetDeviceCount();
    auto usable = [&](const PaDeviceInfo* info) {
        return info && (input ? info->maxInputChannels : info->maxOutputChannels) > 0;
    };
    for (int i = 0; i < count; ++i)
        if (const PaDeviceInfo* info = Pa_GetDeviceInfo(i); usable(info) && name == info->name)
            return i;
    for (int i = 0; i < count; ++i)
        if (const PaDeviceInfo* info = Pa_GetDeviceInfo(i);
            usable(info) && lower(info->name).find(lower(name)) != std::string::npos)
            return i;
    return paNoDevice;
}

std::vector<std::string> deviceNames(bool input)
{
    Session session;
    std::vector<std::string> names;
    if (!session.ok())
        return names;
    for (int i = 0; i < Pa_GetDeviceCount(); ++i)
        if (const PaDeviceInfo* info = Pa_GetDeviceInfo(i);
            info && (input ? info->maxInputChannels : info->maxOutputChannels) > 0)
            names.emplace_back(info->name);
    return names;
}

int inputCallback(const void* in, void*, unsigned long frames, const PaStreamCallbackTimeInfo*,
                  PaStreamCallbackFlags, void* user)
{
    static_cast<RingBuffer*>(user)->write({static_cast<const float*>(in), frames});
    return paContinue;
}

int outputCallback(const void*, void* out, unsigned long frames, const PaStreamCallbackTimeInfo*,
                   PaStreamCallbackFlags, void* user)
{
    auto& side = *static_cast<PortAudioDevice::Output*>(user);
    auto* samples = static_cast<float*>(out);
    // The consumer empties the ring when asked, so the engine's thread never moves its read end.
    if (side.discard.exchange(false, std::memory_order_acq_rel))
        while (side.ring.read({samples, frames}) > 0) {
        }
    const std::size_t got = side.ring.read({samples, frames});
    std::fill(samples + got, samples + frames, 0.0f);
    return paContinue;
}

} // namespace

struct PortAudioDevice::Streams {
    Session session;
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

PortAudioDevice::PortAudioDevice(const std::string& inputName, const std::string& outputName, double rate)
    : input_(static_cast<std::size_t>(rate * 4)), output_(static_cast<std::size_t>(rate * 4)),
      streams_(std::make_unique<Streams>()), prime_(static_cast<std::size_t>(rate * 0.3))
{
    if (!streams_->session.ok()) {
        failure_ = "No sound system";
        return;
    }
    auto open = [&](const std::string& name, bool input, PaStream** stream) -> std::string {
        const PaDeviceIndex index = findDevice(name, input);
        if (index == paNoDevice)
            return std::string("No sound card for ") + (input ? "recording" : "playing") +
                   (name.empty() ? "" : " named " + name);
        PaStreamParameters params{};
        params.device = index;
        params.channelCount = 1;
        params.sampleFormat = paFloat32;
        params.suggestedLatency = input ? Pa_GetDeviceInfo(index)->defaultHighInputLatency
                                        : Pa_GetDeviceInfo(index)->defaultHighOutputLatency;
        PaError err = Pa_OpenStream(stream, input ? &params : nullptr, input ? nullptr : &params, rate, 0,
                                    paNoFlag, input ? inputCallback : outputCallback,
                                    input ? static_cast<void*>(&input_) : static_cast<void*>(&outputSide_));
        if (err == paNoError)
            err = Pa_StartStream(*stream);
        if (err != paNoError)
            return std::string(Pa_GetDeviceInfo(index)->name) + ": " + Pa_GetErrorText(err);
        description_ += (description_.empty() ? "" : " / ") + std::string(Pa_GetDeviceInfo(index)->name);
        return {};
    };
    failure_ = open(inputName, true, &streams_->in);
    if (failure_.empty())
        failure_ = open(outputName, false, &streams_->out);
    hasInput_ = streams_->in != nullptr;
}

PortAudioDevice::~PortAudioDevice() = default;

std::optional<std::size_t> PortAudioDevice::framesDue()
{
    if (!hasInput_)
        return std::nullopt;
    return input_.readable();
}

void PortAudioDevice::play(std::span<const float> samples)
{
    if (samples.empty())
        return;
    // After a pause the ring has run dry; a cushion of silence lets the next jobs keep up.
    if (output_.readable() == 0) {
        const std::vector<float> silence(prime_, 0.0f);
        output_.write(silence);
    }
    output_.write(samples);
}

void PortAudioDevice::capture(std::span<float> out)
{
    const std::size_t got = input_.read(out);
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(got), out.end(), 0.0f);
}

std::string PortAudioDevice::failure() const
{
    if (!failure_.empty())
        return failure_;
    for (PaStream* s : {streams_->in, streams_->out})
        if (s && Pa_IsStreamActive(s) != 1)
            return description_ + ": the sound card stopped";
    return {};
}

std::vector<std::string> PortAudioDevice::inputNames() { return deviceNames(true); }
std::vector<std::string> PortAudioDevice::outputNames() { return deviceNames(false); }

} // namespace halvex::audio
