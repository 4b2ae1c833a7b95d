#pragma once

// One way of keying the transmitter. Every call answers in words why it could not do what it was
// asked ("" when it did), so that the operator learns what is wrong with the port or the rig.

#include "halvexcore/keying/keying_settings.h"

#include <memory>
#include <optional>
#include <string>

namespace halvex::keying {

class Keyer {
public:
    virtual ~Keyer() = default;

    // Keys (on) or releases the transmitter, opening the port or the rig first when needed.
    virtual std::string setKeyed(bool on) = 0;
    // What the port or the rig says: keyed or not; empty when it cannot be asked.
    virtual std::optional<bool> keyed() = 0;
    // Lets go of the port or the rig, released; the next setKeyed opens it again.
    virtual void close() = 0;
    // "/dev/ttyUSB0 RTS", "rig Yaesu FT-991A on /dev/ttyUSB0", "rigctld at localhost:4532".
    virtual std::string describe() const = 0;
};

// The keyer the settings ask for; none for the radio's VOX.
std::unique_ptr<Keyer> makeKeyer(const KeyingSettings& settings);

} // namespace halvex::keying
