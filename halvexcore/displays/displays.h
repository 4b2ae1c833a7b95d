#pragma once

// The tuning displays: spectrum (FFT or FM decoder), waterfall and level meter, drawn from the
// received audio into the engine's display pictures.

#include "halvexcore/halvexcore.h"
#include "platform/gdi/gdi.h"

#include <cstdint>
#include <memory>
#include <span>

namespace halvex::displays {

class Displays {
public:
    explicit Displays(double sampleRate);
    ~Displays();
    Displays(const Displays&) = delete;
    Displays& operator=(const Displays&) = delete;

    // Frequency axis of spectrum and waterfall; ignored unless 0 <= low and span > 0.
    void setSpecRange(int lowHz, int spanHz);
    void setTuneControl(std::uint32_t word);
    void setNotch(double hz); // marked on the spectrum; 0 off

    // Feeds the job's samples and redraws all three pictures (empty views are skipped).
    // Returns true when the spectrum and waterfall were drawn.
    bool process(std::span<const float> samples, const gdi::PixelView& spectrum, const gdi::PixelView& waterfall,
                 const gdi::PixelView& level);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace halvex::displays
