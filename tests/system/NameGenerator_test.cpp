/*
 * Checks the random commander names, which are built from a nationality, a first name and a
 * surname, each taking one draw from the shared Rndm stream. The expected names are put together
 * from the generator's own lists by index, so the tests pin the order of the draws and the sizes
 * of the lists. The fixture resets the stream around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "system/NameGenerator.h"
#include "base/Rndm.h"

namespace {

using Names = std::vector<std::string>;

class NameGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override { Rndm::resetInstance(); }
    void TearDown() override { Rndm::resetInstance(); }

    // The position is the nationality index drawn by GetName, so this order and the one in lasts
    // must match each other and the generator.
    static const Names& firsts(int k) {
        static const Names* lists[] = {&NameGenerator::namesJap,   &NameGenerator::namesEng,
                                       &NameGenerator::namesRU,    &NameGenerator::namesCHI,
                                       &NameGenerator::namesGerm,  &NameGenerator::namesFrench,
                                       &NameGenerator::namesIran,  &NameGenerator::namesItalian,
                                       &NameGenerator::namesBraz,  &NameGenerator::namesKore};
        return *lists[k];
    }
    static const Names& lasts(int k) {
        static const Names* lists[] = {&NameGenerator::names2Jap,   &NameGenerator::names2Eng,
                                       &NameGenerator::names2RU,    &NameGenerator::names2CHI,
                                       &NameGenerator::names2Germ,  &NameGenerator::names2French,
                                       &NameGenerator::names2Iran,  &NameGenerator::names2Italian,
                                       &NameGenerator::names2Braz,  &NameGenerator::names2Kore};
        return *lists[k];
    }
};

// A drawn index depends on the length of its list, so adding or removing a name changes which
// names a seed produces.
TEST_F(NameGeneratorTest, ListSizes) {
    const size_t first[] = {18, 24, 27, 22, 15, 21, 18, 16, 26, 18};
    const size_t last[] = {19, 19, 21, 14, 19, 19, 19, 19, 19, 19};
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(firsts(k).size(), first[k]) << k;
        EXPECT_EQ(lasts(k).size(), last[k]) << k;
    }
}

TEST_F(NameGeneratorTest, NamesForFixedSeeds) {
    // (nationality, first name, surname) indices worked out by hand from the
    // seeded stream: three draws per name.
    struct Pick {
        int k, i, j;
    };
    struct Case {
        uint32_t seed;
        std::vector<Pick> picks;
    };
    const Case cases[] = {
        {4242, {{1, 2, 5}, {0, 4, 16}, {8, 13, 12}}},
        {99, {{4, 1, 12}, {5, 6, 0}, {7, 4, 13}}},
    };
    for (const auto& c : cases) {
        Rndm::seed(c.seed);
        Rndm::reset();
        for (const auto& p : c.picks)
            EXPECT_EQ(NameGenerator::GetName(), "Cmdr " + firsts(p.k)[p.i] + " " + lasts(p.k)[p.j])
                << "seed " << c.seed;
        // Three names at three draws each.
        EXPECT_EQ(Rndm::pointer(), 9u);
    }
    Rndm::seed(4242);
    Rndm::reset();
    // The literal checks the contents of the lists too, which the loop cannot do because it reads
    // its expected names from them. It is the first pick of seed 4242, {1, 2, 5}.
    EXPECT_EQ(NameGenerator::GetName(), "Cmdr James Brown");
}

TEST_F(NameGeneratorTest, AlwaysThreeDrawsAndTheCmdrForm) {
    Rndm::seed(7);
    Rndm::reset();
    for (int n = 1; n <= 300; ++n) {
        const std::string name = NameGenerator::GetName();
        // With position 0, rfind can match only at the start, so this is a prefix test. Index 5 is
        // then the first character after the prefix, and a space there would mean an empty first
        // name.
        ASSERT_EQ(name.rfind("Cmdr ", 0), 0u) << name;
        ASSERT_NE(name[5], ' ') << name;
        // A running total catches a single name that takes more or fewer draws, which would shift
        // all later users of the stream.
        ASSERT_EQ(Rndm::pointer(), static_cast<uint32_t>(3 * n));
    }
}

} // namespace
