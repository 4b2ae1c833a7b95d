#pragma once

// Command-line values the engine's tools share.

#include "halvexcore/settings/settings.h"

#include <charconv>
#include <optional>
#include <string>

namespace halvex::tools {

// A whole number with nothing before or after it.
inline std::optional<int> number(const std::string& text)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A sample rate the engine runs at.
inline std::optional<int> sampleRate(const std::string& text)
{
    const auto rate = number(text);
    if (!rate || *rate < kMinSampleRate || *rate > kMaxSampleRate)
        return std::nullopt;
    return rate;
}

} // namespace halvex::tools
