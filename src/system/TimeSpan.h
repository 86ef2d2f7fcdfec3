#pragma once
// A length of time in whole milliseconds (floored on entry), with its day,
// hour, minute, second and millisecond parts and its length in each unit.
// Dates are given as their time in milliseconds since the epoch.
#include <cstdint>

class TimeSpan {
public:
    static constexpr double MILLISECONDS_IN_DAY = 86400000;
    static constexpr double MILLISECONDS_IN_HOUR = 3600000;
    static constexpr double MILLISECONDS_IN_MINUTE = 60000;
    static constexpr double MILLISECONDS_IN_SECOND = 1000;

    explicit TimeSpan(double milliseconds);

    static TimeSpan fromMilliseconds(double ms) { return TimeSpan(ms); }
    static TimeSpan fromSeconds(double s) { return TimeSpan(1000 * s); }
    static TimeSpan fromMinutes(double m) { return TimeSpan(60000 * m); }
    static TimeSpan fromHours(double h) { return TimeSpan(3600000 * h); }
    static TimeSpan fromDays(double d) { return TimeSpan(86400000 * d); }
    // From two dates' times (ms since the epoch); an end before the start is negative.
    static TimeSpan fromDates(double startTimeMs, double endTimeMs) {
        return TimeSpan(endTimeMs - startTimeMs);
    }

    double totalMilliseconds() const { return _totalMilliseconds; }
    double totalSeconds() const { return _totalMilliseconds / 1000; }
    double totalMinutes() const { return _totalMilliseconds / 60000; }
    double totalHours() const { return _totalMilliseconds / 3600000; }
    double totalDays() const { return _totalMilliseconds / 86400000; }

    // Components keep the sign of the span. `milliseconds` wraps the whole total to
    // 32 bits first, so from 2^31 ms on it is no longer total mod 1000.
    int32_t days() const;
    int32_t hours() const;
    int32_t minutes() const;
    int32_t seconds() const;
    int32_t milliseconds() const;

    // The time of a new date this span after the given one.
    double add(double dateTimeMs) const { return dateTimeMs + _totalMilliseconds; }

private:
    double _totalMilliseconds;
};
