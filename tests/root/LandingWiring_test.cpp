// The landing parameters of a body: roughness drawn after the body's seed for
// a rocky body and fixed for the others, the terrain seed from the play time,
// and the stars of the body's own group with their halo colours.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/PlanetType.h"
#include "root/LandingWiring.h"
#include "system/PlanetUniverseData/PlanetGenInfo.h"
#include "base/Rndm.h"
#include "system/chances/PlanetConfig.h"

namespace {

std::shared_ptr<PlanetConfig> body(const PlanetType* type, int32_t group) {
    auto b = std::make_shared<PlanetConfig>(type, 0, 0, false, 300, 0, 0, 77);
    b->group = group;
    return b;
}

class LandingInfoTest : public ::testing::Test {
protected:
    void TearDown() override { Rndm::resetInstance(); }
    PlanetGenInfo infoFor(const PlanetConfig& b, double played = 1234.9) {
        Rndm::seed(b.seed);
        Rndm::reset();
        return LandingWiring::MakeInfo(b, bodies, played);
    }
    std::vector<std::shared_ptr<PlanetConfig>> bodies{body(PlanetType::StarM_RedDwarf, 0), body(PlanetType::BlackHole, 1),
                                                      body(PlanetType::planetRocky, 0), body(PlanetType::planetIcy, 1)};
};

TEST_F(LandingInfoTest, RockyRoughnessIsTheFirstSeededDraw) {
    const PlanetGenInfo a = infoFor(*bodies[2]);
    const PlanetGenInfo b = infoFor(*bodies[2], 99);
    Rndm::seed(bodies[2]->seed);
    Rndm::reset();
    EXPECT_EQ(a.surface_difficulty, Rndm::Float(0.2, 0.6));
    EXPECT_EQ(a.surface_difficulty, b.surface_difficulty);   // same body, same roughness
    EXPECT_EQ(a.seed, 1234u);                               // the play time, cut
    EXPECT_EQ(b.seed, 99u);
}

TEST_F(LandingInfoTest, OtherBodiesAreFixedAndNamesTheirGroupsStars) {
    const PlanetGenInfo icy = infoFor(*bodies[3]);
    EXPECT_EQ(icy.surface_difficulty, 0.6);
    EXPECT_EQ(icy.StarTypes, std::vector<const PlanetType*>{PlanetType::BlackHole});
    EXPECT_EQ(icy.Halo, std::vector<uint32_t>{0});   // no picture of it exists here
    const PlanetGenInfo rocky = infoFor(*bodies[2]);
    EXPECT_EQ(rocky.StarTypes, std::vector<const PlanetType*>{PlanetType::StarM_RedDwarf});
    bodies[0]->group = 5;   // a group without a star: an empty sky, not a failure
    EXPECT_TRUE(infoFor(*bodies[2]).StarTypes.empty());
}

} // namespace
