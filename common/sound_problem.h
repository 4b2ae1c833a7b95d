#pragma once

// What the programs tell the operator at start when the engine cannot use the sound device chosen
// for it: it then hears its own loopback device, never the radio.

#include <string>

namespace pictavo {

// problem: hvxGetSoundProblem's text; whereToChoose: the program's way to the engine's settings.
inline std::string SoundProblemMessage(const std::string& problem, const std::string& whereToChoose)
{
    return "The engine cannot use the sound device chosen for it, so it does not hear the radio, only what it "
           "sends itself:\n\n" +
           problem + "\n\nChoose the sound device in " + whereToChoose + ".";
}

} // namespace pictavo
