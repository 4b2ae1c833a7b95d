#pragma once

// The sync picture: every received period drawn as one row on the clock the reception started
// with, so the sync pulses form a vertical bar when the clock is right and a slanted one when it
// is not.

#include "halvexcore/rx/phasor.h"
#include "platform/gdi/gdi.h"

#include <vector>

namespace halvex::displays {

// Draws row `row` (wrapping at the picture's height) from the demodulated samples; the row spans
// samplesPerRow samples from position `start` within them.
void drawSyncRow(const gdi::PixelView& picture, int row, const std::vector<rx::Phasor>& samples, double start,
                 double samplesPerRow, double sampleRate, double offsetHz);

} // namespace halvex::displays
