#include "halvexcore/audio/jack_device.h"

#include <jack/jack.h>

#include <cstdlib>

namespace halvex::audio {
namespace {

// A client's name as a pattern for jack_get_ports, which takes regular expressions.
std::string portsOf(const std::string& client)
{
    std::string pattern = "^";
    for (char c : client) {
        if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos)
            pattern += '\\';
        pattern += c;
    }
    return pattern + ":";
}

} // namespace

struct JackDevice::Callbacks {
    static int process(jack_nframes_t frames, void* arg)
    {
        auto& self = *static_cast<JackDevice*>(arg);
        if (self.in_)
            self.input_->write({static_cast<const float*>(jack_port_get_buffer(self.in_, frames)), frames});
        if (self.out_)
            self.output_->fill({static_cast<float*>(jack_port_get_buffer(self.out_, frames)), frames});
        return 0;
    }
    static void serverGone(jack_status_t, const char* reason, void* arg)
    {
        auto& self = *static_cast<JackDevice*>(arg);
        const std::lock_guard lock(self.goneMutex_);
        self.goneReason_ = reason ? reason : "";
        self.gone_.store(true, std::memory_order_release);
    }
};

JackDevice::JackDevice(const SoundDevice& input, const SoundDevice& output, double rate)
{
    jack_status_t status{};
    // An engine never starts a server of its own: it would hold the sound card nobody chose.
    client_ = jack_client_open(kClientName, JackNoStartServer, &status);
    if (!client_) {
        failure_ = input.hostApi + ": the sound server is not running";
        return;
    }
    const double serverRate = jack_get_sample_rate(client_);
    in_ = jack_port_register(client_, "in", JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput, 0);
    out_ = jack_port_register(client_, "out", JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput, 0);
    if (!in_ || !out_) {
        failure_ = input.hostApi + ": the engine's ports cannot be made";
        return;
    }
    input_ = std::make_unique<InputBuffer>(rate, serverRate);
    output_ = std::make_unique<OutputBuffer>(rate, serverRate);
    jack_set_process_callback(client_, Callbacks::process, this);
    jack_on_info_shutdown(client_, Callbacks::serverGone, this);
    if (jack_activate(client_) != 0) {
        failure_ = input.hostApi + ": the sound server does not take the engine";
        return;
    }
    failure_ = connect(input, true);
    if (failure_.empty())
        failure_ = connect(output, false);
    description_ = describeDirections(describeDirection(input.label(), serverRate, rate),
                                      describeDirection(output.label(), serverRate, rate));
}

JackDevice::~JackDevice()
{
    // Also when the server has gone: the client is then closed at once.
    if (client_)
        jack_client_close(client_);
}

std::string JackDevice::connect(const SoundDevice& device, bool input)
{
    const char** ports = jack_get_ports(client_, portsOf(device.name).c_str(), JACK_DEFAULT_AUDIO_TYPE,
                                        input ? JackPortIsOutput : JackPortIsInput);
    std::string problem;
    if (!ports || !ports[0])
        problem = device.label() + ": no port to " + (input ? "record from" : "play to");
    else if (const char* ours = jack_port_name(input ? in_ : out_);
             jack_connect(client_, input ? ports[0] : ours, input ? ours : ports[0]) != 0)
        problem = device.label() + ": the engine cannot be joined to " + ports[0];
    jack_free(ports);
    return problem;
}

std::string JackDevice::failure() const
{
    if (!failure_.empty())
        return failure_;
    if (gone_.load(std::memory_order_acquire)) {
        const std::lock_guard lock(goneMutex_);
        return description_ + ": the sound server stopped" + (goneReason_.empty() ? "" : " (" + goneReason_ + ")");
    }
    return stalled("the sound server");
}

} // namespace halvex::audio
