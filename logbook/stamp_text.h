#pragma once

// The texts the QSL block and the date stamp print.

#include <string>

#include "logbook/station_clock.h"

namespace pictavo {

// The own call as the QSL block prints it: cut after its first character below "0" (a blank, "/",
// "-"), that character kept.
std::string QslCallSign(const std::string& ownCall);
// The own call as the date stamp prints it: "NOCALL" for none; cut after a blank among its first
// five characters, else to six characters.
std::string DateStampCallSign(const std::string& ownCall);

struct QslLines {
    std::string confirms; // "Confirms  " recipient "   2xSSTV"
    std::string report;   // "RSV -  " report "       Band - " band
    std::string when;     // date "    " time " " label
};
QslLines QslLinesFor(const std::string& recipient, const std::string& report, const std::string& band,
                     const StampTime& time, const std::string& label);

// time " " label "  " date.
std::string DateStampText(const StampTime& time, const std::string& label);

} // namespace pictavo
