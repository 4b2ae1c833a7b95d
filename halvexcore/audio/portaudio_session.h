#pragma once

// Keeps PortAudio initialised while a listing or a device needs it. PortAudio's JACK host API
// holds a client of the JACK server from the start of a session to its end.

namespace halvex::audio {

class PortAudioSession {
public:
    PortAudioSession();
    ~PortAudioSession();
    PortAudioSession(const PortAudioSession&) = delete;
    PortAudioSession& operator=(const PortAudioSession&) = delete;

    bool ok() const { return ok_; }

private:
    bool ok_;
};

// Whether a JACK server answers (the one JACK_DEFAULT_SERVER names, else the default one). Never
// starts one.
bool jackServerRunning();

} // namespace halvex::audio
