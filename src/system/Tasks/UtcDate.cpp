/*
 * Converts between milliseconds since 1970 and UTC calendar fields by integer arithmetic, without
 * the system's time zone. FromUtc goes through the constructor, so fields out of range come back
 * normalised.
 */
#include "system/Tasks/UtcDate.h"

#include <chrono>
#include <cmath>

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (month 1 to 12).
int64_t utcDaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

} // namespace

UtcDate::UtcDate(double msSince1970) : time(msSince1970) {
    // Casting NaN or infinity to an integer is undefined, so such a time is kept without working
    // out the fields.
    if (!std::isfinite(msSince1970)) return;
    const int64_t totalSeconds = static_cast<int64_t>(std::floor(msSince1970 / 1000.0));
    int64_t days = totalSeconds / 86400;
    int64_t rest = totalSeconds % 86400;
    // Division rounds toward zero, so times before 1970 need a step back: second -1 becomes 86399
    // of day -1, 23:59:59 on 31 December 1969.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    hours = static_cast<int32_t>(rest / 3600);
    minutes = static_cast<int32_t>(rest % 3600 / 60);
    seconds = static_cast<int32_t>(rest % 60);
    // Civil date from days.
    const int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    fullYear = static_cast<int32_t>(yoe + era * 400 + (m <= 2));
    month = static_cast<int32_t>(m - 1);
    date = static_cast<int32_t>(d);
}

UtcDate UtcDate::FromUtc(int32_t year, int32_t month, int32_t day, int32_t hours, int32_t minutes, int32_t seconds) {
    // Months beyond December roll into the next year, as a date built from fields does.
    int64_t y = year + (month >= 0 ? month / 12 : (month - 11) / 12);
    int64_t m = month % 12;
    if (m < 0) m += 12;
    // The day is added as an offset from the first, so day 32 of January lands on 1 February.
    const int64_t days = utcDaysFromCivil(y, m + 1, 1) + (day - 1);
    const double ms = (static_cast<double>(days) * 86400.0 + hours * 3600.0 + minutes * 60.0 + seconds) * 1000.0;
    return UtcDate(ms);
}

UtcDate UtcDate::Now() {
    using namespace std::chrono;
    return UtcDate(static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()));
}
