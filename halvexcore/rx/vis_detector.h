#pragma once

// Recognises the VIS header (leader, start bit, 8 bits, stop bit) in the demodulated frequency,
// measures the tuning offset on the leader and finds the end of the stop bit to a sample.

#include "halvexcore/rx/sample_history.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace halvex::rx {

struct VisResult {
    int mode = -1;
    int code = 0;           // 7-bit VIS code
    double offsetHz = 0.0;  // received minus nominal frequency
    double endSample = 0.0; // where the stop bit ends: the mode's first line starts here
};

class VisDetector {
public:
    explicit VisDetector(double sampleRate);

    void reset();
    // Feeds the next demodulated sample; reports a header once it is sure of it.
    std::optional<VisResult> push(float hz);

private:
    struct Candidate {
        int mode;
        int code;
        double offsetHz;
        double score;
        std::int64_t endBlock;
    };

    std::optional<Candidate> evaluate() const;
    double blockMean(double fromMs, double toMs) const;   // relative to the end of the newest block
    VisResult refine(const Candidate& c) const;

    double sampleRate_;
    int blockSamples_;
    double blockMs_;
    SampleHistory samples_;
    std::vector<float> blocks_;   // ring of block means
    std::int64_t blockCount_ = 0;
    double blockSum_ = 0.0;
    int blockFill_ = 0;
    std::optional<Candidate> best_;
};

// The mode a VIS code stands for (either parity where senders disagree), or -1.
int modeForVis(int code, bool parityBit);

} // namespace halvex::rx
