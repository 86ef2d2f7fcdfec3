// Star-system generation from fixed seeds.
#include "GalaxyTestSupport.h"

#include <cmath>
#include <numbers>
#include <map>
#include <set>

#include "data/PlanetType.h"
#include "base/screen.h"
#include "system/chances/PlanetConfig.h"
#include "system/chances/StarSystemGenerator.h"

namespace {

using PT = PlanetType;
// Builds star systems from fixed seeds and checks the body lists that come back, both for exact
// repeats and for the rules of their layout. GenerateSystem takes a star type, a seed and an
// optional companion list, while the lower-level Generate gets no seed, so its test has to set up
// the shared generator Rndm first. A body with a null centerObject counts as a star; the others
// orbit the centre of their own group. The static warpOutRadius belongs to the latest generation
// and must be read before another system is built.
class SystemTest : public GalaxyTest {};

// Doubles are compared exactly, without a tolerance, because the same seed must repeat the same
// arithmetic. Bodies are matched by index, so a changed order counts as a difference too.
bool sameBodies(const StarSystemGenerator::Bodies& a, const StarSystemGenerator::Bodies& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const PlanetConfig& p = *a[i];
        const PlanetConfig& q = *b[i];
        if (p.type != q.type || p.x != q.x || p.y != q.y || p.temperature != q.temperature || p.seed != q.seed ||
            p.orbitFrom != q.orbitFrom || p.orbitTo != q.orbitTo || p.group != q.group ||
            p.indexInGroup != q.indexInGroup || p._prop_Materials != q._prop_Materials || p.angle != q.angle) {
            return false;
        }
    }
    return true;
}

TEST_F(SystemTest, SameSeedSameSystem) {
    for (uint32_t seed : {1u, 42u, 1075197696u, 0xFFFFFFF0u}) {
        const auto a = StarSystemGenerator::GenerateSystem(PT::StarG_WhiteYellow, seed, nullptr);
        const double warpA = StarSystemGenerator::warpOutRadius;
        // Equal draw counts after both runs show that each began from a fresh seed and used up the
        // same number of random values, which the bodies alone would not prove.
        const uint32_t drawsA = Rndm::pointer();
        // Something else uses the shared generator in between.
        Rndm::seed(seed + 1);
        Rndm::Float(0, 1);
        const auto b = StarSystemGenerator::GenerateSystem(PT::StarG_WhiteYellow, seed, nullptr);
        EXPECT_TRUE(sameBodies(a, b)) << seed;
        EXPECT_EQ(warpA, StarSystemGenerator::warpOutRadius);
        EXPECT_EQ(drawsA, Rndm::pointer());
        EXPECT_GT(StarSystemGenerator::warpOutRadius, 0);
    }
}

TEST_F(SystemTest, SystemsKeepTheirShape) {
    int withPlanets = 0, starsOnly = 0;
    for (uint32_t seed = 100; seed < 400; ++seed) {
        const auto bodies = StarSystemGenerator::GenerateSystem(PT::StarK_YellowOrange, seed, nullptr);
        ASSERT_FALSE(bodies.empty());
        const PlanetConfig& first = *bodies[0];
        EXPECT_EQ(first.group, 0);
        EXPECT_EQ(first.indexInGroup, 0);
        EXPECT_EQ(first.type, PT::StarK_YellowOrange);
        int planets = 0, belts = 0;
        // Orbits are collected per group, as bodies of different groups may have equal radii. The
        // insert further down reports false when one orbitFrom turns up twice within a group.
        std::map<int, std::set<double>> orbits;
        int lastGroup = 0;
        for (const auto& b : bodies) {
            EXPECT_GE(b->group, lastGroup);  // groups follow each other
            lastGroup = b->group;
            EXPECT_LE(b->group, 3);
            EXPECT_EQ(b->sputnics, -1);
            EXPECT_EQ(b->rings, -1);
            EXPECT_FALSE(b->iceHead);
            if (b->centerObject == nullptr) continue;  // a star
            // Belts are counted here as well, so the limit of 15 covers planets and belts
            // together.
            ++planets;
            ASSERT_NE(b->centerObject, nullptr);
            EXPECT_EQ(b->centerObject->group, b->group);
            EXPECT_TRUE(orbits[b->group].insert(b->orbitFrom).second) << "shared orbit";
            if (b->type == PT::Asteroids) {
                ++belts;
                EXPECT_EQ(b->group, 0);
                EXPECT_GE(b->orbitTo - b->orbitFrom, 10.0 * 10);
                EXPECT_EQ(b->_prop_Materials.size(), 3u);
            } else {
                EXPECT_EQ(b->orbitFrom, b->orbitTo);
            }
        }
        EXPECT_LE(planets, 15);
        EXPECT_LE(belts, 2);
        if (planets == 0) ++starsOnly;
        else ++withPlanets;
    }
    // The two counters add up to 300. With about one system in ten left bare, some 270 should have
    // planets, so a bound of 200 leaves room for chance.
    EXPECT_GT(withPlanets, 200);
    EXPECT_GT(starsOnly, 0);  // about one system in ten has no bodies
}

TEST_F(SystemTest, StarsOfAGroupStandOnACircle) {
    StarConfig::init();
    // The null entry closes the group: the main star and its two companions make three stars, each
    // a third of a turn from the next.
    std::vector<const PlanetType*> companions{PT::StarM_RedDwarf, PT::StarM_RedDwarf, nullptr};
    Rndm::seed(7);
    Rndm::reset();
    auto main = StarConfig::getRandomStar(PT::StarG_WhiteYellow);
    auto copy = companions;
    const auto bodies = StarSystemGenerator::Generate(main, &copy, 0, -1);
    ASSERT_GE(bodies.size(), 3u);
    const double pi = std::numbers::pi;
    const double angles[3] = {std::atan2(bodies[0]->y, bodies[0]->x), std::atan2(bodies[1]->y, bodies[1]->x),
                              std::atan2(bodies[2]->y, bodies[2]->x)};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bodies[i]->indexInGroup, i);
        EXPECT_NEAR(std::hypot(bodies[i]->x, bodies[i]->y), std::hypot(bodies[0]->x, bodies[0]->y), 1e-9);
    }
    // The remainder folds the difference into -pi to pi, since atan2 jumps at half a turn. Angles
    // of 170 and -70 degrees differ by -240, which folds to 120, the expected third of a circle.
    double step = std::remainder(angles[1] - angles[0], 2 * pi);
    EXPECT_NEAR(std::fabs(step), 2 * pi / 3, 1e-9);
    // Two stars in the central group: the warp-out radius grows by half.
    const double s = std::max({PT::StarG_WhiteYellow->sizeTo, PT::StarM_RedDwarf->sizeTo}) * 1.0;
    EXPECT_NEAR(StarSystemGenerator::warpOutRadius, s * 1.3 * 1.5, 1e-9);
}

TEST_F(SystemTest, CompanionListsDriveTheGroups) {
    StarConfig::init();
    // An empty list: one star and no further groups.
    for (uint32_t seed = 1; seed < 40; ++seed) {
        // An empty list is a different request from nullptr: it pins the system to a single star
        // in group 0, whereas systems made with nullptr may have groups up to 3.
        const std::vector<const PlanetType*> none;
        const auto bodies = StarSystemGenerator::GenerateSystem(PT::StarF_White, seed, &none);
        int stars = 0;
        for (const auto& b : bodies) {
            EXPECT_EQ(b->group, 0);
            if (!b->centerObject) ++stars;
        }
        EXPECT_EQ(stars, 1);
    }
    // Main star with one companion, then a second group led by a white dwarf.
    const std::vector<const PlanetType*> layout{PT::StarM_RedDwarf, nullptr, PT::StarD_WhiteDwarfDA,
                                                PT::StarK_YellowOrange, nullptr};
    for (uint32_t seed = 1; seed < 40; ++seed) {
        const auto bodies = StarSystemGenerator::GenerateSystem(PT::StarG_WhiteYellow, seed, &layout);
        ASSERT_GE(bodies.size(), 2u);
        EXPECT_EQ(bodies[0]->type, PT::StarG_WhiteYellow);
        EXPECT_EQ(bodies[1]->type, PT::StarM_RedDwarf);
        std::vector<const PlanetType*> second;
        for (const auto& b : bodies) {
            // Planets of the second group are left out by their centerObject, so only its stars
            // are compared, in list order.
            if (b->group == 1 && !b->centerObject) second.push_back(b->type);
            EXPECT_LE(b->group, 1);
        }
        // A system ends after its stars in one case in ten: then no second group.
        if (!second.empty()) {
            EXPECT_EQ(second, (std::vector<const PlanetType*>{PT::StarD_WhiteDwarfDA, PT::StarK_YellowOrange}));
        }
    }
}

TEST_F(SystemTest, MaterialChancesFollowTheMaterials) {
    const auto bodies = StarSystemGenerator::GenerateSystem(PT::StarG_WhiteYellow, 4242, nullptr);
    for (const auto& b : bodies) {
        EXPECT_EQ(b->prop_MaterialsChances().size(), b->_prop_Materials.size());
    }
    // A body compared with itself must rank as equal, as any consistent ordering requires.
    EXPECT_EQ(StarSystemGenerator::zort(*bodies[0], *bodies[0]), 0);
}

} // namespace
