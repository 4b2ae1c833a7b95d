#pragma once

// The state of headers, QSL and call log: the call log and message list, the station strings, the
// header choice and the header maker's back colour.

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>

#include "common/variant.h"

namespace pictavo {

// The call log in the program folder.
inline constexpr const char* kCallLogFileName = "logdata";

// The log's search copy: each byte in upper case, same length and positions.
inline std::string UpperCaseText(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

struct LogbookState {
    // Call log and message list.
    std::string gLogText;
    std::string gLogTextUpper;
    std::string gMessagesText;
    // Entry 2: the information the log holds for the call in the call box.
    std::array<std::string, 3> gQslFields;
    // 1 after a lookup found the call at the start of a line; 0 after the call was dropped back.
    int gCallFound = 0;
    // The operator's answer to the last Save or Delete question.
    int gLogEditState = 0;

    // The wild-card search: its words, and Text1's font put aside while the list shows.
    std::array<std::string, 7> gWildWords;
    float gWildSavedFontSize = 0;
    std::string gWildSavedFontName;
    // The text box's own text colour, put away while the list is shown in black.
    std::optional<std::uint32_t> gWildSavedForeColour;

    // Station strings and the UTC offset for the QSL block and the date stamp.
    std::array<std::string, 7> gSettings; // 2 call sign, 3 band, 4 report, 5 "UTC" or "LCL", 6 Text1 put aside
    Variant gUtcOffset;

    // The QSL block: 1 while it is laid out at the top; the canvas font and boxes kept while a
    // stamp prints (3 size, 4 BkGnd, 6 Outline, 7 name, 8 colour).
    int gQslAtTop = 0;
    std::array<std::string, 9> gStampFontSave;

    // The header strip put on every picture, and the header maker's back colour.
    Variant gUseHeaderAlways;
    Variant gHeaderIndex;
    std::int32_t gHeaderBackColour = 0xFFFFFF;
};

} // namespace pictavo
