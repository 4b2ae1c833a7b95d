#pragma once

// Command-line values the engine's tools share.

#include "halvexcore/settings/settings.h"

#include <charconv>
#include <cstdio>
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

// The value of --rate into rate; false, with the reason on stderr, for a rate the engine does not run at.
inline bool readRate(const char* program, const std::string& text, int& rate)
{
    const auto r = number(text);
    if (!r || *r < kMinSampleRate || *r > kMaxSampleRate) {
        std::fprintf(stderr, "%s: the rate must be %d to %d Hz\n", program, kMinSampleRate, kMaxSampleRate);
        return false;
    }
    rate = *r;
    return true;
}

} // namespace halvex::tools
