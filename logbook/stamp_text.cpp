/*
 * Builds the stamp texts from the arguments alone, without reading controls or state.
 */
#include "logbook/stamp_text.h"

namespace pictavo {

// "K1ABC/P" gives "K1ABC/". The unsigned comparison keeps bytes above 127 from counting as below
// "0".
std::string QslCallSign(const std::string& ownCall)
{
    for (std::size_t i = 0; i < ownCall.size(); ++i)
        if (static_cast<unsigned char>(ownCall[i]) < '0')
            return ownCall.substr(0, i + 1);
    return ownCall;
}

std::string DateStampCallSign(const std::string& ownCall)
{
    if (ownCall.empty())
        return "NOCALL";
    // Five characters are enough to scan: a blank in sixth place is kept by the six-character cut
    // anyway, as "K1ABC X" gives "K1ABC " either way.
    for (std::size_t i = 0; i < 5 && i < ownCall.size(); ++i)
        if (ownCall[i] == ' ')
            return ownCall.substr(0, i + 1);
    return ownCall.substr(0, 6);
}

QslLines QslLinesFor(const std::string& recipient, const std::string& report, const std::string& band,
                     const StampTime& time, const std::string& label)
{
    return {"Confirms  " + (recipient.empty() ? std::string("NOTHING") : recipient) + "   2xSSTV",
            "RSV -  " + report + "       Band - " + band, time.date + "    " + time.time + " " + label};
}

std::string DateStampText(const StampTime& time, const std::string& label)
{
    return time.time + " " + label + "  " + time.date;
}

} // namespace pictavo
