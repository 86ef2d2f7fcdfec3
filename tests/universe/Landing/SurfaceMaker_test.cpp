// The ground of a planet is rebuilt from its seed at every landing: the profile
// and the deposit marks are pinned for fixed seeds, and the base heights are
// checked against draws of the shared generator made here by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

#include "engine/Convert.h"
#include "base/Rndm.h"
#include "universe/Landing/SurfaceMaker.h"

namespace {

class SurfaceMakerTest : public ::testing::Test {
protected:
    void SetUp() override { Rndm::resetInstance(); }
    void TearDown() override { Rndm::resetInstance(); }
    SurfaceMaker maker;
};

uint64_t sumOf(const std::vector<uint32_t>& p) { return std::accumulate(p.begin(), p.end(), uint64_t{0}); }

TEST_F(SurfaceMakerTest, LandingGroupsArePinned) {
    struct Case { int32_t seed; uint32_t p6, p100, p322, p646; uint64_t sum; };
    for (const Case& c : {Case{12345, 507, 593, 467, 217, 261743}, Case{7, 460, 252, 370, 678, 289768}}) {
        Rndm::seed(99);
        Rndm::integer(0, 10);   // earlier draws do not matter: the profile reseeds
        const std::vector<uint32_t> p = maker.GenerateSurface(500, 6, 1000, c.seed, 0.6);
        ASSERT_EQ(p.size(), 647u) << c.seed;
        for (int i = 0; i < 6; ++i) EXPECT_EQ(p[i], 500u) << c.seed;
        EXPECT_EQ(p[6], c.p6);
        EXPECT_EQ(p[100], c.p100);
        EXPECT_EQ(p[322], c.p322);
        EXPECT_EQ(p[646], c.p646);
        EXPECT_EQ(sumOf(p), c.sum);
        // 6 base floats, 642 pairs of a boolean and a float, 5 final draws.
        EXPECT_EQ(Rndm::pointer(), 1295u) << c.seed;
    }
}

TEST_F(SurfaceMakerTest, BaseHeightsFollowTheSeededFloats) {
    const std::vector<uint32_t> p = maker.GenerateSurface(500, 6, 1000, 12345, 0.6);
    Rndm::seed(12345);
    Rndm::reset();
    // Each pass puts entry i at 2i; seven passes and five leading copies put base j at 5 + 128 j.
    for (int j = 1; j <= 5; ++j) {
        const double u = Rndm::Float(0, 1);
        EXPECT_EQ(p[5 + 128 * j], static_cast<uint32_t>(engine::toInt32(500 + 0.6 * (500 - 1000 * u)))) << j;
    }
}

TEST_F(SurfaceMakerTest, CorrectiveDrawsFollowTheirFloat) {
    // Near the top of the range a base height passes the maximum and draws again.
    const std::vector<uint32_t> p = maker.GenerateSurface(900, 6, 1000, 3, 0.6);
    EXPECT_EQ(p.size(), 647u);
    EXPECT_EQ(p[6], 899u);
    EXPECT_EQ(Rndm::pointer(), 1299u);
}

TEST_F(SurfaceMakerTest, RoughnessIsClampedAndZeroIsFlat) {
    EXPECT_EQ(maker.GenerateSurface(500, 6, 1000, 5, 2), maker.GenerateSurface(500, 6, 1000, 5, 0.9));
    const std::vector<uint32_t> flat = maker.GenerateSurface(300, 6, 1000, 5, 0);
    ASSERT_EQ(flat.size(), 647u);
    for (uint32_t h : flat) EXPECT_EQ(h, 300u);
    EXPECT_EQ(Rndm::pointer(), 1295u);
}

TEST_F(SurfaceMakerTest, NegativeMidpointIsStoredAsItsBitsAndReadAsGround) {
    const std::vector<uint32_t> p = maker.GenerateSurface(40, 6, 1000, 3, 0.6);
    EXPECT_EQ(p[120], 4294967292u);   // -4 kept by the generator as its 32 bits
    EXPECT_EQ(SurfaceMaker::UsableHeight(p[120]), 0);
    EXPECT_EQ(SurfaceMaker::UsableHeight(700), 700);
    EXPECT_EQ(SurfaceMaker::UsableHeight(0x80000000u), 0);
}

TEST_F(SurfaceMakerTest, ResourceMarksArePinned) {
    const std::vector<int32_t> marks = maker.GenerateResources(647, 12345, 0.6);
    std::vector<int32_t> at;
    for (size_t i = 0; i < marks.size(); ++i)
        if (marks[i]) at.push_back(static_cast<int32_t>(i));
    EXPECT_EQ(at, (std::vector<int32_t>{70, 84, 125, 139, 181, 202, 251, 274, 292, 386, 400, 414, 447, 579, 581}));
    EXPECT_EQ(Rndm::pointer(), 647u);
    EXPECT_EQ(maker.GenerateResources(647, 12345, 0.6), marks);
}

TEST_F(SurfaceMakerTest, ResourceEdgeCounts) {
    EXPECT_TRUE(maker.GenerateResources(0, 4, 0.6).empty());
    EXPECT_EQ(Rndm::pointer(), 0u);
    const std::vector<int32_t> all = maker.GenerateResources(647, 4, 30);
    EXPECT_EQ(std::accumulate(all.begin(), all.end(), 0), 647);
    EXPECT_EQ(maker.GetSurface({}, 0, 0), nullptr);
}

} // namespace
