#pragma once

// The spectrum kinds as both programs write them into the engine's tune control word.

#include <cstdint>

#include "halvexcore/halvexcore.h"

namespace pictavo {

// The kind goes in with bits 0-2: the programs send 2 with the FFT and 5 with the FM decoder.
inline constexpr std::int32_t kTuneKindBits = HVX_TUNE_SPECTRUM_MASK | 0x07;
inline constexpr std::int32_t kTuneSpectrumFft = HVX_TUNE_SPECTRUM_FFT | 0x02;
inline constexpr std::int32_t kTuneSpectrumFm = HVX_TUNE_SPECTRUM_FM | 0x05;

// The tune control word with kTuneSpectrumFft or kTuneSpectrumFm in place of the kind it had; all
// other bits stay.
constexpr std::int32_t withSpectrumKind(std::int32_t word, std::int32_t kind) { return (word & ~kTuneKindBits) | kind; }

} // namespace pictavo
