/*
 * Appends 910 ms of steady tones to the program, and pictureProgram calls it before the picture
 * lines are added.
 */
#include "halvexcore/tx/vis.h"

#include <bit>

namespace halvex::tx {

void appendVis(Program& program, const Mode& mode)
{
    program.tone(300.0, kLeaderHz);
    program.tone(10.0, kSyncHz);
    program.tone(300.0, kLeaderHz);
    program.tone(kVisBitMs, kSyncHz);
    // The mask also keeps any higher bits of mode.vis out of the parity count.
    const unsigned code = static_cast<unsigned>(mode.vis) & 0x7F;
    for (int bit = 0; bit < 7; ++bit)
        program.tone(kVisBitMs, (code >> bit) & 1 ? kVisOneHz : kVisZeroHz);
    // Code 0x2C has three ones, so parity is sent as one, or as zero when oddParity is set.
    const bool parityOne = ((std::popcount(code) & 1) != 0) != mode.oddParity;
    program.tone(kVisBitMs, parityOne ? kVisOneHz : kVisZeroHz);
    program.tone(kVisBitMs, kSyncHz);
}

} // namespace halvex::tx
