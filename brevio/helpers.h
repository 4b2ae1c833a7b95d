#pragma once

// The arithmetic of Brevio's window, free of controls and engine, so each rule has one home.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "halvexcore/halvexcore.h"

namespace brevio {

// Rectangles as the engine takes them: left, top, right, bottom.
using RECT = ::HvxRect;

// A mode's picture size as the engine packs it: width in bits 0-15, height in bits 16-31.
constexpr std::int32_t packedWidth(std::int32_t packed) { return packed & 0xFFFF; }
constexpr std::int32_t packedHeight(std::int32_t packed) { return packed / 65536; }
RECT imageRect(std::int32_t packedSize);

// The mode lists: the non-empty names of modes 0 to 99 in number order, each with its number;
// the list opens at "Scottie 1", or at the first entry when no mode has that name.
struct ModeList {
    std::vector<std::string> names;
    std::vector<std::int32_t> numbers;
    int defaultPosition = 0;
    std::optional<int> positionOf(std::int32_t mode) const;
};
ModeList buildModeList(const std::function<std::string(std::int32_t)>& modeName);

// A reception is kept (copied and followed by the TX mode) only beyond 0.65 of its picture.
bool receptionComplete(std::int32_t lastRxLine, std::int32_t pictureHeight);

// "320x256 (110s)": the TX mode's shown size and its duration in whole seconds.
std::string txModeCaption(std::int32_t packedModeSize, std::int32_t lengthMs);

std::string windowCaption(const std::string& engineVersion);

// The 320 x 256 picture view centred in a box of the given scale size.
RECT pictureViewRect(std::int32_t boxWidth, std::int32_t boxHeight);

// Where the frequency scale centres the label of frequency hz, on a scale width wide.
std::int32_t frequencyMarkCentre(std::int32_t hz, std::int32_t lowHz, std::int32_t spanHz, std::int32_t width);
std::int32_t frequencyMarkLeft(std::int32_t centre, std::int32_t textWidth);

// The notch frequency for a mouse position x on a spectrum width pixels wide, kept inside the
// spectrum's range: 0 would switch the notch off and -1 only reads it.
std::int32_t notchFromX(float x, std::int32_t lowHz, std::int32_t spanHz, std::int32_t width);

// The view row of TX line txLine of a picture pictureHeight lines high; none for a mode
// without a picture height.
std::optional<std::int32_t> txCursorRow(std::int32_t txLine, std::int32_t pictureHeight);

// A clock in 1/100 Hz as "11025.00".
std::string formatSampleFreq(std::int32_t hundredthsHz);
std::string rxFrameCaption(std::int32_t rxClock, std::int32_t masterClock);
std::string txFrameCaption(std::int32_t txClock);

// The spectrum kinds of the tune-control word (bits 4-5) and the View menu entry that shows it:
// 1 "Spectram OFF", 2 "Spectram FFT", 3 "Spectram FM decoder".
std::int32_t tuneWordSpectrumOff(std::int32_t tuneControl);
std::int32_t tuneWordSpectrumFft(std::int32_t tuneControl);
std::int32_t tuneWordSpectrumFm(std::int32_t tuneControl);
int viewMenuEntry(std::int32_t tuneControl);

// Offsets that centre an unscaled overlay on the TX picture (negative for a larger overlay).
struct Offset {
    std::int32_t x = 0;
    std::int32_t y = 0;
};
Offset overlayOffset(const RECT& txPicture, const RECT& overlay);

std::int32_t withBit(std::int32_t word, std::int32_t bit, bool on);
std::int32_t otherTuneFreq(std::int32_t tuneFreq);

// The slant button is usable once a reception has passed line 16 into an RX buffer.
bool slantUsable(std::int32_t rxLine, std::int32_t rxControl);

// The clipboard is asked on the first poll and then on every fifth: true when this poll asks,
// counting countdown on.
bool clipboardPollDue(std::int32_t& countdown);

} // namespace brevio
