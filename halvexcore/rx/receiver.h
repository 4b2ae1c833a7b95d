#pragma once

// The SSTV receiver: audio in, decoded lines out. All work happens inside process(), on the
// caller's thread, so a test that feeds the same samples always gets the same picture.

#include "platform/gdi/gdi.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace halvex::rx {

// Bits of the RX control word that the receiver honours.
namespace RxBits {
constexpr std::uint32_t FskId = 0x1;
constexpr std::uint32_t Afc = 0x2;
constexpr std::uint32_t LmsSmoothing = 0x4;
constexpr std::uint32_t AutoRestart = 0x8;
constexpr std::uint32_t AutoStop = 0x10;
constexpr std::uint32_t AutoResync = 0x20;
constexpr std::uint32_t AutoSlant = 0x40;
constexpr std::uint32_t AutoClear = 0x80;
constexpr std::uint32_t SyncLevelMask = 0x30000;      // 0 plain sync, 0x10000 level 1, 0x20000 level 2
constexpr std::uint32_t BufferMask = 0x300000;        // 0 off, 0x100000 RAM, 0x200000 file
constexpr std::uint32_t BufferRam = 0x100000;
constexpr std::uint32_t BufferFile = 0x200000;
constexpr std::uint32_t DemodMask = 0x3000000;        // 0 PLL, 0x1000000 zero-crossing, 0x2000000 Hilbert
constexpr std::uint32_t DemodZeroCrossing = 0x1000000;
constexpr std::uint32_t DemodHilbert = 0x2000000;
constexpr std::uint32_t FilterMask = 0x30000000;      // 0 off, 1 broad, 2 sharp, 3 very sharp (bits 28-29)
constexpr int FilterShift = 28;
} // namespace RxBits

// What one job did, for the engine's status word.
struct JobResult {
    bool started = false;      // a reception started in this job (status 0x04)
    bool receiving = false;    // a reception is running at the end of the job (0x02)
    bool ended = false;        // a reception ended in this job
    bool redrawn = false;      // the RX or sync picture changed (0x01)
    bool fskReceived = false;  // an FSK identification was decoded (0x10)
};

class Receiver {
public:
    // sampleRate: the rate of the samples handed to process(), the engine's clock.
    explicit Receiver(double sampleRate);
    ~Receiver();
    Receiver(const Receiver&) = delete;
    Receiver& operator=(const Receiver&) = delete;

    // Option words. Each takes effect from the next sample on.
    void setRxControl(std::uint32_t word);
    void setLmsMode(int mode);                  // 0 noise smoothing (with RxBits::LmsSmoothing), 1 auto-notch fast, 2 slow
    void setNotch(double hz);                   // 0 switches the notch off
    void setClearColour(gdi::COLORREF colour);  // colour of an empty RX picture
    void setRxClock(double hz);                 // the sound card's RX clock as configured (slant start value)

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
