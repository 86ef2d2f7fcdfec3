/*
 * Exercises charges stuck to asteroids: how their angles add up to cover, what a detonation does
 * to the rocks and the player, and when the fuse ends. The charges meet in the static list
 * SesmicChargeParticle::all, so a test places them with stick, which sets the stuck state by hand
 * without any flight, and then fires or updates one of them. The list, the pool and the random
 * source outlive a test, so the fixture resets them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "FakeServices.h"
#include "engine/Random.h"
#include "engine/events/Bus.h"
#include "data/DamageType.h"
#include "objects/Particles/SesmicChargeParticle.h"
#include "objects/Planets/AsteroidSpace.h"
#include "system/Events.h"

namespace {
constexpr double kCoverPi = std::numbers::pi;

class SeismicTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_shared<FakeServices>();
        SesmicChargeParticle::ForgetStuck();
        SesmicChargeParticle::cache.clear();
        launcher = makeObject(0, 0);
        engine::Bus::get().addEventListener(Events::BUTTON_END_TOUCH, this, [this](engine::Event& e) {
            if (auto a = e.dataAs<std::string>()) actions.push_back(*a);
        });
    }
    void TearDown() override {
        engine::Bus::get().removeListenersOf(this);
        SesmicChargeParticle::ForgetStuck();
        // One test installs a random source directly, without ScriptedRandom, so the reset has to
        // happen here.
        engine::Random::reset();
    }
    std::shared_ptr<AsteroidSpace> asteroid(double x, double y) {
        auto a = std::make_shared<AsteroidSpace>(false);
        a->setPosition(x, y);
        a->realRadius = 40;
        a->rendered = true;
        return a;
    }
    // A charge stuck to `rock` with the given rotation, in the world of `services` (the fake one by default).
    std::shared_ptr<SesmicChargeParticle> stick(AsteroidSpace* rock, double rotation,
                                                ParticleServices* services = nullptr) {
        // The launch time is taken from the services during Get, so a test that cares sets
        // world->time before calling stick.
        auto c = SesmicChargeParticle::Get("seimicMineOff", launcher.get(), rock, 300, 0, 0,
                                           services ? *services : *world);
        c->_target.set(rock);
        c->hitInTarget = true;
        c->setRotation(rotation);
        // The list shares ownership, so callers may drop the returned pointer and the charge still
        // counts.
        SesmicChargeParticle::all.push_back(c);
        return c;
    }

    std::shared_ptr<FakeServices> world;
    std::shared_ptr<GameObject> launcher;
    std::vector<std::string> actions;
};

// Angles are in radians. One charge covers 0.33, two 0.66 and three 1, but a charge too close to
// another adds nothing: 1 radian apart is too close, 1.3 is enough. In {0, 2.1, 4.2, 4.3} the last
// two stand 0.1 apart and count once, which still leaves three.
struct CoverCase {
    const char* name;
    std::vector<double> angles;
    double cover;
};

TEST_F(SeismicTest, CoverCountsChargesSpreadAroundTheAsteroid) {
    const CoverCase cases[] = {
        {"none", {}, 0},
        {"one", {1}, 0.33},
        {"two close together thin to one", {0, 1}, 0.33},
        {"two opposite", {0, kCoverPi}, 0.66},
        {"three spread", {0, 2.1, 4.2}, 1},
        {"three just apart", {0, 1.3, 2.6}, 1},
        {"three, two of them close", {0, 0.5, kCoverPi}, 0.66},
        {"four, one crowding", {0, 2.1, 4.2, 4.3}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SesmicChargeParticle::ForgetStuck();
        auto rock = asteroid(0, 0);
        auto other = asteroid(500, 0);
        std::vector<std::shared_ptr<SesmicChargeParticle>> keep;
        for (double a : c.angles) keep.push_back(stick(rock.get(), a));
        keep.push_back(stick(other.get(), 0.2));   // charges on another rock do not count
        // Called on the charge of the other rock: the asteroid passed in decides what is counted,
        // and the case without angles has no charge of its own to ask.
        EXPECT_DOUBLE_EQ(keep.back()->CheckAsteroidDamageAngle(rock.get(), false), c.cover);
    }
}

TEST_F(SeismicTest, CoverMessageNamesThePercentage) {
    auto rock = asteroid(0, 0);
    auto a = stick(rock.get(), 0);
    stick(rock.get(), kCoverPi);
    a->CheckAsteroidDamageAngle(rock.get(), true);
    EXPECT_EQ(actions, std::vector<std::string>{"BUTTON_ACTION_SEISMIC_CHRG_66"});
}

TEST_F(SeismicTest, DetonationBlowsApartOnlyFullyCoveredAsteroids) {
    auto player = makeObject(0, 0);
    world->ships[player.get()] = FakeShip{};
    world->player = player.get();
    auto half = asteroid(1000, 0);
    auto full = asteroid(2000, 0);
    full->availableMaterials = 3;
    stick(half.get(), 0);
    // Two charges 0.3 apart count as one, so this rock has a cover of 0.33 and stays.
    stick(half.get(), 0.3);
    auto first = stick(full.get(), 0);
    stick(full.get(), 2.1);
    stick(full.get(), 4.2);
    for (auto& c : SesmicChargeParticle::all) c->setPosition(1000, 1000);   // far from the player

    // A single Boom deals with the whole list, including charges on other rocks, and empties it.
    first->Boom();
    EXPECT_TRUE(half->visible());
    EXPECT_FALSE(full->visible());
    EXPECT_TRUE(SesmicChargeParticle::all.empty());
    EXPECT_TRUE(world->damages.empty());
    // Ordinary belt: no materials listed, so only the two fixed containers.
    EXPECT_EQ(world->cargo, (std::vector<std::string>{"LithiumHydroxide", "Bromellite"}));
    EXPECT_EQ(actions, std::vector<std::string>{"BUTTON_ACTION_SEISMIC_BOOM_S"});
}

struct BlastCase {
    double distance;
    bool hurt;
};

TEST_F(SeismicTest, DetonationNearThePlayerDamagesByDistance) {
    // The limit is exclusive: 149 records one damage, 150 none.
    for (const auto& c : {BlastCase{149, true}, BlastCase{150, false}, BlastCase{0, true}}) {
        SCOPED_TRACE(c.distance);
        world->damages.clear();
        auto player = makeObject(0, 0);
        world->ships[player.get()] = FakeShip{30, 0, true, 1000};
        world->player = player.get();
        auto rock = asteroid(5000, 0);
        auto charge = stick(rock.get(), 0);
        // The rock is 5000 away, so it is the charge's own position that is measured.
        charge->setPosition(c.distance, 0);
        charge->Boom();
        ASSERT_EQ(world->damages.size(), c.hurt ? 1u : 0u);
        if (c.hurt) {
            double k = c.distance / 150;
            EXPECT_NEAR(world->damages[0].amount, k * 1000 * 0.25, 1e-9);
            EXPECT_NEAR(world->damages[0].heat, k * 20, 1e-9);
            EXPECT_EQ(world->damages[0].kind, &DamageType::Explosion);
            EXPECT_EQ(world->damages[0].attacker, nullptr);
        }
    }
}

// The launch time 100.7 is cut to 100. At 140 exactly 40 seconds have passed and the charge holds;
// at 140.01 it goes off. Counted from 100.7 that would be just 39.31 seconds, so the cut matters.
TEST_F(SeismicTest, FuseRunsFromLaunchInWholeSeconds) {
    auto rock = asteroid(0, 0);
    world->time = 100.7;
    auto charge = stick(rock.get(), 0);
    EXPECT_EQ(charge->timeInstall, 100u);
    world->time = 140;
    charge->Update(0.016);
    EXPECT_FALSE(charge->killMe);
    EXPECT_EQ(SesmicChargeParticle::all.size(), 1u);
    world->time = 140.01;
    charge->Update(0.016);
    EXPECT_TRUE(charge->killMe);
    EXPECT_TRUE(SesmicChargeParticle::all.empty());
}

TEST_F(SeismicTest, StuckListHoldsOnlyLiveChargesOfThisSystem) {
    auto rock = asteroid(0, 0);
    auto a = stick(rock.get(), 0);
    auto b = stick(rock.get(), 2.1);
    a->killMe = true;
    a->Destroy();   // back in its pool: no longer stuck anywhere
    ASSERT_EQ(SesmicChargeParticle::all.size(), 1u);
    EXPECT_EQ(SesmicChargeParticle::all[0], b);

    // Nothing is called on the charge class here; the event alone must empty the list.
    engine::Bus::get().dispatchEventWith(Events::SYSTEM_CHANGED);
    EXPECT_TRUE(SesmicChargeParticle::all.empty());
    EXPECT_EQ(SesmicChargeParticle::oldestPart.lock(), nullptr);
}

TEST_F(SeismicTest, ABlownApartAsteroidMayDrawPiratesThroughTheEventProcedure) {
    // Two unseeded chances per blown-apart asteroid: below the belt's chance
    // (0.08 for ordinary rock) and above 0.9. Either sends the pirates through
    // the one procedure of the particles' services; nothing of the charge's own.
    struct Case {
        double draw;
        int calls;
    };
    for (const Case& c : {Case{0.0, 1}, Case{0.5, 0}, Case{0.95, 1}}) {
        SCOPED_TRACE(c.draw);
        // Both chances get the same draw: 0.0 passes the first, 0.95 the second and 0.5 neither.
        engine::Random::setSource([d = c.draw] { return d; });
        world->pirates = 0;
        auto rock = asteroid(2000, 0);
        auto first = stick(rock.get(), 0);
        stick(rock.get(), 2.1);
        stick(rock.get(), 4.2);
        first->Boom();
        EXPECT_FALSE(rock->visible());
        EXPECT_EQ(world->pirates, c.calls);
    }
    // Without a world's services (no star-system events) no pirates come, and nothing fails.
    ParticleServices none;
    auto rock = asteroid(2000, 0);
    // The source still returns 0.95 from the last case, so the pirate chance is met and the call
    // goes to the base ParticleServices.
    auto first = stick(rock.get(), 0, &none);
    stick(rock.get(), 2.1, &none);
    stick(rock.get(), 4.2, &none);
    first->Boom();
    EXPECT_FALSE(rock->visible());
}
} // namespace
