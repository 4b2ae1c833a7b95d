#pragma once

// The engine's own settings, kept in a file in the program folder (the folder of the engine
// library) and written whole and atomically.

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "halvexcore/halvexcore.h"
#include "halvexcore/keying/keying_settings.h"

namespace halvex {

// A first start listens the way a station wants: FSK ID, AFC, Auto-Stop, Auto-Slant, the finer sync
// level, the picture kept in RAM, the Hilbert demodulator behind the sharp DSP filter.
constexpr std::int32_t kDefaultRxControl = HVX_RX_FSKID | HVX_RX_AFC | HVX_RX_AUTO_STOP | HVX_RX_AUTO_SLANT |
                                           HVX_RX_SYNC_LEVEL_1 | HVX_RX_BUFFER_RAM | HVX_RX_DEMOD_HILBERT |
                                           HVX_RX_FILTER_SHARP;
// The spectrum shows the FFT.
constexpr std::int32_t kDefaultTuneControl = HVX_TUNE_SPECTRUM_FFT;

struct Settings {
    std::string input; // "" default sound card, "loopback", "file:PATH" or a device name
    std::string output;
    int sampleRate = 11025;
    double rxCorrectionHz = 0.0; // sound-card clock errors (the cause of slant)
    double txCorrectionHz = 0.0;
    double cwToneHz = 800.0;
    int cwWpm = 12;
    std::int32_t rxControl = kDefaultRxControl;
    std::int32_t txControl = 0x0;
    std::int32_t lmsMode = 0;
    std::int32_t tuneControl = kDefaultTuneControl;
    std::string fskCall;
    keying::KeyingSettings keying;
};

constexpr int kMinSampleRate = 8000;
constexpr int kMaxSampleRate = 48000;
constexpr double kMaxCorrectionHz = 500.0;
constexpr double kMinCwToneHz = 300.0;
constexpr double kMaxCwToneHz = 2700.0;
constexpr int kMinCwWpm = 5;
constexpr int kMaxCwWpm = 40;
// The longest call sent and received as FSK identification, and the longest sent in CW: about
// 40 seconds at 12 words a minute.
constexpr std::size_t kMaxFskCallLength = 64;
constexpr std::size_t kMaxCwCallLength = 32;

// A number that is the whole text. "nan" parses, but no range can hold it, so it is no number.
template <typename T>
std::optional<T> parseSetting(std::string_view text)
{
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    if constexpr (std::is_floating_point_v<T>)
        if (std::isnan(value))
            return std::nullopt;
    return value;
}

// Puts every value back into its range (a hand-edited file cannot break the engine).
Settings clampSettings(Settings settings);

// Missing file or entries keep the defaults. A file that is there but cannot be read (a FIFO, a
// folder: never opened to be read, which could wait for ever) keeps them too, and problem (when
// given) says why.
Settings loadSettings(const std::filesystem::path& file, std::string* problem = nullptr);
bool saveSettings(const std::filesystem::path& file, const Settings& settings);

// halvexcore.ini beside the engine library.
std::filesystem::path settingsFile();

} // namespace halvex
