#pragma once

// The local date and time the QSL block and the date stamp print, and the UTC date-time made from
// it. The clock is a function so that a test can set the time.

#include <functional>
#include <string>

namespace pictavo {

struct LocalDateTime {
    int year = 2000;
    int month = 1; // 1 to 12
    int day = 1;
    int hour = 0;
    int minute = 0;
};

using LocalClock = std::function<LocalDateTime()>;

// The computer's local time now.
LocalDateTime SystemLocalTime();

struct StampTime {
    std::string time; // "hh:mm"
    std::string date; // "mmm dd yyyy"
};

// label "LCL": the local time as it is. "UTC": local time plus utcOffset hours (a fraction is
// minutes, 0.5 = 30 minutes) as one date-time, so the date moves with it across midnight.
StampTime StampTimeFor(const LocalDateTime& local, const std::string& label, double utcOffset);

} // namespace pictavo
