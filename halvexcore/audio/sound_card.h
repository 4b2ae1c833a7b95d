#pragma once

#include "halvexcore/audio/device.h"

#include <string>

namespace halvex::audio {

// The sound devices named for recording and playing (empty: the default ones), on a JACK
// server or through PortAudio. A device that cannot be found or opened leaves a problem.
Opened openSoundCard(const std::string& input, const std::string& output, double rate);

} // namespace halvex::audio
