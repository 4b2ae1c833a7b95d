#pragma once

#include "halvexcore/tx/program.h"

#include <string_view>

namespace halvex::tx {

constexpr double kCwLeadMs = 500.0;
constexpr double kCwTrailMs = 300.0;
constexpr double kCwEdgeMs = 5.0; // raised-cosine rise and fall of each element, against key clicks

// Dots and dashes of one character ("" when Morse has none for it).
std::string_view morseOf(char ch);

// Silence, the call sign in Morse (dot 1200 / wpm ms, dash three dots, one dot between elements,
// three between letters, seven between words), then a short silence.
void appendCwId(Program& program, std::string_view call, double toneHz, double wpm);

} // namespace halvex::tx
