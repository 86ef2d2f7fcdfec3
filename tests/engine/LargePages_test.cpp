// Huge pages while a large block is made: the small-pages rule is lifted only
// for blocks worth it, only while the scope lives, and put back after.
#include <gtest/gtest.h>

#include <sys/prctl.h>

#include "engine/LargePages.h"

namespace {

bool smallPagesOnly() { return prctl(PR_GET_THP_DISABLE, 0, 0, 0, 0) == 1; }

} // namespace

TEST(LargePages, TheSmallPagesRuleIsLiftedForLargeBlocksOnlyWhileTheirScopeLives) {
    engine::LargePages::smallFromNowOn();
    ASSERT_TRUE(smallPagesOnly());
    struct Case {
        size_t bytes;
        bool lifted;
    };
    const Case cases[] = {
        {0, false},
        {engine::LargePages::kWorthIt - 1, false},
        {engine::LargePages::kWorthIt, true},
        {size_t{64} << 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        {
            engine::LargePages pages(c.bytes);
            EXPECT_EQ(engine::LargePages::lifted(), c.lifted);
            EXPECT_EQ(smallPagesOnly(), !c.lifted);
        }
        EXPECT_FALSE(engine::LargePages::lifted());
        EXPECT_TRUE(smallPagesOnly());
    }
    // A scope inside another leaves the rule to the outer one.
    {
        engine::LargePages outer(size_t{8} << 20);
        {
            engine::LargePages inner(size_t{8} << 20);
            EXPECT_FALSE(smallPagesOnly());
        }
        EXPECT_FALSE(smallPagesOnly());
        EXPECT_TRUE(engine::LargePages::lifted());
    }
    EXPECT_TRUE(smallPagesOnly());
}
