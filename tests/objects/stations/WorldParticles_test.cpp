/*
 * Takes pooled effects and cargo boxes with their static Get, steps them by hand with Update and
 * checks their fields until killMe reports the end. After Destroy the next Get of that kind hands
 * back the same object, so some tests compare pointers and look at which fields a new use resets.
 * The pools, the box list and the player's ship are static state shared by the whole program,
 * which is why the fixture empties them. The last test holds the type tags against dynamic_cast.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/Random.h"
#include "engine/display/Image.h"
#include "objects/GameObject.h"
#include "objects/CargoBox.h"
#include "objects/Particles/DestPoint.h"
#include "objects/Particles/ExplosionPartical.h"
#include "objects/Particles/MiningLaserParticle.h"
#include "objects/Particles/NeutronPart.h"
#include "objects/Particles/ParticleWorld.h"
#include "objects/ParticleBase.h"
#include "objects/Particles/ShipPartParticle.h"
#include "objects/Stations/StationOrbital.h"
#include "data/StationType.h"
#include "objects/Ships/Ship.h"
#include "system/ShipType.h"
#include "base/Rndm.h"
#include "universe/Managers/ShipsManager.h"
#include "objects/Particles/ParticlePools.h"

namespace {

// The plainest parent an effect can have. It stands at (100, 50), and expected positions below
// build on that.
struct Dropper : GameObject {
    Dropper() : GameObject(100, 50) {}
};

class Pools : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared before as well as after: an object left in a pool would be handed out by Get
        // with its old state, and a box left listed would upset the size checks.
        ParticlePools::clear();
        CargoBox::Boxes.clear();
    }
    void TearDown() override {
        engine::Random::reset();
        ParticlePools::clear();
        CargoBox::Boxes.clear();
        ShipsManager::player_ship.reset();
    }
    // The world the effects live in: the live game's, with no particle manager to send requests to.
    ParticleWorld world;
};

} // namespace

TEST_F(Pools, CargoBoxesAreListedTakeOneSeededDrawEachAndKeepOrSwapTheirImage) {
    auto parent = std::make_shared<Dropper>();
    parent->speedX = 0.1;
    Rndm::seed(5);
    Rndm::reset();
    const uint32_t start = Rndm::pointer();
    auto a = CargoBox::Get("CargoBox", parent.get(), 1, 2, "Water", 3, 0xFFFFFFFF, false);
    auto b = CargoBox::Get("CargoBox", nullptr, 1, 2, "Gold", 1, 0xFFFFFFFF, false);
    // The pointer counts the draws taken since the reset, so this holds each box to one draw, with
    // a parent or without.
    EXPECT_EQ(Rndm::pointer() - start, 2u);
    EXPECT_GE(a->speedX, 3);
    EXPECT_LE(a->speedX, 9);
    ASSERT_EQ(CargoBox::Boxes.size(), 2u);
    engine::Image* image = a->_img;
    a->Destroy();
    EXPECT_EQ(CargoBox::Boxes.size(), 1u);
    EXPECT_EQ(CargoBox::Boxes[0], b);
    auto again = CargoBox::Get("CargoBox", nullptr, 5, 6, "Iron", 7, 0xFFFFFFFF, true);
    // The pool returns the object just destroyed. Asked for the same texture name, it keeps its
    // image object too, while count and material flag take the new values.
    EXPECT_EQ(again, a);
    EXPECT_EQ(again->_img, image);
    EXPECT_EQ(again->_cargoCount, 7);
    EXPECT_TRUE(again->_isMaterial);
    again->Destroy();
    auto swapped = CargoBox::Get("MaterialBox", nullptr, 5, 6, "Iron", 7, 0xFFFFFFFF, true);
    EXPECT_EQ(swapped, a);
    EXPECT_EQ(swapped->textureName, "MaterialBox");
    // Damped while fast, then it keeps what is left.
    swapped->speedX = 10;
    swapped->speedY = 0;
    swapped->Update(1);
    EXPECT_DOUBLE_EQ(swapped->speedX, 8);
    swapped->speedX = 2.5;
    swapped->Update(1);
    EXPECT_DOUBLE_EQ(swapped->speedX, 2.5);
    // Setting the age by hand saves stepping through the whole life: 249.9 + 0.2 = 250.1 must be
    // past its end.
    swapped->aliveTime = 249.9;
    swapped->Update(0.2);
    EXPECT_TRUE(swapped->killMe);
}

TEST_F(Pools, HullFragmentSpeedLifeAndAZeroDelay) {
    auto parent = std::make_shared<Dropper>();
    auto part = ShipPartParticle::Get("particalShipPart1", parent.get(), 2, 0);
    EXPECT_GE(part->_speed, 24);
    EXPECT_LE(part->_speed, 54);
    double t = 0;
    // The bound of 5 ends the loop for a fragment that never dies, and the check on t then fails
    // instead of the test hanging.
    while (!part->killMe && t < 5) {
        part->Update(0.01);
        t += 0.01;
    }
    EXPECT_NEAR(t, 2.34, 0.02);
    auto still = ShipPartParticle::Get("particalShipPart1", parent.get(), 0, 0);
    EXPECT_DOUBLE_EQ(still->_speed, 0);
    // With both numbers zero, a division of zero by zero on the way to the position would show
    // here as NaN.
    EXPECT_TRUE(std::isfinite(still->x()));
}

TEST_F(Pools, NeutronPuffSlowsByAQuarterWhileFlying) {
    auto puff = NeutronPart::Get("neutronStarPart", 100, 0, 0, 0, false);
    // 120 steps of 0.01 make 1.2 in all, by which time the speed of 100 has dropped to 75.
    for (int i = 0; i < 120; ++i) puff->Update(0.01);
    EXPECT_NEAR(puff->speedX, 75, 1e-6);
    EXPECT_NEAR(puff->alpha(), 0.7, 0.005);
    auto strong = NeutronPart::Get("neutronStarPart", 100, 0, 0, 0, true);
    EXPECT_DOUBLE_EQ(strong->maxAlpha, 0.9);
}

TEST_F(Pools, DelayedExplosionWaitsAndReusedOnesKeepTheirLastScale) {
    auto parent = std::make_shared<Dropper>();
    auto boom = ExplosionPartical::Get("ExplosionPartical", parent.get(), 0, 0.5, world);
    // Four steps of 0.1 reach 0.4, short of the delay of 0.5, so the picture still has scale 0 and
    // no sound has played.
    for (int i = 0; i < 4; ++i) boom->Update(0.1);
    EXPECT_DOUBLE_EQ(boom->_img->scaleX(), 0);
    EXPECT_FALSE(boom->soundPlayed);
    // At most 300 steps of 0.02, or 6 in all; the loop normally stops earlier, at killMe.
    for (int i = 0; i < 300 && !boom->killMe; ++i) boom->Update(0.02);
    EXPECT_TRUE(boom->soundPlayed);
    EXPECT_TRUE(boom->killMe);
    EXPECT_GT(boom->prevScale, 0.9);
    boom->Destroy();
    auto reused = ExplosionPartical::Get("ExplosionPartical", parent.get(), 0, 0, world);
    EXPECT_EQ(reused, boom);
    EXPECT_FALSE(reused->killMe);
    EXPECT_DOUBLE_EQ(reused->_img->scaleX(), 0);
    EXPECT_DOUBLE_EQ(reused->alpha(), 1);
    EXPECT_GT(reused->prevScale, 0.9);  // not reset by a new use
}

TEST_F(Pools, MiningBeamEndsWhenItsShipIsOffTheDisplay) {
    auto ship = std::make_shared<Dropper>();
    // No renderer runs here, so the flag that says the ship is on display is set by hand.
    ship->rendered = true;
    auto beam = MiningLaserParticle::Get("weaponMiningLaserBeam", ship.get(), 300, 50, 1, 0, 10, 0);
    beam->Update(0.1);
    EXPECT_FALSE(beam->killMe);
    EXPECT_DOUBLE_EQ(beam->x(), 110);  // offset along the ship's x axis
    ship->rendered = false;
    beam->Update(0.1);
    EXPECT_TRUE(beam->killMe);
}

TEST_F(Pools, MarkerFollowsItsTargetAndGoesWhenTheShipLooksElsewhere) {
    ShipType::Init();
    auto player = std::make_shared<Ship>(ShipType::ION, false);
    auto npc = std::make_shared<Ship>(ShipType::ION, false);
    ShipsManager::player_ship = player;
    player->setPosition(500, 500);
    auto marker = DestPoint::Get("antiRocketPart", npc.get());
    // The marker lives only while its ship targets it, so this must come before the first Update.
    npc->targetObject = marker;
    auto followed = std::make_shared<Dropper>();
    followed->setPosition(100, 0);
    marker->_target = followed;
    marker->Update(0.1);
    EXPECT_FALSE(marker->killMe);
    // The marker is placed at the player's position plus the target's: 500 + 100 = 600 across and
    // 500 + 0 = 500 down.
    EXPECT_DOUBLE_EQ(marker->x(), 600);
    EXPECT_DOUBLE_EQ(marker->y(), 500);
    ShipsManager::player_ship.reset();
    marker->Update(0.1);
    EXPECT_DOUBLE_EQ(marker->x(), 600);
    // The test still holds the followed object, so an expired pointer means that the marker itself
    // let go of it once there was no player ship. It stays where it was.
    EXPECT_TRUE(marker->_target.expired());
    npc->targetObject = followed;
    marker->Update(0.1);
    EXPECT_TRUE(marker->killMe);
}

TEST_F(Pools, TypeTagsAgreeWithTheClassOfEveryKind) {
    // The per-frame checks read tags; each must say what a cast would.
    ShipType::Init();
    auto ship = std::make_shared<Ship>(ShipType::ION, false);
    auto box = CargoBox::Get("CargoBox", nullptr, 1, 2, "Gold", 1, 0xFFFFFFFF, false);
    auto station = std::make_shared<StationOrbital>(&StationType::FarmStation);
    auto plain = std::make_shared<Dropper>();
    auto spark = ShipPartParticle::Get("particalShipPart1", plain.get(), 0, 0);
    // Plain pointers: the shared pointers above keep the objects alive through the loop. A kind is
    // checked only if it is in this list.
    const std::vector<GameObject*> all = {ship.get(), box.get(), station.get(), spark.get(), plain.get()};
    for (GameObject* o : all) {
        // Comparing for equality catches both a missing tag and one set on the wrong class; the
        // name tells which object failed.
        EXPECT_EQ(o->hasTag(GameObject::TagShip), dynamic_cast<Ship*>(o) != nullptr) << o->Name;
        EXPECT_EQ(o->hasTag(GameObject::TagCargoBox), dynamic_cast<CargoBox*>(o) != nullptr) << o->Name;
        EXPECT_EQ(o->hasTag(GameObject::TagPooled), dynamic_cast<ParticleBase*>(o) != nullptr) << o->Name;
        EXPECT_EQ(o->hasTag(GameObject::TagStation), dynamic_cast<StationOrbital*>(o) != nullptr) << o->Name;
        EXPECT_FALSE(o->hasTag(GameObject::TagBody));
    }
}
