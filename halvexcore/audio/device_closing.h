#pragma once

// Closing a sound device without waiting on it: a stream whose sound system has gone away can
// hold its close for minutes, and the engine (and the program's close with it) must not.

#include "halvexcore/audio/device.h"

#include <chrono>
#include <memory>

namespace halvex::audio {

// How long a close is waited for before it is left to finish on its own.
constexpr std::chrono::milliseconds kCloseDeadline{800};

// Closes device on a thread of its own; returns once it is closed or deadline has passed. A
// device left closing keeps this library loaded: its thread still runs in it.
void closeDevice(std::unique_ptr<Device> device, std::chrono::milliseconds deadline = kCloseDeadline);

// Whether a close left behind is still going on. Its sound system is then held up (a JACK client's
// close holds the library's lock, a listing waits on it): nothing is opened or listed meanwhile.
bool devicesStillClosing();

} // namespace halvex::audio
