/*
 * Computes the sizes, positions, captions and control words that the window's handlers use, from
 * arguments alone. Nothing here keeps state between calls; clipboardPollDue counts in a variable
 * its caller owns. Integer divisions drop the fraction, so scaled positions are multiplied before
 * they are divided, and a zero span, width or height is answered before it can become a divisor.
 */
#include "brevio/helpers.h"

#include <algorithm>
#include <cmath>

#include "common/tune_words.h"
#include "platform/forms/units.h"

namespace brevio {

RECT imageRect(std::int32_t packedSize) { return RECT{0, 0, packedWidth(packedSize), packedHeight(packedSize)}; }

std::optional<int> ModeList::positionOf(std::int32_t mode) const
{
    auto found = std::find(numbers.begin(), numbers.end(), mode);
    if (found == numbers.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - numbers.begin());
}

ModeList buildModeList(const std::function<std::string(std::int32_t)>& modeName)
{
    ModeList list;
    for (std::int32_t mode = 0; mode <= 99; ++mode) {
        std::string name = modeName(mode);
        if (name.empty()) {
            continue;
        }
        if (name == "Scottie 1") {
            // Taken before the name is added, so it is the index the name is about to get. Names
            // and numbers grow together: with modes 0 and 2 named, position 1 is mode 2.
            list.defaultPosition = static_cast<int>(list.names.size());
        }
        list.names.push_back(std::move(name));
        list.numbers.push_back(mode);
    }
    return list;
}

bool receptionComplete(std::int32_t lastRxLine, std::int32_t pictureHeight)
{
    return static_cast<double>(lastRxLine) > 0.65 * static_cast<double>(pictureHeight);
}

std::string txModeCaption(std::int32_t packedModeSize, std::int32_t lengthMs)
{
    const std::int32_t seconds = forms::roundHalfEven(lengthMs / 1000.0);
    return std::to_string(packedWidth(packedModeSize)) + "x" + std::to_string(packedHeight(packedModeSize)) + " (" +
           std::to_string(seconds) + "s)";
}

std::string windowCaption(const std::string& engineVersion)
{
    return std::string("BREVIO SSTV Ver ") + "1.03" + " (with Halvexcore.DLL Ver " + engineVersion + ")";
}

RECT pictureViewRect(std::int32_t boxWidth, std::int32_t boxHeight)
{
    const std::int32_t left = (boxWidth - 320) / 2;
    const std::int32_t top = (boxHeight - 256) / 2;
    return RECT{left, top, left + 320, top + 256};
}

std::int32_t frequencyMarkCentre(std::int32_t hz, std::int32_t lowHz, std::int32_t spanHz, std::int32_t width)
{
    if (spanHz == 0) {
        return 0;
    }
    // For 1200 Hz on a scale from 700 spanning 2000 and 400 wide: 500 * 400 / 2000 = 100. Dividing
    // first would give 0.
    return (hz - lowHz) * width / spanHz;
}

std::int32_t frequencyMarkLeft(std::int32_t centre, std::int32_t textWidth) { return centre - textWidth / 2; }

std::int32_t notchFromX(float x, std::int32_t lowHz, std::int32_t spanHz, std::int32_t width)
{
    if (width <= 0) {
        return lowHz;
    }
    const std::int32_t n = forms::roundHalfEven(static_cast<double>(x) * spanHz);
    // The inverse of the scale: x 100 of 400 gives 200000 / 400 + 700 = 1200. The clamp matters
    // when a drag leaves the box.
    return std::clamp(n / width + lowHz, lowHz, lowHz + spanHz);
}

std::optional<std::int32_t> txCursorRow(std::int32_t txLine, std::int32_t pictureHeight)
{
    if (pictureHeight <= 0) {
        return std::nullopt;
    }
    return txLine * 256 / pictureHeight;
}

std::string formatSampleFreq(std::int32_t hundredthsHz)
{
    // Adding 100 keeps a leading zero: 1102505 leaves 5, which becomes 105, and its last two
    // digits give "11025.05".
    const std::string cents = std::to_string(hundredthsHz % 100 + 100);
    return std::to_string(hundredthsHz / 100) + "." + cents.substr(cents.size() - 2);
}

std::string rxFrameCaption(std::int32_t rxClock, std::int32_t masterClock)
{
    return "RX-" + formatSampleFreq(rxClock) + "  Mas-" + formatSampleFreq(masterClock);
}

std::string txFrameCaption(std::int32_t txClock) { return "TX-" + formatSampleFreq(txClock); }

std::int32_t tuneWordSpectrumOff(std::int32_t tuneControl) { return tuneControl & ~HVX_TUNE_SPECTRUM_MASK; }
std::int32_t tuneWordSpectrumFft(std::int32_t tuneControl)
{
    return pictavo::withSpectrumKind(tuneControl, pictavo::kTuneSpectrumFft);
}
std::int32_t tuneWordSpectrumFm(std::int32_t tuneControl)
{
    return pictavo::withSpectrumKind(tuneControl, pictavo::kTuneSpectrumFm);
}

int viewMenuEntry(std::int32_t tuneControl)
{
    // Bits 4-5 decide: a word of 32 gives 2 and so entry 3, while kinds 0 and 3 both show entry 1.
    switch ((tuneControl / 16) & 3) {
    case 1: return 2;
    case 2: return 3;
    default: return 1;
    }
}

Offset overlayOffset(const RECT& txPicture, const RECT& overlay)
{
    // An overlay of 100x56 on a 320x256 picture lands at (110, 100).
    return Offset{(txPicture.right - overlay.right) / 2, (txPicture.bottom - overlay.bottom) / 2};
}

std::int32_t withBit(std::int32_t word, std::int32_t bit, bool on) { return on ? (word | bit) : (word & ~bit); }

std::int32_t otherTuneFreq(std::int32_t tuneFreq) { return tuneFreq == 1750 ? 1200 : 1750; }

bool slantUsable(std::int32_t rxLine, std::int32_t rxControl)
{
    return rxLine > 16 && (rxControl & HVX_RX_BUFFER_MASK) != 0;
}

bool clipboardPollDue(std::int32_t& countdown)
{
    // After a true answer the counter runs 3, 2, 1, 0 over four false ones; the next call is true
    // again.
    if (countdown == 0) {
        countdown = 4;
        return true;
    }
    --countdown;
    return false;
}

} // namespace brevio
