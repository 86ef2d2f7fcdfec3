/*
 * Splits a total of milliseconds, floored once on entry, into parts by dividing, cutting to 32
 * bits and taking the remainder with fmod, which keeps the sign: 5400000 ms is 90 whole minutes,
 * so 1 hour and 30 minutes.
 */
#include "system/TimeSpan.h"

#include <cmath>

#include "engine/Convert.h"

TimeSpan::TimeSpan(double milliseconds) : _totalMilliseconds(std::floor(milliseconds)) {}

int32_t TimeSpan::days() const { return engine::toInt32(_totalMilliseconds / 86400000); }

int32_t TimeSpan::hours() const {
    return engine::toInt32(std::fmod(engine::toInt32(_totalMilliseconds / 3600000), 24.0));
}

int32_t TimeSpan::minutes() const {
    return engine::toInt32(std::fmod(engine::toInt32(_totalMilliseconds / 60000), 60.0));
}

int32_t TimeSpan::seconds() const {
    return engine::toInt32(std::fmod(engine::toInt32(_totalMilliseconds / 1000), 60.0));
}

int32_t TimeSpan::milliseconds() const {
    return engine::toInt32(std::fmod(engine::toInt32(_totalMilliseconds), 1000.0));
}
