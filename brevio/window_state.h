#pragma once

// The state of Brevio's window, one name per value, as the handlers share it.

#include <cstdint>

#include "brevio/helpers.h"

namespace brevio {

constexpr std::int32_t PicTabSync = 1;
constexpr std::int32_t PicTabRx = 2;
constexpr std::int32_t PicTabTx = 3;

struct WindowState {
    std::int32_t RxDib = 0;
    std::int32_t TxDib = 0;
    std::int32_t SyncDib = 0;
    std::int32_t SpecDib = 0;
    std::int32_t WaterDib = 0;
    std::int32_t LevelDib = 0;
    RECT PicViewRect{};
    RECT SyncRect{};
    RECT RxImageRect{};
    RECT TxImageRect{};
    RECT LevelRect{};
    RECT SpecRect{};
    RECT WaterRect{};
    std::int32_t PicTab = 0;
    std::int32_t ClipPollCountdown = 0;
    std::int32_t TuneFreq = 0;
    std::int32_t SpecLowFreq = 0;
    std::int32_t SpecSpan = 0;
    std::int32_t NotchFreq = 0;
    std::int32_t EngineStatus = 0;
    std::int32_t RxControl = 0;
    std::int32_t TxControl = 0;
    std::int32_t TuneControl = 0;
    std::int32_t RxPos = 0;
    std::int32_t TxPos = 0;
    std::int32_t TxCursorRow = 0;
    bool TxIsPicture = false;
    std::int32_t RxMode = 0;
    std::int32_t TxMode = 0;
    std::int32_t RxSampleFreq = 0;
    // The TX picture as last composed (loaded, overlaid or pasted) and the part of it that holds
    // the picture. A change of TX mode stretches it onto the new mode's picture, so what is sent
    // is the whole picture the view shows. Made at the first composition.
    std::int32_t TxComposedDib = 0;
    RECT TxComposedRect{};
};

} // namespace brevio
