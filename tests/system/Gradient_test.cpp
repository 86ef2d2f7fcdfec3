/*
 * Checks the colour ramps built between packed ARGB colours and the choice of a background palette
 * for a star. The ramp tests compare whole colour lists, so rounding, alpha handling and the
 * left-out end colour are all pinned. The palette tests read the two public tables of
 * ColorBackgrounds and then call GetBG, which picks through the shared Rndm stream. That stream is
 * global state, so the fixture resets it around each test and the draw test counts how far it has
 * moved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "system/ColorBackgrounds.h"
#include "system/Gradientmaker.h"
#include "base/Rndm.h"

namespace {

using Colors = std::vector<uint32_t>;

TEST(Gradientmaker, MakeGradient) {
    struct Case {
        const char* what;
        Colors colors;
        uint32_t steps;
        int32_t alphaAdd;
        Colors expected;
    };
    // Channels are interpolated and truncated: 255 * 1/4 = 63.75 gives 0x3F. In the alpha case the
    // second step is 0x40 + 255 = 0x13F, of which only 0x3F is kept.
    const Case cases[] = {
        {"black to blue, 4 steps, blue itself left out",
         {0xFF000000, 0xFF0000FF}, 4, 0, {0xFF000000, 0xFF00003F, 0xFF00007F, 0xFF0000BF}},
        {"alpha plus alphaAdd wraps to 8 bits", {0x00000000, 0x80000000}, 2, 255, {0xFF000000, 0x3F000000}},
        {"each pair starts at its first colour",
         {0xFF000000, 0xFF000010, 0xFF000020}, 2, 0, {0xFF000000, 0xFF000008, 0xFF000010, 0xFF000018}},
        {"channels falling", {0xFFFF0000, 0xFF000000}, 3, 0, {0xFFFF0000, 0xFFAA0000, 0xFF550000}},
        {"one colour", {0xFF123456}, 4, 0, {}},
        {"no steps", {0xFF000000, 0xFFFFFFFF}, 0, 0, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Gradientmaker::MakeGradient(c.colors, c.steps, c.alphaAdd), c.expected) << c.what;
}

TEST(Gradientmaker, MakeMiddleColor) {
    EXPECT_EQ(Gradientmaker::MakeMiddleColor(0xFF102030, 0xFF304050, 0, 0.5), 0xFF203040u);
    EXPECT_EQ(Gradientmaker::MakeMiddleColor(0xFF000000, 0xFF0000FF, 0, 0.5), 0xFF00007Fu); // 127.5 truncated
    // Alpha is 0x80 - 0x81 = -1, which wraps to 0xFF without borrowing from the colour channels.
    EXPECT_EQ(Gradientmaker::MakeMiddleColor(0x80000000, 0x80000000, -0x81, 0), 0xFF000000u);
}

TEST(Gradientmaker, MakeGradientWithRatio) {
    const uint32_t c1 = 0x00000000, c2 = 0x12604830; // input alpha is ignored
    const Colors got = Gradientmaker::MakeGradientWithRatio({c1, c2}, {0, 0.5}, 10);
    ASSERT_EQ(got.size(), 6u); // u = 10 * 0.5 + 1
    for (uint32_t w = 0; w < 6; ++w) {
        // 96, 72 and 48 all divide evenly by 6, so the expected channels do not depend on how
        // fractions are rounded.
        const uint32_t r = 0x60 * w / 6, g = 0x48 * w / 6, b = 0x30 * w / 6;
        EXPECT_EQ(got[w], 0xFF000000u | r << 16 | g << 8 | b) << w;
    }
    // The fractional share of a pair carries to the next: 2.5 + 1 then 0.5 + 2.5 + 1.
    EXPECT_EQ(Gradientmaker::MakeGradientWithRatio({c1, c2, c1}, {0, 0.25, 0.5}, 10).size(), 3u + 4u);
    // A negative share adds nothing.
    EXPECT_TRUE(Gradientmaker::MakeGradientWithRatio({c1, c2}, {0.5, 0}, 10).empty());
    // Missing ratios: the pairs without one add nothing.
    EXPECT_EQ(Gradientmaker::MakeGradientWithRatio({c1, c2, c1}, {0, 0.5}, 10).size(), 6u);
}

class ColorBackgroundsTest : public ::testing::Test {
protected:
    void SetUp() override { Rndm::resetInstance(); }
    void TearDown() override { Rndm::resetInstance(); }

    // Returns the indices of the palettes that list this id, in ascending order. An index in
    // starTypes is also the index of the palette in backgrounds, so the two tables must stay
    // aligned.
    std::vector<size_t> candidates(int32_t id) const {
        std::vector<size_t> out;
        for (size_t i = 0; i < bg.starTypes.size(); ++i)
            if (std::count(bg.starTypes[i].begin(), bg.starTypes[i].end(), id)) out.push_back(i);
        return out;
    }
    ColorBackgrounds bg;
};

TEST_F(ColorBackgroundsTest, PalettesAllowedPerStarType) {
    ASSERT_EQ(bg.backgrounds.size(), 11u);
    ASSERT_EQ(bg.starTypes.size(), 11u);
    struct Case {
        const char* type;
        int32_t id;
        std::vector<size_t> palettes;
    };
    const Case cases[] = {
        {"StarM_RedDwarf", 17, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"StarPreon", 55, {0, 1, 2, 4, 7, 9, 10}},
        {"StarF_White", 20, {0, 1, 2, 3, 4, 7, 8, 10}},
        {"StarT_BrownDwarf", 43, {0, 1, 2, 3, 4, 5, 6, 8, 9}},
        {"StarHerbigA", 40, {0, 1, 2, 3, 4, 7, 10}},
        {"StarN_Burster", 49, {0, 1, 2, 4, 7, 10}},
        {"StarK_OrangeGiant", 57, {0, 1, 2, 3, 4, 5, 6}},
        {"StarO_Hypergiant", 66, {0, 1, 2, 4, 7}},
        {"StarCarbonS", 74, {0, 1, 2, 4, 5, 6, 7}},
        {"planetEarth", 0, {}},
        {"Asteroids", 16, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(candidates(c.id), c.palettes) << c.type;
    EXPECT_EQ(bg.starTypes[0].size(), 58u);
}

TEST_F(ColorBackgroundsTest, GetBGDrawsOnceFromTheSharedStream) {
    // Seed 1: the first draw is 0.99418..., the second 0.33304... (hand-worked).
    Rndm::seed(1);
    Rndm::reset();
    EXPECT_EQ(bg.GetBG(17), &bg.backgrounds[7]); // floor(8 * 0.994) among 8 candidates
    // 7 * 0.333 = 2.33, so the position among the candidates is 2. That position must still be
    // mapped to a palette index, which here happens to be 2 as well.
    EXPECT_EQ(bg.GetBG(55), &bg.backgrounds[2]); // candidates 0,1,2,4,7,9,10: index 2
    EXPECT_EQ(Rndm::pointer(), 2u);

    EXPECT_EQ(bg.GetBG(12), nullptr); // a planet: no palette, no draw
    EXPECT_EQ(Rndm::pointer(), 2u);

    // GetBG also takes a pointer to a type it has never heard of, and an _id member is enough for
    // it.
    struct FakeType {
        int32_t _id;
    };
    const FakeType star{17};
    EXPECT_NE(bg.GetBG(&star), nullptr);
    // The cast gives the null pointer a type to deduce. A null star returns no palette and uses no
    // draw, so the pointer moves only for the star above.
    EXPECT_EQ(bg.GetBG(static_cast<const FakeType*>(nullptr)), nullptr);
    EXPECT_EQ(Rndm::pointer(), 3u);
}

} // namespace
