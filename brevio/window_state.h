#pragma once

// The state of Brevio's window, one name per value, as the handlers share it.

#include <cstdint>

#include "brevio/helpers.h"

namespace brevio {

constexpr std::int32_t StatusPicturesRedrawn = 0x01;
constexpr std::int32_t StatusReceiving = 0x02;
constexpr std::int32_t StatusRxModeDetected = 0x04;
constexpr std::int32_t StatusSending = 0x08;
constexpr std::int32_t StatusFskIdReceived = 0x10;
constexpr std::int32_t StatusDisplaysRedrawn = 0x20;

constexpr std::int32_t RxFskId = 0x01;
constexpr std::int32_t RxAfc = 0x02;
constexpr std::int32_t RxLms = 0x04;
constexpr std::int32_t RxAutoSlant = 0x40;

constexpr std::int32_t PicTabSync = 1;
constexpr std::int32_t PicTabRx = 2;
constexpr std::int32_t PicTabTx = 3;

// The constant the draw calls pass for a stretched copy.
constexpr std::int32_t StretchCopy = 4;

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
};

} // namespace brevio
