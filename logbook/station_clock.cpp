/*
 * Reads the computer's clock and turns a local date and time into the two strings a stamp shows.
 * StampTimeFor works only on the values passed in, so the same input gives the same stamp whatever
 * the clock says.
 */
#include "logbook/station_clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace pictavo {
namespace {

constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string twoDigits(unsigned value)
{
    char text[8];
    // The remainder keeps the result at two digits.
    std::snprintf(text, sizeof text, "%02u", value % 100);
    return text;
}

} // namespace

LocalDateTime SystemLocalTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

StampTime StampTimeFor(const LocalDateTime& local, const std::string& label, double utcOffset)
{
    using namespace std::chrono;
    const sys_days day = year_month_day{year{local.year}, month{static_cast<unsigned>(local.month)},
                                        std::chrono::day{static_cast<unsigned>(local.day)}};
    // Date and time become one count of minutes since 1970, so adding the offset carries over
    // days, months and years without special cases.
    minutes moment = day.time_since_epoch() + hours{local.hour} + minutes{local.minute};
    // Any label other than "UTC" leaves the time unshifted. With offset 5, 22:30 on Dec 31 2024
    // becomes 03:30 on Jan 01 2025.
    if (label == "UTC")
        moment += minutes{std::lround(utcOffset * 60)};
    // Rounds down, not towards zero, so the minutes left in the day are never negative, even
    // before 1970.
    const sys_days shownDay = floor<days>(sys_time<minutes>{moment});
    const year_month_day date{shownDay};
    const minutes inDay = moment - shownDay.time_since_epoch();
    const auto hour = static_cast<unsigned>(inDay.count() / 60);
    const auto minute = static_cast<unsigned>(inDay.count() % 60);
    return {twoDigits(hour) + ":" + twoDigits(minute), std::string(kMonths[static_cast<unsigned>(date.month()) - 1]) +
                                                           " " + twoDigits(static_cast<unsigned>(date.day())) + " " +
                                                           std::to_string(static_cast<int>(date.year()))};
}

} // namespace pictavo
