#pragma once

// How many frames each job moves: the wall clock for a person at the program, or a fixed step of
// virtual time (HALVEXCORE_CLOCK=virtual:MS) so that tests run a whole picture in moments.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace halvex::audio {

class Clock {
public:
    // nullopt unless text is "virtual:MS" with MS a positive number of milliseconds.
    static std::optional<double> parseVirtualStep(const std::string& text);

    explicit Clock(std::optional<double> virtualStepMs) : stepMs_(virtualStepMs) {}

    bool isVirtual() const { return stepMs_.has_value(); }
    void restart();
    // Frames due at this rate since the previous call (or restart). Counted from the total time
    // since the restart, so many small steps add up to exactly the right number of frames.
    std::size_t framesDue(double rate);

private:
    std::optional<double> stepMs_;
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
    double totalMs_ = 0.0;
    std::uint64_t delivered_ = 0;
};

} // namespace halvex::audio
