/*
 * Tests whom a mine attacks and how a laid mine behaves over time. The hostility rule needs no
 * world: it is called directly and compared with a table of layer against candidate. The other
 * tests build a world with a layer ship, take mines from the pool and step Update by hand until
 * killMe is set or the steps run out. Damage is read as a drop in hull plus shield.
 */
#include <gtest/gtest.h>
#include "support/WorldStatics.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/events/Bus.h"
#include "objects/Particles/MineParticle.h"
#include "objects/ParticleBase.h"
#include "data/NPCType.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "system/ShipType.h"
#include "render/Render.h"
#include "base/screen.h"
#include "universe/Managers/ParticalsManager.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Universe.h"
#include "objects/Particles/ParticlePools.h"

namespace {

// Who a mine hits: one row per layer behaviour; for each candidate behaviour the
// answer when not engaged and when engaged with the layer.
enum class H { Always, Engaged, Never };

// Expected answers for one layer. Behaviours are shared objects and are compared by address, not
// by name.
struct Row {
    const NPCType* layer;
    std::vector<std::pair<const NPCType*, H>> cells;  // every candidate not listed: `rest`
    H rest;
};

// The candidates tried against each row. A behaviour missing from this list is not tested at all,
// so a new one has to be added here too.
const NPCType* const kAll[] = {&NPCType::Player,  &NPCType::TraderNoWeapons, &NPCType::Miner,   &NPCType::Explorer,
                               &NPCType::Trader,  &NPCType::Pirate,          &NPCType::LawForces, &NPCType::Fighter,
                               &NPCType::Enemy,   &NPCType::Ally,            &NPCType::AllyAFK, &NPCType::Mercenary,
                               &NPCType::Automaton, &NPCType::Zentarks,      &NPCType::Angler};

} // namespace

TEST(MineHostility, TableOfLayerAgainstCandidate) {
    using N = NPCType;
    // Example: the LawForces row has no cell for Trader, so its rest value Engaged applies, and
    // IsHostile must give false when not engaged and true when engaged.
    const std::vector<Row> table = {
        {&N::Enemy,
         {{&N::Ally, H::Always}, {&N::AllyAFK, H::Always}, {&N::LawForces, H::Always}, {&N::Trader, H::Always},
          {&N::TraderNoWeapons, H::Always}, {&N::Player, H::Always}, {&N::Mercenary, H::Always},
          {&N::Miner, H::Always}, {&N::Enemy, H::Engaged}, {&N::Pirate, H::Engaged}, {&N::Fighter, H::Engaged}},
         H::Never},
        {&N::LawForces, {{&N::Enemy, H::Always}, {&N::Pirate, H::Always}}, H::Engaged},
        {&N::Fighter,
         {{&N::Enemy, H::Engaged}, {&N::Pirate, H::Engaged}, {&N::Ally, H::Engaged}, {&N::AllyAFK, H::Engaged},
          {&N::LawForces, H::Engaged}, {&N::Trader, H::Engaged}, {&N::TraderNoWeapons, H::Engaged},
          {&N::Player, H::Engaged}, {&N::Mercenary, H::Engaged}, {&N::Fighter, H::Engaged}, {&N::Miner, H::Engaged}},
         H::Never},
        {&N::Mercenary, {{&N::Enemy, H::Always}, {&N::Ally, H::Never}, {&N::AllyAFK, H::Never}}, H::Engaged},
        {&N::Player,
         {{&N::Enemy, H::Always}, {&N::Pirate, H::Always}, {&N::Ally, H::Never}, {&N::AllyAFK, H::Never},
          {&N::Mercenary, H::Never}},
         H::Engaged},
        {&N::Trader, {{&N::Enemy, H::Always}, {&N::Pirate, H::Always}, {&N::Ally, H::Never}, {&N::AllyAFK, H::Never}},
         H::Engaged},
        {&N::TraderNoWeapons,
         {{&N::Enemy, H::Always}, {&N::Pirate, H::Always}, {&N::Ally, H::Never}, {&N::AllyAFK, H::Never}},
         H::Engaged},
        {&N::Pirate, {{&N::Enemy, H::Always}, {&N::Ally, H::Never}, {&N::AllyAFK, H::Never}}, H::Engaged},
        {&N::Miner, {{&N::Enemy, H::Always}, {&N::Ally, H::Never}, {&N::AllyAFK, H::Never}}, H::Engaged},
        {&N::Ally, {{&N::Enemy, H::Always}, {&N::Ally, H::Never}, {&N::AllyAFK, H::Never}}, H::Engaged},
    };
    for (const Row& row : table) {
        for (const NPCType* c : kAll) {
            H want = row.rest;
            // A listed cell overrides rest. The loop does not stop at a match, so the last cell
            // would win if a candidate were listed twice.
            for (auto& cell : row.cells)
                if (cell.first == c) want = cell.second;
            const bool free = MineParticle::IsHostile(row.layer, c, false);
            const bool engaged = MineParticle::IsHostile(row.layer, c, true);
            // One table value gives both answers: Always is true in both calls, Engaged only in
            // the second, Never in neither.
            EXPECT_EQ(free, want == H::Always) << row.layer->Name() << " vs " << c->Name() << " (not engaged)";
            EXPECT_EQ(engaged, want != H::Never) << row.layer->Name() << " vs " << c->Name() << " (engaged)";
        }
    }
}

namespace {

// The layer is an Enemy at the origin, so by the table above traders and miners are hit at once,
// but pirates only when engaged with it.
class MineInSpace : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Bus::reset();
        Universe::resetStatics();
        testsupport::worldHooks() = WorldHooks{};
        ShipsManager::reset();
        // The pools are static and outlive a test, so they are emptied before and after each one
        // to keep particles from carrying over.
        ParticlePools::clear();
        ShipType::Init();
        // Mine distances are multiples of this scale: with 20 the hit radius is 3 x 20 = 60 and
        // the layer may be up to 500 x 20 = 10000 away.
        screen::systemScale = 20;
        testsupport::worldHooks().makeRender = [] { return std::shared_ptr<Render>(); };
        world = std::make_unique<Universe>(testsupport::sharedWorldHooks());
        layer = ship(&NPCType::Enemy, 0, 0);
    }
    void TearDown() override {
        world.reset();
        Universe::resetStatics();
        testsupport::worldHooks() = WorldHooks{};
        ShipsManager::reset();
        ParticlePools::clear();
        engine::Bus::reset();
    }
    // Also enters the ship in the world's NPC list, which needs the world to be built first. The
    // list shares ownership with the caller.
    std::shared_ptr<Ship> ship(const NPCType* behaviour, double x, double y) {
        auto s = std::make_shared<Ship>(ShipType::ION, false);
        s->behaivor = behaviour;
        s->setPosition(x, y);
        world->shipsManager->shipsNPC.push_back(s);
        return s;
    }
    // The shield is counted in, so a hit that it absorbs still shows as damage. A ship without
    // info counts as 0.
    double hull(const Ship& s) { return s.info ? s.info->Hull() + s.info->Shield() : 0; }

    std::unique_ptr<Universe> world;
    std::shared_ptr<Ship> layer;
};

} // namespace

TEST_F(MineInSpace, ArmsAfterTwoSecondsAndHitsOnlyInsideTheStrictRadius) {
    // The mine lies about 1414 from the layer: outside the hit radius of 60, so the layer is
    // spared, and well inside 10000, so the mine does not end early.
    auto mine = MineParticle::Get(layer.get(), 10, world->particalManager->particleWorld());
    mine->setPosition(1000, 1000);
    auto trader = ship(&NPCType::Trader, 1000 + 59.9, 1000);
    auto edge = ship(&NPCType::Miner, 1000 - 60, 1000);  // exactly 3 x 20 away
    auto pirate = ship(&NPCType::Pirate, 1000, 1000 + 10);  // not engaged with the layer
    const double traderHull = hull(*trader), edgeHull = hull(*edge), pirateHull = hull(*pirate);
    // 0.5 s steps: ticks need more than 1 s gathered and more than 2 s alive.
    for (int i = 0; i < 5 && !mine->killMe; ++i) mine->Update(0.5);
    // 2.5 s have passed. Being older than 2 s is not enough by itself, as the mine also has to
    // wait for its next tick.
    EXPECT_FALSE(mine->killMe);
    EXPECT_EQ(hull(*trader), traderHull);
    // Up to 4 s in all, which is enough for that tick. The loop ends on killMe, so a finished mine
    // is not updated again.
    for (int i = 0; i < 3 && !mine->killMe; ++i) mine->Update(0.5);
    EXPECT_TRUE(mine->killMe);
    EXPECT_LT(hull(*trader), traderHull);
    EXPECT_EQ(hull(*edge), edgeHull);
    // The pirate is only 10 away, well within reach, and still takes no damage: the blast passes
    // over ships that are not hostile.
    EXPECT_EQ(hull(*pirate), pirateHull);
    EXPECT_FALSE(layer->killMe);
}

TEST_F(MineInSpace, EndsWithoutExplosionWhenItsLayerIsGoneOrFar) {
    auto mine = MineParticle::Get(layer.get(), 10, world->particalManager->particleWorld());
    // One unit beyond the limit of 10000.
    layer->setPosition(500 * 20 + 1, 0);
    mine->setPosition(0, 0);
    for (int i = 0; i < 8 && !mine->killMe; ++i) mine->Update(0.5);
    EXPECT_TRUE(mine->killMe);
    // The mine ended without leaving explosion particles in the manager.
    EXPECT_EQ(world->particalManager->getCount(), 0);
}

TEST_F(MineInSpace, DampingStopsAtOneHundredthAndSpeedInheritsTheLayer) {
    layer->speedX = 2;
    layer->speedY = 0;
    auto mine = MineParticle::Get(layer.get(), 1, world->particalManager->particleWorld());
    mine->SetSpeed(0, 0);
    // SetSpeed adds the layer's speed to the one asked for: 0 + 2.
    EXPECT_DOUBLE_EQ(mine->speedX, 2);
    mine->speedX = 0.01;
    mine->speedY = -0.02;
    mine->Update(0.1);
    EXPECT_DOUBLE_EQ(mine->speedX, 0.01);
    // Each axis is damped by itself at 3 per second: -0.02 loses 0.02 x 3 x 0.1 = 0.006 and
    // becomes -0.014, while x at exactly 0.01 is already at the limit and stays.
    EXPECT_DOUBLE_EQ(mine->speedY, -0.02 + 0.02 * 3 * 0.1);
}
