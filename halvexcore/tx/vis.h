#pragma once

#include "halvexcore/modes.h"
#include "halvexcore/tx/program.h"

namespace halvex::tx {

constexpr double kVisBitMs = 30.0;
constexpr double kVisOneHz = 1100.0;
constexpr double kVisZeroHz = 1300.0;
constexpr double kLeaderHz = 1900.0;

// The calibration header: leader, break, leader, start bit, seven code bits least significant
// first, parity, stop bit.
void appendVis(Program& program, const Mode& mode);

} // namespace halvex::tx
