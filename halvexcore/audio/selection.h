#pragma once

// Which device the engine uses: HALVEXCORE_AUDIO when set, else the settings. A sound card or a
// sound file that cannot be opened falls back to the loopback device, with the reason kept for
// the settings dialog.

#include "halvexcore/audio/device.h"

#include <memory>
#include <string>

namespace halvex::audio {

struct Choice {
    enum class Kind { SoundCard, Loopback, Files };
    Kind kind = Kind::SoundCard;
    std::string input;  // device name (empty: the default) or recording path
    std::string output; // device name (empty: the default) or output file path
};

// "loopback", "file:IN", "file:,OUT", "file:IN,OUT", or a device name for both directions.
Choice parseChoice(const std::string& text);
// The settings' input and output: each "", "loopback", "file:PATH" or a device name. Loopback on
// either side loops both; a file on either side uses files for both (none on the other side).
Choice choiceFromSettings(const std::string& input, const std::string& output);

Opened openDevice(const Choice& choice, double rate);
// The loopback device in place of one that failed for problem.
Opened loopbackInstead(const std::string& problem);

} // namespace halvex::audio
