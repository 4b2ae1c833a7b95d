#pragma once

// The serial ports of the machine, for the settings dialog.

#include <string>
#include <vector>

namespace halvex::keying {

// USB adapters first under their names that survive a re-plug (/dev/serial/by-id/...), then
// /dev/ttyUSB*, /dev/ttyACM* and the built-in ports that have a UART.
std::vector<std::string> serialPorts();

} // namespace halvex::keying
