#include "halvexcore/audio/portaudio_session.h"

#include <alsa/asoundlib.h>
#include <jack/jack.h>
#include <portaudio.h>
#include <unistd.h>

#include <string>

namespace halvex::audio {
namespace {

// ALSA and JACK report every device or server they probe and cannot find on stderr; a machine
// without a sound card then prints screens of it at each start. What matters is reported
// through the devices' failure().
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}
void quietJack(const char*) {}

bool initialise()
{
    snd_lib_error_set_handler(quietAlsa);
    jack_set_error_function(quietJack);
    jack_set_info_function(quietJack);
    return Pa_Initialize() == paNoError;
}

} // namespace

PortAudioSession::PortAudioSession() : ok_(initialise()) {}

PortAudioSession::~PortAudioSession()
{
    if (!ok_)
        return;
    // PortAudio closes its JACK client when it terminates, and the build Debian ships asserts,
    // ending the program, when that client's server has gone away. PortAudio is then left
    // initialised: its device list stays as it was, and nothing crashes.
    if (Pa_HostApiTypeIdToHostApiIndex(paJACK) >= 0 && !jackServerRunning())
        return;
    Pa_Terminate();
}

bool jackServerRunning()
{
    jack_set_error_function(quietJack);
    jack_set_info_function(quietJack);
    jack_status_t status{};
    // jackd2 names a client's socket after the client alone: a name of this process's own.
    const std::string name = "halvexcore-probe-" + std::to_string(::getpid());
    jack_client_t* probe = jack_client_open(name.c_str(), JackNoStartServer, &status);
    if (!probe)
        return false;
    jack_client_close(probe);
    return true;
}

} // namespace halvex::audio
