#pragma once

// What engine control keeps of the engine for the other subsystems: the engine pictures, whether
// the engine exists, and the picture size of the current TX mode.

#include <cstdint>

namespace pictavo {

struct EngineState {
    std::int32_t hDibTx = 0;   // the engine's 800 x 616 transmit picture
    std::int32_t hDibRx = 0;
    std::int32_t hDibLevel = 0;
    std::int32_t hDibSpectrum = 0;
    std::int32_t hDibWaterfall = 0;
    // From hvxCreate to hvxDelete: engine calls are made only meanwhile.
    bool engineExists = false;
    int gPicWidth = 0;
    int gPicHeight = 0;
};

} // namespace pictavo
