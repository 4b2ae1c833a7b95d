#include "halvexcore/audio/clock.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace halvex::audio {

std::optional<double> Clock::parseVirtualStep(const std::string& text)
{
    const std::string prefix = "virtual:";
    if (text.rfind(prefix, 0) != 0)
        return std::nullopt;
    const std::string number = text.substr(prefix.size());
    char* end = nullptr;
    const double ms = std::strtod(number.c_str(), &end);
    if (number.empty() || *end != '\0' || !(ms > 0.0) || ms > 60000.0)
        return std::nullopt;
    return ms;
}

void Clock::restart()
{
    last_ = std::chrono::steady_clock::now();
    totalMs_ = 0.0;
    delivered_ = 0;
}

std::size_t Clock::framesDue(double rate)
{
    if (stepMs_) {
        totalMs_ += *stepMs_;
    } else {
        const auto now = std::chrono::steady_clock::now();
        const double ms = std::chrono::duration<double, std::milli>(now - last_).count();
        last_ = now;
        // A program that stalled does not get a flood of audio to catch up with.
        totalMs_ += std::min(ms, 2000.0);
    }
    const auto target = static_cast<std::uint64_t>(std::floor(totalMs_ * rate / 1000.0 + 1e-6));
    const std::uint64_t due = target > delivered_ ? target - delivered_ : 0;
    delivered_ += due;
    return static_cast<std::size_t>(due);
}

} // namespace halvex::audio
