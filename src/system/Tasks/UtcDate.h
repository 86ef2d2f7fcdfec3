#pragma once
// A moment as milliseconds since 1970 (UTC), the form the network time comes
// in, with its UTC calendar and clock fields; months count from 0 (January).
#include <cstdint>

class UtcDate {
public:
    UtcDate() = default;
    explicit UtcDate(double msSince1970);
    // The moment of a UTC calendar date and clock time (month 0 to 11).
    static UtcDate FromUtc(int32_t year, int32_t month, int32_t day, int32_t hours = 0, int32_t minutes = 0,
                           int32_t seconds = 0);
    // The device clock now.
    static UtcDate Now();

    double time = 0;
    int32_t fullYear = 1970;
    int32_t month = 0;
    int32_t date = 1;
    int32_t hours = 0;
    int32_t minutes = 0;
    int32_t seconds = 0;
};
