#include "halvexcore/audio/buffered_device.h"

#include <cmath>

namespace halvex::audio {

std::string BufferedDevice::stalled(const std::string& what) const
{
    const auto now = CallbackTime::Clock::now();
    const auto silentTooLong = [&](CallbackTime::Clock::time_point last) {
        return now - last >= std::chrono::seconds(kStallSeconds);
    };
    if ((input_ && silentTooLong(input_->lastCallback())) || (output_ && silentTooLong(output_->lastCallback())))
        return describe() + ": " + what + " stopped (no sound for " + std::to_string(kStallSeconds) + " seconds)";
    return {};
}

std::string describeDirection(const std::string& label, double deviceRate, double engineRate)
{
    if (std::lround(deviceRate) == std::lround(engineRate))
        return label;
    return label + " at " + std::to_string(std::lround(deviceRate)) + " Hz, resampled to " +
           std::to_string(std::lround(engineRate)) + " Hz";
}

std::string describeDirections(const std::string& input, const std::string& output)
{
    if (input == output || output.empty())
        return input;
    if (input.empty())
        return output;
    return input + " / " + output;
}

} // namespace halvex::audio
