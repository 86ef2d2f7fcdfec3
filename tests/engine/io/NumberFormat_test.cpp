/*
 * Checks number and text conversion against tables of exact results, because the text must match
 * ECMAScript-style rules and not those of printf or strtod. Parsing comes in two kinds: toNumber
 * takes the whole text or gives NaN, while parseInt and parseFloat keep the longest valid prefix.
 * The last test covers the wrap of doubles to 32-bit integers.
 */
#include <gtest/gtest.h>

#include "engine/Convert.h"
#include "engine/io/NumberFormat.h"

#include <cmath>
#include <limits>

using engine::NumberFormat;

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
} // namespace

TEST(NumberFormat, ToStringFollowsTheRuntime) {
    // The pairs sit on both sides of each switch of notation: 1e20 is written out but 1e21 takes
    // an exponent, and 0.000001 stays plain where 1e-7 does not. Digits are the fewest that read
    // back as the same double, hence the long 0.1 + 0.2.
    const std::pair<double, const char*> cases[] = {
        {0.0, "0"}, {-0.0, "0"}, {kNaN, "NaN"}, {kInf, "Infinity"}, {-kInf, "-Infinity"},
        {1e21, "1e+21"}, {1e20, "100000000000000000000"}, {1e-7, "1e-7"}, {0.000001, "0.000001"},
        {123.456, "123.456"}, {-1.5, "-1.5"}, {0.1 + 0.2, "0.30000000000000004"}, {1.5e-10, "1.5e-10"},
        {123456789012345680000.0, "123456789012345680000"}, {1.2345e25, "1.2345e+25"}, {4294967295.0, "4294967295"},
        {5e-324, "5e-324"}, {1.7976931348623157e308, "1.7976931348623157e+308"}, {0.5, "0.5"},
    };
    for (const auto& [v, s] : cases) EXPECT_EQ(NumberFormat::toString(v), s) << s;
}

TEST(NumberFormat, ToStringWithRadix) {
    EXPECT_EQ(NumberFormat::toString(255, 16), "ff");
    EXPECT_EQ(NumberFormat::toString(-5, 2), "-101");
    EXPECT_EQ(NumberFormat::toString(0.5, 2), "0.1");
    EXPECT_EQ(NumberFormat::toString(4294967295.0, 16), "ffffffff");
}

TEST(NumberFormat, TextToNumberFollowsNumberOfString) {
    // Blank text is 0, not NaN, and a leading zero does not mean octal: "010" is 10.
    const std::pair<const char*, double> cases[] = {
        {"0x1A", 26}, {"0X1a", 26}, {"", 0}, {"   ", 0}, {"  12 ", 12}, {"\t-3.5e2\n", -350}, {".5", 0.5},
        {"5.", 5}, {"+7", 7}, {"Infinity", kInf}, {"-Infinity", -kInf}, {"1e1000", kInf}, {"010", 10},
    };
    for (const auto& [s, v] : cases) EXPECT_EQ(NumberFormat::toNumber(s), v) << '"' << s << '"';
    // A sign before hex is refused here, though parseInt below accepts "-0x1f".
    for (const char* bad : {"abc", "12px", "0x", "0xG", "1e", "--1", ".", "1 2", "infinity", "-0x1A"})
        EXPECT_TRUE(std::isnan(NumberFormat::toNumber(bad))) << '"' << bad << '"';
}

TEST(NumberFormat, ParseIntAndParseFloatTakeTheLongestPrefix) {
    EXPECT_EQ(NumberFormat::parseInt("  42px"), 42);
    EXPECT_EQ(NumberFormat::parseInt("-0x1f"), -31);
    EXPECT_EQ(NumberFormat::parseInt("ff", 16), 255);
    EXPECT_EQ(NumberFormat::parseInt("0x10", 16), 16);
    // With radix 10 the prefix is no prefix: parsing stops at the "x" and keeps the 0.
    EXPECT_EQ(NumberFormat::parseInt("0x10", 10), 0);
    EXPECT_EQ(NumberFormat::parseInt("12.9"), 12);
    EXPECT_EQ(NumberFormat::parseInt("z", 36), 35);
    EXPECT_TRUE(std::isnan(NumberFormat::parseInt("px")));
    EXPECT_TRUE(std::isnan(NumberFormat::parseInt("")));
    // A radix outside 2 to 36 gives NaN, even for a digit that would be valid.
    EXPECT_TRUE(std::isnan(NumberFormat::parseInt("1", 1)));
    EXPECT_TRUE(std::isnan(NumberFormat::parseInt("1", 37)));
    EXPECT_EQ(NumberFormat::parseFloat("  3.14abc"), 3.14);
    EXPECT_EQ(NumberFormat::parseFloat("-.5e1x"), -5);
    // The unfinished exponent is dropped and the 1 kept; toNumber gives NaN for the same text.
    EXPECT_EQ(NumberFormat::parseFloat("1e"), 1);
    EXPECT_EQ(NumberFormat::parseFloat("Infinityx"), kInf);
    EXPECT_EQ(NumberFormat::parseFloat("0x10"), 0);
    EXPECT_TRUE(std::isnan(NumberFormat::parseFloat("x1")));
    EXPECT_TRUE(std::isnan(NumberFormat::parseFloat(".")));
}

TEST(NumberFormat, ToFixedRoundsTheExactValueHalfUp) {
    // The exact binary value decides: 1.005 is 1.00499999..., 999.995 is 999.99500000000000454...
    const std::tuple<double, int, const char*> cases[] = {
        {1.005, 2, "1.00"}, {1.45, 1, "1.4"}, {9.995, 2, "9.99"}, {999.995, 2, "1000.00"},
        {0.5, 0, "1"}, {2.5, 0, "3"}, {-2.5, 0, "-3"}, {99.5, 0, "100"},   // exact ties: the larger magnitude
        {123.456, 2, "123.46"}, {1234.5678, 0, "1235"}, {0.000001, 7, "0.0000010"},
        {0, 2, "0.00"}, {-0.0, 1, "0.0"}, {-0.0001, 2, "-0.00"},
        {1e21, 2, "1e+21"}, {kNaN, 2, "NaN"}, {kInf, 2, "Infinity"}, {1.5, 25, "1.50000000000000000000"},
    };
    // The digit count stops at 20, so asking for 25 gives 20. From 1e21 up the digits are ignored
    // and the exponent form is used.
    for (const auto& [v, d, s] : cases) EXPECT_EQ(NumberFormat::toFixed(v, d), s) << v << " " << d;
}

TEST(NumberFormat, ThousandsGrouping) {
    EXPECT_EQ(NumberFormat::withThousands(1234567), "1,234,567");
    // .25 is an exact tie at one digit, so it goes to the larger magnitude, .3.
    EXPECT_EQ(NumberFormat::withThousands(-1234567.25, 1), "-1,234,567.3");
    EXPECT_EQ(NumberFormat::withThousands(999), "999");
    EXPECT_EQ(NumberFormat::withThousands(1000), "1,000");
    // The minus goes when the value rounds to zero, unlike toFixed, which gives "-0.00" for
    // -0.0001.
    EXPECT_EQ(NumberFormat::withThousands(-0.2), "0");
    EXPECT_EQ(NumberFormat::withThousands(kNaN), "NaN");
    // The sign is not counted as a digit, or six digits would come out as "-,123,456".
    EXPECT_EQ(NumberFormat::groupDigits("-123456"), "-123,456");
}

TEST(Convert, DoublesToInt32AndUint32WrapAsTheRuntimeDoes) {
    const double big = 4294967296.0 + 5;
    struct Case {
        double v;
        int32_t asInt;
        uint32_t asUint;
    };
    // The fraction is cut toward zero first, then the value is taken modulo 2^32: -3.9 becomes -3,
    // which is 4294967293 unsigned. 1e300 is a multiple of 2^32, so it gives 0.
    const Case cases[] = {
        {kNaN, 0, 0},
        {kInf, 0, 0},
        {-kInf, 0, 0},
        {big, 5, 5},
        {-1, -1, 4294967295u},
        {2147483648.0, -2147483648, 2147483648u},
        {-2147483649.0, 2147483647, 2147483647u},
        {3.9, 3, 3},
        {-3.9, -3, 4294967293u},
        {1e300, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::toInt32(c.v), c.asInt) << c.v;
        EXPECT_EQ(engine::toUint32(c.v), c.asUint) << c.v;
    }
}
