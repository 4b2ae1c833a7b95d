#pragma once

#include "halvexcore/tx/program.h"

#include <string>
#include <string_view>
#include <vector>

namespace halvex::tx {

constexpr double kFskBitMs = 22.0;
constexpr double kFskOneHz = 1900.0;
constexpr double kFskZeroHz = 2100.0;

// The six-bit words of an FSK identification frame: 0x20, 0x2A, the call sign's characters
// (ASCII - 0x20, upper case; characters outside that range are left out), 0x01.
std::vector<int> fskIdWords(std::string_view call);

// Appends the frame, each word least significant bit first.
void appendFskId(Program& program, std::string_view call);

} // namespace halvex::tx
