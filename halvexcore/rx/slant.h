#pragma once

// Slant: the straight line through the sync pulses of a reception gives the sender's clock as we
// sample it (the slope) and the picture's phase (the intercept).

#include "halvexcore/rx/sync_tracker.h"

#include <optional>
#include <vector>

namespace halvex::rx {

// Least squares over the pulses at least `threshold` strong or found in the noise, twice more
// without those far off the line; nothing with too few pulses or an implausible clock.
std::optional<LineTiming> fitTiming(const std::vector<SyncObservation>& observations, const LineTiming& current,
                                    double syncOffsetMs, double threshold, double sampleRate);

} // namespace halvex::rx
