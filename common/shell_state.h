#pragma once

// The station shell's own state: the tool tips, and the carriers of the state file that only
// start-up and shutdown read and write.

#include <array>
#include <cstdint>
#include <string>

#include "common/variant.h"

namespace pictavo {

struct ShellState {
    // The saved tool-tip switch and the controls' own tips, copied once at start-up.
    Variant gToolTipsState; // 1: tool tips hidden
    std::array<std::string, 96> gToolTipText;

    // Carriers of the window, colours, switches and text effects; arrays as the file numbers them.
    Variant gRestoreFlag5;
    std::array<Variant, 5> gRestoreValues;        // 1 to 3: Shadow, Outline, BkGnd; 4: shadow direction
    std::array<std::int32_t, 11> mRestoreLongs{}; // 1 to 6: fields 27, 28, 29, 30, 32, 33
    float gFormGeomA = 0;                         // window width, twips
    float gFormGeomB = 0;                         // window height
    Variant gFormGeomC;                           // window top
    Variant gFormGeomD;                           // window left
    std::int16_t mFontStyleCode = 0;              // 1 bold + 10 italic + 100 underline

    // Fields start-up only tests: bar positions, style and effect colours, the shadow direction.
    std::int16_t outlineColourIndex = 0; // HScroll4
    std::int16_t shadowLength = 0;       // VScroll1
    std::int16_t shadowEffectValue = 0;  // HScroll5
    std::int32_t textStyleColour = 0;    // Label34's back colour
    std::int32_t shadowEffectSwitch = 0; // Text13's back colour
    std::string shadowDirection;

    // The messages file was not UTF-8: it was read one letter a byte and is written back so.
    bool messagesOneBytePerLetter = false;
    // The messages file began with a UTF-8 byte-order mark, which the box does not show: it is
    // written back in front of the text.
    bool messagesByteOrderMark = false;
};

} // namespace pictavo
