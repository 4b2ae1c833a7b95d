#pragma once

// How the engine keys the transmitter: not at all (the radio's VOX does), by the RTS and/or DTR
// line of a serial port, or by CAT through Hamlib, to the rig itself or to a running rigctld.

#include <optional>
#include <string>
#include <string_view>

namespace halvex::keying {

enum class Method { None, Rts, Dtr, RtsDtr, Cat, Rigctld };

struct KeyingSettings {
    Method method = Method::None;
    // The serial port for RTS/DTR and for the rig's CAT; host:port of rigctld.
    std::string port;
    int rigModel = 1; // Hamlib's number of the rig: 1 its dummy
    int rigSpeed = 9600;
    int leadMs = 100; // from keying to the first tone: the radio's relay and PA need the time
    int tailMs = 100; // from the last tone heard to the release

    bool operator==(const KeyingSettings&) const = default;
};

constexpr int kMaxKeyingDelayMs = 2000;
constexpr int kRigSpeeds[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
constexpr const char* kDefaultRigctld = "localhost:4532";

// The names kept in halvexcore.ini: "none", "rts", "dtr", "rts+dtr", "cat", "rigctld".
const char* methodName(Method method);
std::optional<Method> methodNamed(std::string_view name);

KeyingSettings clampKeying(KeyingSettings settings);

} // namespace halvex::keying
