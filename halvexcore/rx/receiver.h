#pragma once

// The SSTV receiver: audio in, decoded lines out. All work happens inside process(), on the
// caller's thread, so a test that feeds the same samples always gets the same picture.

#include "halvexcore/halvexcore.h"
#include "platform/gdi/gdi.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace halvex::rx {

// What one job did, for the engine's status word.
struct JobResult {
    bool started = false;     // a reception started in this job (HVX_STATUS_RX_STARTED)
    bool receiving = false;   // a reception is running at the end of the job (HVX_STATUS_RECEIVING)
    bool ended = false;       // a reception ended in this job
    bool redrawn = false;     // the RX or sync picture changed (HVX_STATUS_RX_REDRAWN)
    bool fskReceived = false; // an FSK identification was decoded (HVX_STATUS_FSKID)
};

class Receiver {
public:
    // sampleRate: the rate of the samples handed to process(), the engine's clock.
    explicit Receiver(double sampleRate);
    ~Receiver();
    Receiver(const Receiver&) = delete;
    Receiver& operator=(const Receiver&) = delete;

    // Option words. Each takes effect from the next sample on.
    void setRxControl(std::uint32_t word);     // the HVX_RX_ bits of halvexcore.h
    void setLmsMode(int mode);                 // 0 noise smoothing (with HVX_RX_LMS), 1 auto-notch fast, 2 slow
    void setNotch(double hz);                  // 0 switches the notch off
    void setClearColour(gdi::COLORREF colour); // colour of an empty RX picture
    void setRxClock(double hz);                // the sound card's RX clock as configured (slant start value)

    // Forces a reception in the given mode without VIS; false for an unknown mode.
    bool startScan(int mode);
    void stopScan();
    // Re-aligns the line phase on the syncs seen so far and redraws what the buffer holds.
    void reSync();
    // Measures the clock from the syncs and redraws the buffered reception with it; false when
    // there is nothing buffered to redraw.
    bool correctSlant();

    // Feeds samples. rx is the 800 x 616 RX picture (the mode's picture in its top left); sync the
    // sync picture. Either may be empty (no pixels): nothing is drawn into it then.
    JobResult process(std::span<const float> samples, const gdi::PixelView& rx, const gdi::PixelView& sync);

    bool receiving() const;
    int mode() const;                 // mode of the running or last reception
    int linesReceived() const;        // picture lines decoded so far (hvxGetPos(0))
    const std::string& fskId() const; // last FSK identification received, empty if none
    double rxClock() const;           // RX clock as measured by slant correction, Hz
    double tuningOffset() const;      // Hz, measured on the VIS leader and followed by AFC

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace halvex::rx
