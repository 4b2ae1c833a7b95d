#pragma once

// What engine control keeps of the engine for the other subsystems: the transmit picture and the
// picture size of the current TX mode.

#include <cstdint>

namespace pictavo {

struct EngineState {
    std::int32_t hDibTx = 0;   // the engine's 800 x 616 transmit picture
    int gPicWidth = 0;
    int gPicHeight = 0;
};

} // namespace pictavo
