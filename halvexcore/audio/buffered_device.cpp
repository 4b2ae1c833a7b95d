#include "halvexcore/audio/buffered_device.h"

#include <cmath>

namespace halvex::audio {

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
