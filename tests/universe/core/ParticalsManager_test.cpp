/*
 * Checks what ParticalsManager makes at different particle levels, and how its objects travel
 * between the live list and the static pools. An effect that ends is marked, leaves the list in
 * the next Update and goes back to its type's pool, from which a later Add call takes it again.
 * The pools, CargoBox::Boxes, the settings and the event bus are shared by the whole process, so
 * the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/events/Bus.h"
#include "objects/GameObject.h"
#include "objects/CargoBox.h"
#include "objects/Particles/DestPoint.h"
#include "objects/Particles/ExplosionPartical.h"
#include "objects/ParticleBase.h"
#include "objects/Particles/SmokeSimpleParticle.h"
#include "objects/Particles/StarTailPart.h"
#include "root/Game.h"
#include "system/Events.h"
#include "base/Rndm.h"
#include "system/Save/SettingsSave.h"
#include "universe/Managers/ParticalsManager.h"
#include "objects/Particles/ParticlePools.h"

namespace {

class Factory : public ::testing::Test {
protected:
    void SetUp() override {
        // The bus is reset before the factory is made, because the factory listens for
        // SYSTEM_CHANGED and a later reset would drop its listener.
        engine::Bus::reset();
        ParticlePools::clear();
        CargoBox::Boxes.clear();
        Game::save_settings = std::make_shared<SettingsSave>();
        factory = std::make_unique<ParticalsManager>(nullptr);
    }
    void TearDown() override {
        // The factory goes first, while the settings, pools and bus it works with are still there.
        factory.reset();
        ParticlePools::clear();
        CargoBox::Boxes.clear();
        Game::save_settings.reset();
        engine::Bus::reset();
    }
    void level(double l) { Game::save_settings->_settings.graphics_particles = l; }
    // One pass in which everything marked leaves (no scene: nothing is displayed).
    void flush() { factory->Update(0); }

    std::unique_ptr<ParticalsManager> factory;
};

struct Source : GameObject {
    Source() : GameObject(10, 20) {}
};

} // namespace

TEST_F(Factory, LowestLevelHalvesOrDropsTheFrequentEffects) {
    level(0);
    Source s;
    for (int i = 0; i < 10; ++i) factory->AddChaff(&s);
    EXPECT_EQ(factory->getCount(), 5);  // calls 1, 3, 5, 7, 9
    int puffs = 0;
    for (int i = 1; i <= 10; ++i) {
        auto p = factory->AddSimpleSmokeToPos(0, 0);
        // The first call is the skipped one here, while chaff above starts by making one; each
        // effect alternates on its own.
        EXPECT_EQ(p == nullptr, i % 2 == 1) << "call " << i;
        puffs += p ? 1 : 0;
    }
    EXPECT_EQ(puffs, 5);
    // Taken after the halved effects, so that the calls below must add nothing at all at level 0.
    const int32_t before = factory->getCount();
    for (int i = 0; i < 4; ++i) factory->AddSmoke(&s);
    factory->AddImpact(0, 0, 0xFFFFFFFF, 1, 1, 1);
    factory->AddBlueSmoke(&s, 0, 1);
    EXPECT_EQ(factory->AddTempShipPart(&s, 3, 2), nullptr);
    EXPECT_EQ(factory->getCount(), before);
}

TEST_F(Factory, SmokeAtLevelOneComesOnEverySecondCallAndTheFlagSurvivesLevelChanges) {
    level(1);
    Source s;
    factory->AddSmoke(&s);
    EXPECT_EQ(factory->getCount(), 0);
    factory->AddSmoke(&s);
    EXPECT_EQ(factory->getCount(), 1);
    // Level 3 makes a puff on both calls: 1 + 2 = 3.
    level(3);
    factory->AddSmoke(&s);
    factory->AddSmoke(&s);
    EXPECT_EQ(factory->getCount(), 3);
    // The chaff flag is left alone while the level test fails.
    level(0);
    factory->AddChaffToCoords(0, 0, 10);  // first call at L0 makes one
    level(1);
    factory->AddChaffToCoords(0, 0, 10);
    level(0);
    factory->AddChaffToCoords(0, 0, 10);  // resumes: this one is skipped
    // Three puffs of smoke, one chaff at level 0 and one at level 1 make 5; the last call adds
    // nothing. Had the call at level 1 flipped the flag, the last one would have made a sixth.
    EXPECT_EQ(factory->getCount(), 5);
    EXPECT_TRUE(factory->chafHalfUsed);
}

TEST_F(Factory, StarFlaresCycleThroughThreeTextures) {
    // The counter goes back to 1 after 3, not to 0.
    for (int expected : {1, 2, 3, 1}) {
        factory->AddStarTailPart(0, 0, 0, 0, false, 1, 0xFFFFFFFF);
        EXPECT_EQ(factory->prevFlare, expected);
    }
    for (auto& o : factory->obj) {
        EXPECT_EQ(o->depth, 3);
        EXPECT_FALSE(o->touchable());
    }
}

TEST_F(Factory, ExplosionOfANonShipIsScaledToEightTenths) {
    Source s;
    factory->AddExplosion(&s, 0, 0);
    ASSERT_EQ(factory->getCount(), 1);
    EXPECT_DOUBLE_EQ(factory->obj[0]->scaleX(), 0.8);
    // The explosion stands at its source's x, the 10 set in Source's constructor.
    EXPECT_EQ(factory->obj[0]->x(), 10);
}

TEST_F(Factory, HullFragmentsDrawFromTheSeededStreamAndZeroMakesNothing) {
    Source s;
    EXPECT_EQ(factory->AddTempShipPart(&s, 0, 2), nullptr);
    // Seeding and resetting put the shared stream in a known state; only the distance moved from
    // there is compared.
    Rndm::seed(77);
    Rndm::reset();
    const uint32_t start = Rndm::pointer();
    auto last = factory->AddTempShipPart(&s, 3, 2);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(factory->getCount(), 3);
    // One draw for each of the three fragments. Another draw would shift every later value taken
    // from the stream.
    EXPECT_EQ(Rndm::pointer() - start, 3u);
}

TEST_F(Factory, ChangeOfSystemMarksEverythingAndEmptiesAllButTheKeptPools) {
    Source s;
    // Both explosions are alive at once, so the second cannot reuse the first and the pool later
    // holds two.
    factory->AddExplosion(&s, 0, 0);
    factory->AddExplosion(&s, 0, 0);
    factory->AddDestPoint(nullptr);
    factory->AddCargoBox(nullptr, 1, 2, "Water", 3);
    // Let them end and go back to their pools.
    for (auto& o : factory->obj) o->killMe = true;
    flush();
    EXPECT_EQ(ExplosionPartical::cache.size(), 2u);
    EXPECT_EQ(DestPoint::cache.size(), 1u);
    EXPECT_EQ(CargoBox::cache.size(), 1u);
    EXPECT_TRUE(CargoBox::Boxes.empty());
    factory->AddCargoBox(nullptr, 1, 2, "Water", 3);  // a live box at the change
    // Takes one of the two idle explosions instead of making a third.
    factory->AddExplosion(&s, 0, 0);
    EXPECT_EQ(ExplosionPartical::cache.size(), 1u);  // one idle explosion left
    EXPECT_EQ(CargoBox::Boxes.size(), 1u);
    engine::Bus::get().dispatchEventWith(Events::SYSTEM_CHANGED, true);
    // The event only marks the live objects; they stay in the list until the next pass, while
    // Boxes is emptied at once.
    for (auto& o : factory->obj) EXPECT_TRUE(o->killMe);
    EXPECT_TRUE(CargoBox::Boxes.empty());
    EXPECT_EQ(DestPoint::cache.size(), 1u);  // kept
    EXPECT_EQ(ExplosionPartical::cache.size(), 0u);
    flush();
    // The objects alive at the change come back into the emptied pools.
    EXPECT_EQ(ExplosionPartical::cache.size(), 1u);
    EXPECT_EQ(CargoBox::cache.size(), 1u);
    // After Destroy the factory hears no further change.
    factory->AddExplosion(&s, 0, 0);
    factory->Destroy();
    flush();
    // Destroy does not stop the factory from taking new objects. This one stays unmarked after the
    // event, which shows that the listener is gone.
    factory->AddExplosion(&s, 0, 0);
    engine::Bus::get().dispatchEventWith(Events::SYSTEM_CHANGED, true);
    EXPECT_FALSE(factory->obj.back()->killMe);
}
