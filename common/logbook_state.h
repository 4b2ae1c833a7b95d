#pragma once

// The state of headers, QSL and call log: the call log and message list, the station strings, the
// header choice and the header maker's back colour.

#include <array>
#include <cstdint>
#include <string>

#include "common/variant.h"

namespace pictavo {

struct LogbookState {
    // Call log and message list.
    std::string gLogText;
    std::string gLogTextUpper;
    double gLogSearchPos = 0;
    std::string gMessagesText;

    // Station strings and the UTC offset for the QSL block and the date stamp.
    std::array<std::string, 6> gSettings;   // 2 call sign, 3 band, 4 report, 5 "UTC" or "LCL"
    Variant gUtcOffset;

    // The header strip put on every picture, and the header maker's back colour.
    Variant gUseHeaderAlways;
    Variant gHeaderIndex;
    std::int32_t gHeaderBackColour = 0xFFFFFF;
};

} // namespace pictavo
