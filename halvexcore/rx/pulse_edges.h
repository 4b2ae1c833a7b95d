#pragma once

// Where a sync pulse starts, from its edges against the fixed tones beside it: the porch after it
// and, in modes that have one, the separator before it. Only those tones are in view, so the
// picture does not move the result: the step from the last pixels into a pulse reads differently
// with every level they have. The fit is made on the real samples before the band filter, which
// would smear the scan after a short porch back over the edge (and so would an analytic signal,
// whose transform reaches across it); fitting each tone by least squares filters the noise.

#include "halvexcore/modes.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace halvex::rx {

class PulseEdges {
public:
    PulseEdges(const Mode& mode, double sampleRate);

    // The mode's pulse is followed by a porch of a fixed tone, long enough to fit against.
    bool usable() const { return porchMs_ > 0.0; }

    // The samples [from, to) the fit for a pulse starting about `around` needs.
    void span(double around, double samplesPerMs, std::int64_t& from, std::int64_t& to) const;

    // The start of the pulse whose rough start is `around`, all in the samples' indices; samples
    // hold the signal from index `first` on. The first pulse after the header has no separator
    // before it, and its rough start may be far off: the header's last bit is the sync tone.
    // Nothing where the samples do not hold the pulse or its end is not found near where it seems.
    std::optional<double> pulseStart(const std::vector<float>& samples, std::int64_t first, double around,
                                     double samplesPerMs, double toneOffsetHz, bool afterHeader) const;

private:
    struct Window;
    struct Edge {
        double at;
        bool inside; // not pressed against either end of the search
    };
    // The edge near `edge` between two tones, fitted over beforeMs of the first and afterMs of
    // the second.
    std::optional<Edge> edgeNear(const std::vector<float>& samples, std::int64_t first, double edge, double beforeMs,
                                 double afterMs, double beforeHz, double afterHz, double samplesPerMs) const;
    std::optional<double> pulseEnd(const std::vector<float>& samples, std::int64_t first, double rough,
                                   double samplesPerMs, double toneOffsetHz, bool follow) const;

    double sampleRate_;
    double syncMs_ = 0.0;
    double pulseSideMs_ = 0.0; // of the pulse fitted beside each edge
    double porchMs_ = 0.0;     // 0 without a porch of its own tone after the pulse
    double porchHz_ = 0.0;
    double separatorMs_ = 0.0; // 0 without a separator of its own tone before the pulse
    double separatorHz_ = 0.0;
};

} // namespace halvex::rx
