// Zone designations: written and read back for every sign of the offset,
// zero offsets on either axis included, and malformed labels refused.
#include <gtest/gtest.h>

#include <string>

#include "universe/Galaxy/SectorLabel.h"

namespace {

// The letter after the blank holds the signs: B for dx >= 0 and dy >= 0, C for dy < 0 alone, D for
// both negative, E for dx < 0 alone. The pairs hold the sizes in base 26: "Be" is 1 * 26 + 4 = 30,
// "Zz" is 25 * 26 + 25 = 675.
struct LabelCase {
    int dx, dy;
    const char* label;
};

TEST(SectorLabel, WritesAndReadsBackEveryQuadrantAndAxis) {
    const LabelCase cases[] = {
        {-30, 5, "Be-Af E"}, {30, 5, "Be-Af B"},  {-30, -5, "Be-Af D"}, {30, -5, "Be-Af C"},
        {0, 0, "Aa-Aa B"},   {0, 5, "Aa-Af B"},   {0, -5, "Aa-Af C"},   {26, 0, "Ba-Aa B"},
        {-26, 0, "Ba-Aa E"}, {675, -675, "Zz-Zz C"}, {-1, -1, "Ab-Ab D"},
    };
    for (const LabelCase& c : cases) {
        const std::string label = SectorLabel::Encode(c.dx, c.dy);
        EXPECT_EQ(label, c.label) << c.dx << "," << c.dy;
        const size_t blank = label.find(' ');
        // Starting from a value no case uses shows up a Decode that returns true without writing;
        // with 0 the axis cases would pass unnoticed.
        int dx = 99999, dy = 99999;
        ASSERT_TRUE(SectorLabel::Decode(label.substr(0, blank), label.substr(blank + 1), dx, dy)) << label;
        EXPECT_EQ(dx, c.dx) << label;
        EXPECT_EQ(dy, c.dy) << label;
    }
}

TEST(SectorLabel, FarOffsetsRunPastZAndStillReadBack) {
    // 700 = 26 * 26 + 24: the capital runs one past "Z".
    const std::string label = SectorLabel::Encode(-700, 1300);
    const size_t blank = label.find(' ');
    int dx = 0, dy = 0;
    ASSERT_TRUE(SectorLabel::Decode(label.substr(0, blank), label.substr(blank + 1), dx, dy));
    EXPECT_EQ(dx, -700);
    EXPECT_EQ(dy, 1300);
}

TEST(SectorLabel, MalformedLabelsAreRefused) {
    // In order: no dash, nothing after the dash, three parts, one letter, three letters, nothing
    // at all.
    const char* pairs[] = {"Ab", "Ab-", "Ab-Cd-Ef", "A-Cd", "Abc-Cd", ""};
    for (const char* p : pairs) {
        int dx = 0, dy = 0;
        EXPECT_FALSE(SectorLabel::Decode(p, "B", dx, dy)) << p;
    }
    int dx = 0, dy = 0;
    // Well-formed pairs are still refused when the quadrant letter is missing.
    EXPECT_FALSE(SectorLabel::Decode("Ab-Cd", "", dx, dy));
}

TEST(SectorLabel, PairsInAnotherCaseReadAsAnotherPoint) {
    int dx = 0, dy = 0;
    ASSERT_TRUE(SectorLabel::Decode("be-af", "B", dx, dy));
    // Lower case is accepted but not folded to upper case, so "be" must not give the 30 that "Be"
    // gives.
    EXPECT_NE(dx, 30);
}

} // namespace
