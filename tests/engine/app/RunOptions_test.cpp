/*
 * Checks that command-line options parse into values, or are refused with the exact message a user
 * sees.
 */
#include "engine/app/RunOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::RunOptions;

TEST(RunOptions, DrawScaleTakesAFractionOfTheWindow) {
    std::string error;
    auto o = RunOptions::parse({"--scenario", "a.scn", "--draw-scale", "0.25"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_DOUBLE_EQ(o->drawScale, 0.25);
    EXPECT_DOUBLE_EQ(RunOptions::parse({}, error)->drawScale, 1);
    // Both ends are probed from outside, and "0.5x" has a valid number in front of its stray
    // letter. "nan" is neither below 0.05 nor above 1, so a check that only looks for values
    // outside the range would accept it.
    for (const char* bad : {"0", "0.04", "1.5", "x", "0.5x", "nan", ""}) {
        EXPECT_FALSE(RunOptions::parse({"--draw-scale", bad}, error)) << bad;
        EXPECT_EQ(error, std::string("--draw-scale takes a number from 0.05 to 1, not '") + bad + "'");
    }
    EXPECT_FALSE(RunOptions::parse({"--draw-scale"}, error));
    EXPECT_EQ(error, "option --draw-scale needs a value");
}

TEST(RunOptions, BenchNamesAMeasurement) {
    std::string error;
    EXPECT_EQ(RunOptions::parse({"--bench", "startup"}, error)->bench, "startup");
    // These two measure a scenario being played and are refused without one; "startup" above
    // parses alone.
    for (const char* played : {"memory", "frames"}) {
        auto p = RunOptions::parse({"--bench", played, "--scenario", "busy.scn"}, error);
        ASSERT_TRUE(p) << error;
        EXPECT_EQ(p->bench, played);
        EXPECT_FALSE(RunOptions::parse({"--bench", played}, error));
        EXPECT_EQ(error, std::string("--bench ") + played + " needs --scenario FILE");
    }
    EXPECT_FALSE(RunOptions::parse({"--bench", "speed"}, error));
    EXPECT_EQ(error, "--bench takes 'startup', 'memory' or 'frames', not 'speed'");
}
