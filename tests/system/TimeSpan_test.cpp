/*
 * Checks that a time span made from fractional milliseconds rounds down to whole ones and splits
 * into components that keep its sign, and that the factories and date differences convert units
 * the same way.
 */
#include <gtest/gtest.h>

#include "system/TimeSpan.h"

namespace {

TEST(TimeSpan, Components) {
    struct Case {
        double ms;
        double total;
        int days, hours, minutes, seconds, millis;
    };
    // Rounding goes towards minus infinity, so -0.5 becomes -1. In the last row 2147484148 wraps
    // in 32 bits to -2147483148, whose remainder by 1000 is -148.
    const Case cases[] = {
        {1500.9, 1500, 0, 0, 0, 1, 500},
        {86400000.0 + 3600000 + 60000 + 1000 + 1, 90061001, 1, 1, 1, 1, 1},
        {-1500, -1500, 0, 0, 0, -1, -500},
        {-0.5, -1, 0, 0, 0, 0, -1},
        {2147483648.0 + 500, 2147484148, 24, 20, 31, 24, -148}, // milliseconds wraps first
    };
    for (const auto& c : cases) {
        const TimeSpan t(c.ms);
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(t.totalMilliseconds(), c.total);
        EXPECT_EQ(t.days(), c.days);
        EXPECT_EQ(t.hours(), c.hours);
        EXPECT_EQ(t.minutes(), c.minutes);
        EXPECT_EQ(t.seconds(), c.seconds);
        EXPECT_EQ(t.milliseconds(), c.millis);
    }
    EXPECT_EQ(TimeSpan(1500.9).totalSeconds(), 1.5);
}

TEST(TimeSpan, FactoriesAndDates) {
    EXPECT_EQ(TimeSpan::fromDays(1.5).totalHours(), 36);
    EXPECT_EQ(TimeSpan::fromHours(2).totalMinutes(), 120);
    EXPECT_EQ(TimeSpan::fromMinutes(1).totalSeconds(), 60);
    EXPECT_EQ(TimeSpan::fromSeconds(0.0015).totalMilliseconds(), 1);
    const double d = 1.7e12;
    EXPECT_EQ(TimeSpan::fromDates(d, d).totalMilliseconds(), 0);
    EXPECT_EQ(TimeSpan::fromDates(d, d).add(d), d);
    // The span runs from the first date to the second, so a later first date gives negative days.
    EXPECT_EQ(TimeSpan::fromDates(d + 86400000.0 * 3, d).days(), -3);
}

} // namespace
